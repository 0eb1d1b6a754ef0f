#pragma once

#include <string_view>

#include "platform/character/item_pickup.h"

namespace kiramo {

/// A weapon or a box of rounds lying in the town. Whoever walks into it with a pick-up ability takes its entries, and
/// the slot's weapon record of that playable character is brought up to date. The player is told where the weapon
/// shop is (on the harbour's small boat) each time until its clerk is out, and the clerk comes out once anyone owns a
/// gun. A player whose pick-up ability is switched off takes nothing and is told it cannot.
class WeaponPickup : public ItemPickup {
public:
    /// The notice, in the language chosen where the event texts have it.
    static constexpr std::string_view kShopNotice = "港口的小船上绿色秘密传送点!子弹用完了就去看看!";

    bool TryTake(SceneObject& taker) override;
    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
