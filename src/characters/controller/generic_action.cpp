/*
 * Carries one action from arming to clean-up. CanStart turns the armed `type` into two state names
 * through PlaysOf, and Started and Stopped then branch mostly on the upper-body name rather than
 * on `type`. Started brings in the seat, the dish or the training, and decides in
 * `ObjectDeleteOnEnd` whether the prop is hidden at once or stays until the end. Stopped undoes
 * the sound, the desk's dumbbell and the prop, then clears names, type and prop, so the next
 * action has to be armed afresh.
 */
#include "characters/controller/generic_action.h"

#include <algorithm>

#include "characters/character_status.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/sit.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "characters/is_rendered.h"
#include "conversation/chat_event.h"
#include "conversation/item_sub.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo {

namespace {
using T = GenericAction::Type;

constexpr std::string_view kEatLabel = "Action:Eat", kDrinkLabel = "Action:Drink";

// Decides which types go through UsePropAtTable. EatSushi and EatHasi are not among them, so they
// neither heal through the dish nor set `StopOnMove` there.
bool AtTable(T type) {
    switch (type) {
        case T::Eat:
        case T::Drink:
        case T::EatHand:
        case T::EatKnifeFork:
        case T::EatFork:
        case T::EatSpoon:
        case T::DrinkCup: return true;
        default: return false;
    }
}

Ref<Localize> Texts() {
    return FindFirst<Localize>();
}
}  // namespace

// The upper-body names are also the keys that Started and Stopped compare against: renaming
// "danbel" here alone would play the new state but skip the training and the hiding of the
// dumbbell. The views point at string literals, so they outlive the returned value.
GenericAction::Plays GenericAction::PlaysOf(Type type) {
    switch (type) {
        case T::None: return {};
        case T::PC: return {"", "pc01", kPCLabel};
        case T::Eat:
        case T::EatHand:
        case T::EatFork:
        case T::EatSpoon: return {"", "eat01", kEatLabel};
        case T::EatKnifeFork: return {"", "eat02", kEatLabel};
        case T::EatSushi: return {"", "Eat", kEatLabel};
        case T::EatHasi: return {"", "", kEatLabel, true};
        case T::Write: return {"", "", "", true};
        case T::Drink: return {"", "drink 03", kDrinkLabel};
        case T::DrinkCup: return {"", "drink 04", kDrinkLabel};
        case T::Piano02: return {"", "piano02", "Action:Piano"};
        case T::Sleep: return {"bed_01", "bed_01", "Action:Sleep"};
        case T::Danberu: return {"", "danbel", "Action:Dumbbell"};
        case T::ReadBook: return {"", "ReadBook", "Action:Read a book"};
        case T::Squat: return {"squat_otoko", "squat_otoko", "Action: Squat"};
    }
    // Reached for a stored number that matches no enumerator; it then plays nothing and has no
    // hint.
    return {};
}

void GenericAction::OnWake() {
    m_CharacterStatus = Object().Get<CharacterStatus>();
    m_GenericAnime = Object().Get<GenericAnime>();
    if (m_TextIndicator) m_text = m_TextIndicator->GetInChildren<Label>(Search::IncludeInactive);
}

// Besides answering, this writes the state names that Started reads, so it must have passed before
// a start. A GenericAnime that is playing bars the action.
bool GenericAction::CanStart() {
    if (!IsEnabled()) return false;
    if (!m_GenericAnime) m_GenericAnime = Object().Get<GenericAnime>();
    if (m_GenericAnime && m_GenericAnime->IsActive()) return false;
    if (type == T::None) return false;
    const Plays plays = PlaysOf(type);
    // For EatHasi and Write the names are left untouched, so whatever they hold at the start is
    // what plays.
    if (!plays.keepsStates) {
        m_BaseStateName = plays.base;
        m_UpperBodyStateName = plays.upper;
    }
    return true;
}

std::string_view GenericAction::StateFor(AnimationLayer layer) const {
    switch (layer) {
        case AnimationLayer::Base: return m_BaseStateName;
        case AnimationLayer::UpperBody: return m_UpperBodyStateName;
        default: return {};
    }
}

bool GenericAction::CanUseIK(AnimationLayer layer) const {
    switch (layer) {
        case AnimationLayer::Base: return m_UseLowerBodyIK;
        case AnimationLayer::UpperBody: return m_UseUpperBodyIK;
        default: return false;
    }
}

