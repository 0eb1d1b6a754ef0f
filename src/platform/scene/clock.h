#pragma once

#include <cstdint>

/// The engine's time. Scaled time follows the time scale and stands still at 0; real time always runs. Neither reads
/// the machine's clock: both are sums of the frame lengths given to the engine, so that a test can drive them.
namespace kiramo::Clock {

inline constexpr float kPhysicsStep = 0.02f;

/// Scaled seconds that this frame covers; inside a physics step, the step.
float Delta();
/// Scaled seconds since the start; inside a physics step, the time of that step.
double Now();
float RealDelta();
double RealNow();
/// 1 during the first frame.
std::int64_t Frame();

bool InPhysicsStep();
/// How far this frame lies past the last physics step, in steps (0..1): for drawing bodies between two steps.
float PhysicsBlend();

/// A new scale holds from the next frame, except that 0 stops the physics steps at once.
float TimeScale();
void SetTimeScale(float scale);

/// The most frames a second that the window runs: 30 at first; 0 or less for no cap.
int FrameCap();
void SetFrameCap(int framesPerSecond);
/// A slower frame than this counts as this long in scaled time, so that the game slows down rather than jumps.
float MaxFrameStep();
void SetMaxFrameStep(float seconds);

// For the engine's loop.
void BeginFrame(double realSeconds);
/// Enters the next physics step that this frame owes, or leaves the last and answers false.
bool NextPhysicsStep();

}  // namespace kiramo::Clock
