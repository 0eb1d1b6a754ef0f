/*
 * Lays a character on a bed and gets it up again. A bed must first be handed over through
 * SetSleepObject; CanStart then accepts it, Started readies the body and chooses the place, and
 * Settle brings the body there and calls InPosition on arrival. While the sleep is active,
 * MoveStep heals the sleeper and watches for the stick or the loss of the bed. Stopped undoes what
 * Started and InPosition changed, relying on what they remembered in members such as marked_,
 * capsuleOff_ and CIK_ON.
 */
#include "characters/controller/sleep.h"

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/foot_placement.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

// Looks up only what is still unset, so references assigned beforehand are kept. Inactive
// colliders are gathered too, since they may be switched on later.
void Sleep::OnWake() {
    SceneObject& body = Object();
    if (!m_Rigidbody) m_Rigidbody = body.Get<PhysicsBody>();
    if (m_Colliders.empty()) m_Colliders = body.GetAllInChildren<Collider>(Search::IncludeInactive);
    if (!m_Fall) m_Fall = body.Get<FallAbility>();
    if (!m_CharacterIK) m_CharacterIK = body.Get<FootPlacement>();
    if (!m_CharacterStatus) m_CharacterStatus = body.Get<CharacterStatus>();
    if (!m_Sit) m_Sit = body.Get<Sit>();
    if (!m_Health) m_Health = body.Get<CharacterHealth>();
}

void Sleep::SetSleepObject(SleepObject& obj) {
    m_SleepObject = obj;
    m_SleepEventObject = obj;
}

// Withdraws the offer. During a sleep it also ends it: the next MoveStep finds no bed and stops
// the ability.
void Sleep::SetSleepObject(std::nullptr_t) {
    m_SleepObject = nullptr;
    m_SleepEventObject = nullptr;
}

bool Sleep::IsPlayer() const {
    return Object().tag == "Player";
}

// The body's size is kept by its Sit ability; a body without one counts as Middle1.
CharacterHeightTypeID Sleep::Height() const {
    return m_Sit ? m_Sit->CharacterHeightType : CharacterHeightTypeID::Middle1;
}

// There is no search for a bed in reach as Sit has, and CanSleep is not asked here: whoever hands
// the bed over decides.
bool Sleep::CanStart() {
    if (!m_SleepEventObject) return false;
    m_SleepObject = m_SleepEventObject;
    return true;
}

void Sleep::IgnoreBed(bool ignore) {
    if (!m_SleepObject) return;
    for (const Ref<Collider>& bedCollider : m_SleepObject->Object().GetAllInChildren<Collider>()) {
        if (!bedCollider->IsEnabled()) continue;
        // Ignoring touches only own colliders that are enabled and active, but restoring covers
        // them all, so one switched off during the sleep does not go on passing through the bed.
        for (const Ref<Collider>& own : m_Colliders)
            if (own && (!ignore || (own->IsEnabled() && own->Object().IsActive()))) bedCollider->Ignore(*own, ignore);
    }
}

void Sleep::Started() {
    SleepObject& bed = *m_SleepObject;
    // Drawn once per sleep and stored, so that StateFor names the same state until the sleeper
    // gets up. An empty list gives an empty name.
    isAnimeName = AnimeName.empty() ? std::string() : AnimeName[Random().Int(0, static_cast<int>(AnimeName.size()))];
    CIK_ON = m_CharacterIK && m_CharacterIK->IsEnabled();
    if (m_CharacterIK) m_CharacterIK->SetEnabled(false);
    CharacterMover& mover = Mover();
    if (m_Fall && m_Fall->IsActive()) mover.TryStopAbility(*m_Fall, true);
    if (const Ref<AnimationPlayer> animator = Object().Get<AnimationPlayer>()) animator->SetEnabled(true);
    IgnoreBed(true);
    // Taken before this sleeper marks it: someone lies there already.
    Soine = !bed.Sleeping.empty() && bed.Sleeping[0];
    // Filled by GetSitPosition and given back through FreeBeds in Stopped, so it must stay
    // untouched in between.
    marked_.clear();
    target_ = bed.GetSitPosition(GetTransform().Position(), Height(), &marked_);
    // Remembered here rather than read from the bed later, so that the capsule comes back even if
    // the bed is gone by then.
    capsuleOff_ = !bed.ColliderON;
    if (capsuleOff_) mover.SetCapsuleMode(CapsuleMode::Off);
    FallON = true;
    ArmSeatAction(Object(), bed.ActionType);
    if (bed.Freeze && m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::All);
    if (!FallON && m_Fall) m_Fall->SetEnabled(false);
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->BlobShadow)
        hub->BlobShadow->SetActive(false);
    Settle({target_->Position(), target_->Rotation()}, bed.MoveInstant || OffScreen(m_CharacterStatus),
           m_MinMoveToTargetSpeed, [this] { InPosition(); });
    TellGuards(true);
}

