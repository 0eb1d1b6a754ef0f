#pragma once

#include "platform/scene/component.h"

/// The scene's share of a frame. Only the engine calls these, and never from inside a callback.
namespace kiramo::SceneLoop {

/// FirstFrame, Frame, LateFrame or PhysicsStep, for every running component. First frames that are owed come first.
void Run(Callback callback);
void RunDelayedCallsAndRoutines();
/// Destroys what is doomed, then carries a scene change forward.
void FinishFrame();
/// The last frame ended with a new scene, which has woken but has yet to set itself up in its first frame.
bool SceneIsNew();
void DestroyEverything();

}  // namespace kiramo::SceneLoop
