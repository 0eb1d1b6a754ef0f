#pragma once

namespace kiramo {

/// Navigation's share of a frame. Only the engine calls it.
struct NavigationLoop {
    /// Cuts out the barriers, finds the paths that are waited for, and moves the agents.
    static void RunFrame();
};

}  // namespace kiramo