void GenericAction::Started() {
    if (!m_CharacterStatus) m_CharacterStatus = Object().Get<CharacterStatus>();
    CharacterMover& mover = Mover();
    // The animation player may be switched off, as Stopped does for a character off screen; the
    // states need it running.
    if (const Ref<AnimationPlayer> animator = Object().Get<AnimationPlayer>(); animator && !animator->IsEnabled())
        animator->SetEnabled(true);
    if (Sit) {
        StopOnMove = true;
        // The member `Sit` hides the class of the same name here, hence the qualified
        // `kiramo::Sit`. Sitting is only tried with a seat already set, and not again for someone
        // who already sits.
        if (const Ref<kiramo::Sit> sit = Object().Get<kiramo::Sit>(); sit && sit->m_SitObject && !sit->IsActive())
            mover.TryStartAbility(*sit);
    }
    mover.Stop();
    // Must be reset before UsePropAtTable, which may set it for this action, and both must come
    // before the prop is dealt with below.
    ObjectDeleteOnEnd = false;
    if (AtTable(type)) UsePropAtTable();

    const Ref<CharacterAI> brain = Object().Get<CharacterAI>();
    if (m_UpperBodyStateName == "piano02") {
        if (const Ref<SoundManager> sound = FindFirst<SoundManager>()) sound->PlaySeLoop(kPianoSound);
    } else if (m_UpperBodyStateName == "pc01") {
        if (brain) brain->PCTrophyCheck();
    } else if (m_UpperBodyStateName == "danbel") {
        if (brain) brain->DanberuStart(false);
        // Paired with the ShowDanbel(true) in Stopped.
        if (const Ref<DeskObjManager> desk = FindFirst<DeskObjManager>()) desk->ShowDanbel(false);
        Train(LifeArmCnt, Stat::Arm);
    } else if (m_UpperBodyStateName == "squat_otoko") {
        Train(LifeLegCnt, Stat::Leg);
    } else if (m_UpperBodyStateName == "ReadBook") {
        if (brain) brain->ReadBookStart(false);
        Train(LifeInteliCnt, Stat::Intelligence);
    }

    if (DisableObject) {
        // Not marked for deletion, as with a plain Eat or a drink without a cover: the prop
        // vanishes now, and Stopped neither destroys it nor brings it back.
        if (!ObjectDeleteOnEnd) {
            DisableObject->SetActive(false);
        } else if (const Ref<Collider> collider = DisableObject->Get<Collider>()) {
            // It stays in sight, to be cleared away when the action ends.
            collider->SetEnabled(false);
        }
    }
}

void GenericAction::UsePropAtTable() {
    // With cutlery, a cup or food in the hand, moving away ends the meal; a plain meal goes on.
    if (type != T::Eat) StopOnMove = true;
    // A seat can offer a meal with no dish on the table: the motion plays without one.
    if (!DisableObject) return;
    // The dish heals in full at the start, so breaking off the meal early loses none of it.
    const Ref<ItemSub> item = DisableObject->Get<ItemSub>();
    if (item)
        if (const Ref<Health> health = Object().Get<Health>()) health->Heal(static_cast<float>(item->Recovery));
    const Ref<CharacterAI> brain = Object().Get<CharacterAI>();
    switch (type) {
        case T::EatSpoon:
        case T::EatFork:
        case T::EatKnifeFork:
            if (brain) {
                if (type == T::EatSpoon) brain->EatSpoonStart(false);
                if (type == T::EatFork) brain->EatForkStart(false);
                if (type == T::EatKnifeFork) brain->EatKnifeForkStart(false);
            }
            ObjectDeleteOnEnd = true;
            break;
        case T::Drink:
        case T::DrinkCup:
            if (brain) brain->Drink1Start(DeskObjManager::GetObjType(*DisableObject), false);
            // Only a drink with a cover object stays in sight until the end; any other is hidden
            // by Started right after this returns.
            if (item && item->CoverObj) {
                item->RemoveNoneCover();
                ObjectDeleteOnEnd = true;
            }
            break;
        case T::EatHand: ObjectDeleteOnEnd = true; break;
        default: break;
    }
}

