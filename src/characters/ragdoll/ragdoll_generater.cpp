#include "characters/ragdoll/ragdoll_generater.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/controller/damage_visualization.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_manager.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/foot_placement.h"
#include "platform/character/health.h"
#include "platform/character/ragdoll.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
constexpr std::string_view kPlayerTag = "Player";
/// How fast a knock-down throws the top of a body, in metres a second for each newton second of the blow, and how
/// much upward besides, against the push along the ground. However hard the blow, the top goes no faster than
/// kThrowMaxSpeed: a water jet's push is a thousand times a punch's, and it knocks a person over, a few metres off,
/// not across the town and onto a roof.
constexpr float kThrowPerImpulse = 0.3f, kThrowLift = 0.25f, kThrowMaxSpeed = 6;
/// The top of a standing body, in metres, against which the parts' heights are measured.
constexpr float kStandingHeight = 1.5f;
/// The town's frame slots on which dead bodies are looked at.
constexpr int kCullSlots[] = {0, 15};

template <class T>
void Switch(const Ref<T>& component, bool on) {
    if (component && component->IsEnabled() != on) component->SetEnabled(on);
}

void Turn(const Ref<Transform>& bone, const Vec3& degrees) {
    if (bone) bone->SetLocalEuler(degrees);
}

/// The template's shape with the trunk and thighs weighed as every person's are, and eased out of what they overlap
/// slowly, so that a body falling against a wall does not jump away from it.
std::shared_ptr<const RagdollShape> Weighed(const RagdollShape& source) {
    constexpr float kSpineMass = 4, kHipsAndThighMass = 3, kTrunkDepenetration = 2;
    auto shape = std::make_shared<RagdollShape>(source);
    for (RagdollShape::Part& part : shape->parts) {
        if (part.bone == Bone::Spine)
            part.mass = kSpineMass;
        else if (part.bone == Bone::Hips || part.bone == Bone::LeftUpperLeg || part.bone == Bone::RightUpperLeg)
            part.mass = kHipsAndThighMass;
        else
            continue;
        part.maxDepenetrationSpeed = kTrunkDepenetration;
    }
    return shape;
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void RagdollGenerater::OnWake() {
    SceneObject& body = Object();
    if (!m_Health) m_Health = body.Get<Health>();
    if (!m_Rigidbody) m_Rigidbody = body.Get<PhysicsBody>();
    if (!m_CharacterStatus) m_CharacterStatus = body.Get<CharacterStatus>();
    if (!m_Animator) m_Animator = body.Get<AnimationPlayer>();
    if (!m_CapsuleCollider)
        if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) m_CapsuleCollider = mover->Capsule();
    if (!m_CharacterIK) m_CharacterIK = body.Get<FootPlacement>();
    if (!m_CharacterAI) m_CharacterAI = body.Get<CharacterAI>();
    if (!m_DamageVisualization) m_DamageVisualization = body.Get<DamageVisualization>();
    m_Ragdoll = body.Get<Ragdoll>();
    if (!m_Ragdoll) m_Ragdoll = body.Add<Ragdoll>();
    // A body given no template of its own falls in the town's of its sex and skeleton.
    if (!RagdollCopy) {
        const Ref<RagdollManager> manager =
            RagdollManager::Instance ? RagdollManager::Instance : FindFirst<RagdollManager>();
        if (manager)
            RagdollCopy =
                manager->For(m_CharacterStatus ? m_CharacterStatus->Sex : 0, SystemManager::isAltRigModel(body));
    }
    RagdollSet(RagdollCopy);
    PoseArmDown();
    Initialized = true;
}

