#pragma once

/// Physics' share of a frame. Only the engine calls these, and never from inside a callback.
namespace kiramo::PhysicsLoop {

/// Puts smoothed bodies back at their true poses, before the game's part of a step.
void BeginStep();
/// Moves the bodies on by one step, then reports contacts.
void Step();
/// After the frame's last step: shows smoothed bodies between their last two poses.
void Smooth();

}  // namespace kiramo::PhysicsLoop
