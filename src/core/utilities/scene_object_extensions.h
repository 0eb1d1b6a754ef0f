/*
 * Tells whether a scene object carries a component of type `T`.
 */
#pragma once

#include "platform/scene/scene_object.h"

namespace kiramo::SceneObjectExtensions {

template <class T>
bool HasComponent(const SceneObject& object) {
    return bool(object.Get<T>());
}

}  // namespace kiramo::SceneObjectExtensions
