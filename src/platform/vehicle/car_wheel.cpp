#include "platform/vehicle/car_wheel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "platform/physics/internal/body_state.h"
#include "platform/physics/internal/bullet.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

using Physics::detail::BodyState;
using Physics::detail::FromBullet;
using Physics::detail::ToBullet;

namespace {
/// Bullet's vehicle damps a wheel's spin in the air by this much a step, and has already done so when it is read.
constexpr float kAirSpinKept = 0.99f;
/// Two rays whose ends lie this close are the same ray.
constexpr float kSameRay = 1e-4f;
}  // namespace

/// The wheels of one body are one vehicle of Bullet's, which the first running wheel of the body steps for them all:
/// Bullet finds the springs' push and the tyres' grip as impulses, all from the body's motion at the start of the
/// step, on the body's share of the simulation, before the step solves its contacts.
struct CarWheel::Rig : btVehicleRaycaster {
    std::vector<CarWheel*> wheels;  ///< This step's, in the vehicle's order.
    std::vector<std::optional<CastHit>> hits;
    std::size_t casting = 0;         ///< Bullet casts for its wheels in order, once each.
    std::weak_ptr<BodyState> spell;  ///< The body's spell in play that the vehicle was made for.
    std::unique_ptr<btRaycastVehicle> vehicle;

    /// The rays of all the wheels, cast together before Bullet asks for them one by one: one search of the ground
    /// under the car instead of one for each wheel.
    std::vector<Ray> rays;
    std::vector<std::vector<CastHit>> found;

    void CastAhead(btRaycastVehicle& vehicle) {
        rays.clear();
        found.clear();
        float longest = 0;
        for (int i = 0; i < vehicle.getNumWheels(); ++i) {
            // As Bullet places the ray when it asks for it.
            btWheelInfo& info = vehicle.getWheelInfo(i);
            vehicle.updateWheelTransformsWS(info, false);
            rays.push_back(
                {FromBullet(info.m_raycastInfo.m_hardPointWS), FromBullet(info.m_raycastInfo.m_wheelDirectionWS)});
            longest = std::max(longest, info.getSuspensionRestLength() + info.m_wheelsRadius);
        }
        const LayerSet layers = wheels.front()->groundLayers;
        if (std::ranges::any_of(wheels, [&](const CarWheel* wheel) { return wheel->groundLayers != layers; })) {
            rays.clear();
            return;
        }
        found = Physics::CastRaysAll(rays, longest, {.layers = layers});
    }

    /// The nearest ground found ahead for the wheel, if its ray is the one Bullet asks for now; nothing found ahead
    /// for it otherwise.
    std::optional<std::optional<CastHit>> FoundAhead(std::size_t wheel, const Vec3& start, const Vec3& end) const {
        if (wheel >= found.size() || glm::distance(rays[wheel].origin, start) > kSameRay ||
            glm::distance(rays[wheel].origin + Normalized(rays[wheel].direction) * glm::distance(start, end), end) >
                kSameRay)
            return std::nullopt;
        const float length = glm::distance(start, end);
        const Ref<PhysicsBody>& own = wheels[wheel]->body_;
        for (const CastHit& hit : found[wheel])
            if (hit.distance > length)
                break;
            else if (!own || !hit.collider->IsOn(*own))
                return std::optional<CastHit>(hit);
        return std::optional<CastHit>();
    }

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        const std::size_t wheel = casting++;
        const Vec3 start = FromBullet(from), end = FromBullet(to);
        const float length = glm::distance(start, end);
        std::optional<CastHit>& hit = hits.at(wheel);
        if (std::optional<std::optional<CastHit>> ahead = FoundAhead(wheel, start, end))
            hit = std::move(*ahead);
        else
            hit = wheels.at(wheel)->CastDown(start, (end - start) / length, length);
        if (!hit) return nullptr;
        result.m_hitPointInWorld = ToBullet(hit->point);
        result.m_hitNormalInWorld = ToBullet(hit->normal);
        result.m_distFraction = hit->distance / length;
        return hit->collider.Get();
    }

    /// A vehicle with a wheel for each, made afresh when the body has come into play again or the wheels changed.
    btRaycastVehicle& For(const std::shared_ptr<BodyState>& state) {
        if (!vehicle || spell.lock() != state || vehicle->getNumWheels() != static_cast<int>(wheels.size())) {
            spell = state;
            const btRaycastVehicle::btVehicleTuning tuning;
            vehicle = std::make_unique<btRaycastVehicle>(tuning, &state->Rigid(), this);
            // Bullet's vehicle takes z to be up unless told otherwise.
            vehicle->setCoordinateSystem(0, 1, 2);
            for (std::size_t i = 0; i < wheels.size(); ++i)
                vehicle->addWheel({0, 0, 0}, {0, -1, 0}, {-1, 0, 0}, 0.2f, 0.3f, tuning, false);
        }
        hits.assign(wheels.size(), std::nullopt);
        casting = 0;
        return *vehicle;
    }
};

