// Moving toward single targets, directly or on the walk mesh, the stuck tests, and the hand-over of the body between
// the path agent and the controller.
#include <cmath>

#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "characters/is_rendered.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/motion/path_follower.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Seconds with less than kStuckMovement of level movement after which a body counts as stuck: on a route, and on
/// the way to a single target.
constexpr float kRouteStuckSeconds = 3, kTargetStuckSeconds = 2;
/// A chaser looks to its weapons after this long on the move.
constexpr float kChaseAttackSeconds = 2;
constexpr float kStuckMovement = 1;  ///< |dx| + |dz|, metres.
/// An agent whose next position is this far above or below the body has lost it.
constexpr float kAgentLostHeight = 1.5f;
/// Stopping distance, and least speed, of an agent sent on from a stuck route.
constexpr float kStuckStoppingDistance = 0.5f, kStuckLeastSpeed = 1;
/// NavMeshStart samples the walk mesh this far round the body for an agent that is off it.
constexpr float kStartSample = 2;
/// The line of sight runs this high over the feet of body and target.
constexpr float kSightHeight = 1;
/// Direct moves between two tests of the line of sight.
constexpr int kGotoSightEvery = 10;
/// A direct move is this many times Speed, per unit of distance, in metres a second.
constexpr float kGotoPace = 2;
/// The destination is raised a little off the target's feet.
constexpr float kDestinationRaise = 0.1f;
/// Metres a second of the controller for each unit of its input, so that a body seen walks as fast as one moved
/// straight by the brain.
constexpr float kMoverPacePerInput = 4;
/// A player this much higher than a body with its controller off is reached on the walk mesh.
constexpr float kPlayerAboveHeight = 1;
/// A target standing no higher than this over the body is on the floor it walks: a chair's or a bench's seat.
constexpr float kSeatRise = 0.6f;
}  // namespace

bool CharacterAI::ControllerEnabled() const {
    return m_RigidbodyCC && m_RigidbodyCC->IsEnabled();
}
bool CharacterAI::AgentEnabled() const {
    return m_NavMeshAgent && m_NavMeshAgent->IsEnabled();
}
bool CharacterAI::AgentHasPath() const {
    return m_NavMeshAgent && m_NavMeshAgent->HasPath();
}
bool CharacterAI::AgentPathPending() const {
    return m_NavMeshAgent && m_NavMeshAgent->IsPathPending();
}
bool CharacterAI::BodyFrozen() const {
    return m_Rigidbody && m_Rigidbody->Frozen() == Freeze::All;
}
void CharacterAI::SetAgentMovesBody(bool moves) {
    if (!m_NavMeshAgent) return;
    // A rider's mount carries it: an agent that put it on the walk mesh would drag it out of the saddle.
    if (InTheSaddle()) moves = false;
    m_NavMeshAgent->movesBody = moves;
    m_NavMeshAgent->turnsBody = moves;
}
void CharacterAI::SetCapsule(bool enabled) {
    if (m_CapsuleCollider) m_CapsuleCollider->SetEnabled(enabled);
}

Vec3 CharacterAI::FlatTarget() const {
    const Vec3 target = Agent_Target->Position();
    return {target.x, GetTransform().Position().y, target.z};
}

void CharacterAI::FaceFlat(const Vec3& flat) {
    Transform& body = GetTransform();
    const Vec3 to = flat - body.Position();
    if (to.x * to.x + to.z * to.z > 1e-6f) body.LookAt(flat);
}

void CharacterAI::MoveStraight(float step, bool toSeat) {
    Transform& body = GetTransform();
    Vec3 target = Agent_Target->Position();
    // A seat's point stands a seat's height over the floor: the walker keeps its feet on the floor on the way, rather
    // than rising through the desks onto the chair, and the seat takes it up when it sits.
    if (const float rise = target.y - body.Position().y; toSeat && rise > 0 && rise <= kSeatRise)
        target.y = body.Position().y;
    const Vec3 to = target - body.Position();
    const float length = glm::length(to);
    body.SetPosition(length <= step ? target : body.Position() + to * (step / length));
}

void CharacterAI::Steer(float forwardScale) {
    Transform& body = GetTransform();
    Vec3 local = body.PointToLocal(Agent_Target->Position());
    local.y = 0;
    if (glm::length(local) > 1) local = Normalized(local);
    if (distance < 1) local *= m_ArriveRampDownCurve.Evaluate(1 - distance);
    const bool trigger = m_CapsuleCollider && m_CapsuleCollider->IsTrigger();
    if (!trigger) {
        if (m_Rigidbody) m_Rigidbody->SetKinematic(false);
        SetCapsule(true);
    }
    const float pace = Speed * kMoverPacePerInput;
    m_RigidbodyCC->Move(pace * local.x, forwardScale * pace * local.z, body.Rotation());
}

