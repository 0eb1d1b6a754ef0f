#include "characters/controller/carry.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "characters/character_status.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/foot_placement.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
void Play(CharacterMover& mover, std::string_view state) {
    mover.TryStartGenericAnime(std::string(state), std::string(state), false, false, false);
}

void SwitchColliders(SceneObject& body, bool on) {
    for (const Ref<Collider>& collider : body.GetAllInChildren<Collider>(Search::IncludeInactive))
        collider->SetEnabled(on);
}

/// The column swept out from the carrier to find room for a body put down: from a little above the carrier's feet to
/// above its head, and thinner than anyone's capsule, so that it does not start inside a wall the carrier stands
/// against (a sweep does not see what it starts in).
constexpr float kDropRadius = 0.2f, kDropBottom = 0.45f, kDropTop = 1.6f;
/// Kept besides between the column and what stops it, so that a body folded over a shoulder has room.
constexpr float kDropMargin = 0.15f;
/// The ways tried after straight ahead, in degrees round from it: the nearest first.
constexpr float kDropTurns[] = {45, -45, 90, -90, 135, -135, 180};

/// How far the body can go from the carrier along `way` before it meets something, up to `reach`.
float Room(const Transform& carrier, const Vec3& way, float reach) {
    const Vec3 feet = carrier.Position(), up = carrier.Up();
    const Physics::Capsule column{feet + up * (kDropBottom + kDropRadius), feet + up * (kDropTop - kDropRadius),
                                  kDropRadius};
    // The carrier's own hit boxes (a fist, say) are no wall.
    for (const CastHit& hit : Physics::CastCapsuleAll(column, way, reach + kDropMargin))
        if (hit.collider && !hit.collider->Object().IsWithin(carrier.Object()))
            return std::max(hit.distance - kDropMargin, 0.0f);
    return reach;
}
}  // namespace

Vec3 Carry::DropPoint() const {
    const Transform& carrier = GetTransform();
    const Vec3 up = carrier.Up();
    float best = -1;
    Vec3 bestWay = carrier.Forward();
    for (int i = -1; i < static_cast<int>(std::size(kDropTurns)); ++i) {
        const Vec3 way = i < 0 ? carrier.Forward() : AroundAxis(up, kDropTurns[i]) * carrier.Forward();
        const float room = Room(carrier, way, kDropReach);
        if (room >= kDropReach) return carrier.Position() + way * kDropReach + up * kDropHeight;
        if (room > best) {
            best = room;
            bestWay = way;
        }
    }
    return carrier.Position() + bestWay * best + up * kDropHeight;
}

void Carry::OnWake() {
    if (m_CarryLayer < 0) m_CarryLayer = GameLayers::kRagdoll;
    if (!m_RagdollGenerater) m_RagdollGenerater = Object().Get<RagdollGenerater>();
    Listen(Object(), Event<>{kCarryFinishEnd}, *this, [this] { SetCarryFinish(false); });
}

void Carry::SetCarryFinish(bool finished) {
    const Ref<AnimationPlayer> animator = Object().Get<AnimationPlayer>();
    if (animator && animator->Set().HasParameter(kCarryFinish)) animator->SetBool(kCarryFinish, finished);
}

bool Carry::CanStart() {
    if (m_CarryParentBU) return false;
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!hub || !hub->m_CharacterStatus || !hub->m_CharacterStatus->RagdollChara) return false;
    if (!m_RagdollGenerater) m_RagdollGenerater = Object().Get<RagdollGenerater>();
    if (!m_RagdollGenerater || m_RagdollGenerater->isRagDoll) return false;
    m_CarryObject = hub->m_CharacterStatus->RagdollChara;
    return true;
}

std::string_view Carry::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::UpperBody ? kCarrying : std::string_view{};
}

void Carry::ChangeIndicator(bool shown) {
    CharacterAbility::ChangeIndicator(shown);
    if (m_TextIndicator) m_TextIndicator->SetActive(shown);
}

