#pragma once

#include <string_view>

#include "platform/character/character_ability.h"
#include "platform/scene/layers.h"

namespace kiramo {

class Camera;
class CharacterPlayerInput;
class Collider;
class FollowCamera;
class PhysicsBody;
class Transform;

/// The seat of something a body gets into and drives from: a trigger collider on the layer "Vehicle" on its object,
/// two mounts to get in by, and the seat the driver is put on. While no one drives, the vehicle's own driving input
/// (`m_UserInput`, any component that reads the pedals and wheel) is off.
class CarRideableObject : public Component {
public:
    enum class RideObjectType : int { Car = 0, Bus = 1 };

    RideObjectType m_RideObjectType = RideObjectType::Car;
    Ref<Transform> m_RightMount;
    Ref<Transform> m_LeftMount;
    Ref<Transform> m_MountParent;  ///< The driver's seat; the object itself when empty.
    bool m_UseRightMount = false;
    Ref<Component> m_UserInput;

    void OnWake() override;
    void OnFirstFrame() override;

    /// Switches the vehicle's driving input on or off.
    void InputON(bool bl);
    /// The nearer of the two mounts, remembered in `m_UseRightMount`. Either may be missing, not both.
    Transform& GetClosestMount(const Vec3& position);
    Transform& MountParent() const;
};

/// Gets the player into the vehicle whose trigger it stands in, on "Action": the body sits on the vehicle's seat,
/// parented to it, with its capsule off and its body kinematic, the vehicle takes the pedals and wheel, its camera
/// takes over from the follow camera, and the HUD shows the driving controls. Stopping it (by whatever gets the
/// driver out) gives all that back, and for a tenth of a second after, no ride can start again.
class CarRide : public CharacterAbility {
public:
    CarRide() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
        stopType = AbilityStop::Manual;
        indicatorName = "Drive";
    }

    float m_MountDistance = 1;
    float m_MaxMountAngle = 120;
    LayerSet m_VehicleLayer;  ///< Taken as the layer "Vehicle" when it wakes.
    Ref<Camera> m_CameraVehicle;
    bool m_CanStartAbility = true;
    bool m_TriggerEnter = false;
    Ref<PhysicsBody> m_Rigidbody;
    Ref<CharacterPlayerInput> m_PlayerInput;
    Ref<FollowCamera> m_CameraController;
    Ref<CarRideableObject> m_CarRideableObject;

    static constexpr std::string_view kDriveState = "Drive.Movement";
    /// After a ride, how long before another may start.
    static constexpr float kRestartSeconds = 0.1f;

    void OnWake() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;

    /// Hands the controls between the body (true) and the vehicle (false).
    void SwitchControllers(bool characterActive);
    void AllowAbilityStart() { m_CanStartAbility = true; }

protected:
    void Started() override;
    void Stopped() override;

private:
    Ref<CarRideableObject> VehicleOf(const Collider& other) const;
};

}  // namespace kiramo
