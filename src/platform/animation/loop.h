#pragma once

namespace kiramo {

/// Animation's share of a frame. Only the engine calls these.
struct AnimationLoop {
    /// Moves time on: in a physics step for the players that follow the steps, and outside one for the rest.
    static void Advance();
    /// Poses the bodies that have not been posed in this frame. It is called again once visibility is known, so that
    /// a body that has just been loaded, enabled or brought into view is not drawn in a stale pose.
    static void Pose();
};

}  // namespace kiramo
