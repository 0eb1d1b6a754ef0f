// The handlers that a body's animation clips call by name: the ends of eating, drinking, giving and kissing, the
// sushi shop's eating show, the kick's colliders, the ends of generic animations and the way back from a ragdoll.
#include <string>

#include "characters/character_status.h"
#include "characters/controller/die.h"
#include "characters/controller/generic_action.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/effects/particle_manager.h"
#include "conversation/chat_event.h"
#include "conversation/item_sub.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/health.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// What the body's clips raise, by name.
constexpr Event<> kOnEatChat{"OnEatChat"}, kOnDrinkChat{"OnDrinkChat"}, kEatDrinkChatFlagReset{"EatDrinkChatFlagReset"},
    kEatEnd{"EatEnd"}, kDrinkEnd{"DrinkEnd"}, kGiveEnd{"GiveEnd"}, kKissEnd{"KissEnd"},
    kDeleteEquipItem{"DeleteEquipItem"}, kOnKickAttackStart{"OnKickAttackStart"}, kOnKickAttackEnd{"OnKickAttackEnd"},
    kOnAnimeEat{"OnAnimeEat"}, kOnAnimeAttackEffect_HeadButt{"OnAnimeAttackEffect_HeadButt"},
    kOnAnimeAttackEffect_TukueBanban{"OnAnimeAttackEffect_TukueBanban"}, kOnAnimeAgonyEnd{"OnAnimeAgonyEnd"},
    kRagdollReset{"RagdollReset"}, kSetShapeSkirtReset{"SetShapeSkirtReset"};
// Events with an argument cannot go through the table of plain handlers in ListenForClips, whose
// entries take none; each gets its own Listen call there.
constexpr Event<int> kOnGenericAnimeEnd{"OnGenericAnimeEnd"}, kOnGenericActionEnd{"OnGenericActionEnd"};
constexpr Event<std::string> kSoundPlaySE{"SoundPlaySE"};

/// How long the face smiles after a meal, and after the friendship potion.
constexpr float kMealSmileSeconds = 3, kPotionSmileSeconds = 20;
/// The confusion medicine takes hold this long after the last gulp.
constexpr float kConfusionDelaySeconds = 0.5f;
constexpr float kHearing = 4;

/// The sushi plates: what each heals and does to the mood when it is eaten, or at the end of its show.
struct Plate {
    float heal;
    int mood;
};
// Indexed by the value of SusiEatType, so the rows must keep the order of the enumerators. Tokujou
// (0) heals 100 and lifts the mood by 10; SakanaHone (5) heals 10 and lowers the mood by 4.
constexpr Plate kPlates[] = {{100, 10}, {80, 6}, {60, 3}, {10, -3}, {7, -2}, {10, -4}};
/// The wasabi show: three head-butts, then three bangs on the table.
constexpr int kHeadButts = 3, kShowHits = 6;

// Only detaches and hides the object, which goes on existing; DeleteEquipItem is the one that
// destroys it.
void PutAway(SceneObject& item) {
    item.SetParent({});
    item.SetActive(false);
}
}  // namespace

// Ties each clip event on the body to its handler. A new handler without an argument needs both an
// event constant above and a row in this table, or the clip's call goes unheard.
void CharacterStatus::ListenForClips() {
    SceneObject& body = Object();
    const std::pair<Event<>, void (CharacterStatus::*)()> plain[] = {
        {kOnEatChat, &CharacterStatus::OnEatChat},
        {kOnDrinkChat, &CharacterStatus::OnDrinkChat},
        {kEatDrinkChatFlagReset, &CharacterStatus::EatDrinkChatFlagReset},
        {kEatEnd, &CharacterStatus::EatEnd},
        {kDrinkEnd, &CharacterStatus::DrinkEnd},
        {kGiveEnd, &CharacterStatus::GiveEnd},
        {kKissEnd, &CharacterStatus::KissEnd},
        {kDeleteEquipItem, &CharacterStatus::DeleteEquipItem},
        {kOnKickAttackStart, &CharacterStatus::OnKickAttackStart},
        {kOnKickAttackEnd, &CharacterStatus::OnKickAttackEnd},
        {kOnAnimeEat, &CharacterStatus::OnAnimeEat},
        {kOnAnimeAttackEffect_HeadButt, &CharacterStatus::OnAnimeAttackEffect_HeadButt},
        {kOnAnimeAttackEffect_TukueBanban, &CharacterStatus::OnAnimeAttackEffect_TukueBanban},
        {kOnAnimeAgonyEnd, &CharacterStatus::OnAnimeAgonyEnd},
        {kRagdollReset, &CharacterStatus::RagdollReset},
        {kSetShapeSkirtReset, &CharacterStatus::SetShapeSkirtReset},
    };
    // The handler is captured by value because the table is local and gone by the time a clip
    // raises the event.
    for (const auto& [event, handler] : plain) Listen(body, event, *this, [this, handler] { (this->*handler)(); });
    Listen(body, kOnGenericAnimeEnd, *this, [this](int move) { OnGenericAnimeEnd(move); });
    Listen(body, kOnGenericActionEnd, *this, [this](int move) { OnGenericActionEnd(move); });
    Listen(body, kSoundPlaySE, *this, [this](const std::string& name) { SoundPlaySE(name); });
}

