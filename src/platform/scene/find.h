#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

// Searches of everything in play, in hierarchy order, objects kept from earlier scenes first. They walk the whole
// scene: keep what they find rather than ask every frame.
namespace kiramo {

std::vector<Ref<SceneObject>> TopLevelObjects();
/// Every object that exists, templates and a scene still loading included: for watching for leaks.
int LiveObjectCount();

Ref<SceneObject> FindByName(std::string_view name, Search search = Search::ActiveOnly);
/// Active objects only.
Ref<SceneObject> FindByTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllByTag(std::string_view tag);

/// As SceneObject::Walk, over everything in play.
template <class Visit>
void WalkScene(Search search, Visit&& visit) {
    for (const Ref<SceneObject>& root : TopLevelObjects())
        if ((root->IsActive() || search == Search::IncludeInactive) && !root->Walk(search, visit)) return;
}

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    Ref<T> found;
    WalkScene(search, [&](const SceneObject& object) { return !(found = object.Get<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    WalkScene(search, [&](const SceneObject& object) {
        for (const Ref<T>& component : object.GetAll<T>()) all.push_back(component);
        return true;
    });
    return all;
}

}  // namespace kiramo