void RagdollGenerater::RagdollSet(Ref<SceneObject> obj) {
    if (!obj) {
        Log::Error("RagdollCopy==null " + Object().name);
        return;
    }
    RagdollCopy = obj;
    const Ref<RagdollTemplate> source = obj->Get<RagdollTemplate>();
    if (!source || !source->shape || !source->shape->Find(Bone::Head))
        Log::Error(fmt::format("The ragdoll template {} of {} has no head", obj->name, Object().name));
    // The parts are made from the first template the body falls with; a later one changes only RagdollCopy.
    if (source && source->shape && m_Ragdoll && !m_Ragdoll->shape) m_Ragdoll->shape = Weighed(*source->shape);

    const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
    if (!skeleton) return;
    struct Field {
        Ref<Transform> RagdollGenerater::*transform;
        Bone RagdollGenerater::*bone;
    };
    static constexpr Field kFields[] = {
        {&RagdollGenerater::Head_T, &RagdollGenerater::HeadBone},
        {&RagdollGenerater::UpperBody_T, &RagdollGenerater::UpperBody},
        {&RagdollGenerater::ArmL_T, &RagdollGenerater::ArmL},
        {&RagdollGenerater::Arm2L_T, &RagdollGenerater::Arm2L},
        {&RagdollGenerater::ArmR_T, &RagdollGenerater::ArmR},
        {&RagdollGenerater::Arm2R_T, &RagdollGenerater::Arm2R},
        {&RagdollGenerater::LegL_T, &RagdollGenerater::LegL},
        {&RagdollGenerater::KneeL_T, &RagdollGenerater::KneeL},
        {&RagdollGenerater::LegR_T, &RagdollGenerater::LegR},
        {&RagdollGenerater::KneeR_T, &RagdollGenerater::KneeR},
        {&RagdollGenerater::Chest_T, &RagdollGenerater::Chest},
        {&RagdollGenerater::Chest2_T, &RagdollGenerater::Chest2},
        {&RagdollGenerater::ShoulderL_T, &RagdollGenerater::ShoulderL},
        {&RagdollGenerater::ShoulderR_T, &RagdollGenerater::ShoulderR},
        {&RagdollGenerater::HandL_T, &RagdollGenerater::HandL},
        {&RagdollGenerater::HandR_T, &RagdollGenerater::HandR},
        {&RagdollGenerater::FootL_T, &RagdollGenerater::FootL},
        {&RagdollGenerater::FootR_T, &RagdollGenerater::FootR},
    };
    for (const Field& field : kFields)
        if (!(this->*field.transform)) this->*field.transform = skeleton->Find(this->*field.bone);
    if (!Hip_T) {
        Hip_T = skeleton->Find(Hip);
        if (Hip_T) PosRoot = Hip_T->Position();
    }
}

bool RagdollGenerater::Dead() const {
    return m_Health && m_Health->CurrentHealth() <= 0;
}

void RagdollGenerater::BoundsFollowBones(bool follow) {
    if (!m_CharacterStatus) return;
    for (const Ref<Model>& model : {m_CharacterStatus->m_SkinnedMeshBody, m_CharacterStatus->m_SkinnedMeshSkirt})
        if (const auto skinned = model ? dynamic_cast<SkinnedModel*>(model.Get()) : nullptr)
            skinned->SetBoundsFollowBones(follow);
}

void RagdollGenerater::MeleeColliderON(bool on) {
    if (!m_CharacterStatus || !m_CharacterStatus->m_MeleeWeapon) return;
    for (const Ref<Collider>& collider : m_CharacterStatus->m_MeleeWeapon->Object().GetAll<Collider>())
        collider->SetEnabled(on);
}

void RagdollGenerater::RagdollON(float OffTimer) {
    if (isRagDoll || (m_Ragdoll && m_Ragdoll->IsLimp() && !m_Ragdoll->IsFrozen())) {
        Switch(m_Animator, false);
        return;
    }
    isRagDoll = true;
    // The dead lie where the carry probe looks for them.
    if (Dead() && Hip_T) Hip_T->Object().SetLayer(GameLayers::kRagdoll);
    if (m_Ragdoll) m_Ragdoll->SetLimp(true);
    Switch(m_Animator, false);
    BoundsFollowBones(true);
    MeleeColliderON(false);
    if (OffTimer > 0) CallLater(std::string(kRagdollOFF), OffTimer, [this] { RagdollOFF(); });

    SceneObject& body = Object();
    Switch(m_CapsuleCollider, false);
    if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::All);
    Switch(m_CharacterIK, false);
    if (body.tag != kPlayerTag) Switch(body.Get<CharacterMover>(), false);
    Switch(m_CharacterAI, false);
    // The hands let go of what the task had put in them: up again, the body runs off or takes up another task.
    if (m_CharacterAI) m_CharacterAI->WillDestroyObjReset();
}

