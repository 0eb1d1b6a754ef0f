#pragma once

#include <string>

#include "core/flow/kept_singleton.h"

namespace kiramo {

/// Every change of scene goes through it, but for the two loads in the background.
class FadeManager : public KeptSingleton<FadeManager> {
public:
    /// Replaces every scene by `scene` at the end of this frame. There is no fade: `interval`, the length that
    /// callers ask for, changes nothing.
    void LoadScene(const std::string& scene, float interval);
};

}  // namespace kiramo
