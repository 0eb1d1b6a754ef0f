#pragma once

#include <vector>

#include "platform/character/inventory.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Something lying about that gives items: a trigger collider on its object, and the entries it holds. A body that
/// walks into it takes them all into its Inventory if it has a switched-on PickUpAbility, and the pickup is used up:
/// it goes out of play and gives nothing more until Restock.
class ItemPickup : public Component {
public:
    struct Entry {
        ItemKind kind;
        int amount = 1;
        bool equip = false;
    };

    std::vector<Entry> entries;
    /// Whether touching takes; off, only TryTake does.
    bool takeOnContact = true;
    /// Whether a used-up pickup is switched off; off, it stays in sight, merely depleted.
    bool hideWhenDepleted = true;

    bool IsDepleted() const { return depleted_; }
    /// Sets the amount of every consumable entry, such as ammunition; weapons keep theirs.
    void SetAmount(int amount);
    /// Gives the entries to `taker` and is used up, if the taker may take them. True if it took.
    virtual bool TryTake(SceneObject& taker);
    /// Full again, and back in play.
    void Restock();

    void OnTriggerEnter(const Collider& other) override;

protected:
    /// After giving: switches the pickup off, or leaves it depleted.
    virtual void Consume();

private:
    bool depleted_ = false;
};

}  // namespace kiramo
