#pragma once

#include <vector>

#include "core/flow/kept_singleton.h"

namespace kiramo {

/// What goes when the title next starts: the playable bodies and the town's hub, listed on the way back from the town.
class DestroyManager : public KeptSingleton<DestroyManager> {
public:
    std::vector<Ref<SceneObject>> DestroyObj;

    void AddDestroyObj(SceneObject& obj) { DestroyObj.emplace_back(obj); }
    /// Destroys, in the order listed, each that is still there, and empties the list.
    void DestoryAll();
};

}  // namespace kiramo