// The gain shrinks as `count` grows. At 100 health the cost is 20: with `count` at 5 the gain is
// (20 - 6) * 0.125 = 1.75, cut to 1. It stays 1 up to a count of 11, where (20 - 12) * 0.125 = 1,
// and at 12 it is 0.875, cut to 0.
void GenericAction::Train(int& count, Stat stat) {
    const Ref<Health> health = Object().Get<Health>();
    const float h = health ? health->CurrentHealth() : 0;
    const float cost = h - kTrainingCost > kLeastHealth ? kTrainingCost : kTrainingCost + kLeastHealth - h;
    float gainBase = 1;
    if (cost > 0) {
        // Counts start at 5, so repetitions at 5, 6 and 7 cost no health, and the fourth, at 8, is
        // the first to tire.
        if (count >= kTiredCount) {
            if (health) health->SetHealth(std::max(h - cost, kLeastHealth));
            ChatTired();
        }
        gainBase = cost;
    }
    const int gain = static_cast<int>((gainBase - static_cast<float>(count + 1)) * kGainPerPoint);
    // Counted before the early return, so a repetition without any gain still adds to the
    // tiredness.
    ++count;
    if (gain < 1 || !m_CharacterStatus) return;
    switch (stat) {
        case Stat::Arm: m_CharacterStatus->AddArmStrength(static_cast<float>(gain), true); break;
        case Stat::Leg: m_CharacterStatus->AddLegStrength(static_cast<float>(gain), true); break;
        case Stat::Intelligence: m_CharacterStatus->AddIntelligence(static_cast<float>(gain), true); break;
    }
}

bool GenericAction::MoveStep() {
    if (StopOnMove) {
        const Vec3 input = Mover().RelativeInput();
        // Pushing forward never ends the action: an input of z = 1, x = 0 goes on, while z = -0.2
        // or x = 0.2 stops it.
        if (input.z < -kStopInput || input.x < -kStopInput || input.x > kStopInput) Mover().TryStopAbility(*this);
    }
    return true;
}

// The order matters: the branches need the state names and the clean-up needs `DisableObject`, so
// all of these are cleared last. With `type` back at None, CanStart refuses until something arms
// the action again.
void GenericAction::Stopped() {
    if (OffScreen(m_CharacterStatus))
        if (const Ref<AnimationPlayer> animator = Object().Get<AnimationPlayer>(); animator && animator->IsEnabled())
            animator->SetEnabled(false);
    const Ref<CharacterAI> brain = Object().Get<CharacterAI>();
    if (m_UpperBodyStateName == "piano02") {
        if (const Ref<SoundManager> sound = FindFirst<SoundManager>()) sound->StopSe();
    } else if (m_UpperBodyStateName == "danbel") {
        if (brain) brain->WillDestroyObjReset();
        if (const Ref<DeskObjManager> desk = FindFirst<DeskObjManager>()) desk->ShowDanbel(true);
    } else if (m_UpperBodyStateName == "ReadBook") {
        if (brain) brain->WillDestroyObjReset();
    }
    if (brain) brain->WillDestroyObjReset();
    // Covers the props that Started left in sight with their collider off.
    if (ObjectDeleteOnEnd && DisableObject) {
        DisableObject->SetActive(false);
        Destroy(DisableObject);
    }
    m_BaseStateName.clear();
    m_UpperBodyStateName.clear();
    type = T::None;
    DisableObject = nullptr;
}

// The text is only written when the hint is shown. A type with an empty label, such as Write,
// leaves the text as it was, and without a Localize the key itself is shown.
void GenericAction::ChangeIndicator(bool bl) {
    CharacterAbility::ChangeIndicator(bl);
    if (!m_TextIndicator) return;
    m_TextIndicator->SetActive(bl);
    // A body swapped in is handed the hint after it has woken.
    if (!m_text || !m_text->Object().IsWithin(*m_TextIndicator))
        m_text = m_TextIndicator->GetInChildren<Label>(Search::IncludeInactive);
    if (!bl || !m_text) return;
    const std::string_view label = PlaysOf(type).label;
    if (!label.empty()) {
        const Ref<Localize> texts = Texts();
        m_text->text = texts ? texts->FindKey(label) : std::string(label);
    }
}

// Silent for a character without a ChatEvent; without a Localize the line is spoken as written
// here.
void GenericAction::ChatTired() {
    const Ref<ChatEvent> speech = Object().Get<ChatEvent>();
    if (!speech) return;
    const Ref<Localize> texts = Texts();
    speech->Chat(texts ? texts->FindChat("疲れた！！") : std::string("疲れた！！"), kTiredHearing);
}

// Rested means 5, not 0, which leaves three repetitions before the count reaches 8 and training
// tires again.
void GenericAction::ResetTired() {
    LifeArmCnt = LifeLegCnt = LifeInteliCnt = kRestedCount;
}

// Does nothing when idle, so it can be called without checking first.
void GenericAction::StopGenericAction() {
    if (IsActive()) Mover().TryStopAbility(*this);
}

}  // namespace kiramo
