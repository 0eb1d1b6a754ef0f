/*
 * Sells goods, from stepping up to the counter to paying. A counter registers itself with the hub
 * while the player stands in its trigger, and hands its rows to the current
 * ShoppingSentakuManager, as a cafe table does. The manager writes a label per row, opens the
 * list, and gets the pressed button's number back in ActOn, which leads to Buy. Row and button
 * share a position, so rows not offered stay in the list as empty labels. What a row delivers is
 * read mostly from its object's name. Separate triggers note a player at the door and set the
 * clerks on whoever strikes the shop.
 */
#include "conversation/shops/shopping.h"

#include <set>
#include <string>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "conversation/chat_event.h"
#include "conversation/item_sub.h"
#include "conversation/sentakusi_command_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/inventory.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "world/actions/eat_trigger.h"

namespace kiramo {

namespace {
using DeskType = DeskObjManager::Type;

std::string Word(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindKey(key) : std::string(key);
}
bool Has(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}
void PlaySe(std::string_view name) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe(name);
}

/// The dishes a cafe row sets on the table, by the words of its object's name.
struct Dish {
    std::string_view word;
    DeskType kind;
};
// Every word found in a row's name sets its dish, so one row can serve several. A new word must
// not also occur inside the name of another row.
const Dish kDishes[] = {
    {"Curry", DeskType::Curry},
    {"Napori", DeskType::Napori},
    {"Pizza", DeskType::Pizza},
    {"Hamburg", DeskType::Hamburg},
    {"ShortCake", DeskType::ShortCake},
    {"CheeseCake", DeskType::CheeseCake},
    {"Macaron", DeskType::Macaron},
    {"Cola", DeskType::ColaGlass},
    {"MeronSoda", DeskType::MeronSodaGlass},
    {"OrangeJuice", DeskType::OrangeJuiceGlass},
    {"Coffee", DeskType::CoffeeCup},
    {"Cafelatte", DeskType::CafelatteCup},
    {"Cappuccino", DeskType::CaptinoCup},
    {"Tea", DeskType::TeaCup},
};

/// The ammunition words of a row's object name: the word in the inventory's kinds, and whether the gun is held.
struct Rounds {
    std::string_view rowWord, kindWord;
    // Pointers to the record's members, both indexed by the character's number, so that one loop
    // can serve all five guns.
    SaveGameManager::WeaponCounts SaveGameManager::*has;
    SaveGameManager::WeaponSeen SaveGameManager::*equip;
};
// The search minds upper and lower case, hence ShotGun for the row and Shotgun for the inventory.
const Rounds kRounds[] = {
    {"Rocket", "Rocket", &SaveGameManager::HasRocketLauncher, &SaveGameManager::EquipRocketLauncher},
    {"Pistol", "Pistol", &SaveGameManager::HasPistol, &SaveGameManager::EquipPistol},
    {"Assault", "Assault", &SaveGameManager::HasAssaultRifle, &SaveGameManager::EquipAssaultRifle},
    {"ShotGun", "Shotgun", &SaveGameManager::HasShotGun, &SaveGameManager::EquipShotGun},
    {"Sniper", "Sniper", &SaveGameManager::HasSniperRifle, &SaveGameManager::EquipSniperRifle},
};

struct Charm {
    std::string_view word;
    CharacterStatus::CharmType type;
};
const Charm kCharms[] = {
    {"RecoverUp", CharacterStatus::CharmType::RecoverUp},
    {"DamageDown", CharacterStatus::CharmType::DamageDown},
    {"LikabilityUp", CharacterStatus::CharmType::LikabilityUp},
};

enum class RowKind { Dish, Ammunition, Charm, Item };
// The name is tested before the type, so a row with Bullet in its name is ammunition even if its
// type is Charm.
RowKind RowKindOf(const ItemSub& row) {
    const std::string_view name = row.Object().name;
    if (Has(name, "Cafe_")) return RowKind::Dish;
    if (Has(name, "Bullet")) return RowKind::Ammunition;
    if (row.type == ItemSub::Type::Charm) return RowKind::Charm;
    return RowKind::Item;
}

/// The playable number of the controlled character, refreshed into the weapon record.
int RefreshWeapons(const SystemManager& hub) {
    // The number comes back even when nothing could be refreshed, and unchecked: callers use
    // InRange before indexing with it.
    const int number = hub.GetPlayerNum();
    if (const Ref<SaveGameManager> save = SaveGameManager::Instance; save && hub.m_Character)
        if (const Ref<Inventory> inventory = hub.m_Character->Get<Inventory>())
            save->CheckHasWeapon(*inventory, number);
    return number;
}
bool InRange(int number) {
    return number >= 0 && number < SaveGameManager::kWeaponCharacters;
}
}  // namespace

