// The brain's physics step: whether to act at all, its own slot, the fall rescue, the move modes' handlers and the
// queued mode. The brain has no per-frame update, so it stands still while time is paused.
#include <cmath>

#include "characters/chairs/chair_manager.h"
#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/is_rendered.h"
#include "conversation/chat_event.h"
#include "conversation/item_sub.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/character/character_mover.h"
#include "platform/math/random.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Said on approach by one going home, each as likely.
/// Where a body that takes the joke seat "Goumon_Kousoku" is put, in its parent's space.
constexpr Vec3 kGoumonPosition{-12.91f, 5.81f, 171.216f};
constexpr float kGoumonYaw = 135.4f;
/// Hunger added on each of the brain's own slots.
constexpr int kHungerPerSlot = 1;
/// Above this hunger a carried meal is eaten, and above the second a drink or medicine is drunk.
constexpr int kEatHunger = 5, kDrinkHunger = 1;
/// The step slot on which a brain that loads its timetable at set-up also takes a step.
constexpr int kMobSlot = 1;
/// A queued chase starts only beyond this squared distance, and an attack gives way to it after this many seconds.
constexpr float kChaseStartDistance = 1;
constexpr float kAttackGivesWay = 6;
/// The stopping distance of the agent on the way home, in metres.
constexpr float kHomeStoppingDistance = 0.6f;

}  // namespace

int CharacterAI::StepSlot() const {
    return m_CharacterStatus ? m_CharacterStatus->ID : -1;
}

void CharacterAI::OnPhysicsStep() {
    if (loopWait > 0) {
        --loopWait;
        return;
    }
    // A body lying limp is the ragdoll's, not the brain's.
    if (IsRagdoll()) return;
    if (StopTalkWait > 0) {
        StopMove(true);
        StopTalkWait -= Clock::Delta();
        return;
    }
    if (++frameCnt > m_MaxCharacter) frameCnt = 0;

    float viewDistance = 0;
    if (!DistanceTest(viewDistance)) return;
    if (WalkStop) {
        StopMove(true);
        return;
    }
    RefreshAgentMirrors();
    const bool ownSlot = StepSlot() == frameCnt || (frameCnt == kMobSlot && MobAItimeLoad);
    const bool busy =
        isMoveMode == MoveMode::Chase || isMoveMode == MoveMode::Attack || isMoveMode == MoveMode::Runaway || isDucking;
    if (ownSlot && !busy) OwnSlot();
    // A change of clothes on the way (back into uniform on a jump of the clock) has moved the character onto
    // another body and put this one away: the rest of the step is that body's now, or this one would walk again.
    if (!Object().IsActive()) return;
    FallRescue();
    ActionFlags();
    if (!ModeHandlers() || !Object().IsActive()) return;

    if (Patrol) {
        RouteStep(viewDistance);
        return;
    }
    if (isMoveMode == MoveMode::Defend || isPurposeMode == PurposeMode::Defender) Defend();
    if (isMoveMode == MoveMode::Attack) Attack();
    if (isMoveMode == MoveMode::Chase || isMoveMode == MoveMode::Goto || isMoveMode == MoveMode::Defend ||
        isMoveMode == MoveMode::Return || isMoveMode == MoveMode::Runaway)
        AllMove();
    if (isMoveMode == MoveMode::Idle) {
        StopMove(true);
        isMoveMode = MoveMode::None;
        CheckComplite();
    }
    QueuedMode();
    ActionCheck(isActionMode, true);
}

void CharacterAI::OwnSlot() {
    if (m_CharacterStatus) {
        m_CharacterStatus->AddHungry(kHungerPerSlot);
        EatOrDrinkCarried();
    }
    if (isMoveMode != MoveMode::Defend) {
        const int id = StepSlot();
        const Ref<SystemManager> hub = SystemManager::Instance;
        if (hub && id >= 0 && id < std::ssize(hub->AItimeUpdate) && hub->AItimeUpdate[static_cast<std::size_t>(id)]) {
            SkipStart = false;
            if (m_CharacterAI_Time) m_CharacterAI_Time->Next(true);
            hub->AItimeUpdate[static_cast<std::size_t>(id)] = false;
        } else {
            if (m_CharacterAI_Time) m_CharacterAI_Time->Next(SkipStart);
            SkipStart = false;
        }
        if (PatrolEnd && !Patrol && isActionMode == ActionMode::None && nextActionMode == ActionMode::None)
            CheckComplite();
    }
    const Vec3 at = GetTransform().Position();
    if (std::isnan(at.y)) PutUpright({std::isnan(at.x) ? 0 : at.x, 1, std::isnan(at.z) ? 0 : at.z});
}

void CharacterAI::EatOrDrinkCarried() {
    const std::vector<Ref<ItemSub>>& items = *m_CharacterStatus->items;
    if (items.empty() || !items.front()) return;
    // A playable body left to its brain eats only when it has been let to.
    if (isPlayerChara && !EatFlag) return;
    const ItemSub::Type kind = items.front()->type;
    const int hunger = m_CharacterStatus->Hungry;
    if (kind == ItemSub::Type::Eat && hunger > kEatHunger)
        Eat();
    else if ((kind == ItemSub::Type::Drink || kind == ItemSub::Type::Medicine) && hunger > kDrinkHunger)
        Drink();
}

void CharacterAI::PutUpright(const Vec3& at) {
    Transform& body = GetTransform();
    const float yaw = body.Euler().y;
    body.SetPose(at, FromEuler(Vec3{0, std::isfinite(yaw) ? yaw : 0, 0}));
    if (m_RigidbodyCC) m_RigidbodyCC->SetPosition(at);
    if (!m_Rigidbody) return;
    m_Rigidbody->SetVelocity({});
    m_Rigidbody->SetAngularVelocity({});
    m_Rigidbody->ResetInertia();
}

