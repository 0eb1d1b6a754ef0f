// Culling by distance, the switching of a body's simulation, the low-rate mode and the spreading offset.
//
// The distance test compares the two level axes apart, with no square roots, and a hidden body costs no animation,
// controller, contacts, gravity or speech: up to 150 brains share the physics step this way.
#include <cmath>

#include "characters/controller/character_health.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/motion/head_aim.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
using PlaceID = Places::PlaceID;

/// View distances in metres along each level axis, by where the body and the player are.
constexpr float kSportsGroundView = 100;  ///< A body on the sports ground or the baseball field.
constexpr float kInSchoolFromGrounds = 8;
constexpr float kInSchoolView = 18;
constexpr float kOtherFloorView = 0;
constexpr float kFromSchoolToGrounds = 25;
constexpr float kTownView = 45;  ///< Also of a body that is always shown.
constexpr float kMinimumView = 2;
/// Heights further apart than this are on different floors of the school.
constexpr float kFloorApart = 2;
/// After showing a body, the engine's own view test is consulted this much later.
constexpr float kRenderedCheckDelay = 0.1f;

/// The spreading offsets of TrmHosei, by seat index 1 to 15, in metres.
constexpr Vec3 kTrmHosei[] = {
    {0, 0, 0},         {0.3f, 0, 0},     {0, 0, 0.3f},     {0.3f, 0, 0.3f},  {-0.3f, 0, 0}, {0, 0, -0.3f},
    {-0.3f, 0, -0.3f}, {0.3f, 0, -0.3f}, {-0.3f, 0, 0.3f}, {0.6f, 0, 0},     {0, 0, 0.6f},  {0.6f, 0, 0.3f},
    {0.3f, 0, 0.6f},   {-0.3f, 0, 0.6f}, {0.3f, 0, -0.6f}, {0.6f, 0, -0.3f},
};

bool HoldsOn(CharacterAI::MoveMode mode) {
    using enum CharacterAI::MoveMode;
    return mode == Chase || mode == Attack || mode == Defend || mode == Runaway;
}
}  // namespace

float CharacterAI::BaseViewDistance(PlaceID body, PlaceID player, float heightApart, float far) {
    if (body == PlaceID::SchoolGround || body == PlaceID::SchoolBaseBall) return kSportsGroundView;
    if (body == PlaceID::SchoolIn) {
        if (player == PlaceID::SchoolOut) return kInSchoolFromGrounds;
        if (player != PlaceID::SchoolIn) return kInSchoolView;
        return std::abs(heightApart) <= kFloorApart ? kInSchoolView : kOtherFloorView;
    }
    if (player == PlaceID::SchoolIn) return body == PlaceID::SchoolOut ? kFromSchoolToGrounds : kInSchoolView;
    return far;
}

float CharacterAI::CorrectedViewDistance(float base, int correction, bool otherFloor, float far) {
    if (otherFloor || far <= kMinimumView) return base;
    return std::max(base + static_cast<float>(correction), kMinimumView);
}

Vec3 CharacterAI::TrmHoseiOffset(int index) {
    if (index < 0 || index >= std::ssize(kTrmHosei)) return {};
    return kTrmHosei[index];
}

bool CharacterAI::SitActive() const {
    return m_Sit && m_Sit->IsActive();
}

bool CharacterAI::SitsFrozen() const {
    return SitActive() && m_Sit->m_SitObject && m_Sit->m_SitObject->Freeze;
}

bool CharacterAI::IsBodyRendered() const {
    return m_IsRendered && m_IsRendered->_isRendered;
}

bool CharacterAI::DistanceTest(float& viewDistance) {
    viewDistance = kTownView;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (VisibleAlways || !hub) return true;

    pos = GetTransform().Position();
    const PlaceID place = hub->NowPlace(pos);
    const PlaceID player = hub->m_CharaPlace;
    float far = kTownView;
    if (isSniper)
        if (const Ref<Camera> camera = Camera::Main()) far = camera->farClip;
    const float base = BaseViewDistance(place, player, hub->My - pos.y, far);
    const bool otherFloor = place == PlaceID::SchoolIn && player == PlaceID::SchoolIn && base == kOtherFloorView;
    viewDistance = CorrectedViewDistance(base, *SystemManager::FpsMinusDistance, otherFloor, far);

    const bool visible = std::abs(pos.x - hub->Mx) <= viewDistance && std::abs(pos.z - hub->Mz) <= viewDistance;
    if (!visible && m_LookAt) m_LookAt->SetEnabled(false);
    const bool meshShown = Mesh && Mesh->IsActiveSelf();
    const bool rootShown = Root && Root->IsActiveSelf();
    if (visible != meshShown || visible != rootShown) {
        VisibleMesh(visible);
        if (!isCarDrive) {
            CharaView(visible);
            if (visible) CallLater("IsRenderedCheck", kRenderedCheckDelay, [this] { IsRenderedCheck(); });
        }
    }

    if (!LoopControl) return true;
    --LoopControlNum;
    if (LoopControlNum == 0 || StepSlot() == frameCnt) return true;
    if (LoopControlNum < 0) LoopControlNum = LoopControlMax;
    return false;
}

