/*
 * Runs the item menu from opening to effect. ShowCharacterItem takes the hub's current character,
 * lists what it carries and stops time; the chosen button reaches Act as an index into `itemsub`,
 * and `itemAction` sends it to Use or Give. A completed use or gift takes the item out of the
 * owner's `items`, while a refused gift leaves it there. `itemsub` is a copy of that list, so its
 * indices keep matching the buttons when `items` shrinks. Hand placement starts from a pose for
 * the body and lets a table of special foods override it.
 */
#include "conversation/items/item_list_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "characters/meal_end.h"
#include "conversation/chat_event.h"
#include "conversation/item_sub.h"
#include "conversation/sentakusi_command_manager.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "world/fairground/turning_parts.h"
#include "world/shows/dance_trigger.h"

namespace kiramo {

namespace {
using Type = ItemSub::Type;

/// A hand placement: position, then rotation in degrees.
struct HandPose {
    Vec3 position, rotation;
};

/// The bodies that hold things differently, in the order in which they are told apart.
enum class Hand { AltRig, Teddy, CatButler, Child, Other };

// The first test that matches decides, so a body that would pass two of them is treated as the
// earlier kind; keep the order when adding one.
Hand HandOf(const SceneObject& body) {
    if (SystemManager::isAltRigModel(body)) return Hand::AltRig;
    if (body.name.find("TeddyBearSS") != std::string::npos) return Hand::Teddy;
    if (SystemManager::isCatButler(body)) return Hand::CatButler;
    if (SystemManager::isChild(body)) return Hand::Child;
    return Hand::Other;
}

/// Food, by body.
HandPose FoodPose(Hand hand) {
    switch (hand) {
        case Hand::AltRig: return {{-0.1212f, 0.0558f, 0.0568f}, {0, 0, 0}};
        case Hand::Teddy: return {{0.021f, -0.126f, -0.063f}, {0, 0, -12.1f}};
        case Hand::CatButler: return {{0.0821f, -0.10539f, -0.2213f}, {11.28f, 6.061f, -61.502f}};
        case Hand::Child: return {{0.0082f, -0.0761f, -0.09f}, {7, 11.365f, -64.96f}};
        case Hand::Other: break;
    }
    return {{0.047f, -0.073f, -0.0317f}, {0, 0, -12.1f}};
}

/// Drinks and medicine, by body; the teddy holds them as anyone does.
HandPose DrinkPose(Hand hand) {
    switch (hand) {
        case Hand::AltRig: return {{-0.026f, -0.043f, 0.109f}, {-33.331f, 1.574f, 49.007f}};
        case Hand::CatButler: return {{0.04f, -0.039f, -0.246f}, {70.79f, -37.971f, -60.615f}};
        case Hand::Child: return {{0.0172f, 0.0219f, -0.0824f}, {61.165f, -69.723f, -88.696f}};
        case Hand::Teddy:
        case Hand::Other: break;
    }
    return {{0.0631f, 0.0036f, -0.0696f}, {74.829f, -125.85f, -124.196f}};
}

/// Foods held in a way of their own. Each that matches replaces what came before; an empty rotation on the
/// "_Whole" row of the usual body keeps the rotation it had.
struct FoodRow {
    const char* name;  ///< The item's Name, or a part of its object's name when `byObject`.
    bool byObject;
    HandPose altRig, catButler, child, other;
    bool childAsOther;  ///< The child holds it as the usual body does.
    bool keepRotation;  ///< The usual body keeps its rotation.
};
// Rows are tried from top to bottom and a later match wins: an item named "Takoyaki" whose object
// name contains "_Whole" ends with the Takoyaki placement. Where `childAsOther` is true the child
// pose is left empty because it is never read.
const FoodRow kFoodRows[] = {
    {"Pop corn",
     false,
     {{0.1361f, -0.063f, 0.054f}, {23.8f, -69.04f, 25}},
     {{0.14f, 0.049f, -0.483f}, {23.8f, -69.04f, -96.122f}},
     {},
     {{0.0756f, 0.0196f, -0.1453f}, {23.8f, -69.04f, -96.122f}},
     true,
     false},
    {"Ice cream",
     false,
     {{0.1361f, -0.0414f, -0.0951f}, {26, -69.04f, 27.5f}},
     {{0.1388f, -0.042f, -0.088f}, {31.046f, -25.876f, -157.022f}},
     {},
     {{0.0756f, 0.0196f, -0.1453f}, {23.8f, -69.04f, -96.122f}},
     true,
     false},
    {"_Whole",
     true,
     {{0.1361f, -0.0414f, -0.0951f}, {26, -69.04f, 27.5f}},
     {{0.146f, 0.076f, -0.013f}, {-3.726f, 199.52f, -120.267f}},
     {{-0.097f, 0.036f, -0.195f}, {7, 31.9f, -64.96f}},
     {{-0.046f, -0.194f, -0.269f}, {}},
     false,
     true},
    {"Takoyaki",
     false,
     {{0.1361f, -0.0414f, -0.0951f}, {26, -69.04f, 27.5f}},
     {{0.129f, -0.038f, -0.068f}, {62.986f, 97.674f, -31.327f}},
     {{-0.065f, -0.119f, -0.253f}, {-1.564f, -35.408f, -2.199f}},
     {{-0.115f, -0.185f, -0.186f}, {-1.125f, -24.629f, -2.453f}},
     false,
     false},
};

// An object name matches on any part of it, an item name only as a whole; both are case-sensitive.
bool Matches(const FoodRow& row, const ItemSub& item) {
    return row.byObject ? item.Object().name.find(row.name) != std::string::npos : item.Name == row.name;
}

// Decides whether hunger matters to a gift. Medicine counts, so a full receiver turns it down just
// like a meal.
bool IsFood(Type type) {
    return type == Type::Eat || type == Type::Drink || type == Type::Medicine;
}
// Things that are put on the ground: Use leaves a copy of them in front of the user, and Give
// refuses them.
bool IsDropped(Type type) {
    return type == Type::LandMine || type == Type::RollingPlate || type == Type::DanceMyst;
}

// Word and Line read two different text tables, so a key must go to the right one. Both fall back
// to the key itself when there is no text service.
std::string Word(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindKey(key) : std::string(key);
}
std::string Line(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindChat(key) : std::string(key);
}

// A character without a ChatEvent stays silent, and the caller carries on.
void Say(const CharacterStatus& who, const std::string& text) {
    if (const Ref<ChatEvent> chat = who.Object().Get<ChatEvent>()) chat->Chat(text, ItemListManager::kHearing);
}

void PlayUpper(const CharacterStatus& who, const std::string& state, bool canHaveItem, bool autoStop) {
    if (const Ref<CharacterMover> mover = who.Object().Get<CharacterMover>())
        mover->TryStartGenericAnime("", state, canHaveItem, false, autoStop);
}

/// Turns `who` to look at `target`'s position at its own height.
void TurnTo(const CharacterStatus& who, const SceneObject& target) {
    const Vec3 from = who.Object().transform.Position(), to = target.transform.Position();
    const float dx = to.x - from.x, dz = to.z - from.z;
    // Closer than about 0.001 units on the ground there is no usable direction, so the present
    // facing is kept.
    if (dx * dx + dz * dz < 1e-6f) return;
    // Yaw 0 looks along +z, hence x before z in the arctangent: a target straight along +x gives
    // 90 degrees.
    const Quat facing = FromEuler(0, glm::degrees(std::atan2(dx, dz)), 0);
    if (const Ref<CharacterMover> mover = who.Object().Get<CharacterMover>())
        mover->SetRotation(facing);
    else
        who.Object().transform.SetRotation(facing);
}

// Give calls this before anything has changed hands, so a refusal needs nothing undone.
void Refuse(const CharacterStatus& receiver, const std::string& text) {
    Say(receiver, text);
    PlayUpper(receiver, "talk_deney", false, true);
    if (const Ref<CharacterAI> brain = receiver.Object().Get<CharacterAI>()) brain->DanceRotateRestartInvoke();
}

// An ID outside the receiver's table, such as -1 for nobody, counts as a liking of 0.
int LikingOf(const CharacterStatus& who, int id) {
    return id >= 0 && id < std::ssize(*who.Likability) ? (*who.Likability)[static_cast<std::size_t>(id)] : 0;
}

// Compares addresses and not names, so another item of the same name stays with its owner.
void RemoveFrom(CharacterStatus& who, const ItemSub& item) {
    std::erase_if(*who.items, [&item](const Ref<ItemSub>& held) { return held.Get() == &item; });
}
}  // namespace

void ItemListManager::OnWake() {
    Instance = *this;
}

void ItemListManager::OnDestroy() {
    // Cleared only while it still points here, so that destroying an old menu does not unhook one
    // that woke later.
    if (Instance.Get() == this) Instance = {};
}

void ItemListManager::ShowCharacterItem(ItemAction action) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_CharacterStatus) return;
    m_CharacterStatus = hub->m_CharacterStatus;
    itemAction = action;
    // References to destroyed items go first; otherwise they would become blank buttons, and a
    // list of nothing else would not count as empty.
    std::erase_if(*m_CharacterStatus->items, [](const Ref<ItemSub>& item) { return !item; });
    if (m_CharacterStatus->items->empty()) {
        hub->MessageAdd(Word("NO ITEM"));
        return;
    }
    hub->SetDragThreshold_ScrollView();
    UpdateSentakusiCanvas(*m_CharacterStatus->items);
    // Time stops only once the list is open. The "NO ITEM" path returns earlier and leaves the
    // game running.
    Clock::SetTimeScale(0);
}

