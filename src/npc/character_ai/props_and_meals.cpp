// The things a character holds or puts on its desk for a task, and eating and drinking what it carries.
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/sit.h"
#include "characters/meal_end.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_list_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/math/random.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
using Type = DeskObjManager::Type;

/// How long a character stands still after eating or drinking, and when a dance that it broke off starts again.
constexpr float kMealStandSeconds = 3;
/// How far off a character is heard enjoying its meal, in metres.
constexpr float kMealWordsReach = 4;
// Kept slightly longer than kMealStandSeconds, so the dance starts 0.1 seconds after the stand
// ends and not during it.
constexpr float kDanceRestartSeconds = 3.1f;
/// A carried item stills hunger by its price over this.
constexpr int kPricePerHunger = 20;
/// What a meal at the desk stills, whatever it was.
constexpr int kDeskMealHunger = -80;

// Names for the first half of each pair given to StartHandProps.
constexpr bool kLeftHand = true, kRightHand = false;
// Hunger is stilled by negative amounts and mood lifted by positive ones. These apply to the prop
// starts below; the desk meals use their own figure.
constexpr int kMealHunger = -20, kMealMood = 10, kDrinkHunger = -10, kDrinkMood = 5;

/// The cafe's cups are drunk from with the saucer's motion.
bool IsCafeCup(Type type) {
    return type == Type::CoffeeCup || type == Type::CaptinoCup || type == Type::CafelatteCup || type == Type::TeaCup;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------------------
// Anchors and the list of the task's props.

int CharacterAI::SexOf() const {
    // Falls back to 0 without a status, so a prop can still be asked for.
    return m_CharacterStatus ? m_CharacterStatus->Sex : 0;
}

// Empty without a status, like LeftHand and SeatAnchor when their source is missing, so callers
// test the result and leave out the prop.
Ref<Transform> CharacterAI::RightHand() const {
    return m_CharacterStatus ? m_CharacterStatus->HandRtrm : Ref<Transform>{};
}

Ref<Transform> CharacterAI::LeftHand() const {
    return m_CharacterStatus ? m_CharacterStatus->HandLtrm : Ref<Transform>{};
}

// Rests on m_SittingSeat, not on the seat held by m_Sit. The desk actions do not set it
// themselves; without it they go on with no prop at the seat.
Ref<Transform> CharacterAI::SeatAnchor() const {
    return m_SittingSeat ? Ref<Transform>(m_SittingSeat->GetTransform()) : Ref<Transform>{};
}

// Props for a task should be made through here: what it makes is recorded in WillDestoryObj, and
// that list is how WillDestroyObjReset finds them again.
Ref<SceneObject> CharacterAI::TaskProp(Transform& anchor, Type type, bool parent, int sex) {
    const Ref<DeskObjManager> maker = DeskObjManager::Instance();
    if (!maker) return {};
    const Ref<SceneObject> prop = maker->GetObj(anchor, type, parent, sex);
    // A failed make is not recorded, so GetWillDestroyObj then still gives the prop made before
    // it.
    if (prop) WillDestoryObj.push_back(prop);
    return prop;
}

void CharacterAI::WillDestroyObjReset() {
    for (const Ref<SceneObject>& prop : WillDestoryObj) {
        // An object may have gone since it was recorded.
        if (!prop) continue;
        // Off the body first, so that a waiting copy does not go with it.
        prop->SetParent({});
        // Props go back to the pool for reuse and are not destroyed.
        Pool::Return(*prop);
    }
    // Emptied so that a second reset cannot return the same object to the pool twice.
    WillDestoryObj.clear();
}

// Gives the newest prop without taking it off the list, so the reset still returns it.
Ref<SceneObject> CharacterAI::GetWillDestroyObj() const {
    return WillDestoryObj.empty() ? Ref<SceneObject>{} : WillDestoryObj.back();
}

// ---------------------------------------------------------------------------------------------------------------------
// The prop starts.

void CharacterAI::StartHandProps(const char* upper, std::initializer_list<std::pair<bool, Type>> props, int hunger,
                                 int mood, bool AnimeON) {
    // With AnimeON false the props and the effects on hunger and mood come without the motion.
    if (AnimeON) PlayGeneric("", upper, false, false, false);
    // A missing hand skips its own prop only; the other hand is still filled.
    for (const auto& [left, type] : props)
        if (const Ref<Transform> hand = left ? LeftHand() : RightHand()) TaskProp(*hand, type, true, SexOf());
    // Hunger and mood change even if no prop could be made.
    if (!m_CharacterStatus) return;
    if (hunger != 0) m_CharacterStatus->AddHungry(hunger);
    if (mood != 0) m_CharacterStatus->AddMood(mood);
}

// One in each hand; the zeros leave hunger and mood untouched.
void CharacterAI::DanberuStart(bool AnimeON) {
    StartHandProps("danberu", {{kLeftHand, Type::Danberu}, {kRightHand, Type::Danberu}}, 0, 0, AnimeON);
}

void CharacterAI::EatKnifeForkStart(bool AnimeON) {
    StartHandProps("eat02", {{kLeftHand, Type::ForkLeft}, {kRightHand, Type::Knife}}, kMealHunger, kMealMood, AnimeON);
}

void CharacterAI::EatForkStart(bool AnimeON) {
    StartHandProps("eat01", {{kRightHand, Type::Fork}}, kMealHunger, kMealMood, AnimeON);
}

// Shares its motion with the fork; only the prop differs.
void CharacterAI::EatSpoonStart(bool AnimeON) {
    StartHandProps("eat01", {{kRightHand, Type::Spoon}}, kMealHunger, kMealMood, AnimeON);
}

// The kind serves both as the prop and as the choice of motion: TeaCup is drunk with "drink 04",
// Greentea with "drink 03". ServeOrder passes the kind of the dish it has just set down.
void CharacterAI::Drink1Start(Type ObjType, bool AnimeON) {
    StartHandProps(IsCafeCup(ObjType) ? "drink 04" : "drink 03", {{kRightHand, ObjType}}, kDrinkHunger, kDrinkMood,
                   AnimeON);
}

void CharacterAI::ReadBookStart(bool AnimeON) {
    if (AnimeON) PlayGeneric("", "ReadBook", false, false, false);
    const Ref<SitObject> seat = m_Sit ? m_Sit->m_SitObject : Ref<SitObject>{};
    // Without a seat the reading motion still plays, but no book appears.
    if (!seat) return;
    // Remembered so that SeatAnchor can place later props at the same seat.
    m_SittingSeat = seat;
    TaskProp(seat->GetTransform(), Type::Book, true, SexOf());
}

// ---------------------------------------------------------------------------------------------------------------------
// Desk actions.

void CharacterAI::DeskWrite() {
    PlayGeneric("", "desk_write", false, false, false);
    if (const Ref<Transform> hand = RightHand()) TaskProp(*hand, Type::Enpitu, true, SexOf());
    // The hand and the seat are tested apart, so either prop can appear without the other.
    if (const Ref<Transform> seat = SeatAnchor()) TaskProp(*seat, Type::Note, true, 0);
}

void CharacterAI::DeskActionRandom() {
    // Draws 0 to 5, so writing comes up twice in six and each other action once; the default is
    // reached by 5 alone.
    switch (Random().Int(0, 6)) {
        case 0:
        case 1: DeskWrite(); break;
        case 2: PlayGeneric("", "desk_sleep", false, false, false); break;
        case 3: PlayGeneric("", "desk_sit_03", false, false, false); break;
        case 4: PlayGeneric("", "desk_sit_04", false, false, false); break;
        default:
            PlayGeneric("", "desk_smapho", false, false, false);
            if (const Ref<Transform> hand = LeftHand()) TaskProp(*hand, Type::SmartPhone, true, 0);
            break;
    }
}

void CharacterAI::DeskEatRandom() {
    // Draws 0 to 4, each choice equally likely; the default is 4, the drink.
    const int choice = Random().Int(0, 5);
    const Ref<Transform> hand = RightHand();
    const Ref<Transform> seat = SeatAnchor();
    switch (choice) {
        case 0:
        case 1:
            PlayGeneric("", "eat_standL", false, false, false);
            if (hand) TaskProp(*hand, choice == 0 ? Type::Onigiri : Type::Sandwich, true, SexOf());
            break;
        case 2:
            PlayGeneric("", "eat_standL", false, false, false);
            if (hand) TaskProp(*hand, Type::YakisobaPan, false, 0);
            break;
        case 3:
            PlayGeneric("", "eat01", false, false, false);
            if (hand) TaskProp(*hand, Type::Hasi, true, SexOf());
            // Made after the Hasi on purpose: the uncovering below takes the newest prop, and in
            // the other order it would look for a cover on the Hasi.
            if (seat) TaskProp(*seat, Type::Bentou, true, 0);
            break;
        default:
            PlayGeneric("", "drink 03", false, false, false);
            if (hand) TaskProp(*hand, Random().Chance(0.5f) ? Type::Greentea : Type::Coffee, true, SexOf());
            break;
    }
    // The wrapping or the lid comes off what is to be eaten.
    if (choice <= 3)
        if (const Ref<SceneObject> newest = GetWillDestroyObj())
            if (const Ref<ItemSub> food = newest->Get<ItemSub>()) food->RemoveCover();
    // Applies to the drink as well, and also when no prop could be made.
    if (m_CharacterStatus) m_CharacterStatus->AddHungry(kDeskMealHunger);
}

// ---------------------------------------------------------------------------------------------------------------------
// Eating and drinking what is carried.

void CharacterAI::itemsubResetAndVisible(int choice) {
    // The index is checked against the list, so a bad choice or an empty slot does nothing.
    if (!m_CharacterStatus || choice < 0 || choice >= std::ssize(*m_CharacterStatus->items)) return;
    const Ref<ItemSub>& item = (*m_CharacterStatus->items)[static_cast<std::size_t>(choice)];
    if (!item) return;
    // The pose is relative to the parent, so the item must already hang on the hand, as Drink
    // arranges before calling.
    item->GetTransform().SetLocalPose(kDrinkInHand, FromEuler(kDrinkInHandEuler));
    item->Object().SetActive(true);
}

void CharacterAI::FitInHand(ItemSub& item) {
    // The item menu knows how each kind of thing lies in each kind of hand.
    if (const Ref<ItemListManager> menu = ItemListManager::Instance)
        menu->GetItemHandPosition(item, m_CharacterStatus.Get());
}

void CharacterAI::Eat() {
    // Cleared before the checks, so a request with nothing to eat does not stay pending.
    EatFlag = false;
    if (!m_CharacterStatus || m_CharacterStatus->items->empty()) return;
    PlayGeneric("", "eat_stand", false, false, false);
    std::vector<Ref<ItemSub>>& items = *m_CharacterStatus->items;
    // Held by its own reference, because the slot it came from is erased further down.
    const Ref<ItemSub> item = items.front();
    if (item) {
        // Parent first, then the pose: the zero pose is measured from the hand, and FitInHand
        // afterwards adjusts it to the kind of item.
        if (const Ref<Transform> hand = RightHand()) item->Object().SetParent(hand->Object());
        item->GetTransform().SetLocalPose({}, {});
        FitInHand(*item);
        item->Object().SetActive(true);
        // The status keeps the object for its removal when the meal ends, since it is about to
        // leave the list of carried items.
        m_CharacterStatus->DeleteItem = item->Object();
        EndMealAtTheLatest(*m_CharacterStatus, item->Object(), false);
        if (m_Health) m_Health->Heal(static_cast<float>(item->Recovery));
        // A price of 100 stills hunger by 5.
        m_CharacterStatus->AddHungry(-(item->value / kPricePerHunger));
    }
    Say("Munch munch... Delicious!", kMealWordsReach);
    if (m_CharacterStatus) m_CharacterStatus->SetShapeSmile(0);
    // Erased even if the slot was empty, so an empty slot cannot block the items behind it.
    items.erase(items.begin());
    StopTalkWait = kMealStandSeconds;
    if (isActionMode == ActionMode::DanceRotate)
        CallLater("DanceRotateRestart", kDanceRestartSeconds, [this] { DanceRotateRestart(); });
}

// Follows Eat, but poses the item by the drinking pose and leaves hunger as it is.
void CharacterAI::Drink() {
    EatFlag = false;
    if (!m_CharacterStatus || m_CharacterStatus->items->empty()) return;
    PlayGeneric("", "drink_stand", false, false, false);
    std::vector<Ref<ItemSub>>& items = *m_CharacterStatus->items;
    const Ref<ItemSub> item = items.front();
    if (item) {
        if (const Ref<Transform> hand = RightHand()) item->Object().SetParent(hand->Object());
        // Slot 0 is the item taken above, as nothing has been erased yet. The call also makes it
        // visible.
        itemsubResetAndVisible(0);
        FitInHand(*item);
        m_CharacterStatus->DeleteItem = item->Object();
        EndMealAtTheLatest(*m_CharacterStatus, item->Object(), true);
        if (m_Health) m_Health->Heal(static_cast<float>(item->Recovery));
    }
    Say("Gulp gulp...Delicious!", kMealWordsReach);
    if (m_CharacterStatus) m_CharacterStatus->SetShapeSmile(0);
    StopTalkWait = kMealStandSeconds;
    if (isActionMode == ActionMode::DanceRotate)
        CallLater("DanceRotateRestart", kDanceRestartSeconds, [this] { DanceRotateRestart(); });
    // Has to follow the call for slot 0; erased sooner, the next item would be posed and shown in
    // its place.
    items.erase(items.begin());
}

// The mode is tested now and again in DanceRotateRestart, because it may change during the wait.
void CharacterAI::DanceRotateRestartInvoke() {
    if (isActionMode == ActionMode::DanceRotate)
        CallLater("DanceRotateRestart", kDanceRestartSeconds, [this] { DanceRotateRestart(); });
}

void CharacterAI::DanceRotateRestart() {
    if (isActionMode == ActionMode::DanceRotate) PlayGeneric("DanceRotate", "DanceRotate", false, false, false);
}

}  // namespace kiramo
