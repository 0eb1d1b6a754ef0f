#pragma once

#include <array>
#include <vector>

#include "core/utilities/scene_singleton.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class PathFollower;
class SitObject;

/// The roller coaster: six cars that run one path, each on its own follower. When the path's end event calls
/// OnJetCoasterStop the cars are held on their start poses for 100 car-frames, and 5 s later they are sent off
/// again, moving from the station onto the path first.
class YuenchiWayPointEvent : public Component {
public:
    static constexpr int kCars = 6;
    /// The car-frames that the cars are held at the station before the wait for the next run begins.
    static constexpr int kHoldCarFrames = 100;
    static constexpr float kPlayDelaySeconds = 5;

    std::array<Ref<SceneObject>, kCars> JetBoat;
    std::array<Ref<Transform>, kCars> JetBoatTransform;  ///< The scene's, not read.
    std::array<Vec3, kCars> m_JetPos{};
    std::array<Quat, kCars> m_JetRotate{};
    bool JetBoatPositionResetMove = false;
    int JetBoatPositionReadyCnt = 0;
    /// The cars' seats, whose riders may not stand up while the cars run: nobody steps off mid-air.
    std::vector<Ref<SitObject>> RideSeats;

    /// Stores each car's local pose, up to the first missing car.
    void OnWake() override;
    void OnFrame() override;

    /// Bound to the path's end event.
    void OnJetCoasterStop();
    /// Stops and switches off every car's follower, and holds the cars at their start poses.
    void JetCoasterReset();
    /// Sends every car off: its follower on, moving onto the path first, and started. Friends who came aboard with the
    /// player get off first, at the station, if the player has got off.
    void JetCoasterPlay();

    /// Whether the cars are out on the track.
    bool IsRunning() const;

private:
    Ref<PathFollower> FollowerOf(int car) const;
    void LetOffWhenThePlayerIsNotAboard();
    void LockSeats(bool locked);
};

/// Sends the coaster back to its station, whatever number it is given.
class JetCoasterReset : public Component {
public:
    Ref<YuenchiWayPointEvent> m_YuenchiWayPointEvent;

    void JReset(int num);
};

/// The fairground's singleton; it holds the coaster, which nothing reads.
class YuenchiManager : public SceneSingleton<YuenchiManager> {
public:
    Ref<YuenchiWayPointEvent> m_YuenchiWayPointEvent;

    void OnFirstFrame() override { Instance(); }
};

/// Marks where the coaster's cars come back to.
class YuenchiJetCoasterResetPosition : public Component {};

/// Keeps the coaster's followers at one pace, which rises and falls along the track: even on the stretches that a
/// chain or the brakes hold (the lift hills, the station), and elsewhere as fast as the drop from the end of the last
/// such stretch makes it. All cars take the lead car's pace, so that the train keeps together.
class CoasterPace : public Component {
public:
    /// A stretch held at an even pace, by the lead car's distance along the path.
    struct Stretch {
        float from, to;
        float speed;
    };
    Ref<PathFollower> lead;
    std::vector<Ref<PathFollower>> cars;
    std::vector<Stretch> stretches;
    /// Leaving the station, onto the path.
    float startSpeed = 3;
    float leastSpeed = 3, mostSpeed = 17;
    /// Less than a fall's, for the wheels' friction.
    float gravity = 8;

    /// The pace at `distance` along the path with the car at `height`; from the end of the last even stretch the
    /// car came out at `speed` at the height `top`.
    float PaceAt(float distance, float height, float top, float speed) const;

    void OnFrame() override;

private:
    float top_ = 0;
    float topSpeed_ = 0;
};

}  // namespace kiramo
