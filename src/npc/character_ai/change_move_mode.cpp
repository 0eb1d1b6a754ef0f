#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/foot_placement.h"
#include "platform/character/inventory.h"
#include "platform/motion/path_follower.h"
#include "platform/navigation/path_agent.h"

// Entering a move mode.
namespace kiramo {
namespace {

/// A guard that walks slower than this is hurried along.
constexpr float kDefendMinimumAgentSpeed = 1;
constexpr float kDefendAgentSpeed = 3;
/// A face change with no timed reset.
constexpr float kAngerUntilReset = 0;

}  // namespace

void CharacterAI::ChangeMoveMode(MoveMode movemode) {
    // Carried on past a hold-up, a walker given something else to do walks by itself again.
    EndCarry();
    KeepBack(movemode == MoveMode::Defend);
    if (movemode == MoveMode::Defend)
        isDefendCharaDrive = isDefendCharaSit = isDefendCharaSleep = isDefendCharaOrder = false;
    const auto fighting = [](MoveMode mode) { return mode == MoveMode::Attack || mode == MoveMode::Chase; };
    // A fight that is over puts away what was taken out for it; the player's own weapon is the player's business.
    if (fighting(isMoveMode) && !fighting(movemode) && !isPlayerChara && m_Inventory && m_Inventory->Primary())
        m_Inventory->Unequip();
    isMoveMode = movemode;
    RunawayStartFlag = false;
    GotoCnt = 0;
    SitDisableColFlag = false;

    switch (movemode) {
        case MoveMode::Idle: EnterIdle(); break;
        case MoveMode::Chase: EnterChase(); break;
        case MoveMode::Attack: EnterAttack(); break;
        case MoveMode::Goto: EnterGoto(); break;
        case MoveMode::Defend: EnterDefend(); break;
        case MoveMode::PathMotion: EnterPathMotion(); break;
        case MoveMode::Return: EnterReturn(); break;
        case MoveMode::Action: EnterAction(); break;
        case MoveMode::Runaway: EnterRunaway(); break;
        default: SitFlag = false; break;
    }
}

void CharacterAI::EnterIdle() {
    GuardedStopAbilities();
    isActionMode = ActionMode::None;
    if (m_NavMeshAgent && m_NavMeshAgent->IsEnabled() && m_NavMeshAgent->HasPath()) m_NavMeshAgent->Stop();
    Patrol = false;
    SitFlag = false;
}

void CharacterAI::EnterChase() {
    StopSit();
    GuardedStopAbilities();
    NavMeshSwitch(true, true);
    isActionMode = ActionMode::None;
    Patrol = false;
    SitFlag = false;
}

void CharacterAI::EnterAttack() {
    // Angry brows for as long as the fight lasts.
    if (m_CharacterStatus) m_CharacterStatus->SetShapeAnger(kAngerUntilReset);
    StopSit();
    GuardedStopAbilities();
    // The fight breaks off what was being done: its end, still to come by name, would end the fight with it and send
    // the fighter back to the day's timetable, standing where the fight found it.
    CancelCalls("CheckComplite");
    if (const Ref<SceneObject>& attacker = (*m_Attacker)[0]) Agent_Target = TransformOf(attacker);
    BattleBGMCheck();
    // A fighter out of view takes to its feet again, shown or not: the fight is in earnest.
    if (m_RagdollGenerater && !IsRagdoll()) CharaView(true);
    CheckMoodParticle();
    isActionMode = ActionMode::None;
    Patrol = false;
    HoldAgentAtBody();
    if (!IsRagdoll() && m_CharacterIK) m_CharacterIK->SetEnabled(true);
    SitFlag = false;
}

void CharacterAI::EnterGoto() {
    // A walk keeps its route and its Patrol flag.
    StopAbilities();
    SitFlag = false;
}

void CharacterAI::EnterDefend() {
    if (!Agent_Target && !DefendCharacter) return;
    GuardedStopAbilities();
    NavMeshSwitch(true, true);
    if (m_NavMeshAgent && m_NavMeshAgent->speed < kDefendMinimumAgentSpeed) m_NavMeshAgent->speed = kDefendAgentSpeed;
    isActionMode = ActionMode::None;
    if (Agent_Target) DefendCharacter = Agent_Target->Object();
    if (DefendCharacter)
        if (const Ref<CharacterStatus> guarded = DefendCharacter->Get<CharacterStatus>())
            guarded->AddDefenderChara(Object());
    Patrol = false;
    SitFlag = false;
}

void CharacterAI::KeepBack(bool guarding) {
    if (!m_NavMeshAgent) return;
    if (guarding && !KeptBackFrom) {
        KeptBackFrom = m_NavMeshAgent->stoppingDistance;
        m_NavMeshAgent->stoppingDistance = std::max(m_NavMeshAgent->stoppingDistance, kGuardKeepsBack);
    } else if (!guarding && KeptBackFrom) {
        m_NavMeshAgent->stoppingDistance = *KeptBackFrom;
        KeptBackFrom.reset();
    }
}

void CharacterAI::EnterPathMotion() {
    if (m_PathFollower) {
        m_PathFollower->movesOntoPath = true;
        m_PathFollower->Start();
    }
    nextMoveMode = MoveMode::None;
    NavReturned = false;
    if (m_NavMeshAgent) m_NavMeshAgent->ClearPath();
    Agent_Target = nullptr;
    SitFlag = false;
}

void CharacterAI::EnterReturn() {
    AttackerReset();
    nextMoveMode = MoveMode::PathMotion;
    if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(true);
    if (DefendHuman && DefendCharacter) Agent_Target = TransformOf(DefendCharacter);
    if (DefendPoint) Agent_Target = DefendPoint;
    // Without a target (the path follower clears it, and a guard's charge is optional) there is nowhere to return.
    if (Agent_Target && m_NavMeshAgent) m_NavMeshAgent->SetDestination(Agent_Target->Position());
    Patrol = false;
    SitFlag = false;
}

void CharacterAI::EnterAction() {
    if (nextActionMode == ActionMode::None) return;
    isActionMode = nextActionMode;
    nextActionMode = ActionMode::None;
    Patrol = false;
}

void CharacterAI::EnterRunaway() {
    if (DefendHuman) DefendEnd();
    CheckMoodParticle();
    GuardedStopAbilities();
    nextMoveMode = MoveMode::None;
    NavReturned = false;
    nextActionMode = ActionMode::None;
    Patrol = false;
    SitFlag = false;
}

void CharacterAI::HoldAgentAtBody() {
    if (!m_NavMeshAgent) return;
    m_NavMeshAgent->movesBody = false;
    m_NavMeshAgent->SetNextPosition(Object().transform.Position());
    m_NavMeshAgent->SetVelocity(Vec3{0});
}

}  // namespace kiramo
