/*
 * Registers scenes by name and turns requests to load or unload them into work for the SceneLoader
 * and the World. A load only looks up the scene and stores a request, which the loader carries
 * forward as frames finish. An unknown name or index throws at once in the caller.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/internal/scene_loader.h"
#include "platform/scene/internal/world.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
// Takes the function by value, so that the coroutine's frame holds its own copy for as long as it
// is suspended.
SceneBuild InOneStage(std::function<void()> build) {
    build();
    co_return;
}

const SceneLoader::Scene& SceneBy(std::string_view name) {
    const auto& scenes = Service<SceneLoader>().scenes;
    const auto found = std::ranges::find(scenes, name, &SceneLoader::Scene::name);
    if (found == scenes.end()) throw std::logic_error("there is no scene \"" + std::string(name) + "\"");
    return *found;
}

// Indices follow the order of registration, starting at 0.
const SceneLoader::Scene& SceneBy(int index) {
    const auto& scenes = Service<SceneLoader>().scenes;
    if (index < 0 || index >= std::ssize(scenes)) throw std::logic_error("there is no scene " + std::to_string(index));
    return scenes[index];
}

std::shared_ptr<SceneLoad> Ask(const SceneLoader::Scene& scene, bool inBackground) {
    auto& request = Service<SceneLoader>().request;
    // Replaces a request that is still stored, so the latest call wins.
    request.reset(new SceneLoader::Request{scene, inBackground});
    return request->load;
}
}  // namespace

// Must not be called again once it has returned nullopt or thrown, since a finished coroutine
// cannot be resumed.
std::optional<float> SceneBuild::Continue() {
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.done() ? std::nullopt : std::optional(handle_.promise().done);
}

void Scenes::Register(std::string name, std::function<void()> build) {
    RegisterInStages(std::move(name), [build] { return InOneStage(build); });
}

void Scenes::RegisterInStages(std::string name, std::function<SceneBuild()> build) {
    Service<SceneLoader>().scenes.push_back({std::move(name), std::move(build)});
}

void Scenes::Load(std::string_view name) {
    Ask(SceneBy(name), false);
}

void Scenes::Load(int index) {
    Ask(SceneBy(index), false);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    return Ask(SceneBy(name), true);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) {
    return Ask(SceneBy(index), true);
}

void Scenes::Unload(std::string_view name) {
    if (name != CurrentName()) return;
    Service<SceneLoader>().currentName.clear();
    // Objects kept across scenes have another home and are spared.
    Service<World>().DoomAll(World::Home::Scene);
}

const std::string& Scenes::CurrentName() {
    return Service<SceneLoader>().currentName;
}

}  // namespace kiramo
