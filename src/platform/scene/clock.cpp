/*
 * Keeps game time and real time as sums of frame lengths. BeginFrame moves both on, after which
 * NextPhysicsStep is to be called until it answers false. Between those calls, Delta and Now tell
 * the step's time instead of the frame's.
 */
#include "platform/scene/clock.h"

#include <algorithm>

#include "platform/math/math.h"
#include "platform/system/per_run.h"

namespace kiramo::Clock {

namespace {
constexpr double kStepSeconds = 0.02;
constexpr double kRoundingSlack = 1e-6;

struct State {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
    bool inPhysicsStep = false;
    float timeScale = 1;
    int frameCap = 30;
    float maxFrameStep = 0.2f;

    // A product rather than a running sum, so rounding errors do not pile up over many steps.
    double PhysicsTime() const { return static_cast<double>(physicsSteps) * kStepSeconds; }
};

PerRun<State> state;
}  // namespace

float Delta() {
    return state->inPhysicsStep ? kPhysicsStep : state->delta;
}

double Now() {
    return state->inPhysicsStep ? state->PhysicsTime() : state->now;
}

float RealDelta() {
    return state->realDelta;
}

double RealNow() {
    return state->realNow;
}

std::int64_t Frame() {
    return state->frame;
}

bool InPhysicsStep() {
    return state->inPhysicsStep;
}

float PhysicsBlend() {
    return Clamp01(static_cast<float>((state->now - state->PhysicsTime()) / kStepSeconds));
}

float TimeScale() {
    return state->timeScale;
}

void SetTimeScale(float scale) {
    state->timeScale = std::max(0.0f, scale);
}

int FrameCap() {
    return state->frameCap;
}

void SetFrameCap(int framesPerSecond) {
    state->frameCap = framesPerSecond;
}

float MaxFrameStep() {
    return state->maxFrameStep;
}

void SetMaxFrameStep(float seconds) {
    state->maxFrameStep = std::max(kPhysicsStep, seconds);
}

void BeginFrame(double realSeconds) {
    // With a limit of 0.2 and a scale of 0.5, a frame of one second adds 0.1 to scaled time but 1
    // to real time.
    const double scaled = std::min<double>(realSeconds, state->maxFrameStep) * state->timeScale;
    ++state->frame;
    state->realNow += realSeconds;
    state->realDelta = static_cast<float>(realSeconds);
    state->now += scaled;
    state->delta = static_cast<float>(scaled);
}

bool NextPhysicsStep() {
    // At 0.05 seconds with no steps taken, this enters the steps for 0.02 and 0.04, then answers
    // false, leaving PhysicsBlend at 0.5. The slack keeps a step that is due from being missed by
    // a rounding error.
    state->inPhysicsStep = state->timeScale > 0 && state->PhysicsTime() + kStepSeconds <= state->now + kRoundingSlack;
    if (state->inPhysicsStep) ++state->physicsSteps;
    return state->inPhysicsStep;
}

}  // namespace kiramo::Clock
