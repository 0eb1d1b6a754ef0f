#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace kiramo {

class CarController;
class TRFX_AICarObstacleSensor;
class TRFX_WaypointTracker;

/// Drives a town car by itself: in every physics step it steers its CarController at the car's tracker, keeps to
/// the full speed on the straight and to the slow speed in a bend or a hard turn, and stops while its obstacle sensor
/// sees something in the way or a light's stop line.
///
/// The faster the car goes, the gentler it steers. Switched off, while the player drives the car or for good once it
/// has broken down, it gives the car back the top speed it was built with.
///
/// A car that has run off its way and stands before a wall or a post, which will never move, backs away from it a
/// little with its wheels turned toward where it is going, and drives on.
class TRFX_AICar : public Component {
public:
    Ref<TRFX_WaypointTracker> tracker;
    Ref<TRFX_AICarObstacleSensor> obstacleSensor;
    float MaxSpeedOriginal = 0;  ///< Metres a second: the car's own top speed, as it was when this started.
    float maxFullSpeed = 50;     ///< Kilometres an hour.
    float maxSlowSpeed = 25;     ///< Kilometres an hour, in bends and hard turns.
    float SpeedP = 1;            ///< 0.2 to 1: how much of the turn to the tracker the last step steered.
    bool slowON = false;         ///< The last step steered hard.

    /// Gives the car the top speed of a town car on the straight.
    void ResetSpeed();
    /// 1 when `targetDir` lies to the right of `fwd` about `up`, -1 to the left, 0 dead ahead or behind.
    static float angleDir(const Vec3& fwd, const Vec3& targetDir, const Vec3& up);

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    static constexpr float kSceneryWaitSeconds = 3, kBackingSeconds = 2.5f;

private:
    /// Backs away from scenery in the way, once it has stood before it for a while; true while it does.
    bool BackAway(CarController& car, float steering, float speed);

    Ref<CarController> controller_;
    bool started_ = false;
    float sceneryWait_ = 0;
    float sinceWalled_ = 0;
    float backing_ = 0;
};

}  // namespace kiramo
