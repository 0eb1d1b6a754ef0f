#pragma once

#include "platform/character/health.h"
#include "platform/scene/scene_object.h"

/// What the hub's panels, controls and switch ask of the objects they show and the characters they hand over.
namespace kiramo::Hub {

/// Shows or hides an object that may be missing, touching it only when that changes something.
inline void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

inline bool Shown(const Ref<SceneObject>& object) {
    return object && object->IsActiveSelf();
}

/// Not knocked out: health above 0, or no health to lose.
inline bool IsStanding(const SceneObject& character) {
    const Ref<Health> health = character.Get<Health>();
    return !health || health->CurrentHealth() > 0;
}

}  // namespace kiramo::Hub
