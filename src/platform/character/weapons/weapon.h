#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kiramo {

class Inventory;

/// Something a body fights with, on an object under the body: a gun in the hand, or the hand itself. One with a
/// `kind` is the weapon of that inventory item, switched on only while it is the primary item (see inventory.h); one
/// without is part of the body and always there.
class Weapon : public Component {
public:
    std::string kind;

    /// The body that holds it: the nearest object above with an Inventory, or else the root.
    SceneObject& Holder() const;
    /// The holder's inventory, if it has one.
    Ref<Inventory> HolderInventory() const;

    /// One of a kind that is not the primary item puts itself away, once its fields have been set.
    void OnFirstFrame() override;
};

}  // namespace kiramo
