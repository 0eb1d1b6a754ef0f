// Contacts: what the brain does when someone comes into or leaves one of its body's triggers or sensing rings.
//
// Contacts with triggers are ignored everywhere, and a disabled brain ignores them all. Parts a body lacks (sit
// ability, agent bridge, path follower, feet, look-at solver) are passed over.
#include "characters/bone_script_animation.h"
#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/skeleton.h"
#include "platform/character/foot_placement.h"
#include "platform/character/health.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/motion/head_aim.h"
#include "platform/motion/path_follower.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
using MoveMode = CharacterAI::MoveMode;
using Purpose = CharacterAI::PurposeMode;

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kEnemyTag = "Enemy";
constexpr std::string_view kWalkStopTag = "WalkStop";

bool IsFighter(Purpose purpose) {
    return purpose == Purpose::Defender || purpose == Purpose::Attacker;
}

/// The brain of a character's body, when the object is tagged as a character.
Ref<CharacterAI> CharacterBrainOf(const SceneObject& object) {
    // Player is not among the accepted tags, so a contact handed on through this lookup never
    // lands on a brain tagged as the player.
    const CharacterAI::tagID kind = CharacterAI::GetTagID(object.tag);
    if (kind != CharacterAI::tagID::Enemy && kind != CharacterAI::tagID::Character1 &&
        kind != CharacterAI::tagID::Character2)
        return {};
    return object.Get<CharacterAI>();
}

/// The object a collider belongs to as a character: the owner of its body, or the collider's own object.
SceneObject& CharacterOf(const Collider& col) {
    // A collider on a child part, such as a limb, resolves to the object that owns the physics
    // body, so tag, health and identity tests see the whole character.
    const Ref<PhysicsBody> body = col.Body();
    return body ? body->Object() : col.Object();
}
}  // namespace

// An object without a health component counts as 1, so it passes the tests for being alive.
float CharacterAI::HealthOf(const SceneObject& object) {
    const Ref<Health> health = object.Get<Health>();
    return health ? health->CurrentHealth() : 1;
}

// The match is exact, including case and the space in the character tags. Other tags give None, on
// which the contact handlers below give up.
CharacterAI::tagID CharacterAI::GetTagID(std::string_view tag) {
    if (tag == kPlayerTag) return tagID::Player;
    if (tag == "Character 1") return tagID::Character1;
    if (tag == "Character 2") return tagID::Character2;
    if (tag == kEnemyTag) return tagID::Enemy;
    if (tag == "Point") return tagID::Point;
    return tagID::None;
}

// The sit, collider and WalkStop steps run even on a disabled brain; TriggerEnterSmall makes its
// own enabled test.
void CharacterAI::OnTriggerEnter(const Collider& col) {
    TriggerEnterSmall(col);
    if (m_Sit && col.Object().Layer() == GameLayers::kSit) m_Sit->SetEnabled(true);
    if (SitDisableColFlag && m_CapsuleCollider && m_CapsuleCollider->IsEnabled()) ActiveCol(false);
    // Chasing, attacking, fleeing and panicking bodies run on through a stop zone. Defend is not
    // among them, so a defending body does stop.
    if (col.Object().tag == kWalkStopTag && isMoveMode != MoveMode::Chase && isMoveMode != MoveMode::Attack &&
        isMoveMode != MoveMode::Runaway && isMoveMode != MoveMode::Pannic)
        WalkStop = true;
}

void CharacterAI::OnTriggerExit(const Collider& col) {
    if (!IsEnabled()) return;
    TriggerExitSmall(col);
    // Cleared whatever the mode, so a body that was stopped and then began to chase is not left
    // with the flag set.
    if (col.Object().tag == kWalkStopTag) WalkStop = false;
}

