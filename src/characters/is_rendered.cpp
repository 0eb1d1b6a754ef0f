/*
 * Switches a character's animation, controller and physics off while its mesh is out of sight, and
 * back on when it comes into view. OnWake caches the character's parts, which may be null.
 * OnHidden hands a body with a path agent over to that agent and saves its speed in SpdBU; Show,
 * reached from OnShown or StopBecame, brings the parts back through Restore and RestoreController.
 * AnimatorStop must be set for either direction to switch parts, but _isRendered is kept without
 * it.
 */
#include "characters/is_rendered.h"

#include <algorithm>

#include <fmt/format.h>

#include "characters/bone_script_animation.h"
#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/motion/head_aim.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
/// A body that is not on screen this long after waking is switched off, with StopAnimatorAfterStart.
constexpr float kStopAfterStartSeconds = 2;
/// The fall ability comes back this long after a body is first seen again.
constexpr float kFallOnSeconds = 3;
/// A walker that comes on screen is spread from its fellows at most this often.
constexpr float kTrmHoseiEvery = 30;
constexpr std::string_view kPlayerTag = "Player";

Ref<CharacterStatus> NearestStatus(const SceneObject& object) {
    return object.GetInParents<CharacterStatus>();
}
}  // namespace

float IsRendered::CarriedSpeed(float speed) {
    // A speed under kCarriedLeastSpeed counts as that speed before the pace is applied, and the
    // cap comes last, so the result never passes kCarriedMost.
    return std::min(std::max(speed, kCarriedLeastSpeed) * kCarriedPace, kCarriedMost);
}

bool OffScreen(const Ref<CharacterStatus>& status) {
    return status && status->m_IsRendered && !status->m_IsRendered->_isRendered;
}

void IsRendered::OnWake() {
    DummyReplace = false;
    SceneObject& self = Object();
    if (isCar) {
        if (const Ref<CharacterStatus> status = NearestStatus(self)) status->SetIsRendered(*this);
        return;
    }
    if (!m_Animator) m_Animator = self.GetInParents<AnimationPlayer>();
    if (m_Animator || AnimatorStop || StopAnimatorAfterStart) {
        if (m_Animator) FindCharacterParts(m_Animator->Object());
    }
    // FindCharacterParts overwrites the status with whatever the animator's own object has, which
    // may be none; the nearest one above the mesh then stands in.
    if (!m_CharaStatus) m_CharaStatus = NearestStatus(self);
    if (m_CharaStatus) {
        m_CharaStatus->SetIsRendered(*this);
        // This is the body's mesh; a girl's skirt is a mesh of its own under it, or beside it.
        if (const Ref<Model> body = self.Get<Model>()) m_CharaStatus->m_SkinnedMeshBody = body;
        Ref<SceneObject> skirt = self.FindChild("Skirt");
        if (!skirt && self.Parent()) skirt = self.Parent()->FindChild("Skirt");
        if (m_CharaStatus->Sex == 1 && skirt)
            if (const Ref<Model> mesh = skirt->Get<Model>()) m_CharaStatus->m_SkinnedMeshSkirt = mesh;
    }
    if (StopAnimatorAfterStart)
        CallLater("AnimatorStopAfterStart", kStopAfterStartSeconds, [this] { AnimatorStopAfterStart(); });
}

void IsRendered::FindCharacterParts(SceneObject& character) {
    m_Character = character;
    m_RigidbodyCC = character.Get<CharacterMover>();
    m_CharaStatus = character.Get<CharacterStatus>();
    m_Health = character.Get<CharacterHealth>();
    m_Sit = character.Get<Sit>();
    m_Sleep = character.Get<Sleep>();
    m_Swim = character.Get<SwimAbility>();
    m_Ride = character.Get<Ride>();
    m_Rigidbody = character.Get<PhysicsBody>();
    for (const Ref<Collider>& collider : character.GetAll<Collider>())
        if (collider->ShapeAs<CapsuleShape>()) {
            m_CapsureCollider = collider;
            break;
        }
    m_NavMeshAgentBridge = character.Get<PathAgentBridge>();
    m_NavMeshAgent = character.Get<PathAgent>();
    m_CharacterAI = character.Get<CharacterAI>();
    m_BoneScriptAnimation = character.Get<BoneScriptAnimation>();
    m_LookAtIK = character.Get<HeadAim>();
    m_Fall = character.Get<FallAbility>();
    // Holds whether the agent was on at waking; OnHidden can raise it later but never clears it.
    isNavMesh = m_NavMeshAgent && m_NavMeshAgent->IsEnabled();
}