// The counter.

void ShoppingTrigger::OnWake() {
    if (Object().Get<ChatEvent>()) ShopCharacter = Object();
}

void ShoppingTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    hub->Tpad_ChangeButtonVisible_Buy(true);
    hub->m_ShoppingTrigger = *this;
}

void ShoppingTrigger::OnTriggerExit(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    hub->Tpad_ChangeButtonVisible_Buy(false);
    hub->m_ShoppingTrigger = {};
}

void ShoppingTrigger::ShoppingCanvasShow() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    const Ref<ShoppingSentakuManager> menu = ShoppingSentakuManager::Instance;
    if (!hub || !menu) return;
    Clock::SetTimeScale(0);
    hub->SetDragThreshold_ScrollView();
    // When no list opens there is nothing to close later, so time is restarted right here;
    // otherwise the game would stay frozen.
    if (!menu->UpdateSentakusiCanvas(itemsub)) Clock::SetTimeScale(1);
}

void CafeOrder::OrderStart() {
    // A dish still waiting on the table: its eat trigger is on until the one who ordered has left it.
    if (const Ref<EatTrigger> waiting = Object().GetInChildren<EatTrigger>())
        if (const Ref<Collider> collider = waiting->Object().Get<Collider>(); collider && collider->IsEnabled()) return;
    if (const Ref<ShoppingSentakuManager> menu = ShoppingSentakuManager::Instance) {
        if (const Ref<SystemManager> hub = SystemManager::Instance) hub->SetDragThreshold_ScrollView();
        menu->UpdateSentakusiCanvas(itemsub);
    }
}

// The list.

void ShoppingSentakuManager::OnWake() {
    Instance = *this;
}

void ShoppingSentakuManager::OnDestroy() {
    // Only the current instance clears the pointer; an older one destroyed after its successor
    // woke must leave it alone.
    if (Instance.Get() == this) Instance = {};
}

bool ShoppingSentakuManager::UpdateSentakusiCanvas(const std::vector<Ref<ItemSub>>& items) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return false;
    itemsub = items;
    const int number = RefreshWeapons(*hub);
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    std::vector<std::string> labels;
    bool any = false;
    for (const Ref<ItemSub>& row : itemsub) {
        std::string label;
        if (row) {
            bool shown = true;
            // Each ammunition word in the name must belong to a gun marked in the refreshed
            // record; without a save or a valid number, such rows are hidden. A name with none of
            // the words stays on offer.
            if (RowKindOf(*row) == RowKind::Ammunition)
                for (const Rounds& rounds : kRounds)
                    if (Has(row->Object().name, rounds.rowWord))
                        shown = shown && save && InRange(number) && ((*save).*rounds.equip)[number];
            if (shown) label = Word(row->Name) + " ￥" + std::to_string(row->value);
        }
        any = any || !label.empty();
        // Pushed even when empty, to keep positions aligned. With three rows and the second
        // hidden, the third still sits on button 3, and choice 3 finds itemsub[2].
        labels.push_back(std::move(label));
    }
    // Nothing to offer: the clerk of the current counter, if any, says so, and the false return
    // lets ShoppingCanvasShow start time again.
    if (!any) {
        PlaySe("buis");
        if (const Ref<ShoppingTrigger> counter = hub->m_ShoppingTrigger; counter && counter->ShopCharacter)
            if (const Ref<ChatEvent> clerk = counter->ShopCharacter->Get<ChatEvent>()) {
                const Ref<Localize> texts = Localize::Instance();
                const std::string_view key = "装填できる武器を持ってないぞ。";
                clerk->Chat(texts ? texts->FindShop(key) : std::string(key), kClerkHearing);
            }
        return false;
    }
    OpenList(labels);
    return true;
}

void ShoppingSentakuManager::ActOn(int choice) {
    // OnFrame passes only 1 and up, so choice - 1 cannot wrap; a number past the list or on an
    // empty row buys nothing.
    if (choice <= std::ssize(itemsub) && itemsub[static_cast<std::size_t>(choice - 1)])
        Buy(*itemsub[static_cast<std::size_t>(choice - 1)]);
}

