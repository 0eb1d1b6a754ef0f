/*
 * Passes each stage of a frame on to the world, the scheduler or the scene loader, and keeps no
 * state of its own.
 */
#include "platform/scene/loop.h"

#include "platform/scene/clock.h"
#include "platform/scene/internal/scene_loader.h"
#include "platform/scene/internal/scheduler.h"
#include "platform/scene/internal/world.h"
#include "platform/system/per_run.h"

namespace kiramo::SceneLoop {

void Run(Callback callback) {
    Service<World>().RunAll(callback);
}

void RunDelayedCallsAndRoutines() {
    Service<Scheduler>().RunDueCalls();
    Service<Scheduler>().ResumeRoutines();
}

void FinishFrame() {
    Service<World>().DestroyDoomed();
    Service<SceneLoader>().Advance();
}

bool SceneIsNew() {
    return Service<SceneLoader>().changedInFrame == Clock::Frame();
}

void DestroyEverything() {
    // Dropped first, so that no scene change is still pending once the world is empty.
    Service<SceneLoader>().request.reset();
    Service<World>().DestroyEverything();
}

}  // namespace kiramo::SceneLoop