void CharacterAI::TriggerEnterSmall(const Collider& col) {
    SceneObject& other = CharacterOf(col);
    // The controlled body has no working brain of its own: the one it touches hears of it instead. Only a collider on
    // the character's own object counts, not the sensing rings round it.
    if (Object().tag == kPlayerTag && m_CapsuleCollider)
        if (const Ref<CharacterAI> brain = CharacterBrainOf(col.Object()); brain && brain.Get() != this)
            brain->TriggerEnterSmall(*m_CapsuleCollider);

    // This test must follow the forwarding above, which has to work from a disabled brain. The
    // forwarding ends after one hop, because the brain that receives it is not tagged as the
    // player.
    if (col.IsTrigger() || !IsEnabled()) return;
    const tagID kind = GetTagID(other.tag);
    if (kind == tagID::None) return;
    if (kind == tagID::Player) CheckMoodParticle();

    // Bodies that are neither defender nor attacker go on only when already defending or
    // attacking. A fighter on its way back counts as returned when it touches the very point it
    // was heading for, found by equal positions; a point starts no fight, so the method then ends
    // below.
    if (!IsFighter(isPurposeMode)) {
        if (isMoveMode != MoveMode::Defend && isMoveMode != MoveMode::Attack) return;
    } else if (isMoveMode == MoveMode::Return && kind == tagID::Point && Agent_Target &&
               other.transform.Position() == Agent_Target->Position()) {
        NavReturned = true;
    }

    // The sides are uneven: an enemy fights the player and both character kinds, while everyone
    // else fights enemies only. Two enemies touching, or the player touching a Character 1, start
    // nothing.
    const bool enemy = Object().tag == kEnemyTag;
    const bool startsFight =
        enemy ? kind == tagID::Player || kind == tagID::Character1 || kind == tagID::Character2 : kind == tagID::Enemy;
    if (!startsFight) return;
    AttackerAdd(other);
    ChangeMoveMode(MoveMode::Attack);
    AttackTime = 0;
    // The target is set after the mode change, so it replaces one chosen there. The old route is
    // then dropped, as it led to the former target.
    Agent_Target = other.transform;
    NavMeshSwitch(true, true);
    if (m_NavMeshAgent && m_NavMeshAgent->HasPath()) m_NavMeshAgent->ClearPath();
    // CharaView freezes a hidden body entirely, and such a body could not move to fight. Keeping
    // the rotation frozen stops physics from tipping it over.
    if (m_Rigidbody && m_Rigidbody->Frozen() == Freeze::All) m_Rigidbody->SetFrozen(Freeze::Rotation);
}

void CharacterAI::TriggerEnterMiddle(const Collider& col) {
    ChaseTriggerEnter(col);
}

// Wakes the body when a living character comes within the sensing ring. Fighters and catchers
// first sort out whom they react to, and an enemy goes straight to attack; those left then get
// their look-at, foot placement and speech switched on.
void CharacterAI::ChaseTriggerEnter(const Collider& col) {
    SceneObject& other = CharacterOf(col);
    const tagID kind = GetTagID(other.tag);
    if (!IsEnabled() || kind == tagID::None || kind == tagID::Point) return;
    if (m_Health && m_Health->CurrentHealth() <= 0) return;
    if (HealthOf(other) <= 0) return;

    const bool onScreen = IsBodyRendered();
    if (IsFighter(isPurposeMode) || isPurposeMode == Purpose::Catcher) {
        if (Object().tag != kEnemyTag) {
            // A body on the other side only becomes alert here: its mode stays, and the attack
            // waits for the closer contact in TriggerEnterSmall. One already attacking or
            // defending is left alone.
            if (kind != tagID::Enemy || isMoveMode == MoveMode::Attack || isMoveMode == MoveMode::Defend) return;
        } else {
            if (kind != tagID::Player && kind != tagID::Character1) return;
            if (SystemManager::Instance) SystemManager::Instance->BattleCntAdd(Object(), true);
            Agent_Target = other.transform;
            ChangeMoveMode(MoveMode::Attack);
            // With Patrol off, CheckComplite no longer sees an unfinished route, so once the fight
            // is over and nothing is queued it moves on to the next task.
            Patrol = false;
        }
        if (onScreen) {
            // CharaView comes first because it can switch the agent bridge off when the controller
            // is disabled; the agent and bridge enabled after it stay on. The bridge follows the
            // agent's actual state.
            CharaView(true);
            if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(true);
            if (m_AgentBridge && m_NavMeshAgent) m_AgentBridge->SetEnabled(m_NavMeshAgent->IsEnabled());
            if (BoneScriptAnimeAttached && m_BoneScriptAnimation) m_BoneScriptAnimation->SetEnabled(false);
        }
    } else if (onScreen) {
        CharaView(true);
        if (BoneScriptAnimeAttached && m_BoneScriptAnimation) m_BoneScriptAnimation->SetEnabled(false);
    }

    if (m_PathFollower) m_PathFollower->Stop();
    if (m_CharacterIK) m_CharacterIK->SetEnabled(true);
    if (m_LookAt) {
        const Ref<Skeleton> skeleton = other.Get<Skeleton>();
        // Without a skeleton or a head bone on the other character, the solver keeps its former
        // target.
        if (const Ref<Transform> head = skeleton ? skeleton->Find(HeadBone) : Ref<Transform>{}) m_LookAt->target = head;
        m_LookAt->SetEnabled(true);
    }
    if (m_chatEvent) m_chatEvent->SetEnabled(true);
}