void IsRendered::AnimatorStopAfterStart() {
    if (_isRendered || !m_Character) return;
    Raise(*m_Character, CharacterEvents::kOnAllowGameplayInput, false);
    if (m_Animator) m_Animator->SetEnabled(false);
    if (isNavMesh && m_NavMeshAgentBridge) m_NavMeshAgentBridge->SetEnabled(false);
    // Made kinematic before the capsule goes off, so that the body does not drop through the floor
    // with nothing to hold it up.
    if (m_Rigidbody) m_Rigidbody->SetKinematic(true);
    if (m_CapsureCollider) m_CapsureCollider->SetEnabled(false);
    if (m_RigidbodyCC) m_RigidbodyCC->SetEnabled(false);
}

bool IsRendered::IsLimp() const {
    const Ref<RagdollGenerater> ragdoll = m_Character ? m_Character->Get<RagdollGenerater>() : Ref<RagdollGenerater>{};
    return ragdoll && ragdoll->isRagDoll;
}

void IsRendered::OnHidden() {
    // Set ahead of the checks, so that OffScreen also answers rightly for cars, players and
    // ragdolls, which are otherwise left alone.
    _isRendered = false;
    if (!IsEnabled() || !m_Character || isCar || m_Character->tag == kPlayerTag) return;
    if (IsLimp() || !AnimatorStop || Object().tag == kPlayerTag) return;

    if (m_Animator) m_Animator->SetEnabled(false);
    if (m_LookAtIK) m_LookAtIK->SetEnabled(false);
    if (m_RigidbodyCC) m_RigidbodyCC->SetEnabled(false);
    if (m_NavMeshAgent && m_NavMeshAgent->IsEnabled()) isNavMesh = true;
    if (!isNavMesh || !m_NavMeshAgent) return;

    // The agent alone carries the body while no one sees it.
    m_NavMeshAgent->movesBody = m_NavMeshAgent->turnsBody = false;
    if (m_NavMeshAgentBridge && m_NavMeshAgentBridge->IsEnabled()) {
        m_NavMeshAgentBridge->SetEnabled(false);
        // A bridge that had already handed the body to the agent gives it back to the controller as it goes off,
        // as happens to a body that got up out of sight.
        if (m_RigidbodyCC) m_RigidbodyCC->SetEnabled(false);
    }
    // The agent is set to where the body stands before it may move it, or it could pull the body
    // to an outdated place of its own.
    m_NavMeshAgent->SetNextPosition(m_Character->transform.Position());
    m_NavMeshAgent->movesBody = m_NavMeshAgent->turnsBody = true;
    // Saved before the change, so that Restore has the walking speed to put back. A second hide
    // with no Show between would save the carried speed instead.
    SpdBU = m_NavMeshAgent->speed;
    m_NavMeshAgent->speed = CarriedSpeed(m_NavMeshAgent->speed);

    // A swimmer is carried by the agent too, but keeps its velocity, freezing and capsule as they
    // are.
    if (m_Swim && m_Swim->IsActive()) return;
    if (m_Rigidbody) {
        m_Rigidbody->SetVelocity({});
        m_Rigidbody->SetFrozen(Freeze::All);
    }
    if (m_CapsureCollider) m_CapsureCollider->SetEnabled(false);
}

void IsRendered::OnShown() {
    // Because this check is here and not in Show, StopBecame brings a body back even with this
    // component switched off.
    if (!IsEnabled()) return;
    Show();
}

void IsRendered::Show() {
    _isRendered = true;
    if (isCar) return;
    const bool dead = m_Health && m_Health->CurrentHealth() <= 0;
    // A dead body coming on screen is put back into its ragdoll, unless it lies there already with its animation off.
    if (dead && m_Character)
        if (const Ref<RagdollGenerater> ragdoll = m_Character->Get<RagdollGenerater>();
            ragdoll && !(ragdoll->isRagDoll && m_Animator && !m_Animator->IsEnabled())) {
            Log::Info(fmt::format("{} Ragdoll Replay m_RagdollGenerater.isRagDoll={} m_Animator.enabled={}",
                                  m_Character->name, ragdoll->isRagDoll, m_Animator && m_Animator->IsEnabled()));
            ragdoll->RagdollON(0);
        }
    // A body in its ragdoll must not get its animator and controller back, so a living but limp
    // one stops here as well.
    if (IsLimp() || dead) return;
    if (AnimatorStop) Restore();
}

bool IsRendered::SitsWithoutCollider() const {
    return m_Sit && m_Sit->IsActive() && m_Sit->m_SitObject && !m_Sit->m_SitObject->ColliderON;
}