void CharacterAI::RefreshAgentMirrors() {
    if (!m_NavMeshAgent) return;
    Nav_HasPath = m_NavMeshAgent->HasPath();
    Nav_PathPending = m_NavMeshAgent->IsPathPending();
    Nav_pathStatus = m_NavMeshAgent->Status();
    Nav_UpdatePos = m_NavMeshAgent->movesBody;
    Nav_NextPos = m_NavMeshAgent->NextPosition();
    // Drawing the path (Nav_DrawPath) waits for a line to draw it with.
}

bool CharacterAI::TargetHidden() const {
    const Vec3 up{0, kSightHeight, 0};
    const CastFilter filter{.layers = LayerSet::AllBut({kIgnoreRaycastLayer, GameLayers::kPlayer, GameLayers::kEnemy})};
    return Physics::CastLine(GetTransform().Position() + up, Agent_Target->Position() + up, filter).has_value();
}

bool CharacterAI::GuardHoldsOn() {
    const bool guarding = isMoveMode == MoveMode::Defend || isPurposeMode == PurposeMode::Defender;
    const bool sitting = m_Sit && m_Sit->IsActive(), sleeping = m_Sleep && m_Sleep->IsActive();
    if (!guarding || !DefendHuman || !(sitting || sleeping)) return false;
    // Seated or lying beside a charge that is seated or lying too, or still near, it stays put.
    const bool chargeNear = DefendCharacter && LengthSquared(DefendCharacter->transform.Position() -
                                                             GetTransform().Position()) < kGuardStaysDistance;
    // In a ride's seat (a swan boat, a car of the coaster, a car) that its charge has got out of, it gets out too,
    // near or not, while the ride is still where she got out, rather than be carried off and put out over the water.
    const Ref<SitObject> seat = sitting ? m_Sit->m_SitObject : Ref<SitObject>{};
    const bool leftBehind =
        seat && seat->StandPosition && DefendCharacter && !DefendCharacter->IsWithin(seat->Object());
    if (isDefendCharaDrive || isDefendCharaSit || isDefendCharaSleep || (chargeNear && !leftBehind)) return true;
    if (m_RigidbodyCC) {
        if (sitting) m_RigidbodyCC->TryStopAbility(*m_Sit, true);
        if (sleeping) m_RigidbodyCC->TryStopAbility(*m_Sleep, true);
    }
    return false;
}

void CharacterAI::AllMove() {
    if (GuardHoldsOn()) return;
    if (!Agent_Target || !(AgentEnabled() || !AgentHasPath()) || AgentPathPending()) return;

    if (isMoveMode == MoveMode::Chase) {
        AttackOnMovingCnt += Clock::Delta();
        // A chaser that has been on the move a while looks to its weapons, and an armed one strikes out.
        if (AttackOnMovingCnt > kChaseAttackSeconds) {
            HasWeaponCheck();
            if (HasWeapon) {
                AttackOnMovingCnt = 0;
                waitcnt = AttackWait + 1;
                Attack();
            }
        }
    }
    bool onMesh = true;
    if ((!AgentEnabled() || !AgentHasPath() || AgentPathPending()) && !Patrol) {
        const Ref<SystemManager> hub = SystemManager::Instance;
        if (GotoCnt <= 0) {
            const bool playerAbove =
                !ControllerEnabled() && hub && hub->My - GetTransform().Position().y > kPlayerAboveHeight;
            onMesh = TargetHidden() || playerAbove;
            if (!onMesh) GotoCnt = kGotoSightEvery;
        } else {
            onMesh = false;
        }
        if (!onMesh) {
            --GotoCnt;
            Goto();
            StuckTest();
            return;
        }
    }
    if (!m_NavMeshAgent) return;
    FollowPath();
    StuckTest();
}

void CharacterAI::FollowPath() {
    const Vec3 target = Agent_Target->Position();
    if (target == Agent_TargetPosOld && !m_NavMeshAgent->Corners().empty()) return;
    m_NavMeshAgent->SetEnabled(true);
    if (m_NavMeshAgent->Status() == PathStatus::Invalid) return;
    if (GotoLogON) GuardLog("NavMeshで移動してるよ！" + Agent_Target->Object().name);
    if (m_AgentBridge) m_AgentBridge->SetEnabled(ControllerEnabled());
    SetAgentMovesBody(!ControllerEnabled());
    if (ControllerEnabled()) {
        m_NavMeshAgent->SetNextPosition(GetTransform().Position());
        m_NavMeshAgent->SetVelocity({});
    }
    m_NavMeshAgent->SetDestination(target + Vec3{0, kDestinationRaise, 0});
    Agent_TargetPosOld = target;
}