void ItemListManager::UpdateSentakusiCanvas(const std::vector<Ref<ItemSub>>& items) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    itemsub = items;
    std::vector<std::string> labels;
    // A dead reference still gets an empty label, because the button number must stay equal to the
    // index in `itemsub`.
    for (const Ref<ItemSub>& item : itemsub) labels.push_back(item ? Word(item->Name) : std::string{});
    OpenList(labels);
}

// `index` is the stored choice minus one, so a 0 from the close button becomes -1 and is turned
// away here.
void ItemListManager::Act(int index) {
    if (index < 0 || index >= std::ssize(itemsub) || !itemsub[static_cast<std::size_t>(index)] || !m_CharacterStatus)
        return;
    ItemSub& item = *itemsub[static_cast<std::size_t>(index)];
    CharacterStatus& user = *m_CharacterStatus;
    switch (itemAction) {
        case ItemAction::Use: Use(user, item, index); break;
        case ItemAction::Give:
            if (user.GiveChara) Give(user, item);
            break;
        case ItemAction::Equip: break;
    }
}

// `item` stays reachable through `itemsub` even after it has left the user's `items`. `index` is
// its place in `itemsub`, not in `items`.
void ItemListManager::Use(CharacterStatus& user, ItemSub& item, int index) {
    SceneObject& body = user.Object();
    SceneObject& prop = item.Object();
    const auto heal = [&] {
        if (const Ref<Health> health = body.Get<Health>()) health->Heal(static_cast<float>(item.Recovery));
    };
    if (item.type == Type::Eat) {
        PlayUpper(user, "eat_stand", false, false);
        // The parent must be set before the placement, which is written in the hand's local
        // coordinates.
        if (user.HandRtrm) prop.SetParent(user.HandRtrm->Object(), Keep::LocalPose);
        GetItemHandPosition(item, &user);
        prop.SetActive(true);
        user.SetDeleteItem(prop);
        EndMealAtTheLatest(user, prop, false);
        heal();
        Say(user, Line("Munch munch... Delicious!"));
        // Mood is worked out before hunger is lowered, so a hungrier eater enjoys the meal more.
        // With value 100 and hunger 40, mood gets (100 + 40) / 50 = 2 and hunger then changes by
        // -100 / 20 = -5. Both divisions drop the fraction, so a value under 20 does not change
        // hunger.
        user.AddMood((item.value + user.Hungry) / 50);
        user.AddHungry(-item.value / 20);
        user.SetShapeSmile(kSmileSeconds);
    } else if (item.type == Type::Drink || item.type == Type::Medicine) {
        PlayUpper(user, "drink_stand", false, false);
        if (user.HandRtrm) prop.SetParent(user.HandRtrm->Object(), Keep::LocalPose);
        // Shows the prop at the plain spot; the next call replaces that pose with the one for this
        // body, so the two must stay in this order.
        itemsubResetAndVisible(index);
        GetItemHandPosition(item, &user);
        user.SetDeleteItem(prop);
        EndMealAtTheLatest(user, prop, true);
        heal();
        Say(user, Line("Gulp gulp...Delicious!"));
        user.SetShapeSmile(kSmileSeconds);
    } else if (IsDropped(item.type)) {
        if (item.type == Type::DanceMyst) {
            // One dance floor at a time: the one out now ends before this one goes down.
            if (const Ref<DanceTrigger>& floor = DanceTrigger::Instance) floor->DanceEnd();
            // The collider and the rotation are set on the prop before it is cloned, so that the
            // copy put down takes them over.
            if (const Ref<Collider> collider = prop.Get<Collider>()) collider->SetEnabled(true);
            prop.transform.SetLocalRotation({});
        }
        if (const Ref<CharacterMover> mover = body.Get<CharacterMover>())
            mover->TryStartGenericAnime("Pickup Item_Pickup", "Pickup Item_Pickup", true, false, true);
        // The copy begins as a child of the user, which makes `kDropSpot` mean one unit ahead in
        // the user's own direction. It is then detached, so that it does not follow the user
        // around.
        SceneObject& copy = Clone(prop, body);
        copy.transform.SetLocalPosition(kDropSpot);
        copy.SetParent({});
        copy.SetActive(true);
        // A Spinning Plate put down lies flat as a plate to stand on, which spins whoever steps onto it.
        if (item.type == Type::RollingPlate)
            if (const Ref<RollingEnterTrigger> plate =
                    copy.GetInChildren<RollingEnterTrigger>(Search::IncludeInactive)) {
                copy.transform.SetRotation(FromEuler(0, YawOf(body.transform.Forward()), 0));
                plate->Object().SetActive(true);
            }
    }
    RemoveFrom(user, item);
}