void RagdollGenerater::RagdollOFF() {
    if (Dead() || !m_Ragdoll || m_Ragdoll->Parts().empty()) return;
    SceneObject& body = Object();
    // Where it lies decides where it stands, before the limbs are gathered back.
    const Vec3 hips = Hip_T ? Hip_T->Position() : body.transform.Position();
    const bool wasRagdoll = isRagDoll;
    m_Ragdoll->SetLimp(false);
    // Up again, it is no longer one to be carried off.
    if (Hip_T) Hip_T->Object().SetLayer(body.Layer());
    BoundsFollowBones(false);
    MeleeColliderON(true);
    Switch(m_Animator, true);
    Switch(m_CharacterIK, true);
    if (m_Rigidbody) {
        m_Rigidbody->SetVelocity({});
        m_Rigidbody->SetAngularVelocity({});
        m_Rigidbody->ResetInertia();
    }
    const Ref<CharacterMover> mover = body.Get<CharacterMover>();
    if (wasRagdoll && body.tag != kPlayerTag && mover)
        mover->TryStartGenericAnime(std::string(kGetUp), std::string(kGetUp), false, false, true);
    isRagDoll = false;
    // A body that is up already (the end of getting up switches the ragdoll off once more) stays where it stands.
    if (wasRagdoll) body.transform.SetPose(hips, FromEuler(0, body.transform.Euler().y, 0));
    Switch(m_CapsuleCollider, true);
    if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::Rotation);
    if (body.tag != kPlayerTag) {
        Switch(mover, true);
        Switch(m_CharacterAI, true);
    }
    RagdollCount = 0;
    if (m_DamageVisualization && m_DamageVisualization->IsActive() && mover)
        mover->TryStopAbility(*m_DamageVisualization, true);
    // Up again where nobody sees it, the body rests as it would had it left the screen standing: lying, it was
    // kept awake.
    if (m_CharacterStatus)
        if (const Ref<IsRendered> seen = m_CharacterStatus->m_IsRendered; seen && !seen->_isRendered) seen->OnHidden();
}

void RagdollGenerater::RagdollFreeze() {
    if (m_Ragdoll) m_Ragdoll->Freeze();
    isRagDollDestroy = true;
}

void RagdollGenerater::AddExplosionForceRigidbodies(float Impact, const Vec3& Pos, float Radius) {
    if (m_Rigidbody) m_Rigidbody->ApplyExplosion(Impact, Pos, Radius, Push::Impulse);
    const std::size_t parts = m_Ragdoll ? m_Ragdoll->Parts().size() : 0;
    Log::Info(fmt::format("{} ragdoll rigid bodies: {}", Object().name, parts));
    if (!m_Ragdoll || !m_Ragdoll->IsLimp() || m_Ragdoll->IsFrozen()) return;
    // The blow throws the limbs too, or a knocked-down body would only crumple where it stood: away from it along
    // the ground, the higher a part the faster, so that the body tips over as it goes.
    const Vec3 feet = GetTransform().Position();
    for (const Ref<PhysicsBody>& part : m_Ragdoll->Parts()) {
        if (!part) continue;
        const Vec3 at = part->GetTransform().Position();
        Vec3 away = at - Pos;
        away.y = 0;
        if (Radius > 0 && glm::length(away) > Radius) continue;
        away = LengthSquared(away) > 0 ? glm::normalize(away) : -GetTransform().Forward();
        const float height = std::clamp((at.y - feet.y) / kStandingHeight, 0.0f, 1.0f);
        const float speed = std::min(Impact * kThrowPerImpulse, kThrowMaxSpeed) * height;
        part->ApplyForce((away + kUp * kThrowLift) * speed, Push::VelocityChange);
    }
}

void RagdollGenerater::OnFrame() {
    if (isRagDoll) CullDeadBody();
    if (RagDollONTest) {
        RagDollONTest = false;
        RagdollON(kTestOffTimer);
    }
}

void RagdollGenerater::CullDeadBody() {
    const Ref<SystemManager>& hub = SystemManager::Instance;
    const int slot = *SystemManager::FrameCnt;
    if (!hub || (slot != kCullSlots[0] && slot != kCullSlots[1])) return;
    if (!m_CharacterAI || !m_CharacterAI->Root || !Dead()) return;
    if (RagdollCount < kCullAfterSeconds) {
        RagdollCount += Clock::Delta();
        return;
    }
    const Vec3 hips = Hip_T ? Hip_T->Position() : GetTransform().Position();
    const float dx = std::abs(hips.x - hub->Mx), dz = std::abs(hips.z - hub->Mz);
    const auto show = [](const Ref<SceneObject>& object, bool on) {
        if (object && object->IsActiveSelf() != on) object->SetActive(on);
    };
    show(m_CharacterAI->Mesh, dx <= kMeshOffDistance && dz <= kMeshOffDistance);
    show(m_CharacterAI->Root, dx <= kRootOffDistance && dz <= kRootOffDistance);
}

void RagdollGenerater::ResetRootPosition() {
    if (Hip_T) Hip_T->SetPosition(PosRoot);
}