void CharacterAI::FallRescue() {
    const Vec3 at = GetTransform().Position();
    if (!(at.y < kFallRescueHeight)) return;
    PutUpright({at.x, at.z > kTerraceZ ? kTerraceHeight : kGroundRescueHeight, at.z});
    const bool falls = m_RigidbodyCC ? m_RigidbodyCC->UsesGravity() : m_Rigidbody && m_Rigidbody->UsesGravity();
    if (falls && m_Rigidbody && !m_Rigidbody->IsKinematic() && m_CapsuleCollider && !m_CapsuleCollider->IsEnabled()) {
        m_CapsuleCollider->SetEnabled(true);
        m_CapsuleCollider->SetTrigger(false);
    }
}

void CharacterAI::ActionFlags() {
    if (isActionMode == ActionMode::ResetAbility) {
        if (m_RigidbodyCC) m_RigidbodyCC->StopAllAbilities();
        isActionMode = ActionMode::None;
        CheckComplite();
    }
    if (isActionMode == ActionMode::ColliderOff) SitDisableColFlag = true;
}

bool CharacterAI::HeadForPoint(const Ref<Transform>& point) {
    if (!point || !PatrolPoint || PatrolPoint->empty()) return false;
    Agent_Target = point;
    (*PatrolPoint)[0] = point;
    isPatroled = -1;
    PatrolEnd = false;
    MoveComplite = false;
    Patrol = true;
    return true;
}

bool CharacterAI::ModeHandlers() {
    switch (isMoveMode) {
        case MoveMode::Runaway: Runaway(); break;
        case MoveMode::Goumon_Kousoku:
            if (m_RigidbodyCC && m_RigidbodyCC->TryStartGeneric("Goumon_Kousoku")) {
                GetTransform().SetLocalPose(kGoumonPosition, FromEuler({0, kGoumonYaw, 0}));
                if (m_Rigidbody) m_Rigidbody->SetKinematic(true);
            }
            break;
        case MoveMode::Itagaki:
            if (!GenericAbilityActive()) Itagaki();
            if (!PatrolEnd) return false;
            break;
        case MoveMode::SitMySeat: {
            if (!m_MySeat && m_CharacterStatus && m_CharacterStatus->MySeat)
                m_MySeat = m_CharacterStatus->MySeat->Get<SitObject>();
            if (!m_MySeat) break;
            if (!HeadForPoint(m_MySeat->GetTransform())) break;
            SitEventObj = m_MySeat;
            ActiveCol(false);
            ChangeMoveMode(MoveMode::Goto);
            nextActionMode = ActionMode::Sit;
            break;
        }
        case MoveMode::GotoHome: {
            const Ref<Transform> home = m_CharacterStatus ? m_CharacterStatus->HomePoint : Ref<Transform>{};
            if (!HeadForPoint(home)) break;
            isPatrolMode = PatrolMode::NavMesh;
            ChangeMoveMode(MoveMode::Goto);
            NavMeshStart(home);
            if (m_NavMeshAgent) m_NavMeshAgent->stoppingDistance = kHomeStoppingDistance;
            // On the way home, the character greets the player with a farewell.
            SetGreeting(Random().Pick(kFarewells));
            break;
        }
        case MoveMode::GotoSeatAuto: SitSeatAuto(false); break;
        case MoveMode::SitClubSeat: return SitClubSeat();
        default: break;
    }
    return true;
}

bool CharacterAI::SitClubSeat() {
    const Ref<ChairSelect> selector = Object().Get<ChairSelect>();
    if (!selector) {
        // A body in club kit has no chair of its own: the student changes back and goes home from the uniform's body.
        const bool otherBody = RestoreCloth && RestoreCloth.Get() != &Object();
        if (!isClothChanged || !otherBody) return true;
        ChangeBackAndSendUniformHome();
        Object().SetActive(false);
        return false;
    }
    const Ref<SitObject> chair = selector->ClubChair;
    if (!chair || !HeadForPoint(chair->GetTransform())) return true;
    SitEventObj = chair;
    ActiveCol(false);
    ChangeMoveMode(MoveMode::Goto);
    nextActionMode = ActionMode::Sit;
    return true;
}

void CharacterAI::QueuedMode() {
    switch (nextMoveMode) {
        case MoveMode::Chase:
        case MoveMode::Defend:
            if (isMoveMode != MoveMode::Attack || waitcnt <= 0 || AttackTime >= kAttackGivesWay) {
                AttackTime = 0;
                if (Agent_Target && !ShootableWeaponFlag &&
                    LengthSquared(Agent_Target->Position() - GetTransform().Position()) > kChaseStartDistance) {
                    ChangeMoveMode(MoveMode::Chase);
                    nextMoveMode = MoveMode::None;
                    PromoteTarget();
                }
            }
            break;
        case MoveMode::Action:
            if (MoveComplite) {
                isActionMode = nextActionMode;
                nextActionMode = ActionMode::None;
                ChangeMoveMode(MoveMode::Action);
                nextMoveMode = MoveMode::None;
                PromoteTarget();
            }
            break;
        case MoveMode::PathMotion:
            if (NavReturned) {
                ChangeMoveMode(MoveMode::PathMotion);  // which clears nextMoveMode
                PromoteTarget();
            }
            break;
        default: break;
    }
}

void CharacterAI::PromoteTarget() {
    if (!nextTarget) return;
    Agent_Target = nextTarget;
    nextTarget = {};
}

}  // namespace kiramo
