#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/character/character_ability.h"

namespace kiramo {

class CarController;
class CarEngineAudio;
class CarSitPoint;
class CharacterStatus;
class Collider;
class DrivingCameraRig;
class Fly;
class FollowCamera;
class Inventory;
class PhysicsBody;
class RagdollGenerater;
class Sit;
class Transform;

/// Gets the controlled character into the car it stands at and drives it, on "Action" both ways. A car that someone
/// else drives is taken from its driver, who is put out and runs off; taking a patrol car calls the police. While it
/// drives the character sits in the driver's seat for its size, without colliders, the car runs on the touch wheel and
/// pedals, the camera follows the car and the HUD shows the speed and the car's buttons. Getting out puts the
/// character beside the driver's door and parks the car, still the character's.
class DriveVehicle : public CharacterAbility {
public:
    DriveVehicle() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
        stopType = AbilityStop::ButtonToggle;
        indicatorName = "Car";
    }

    /// The driving poses, by the kind of seat.
    static constexpr std::string_view kDriveMovement = "Drive_Movement", kDriveKeitora = "drive_keitora",
                                      kDriveKyukyu = "drive_kyukyu", kDriveSports = "drive_sports";
    /// Out of the driver's door: metres along the character's own x.
    static constexpr float kExitSideways = 1;
    static constexpr float kDrivingFieldOfView = 50, kWalkingFieldOfView = 40;
    /// The headlight spot sits this much further forward on a sedan.
    static constexpr float kSedanSpotForward = 0.18f;

    bool m_CanStartAbility = true;
    Ref<CarController> m_VehicleController;
    Ref<CarEngineAudio> m_VehicleAudio;
    int TriggerCnt = 0;
    Ref<CarSitPoint> m_CarSitPoint;
    Ref<SceneObject> m_TextIndicator;

    Ref<PhysicsBody> m_Rigidbody;
    Ref<Inventory> m_Inventory;
    Ref<Sit> m_Sit;
    Ref<CharacterStatus> m_CharacterStatus;
    Ref<RagdollGenerater> m_RagdollGenerater;
    Ref<Fly> m_Fly;
    Ref<FollowCamera> m_CameraController;
    Ref<DrivingCameraRig> m_VehicleCamera;

    /// Hands control to the character (true) or to the car (false).
    void SwitchControllers(bool characterActive);
    /// The character's capsule and every collider below it off.
    void ColliderOFF();
    void AllowAbilityStart() { m_CanStartAbility = true; }
    void WeaponUnVisibleInvoke();

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool AllowsMovement() const override { return false; }
    bool HoldsHeight() const override { return true; }
    bool AllowsItems() const override { return false; }
    bool MoveStep() override { return false; }
    bool PlacesBody() const override { return true; }
    void ChangeIndicator(bool shown) override;

    void OnWake() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

protected:
    void Started() override;
    void Stopped() override;

private:
    /// The car's object.
    SceneObject& Car() const;
    /// Puts out whoever else sits at the wheel of this car.
    void TakeFromDriver(SceneObject& driver);
    Ref<Transform> DriverSeat() const;
    void GetIn();
    void GetOut();
    void MountSpotLight();

    std::string primaryBefore_;  ///< What the hands held before getting in.
    /// What was off below the body before getting in, and so stays off after getting out.
    std::vector<Ref<SceneObject>> offChildren_;
    std::vector<Ref<Collider>> offColliders_;
};

}  // namespace kiramo
