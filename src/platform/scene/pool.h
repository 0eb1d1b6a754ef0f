#pragma once

#include "platform/scene/scene_object.h"

/// Reuses copies of things that come and go often. A copy comes back as it was left, so whatever must start afresh
/// does so in OnEnable. Waiting copies belong to the scene and go with it.
namespace kiramo::Pool {

/// An active copy of `original`: one that was returned, or else a new clone.
SceneObject& Take(const SceneObject& original, const Vec3& position, const Quat& rotation = {},
                  Ref<SceneObject> parent = {});
/// Deactivates a copy and keeps it for the next Take. An object that did not come from Take is destroyed instead.
void Return(SceneObject& copy);
bool IsPooled(const SceneObject& object);

}  // namespace kiramo::Pool