void CharacterAI::TriggerExitSmall(const Collider& col) {
    SceneObject& other = CharacterOf(col);
    // An enemy hears of the parting through the body that left it, even when that body's own brain
    // is disabled. The receiver is tagged as an enemy, so it does not send the call back.
    if (Object().tag != kEnemyTag && col.Object().tag == kEnemyTag && m_CapsuleCollider)
        if (const Ref<CharacterAI> brain = col.Object().Get<CharacterAI>(); brain && brain.Get() != this)
            brain->TriggerExitSmall(*m_CapsuleCollider);

    if (col.IsTrigger() || !IsEnabled()) return;
    const tagID kind = GetTagID(other.tag);
    if (kind == tagID::None || kind == tagID::Point || !IsFighter(isPurposeMode) || isMoveMode != MoveMode::Attack)
        return;
    const Ref<SceneObject>& first = (*m_Attacker)[0];
    // Only the first attacker counts, and only while alive. The chase is queued rather than
    // started, so the running attack finishes and CheckComplite then switches the mode.
    if (first && first.Get() == &other && HealthOf(other) > 0) nextMoveMode = MoveMode::Chase;
}

void CharacterAI::TriggerExitMiddle(const Collider& col) {
    if (isPurposeMode != Purpose::Defender || !DefendHuman || !DefendCharacter) return;
    // Only the defended character itself leaving the ring marks the defender as away from its
    // charge; others passing out change nothing.
    if (DefendCharacter.Get() == &CharacterOf(col)) DefendReturned = false;
}

void CharacterAI::TriggerExitBig(const Collider& col) {
    TriggerExit(col);
    // This runs whatever TriggerExit decided, even when it returned early.
    if (m_CharacterStatus && m_CharacterStatus->ActiveOnVisible && SystemManager::Instance)
        SystemManager::Instance->CharacterUnVisible(Object());
}

void CharacterAI::TriggerExit(const Collider& col) {
    SceneObject& other = CharacterOf(col);
    const tagID kind = GetTagID(other.tag);
    if (col.IsTrigger() || !IsEnabled() || kind == tagID::None || kind == tagID::Point) return;
    // A body without a health component counts as alive. A defender the player leaves goes back to
    // its post, unless it is following a path motion.
    const bool alive = !m_Health || m_Health->CurrentHealth() > 0;
    if (alive && kind == tagID::Player && m_PathFollower) {
        if (isPurposeMode == Purpose::Defender && isMoveMode != MoveMode::PathMotion) ChangeMoveMode(MoveMode::Return);
    } else if (kind == tagID::Character1) {
        return;  // Speech stays on.
    }
    if (kind == tagID::Enemy && SystemManager::Instance) SystemManager::Instance->BattleCntAdd(Object(), false);
    if (m_chatEvent) m_chatEvent->SetEnabled(false);
}

}  // namespace kiramo
