#pragma once

#include <vector>

#include "platform/math/random.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kiramo {

class Collider;
class SceneObject;

/// A node of the town's road network: where a car may go from here. Given a trigger, it notes while a traffic car is
/// inside it.
class TRFX_Waypoint : public Component {
public:
    std::vector<Ref<TRFX_Waypoint>> NextWaypoints;  ///< At least one each, or a car that gets here stays on it.
    bool aiCarDetected = false;                     ///< A traffic car is inside; nothing reads it.

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerStay(const Collider& other) override { OnTriggerEnter(other); }
    void OnTriggerExit(const Collider& other) override;
};

/// A child of a traffic car that runs ahead of it from waypoint to waypoint: the car steers at it. It notes when the
/// waypoint after the next one turns off, so that the car slows down for the bend.
class TRFX_WaypointTracker : public Component {
public:
    Ref<TRFX_Waypoint> waypointTarget;  ///< The first target is set in the scene.
    Ref<TRFX_Waypoint> nextWaypointTarget;
    float maxNearDistance = 2;     ///< Metres from the car at which a waypoint counts as passed.
    float maxFullspeedAngle = 15;  ///< Degrees: a turn sharper than this ahead is a bend.
    bool slowWaypoint = false;

    void OnWake() override;
    void OnFrame() override;

private:
    void Advance();

    /// Its own draws of the ways ahead, so that the town's cars take their turns whatever else draws at random, and
    /// the rest of the town draws as it would without them.
    RandomSource choices_;
};

/// Holds the network. It makes nothing while the game runs: every traffic car is placed in the town.
class TRFX_AITrafficManager : public Component {
public:
    std::vector<Ref<TRFX_Waypoint>> waypoints;
    int maxCarSpawned = 5;
    int carSpawned = 0;
    std::vector<Ref<SceneObject>> carTemplates;
};

}  // namespace kiramo
