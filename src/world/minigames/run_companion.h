#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class CharacterStatus;

/// On the character whose company counts: keeping close to it while it is in sight, for three of the town's checks in
/// a row (on frame slots kCheckSlots), earns the trophy "JetMivoRun". Straying beyond kNearSquared starts the count
/// again; a check while the character is out of sight neither counts nor resets.
class JetMivoTrophyTrigger : public Component {
public:
    float SecMac = 3;  ///< The count needed.
    float SecCnt = 0;
    bool TrophyCheckedOnStart = false;
    Ref<CharacterStatus> m_CharacterStatus;

    /// Squared metres from the player.
    static constexpr float kNearSquared = 7;
    static constexpr int kCheckSlots[] = {1, 10, 20};

    /// One check, as the town's frame slots call for it.
    void Check();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kiramo