// Delivers first and pays last. A dish without a seat and an item that AddItem turns down return
// from inside the switch, which skips the payment after it.
void ShoppingSentakuManager::Buy(const ItemSub& row) {
    SystemManager& hub = *SystemManager::Instance;
    const Ref<CharacterStatus> player = hub.m_CharacterStatus;
    if (!player) return;
    if (player->Money < row.value) {
        hub.MessageAdd(Word("You dont have enough money"));
        PlaySe("buis");
        hub.ChoiceSentakusi = 0;
        return;
    }
    const std::string_view name = row.Object().name;
    switch (RowKindOf(row)) {
        case RowKind::Dish: {
            const Ref<Sit> sit = hub.m_Character ? hub.m_Character->GetInChildren<Sit>() : Ref<Sit>{};
            const Ref<DeskObjManager> desk = DeskObjManager::Instance();
            // Without a seat there is no table to set, and nothing is served or paid for.
            if (!sit || !sit->m_SitObject || !desk) return;
            for (const Dish& dish : kDishes) {
                if (!Has(name, dish.word)) continue;
                // A name holding both words sets only the curry of the two.
                if (dish.kind == DeskType::Napori && Has(name, "Curry")) continue;
                desk->GetObj(sit->m_SitObject->Object().transform, dish.kind, true, 0);
            }
            for (const Ref<SceneObject>& companion : *player->DefenderChara)
                if (companion)
                    if (const Ref<CharacterAI> brain = companion->Get<CharacterAI>(); brain && brain->IsEnabled())
                        brain->isDefendCharaOrder = true;
            break;
        }
        case RowKind::Ammunition: {
            const int number = hub.GetPlayerNum();
            const Ref<SaveGameManager> save = SaveGameManager::Instance;
            const Ref<Inventory> inventory = hub.m_Character ? hub.m_Character->Get<Inventory>() : Ref<Inventory>{};
            if (save && inventory && InRange(number)) {
                // A gun whose count in the record is negative gets no rounds; a count of 0 still
                // gets them.
                for (const Rounds& rounds : kRounds)
                    if (Has(name, rounds.rowWord) && ((*save).*rounds.has)[number] >= 0)
                        AddRounds(*inventory, rounds.kindWord, row.Amount);
                // Run again after the purchase so that the record takes in the new rounds.
                save->CheckHasWeapon(*inventory, number);
            }
            break;
        }
        case RowKind::Charm:
            for (const Charm& charm : kCharms)
                if (Has(name, charm.word))
                    player->TimeCharmStart(charm.type, kCharmSeconds, static_cast<int>(hub.GameTime));
            break;
        case RowKind::Item:
            if (!player->AddItem(row)) return;
            break;
    }
    hub.MessageAdd(Word(row.Name) + "\n-￥" + std::to_string(row.value));
    hub.MoneyAddPay(-row.value, false);
}

void ShoppingSentakuManager::AddRounds(Inventory& inventory, std::string_view word, int amount) {
    // A gun's reserve is the count of the rounds it fires: each such kind is raised once.
    std::set<std::string> rounds;
    for (const Inventory::Entry& entry : inventory.Entries()) {
        if (!Has(entry.kind.name, word)) continue;
        // A weapon stands for the rounds it fires, any other match for itself. If both a gun and
        // its rounds are held, the two entries yield the same name and the set keeps one, so 10
        // bought rounds add 10 and not 20.
        if (entry.kind.IsWeapon()) {
            if (!entry.kind.ammunition.empty()) rounds.insert(entry.kind.ammunition);
        } else {
            rounds.insert(entry.kind.name);
        }
    }
    // Names are gathered before anything is added, so the loop above does not run over entries
    // that Add is changing.
    for (const std::string& name : rounds) {
        ItemKind kind{.name = name};
        // Rounds already held keep their full kind; if only the gun is held, a kind with just the
        // name is added.
        if (const Inventory::Entry* held = inventory.Find(name)) kind = held->kind;
        inventory.Add(kind, amount, false);
    }
}

// The door and the walls.

void ShopEnterTrigger::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag == "Player") Enter = true;
}

void ShopEnterTrigger::OnTriggerExit(const Collider& other) {
    if (other.Object().tag == "Player") Enter = false;
}

void ShopDestroyTrigger::Damage(float /*amount*/, const Vec3& /*position*/, const Vec3& /*force*/, float /*radius*/,
                                Ref<SceneObject> attacker, Ref<Collider> /*hit*/) {
    if (!IsEnabled()) return;
    // Off at the first blow, before the attacker is looked at: further blows do nothing while it
    // stays off, and a first one without an attacker or a CharacterStatus uses the trigger up
    // without consequence.
    SetEnabled(false);
    if (!attacker) return;
    const Ref<CharacterStatus> striker = attacker->Get<CharacterStatus>();
    if (!striker) return;
    for (const Ref<SceneObject>& clerk : Clerk) {
        if (!clerk) continue;
        if (const Ref<CharacterAI> brain = clerk->Get<CharacterAI>()) brain->AttackerAdd(attacker);
        if (const Ref<CharacterStatus> status = clerk->Get<CharacterStatus>()) status->AddLike(striker->ID, -100);
    }
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->m_AreaVisibility.HumanConveniRunaway = true;
}

}  // namespace kiramo
