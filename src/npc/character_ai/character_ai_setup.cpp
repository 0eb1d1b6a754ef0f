// The brain's set-up: when it wakes, on its first frame, and when it is switched on and off.
#include <string>

#include "characters/bone_script_animation.h"
#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/inventory.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/motion/head_aim.h"
#include "platform/motion/path_follower.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The look's head weight while the brain leads it.
constexpr float kHeadClampWeight = 0.5f;
/// Each step of the ID adds this to the walking speed, so that a class does not march in step.
constexpr float kSpeedPerID = 0.01f;
/// The highest ID of a student: they sit in seats of sixteen.
constexpr int kLastStudentID = 96;
constexpr int kSeatsPerClass = 16;

/// The names a body's mesh object and skeleton root go by, in the order they are looked for.
constexpr std::string_view kMeshNames[] = {"Mesh", "Model", "Kitten_LOD3"};
constexpr std::string_view kRootNames[] = {"root", "altrig:Hips", "PelvisRoot", "sdef:Hips", "Arm_Cat/Base/root_bone"};
/// The school bag among a body's children.
constexpr std::string_view kBagName = "Kaban";

template <std::size_t N>
Ref<SceneObject> FirstChild(const SceneObject& body, const std::string_view (&names)[N]) {
    for (const std::string_view name : names)
        if (Ref<SceneObject> child = body.FindChild(name)) return child;
    return {};
}
}  // namespace

void CharacterAI::FindReferences() {
    SceneObject& body = Object();
    m_Transform = body.transform;
    m_CharacterStatus = body.Get<CharacterStatus>();
    m_chatEvent = body.Get<ChatEvent>();
    m_CharacterAI_Time = body.Get<CharacterAI_Time>();
    m_IsRendered = body.GetInChildren<IsRendered>(Search::IncludeInactive);
    m_Health = body.Get<CharacterHealth>();
    m_NavMeshAgent = body.Get<PathAgent>();
    m_AgentBridge = body.Get<PathAgentBridge>();
    m_Animator = body.Get<AnimationPlayer>();
    m_Rigidbody = body.Get<PhysicsBody>();
    m_RigidbodyCC = body.Get<CharacterMover>();
    for (const Ref<Collider>& collider : body.GetAll<Collider>())
        if (collider->ShapeAs<CapsuleShape>()) {
            m_CapsuleCollider = collider;
            break;
        }
    m_Inventory = body.Get<Inventory>();
    m_LookAt = body.Get<HeadAim>();
    m_PathFollower = body.Get<PathFollower>();
    m_PlayerInput = body.Get<CharacterPlayerInput>();
    m_Sit = body.Get<Sit>();
    m_Sleep = body.Get<Sleep>();
    m_RagdollGenerater = body.Get<RagdollGenerater>();
    m_BoneScriptAnimation = body.GetInChildren<BoneScriptAnimation>(Search::IncludeInactive);
}

void CharacterAI::OnWake() {
    iID = Object().InstanceId();
    FindReferences();
    // A stage dance's clip ends by handing the body back; the brain hears it while it is switched off too.
    Listen(Object(), kDanceEndEvent, *this, [this] { DanceEnd_AIActive(); });
    Listen(Object(), kSitAnimeStartEvent, *this, [this] { SitAnimeStartAnimeOFF(); });
    if (m_CharacterStatus && m_CharacterStatus->MySeat) m_MySeat = m_CharacterStatus->MySeat->Get<SitObject>();
    if (m_LookAt) m_LookAt->headWeight = kHeadClampWeight;
    BoneScriptAnimeAttached = true;
    if (m_RigidbodyCC) {
        m_GenericAnime = Object().Get<GenericAnime>();
        m_Fall = Object().Get<FallAbility>();
    }
    isPlayerChara = static_cast<bool>(m_PlayerInput);
    isDucking = false;
    m_DefaultLayer = {kDefaultLayer};

    // Every brain but a chaser starts in the low-rate mode, which the first distance test that shows it ends.
    if (isMoveMode != MoveMode::Chase) SetAISkip();
    if (m_CharacterStatus && m_CharacterStatus->ID >= 0)
        Speed += kSpeedPerID * static_cast<float>(m_CharacterStatus->ID);
}