void Carry::Started() {
    if (!m_CarryObject) return;
    // The probe finds a limb; the body is the one that walks.
    const Ref<CharacterMover> carriedMover = m_CarryObject->GetInParents<CharacterMover>();
    if (!carriedMover) {
        m_CarryObject = {};
        Mover().TryStopAbility(*this, true);
        return;
    }
    SceneObject& carried = carriedMover->Object();
    m_CarryObject = carried;
    SetCarryFinish(false);
    const Ref<RagdollGenerater> ragdoll = carried.Get<RagdollGenerater>();

    // The passenger: its brain, feet and controller off, its body still, its ragdoll stopped in the lift's pose and
    // nothing of it solid.
    if (ragdoll) ragdoll->UpdateOffScreenON();
    if (const Ref<CharacterAI> brain = carried.Get<CharacterAI>()) {
        brain->SetEnabled(false);
        brain->StopMove(true);
    }
    if (const Ref<FootPlacement> feet = carried.Get<FootPlacement>()) feet->SetEnabled(false);
    carriedMover->Stop();
    carriedMover->SetEnabled(false);
    PhysicsBody& body = carriedMover->Body();
    body.SetFrozen(Freeze::All);
    body.SetKinematic(true);
    if (ragdoll) {
        ragdoll->ResetVelocity();
        ragdoll->ResetTransform();
        ragdoll->RagdollFreeze();
        ragdoll->FistColOFF();
        ragdoll->HeadRB_ONOFF(false);
    }
    carriedMover->Capsule().SetEnabled(false);
    SwitchColliders(carried, false);

    // Onto the right shoulder, laid as the carrier's rig needs.
    m_CarryParentBU = carried.Parent() ? carried.Parent()->transform : Ref<Transform>{};
    if (m_RagdollGenerater && m_RagdollGenerater->ShoulderR_T)
        carried.SetParent(m_RagdollGenerater->ShoulderR_T->Object(), Keep::LocalPose);
    const Ref<SystemManager>& hub = SystemManager::Instance;
    const bool altRig = hub && hub->m_Character && SystemManager::isAltRigModel(*hub->m_Character);
    carried.transform.SetLocalPose(altRig ? kAltRigPosition : kPosition, FromEuler(altRig ? kAltRigEuler : kEuler));

    Play(*carriedMover, kCarried);
    if (const Ref<AnimationPlayer> animator = carried.Get<AnimationPlayer>()) animator->SetEnabled(true);
    Play(*carriedMover, kCarried);
    if (ragdoll) {
        ragdoll->ZeroHipTransform();
        ragdoll->PoseShoulderDown();
    }
    if (const Ref<CharacterStatus> status = carried.Get<CharacterStatus>(); status && ragdoll)
        ragdoll->UpdateOffScreenON();
    carriedMover->TryStopGenericAnime();
    Play(*carriedMover, kCarried);
    if (const Ref<CharacterAI> brain = carried.Get<CharacterAI>()) brain->StopMove(true);
    CallLater(std::string(kStopInvoke), kStopInvokeSeconds, [this] { CarryObjStopInvoke(); });
}

void Carry::CarryObjStopInvoke() {
    if (!m_CarryObject || !IsActive()) return;
    if (const Ref<CharacterAI> brain = m_CarryObject->Get<CharacterAI>()) brain->StopMove(false);
}

void Carry::AnimeON() {
    if (!IsActive() || !m_CarryObject) return;
    if (const Ref<AnimationPlayer> animator = m_CarryObject->Get<AnimationPlayer>()) animator->SetEnabled(true);
    if (const Ref<CharacterMover> mover = m_CarryObject->Get<CharacterMover>()) Play(*mover, kCarried);
}

void Carry::Stopped() {
    CancelCalls(kStopInvoke);
    if (m_CarryObject) {
        SceneObject& carried = *m_CarryObject;
        carried.SetParent(m_CarryParentBU ? Ref<SceneObject>(m_CarryParentBU->Object()) : Ref<SceneObject>{},
                          Keep::WorldPose);
        const Ref<CharacterMover> carriedMover = carried.Get<CharacterMover>();
        if (carriedMover) carriedMover->TryStopGenericAnime();
        if (const Ref<AnimationPlayer> animator = carried.Get<AnimationPlayer>()) animator->SetEnabled(false);
        // A step ahead of the carrier and a little up, to fall from there; the body's colliders are still off, so
        // only the world is in the way.
        carried.transform.SetPosition(DropPoint());
        carried.transform.SetLocalRotation(Quat{1, 0, 0, 0});
        SwitchColliders(carried, true);
        if (carriedMover) carriedMover->Capsule().SetEnabled(false);
        if (const Ref<RagdollGenerater> ragdoll = carried.Get<RagdollGenerater>()) {
            ragdoll->isRagDoll = false;
            ragdoll->RagdollON(0);
        }
    }
    m_CarryObject = {};
    m_CarryParentBU = {};
    SetCarryFinish(true);
}

}  // namespace kiramo
