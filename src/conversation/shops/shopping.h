#pragma once

#include <string_view>
#include <vector>

#include "conversation/sentakusi_command_manager.h"
#include "platform/character/health.h"
#include "platform/scene/component.h"

namespace kiramo {

class Collider;
class Inventory;
class ItemSub;

/// A shop counter: while the player stands in it the HUD's "Buy" button shows, and the button opens the shop's list
/// of what the counter sells, with time standing still.
class ShoppingTrigger : public Component {
public:
    std::vector<Ref<ItemSub>> itemsub;  ///< What the counter sells, in the order of the list.
    Ref<SceneObject> ShopCharacter;     ///< The clerk.

    /// Opens the list with this counter's offers; time stands still while it is open.
    void ShoppingCanvasShow();

    void OnWake() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// A cafe table's menu, opened when the player sits down at it. Time runs on while it is open.
class CafeOrder : public Component {
public:
    std::vector<Ref<ItemSub>> itemsub;
    Ref<SceneObject> ShopCharacter;  ///< The waiter.

    /// Bound to the seat's event: opens the list with the table's menu.
    void OrderStart();
};

/// The shop's list: builds the rows with their prices, leaves out ammunition for guns the player has none of, and
/// carries out a purchase: an item for the bag, rounds for a gun, a charm that runs for five game hours, or a cafe
/// dish set on the player's table. It stands on the choice protocol like the item menu; its close button stores 0.
class ShoppingSentakuManager : public ChoiceListMenu {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Normal;
    static inline Ref<ShoppingSentakuManager> Instance;

    std::vector<Ref<ItemSub>> itemsub;  ///< The rows offered; a row's index is its button's number less one.

    /// How long a bought charm lasts, in game seconds.
    static constexpr int kCharmSeconds = 18000;
    /// How far the clerk's answer is heard when there is nothing to sell.
    static constexpr float kClerkHearing = 5;

    /// Lists the rows and opens; false when there is nothing this player could buy.
    bool UpdateSentakusiCanvas(const std::vector<Ref<ItemSub>>& items);

    /// Adds `Amount` rounds to every ammunition the inventory holds whose name, or whose gun's name, has `word`.
    static void AddRounds(Inventory& inventory, std::string_view word, int amount);

    void OnWake() override;
    void OnDestroy() override;

protected:
    void ActOn(int choice) override;

private:
    void Buy(const ItemSub& row);
};

/// A shop's door: tells the clerk that a customer came in, through `Enter`, which the clerk clears.
class ShopEnterTrigger : public Component {
public:
    bool Enter = false;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// A shop's walls: the first blow turns every clerk against whoever struck it. The building itself takes no harm.
class ShopDestroyTrigger : public Health {
public:
    std::vector<Ref<SceneObject>> Clerk;

    void Damage(float amount, const Vec3& position, const Vec3& force, float radius = 0, Ref<SceneObject> attacker = {},
                Ref<Collider> hit = {}) override;
};

}  // namespace kiramo