void CarWheel::OnWake() {
    body_ = Object().GetInParents<PhysicsBody>();
    state_->suspensionLength = suspensionDistance;
    *rig_ = std::make_shared<Rig>();
}

void CarWheel::OnDisable() {
    state_->ground.reset();
    state_->rpm = 0;
    state_->placedAt.reset();
}

Vec3 CarWheel::WorldPosition() const {
    const Transform& mount = GetTransform();
    return mount.Position() - mount.Up() * state_->suspensionLength;
}

Quat CarWheel::WorldRotation() const {
    return GetTransform().Rotation() * FromEuler(Degrees(state_->spinRadians), steerAngle, 0);
}

void CarWheel::OnLateFrame() {
    if (model) model->SetPose(WorldPosition(), WorldRotation());
}

std::optional<CastHit> CarWheel::CastDown(const Vec3& from, const Vec3& down, float length) const {
    // The mount may lie inside the car's own colliders, and the ray may pass others of the car on its way.
    for (CastHit& hit : Physics::CastRayAll({from, down}, length, {.layers = groundLayers}))
        if (!body_ || !hit.collider->IsOn(*body_)) return std::move(hit);
    return std::nullopt;
}

void CarWheel::FindGroundOnly() {
    State& state = *state_;
    const Transform& mount = GetTransform();
    const Vec3 position = mount.Position();
    if (state.placedAt && glm::distance(*state.placedAt, position) < 1e-4f) return;
    state.placedAt = position;
    state.rpm = 0;
    const std::optional<CastHit> hit = CastDown(position, -mount.Up(), suspensionDistance + radius);
    state.suspensionLength = hit ? std::clamp(hit->distance - radius, 0.0f, suspensionDistance) : suspensionDistance;
    state.ground.reset();
    if (hit) state.ground = WheelHit{.point = hit->point, .normal = hit->normal, .collider = hit->collider};
}

std::vector<CarWheel*> CarWheel::RunningWheelsOfBody() {
    if (siblings_->empty())
        for (const Ref<CarWheel>& wheel : body_->Object().GetAllInChildren<CarWheel>(Search::IncludeInactive))
            if (wheel->body_ == body_) siblings_->push_back(wheel);
    std::vector<CarWheel*> running;
    for (const Ref<CarWheel>& wheel : *siblings_)
        if (wheel && wheel->IsRunning()) running.push_back(wheel.Get());
    return running;
}

CarWheel* CarWheel::FirstRunningWheelOfBody() {
    if (siblings_->empty()) RunningWheelsOfBody();
    for (const Ref<CarWheel>& wheel : *siblings_)
        if (wheel && wheel->IsRunning()) return wheel.Get();
    return nullptr;
}