// All refusals come before the first change to the giver. AddItem is the last test because it
// already hands the item over when it succeeds; everything below it assumes that it did.
void ItemListManager::Give(CharacterStatus& giver, ItemSub& item) {
    if (!giver.GiveChara) return;
    const Ref<CharacterStatus> found = giver.GiveChara->Get<CharacterStatus>();
    if (!found) return;
    CharacterStatus& receiver = *found;
    const bool playable = static_cast<bool>(receiver.Object().Get<CharacterPlayerInput>());
    const bool food = IsFood(item.type);

    if (IsDropped(item.type)) return Refuse(receiver, Line("いらない。"));
    // A hunger of 7 is still too full, 8 accepts. Only the wording depends on `Sex`.
    if (food && receiver.Hungry <= 7)
        return Refuse(receiver, Line(receiver.Sex != 0 ? "おなかいっぱい！" : "ハラいっぱいだ！"));
    const std::vector<Ref<ItemSub>>& held = *receiver.items;
    // A character without player input also refuses when it holds two or more items and the first
    // is something to eat. Only the front item is looked at.
    if (!playable && held.size() >= 2 && held.front() && held.front()->type == Type::Eat)
        return Say(receiver, Word("Items are full."));
    // Nobody (ID -1) keeps no record of what it is given, so it takes nothing.
    if (receiver.ID == -1 || !receiver.AddItem(item)) return Say(receiver, Word("Items are full."));

    RemoveFrom(giver, item);
    giver.GiveItem = item;
    PlayUpper(giver, "Give01", true, true);
    TurnTo(giver, receiver.Object());
    // The receiver turns only if it has a Sit that is not active, so someone seated keeps facing
    // the way the seat does.
    if (const Ref<Sit> sit = receiver.Object().GetInChildren<Sit>(); sit && !sit->IsActive())
        TurnTo(receiver, giver.Object());
    const Ref<CharacterAI> brain = receiver.Object().Get<CharacterAI>();
    if (brain) {
        brain->StopTalkWait = 3;
        brain->EatFlag = true;
    }
    // Half the receiver's hunger raises the worth of food; for other gifts it is 0. A hunger of 40
    // adds 20.
    const int m = food && receiver.Hungry >= 1 ? receiver.Hungry / 2 : 0;
    // Medicine is worth a fixed 1 here, though the mood below still follows its value. Food of
    // value 100 given at hunger 40 yields (100 + 20) / 50 = 2.
    int gain = item.type == Type::Medicine ? 1 : (item.value + m) / 50;
    // Above 50 the gain grows fifty times more slowly, so costly gifts cannot buy unlimited
    // liking: 51 stays 51, and 100 becomes 100 / 50 + 50 = 52.
    if (gain >= 51) gain = gain / 50 + 50;
    receiver.AddLike(giver.ID, gain);
    giver.AddLike(receiver.ID, gain);
    receiver.AddMood((m + item.value) / 50);
    // Read after AddLike, so this gift's own gain already counts towards the answer and towards
    // calling off a chase.
    const int liking = LikingOf(receiver, giver.ID);
    Say(receiver, liking < 1 ? Line("こんな物で ごまかされないぞ！") : Word("Thank you!"));
    // Only a receiver that now likes the giver stops chasing or attacking; otherwise the item is
    // kept and the pursuit goes on.
    if (brain && liking > 0 &&
        (brain->isMoveMode == CharacterAI::MoveMode::Chase || brain->isMoveMode == CharacterAI::MoveMode::Attack))
        brain->ChangeMoveMode(CharacterAI::MoveMode::Idle);
}

