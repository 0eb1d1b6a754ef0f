#pragma once

#include <array>

#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;

/// Carries the made characters' playable bodies from the maker's scenes into the town. It is made before the first
/// scene and kept to the end.
class CharaMakeTPCManager : public Component {
public:
    static inline Ref<CharaMakeTPCManager> Instance;

    /// By playable character number; the maker fills the entry of each character it builds.
    std::array<Ref<SceneObject>, 10> Characters{};

    void OnWake() override;
};

}  // namespace kiramo
