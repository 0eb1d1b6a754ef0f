#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "characters/controller/seats.h"
#include "platform/character/abilities/seat_ability.h"

namespace kiramo {

class CharacterHealth;
class CharacterStatus;
class Collider;
class FallAbility;
class FootPlacement;
class PhysicsBody;
class SceneObject;
class Sit;

/// Lays a person down on a bed handed over with SetSleepObject (a brain, an event, a bed trigger) and gets it up
/// again. It lies in one of the lying states, drawn at random; a body below its full health heals while it lies.
/// Pulling back gets it up; the beds it took are free again afterwards. Its size comes from the body's sit ability.
class Sleep : public SeatAbility {
public:
    Sleep() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
        indicatorName = "Sleep";
        cameraState = "Lying";
    }

    float m_MountDistance = 2;
    float m_MaxMountAngle = 120;
    float m_MinMoveToTargetSpeed = 0.5f;
    enum class SleepTypeID : int { Chair = 0, Zabuton = 1 };
    SleepTypeID SitType = SleepTypeID::Chair;
    Ref<SleepObject> m_SleepObject;
    Ref<SleepObject> m_SleepEventObject;
    Ref<PhysicsBody> m_Rigidbody;
    std::vector<Ref<Collider>> m_Colliders;
    bool FallON = true;
    Ref<SceneObject> m_TextIndicator;
    Ref<CharacterStatus> m_CharacterStatus;
    Ref<FallAbility> m_Fall;
    Ref<FootPlacement> m_CharacterIK;
    bool CIK_ON = false;
    bool SleepOnFlag = false;  ///< The body lies on the bed.
    Ref<Sit> m_Sit;
    Ref<CharacterHealth> m_Health;
    bool Soine = false;  ///< Someone else already lay on the bed.
    std::vector<std::string> AnimeName{"bed_01",         "bed_02",         "bed_03",    "f02_liedown_01",
                                       "f02_liedown_02", "f02_liedown_03", "liedown_06"};
    std::string isAnimeName;

    /// Health gained in each physics step while lying below full health.
    static constexpr float kHealPerStep = 0.02f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kStandInput = 0.1f;

    void SetSleepObject(SleepObject& obj);
    /// Withdraws the bed offered.
    void SetSleepObject(std::nullptr_t);
    void InPosition();
    void isSatON();

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;
    /// A seat that holds the body kinematic or frozen leaves the mover without steps of its own: the stick is
    /// heard, and the body held, from here then.
    void OnPhysicsStep() override;
    void ChangeIndicator(bool shown) override;
    void OnWake() override;

protected:
    Pose HeldAt() override;
    void Started() override;
    void Stopped() override;

private:
    /// The characters guarding this one hear that it lies down (and, on a bed made for two, one within
    /// kGuardJoinsDistance, squared, lies down beside it) or gets up.
    void TellGuards(bool sleeping);
    static constexpr float kGuardJoinsDistance = 20;
    bool IsPlayer() const;
    CharacterHeightTypeID Height() const;
    void IgnoreBed(bool ignore);
    Ref<Transform> target_;
    std::vector<int> marked_;  ///< The beds this sleeper took, freed when it gets up.
    bool capsuleOff_ = false;
};

}  // namespace kiramo