void CharacterAI::StuckTest() {
    TimePositionSame += Clock::Delta();
    if (TimePositionSame <= kTargetStuckSeconds) return;
    const Vec3 here = GetTransform().Position();
    TimePositionSame = 0;
    if (std::abs(here.x - PositionSame.x) + std::abs(here.z - PositionSame.z) > kStuckMovement) {
        PositionSame = here;
        return;
    }
    if (AgentHasPath() || !Patrol) {
        if (isMoveMode != MoveMode::Defend && isMoveMode != MoveMode::Attack) return;
        if (!ControllerEnabled() && AgentHasPath() && m_NavMeshAgent && !m_NavMeshAgent->movesBody)
            SetAgentMovesBody(true);
        // A stuck guard or attacker re-examines its attackers, and one with an attacker and a weapon attacks.
        // Without a way, an armed guard sets out for its charge afresh.
        AttackerCheck();
        if (GetAttacker() && HasWeapon)
            ChangeMoveMode(MoveMode::Attack);
        else if (!AgentHasPath() && isMoveMode == MoveMode::Defend && DefendHuman && DefendCharacter && HasWeapon)
            NavMeshStart(DefendCharacter->transform);
        return;
    }
    const int next = isPatroled + 1;
    if (PatrolPoint && next >= 0 && next < std::ssize(*PatrolPoint)) {
        StopMove(true);
        isPatrolMode = PatrolMode::NavMesh;
        Agent_Target = (*PatrolPoint)[static_cast<std::size_t>(next)];
        if (Agent_Target) NavMeshStart(Agent_Target);
    }
}

void CharacterAI::Goto() {
    if (AgentHasPath() && !AgentPathPending()) {
        GotoCnt = 0;
        return;
    }
    if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
    if (m_AgentBridge) m_AgentBridge->SetEnabled(false);
    Transform& body = GetTransform();
    distance = LengthSquared(Agent_Target->Position() - body.Position());
    if (distance > kArriveDistance) {
        GuardLog("Gotoで移動してるよ！ ");
        const bool kinematic = m_Rigidbody && m_Rigidbody->IsKinematic();
        if (!ControllerEnabled() || kinematic) {
            FaceFlat(FlatTarget());
            MoveStraight(Clock::Delta() * Speed * kGotoPace, SitDisableColFlag);
        } else {
            if (Speed <= 0) Speed = 1;
            Steer(kGotoPace);
            if (GotoLogON) GuardLog(fmt::format("Gotoで移動してるよ！ 移動中(残り距離 {}) speed={}", distance, Speed));
        }
        SetAgentMovesBody(!ControllerEnabled());
        if (m_NavMeshAgent) m_NavMeshAgent->SetNextPosition(body.Position());
    } else if (ControllerEnabled()) {
        GuardLog("Gotoで移動してるよ！ 到着");
        SetAgentMovesBody(false);
        StopMove(true);
        if (m_NavMeshAgent) m_NavMeshAgent->SetNextPosition(body.Position());
    }
    if (m_NavMeshAgent) m_NavMeshAgent->SetVelocity({});
}

void CharacterAI::SamePositionCheck() {
    TimePositionSame += Clock::Delta();
    if (TimePositionSame <= kRouteStuckSeconds) return;
    TimePositionSame = 0;
    Transform& body = GetTransform();
    const Vec3 here = body.Position();
    if (std::abs(here.x - PositionSame.x) + std::abs(here.z - PositionSame.z) > kStuckMovement) {
        PositionSame = here;
        return;
    }
    if (AgentEnabled() && std::abs(m_NavMeshAgent->NextPosition().y - here.y) > kAgentLostHeight) {
        m_NavMeshAgent->SetNextPosition(here);
        return;
    }
    if (!Patrol || PatrolEnd || isPatrolMode == PatrolMode::NavMesh) {
        // A stuck defender or attacker re-examines its attackers.
        if (isPurposeMode == PurposeMode::Defender || isPurposeMode == PurposeMode::Attacker) {
            AttackerCheck();
            if (GetAttacker()) ChangeMoveMode(MoveMode::Attack);
        }
        return;
    }
    if (!PatrolPoint) return;
    const std::vector<Ref<Transform>>& route = *PatrolPoint;
    if (Mesh && !Mesh->IsActiveSelf()) {
        // Hidden by distance: straight onto the point being walked to.
        if (isPatroled >= 0 && isPatroled < std::ssize(route))
            if (const Ref<Transform> point = route[static_cast<std::size_t>(isPatroled)]) {
                if (ControllerEnabled())
                    m_RigidbodyCC->SetPosition(point->Position());
                else
                    body.SetPosition(point->Position());
            }
        return;
    }
    const int next = isPatroled + 1;
    if (next < 0 || next >= std::ssize(route) || !route[static_cast<std::size_t>(next)]) return;
    isPatrolMode = PatrolMode::NavMesh;
    Agent_Target = route[static_cast<std::size_t>(next)];
    StopMove(true);
    if (m_NavMeshAgent) {
        m_NavMeshAgent->speed = std::max(m_NavMeshAgent->speed, kStuckLeastSpeed);
        m_NavMeshAgent->stoppingDistance = kStuckStoppingDistance;
    }
    NavMeshStart(Agent_Target);
}

