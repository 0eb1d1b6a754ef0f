#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace kiramo {

class Collider;
class SceneObject;
class Transform;

/// The lost person in the park, from 17:00 to 21:00: while the player is in the park, two of a hero team come out,
/// the white one lost and the yellow one looking for her, and a band of villains in white tuxedos gathers. Bringing
/// the white one out by the park's gate (SentaiMaigoExitTrigger) earns `Event_LostPerson`, and sets the villains on
/// the two heroes and the player. The notice goes out at every show while the trophy is not earned.
///
/// After 21:00, with the player in the park, the villains go and so does each hero who is off screen or who has
/// nothing left to do; one still in view stays until a later look.
///
/// Something of the town calls CharacterBeginCheck again and again, as the dispatcher calls the other events. There
/// is no clear poll: the trophy comes from the gate.
class SentaiManager : public Component {
public:
    static inline Ref<SentaiManager> Instance;

    Ref<SceneObject> RangerWhite, RangerYellow;
    std::string RangerWhiteFilePath = "Character/2_sentaiWhite (Mob)";
    std::string RangerYellowFilePath = "Character/2_sentaiYellow (Mob)";
    std::vector<Ref<SceneObject>> Enemy;  ///< The villains, in the order of their points.
    std::string EnemyFilePath = "Enemy/taxido_white";
    std::vector<Ref<Transform>> EnemyTrms;  ///< Where the villains stand.
    Ref<Transform> EnemyParent;
    bool Showed = false;

    static constexpr std::string_view kNotice = "なかよし公園にシェッカー出現！";
    static constexpr int kBeginTime = 61200, kEndTime = 75600;  ///< 17:00 to 21:00.
    static constexpr float kSpawnWait = 0.1f;
    /// A villain goes this long after it is hidden.
    static constexpr float kEnemyDestroyDelay = 0.1f;

    /// Whether the player, where the hub last saw it, is in the park or on the streets round it.
    static bool InPark(float x, float y, float z);

    void CharacterBeginCheck();
    void CharacterShow();
    void CharacterHide();
    /// Sets every villain in view on the yellow hero, the white one and the player, and the yellow hero on them; from
    /// now on the heroes stay active off screen.
    void EnemyChangeAttackMode();

    void OnWake() override;
    void OnDestroy() override;

private:
    Routine ShowRoutine();
};

/// The way out of the park that the lost white hero is looking for. When she comes through, she and the yellow hero
/// are relieved, the villains attack, and the trophy `Event_LostPerson` is granted. Anyone whose object is named as
/// she is counts as her.
class SentaiMaigoExitTrigger : public Component {
public:
    static constexpr std::string_view kLostName = "2_sentaiWhite (Mob)";
    static constexpr std::string_view kRelief = "Whew!";
    static constexpr float kReliefHearing = 20;

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
