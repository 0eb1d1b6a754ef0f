/*
 * Puts a body in a vehicle's driving seat and hands the controls back afterwards. The trigger
 * callbacks remember the vehicle and whether the body is inside its trigger, and CanStart reads
 * both. Started and Stopped go through SwitchControllers, which flips input, cameras, collisions
 * and parenting as one set, so a change to one of its branches needs a counterpart in the other.
 */
#include "characters/controller/car_ride.h"

#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/follow_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void CarRideableObject::OnWake() {
    if (!m_MountParent) m_MountParent = GetTransform();
}

void CarRideableObject::OnFirstFrame() {
    InputON(false);
}

void CarRideableObject::InputON(bool bl) {
    if (m_UserInput) m_UserInput->SetEnabled(bl);
}

Transform& CarRideableObject::GetClosestMount(const Vec3& position) {
    // Squared lengths sort the same way as lengths, so no root is needed: with 4 on the right and
    // 9 on the left the right mount wins, and a tie goes to the left.
    if (m_RightMount && m_LeftMount)
        m_UseRightMount =
            LengthSquared(m_RightMount->Position() - position) < LengthSquared(m_LeftMount->Position() - position);
    else
        m_UseRightMount = bool(m_RightMount);
    return m_UseRightMount ? *m_RightMount : *m_LeftMount;
}

Transform& CarRideableObject::MountParent() const {
    return m_MountParent ? *m_MountParent : GetTransform();
}

void CarRide::OnWake() {
    m_VehicleLayer = {GameLayers::kVehicle};
    m_Rigidbody = Object().Get<PhysicsBody>();
    m_PlayerInput = Object().Get<CharacterPlayerInput>();
}

Ref<CarRideableObject> CarRide::VehicleOf(const Collider& other) const {
    if (!other.IsTrigger() || !m_VehicleLayer.Has(other.Object().Layer())) return {};
    return other.Object().Get<CarRideableObject>();
}

void CarRide::OnTriggerEnter(const Collider& other) {
    if (const Ref<CarRideableObject> vehicle = VehicleOf(other)) {
        m_CarRideableObject = vehicle;
        m_TriggerEnter = true;
    }
}

void CarRide::OnTriggerExit(const Collider& other) {
    // Only the flag is cleared. The vehicle stays remembered, because SwitchControllers still
    // needs it to end a ride.
    if (VehicleOf(other)) m_TriggerEnter = false;
}

bool CarRide::CanStart() {
    return m_CanStartAbility && m_TriggerEnter && Mover().IsGrounded() && m_CarRideableObject;
}

std::string_view CarRide::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::Base || layer == AnimationLayer::UpperBody ? kDriveState : std::string_view{};
}

void CarRide::Started() {
    if (!m_CameraController)
        if (const Ref<Camera> camera = Camera::Main()) m_CameraController = camera->Object().Get<FollowCamera>();
    SwitchControllers(false);
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->Tpad_ChangeButtonVisible_Car();
}

void CarRide::Stopped() {
    SwitchControllers(true);
    // The body may still be in the trigger at this point, so CanStart is held false until the
    // delayed call.
    m_CanStartAbility = false;
    CallLater("AllowAbilityStart", kRestartSeconds, [this] { AllowAbilityStart(); });
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->Tpad_ChangeButtonVisible_Adventure();
}

void CarRide::SwitchControllers(bool characterActive) {
    if (m_CarRideableObject) m_CarRideableObject->InputON(!characterActive);
    if (m_CameraController) m_CameraController->SetEnabled(characterActive);
    if (m_CameraVehicle) m_CameraVehicle->SetEnabled(!characterActive);
    CharacterMover& mover = Mover();
    if (characterActive) {
        mover.SetCapsuleMode(CapsuleMode::Solid);
        Object().SetParent(nullptr);
        // Only the heading is kept, so a body that leaves a tilted vehicle stands upright.
        mover.SetRotation(AroundAxis(kUp, YawOf(GetTransform().Forward())));
        if (m_CameraController) m_CameraController->Snap();
        Physics::IgnoreLayers(GameLayers::kVehicle, GameLayers::kPlayer, false);
    } else {
        // Collisions between the two layers go off before the body is put on the seat, and the
        // other branch brings them back only after it is unparented.
        Physics::IgnoreLayers(GameLayers::kVehicle, GameLayers::kPlayer, true);
        mover.SetCapsuleMode(CapsuleMode::Off);
        mover.Stop();
        if (m_CarRideableObject) {
            const Transform& seat = m_CarRideableObject->MountParent();
            Object().SetParent(seat.Object());
            // The pose is relative to the parent, so SetParent has to come first for the body to
            // land on the seat.
            GetTransform().SetLocalPose({}, {});
        }
    }
    if (m_Rigidbody) m_Rigidbody->SetKinematic(!characterActive);
}

}  // namespace kiramo