void CharacterAI::OnFirstFrame() {
    StartMethod();
    const int id = m_CharacterStatus ? m_CharacterStatus->ID : -1;
    if (id != -1 && id <= kLastStudentID) idSpeed = (id - 1) % kSeatsPerClass;
}

void CharacterAI::StartMethod() {
    SceneObject& body = Object();
    FindReferences();  // the mover adds its body and capsule when it wakes, which may have come after the brain's
    m_MaxCharacter = SystemManager::Instance ? SystemManager::Instance->MaxCharacter : kMaxCharacter;
    Mesh = FirstChild(body, kMeshNames);
    Root = FirstChild(body, kRootNames);
    if (const Ref<Skeleton> skeleton = body.Get<Skeleton>()) CharacterChestT = skeleton->Find(ChestBone);
    if (const Ref<SceneObject> bag = body.FindChild(kBagName)) KabanTrm = bag->transform;
    MoveModeOriginal = isMoveMode;
    if (m_CharacterStatus && m_CharacterStatus->HomePoint) WakeupPos = m_CharacterStatus->HomePoint->LocalPosition();
    if (WakeupPos == Vec3{0}) WakeupPos = body.transform.Position();
    // The wake-up time was drawn when the brain was made, 07:00:00 to 07:04:59.
    if (MobAItimeLoad) {
        if (m_CharacterAI_Time) m_CharacterAI_Time->Next(SkipStart);
        SkipStart = false;
    }
    if (!tmptrm) tmptrm = SceneObject::Create(body.name + " turn");
}

void CharacterAI::OnEnable() {
    if (isPlayerChara || !Disabled) return;
    if (Patrol && !PatrolEnd && isPatrolMode == PatrolMode::NavMesh && isPatroled >= 0 && PatrolPoint &&
        isPatroled < std::ssize(*PatrolPoint))
        NavMeshStart((*PatrolPoint)[static_cast<std::size_t>(isPatroled)]);
    SitRestore();
    const std::string& name = Object().name;
    if (isActionMode == ActionMode::DanceRotate &&
        (name.find("Hakutyo") != std::string::npos || name.find("Leather") != std::string::npos)) {
        if (m_RigidbodyCC) {
            m_RigidbodyCC->SetEnabled(true);
            m_RigidbodyCC->TryStartGenericAnime("DanceRotate", "DanceRotate", false, true, false);
        }
        if (m_Animator) m_Animator->SetEnabled(true);
    }
}

void CharacterAI::SitRestore() {
    if (!SitFlag || !m_Sit || m_Sit->IsActive() || !m_SittingSeat || !m_RigidbodyCC) return;
    SitObject& seat = *m_SittingSeat;
    m_Sit->SetSitObject(seat);
    const Vec3 place = SeatedPlace(seat);
    if (LengthSquared(GetTransform().Position() - place) >= kSitRestoreDistance) m_RigidbodyCC->SetPosition(place);
    m_RigidbodyCC->TryStartAbility(*m_Sit);
}

Vec3 CharacterAI::SeatedPlace(const SitObject& seat) {
    return seat.SitPosition ? seat.SitPosition->Position() : seat.GetTransform().Position();
}

void CharacterAI::SitAnimeStartAnimeOFF() {
    if (m_Sit && m_RigidbodyCC) m_RigidbodyCC->TryStartAbility(*m_Sit);
    CallLater("SitAnimeOFFonNoRender", kSitAnimeOffSeconds, [this] { SitAnimeOFFonNoRender(); });
}

void CharacterAI::SitAnimeOFFonNoRender() {
    if (!IsBodyRendered() && m_Sit && m_Sit->isSat) CharaView(false);
}

void CharacterAI::OnDisable() {
    Disabled = true;
}

void CharacterAI::SetAISkip() {
    LoopControl = true;
    LoopControlBai = LoopControlMax;
}

}  // namespace kiramo
