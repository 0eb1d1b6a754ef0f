// Walking a route: straight at each point (Point) or by the path agent (NavMesh), from its start to its end.
#include "characters/controller/character_health.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/math/random.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// A route start samples the walk mesh this far round the body for an agent that is off it.
constexpr float kRouteStartSample = 4;
/// Metres a second, per unit of Speed, of a body moved straight at its point by the brain.
constexpr float kPointModePace = 4;
/// Nearer than this to its point (squared, in square metres), a body stands on it.
constexpr float kOnPoint = 1e-4f;
}  // namespace

void CharacterAI::RouteStep(float viewDistance) {
    if (!PatrolPoint || PatrolPoint->empty() || PatrolEnd) return;
    if (m_Health && m_Health->CurrentHealth() <= 0) return;
    if (isPatroled == -1) StartRoute();
    if (!Agent_Target) return;
    distance = LengthSquared(Agent_Target->Position() - GetTransform().Position());

    if (isPatrolMode == PatrolMode::NavMesh) {
        CarryPastWhatHoldsItUp();
        // A body hidden while it sat keeps its controller on when it gets up, but frozen, the controller cannot
        // walk it: the agent carries it as it carries any hidden body. So it does one made kinematic to pass through
        // the furniture on its way to a chair.
        const bool kinematic = m_Rigidbody && m_Rigidbody->IsKinematic();
        SetAgentMovesBody(!ControllerEnabled() || BodyFrozen() || kinematic);
        if (distance >= kArriveDistance) SendOnAgain();
    } else if (isPatrolMode == PatrolMode::Point) {
        PointModeMove(viewDistance);
        SamePositionCheck();
    }
    if (!Agent_Target) return;

    const bool arrived = (isPatrolMode == PatrolMode::NavMesh && distance < kArriveDistance) ||
                         (isPatrolMode == PatrolMode::Point && distance <= kArriveDistance);
    if (arrived && PatrolCnt <= 0) EndOrAdvanceRoute(viewDistance);
}

void CharacterAI::CarryPastWhatHoldsItUp() {
    const Vec3 here = GetTransform().Position();
    if (CarriedFrom) {
        if (!AgentHasPath() || LengthSquared(here - *CarriedFrom) > kCarriedMetres * kCarriedMetres) EndCarry();
        return;
    }
    // Only a body that walks by itself, with somewhere to go, can be held up.
    const bool kinematic = m_Rigidbody && m_Rigidbody->IsKinematic();
    if (!ControllerEnabled() || kinematic || !AgentHasPath() || AgentPathPending()) {
        HeldUpSeconds = 0;
        return;
    }
    if (LengthSquared(here - HeldUpAt) > kHeldUpMetres * kHeldUpMetres) {
        HeldUpAt = here;
        HeldUpSeconds = 0;
        return;
    }
    HeldUpSeconds += Clock::Delta();
    if (HeldUpSeconds < kHeldUpSeconds) return;
    HeldUpSeconds = 0;
    CarriedFrom = here;
    if (m_NavMeshAgent) m_NavMeshAgent->Warp(here);
    if (Agent_Target && m_NavMeshAgent) m_NavMeshAgent->SetDestination(Agent_Target->Position());
    ActiveCol(false);
}

void CharacterAI::SendOnAgain() {
    // An agent that has arrived stands like any other walker and is pushed aside by those passing, so one can be
    // pushed off the end of its path before a brain at the low rate looks: it has no path left, and its point is out
    // of reach.
    if (!Agent_Target || !m_NavMeshAgent || !m_NavMeshAgent->IsEnabled()) return;
    if (AgentHasPath() || AgentPathPending()) return;
    m_NavMeshAgent->SetDestination(Agent_Target->Position());
}

void CharacterAI::EndCarry() {
    if (!CarriedFrom) return;
    CarriedFrom.reset();
    HeldUpAt = GetTransform().Position();
    HeldUpSeconds = 0;
    ActiveCol(true);
    // Made solid again through the mover, the capsule passes through whatever it is set down in.
    if (m_RigidbodyCC) {
        m_RigidbodyCC->SetCapsuleMode(CapsuleMode::Trigger);
        m_RigidbodyCC->SetCapsuleMode(CapsuleMode::Solid);
    }
}