void CarWheel::OnPhysicsStep() {
    PhysicsBody* body = body_.Get();
    const std::shared_ptr<BodyState> spell = body ? BodyState::Of(*body) : nullptr;
    if (!spell || !spell->IsFree()) return FindGroundOnly();
    state_->placedAt.reset();
    // The first of the body's wheels steps them all: the others need not gather them.
    if (FirstRunningWheelOfBody() != this) return;
    const std::vector<CarWheel*> wheels = RunningWheelsOfBody();
    if (spell->IsAsleep()) {
        for (CarWheel* wheel : wheels) wheel->state_->rpm = 0;
        if (std::ranges::none_of(wheels, [](const CarWheel* wheel) { return wheel->motorTorque != 0; })) return;
        body->WakeUp();
    }

    Rig& rig = **rig_;
    rig.wheels = wheels;
    btRaycastVehicle& vehicle = rig.For(spell);
    for (std::size_t i = 0; i < wheels.size(); ++i) wheels[i]->SetUp(vehicle.getWheelInfo(static_cast<int>(i)));
    spell->Load();
    rig.CastAhead(vehicle);
    vehicle.updateVehicle(Clock::kPhysicsStep);
    spell->StoreVelocity();
    for (std::size_t i = 0; i < wheels.size(); ++i)
        wheels[i]->TakeResult(vehicle.getWheelInfo(static_cast<int>(i)), rig.hits[i]);
}

void CarWheel::SetUp(btWheelInfo& info) const {
    const PhysicsBody& body = *body_;
    const float dt = Clock::kPhysicsStep;
    const float mass = std::max(body.mass, 1e-3f);
    // The wheel's place on the body, measured from the body's centre of mass and along its axes, as Bullet has it.
    const Transform& mount = GetTransform();
    const Quat toBody = glm::conjugate(body.GetTransform().Rotation());
    info.m_chassisConnectionPointCS = ToBullet(toBody * (mount.Position() - body.WorldCenterOfMass()));
    info.m_wheelDirectionCS = ToBullet(toBody * -mount.Up());
    info.m_wheelAxleCS = ToBullet(toBody * -mount.Right());  // Pointing left makes Bullet's forward our +z.
    info.m_suspensionRestLength1 = suspensionDistance;
    info.m_maxSuspensionTravelCm = suspensionDistance * 100;
    info.m_wheelsRadius = radius;
    // Bullet reckons the spring and damper for each kilogram of the body.
    info.m_suspensionStiffness = spring / mass;
    info.m_wheelsDampingCompression = info.m_wheelsDampingRelaxation = damper / mass;
    info.m_maxSuspensionForce = FLT_MAX;
    info.m_frictionSlip = grip;
    info.m_rollInfluence = rollInfluence;
    info.m_steering = Radians(steerAngle);
    info.m_engineForce = brakeTorque > 0 ? 0 : motorTorque / radius;
    // Bullet's brake is the most impulse that the tyre may take out of its rolling in one step.
    const float lastLoad = state_->ground ? state_->ground->force : 0;
    info.m_brake = (std::max(brakeTorque, 0.0f) / radius + rollingResistance * lastLoad) * dt;
}

void CarWheel::TakeResult(btWheelInfo& info, const std::optional<CastHit>& hit) {
    State& state = *state_;
    const btWheelInfo::RaycastInfo& contact = info.m_raycastInfo;
    state.suspensionLength = contact.m_suspensionLength;
    state.spinRadians = std::remainder(info.m_rotation, 2 * kPi);
    // A spin gone to no number at all would carry into every step after: it starts again from upright.
    if (!std::isfinite(state.spinRadians)) state.spinRadians = 0;
    info.m_rotation = state.spinRadians;
    state.rpm = info.m_deltaRotation / kAirSpinKept / Clock::kPhysicsStep * 60 / (2 * kPi);
    state.ground.reset();
    if (!contact.m_isInContact || !hit) return;

    const Vec3 point = FromBullet(contact.m_contactPointWS);
    const Vec3 across = Normalized(GetTransform().Rotation() * FromEuler(0, steerAngle, 0) * kRight);
    const float slid = 1 - info.m_skidInfo;
    const bool braking = brakeTorque > 0;
    state.ground = WheelHit{.point = point,
                            .normal = FromBullet(contact.m_contactNormalWS),
                            .collider = hit->collider,
                            .force = info.m_wheelsSuspensionForce,
                            .forwardSlip = braking            ? -slid
                                           : motorTorque != 0 ? std::copysign(slid, motorTorque)
                                                              : 0,
                            .sidewaysSlip = glm::dot(body_->VelocityAt(point), across)};
}

}  // namespace kiramo
