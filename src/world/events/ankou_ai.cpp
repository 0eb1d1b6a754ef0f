/*
 * Drives a fish that chases a living person who touches it, leaps and fastens itself to their
 * head. `OnTriggerEnter` picks the target, and `OnPhysicsStep` then acts by `isMode`: chase,
 * readied jump, leap, hold. `EatHeadCheck` hangs the fish from the head with its body frozen, and
 * `RigidbodyON` undoes that, giving it back to its first parent and to physics. Once health is
 * gone, each step goes to `StepDeath` instead.
 */
#include "world/events/ankou_ai.h"

#include "core/hub/system_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "world/lessons/kateika_manager.h"

namespace kiramo {

void AnkouAI::OnWake() {
    if (!m_Animator) m_Animator = Object().Get<AnimationPlayer>();
    if (!m_Rigidbody) m_Rigidbody = Object().Get<PhysicsBody>();
    if (!m_Health) m_Health = Object().Get<Health>();
    // Kept because fastening to a head changes the parent, and `RigidbodyON` needs the first one
    // to put the fish back.
    if (Object().Parent()) ParentTrm = Object().Parent()->transform;
    Started = true;
    // The leap's clips call on the fish as they end.
    Listen(Object(), Event<>{"Jumping"}, *this, [this] { Jumping(); });
    Listen(Object(), Event<>{"EatHeadCheckT"}, *this, [this] { EatHeadCheckT(); });
}

void AnkouAI::AnimeSet(Anime aID) {
    isAnime = aID;
    if (m_Animator) m_Animator->SetInt(kStateParameter, static_cast<int>(aID));
}

// Health is not touched here: unless it is above zero by the next physics step, the death starts
// over.
void AnkouAI::ResetDeath() {
    isDie = false;
    DieAnimeCnt = 0;
    // Back on its dish, it waits for a new touch: neither its old target nor the perch it may have died on.
    Target = {};
    Head_T = {};
    isMode = Mode::None;
    TargetChangeWait = 0;
    if (m_SphereCollider) m_SphereCollider->SetEnabled(true);
    if (m_CapsuleCollider) m_CapsuleCollider->SetEnabled(false);
    if (m_BoxCollider) m_BoxCollider->SetTrigger(false);
    if (m_Animator) m_Animator->SetEnabled(true);
    AnimeSet(Anime::Walk);
    if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::None);
}

void AnkouAI::RigidbodyON() {
    if (ParentTrm) Object().SetParent(Ref<SceneObject>(ParentTrm->Object()));
    if (m_Rigidbody) {
        // The full freeze comes from holding on to a head. Loosening it to rotation alone lets the
        // fish move again without physics tipping it over.
        if (m_Rigidbody->Frozen() == Freeze::All) m_Rigidbody->SetFrozen(Freeze::Rotation);
        m_Rigidbody->SetUsesGravity(true);
        m_Rigidbody->SetKinematic(false);
    }
    if (m_CapsuleCollider) m_CapsuleCollider->SetEnabled(false);
    if (m_BoxCollider) m_BoxCollider->SetTrigger(false);
}

void AnkouAI::OnTriggerEnter(const Collider& other) {
    if (isDie || isMode == Mode::EatHead || TargetChangeWait > 0) return;
    // Only a body touches it: the sensing rings round the town's people reach far across a room.
    if (other.IsTrigger()) return;
    SceneObject& body = other.Object();
    if (body.tag != "Player" && body.tag != "Character 1" && body.tag != "Character 2") return;
    const Ref<Health> health = body.Get<Health>();
    if (!health || health->CurrentHealth() <= 0) return;
    Target = body;
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    Head_T = skeleton ? skeleton->Find(Bone::Head) : Ref<Transform>{};
    isMode = Mode::Chase;
    RigidbodyON();
    // Until this runs out no new touch is taken. It runs down only in steps that reach the end of
    // `OnPhysicsStep`, so not while the hub's place is other than `SchoolIn`.
    TargetChangeWait = kTargetWait;
}

// Without a head bone the target's own position serves, so callers must have checked `Target`
// first.
Vec3 AnkouAI::Aim() const {
    return Head_T ? Head_T->Position() : Target->transform.Position();
}

void AnkouAI::CheckCanAttackDistance() {
    if (!Target) return;
    const Vec3 way = Target->transform.Position() - GetTransform().Position();
    isMode = glm::dot(way, way) > kAttackSquared ? Mode::Chase : Mode::JumpReady;
}

