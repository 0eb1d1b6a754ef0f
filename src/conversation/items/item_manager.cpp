/*
 * Searches the catalogue from front to back, skipping dead entries: a lookup by `Name` runs to the
 * end and keeps the last match, while one by object name stops at the first.
 */
#include "conversation/items/item_manager.h"

#include "conversation/item_sub.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

Ref<ItemSub> ItemManager::Template(std::string_view name) const {
    Ref<ItemSub> found;
    for (const Ref<ItemSub>& item : itemsubs)
        if (item && item->Name == name) found = item;
    return found;
}

Ref<ItemSub> ItemManager::ByObjectName(std::string_view objectName) const {
    for (const Ref<ItemSub>& item : itemsubs)
        if (item && item->Object().name == objectName) return item;
    return {};
}

void ItemManager::OnWake() {
    Instance = *this;
}

void ItemManager::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

}  // namespace kiramo
