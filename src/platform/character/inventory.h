#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace kiramo {

class Weapon;

/// A kind of thing a body can carry, known by its name.
struct ItemKind {
    enum class Category : std::uint8_t {
        Weapon,      ///< Held in the hand, one at a time: see Inventory::Equip.
        Consumable,  ///< Counted and used up, such as ammunition.
    };

    std::string name;
    Category category = Category::Consumable;
    /// For a gun: the consumable it fires, and how many rounds of it the gun holds loaded. "" needs nothing to fire.
    std::string ammunition;
    int magazineSize = 0;
    /// The most of it that one body carries.
    int capacity = 999;

    bool IsWeapon() const { return category == Category::Weapon; }
};

/// What a body carries: a count of each kind of item, and for each gun the rounds loaded in it besides the reserve
/// of its ammunition, which is that consumable's count. At most one weapon is equipped, the primary item; the body's
/// Weapon of that kind (a child object, see weapon.h) is switched on while it is, and the others off. While the body's
/// abilities keep the hands from what they hold (CharacterMover::AllowsItems), as in water or in a saddle, it is put
/// away, and it comes out again after.
class Inventory : public Component {
public:
    struct Entry {
        ItemKind kind;
        int count = 0;
        int loaded = 0;  ///< Rounds in a gun's magazine.
    };

    /// Adds up to `amount`, within the kind's capacity, and equips a weapon if `equip`. A gun that is new to the
    /// body is loaded from its reserve. Answers how many were taken.
    int Add(const ItemKind& kind, int amount, bool equip);
    /// Takes away up to `amount`, and answers how many. A weapon that is gone is unequipped first.
    int Remove(std::string_view name, int amount);

    /// How many are carried; for ammunition, the reserve that is not loaded in any gun.
    int Count(std::string_view name) const;
    bool Has(std::string_view name) const { return Count(name) > 0; }
    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }

    // Guns.

    int Loaded(std::string_view gun) const;
    /// The count of the gun's ammunition.
    int Reserve(std::string_view gun) const;
    /// Takes `rounds` out of the magazine; false, taking none, if it holds fewer.
    bool UseLoaded(std::string_view gun, int rounds = 1);
    /// Moves rounds from the reserve into the magazine until it is full, and answers how many.
    int Reload(std::string_view gun);
    bool CanReload(std::string_view gun) const;

    // The primary item.

    /// False if the body carries none of that weapon.
    bool Equip(std::string_view weapon);
    void Unequip();
    /// Equips the weapon after the primary one, in the order they were first taken. After the last come the empty
    /// hands, with which a body fights by its own fists, and then the first again.
    void NextWeapon();
    /// The kind equipped, or none.
    const ItemKind* Primary() const;
    std::string_view PrimaryName() const { return primary_; }
    /// The body's Weapon for the primary item, if it has one.
    Ref<Weapon> EquippedWeapon() const;

    /// The name of each kind whose count or load changes.
    Signal<std::string_view> changed;
    /// The name of the newly equipped weapon, "" on unequipping.
    Signal<std::string_view> equipped;

    void OnWake() override;

private:
    Entry* FindEntry(std::string_view name);
    void ShowEquippedWeapon();
    /// Puts the weapon away or takes it out as the body's abilities let the hands hold it.
    void FollowHands();

    std::vector<Entry> entries_;
    std::string primary_;
    bool weaponInHand_ = true;
};

}  // namespace kiramo