bool IsRendered::HeldByAbility() const {
    // While one of these runs, RestoreController leaves the body's gravity and freezing as they
    // stand.
    return (m_Sit && m_Sit->IsActive()) || (m_Sleep && m_Sleep->IsActive()) || (m_Ride && m_Ride->IsActive());
}

void IsRendered::Restore() {
    if (m_Animator) m_Animator->SetEnabled(true);
    // A brain that found its body off screen as it came within sight switched its speech off with the animator;
    // seen, it hears and answers again.
    if (m_Character)
        if (const Ref<ChatEvent> speech = m_Character->Get<ChatEvent>()) speech->SetEnabled(true);
    if (isNavMesh && m_NavMeshAgent && m_NavMeshAgent->HasPath() && m_Character) {
        // The agent lets go of the body before RestoreController switches the controller on, so
        // that the two do not both move it.
        m_NavMeshAgent->movesBody = m_NavMeshAgent->turnsBody = false;
        m_NavMeshAgent->SetEnabled(true);
        if (SpdBU > 0) m_NavMeshAgent->speed = SpdBU;
        m_NavMeshAgent->SetNextPosition(m_Character->transform.Position());
    }
    const Ref<CharacterAI> brain = m_CharacterAI;
    if (m_RigidbodyCC) {
        // A body in a scripted bone pose stays as the pose holds it, controller and physics off.
        if (m_BoneScriptAnimation && m_BoneScriptAnimation->IsEnabled()) return;
        RestoreController();
    } else {
        if (!m_CapsureCollider) return;
        m_CapsureCollider->SetEnabled(true);
        if (m_Rigidbody) m_Rigidbody->SetKinematic(false);
        if (!brain) return;
    }
    if (brain) {
        brain->LoopControl = false;
        brain->LoopControlBai = 1;
    }
}

void IsRendered::RestoreController() {
    const Ref<CharacterAI> brain = m_CharacterAI;
    if (brain && !brain->Root) brain->StartMethod();
    if (brain && brain->Root && !brain->Root->IsActiveSelf()) brain->Root->SetActive(true);
    m_RigidbodyCC->SetEnabled(true);
    if (m_NavMeshAgentBridge && m_NavMeshAgent && m_NavMeshAgent->IsEnabled()) m_NavMeshAgentBridge->SetEnabled(true);
    if (m_Rigidbody) m_Rigidbody->SetKinematic(false);
    if (m_CapsureCollider) {
        // Someone on a seat without a collider keeps the capsule off, yet it is still made solid
        // below, ready for when it is switched on.
        if (!SitsWithoutCollider()) m_CapsureCollider->SetEnabled(true);
        m_CapsureCollider->SetTrigger(false);
    }
    // The flag goes up on the first return, even when the ability is missing or already on, so the
    // delayed call is scheduled at most once.
    if (!FallON) {
        FallON = true;
        if (m_Fall && !m_Fall->IsEnabled())
            CallLater("FallOnInvoke", kFallOnSeconds, [this] {
                if (!m_Fall) return;
                m_Fall->SetEnabled(true);
                m_Fall->TryStop();
            });
    }
    if (!HeldByAbility()) {
        if (brain && brain->UseGravity) m_RigidbodyCC->SetUsesGravity(true);
        // Replaces the full freeze from OnHidden, so that the body can move again but not tip
        // over.
        if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::Rotation);
    }
    if (brain && brain->Patrol) {
        // With TrmHosei last run at 100 seconds, coming into view at 120 skips it and at 131 runs
        // it; ZatudanStart is called both times.
        if (Clock::Now() - TrmHoseiTime > kTrmHoseiEvery) {
            TrmHoseiTime = static_cast<float>(Clock::Now());
            brain->TrmHosei();
        }
        brain->ZatudanStart();
    }
}

void IsRendered::StartBecame() {
    // Nothing is switched off yet; the flag takes effect at the next OnHidden.
    AnimatorStop = true;
}

void IsRendered::StopBecame() {
    // Show must run while AnimatorStop is still true, as it calls Restore only then; with the two
    // lines swapped, a body hidden earlier would stay switched off. It also marks the body as seen
    // until the next OnHidden.
    Show();
    AnimatorStop = false;
}

void IsRendered::UnLockFreezePositionYInvoke() {
    // Acts only on a body frozen in exactly this way, so a full freeze set by OnHidden in the
    // meantime stays.
    if (m_Rigidbody && m_Rigidbody->Frozen() == Freeze::PositionY) m_Rigidbody->SetFrozen(Freeze::Rotation);
}

void IsRendered::DebugLog(std::string_view message) {
    Log::Info(message);
}

void IsRendered::DebugLogError(std::string_view message) {
    Log::Error(message);
}

}  // namespace kiramo