// The English lines passed in by the handlers are lookup keys of the chat table, so rewording one
// changes what is looked up. Without a Localize instance the key itself is spoken.
void CharacterStatus::Say(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    const std::string line = texts ? texts->FindChat(key) : std::string(key);
    // The speech settings may come onto the body after the record.
    if (!m_ChatEvent) m_ChatEvent = Object().Get<ChatEvent>();
    if (m_ChatEvent) m_ChatEvent->Chat(line, kHearing);
}

// Meals.

void CharacterStatus::OnEatChat() {
    // The line is said at the first bite only, however often the clip raises the event, until
    // EatDrinkChatFlagReset clears the flag. The smile is asked for at each bite.
    if (!EatChatEnd) Say("Munch munch... Delicious!");
    SetShapeSmile(kMealSmileSeconds);
    EatChatEnd = true;
}

void CharacterStatus::OnDrinkChat() {
    if (!DrinkChatEnd) Say("Gulp gulp...Delicious!");
    SetShapeSmile(kMealSmileSeconds);
    DrinkChatEnd = true;
}

// Clears both flags, whichever of the two was set, so that the next meal or drink is commented on
// again.
void CharacterStatus::EatDrinkChatFlagReset() {
    EatChatEnd = false;
    DrinkChatEnd = false;
}

void CharacterStatus::EatEnd() {
    if (!DeleteItem) return;
    PutAway(*DeleteItem);
    // Dropping the reference makes a repeated EatEnd, or a DrinkEnd after it, do nothing until a
    // new prop is set.
    DeleteItem = {};
}

// The medicine's kind and name are read from the prop itself, so its effects come before it is put
// away. Drinks that are not medicine are merely put away.
void CharacterStatus::DrinkEnd() {
    if (!DeleteItem) return;
    if (const Ref<ItemSub> drink = DeleteItem->Get<ItemSub>(); drink && drink->type == ItemSub::Type::Medicine) {
        const Ref<CharacterAI> brain = Object().Get<CharacterAI>();
        // Matched as part of the name, so text before or after it does not matter, but the case
        // does. The confusion itself is the brain's work; a body without one is unaffected.
        if (drink->Name.find("Confusion medicine") != std::string::npos && brain)
            brain->ConfusionStartInvoke(kConfusionDelaySeconds);
        if (drink->Name.find("Love Potion") != std::string::npos) {
            // The one who drinks it is the player only while it is played: a playable body left to its brain is not.
            const Ref<CharacterPlayerInput> input = Object().Get<CharacterPlayerInput>();
            // Three outcomes: a body being played says the line, another body with a brain has its
            // liking raised by that brain, and a body without a brain only smiles.
            if (brain && brain->isPlayerChara && input && input->IsEnabled())
                Say("I love myself!!");
            else if (brain)
                brain->LoveUpInstantInvoke();
            SetShapeSmile(kPotionSmileSeconds);
        }
    }
    PutAway(*DeleteItem);
    DeleteItem = {};
}

void CharacterStatus::DeleteEquipItem() {
    if (!DeleteItem) return;
    DeleteItem->SetParent({});
    Destroy(DeleteItem);
}

// Giving and kissing.

