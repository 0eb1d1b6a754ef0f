#include "core/flow/launch_load.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
/// How many frames the full bar is shown before the town takes over.
constexpr int kFramesAtFull = 1;
}  // namespace

// Memory is handed back as things go, so there is nothing to collect before or after the load.
void LaunchLoad::OnFirstFrame() {
    loadUI->SetActive(true);
    StartRoutine("LoadData", LoadData());
    Log::Info("Loading " + std::string(kTownScene));
}

Routine LaunchLoad::LoadData() {
    async = Scenes::LoadInBackground(kTownScene);
    async->held = true;
    while (!async->IsDone() && slider->Value() < 1) {
        slider->SetValue(std::clamp(async->progress / SceneLoad::kBuilt, 0.0f, 1.0f));
        NowLoadText->text = fmt::format("{}%", async->progress * 100);
        co_await NextFrame();
    }
    NowLoadText->text = "加载完成";
    while (z <= kFramesAtFull) {
        ++z;
        co_await NextFrame();
    }
    async->held = false;
    NowLoadText->text = "请等待...";
}

void LaunchSTART::OnTap() {
    Scenes::Unload(LaunchLoad::kTownScene);
}

}  // namespace kiramo