void CharacterAI::VisibleMesh(bool bl) {
    if (Mesh) Mesh->SetActive(bl);
    if (Root) Root->SetActive(bl);
}

void CharacterAI::IsRenderedCheck() {
    if (m_IsRendered && !m_IsRendered->_isRendered) CharaView(false);
}

void CharacterAI::AnimeOFF_NoRender() {
    if (!IsBodyRendered()) CharaView(false);
}

void CharacterAI::CharaView(bool cVisible) {
    if (cVisible && m_Health && m_Health->CurrentHealth() <= 0) return;
    if (m_Animator) m_Animator->SetEnabled(cVisible);
    if (m_chatEvent) m_chatEvent->SetEnabled(cVisible);
    // Out of view a dead body's ragdoll is left as it lies: its culling stops too.
    if (m_RagdollGenerater) m_RagdollGenerater->SetEnabled(cVisible);
    if (m_Rigidbody && UseGravity) m_Rigidbody->SetKinematic(!cVisible);

    if (!cVisible) {
        if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::All);
        const Ref<SaveGameManager> save = SaveGameManager::Instance;
        if (save && save->SkipAI && !HoldsOn(isMoveMode)) SetAISkip();
    } else if (!SitsFrozen() && !ColliderOFF_Freeze) {
        // A seat that freezes its sitter keeps it frozen, and its brain at the low rate.
        if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::Rotation);
        LoopControl = false;
        LoopControlBai = 1;
    }

    // A seated body keeps its controller as the sit ability left it, and a rider as the ride left it.
    if (m_RigidbodyCC && !SitActive() && !InTheSaddle()) m_RigidbodyCC->SetEnabled(cVisible);
    if (!ColliderOFF_Freeze && m_CapsuleCollider) {
        m_CapsuleCollider->SetEnabled(cVisible);
        if (cVisible) m_CapsuleCollider->SetTrigger(false);
    }
    if (UseGravity && m_RigidbodyCC) m_RigidbodyCC->SetUsesGravity(cVisible);

    if (m_AgentBridge && m_AgentBridge->IsEnabled() && !ControllerEnabled()) {
        // A bridge that had handed an unseen body to its agent hands it back to the controller as it goes off: a
        // hidden body keeps its controller off and stays kinematic, or a route walked straight would steer a
        // controller that cannot move a frozen body, and the walker would stand where it was hidden.
        m_AgentBridge->SetEnabled(false);
        if (!cVisible) {
            if (m_RigidbodyCC && !SitActive()) m_RigidbodyCC->SetEnabled(false);
            if (m_Rigidbody && UseGravity) m_Rigidbody->SetKinematic(true);
        }
        if (AgentHasPath()) SetAgentMovesBody(true);
    }
    // A body walking on the walk mesh keeps walking while hidden, carried by its agent; a rider goes on its mount.
    if (BodyFrozen() && AgentEnabled() && AgentHasPath() && !InTheSaddle()) {
        SetAgentMovesBody(true);
        if (m_AgentBridge) m_AgentBridge->SetEnabled(false);
        if (m_RigidbodyCC) m_RigidbodyCC->SetEnabled(false);
        if (m_Animator) m_Animator->SetEnabled(false);
    }
}

void CharacterAI::LoopControlRangeEnterCheck(float cDistance) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !PatrolPoint) return;
    Transform& body = GetTransform();
    const Vec3 at = body.Position();
    if (std::abs(at.y - hub->My) > kFloorApart) return;
    const float half = cDistance / 2;
    const std::vector<Ref<Transform>>& route = *PatrolPoint;
    const auto point = [&](int index) -> Ref<Transform> {
        return index >= 0 && index < std::ssize(route) ? route[static_cast<std::size_t>(index)] : Ref<Transform>{};
    };
    const Ref<Transform> previous = point(isPatroled - 1);
    if (!(std::abs(at.x - hub->Mx) < half && std::abs(at.z - hub->Mz) < half && isPatroled > 0 && previous &&
          hub->GetDistancePlayer(at) < hub->GetDistancePlayer(previous->Position())))
        return;

    // Back into the player's surroundings a point or two behind, away from the player, to walk on from there.
    body.SetPosition(previous->Position());
    const Ref<Transform> before = point(isPatroled - 2);
    if (isPatroled - 2 > 0 && before &&
        hub->GetDistancePlayer(previous->Position()) < hub->GetDistancePlayer(before->Position())) {
        body.SetPosition(before->Position());
        --isPatroled;
        Agent_Target = point(isPatroled);
    }
    TrmHosei();
    if (m_RigidbodyCC) m_RigidbodyCC->SetPosition(body.Position());
    LoopControl = false;
    LoopControlBai = 1;
}

void CharacterAI::TrmHosei() {
    GetTransform().Move(TrmHoseiOffset(idSpeed));
}

}  // namespace kiramo