void CharacterStatus::GiveEnd() {
    // Runs on the giver, with GiveChara as the receiver. The receiver's taking animation starts
    // even when there is no item to hand over.
    if (!GiveChara) return;
    const Ref<CharacterStatus> receiver = GiveChara->Get<CharacterStatus>();
    // A seated receiver takes it with the upper body only.
    if (const Ref<CharacterMover> mover = GiveChara->Get<CharacterMover>()) {
        const Ref<Sit> sit = GiveChara->Get<Sit>();
        mover->TryStartGenericAnime(sit && sit->IsActive() ? "" : "Get01", "Get01", false, false, true);
    }
    if (!GiveItem) return;
    // Prefers the last entry of the receiver's own list, so that the object shown in its hand is
    // the one it carries. With an empty list or a null last entry, the giver's GiveItem is used as
    // it is.
    if (receiver && !receiver->items->empty() && receiver->items->back()) GiveItem = receiver->items->back();
    SceneObject& item = GiveItem->Object();
    // Switched off before the item moves into the hand, so that it does not collide with the body
    // holding it.
    if (const Ref<Collider> collider = item.Get<Collider>()) collider->SetEnabled(false);
    if (receiver && receiver->HandRtrm) {
        item.SetParent(receiver->HandRtrm->Object(), Keep::LocalPose);
        // The pose is relative to the hand, so it has to follow the change of parent.
        item.transform.SetLocalPose(kGiftInHand, FromEuler(kGiftInHandEuler));
    }
    // Carried copies are hidden, so the item must be made active to be seen in the hand.
    item.SetActive(true);
}

void CharacterStatus::KissEnd() {
    AddMood(1);
    if (m_RigidbodyCC) m_RigidbodyCC->TryStopGenericAnime();
    if (!m_Rigidbody) return;
    // A body seated on a freezing seat stays frozen, and kinematic when the seat holds it so.
    const Ref<Sit> sit = Object().Get<Sit>();
    // All of this must hold for the seated case: an active Sit, a seat object and its Freeze flag.
    // Leaving early keeps the constraints the seat has set.
    if (sit && sit->IsActive() && sit->m_SitObject && sit->m_SitObject->Freeze) {
        m_Rigidbody->SetKinematic(sit->m_SitObject->IsKinematicON);
        return;
    }
    // Any other body becomes dynamic again with only its rotation frozen, so that it can move
    // without toppling over.
    m_Rigidbody->SetKinematic(false);
    m_Rigidbody->SetFrozen(Freeze::Rotation);
}

// Kicks.

void CharacterStatus::OnKickAttackStart() {
    // Set before the colliders go on, so that a first contact already finds the kick under way.
    isKickAttack = true;
    for (const Ref<Collider>& kick : {KickColliderL, KickColliderR})
        if (kick) kick->SetEnabled(true);
}

void CharacterStatus::OnKickAttackEnd() {
    isKickAttack = false;
    // Cleared along with the attack, so that a hit of this kick does not carry over into the next
    // one.
    isKickHit = false;
    for (const Ref<Collider>& kick : {KickColliderL, KickColliderR})
        if (kick) kick->SetEnabled(false);
}

// The sushi shop's show.

void CharacterStatus::PlateEffect(float heal, int mood) {
    // A body without a Health component still gets the change of mood.
    if (m_Health) m_Health->Heal(heal);
    AddMood(mood);
}

// Ends both a generic animation and a running GenericAction; the show calls it before moving on to
// its next clip or finishing.
void CharacterStatus::StopGenericAbilities() {
    if (m_RigidbodyCC) m_RigidbodyCC->TryStopGenericAnime();
    if (const Ref<GenericAction> action = Object().Get<GenericAction>(); action && m_RigidbodyCC && action->IsActive())
        m_RigidbodyCC->TryStopAbility(*action);
}

void CharacterStatus::SparkAtEyes() {
    const Ref<ParticleManager> effects = ParticleManager::Instance();
    // Falls back to the head when the eyes were not found; with neither there is no spark.
    const Ref<Transform> at = eyes ? eyes : Headtrm;
    if (effects && at) effects->AttackSparkAt(*this, at->Position());
}

void CharacterStatus::OnAnimeEat() {
    const int plate = static_cast<int>(Event_EatType);
    // Keeps a value outside the enumeration from indexing past the table.
    if (plate < 0 || plate >= static_cast<int>(std::size(kPlates))) return;
    // The three plain plates take effect at once. The others only start a clip here: the wasabi
    // plates are settled by the sixth hit in OnAnimeAttackEffect_TukueBanban, the fish bone in
    // OnAnimeAgonyEnd.
    switch (Event_EatType) {
        case SusiEatType::Tokujou:
        case SusiEatType::Jou:
        case SusiEatType::Nami:
            StopGenericAbilities();
            PlateEffect(kPlates[plate].heal, kPlates[plate].mood);
            Say("Delicious!");
            break;
        case SusiEatType::WasabiYamamori:
        case SusiEatType::WasabiGunkan:
            if (m_RigidbodyCC) m_RigidbodyCC->TryStartGenericAnime("", "Fist_HeadButt", false, false, false);
            break;
        case SusiEatType::SakanaHone:
            if (m_RigidbodyCC) m_RigidbodyCC->TryStartGenericAnime("", "Agony", false, false, false);
            break;
    }
}

