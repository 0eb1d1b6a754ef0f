/*
 * Separates a cup or plate from its contents by switching child objects on and off; without a
 * cover, none of the calls changes anything.
 */
#include "conversation/item_sub.h"

namespace kiramo {

void ItemSub::RemoveCover() {
    if (CoverObj) CoverObj->SetActive(false);
}

void ItemSub::RemoveNoneCover() {
    if (!CoverObj) return;
    for (const Ref<SceneObject>& child : Object().Children())
        if (child != CoverObj) child->SetActive(false);
}

void ItemSub::ResetCover() {
    if (!CoverObj) return;
    for (const Ref<SceneObject>& child : Object().Children()) child->SetActive(true);
}

}  // namespace kiramo
