#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace kiramo {

class Collider;

/// The dance floor that the player puts down from the item menu. Anyone but the player who steps onto it is taken
/// out of its brain's hands to dance there; the first to come, or anything else that touches it, starts the floor's
/// song with a notice of its title and who made it. The dance ends, the song stops and the floor goes when a dancer's
/// dance is over (the brain's DanceEnd_AIActive) or another floor is put down. Only the newest floor answers.
class DanceTrigger : public Component {
public:
    /// The newest floor put down: one whose box is on as it wakes.
    static inline Ref<DanceTrigger> Instance;

    bool Started = false;
    std::string BGMfilename = std::string(kSong);
    /// What a dancer plays on both layers while its brain is off. Its clip raises the brain's dance end as it
    /// finishes (CharacterAI::kDanceEndEvent), and its name holds kDanceMark, by which the brain knows it.
    std::string DanceState = "Dance_NOT01";

    /// The song, and the two lines of its notice.
    static constexpr std::string_view kSong = "bgm_dance_hop";
    static constexpr std::string_view kSongTitle = "♪ Hop Step Kiramo!";
    static constexpr std::string_view kSongCredit = "Music: Kiramo Campus Life";
    static constexpr float kBGMStartDelay = 0.01f;
    static constexpr std::string_view kDanceMark = "NOT01";

    /// Who this floor is to its dancers' brains (their DanceTriggerID): never 0, which is none.
    int Id() const { return id_; }

    void BGMStart();
    void BGMPause();
    void BGMResume();
    void DanceEnd();

    void OnTriggerEnter(const Collider& other) override;
    void OnWake() override;
    void OnDestroy() override;

private:
    int id_ = 0;
};

}  // namespace kiramo
