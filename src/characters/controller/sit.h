#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "characters/controller/seats.h"
#include "platform/character/abilities/seat_ability.h"

namespace kiramo {

class CharacterStatus;
class Collider;
class FallAbility;
class Fly;
class FootPlacement;
class PhysicsBody;
class SceneObject;

/// Sits a person down on a seat and stands it up again. The player sits on the seat in front of it, in reach, when it
/// presses "Action"; anyone sits on a seat handed over with SetSitObject (a brain, an event, a seat trigger), which
/// is taken without asking whether a place is free, unless it is a bench whose places are all taken. The body walks
/// there (or is put there at once on a `MoveInstant` seat), takes the seat's pose once in place, and counts as
/// settled a moment later (`isSat`): only then does pulling back or sideways stand it up; pushing forward keeps it
/// seated. Standing up undoes all the seat did, frees its place and keeps the way the body faces. A seat with
/// `HairPhysicsOFF` switches hair physics off while the player sits on it, and standing up switches them on again.
/// A seat's or bed's action for `body`'s generic action: arming it, to stop with the seat; and on leaving, stopping it
/// if so armed and disarming it. Nothing without an action or an ability.
void ArmSeatAction(SceneObject& body, GenericAction::Type type);
void EndSeatAction(SceneObject& body, GenericAction::Type type);

class Sit : public SeatAbility {
public:
    Sit() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
        indicatorName = "Sit";
        cameraState = "Sitting";
    }

    /// The layer the player's seat search looks on; -1 takes the layer "Sit" when it wakes.
    int m_SitLayer = -1;
    float m_MountDistance = 2;  ///< Metres ahead that the player's seat search reaches.
    float m_MaxMountAngle = 120;
    float m_MinMoveToTargetSpeed = 0.5f;  ///< Metres a second at least, on the way to the seat.
    CharacterHeightTypeID CharacterHeightType = CharacterHeightTypeID::Middle1;
    enum class SitTypeID : int { Chair = 0, Zabuton = 1, SankakuMokuba = 2, DrivePassengerSeat = 3 };
    SitTypeID SitType = SitTypeID::Chair;
    enum class RideID : int { None = 0, Mount = 1, Ride = 2, Dismount = 3 };
    RideID m_RideID = RideID::None;

    Ref<SitObject> m_SitObject;       ///< The seat in use.
    Ref<SitObject> m_SitEventObject;  ///< A seat handed over, taken at the next start.
    Ref<PhysicsBody> m_Rigidbody;
    std::vector<Ref<Collider>> m_Colliders;
    bool FallON = true;  ///< Copied from the seat: falling off stays possible.
    Ref<SceneObject> m_TextIndicator;
    Ref<CharacterStatus> m_CharacterStatus;
    Ref<FallAbility> m_Fall;
    Ref<Fly> m_Fly;                    ///< The jet pack's flight: no seat is taken while it is on.
    Ref<FootPlacement> m_CharacterIK;  ///< Off while seated: the seat's pose holds the feet.
    bool CIK_ON = false;
    bool SatOnFlag = false;          ///< The body is on the seat.
    bool isSat = false;              ///< Settled, a moment after arriving.
    int Sitting = -1;                ///< The place taken on the seat.
    Ref<Transform> ParentBU;         ///< Where the body goes back under when it stands up, if set.
    Ref<SceneObject> DisableObject;  ///< A dish put before this sitter by someone else; cleared away on standing.
    Vec3 Cscale{1};
    bool Kitten = false;  ///< A small animal: it sits higher, on a sofa higher still.

    /// How long after arriving a body counts as settled: the player, and anyone else.
    static constexpr float kPlayerSettleSeconds = 0.6f, kMobSettleSeconds = 1;
    /// Stick input, in metres a second along the body's axes, beyond which a settled body stands up.
    static constexpr float kStandInput = 0.1f;
    static constexpr float kParentNullSeconds = 0.01f;
    /// A seat with a StandPosition lets its sitter up only over ground found from this far above that spot down to
    /// this far below it: a gondola at the foot of its wheel, a boat at its landing stage.
    static constexpr float kStandGroundAbove = 0.5f, kStandGroundBelow = 0.35f;
    static constexpr std::string_view kSeesawBoard = "sisoita";

    void SetSitObject(SitObject& obj);
    /// Withdraws the seat offered.
    void SetSitObject(std::nullptr_t);
    CharacterHeightTypeID GetHeight() const { return CharacterHeightType; }
    void SetHeight(CharacterHeightTypeID tID) { CharacterHeightType = tID; }

    void InPosition();
    void isSatON();
    void isSatON_Mob();
    void SetParentNull();
    /// Pushes the seesaw: only on a seat whose object is named "sisoita" and carries a torque driver, and only for
    /// the one who sits on its first place.
    void AddTorque(float trq);

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;
    /// A seat that holds the body kinematic or frozen leaves the mover without steps of its own: the stick is
    /// heard, and the body held, from here then.
    void OnPhysicsStep() override;
    void ChangeIndicator(bool shown) override;
    void OnWake() override;

    /// The state a seat asks for, by the first of its pose flags that is set.
    static std::string_view PoseState(const SitObject& seat);

protected:
    Pose HeldAt() override;
    void Started() override;
    void Stopped() override;

private:
    /// The characters guarding this one hear that it sits down (and, on a seat that asks for it, one within
    /// kGuardJoinsDistance, squared, sits beside it at once) or gets up.
    void TellGuards(bool sitting);
    static constexpr float kGuardJoinsDistance = 20;
    bool IsPlayer() const;
    /// Whether getting up here would put the body on something to stand on.
    bool CanStandHere() const;
    /// A player carrying a bag who sits at the own desk ("MySeatBoy" or "MySeatGirl" by sex) puts it down there.
    void PutBagDownAtOwnDesk(SitObject& seat);
    Ref<SitObject> FindInReach() const;
    void IgnoreSeat(bool ignore);
    /// A seat that offers an action arms the body's generic action, to end when the sitter stands up.
    void ArmSeatAction(GenericAction::Type type);
    void EndSeatAction(GenericAction::Type type);
    void RestoreBody(const SitObject* seat);
    void RestoreFromSeat(SitObject& seat);
    Ref<Transform> target_;
    /// The player sat down on a seat that stops hair physics, which standing up starts again.
    bool hairPhysicsStopped_ = false;
};

}  // namespace kiramo