void CharacterStatus::OnAnimeAttackEffect_HeadButt() {
    SoundPlaySE("hit1");
    SparkAtEyes();
    // One counter runs through both halves of the show. Head-butts bring it to 1, 2 and 3, and the
    // third switches to the table clip, whose bangs count on through 4 and 5 to 6.
    if (++Event_SusiyaZutuki != kHeadButts) return;
    StopGenericAbilities();
    if (m_RigidbodyCC) m_RigidbodyCC->TryStartGenericAnime("", "TukueBanban", false, false, false);
}

void CharacterStatus::OnAnimeAttackEffect_TukueBanban() {
    SoundPlaySE("hit1");
    SparkAtEyes();
    // Reaches 6 on the third bang only because the head-butts left the counter at 3.
    if (++Event_SusiyaZutuki != kShowHits) return;
    const Plate& plate = kPlates[static_cast<int>(Event_EatType)];
    if (Event_EatType == SusiEatType::WasabiYamamori || Event_EatType == SusiEatType::WasabiGunkan)
        PlateEffect(plate.heal, plate.mood);
    Say("Wow!");
    if (m_RigidbodyCC) m_RigidbodyCC->TryStopGenericAnime();
    // Back to 0 for the next show; left at 6, its head-butts would count 7, 8, 9 and never reach
    // the switch at 3.
    Event_SusiyaZutuki = 0;
}

void CharacterStatus::OnAnimeAgonyEnd() {
    // Takes the fish bone's row directly, whatever Event_EatType holds by now: 10 health and 4 off
    // the mood.
    const Plate& plate = kPlates[static_cast<int>(SusiEatType::SakanaHone)];
    PlateEffect(plate.heal, plate.mood);
    Say("Whew!");
    StopGenericAbilities();
    Event_SusiyaZutuki = 0;
}

// Ends of generic animations and actions.

void CharacterStatus::OnGenericAnimeEnd(int Move) {
    // Any other value of Move only stops the animation, leaving the agent and gravity as they
    // were.
    if (Move == 1 && m_NavMeshAgent) {
        // Off and back on, so that the agent takes the body's new place.
        const bool was = m_NavMeshAgent->IsEnabled();
        m_NavMeshAgent->SetEnabled(false);
        // Restores the earlier state rather than switching on, so that an agent that was off stays
        // off.
        m_NavMeshAgent->SetEnabled(was);
    }
    if (m_RigidbodyCC) m_RigidbodyCC->TryStopGenericAnime();
    if (Move == 1 && m_RigidbodyCC) m_RigidbodyCC->SetUsesGravity(true);
}

void CharacterStatus::OnGenericActionEnd(int Move) {
    if (Move == 1) {
        const bool was = m_NavMeshAgent && m_NavMeshAgent->IsEnabled();
        if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
        // The clip moves the skeleton away from the root, so the root is brought to the hips. This
        // happens while the agent is off and before the action is stopped, when the hips still
        // have the clip's pose.
        if (const Ref<Skeleton> skeleton = Object().Get<Skeleton>())
            if (const Ref<Transform> hips = skeleton->Find(Bone::Hips)) GetTransform().SetPosition(hips->Position());
        if (m_RigidbodyCC) m_RigidbodyCC->SetUsesGravity(true);
        // Switched back last, so that the agent starts from the moved root.
        if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(was);
    }
    if (const Ref<GenericAction> action = Object().Get<GenericAction>(); action && action->IsActive() && m_RigidbodyCC)
        m_RigidbodyCC->TryStopAbility(*action);
}

void CharacterStatus::RagdollReset() {
    // A body with no health left, or without a Health component, stays limp.
    if (!m_Health || m_Health->CurrentHealth() <= 0) return;
    if (m_Animator) m_Animator->SetEnabled(true);
    if (const Ref<Die> die = Object().Get<Die>()) die->EnableRagdoll(false);
    const Ref<SystemManager>& hub = SystemManager::Instance;
    // Concerns only the character the hub holds, compared by object identity; any other body
    // getting up leaves the hub alone.
    if (hub && hub->m_Character && hub->m_Character.Get() == &Object()) hub->SkinnedMeshRendererVisible(false);
}

}  // namespace kiramo
