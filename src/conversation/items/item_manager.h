#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class ItemSub;

/// The town's catalogue of items: one template for every thing that can be bought, found or carried, each on a hidden
/// object that is shown when the item is held. A loaded item finds its template here by its `Name`.
class ItemManager : public Component {
public:
    static inline Ref<ItemManager> Instance;

    std::vector<Ref<ItemSub>> itemsubs;

    /// The last template of that `Name`, or none.
    Ref<ItemSub> Template(std::string_view name) const;
    /// The template whose object has that name, or none: how the town's shops and pickups pick their items.
    Ref<ItemSub> ByObjectName(std::string_view objectName) const;

    void OnWake() override;
    void OnDestroy() override;
};

}  // namespace kiramo
