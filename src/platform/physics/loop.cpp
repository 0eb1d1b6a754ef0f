/*
 * Passes the engine's calls for each step and frame to the Simulation service; Smooth adds the
 * clock's blend between steps.
 */
#include "platform/physics/loop.h"

#include "platform/physics/internal/simulation.h"
#include "platform/scene/clock.h"
#include "platform/system/per_run.h"

namespace kiramo::PhysicsLoop {

using Physics::detail::Simulation;

void BeginStep() {
    Service<Simulation>().BeginStep();
}

void Step() {
    Service<Simulation>().Step();
}

void Smooth() {
    Service<Simulation>().ShowSmoothedPoses(Clock::PhysicsBlend());
}

}  // namespace kiramo::PhysicsLoop
