#pragma once

/// The renderer's share of a frame, which needs no OpenGL and runs whether or not the frame is drawn.
namespace kiramo::RenderLoop {

/// Moves the particles on, merges new static groups, and tells the game what has been shown or hidden.
void Run();

}  // namespace kiramo::RenderLoop