// Writes a local pose only and leaves parent and visibility alone, so the prop must already hang
// on the hand. Any type other than Eat gets the drink pose.
void ItemListManager::GetItemHandPosition(ItemSub& item, CharacterStatus* character) {
    CharacterStatus* holder = character ? character : m_CharacterStatus.Get();
    if (!holder) return;
    const Hand hand = HandOf(holder->Object());
    Transform& prop = item.Object().transform;
    HandPose pose = item.type == Type::Eat ? FoodPose(hand) : DrinkPose(hand);
    if (item.type == Type::Eat) {
        // There is no early exit: each matching row works on the pose left by the one before.
        for (const FoodRow& row : kFoodRows) {
            if (!Matches(row, item)) continue;
            switch (hand) {
                case Hand::AltRig: pose = row.altRig; break;
                case Hand::CatButler: pose = row.catButler; break;
                case Hand::Child:
                    // A row with `childAsOther` falls through to the usual body's placement below.
                    if (!row.childAsOther) {
                        pose = row.child;
                        break;
                    }
                    [[fallthrough]];
                case Hand::Teddy:
                case Hand::Other:
                    // Only the position is always replaced. A "_Whole" food in the usual hand
                    // moves to (-0.046, -0.194, -0.269) but keeps the rotation (0, 0, -12.1) from
                    // FoodPose.
                    pose.position = row.other.position;
                    if (!row.keepRotation) pose.rotation = row.other.rotation;
                    break;
            }
        }
    }
    prop.SetLocalPosition(pose.position);
    prop.SetLocalEuler(pose.rotation);
}

// Expects an index into `itemsub`, as Act does; a bad index or a destroyed item is ignored.
void ItemListManager::itemsubResetAndVisible(int index) {
    if (index < 0 || index >= std::ssize(itemsub) || !itemsub[static_cast<std::size_t>(index)]) return;
    SceneObject& prop = itemsub[static_cast<std::size_t>(index)]->Object();
    prop.transform.SetLocalPosition(kHandPosition);
    prop.transform.SetLocalEuler(kHandRotation);
    prop.SetActive(true);
}

}  // namespace kiramo