void CharacterAI::NavMeshStart(Ref<Transform> trm) {
    Agent_Target = trm;
    SetAgentMovesBody(!ControllerEnabled());
    const bool bridgeOff = m_AgentBridge && !m_AgentBridge->IsEnabled();
    if (!AgentEnabled() || bridgeOff) {
        if (isPatrolMode != PatrolMode::NavMesh) return;
        NavMeshSwitch(true, true);
    }
    if (isPatrolMode != PatrolMode::NavMesh || !m_NavMeshAgent) return;
    m_NavMeshAgent->SetEnabled(true);
    if (m_NavMeshAgent->Status() == PathStatus::Invalid)
        if (const auto near = Navigation::NearestPoint(GetTransform().Position(), kStartSample))
            m_NavMeshAgent->Warp(*near);
    if (m_NavMeshAgent->Status() != PathStatus::Invalid && Agent_Target)
        m_NavMeshAgent->SetDestination(Agent_Target->Position());
}

bool CharacterAI::InTheSaddle() const {
    const Ref<Ride> ride = m_RigidbodyCC ? m_RigidbodyCC->Ability<Ride>() : Ref<Ride>{};
    return ride && ride->IsActive() && ride->IsMounted();
}

void CharacterAI::NavMeshSwitch(bool /*SW*/, bool /*AnimatorSW*/) {
    if (!m_NavMeshAgent) return;
    m_NavMeshAgent->SetEnabled(true);
    const Vec3 here = GetTransform().Position();
    if (InTheSaddle()) {
        // The mount carries the rider, and the rider's way is the mount's: its body stays as the ride holds it.
        m_NavMeshAgent->SetNextPosition(here);
        SetAgentMovesBody(false);
        if (m_AgentBridge) m_AgentBridge->SetEnabled(true);
        if (m_RigidbodyCC) m_RigidbodyCC->SetEnabled(true);
    } else if (!BodyFrozen()) {
        m_NavMeshAgent->SetNextPosition(here);
        SetAgentMovesBody(!ControllerEnabled());
        if (m_AgentBridge) m_AgentBridge->SetEnabled(true);
        if (m_Rigidbody) m_Rigidbody->SetKinematic(false);
        if (m_RigidbodyCC) m_RigidbodyCC->SetEnabled(true);
        const bool falls = m_RigidbodyCC && m_RigidbodyCC->UsesGravity();
        if (falls && m_Rigidbody && !m_Rigidbody->IsKinematic() && m_CapsuleCollider &&
            !m_CapsuleCollider->IsEnabled()) {
            m_CapsuleCollider->SetEnabled(true);
            m_CapsuleCollider->SetTrigger(false);
        }
        if (m_Animator) m_Animator->SetEnabled(true);
        if (m_PathFollower && m_PathFollower->IsUnderWay()) m_PathFollower->Stop();
    } else if (AgentHasPath()) {
        // The hidden walker: the agent alone carries the frozen body.
        SetAgentMovesBody(true);
        if (m_AgentBridge) m_AgentBridge->SetEnabled(false);
        if (m_RigidbodyCC) m_RigidbodyCC->SetEnabled(false);
        if (m_Animator) m_Animator->SetEnabled(false);
    }
}

void CharacterAI::NavMeshOFF() {
    if (AgentHasPath()) m_NavMeshAgent->Stop();
    if (AgentEnabled()) SetAgentMovesBody(false);
    if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
    if (m_AgentBridge) m_AgentBridge->SetEnabled(false);
    if (m_IsRendered) m_IsRendered->isNavMesh = false;
}

}  // namespace kiramo
