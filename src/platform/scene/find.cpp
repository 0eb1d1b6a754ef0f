/*
 * Searches by walking the World's roots in play, where a visitor's answer decides whether the walk
 * goes on.
 */
#include "platform/scene/find.h"

#include "platform/scene/internal/world.h"
#include "platform/system/per_run.h"

namespace kiramo {

std::vector<Ref<SceneObject>> TopLevelObjects() {
    return Service<World>().RootsInPlay();
}

int LiveObjectCount() {
    return Service<World>().ObjectCount();
}

Ref<SceneObject> FindByName(std::string_view name, Search search) {
    Ref<SceneObject> found;
    WalkScene(search, [&](SceneObject& object) {
        if (object.name == name) found = object;
        // False ends the whole walk, so the first match wins; null comes back when there is none.
        return !found;
    });
    return found;
}

Ref<SceneObject> FindByTag(std::string_view tag) {
    // Visits every active object even when the first one matches.
    const std::vector<Ref<SceneObject>> all = FindAllByTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> all;
    WalkScene(Search::ActiveOnly, [&](SceneObject& object) {
        if (object.tag == tag) all.push_back(object);
        return true;
    });
    return all;
}

}  // namespace kiramo
