#include "vehicles/traffic/waypoint.h"

#include <cstdint>

#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "vehicles/traffic/ai_car.h"

namespace kiramo {

namespace {
/// Whether the collider belongs to a traffic car, which carries its driving on its topmost object.
bool OfTrafficCar(const Collider& other) {
    return static_cast<bool>(other.Object().Root().Get<TRFX_AICar>());
}
}  // namespace

void TRFX_Waypoint::OnTriggerEnter(const Collider& other) {
    if (OfTrafficCar(other)) aiCarDetected = true;
}

void TRFX_Waypoint::OnTriggerExit(const Collider& other) {
    if (OfTrafficCar(other)) aiCarDetected = false;
}

void TRFX_WaypointTracker::OnWake() {
    // Seeded by where the tracker is in the scene: the same car takes the same turns in every run.
    std::uint64_t seed = 14695981039346656037u;
    for (const char c : Object().Path()) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211u;
    choices_ = RandomSource(seed);
}

void TRFX_WaypointTracker::OnFrame() {
    if (!waypointTarget) return;
    const Ref<SceneObject> car = Object().Parent();
    if (!car) return;
    const Vec3 offset = waypointTarget->GetTransform().Position() - car->transform.Position();
    if (glm::dot(offset, offset) < maxNearDistance * maxNearDistance) Advance();
    GetTransform().SetPosition(waypointTarget->GetTransform().Position());
}

void TRFX_WaypointTracker::Advance() {
    TRFX_Waypoint& from = *waypointTarget;
    // A dead end leaves the car steering at the waypoint that it has reached.
    if (from.NextWaypoints.empty()) return;
    const Ref<TRFX_Waypoint> target = choices_.Pick(from.NextWaypoints);
    if (!target) return;
    waypointTarget = target;
    nextWaypointTarget = target->NextWaypoints.empty() ? Ref<TRFX_Waypoint>{} : choices_.Pick(target->NextWaypoints);
    slowWaypoint = false;
    if (!nextWaypointTarget) return;
    const Vec3 at = from.GetTransform().Position();
    const Vec3 toTarget = target->GetTransform().Position() - at;
    const Vec3 toNext = nextWaypointTarget->GetTransform().Position() - at;
    slowWaypoint = AngleBetween(toNext, toTarget) > maxFullspeedAngle;
}

}  // namespace kiramo
