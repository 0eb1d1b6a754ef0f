/*
 * Logs the scene's name in colour, then hands the change to `Scenes::Load`.
 */
#include "core/flow/fade_manager.h"

#include "core/utilities/color_str.h"
#include "platform/scene/scenes.h"

namespace kiramo {

void FadeManager::LoadScene(const std::string& scene, float /*interval*/) {
    Log::Info("加载场景 ：" + ColorStr::FL1_HotPink(scene));
    Scenes::Load(scene);
}

}  // namespace kiramo