// `bl` decides what a miss does: true sends the fish back to the chase, while the leap passes
// false so that it carries on.
void AnkouAI::EatHeadCheck(bool bl) {
    if (!Target) return;
    const Vec3 way = Aim() - GetTransform().Position();
    if (glm::dot(way, way) < kOnHeadSquared) {
        Object().SetParent(Head_T ? Ref<SceneObject>(Head_T->Object()) : Target);
        if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::All);
        if (m_BoxCollider) m_BoxCollider->SetTrigger(true);
        if (m_SphereCollider) m_SphereCollider->SetEnabled(false);
        if (m_CapsuleCollider) m_CapsuleCollider->SetEnabled(true);
        isMode = Mode::EatHead;
        AnimeSet(Anime::EatHead);
    } else if (bl) {
        isMode = Mode::Chase;
    }
}

void AnkouAI::Jumping() {
    isMode = Mode::Jumping;
    AnimeSet(Anime::Jump);
}

void AnkouAI::MoveToward(const Vec3& to, float pace, float seconds) {
    Transform& self = GetTransform();
    Vec3 way = to - self.Position();
    const float distance = glm::length(way);
    if (distance <= 0) return;
    way /= distance;
    // Capping the step at the distance left prevents overshoot: at pace 2, a 0.02 second step
    // covers 0.04, but only 0.03 if that is all that remains.
    self.SetPosition(self.Position() + way * std::min(distance, pace * seconds));
    // Only the level part of the way sets the facing, so the fish does not pitch up in a leap, and
    // a purely vertical move leaves its rotation alone.
    const Vec3 level{way.x, 0, way.z};
    if (glm::dot(level, level) > 0) self.SetRotation(Facing(Normalized(level)));
}

void AnkouAI::StepDeath(float seconds) {
    if (!isDie) {
        isDie = true;
        // The lesson counts its fish: the last one beaten by fighting clears it.
        if (const Ref<KateikaManager> lesson = KateikaManager::Instance)
            lesson->CheckClear(KateikaManager::EventName::Ankou);
        RigidbodyON();
    }
    // An animator still switched on means the turn belly up is yet to come. Switching it off below
    // makes the turn and the push happen once.
    if (!m_Animator || !m_Animator->IsEnabled()) return;
    DieAnimeCnt += seconds;
    if (DieAnimeCnt <= kBellyUpAfter) return;
    m_Animator->SetEnabled(false);
    const Vec3 angles = ToEuler(GetTransform().Rotation());
    GetTransform().SetRotation(FromEuler(angles.x, angles.y, 180));
    if (m_Rigidbody) m_Rigidbody->ApplyForce(kBellyUpPush);
}

void AnkouAI::OnPhysicsStep() {
    const float seconds = Clock::Delta();
    // Tested before the target, so that a fish with nobody to chase can die too.
    if (m_Health && m_Health->CurrentHealth() <= 0) {
        StepDeath(seconds);
        return;
    }
    if (!Target) return;
    Transform& self = GetTransform();
    if (const Vec3 local = self.LocalPosition(); local.y < kLostBelow)
        self.SetLocalPosition({local.x, kLostBackTo, local.z});
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (!hub || hub->m_CharaPlace != SystemManager::PlaceID::SchoolIn) return;

    switch (isMode) {
        case Mode::Rotate: {
            AnimeSet(Anime::Walk);
            const Vec3 angles = ToEuler(self.Rotation());
            self.SetRotation(FromEuler(angles.x, angles.y - kRotateStep, angles.z));
            CheckCanAttackDistance();
            break;
        }
        case Mode::Chase:
            AnimeSet(Anime::Walk);
            MoveToward(Target->transform.Position(), Speed * kChasePace, seconds);
            CheckCanAttackDistance();
            break;
        case Mode::JumpReady:
            // Leaving this mode at once starts the ready pose a single time; no case then steers
            // the fish until the "Jumping" event arrives.
            isMode = Mode::None;
            AnimeSet(Anime::JumpReady);
            break;
        case Mode::Jumping:
            // The aim is taken anew each step, so the leap follows a moving head.
            MoveToward(Aim(), Speed * kJumpPace, seconds);
            EatHeadCheck(false);
            break;
        case Mode::EatHead:
            // Fastening made the box a trigger, so a solid one means the hold was undone, as
            // `RigidbodyON` does, and the distance has to be tested again.
            if (m_BoxCollider && !m_BoxCollider->IsTrigger()) EatHeadCheck(true);
            self.SetLocalPose(kOnHead, FromEuler(kOnHeadTurn));
            break;
        default: break;
    }
    TargetChangeWait -= seconds;
}

}  // namespace kiramo
