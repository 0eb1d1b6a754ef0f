#pragma once

#include <optional>

#include "platform/motion/spline_path.h"
#include "platform/scene/signal.h"

namespace kiramo {

/// Moves its object along a path at an even pace, in scaled time. While disabled it stands where it is.
class PathFollower : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    enum class Loop { Once, Repeat, BackAndForth };
    enum class Orientation {
        Unchanged,
        Upright,  ///< Faces where it goes, as a walker does.
        OnTrack,  ///< Pitches and banks with the path too.
    };

    Ref<SplinePath> path;
    float speed = 5;                      ///< Metres a second.
    std::optional<float> secondsForPath;  ///< In place of `speed`.
    Loop loop = Loop::Once;
    Orientation orientation = Orientation::Upright;
    /// Start goes straight from where the object is to the first waypoint, and does not jump there.
    bool movesOntoPath = false;
    bool startsOnFirstFrame = false;

    /// With the waypoint's index, the first included. A handler may stop, pause or restart the follower.
    Signal<int> reachedWaypoint;
    /// At the end of a path that is run once.
    Signal<> finished;

    /// From the beginning, whatever it was doing. Without a path it does nothing.
    void Start();
    /// Sends no event.
    void Stop() { run_.reset(); }
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// Started and not yet stopped or finished, paused or not.
    bool IsUnderWay() const { return run_.has_value(); }
    /// Metres along the path, negative on the way onto it; 0 when not under way.
    float Distance() const { return run_ ? run_->distance : 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    /// For the engine's loop.
    static void AdvanceAll();

private:
    struct Run {
        Ref<SplinePath> path;  ///< As it was at the start.
        Vec3 origin;
        float distance = 0;  ///< Negative on the way from `origin` onto the path.
        int nextWaypoint = 0;
        bool backward = false;
        bool paused = false;
    };

    void SetPaused(bool paused);
    void Advance(float seconds);
    /// One past the last waypoint stands for the far end of the path.
    float DistanceOfNextStop() const;
    void PassStop();
    void ReachEnd();
    void Place();

    std::optional<Run> run_;
    int starts_ = 0;
};

}  // namespace kiramo