void RagdollGenerater::ResetTransform() {
    if (Hip_T) GetTransform().SetPosition(Hip_T->Position());
}

void RagdollGenerater::ZeroHipTransform() {
    if (Hip_T) Hip_T->SetLocalPosition({});
}

void RagdollGenerater::ResetVelocity() {
    if (!m_Ragdoll) return;
    for (const Ref<PhysicsBody>& part : m_Ragdoll->Parts()) {
        if (!part) continue;
        part->SetVelocity({});
        part->SetAngularVelocity({});
        part->ResetInertia();
    }
}

void RagdollGenerater::UpdateOffScreenON() {
    BoundsFollowBones(true);
}

void RagdollGenerater::HeadRB_ONOFF(bool bl) {
    if (!m_Ragdoll) return;
    if (const Ref<PhysicsBody> head = m_Ragdoll->Part(HeadBone)) head->SetKinematic(bl);
}

void RagdollGenerater::FistColOFF() {
    MeleeColliderON(false);
    if (!m_CharacterStatus || !m_CharacterStatus->m_MeleeWeapon || !KneeR_T) return;
    if (const Ref<Collider> kick = FindCollider<CapsuleShape>(KneeR_T->Object())) kick->SetEnabled(false);
    if (const Ref<PhysicsBody> leg = KneeR_T->Object().Get<PhysicsBody>()) {
        leg->SetKinematic(true);
        leg->SetUsesGravity(false);
        leg->SetFrozen(Freeze::All);
    }
}

void RagdollGenerater::IsNAN_and_IsInfinityReset() {
    for (const Ref<Transform>& bone : {HandR_T, LegR_T, FootL_T, FootR_T})
        if (bone && !Finite(bone->LocalPosition())) bone->SetLocalPosition({});
}

void RagdollGenerater::RagdollCopyObjDissapear() {
    if (RagdollCopy) RagdollCopy->SetActive(false);
}

void RagdollGenerater::PoseArmDown() {
    if (!ArmL_T) return;
    Turn(ArmL_T, {0, 0, 80});
    Turn(ArmR_T, {0, 0, -80});
}

void RagdollGenerater::PoseReset() {
    for (const Ref<Transform>& bone : {Head_T, Hip_T, Chest_T, Chest2_T, UpperBody_T, ShoulderL_T, ShoulderR_T})
        Turn(bone, {});
    Turn(ArmL_T, {0, 0, 80});
    Turn(ArmR_T, {0, 0, -80});
    for (const Ref<Transform>& bone : {Arm2L_T, Arm2R_T, LegL_T, LegR_T, KneeL_T, KneeR_T, FootL_T, FootR_T})
        Turn(bone, {});
}

void RagdollGenerater::PoseShoulderDown() {
    PoseReset();
    Turn(Hip_T, {37, 5, 4});
    Turn(Chest_T, {40, 0, 0});
    Turn(Chest2_T, {40, -4, 3});
    Turn(UpperBody_T, {40, 0, 0});
    Turn(ShoulderL_T, {-3.3f, 13.4f, 0.17f});
    Turn(ShoulderR_T, {-3, -11, -0.137f});
    Turn(ArmL_T, {-5, 67.226f, -27.979f});
    Turn(ArmR_T, {-6.659f, -67.226f, 20});
    Turn(Arm2L_T, {5, 20, 2.4f});
    Turn(Arm2R_T, {12.5f, -12.4f, -1.24f});
    Turn(HandL_T, {-6.259f, -0.154f, -0.169f});
    Turn(LegL_T, {-44, 0, 1.4f});
    Turn(LegR_T, {-50, 0, 0.4f});
    Turn(KneeL_T, {21, 0.3f, 1.2f});
    Turn(KneeR_T, {22, -0.7f, -1.2f});
    Turn(FootL_T, {32, -1, 1});
    Turn(FootR_T, {26, 1.6f, 2});
}

void RagdollGenerater::PoseDrive() {
    Turn(ShoulderL_T, {133.164f, -158.956f, -59});
    Turn(ShoulderR_T, {106.98f, 89.57f, 4.35f});
    Turn(ArmL_T, {42.6f, -40.74f, -55.4f});
    Turn(ArmR_T, {69.21f, -10.85f, 25.6f});
    Turn(Arm2L_T, {7.287f, 4.625f, -70.4f});
    Turn(Arm2R_T, {18.896f, -3.5f, 86.097f});
    Turn(HandL_T, {-4.874f, 4.14f, 1.531f});
    Turn(HandR_T, {-8.853f, -9.267f, 0.631f});
}

}  // namespace kiramo