void CharacterAI::StartRoute() {
    if (NavMeshFlag) {
        isPatrolMode = PatrolMode::NavMesh;
        NavMeshFlag = false;
    }
    // A seated body first gets up.
    if (m_Sit && m_Sit->IsActive() && m_RigidbodyCC) {
        m_RigidbodyCC->TryStopAbility(*m_Sit, true);
        m_RigidbodyCC->TryStopAllGeneric();
    }
    std::vector<Ref<Transform>>& route = *PatrolPoint;
    isPatroled = LoopStartPoint();
    Agent_Target = route[static_cast<std::size_t>(isPatroled)];
    if (isPatrolMode == PatrolMode::NavMeshRandom) {
        // Routes of this kind hold at least two points: the second is emptied so that the route ends after one.
        const std::size_t chosen = static_cast<std::size_t>(Random().Int(0, static_cast<int>(route.size())));
        route[0] = route[chosen];
        if (route.size() > 1) route[1] = {};
        Agent_Target = route[0];
        isPatrolMode = PatrolMode::NavMesh;
    }
    if (isPatrolMode == PatrolMode::NavMesh) {
        if (m_NavMeshAgent) {
            if (!m_NavMeshAgent->IsEnabled()) NavMeshSwitch(true, true);
            if (m_NavMeshAgent->Status() == PathStatus::Invalid) {
                if (const auto near = Navigation::NearestPoint(GetTransform().Position(), kRouteStartSample))
                    m_NavMeshAgent->Warp(*near);
                if (!Object().IsActiveSelf()) Object().SetActive(true);
            }
            m_NavMeshAgent->SetEnabled(true);
            if (Agent_Target) m_NavMeshAgent->SetDestination(Agent_Target->Position());
        }
    } else if (m_IsRendered) {
        m_IsRendered->isNavMesh = false;
    }
    if ((isActionMode == ActionMode::DanceRotate || isActionMode == ActionMode::Dancing) && m_RigidbodyCC) {
        const std::string name = isActionMode == ActionMode::DanceRotate ? "DanceRotate" : "Dancing";
        m_RigidbodyCC->TryStartGenericAnime(name, name, false, true, false);
    }
}

int CharacterAI::LoopStartPoint() const {
    const std::vector<Ref<Transform>>& route = *PatrolPoint;
    if (!PatrolLoop || idSpeed <= 0 || isPatrolMode == PatrolMode::NavMeshRandom) return 0;
    const std::size_t start = static_cast<std::size_t>(idSpeed) % route.size();
    return route[start] ? static_cast<int>(start) : 0;
}

void CharacterAI::PointModeMove(float viewDistance) {
    if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
    if (m_AgentBridge) m_AgentBridge->SetEnabled(false);
    if (m_Animator) m_Animator->SetEnabled(ControllerEnabled());
    if (distance <= kArriveDistance) return;

    const Vec3 flat = FlatTarget();
    const bool kinematic = m_Rigidbody && m_Rigidbody->IsKinematic();
    // A frozen body is moved by the brain even with its controller on (one hidden while it sat), as the controller
    // cannot move it.
    if (!ControllerEnabled() || isActionMode == ActionMode::DanceRotate || kinematic || BodyFrozen()) {
        FaceFlat(flat);
        const bool trigger = m_CapsuleCollider && m_CapsuleCollider->IsTrigger();
        if (isActionMode != ActionMode::DanceRotate && !trigger) {
            if (m_Rigidbody) m_Rigidbody->SetKinematic(true);
            SetCapsule(false);
        }
        MoveStraight(Clock::Delta() * Speed * kPointModePace * static_cast<float>(LoopControlBai), SitDisableColFlag);
        StandApartOnLoop();
        pos = GetTransform().Position();
        if (LoopControl) LoopControlRangeEnterCheck(viewDistance);
    } else {
        Steer(1);
    }
}

void CharacterAI::StandApartOnLoop() {
    // A far body's moves stop at its point at most, and a class walking a loop would stand there on one spot.
    if (!LoopControl || !PatrolLoop || !Agent_Target) return;
    if (LengthSquared(GetTransform().Position() - Agent_Target->Position()) < kOnPoint) TrmHosei();
}

void CharacterAI::EndOrAdvanceRoute(float viewDistance) {
    std::vector<Ref<Transform>>& route = *PatrolPoint;
    ++isPatroled;
    const bool pastEnd = isPatroled >= std::ssize(route) || !route[static_cast<std::size_t>(isPatroled)];
    if (pastEnd) {
        if (PatrolLoop) {
            isPatroled = 0;
        } else {
            PatrolEnd = true;
            MoveComplite = true;
            isMoveMode = MoveMode::None;
            Patrol = false;
            if (ControllerEnabled()) StopMove(true);
            if (SitDisableColFlag && isActionMode == ActionMode::ColliderOff) {
                SitDisableColFlag = false;
                ActiveCol(true);
                isActionMode = ActionMode::None;
            }
            CheckComplite();
            return;
        }
    }
    Agent_Target = route[static_cast<std::size_t>(isPatroled)];
    if (!Agent_Target) return;
    if (isPatrolMode == PatrolMode::NavMesh) {
        if (m_NavMeshAgent && !m_NavMeshAgent->IsEnabled()) NavMeshSwitch(true, true);
        if (m_NavMeshAgent) m_NavMeshAgent->SetDestination(Agent_Target->Position());
        return;
    }
    if (LoopControl) {
        // A far body jumps a whole stretch at once, regardless of the frame time.
        const Vec3 flat = FlatTarget();
        FaceFlat(flat);
        MoveStraight(Speed + 4 * static_cast<float>(idSpeed));
        StandApartOnLoop();
        LoopControlRangeEnterCheck(viewDistance);
    } else if (!ControllerEnabled()) {
        TrmHosei();
    }
}

}  // namespace kiramo
