/*
 * Holds the small parts of a car: where a person put out of it lands, how it is made still at the
 * start, and its boost. CarSitPoint works on demand for whoever empties a seat, VehicleDisabler
 * acts once on the first frame, and VehicleNitro polls its key.
 */
#include "platform/character/character_mover.h"
#include "platform/input/input.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_engine_audio.h"
#include "platform/vehicle/car_input.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/cars/car_sit_point.h"
#include "vehicles/cars/vehicle_disabler.h"
#include "vehicles/cars/vehicle_nitro.h"

namespace kiramo {

void CarSitPoint::OnWake() {
    if (!m_MountParent) m_MountParent = GetTransform();
}

Vec3 CarSitPoint::BesideLeftDoor() const {
    constexpr float kOutOfTheDoor = 1.4f;
    const Transform& car = GetTransform();
    if (!m_SitPosL) return car.Position();
    // With the car level and the seat 0.4 m left of its middle, the landing point is 1.8 m to the
    // left. The height comes from the car, not from the raised seat.
    const Vec3 seat = m_SitPosL->Position() - car.Right() * kOutOfTheDoor;
    return {seat.x, car.Position().y, seat.z};
}

void CarSitPoint::PutOut(SceneObject& body) const {
    // Detached first, so that the body no longer moves with the car.
    body.SetParent({});
    // Only the car's yaw is used; its pitch and roll would leave the person leaning.
    const Quat upright = FromEuler(0, GetTransform().Euler().y, 0);
    // A character with a mover is placed through it, so that the mover's own position agrees with
    // the new place.
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) {
        mover->SetPosition(BesideLeftDoor());
        mover->SetRotation(upright);
    } else {
        body.transform.SetPose(BesideLeftDoor(), upright);
    }
}

void VehicleDisabler::OnFirstFrame() {
    SceneObject& car = Object();
    if (const Ref<CarController> controller = car.Get<CarController>()) controller->SetEnabled(false);
    if (const Ref<CarEngineAudio> audio = car.Get<CarEngineAudio>()) audio->SetEnabled(false);
    if (const Ref<PhysicsBody> body = car.Get<PhysicsBody>()) body->SetKinematic(true);
    if (const Ref<CarInput> input = car.Get<CarInput>()) input->SetEnabled(false);
    if (const Ref<CarAttack> attack = car.Get<CarAttack>()) attack->AttackSwitch(false, true);
}

void VehicleNitro::OnEnable() {
    body_ = Object().Get<PhysicsBody>();
}

// The length of the whole velocity, so sliding and falling count toward maxVelocity too.
float VehicleNitro::Speed() const {
    return body_ ? glm::length(body_->Velocity()) : 0;
}

// A press is read per frame, since a physics step may miss it or see it twice. The limit is tested
// before the push: at 49 with a value of 10, one press gives 59 along the nose.
void VehicleNitro::OnFrame() {
    if (mode != Mode::Impulse || !body_ || !Input::KeyPressed(key) || Speed() >= maxVelocity) return;
    body_->ApplyForce(GetTransform().Forward() * value, Push::VelocityChange);
}

// Runs in the physics step because the push acts over time: a value of 10 held for half a second
// adds about 5 metres a second.
void VehicleNitro::OnPhysicsStep() {
    if (mode != Mode::Acceleration || !body_ || !Input::KeyHeld(key) || Speed() >= maxVelocity) return;
    body_->ApplyForce(GetTransform().Forward() * value, Push::Acceleration);
}

}  // namespace kiramo
