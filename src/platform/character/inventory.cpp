/*
 * Keeps one entry for each kind in a list searched by name. Entries are not erased: a kind that
 * runs out stays at count zero and keeps its place, which fixes the order NextWeapon follows.
 * Rounds wait in the count of their own entry, move into a gun's load by Reload and leave it by
 * UseLoaded. Equip and Unequip change the primary name, then switch the Weapon children to match,
 * then emit, so listeners find the new state in place. FindEntry points into the vector, so such a
 * pointer does not outlast a new kind being added.
 */
#include "platform/character/inventory.h"

#include <algorithm>

#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/weapons/weapon.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void Inventory::OnWake() {
    // Whether the hands are free changes only as abilities start and stop, so it is looked at only then.
    Listen(Object(), CharacterEvents::kOnAbilityActive, *this, [this](Ref<CharacterAbility>, bool) { FollowHands(); });
    // The weapon children may start switched on or off, so they are brought in line with the
    // primary item here.
    ShowEquippedWeapon();
}

Inventory::Entry* Inventory::FindEntry(std::string_view name) {
    const auto found = std::ranges::find(entries_, name, [](const Entry& entry) { return entry.kind.name; });
    return found == entries_.end() ? nullptr : &*found;
}

const Inventory::Entry* Inventory::Find(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, [](const Entry& entry) { return entry.kind.name; });
    return found == entries_.end() ? nullptr : &*found;
}

int Inventory::Add(const ItemKind& kind, int amount, bool equip) {
    Entry* entry = FindEntry(kind.name);
    if (!entry) entry = &entries_.emplace_back(Entry{kind});
    // An entry left at zero counts as new too, so a gun that was lost and is found again is loaded
    // again.
    const bool isNew = entry->count == 0;
    // With a capacity of 10 and 8 carried, an amount of 5 takes 2. The inner max keeps the upper
    // bound from going below zero, which clamp requires; a negative amount takes none.
    const int taken = std::clamp(amount, 0, std::max(0, kind.capacity - entry->count));
    entry->count += taken;
    const std::string name = kind.name;
    if (taken > 0) {
        if (kind.IsWeapon() && isNew) Reload(name);
        changed.Emit(name);
    }
    // This asks what is carried, not what was taken, so a weapon already at its capacity is still
    // equipped.
    if (kind.IsWeapon() && equip && Count(name) > 0) Equip(name);
    return taken;
}

int Inventory::Remove(std::string_view name, int amount) {
    Entry* entry = FindEntry(name);
    if (!entry || amount <= 0) return 0;
    const int taken = std::min(amount, entry->count);
    if (taken == 0) return 0;
    // The name may be a view of primary_, as PrimaryName gives, and Unequip clears that string;
    // the copy outlives it.
    const std::string removed(name);
    if (entry->count == taken && primary_ == removed) Unequip();
    // Listeners to the unequipping may have added a kind and so moved the entries; the pointer is
    // looked up again.
    entry = FindEntry(removed);
    entry->count -= taken;
    // Rounds still in the magazine go with the last gun and are not put back in the reserve.
    if (entry->count == 0) entry->loaded = 0;
    changed.Emit(removed);
    return taken;
}

int Inventory::Count(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->count : 0;
}

int Inventory::Loaded(std::string_view gun) const {
    const Entry* entry = Find(gun);
    return entry ? entry->loaded : 0;
}

int Inventory::Reserve(std::string_view gun) const {
    const Entry* entry = Find(gun);
    return entry && !entry->kind.ammunition.empty() ? Count(entry->kind.ammunition) : 0;
}

bool Inventory::UseLoaded(std::string_view gun, int rounds) {
    Entry* entry = FindEntry(gun);
    if (!entry || entry->loaded < rounds) return false;
    entry->loaded -= rounds;
    changed.Emit(gun);
    return true;
}

bool Inventory::CanReload(std::string_view gun) const {
    const Entry* entry = Find(gun);
    return entry && entry->count > 0 && entry->loaded < entry->kind.magazineSize && Reserve(gun) > 0;
}

int Inventory::Reload(std::string_view gun) {
    if (!CanReload(gun)) return 0;
    Entry& entry = *FindEntry(gun);
    const std::string ammunition = entry.kind.ammunition;
    // The smaller of the free room and the reserve moves: a magazine of 12 holding 5, with 4 in
    // reserve, takes 4 and ends at 9 with the reserve empty.
    const int moved = std::min(entry.kind.magazineSize - entry.loaded, Count(ammunition));
    entry.loaded += moved;
    FindEntry(ammunition)->count -= moved;
    changed.Emit(ammunition);
    changed.Emit(gun);
    return moved;
}

bool Inventory::Equip(std::string_view weapon) {
    const Entry* entry = Find(weapon);
    if (!entry || entry->count == 0 || !entry->kind.IsWeapon()) return false;
    // Equipping what is already held succeeds without emitting again.
    if (primary_ == weapon) return true;
    primary_ = weapon;
    ShowEquippedWeapon();
    equipped.Emit(primary_);
    return true;
}

void Inventory::Unequip() {
    if (primary_.empty()) return;
    primary_.clear();
    ShowEquippedWeapon();
    equipped.Emit(primary_);
}

void Inventory::NextWeapon() {
    std::vector<std::string> weapons;
    for (const Entry& entry : entries_)
        if (entry.kind.IsWeapon() && entry.count > 0) weapons.push_back(entry.kind.name);
    if (weapons.empty()) return;
    const auto current = std::ranges::find(weapons, primary_);
    // Empty hands match no name and so lead to the first weapon. With a pistol and a rifle, calls
    // go pistol, rifle, empty hands, pistol.
    if (current == weapons.end())
        Equip(weapons.front());
    else if (current + 1 == weapons.end())
        Unequip();
    else
        Equip(*(current + 1));
}

const ItemKind* Inventory::Primary() const {
    const Entry* entry = primary_.empty() ? nullptr : Find(primary_);
    return entry ? &entry->kind : nullptr;
}

Ref<Weapon> Inventory::EquippedWeapon() const {
    if (primary_.empty()) return {};
    // Inactive children are searched too, so the weapon is found even while it is put away.
    for (const Ref<Weapon>& weapon : Object().GetAllInChildren<Weapon>(Search::IncludeInactive))
        if (weapon->kind == primary_) return weapon;
    return {};
}

void Inventory::FollowHands() {
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    // A body without a mover has nothing to occupy its hands.
    const bool inHand = !mover || mover->AllowsItems();
    if (inHand == weaponInHand_) return;
    weaponInHand_ = inHand;
    ShowEquippedWeapon();
}

void Inventory::ShowEquippedWeapon() {
    // Weapons with an empty kind are left as they are; they do not stand for a carried item.
    for (const Ref<Weapon>& weapon : Object().GetAllInChildren<Weapon>(Search::IncludeInactive))
        if (!weapon->kind.empty()) weapon->Object().SetActive(weaponInHand_ && weapon->kind == primary_);
}

}  // namespace kiramo
