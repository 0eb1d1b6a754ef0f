#pragma once

#include <string_view>

#include "platform/character/character_ability.h"
#include "platform/math/math.h"

namespace kiramo {

class RagdollGenerater;

/// Carrying a body over the shoulder: "Action" by one who lies limp in front of the standing player (the one the
/// town's probe found, `RagdollChara` of the player's status) lifts it onto the right shoulder, a still passenger
/// draped there ("CarryShoulderDown") while the carrier's arm holds it ("CarryShoulder"); "Action" again puts it down,
/// a step ahead, to fall limp once more. Where a wall or anything else stands a step ahead, it is put down the
/// nearest way round that has room, or as far as there is room.
class Carry : public CharacterAbility {
public:
    Carry() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
        stopType = AbilityStop::ButtonToggle;
        indicatorName = "Carry";
    }

    /// The layers a carried body lies on; "Ragdoll" when it is empty at wake.
    int m_CarryLayer = -1;
    /// The body carried, by its root.
    Ref<SceneObject> m_CarryObject;
    /// The carried body's parent before it was picked up; empty while nothing is carried.
    Ref<Transform> m_CarryParentBU;
    Ref<RagdollGenerater> m_RagdollGenerater;
    Ref<SceneObject> m_TextIndicator;

    static constexpr std::string_view kCarried = "CarryShoulderDown";
    static constexpr std::string_view kCarrying = "CarryShoulder";
    /// Set on the carrier's animator when the carry ends, which has its arm put the body down, and cleared once it
    /// has ("CarryFinishEnd", at the end of that motion) or when the next carry begins.
    static constexpr std::string_view kCarryFinish = "CarryFinish";
    static constexpr std::string_view kPuttingDown = "CarryShoulderPutDown";
    static constexpr std::string_view kCarryFinishEnd = "CarryFinishEnd";
    static constexpr std::string_view kStopInvoke = "CarryObjStopInvoke";
    static constexpr float kStopInvokeSeconds = 3;
    /// On the shoulder bone: of a body on the second skeleton layout, and of any other.
    static constexpr Vec3 kAltRigPosition{0, -0.2f, 0}, kAltRigEuler{0, 108, -102};
    static constexpr Vec3 kPosition{-0.16f, 0, 0}, kEuler{0, 180, 0};
    /// A body is put down this far ahead of the carrier and this high above its feet, to fall from there.
    static constexpr float kDropReach = 1, kDropHeight = 1;

    bool CanStart() override;
    bool CanStop() override { return true; }
    bool IsConcurrent() const override { return true; }
    bool AllowsItems() const override { return false; }
    std::string_view StateFor(AnimationLayer layer) const override;
    void ChangeIndicator(bool shown) override;

    /// The carried body is held still a while after the lift, then let be.
    void CarryObjStopInvoke();
    /// Plays the draped pose on the carried body again.
    void AnimeON();
    /// Where a body is put down: a step ahead and a step up when there is room for it there, else the first way
    /// round the carrier that has room, or the way with the most.
    Vec3 DropPoint() const;

    void OnWake() override;

protected:
    /// Sets "CarryFinish" on the carrier's animator, where its set has it.
    void SetCarryFinish(bool finished);

    void Started() override;
    void Stopped() override;
};

}  // namespace kiramo
