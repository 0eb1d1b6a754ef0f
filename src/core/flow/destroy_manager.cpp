/*
 * Destroys what was listed once; a second call finds nothing left.
 */
#include "core/flow/destroy_manager.h"

namespace kiramo {

void DestroyManager::DestoryAll() {
    for (const Ref<SceneObject>& obj : DestroyObj)
        if (obj) Destroy(obj);
    DestroyObj.clear();
}

}  // namespace kiramo
