#include "platform/scene/internal/scene_loader.h"

#include "platform/scene/clock.h"
#include "platform/scene/internal/world.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
void DestroyAll(World::Home home) {
    Service<World>().DoomAll(home);
    Service<World>().DestroyDoomed();
}
}  // namespace

void SceneLoader::Advance() {
    const std::shared_ptr<Request> next = request;
    if (!next) return;
    // A scene built in the background waits a frame, so that the one who asked sees it finished.
    const bool mayActivate = next->built || !next->inBackground;
    try {
        if (!next->built) Build(*next);
    } catch (...) {
        request.reset();
        DestroyAll(World::Home::Loading);
        return Faults::ReportThrown("building the scene \"" + next->scene.name + "\"");
    }
    if (mayActivate && !next->load->held) Activate(*next);
}

void SceneLoader::Build(Request& next) {
    if (!next.build) {
        DestroyAll(World::Home::Loading);  // What an overtaken load had built.
        next.build.emplace(next.scene.build());
    }
    Service<World>().BuildInto(World::Home::Loading, [&] {
        do {
            const std::optional<float> done = next.build->Continue();
            next.built = !done;
            next.load->progress = SceneLoad::kBuilt * done.value_or(1);
        } while (!next.built && !next.inBackground);
    });
}

void SceneLoader::Activate(const Request& next) {
    request.reset();
    DestroyAll(World::Home::Scene);
    DestroyAll(World::Home::Scene);  // Whatever the old scene left behind as it went.
    currentName = next.scene.name;
    changedInFrame = Clock::Frame();
    next.load->progress = 1;
    Service<World>().ActivateLoaded();
}

}  // namespace kiramo
