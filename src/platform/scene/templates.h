#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

/// Objects that are described once and copied into play, known by a path such as "Enemy/sagyouin".
namespace kiramo::Templates {

/// `build` furnishes an object named after the last piece of the path. It runs when the template is first asked for.
void Register(std::string path, std::function<void(SceneObject&)> build);
/// The original, to be given to Clone or Pool::Take. It is never in play and never wakes, and it outlives scenes, so
/// it must not refer to objects of one. Empty for an unknown path.
Ref<SceneObject> Find(std::string_view path);
/// A clone of the template, at the pose it was built with. Throws for an unknown path.
SceneObject& Spawn(std::string_view path, Ref<SceneObject> parent = {});

}  // namespace kiramo::Templates