void Sleep::TellGuards(bool sleeping) {
    if (!m_CharacterStatus) return;
    // A copy, so that the loop stays valid if starting a guard's sleep changes the list.
    const std::vector<Ref<SceneObject>> guards = *m_CharacterStatus->DefenderChara;
    for (const Ref<SceneObject>& guard : guards) {
        const Ref<CharacterAI> brain = guard ? guard->Get<CharacterAI>() : Ref<CharacterAI>{};
        if (!brain) continue;
        brain->isDefendCharaSleep = sleeping;
        // A bed holds one sleeper, but one made for two takes the guard in beside.
        const Ref<Sleep> guardSleep = guard->Get<Sleep>();
        const Ref<CharacterMover> guardMover = guard->Get<CharacterMover>();
        if (!sleeping || !m_SleepObject || !m_SleepObject->SleepNearDefender || !guardSleep || !guardMover) continue;
        // The limit is held against a squared length: a limit of 25 would mean 5 units away.
        const float sqrDistance = LengthSquared(guard->transform.Position() - GetTransform().Position());
        if (sqrDistance >= kGuardJoinsDistance || !m_SleepObject->CanSleep()) continue;
        // Handed over before the start, because the guard's CanStart refuses without a bed.
        guardSleep->SetSleepObject(*m_SleepObject);
        guardSleep->m_SleepEventObject = m_SleepObject;
        guardMover->TryStartAbility(*guardSleep);
        brain->NavMeshOFF();
    }
}

SeatAbility::Pose Sleep::HeldAt() {
    if (!target_) return {GetTransform().Position(), GetTransform().Rotation()};
    return {target_->Position(), target_->Rotation()};
}

void Sleep::InPosition() {
    // The bed went while the body walked to it.
    if (!m_SleepObject) return;
    SleepObject& bed = *m_SleepObject;
    // Only the player raises SleepOnFlag and the hub's flags: sitting at once, sat after
    // kSettleSeconds.
    if (IsPlayer()) {
        if (const Ref<SystemManager> hub = SystemManager::Instance) hub->isCharacterSitting = true;
        if (bed.TrophySitCheck)
            if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->SitAreaCheckAll({});
        SleepOnFlag = true;
        CallLater("isSatON", kSettleSeconds, [this] { isSatON(); });
    }
    if (bed.IsKinematicON && m_Rigidbody) {
        m_Rigidbody->SetKinematic(true);
        m_Rigidbody->SetFrozen(Freeze::All);
    }
    if (bed.ParentSet) Object().SetParent(bed.Object());
}

void Sleep::isSatON() {
    // Stopped clears the flag, so a call that comes due after getting up does nothing.
    if (!SleepOnFlag) return;
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->isCharacterSat = true;
}

// The view points into isAnimeName and holds only until the next Started replaces it.
std::string_view Sleep::StateFor(AnimationLayer layer) const {
    if (!IsSeated()) return {};
    return layer == AnimationLayer::Base || layer == AnimationLayer::UpperBody ? std::string_view(isAnimeName)
                                                                               : std::string_view{};
}

// A kinematic or fully frozen body gets its steps from here, so that the stick is still heard and
// the bed's loss noticed.
void Sleep::OnPhysicsStep() {
    if (IsActive() && m_Rigidbody && (m_Rigidbody->IsKinematic() || m_Rigidbody->Frozen() == Freeze::All)) MoveStep();
}

bool Sleep::MoveStep() {
    if (IsActive() && !m_SleepObject) {
        Mover().TryStopAbility(*this, true);
        return true;
    }
    // Lying, the body's own forward points up: the stick pulled back is the way out of bed.
    if (Mover().Wish().z < -kStandInput) {
        Mover().TryStopAbility(*this, true);
        return true;
    }
    // Healing starts only once the body lies in place, not on the way, and is given per step, so
    // its pace follows the step rate.
    if (IsSeated() && m_Health && m_Health->CurrentHealth() < m_Health->maxHealth) m_Health->Heal(kHealPerStep);
    return SeatAbility::MoveStep();
}

void Sleep::ChangeIndicator(bool shown) {
    SeatAbility::ChangeIndicator(shown);
    if (m_TextIndicator) m_TextIndicator->SetActive(shown);
}

void Sleep::Stopped() {
    SeatAbility::Stopped();
    TellGuards(false);
    Soine = false;
    // Foot placement returns only if it was on when the sleep began.
    if (CIK_ON && m_CharacterIK) m_CharacterIK->SetEnabled(true);
    if (OffScreen(m_CharacterStatus))
        if (const Ref<AnimationPlayer> animator = Object().Get<AnimationPlayer>(); animator && animator->IsEnabled())
            animator->SetEnabled(false);
    CharacterMover& mover = Mover();
    if (capsuleOff_) mover.SetCapsuleMode(CapsuleMode::Solid);
    capsuleOff_ = false;
    // Null when the bed was destroyed or withdrawn; the steps below that need its settings are
    // then skipped.
    SleepObject* bed = m_SleepObject ? m_SleepObject.Get() : nullptr;
    if (bed != nullptr && bed->IsKinematicON && m_Rigidbody) {
        m_Rigidbody->SetKinematic(false);
        m_Rigidbody->SetFrozen(Freeze::Rotation);
    }
    // Without a bed its ParentSet can't be asked, so a body that still has a parent is taken out
    // from under it.
    if ((bed != nullptr && bed->ParentSet) || (bed == nullptr && Object().Parent())) Object().SetParent(nullptr);
    StandUpright();
    if (bed != nullptr) {
        IgnoreBed(false);
        EndSeatAction(Object(), bed->ActionType);
        if (bed->Freeze && m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::Rotation);
        bed->FreeBeds(marked_);
    }
    marked_.clear();
    // Each sleep uses up its offer: another needs a new SetSleepObject.
    m_SleepEventObject = nullptr;
    if (!FallON && m_Fall) m_Fall->SetEnabled(true);
    SleepOnFlag = false;
    if (IsPlayer())
        if (const Ref<SystemManager> hub = SystemManager::Instance) {
            hub->isCharacterSitting = false;
            hub->isCharacterSat = false;
        }
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->BlobShadow)
        hub->BlobShadow->SetActive(true);
    target_ = nullptr;
}

}  // namespace kiramo
