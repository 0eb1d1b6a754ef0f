// The teacher's blackboard walk: along the board from point to point, writing a piece at each.
#include "characters/controller/character_health.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/generic_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/motion/head_aim.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "world/lessons/school_itagaki_manager.h"

namespace kiramo {

namespace {
/// A board point's side, from the school's root: the western classroom of a floor lies below this x, the eastern
/// above the other; between them is no board.
constexpr float kLeftBoardBelowX = -10, kRightBoardAboveX = -5;
/// A board point's floor, by its height from the school's root: below the first, between the next two, or above
/// the last. Points between those bands stand on no floor.
constexpr float kGroundFloorBelow = 2, kFirstFloorFrom = 3, kFirstFloorTo = 6, kSecondFloorAbove = 7;
/// How much the walking speed grows in each step, back up to the speed it had.
constexpr float kSpeedUpPerStep = 0.1f;
/// Off screen the body moves straight at this many times its speed.
constexpr float kUnseenPace = 4;
/// The writing, which ends by itself.
constexpr std::string_view kWriting = "Itagaki";
}  // namespace

int CharacterAI::ItagakiPlace(const Vec3& local) {
    int side = -1;
    if (local.x < kLeftBoardBelowX)
        side = 0;
    else if (local.x > kRightBoardAboveX)
        side = 1;
    int floor = -1;
    if (local.y < kGroundFloorBelow)
        floor = 0;
    else if (local.y > kFirstFloorFrom && local.y < kFirstFloorTo)
        floor = 1;
    else if (local.y > kSecondFloorAbove)
        floor = 2;
    return side < 0 || floor < 0 ? -1 : floor * 2 + side;
}

bool CharacterAI::GenericAbilityActive() const {
    if (!m_RigidbodyCC) return false;
    for (const Ref<CharacterAbility>& ability : m_RigidbodyCC->Abilities())
        if (ability->IsActive() && dynamic_cast<const GenericAbility*>(ability.Get())) return true;
    return false;
}

void CharacterAI::Itagaki(const std::vector<Ref<Transform>>& /*PointTrms*/,
                          const std::vector<Ref<SceneObject>>& /*Objs*/) {
    Itagaki();
}

void CharacterAI::Itagaki() {
    if (!Patrol) return;
    static const std::vector<Ref<Transform>> kNoRoute;
    const std::vector<Ref<Transform>>& route = PatrolPoint ? *PatrolPoint : kNoRoute;
    if (PatrolEnd && !GenericAbilityActive()) {
        if (ControllerEnabled()) {
            StopMove(true);
            // The lesson is over: the player seated in it may have earned its trophy.
            if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->SitAreaCheckAll({});
        }
        MoveComplite = true;
        Patrol = false;
        CheckComplite();
    }
    const bool alive = !m_Health || m_Health->CurrentHealth() > 0;
    if (route.empty() || !alive || PatrolEnd) return;

    if (isPatroled == -1) {
        if (m_Sit && m_Sit->IsActive() && m_RigidbodyCC) m_RigidbodyCC->TryStopAbility(*m_Sit, true);
        isPatroled = 0;
        Agent_Target = route[0];
        if (m_IsRendered) m_IsRendered->isNavMesh = false;
        Speedtmp = Speed;
        if (m_LookAt) m_LookAt->SetEnabled(false);
    }
    if (!Agent_Target || isPatrolMode != PatrolMode::Point) return;

    if (m_NavMeshAgent) m_NavMeshAgent->SetEnabled(false);
    if (m_AgentBridge) m_AgentBridge->SetEnabled(false);
    if (m_Animator) m_Animator->SetEnabled(ControllerEnabled());
    const Vec3 to = Agent_Target->Position() - GetTransform().Position();
    distance = glm::dot(to, to);
    if (distance > kItagakiArrive) {
        if (Speed < Speedtmp) Speed += kSpeedUpPerStep;
        if (ControllerEnabled()) {
            Steer(1);
        } else {
            FaceFlat(FlatTarget());
            if (m_Rigidbody) m_Rigidbody->SetKinematic(true);
            SetCapsule(false);
            MoveStraight(Clock::Delta() * Speed * kUnseenPace * static_cast<float>(LoopControlBai));
        }
        return;
    }
    ItagakiArrive();
}

void CharacterAI::ItagakiArrive() {
    const std::vector<Ref<Transform>>& route = *PatrolPoint;
    static const std::vector<Ref<SceneObject>> kNoPieces;
    const std::vector<Ref<SceneObject>>& pieces = SceneObjects ? *SceneObjects : kNoPieces;
    if (Speed > 0) Speedtmp = Speed;
    Speed = 0;
    const Transform& point = *Agent_Target;
    if (isPatroled >= 0 && isPatroled < static_cast<int>(pieces.size()) && pieces[isPatroled]) {
        // The piece's board, two levels up, goes onto the board of the classroom the point lies in.
        const Ref<SceneObject> parent = pieces[isPatroled]->Parent();
        const Ref<SceneObject> board = parent ? parent->Parent() : Ref<SceneObject>{};
        const int place = ItagakiPlace(point.LocalPosition());
        const Ref<SchoolItagakiManager>& boards = SchoolItagakiManager::Instance;
        if (board && place >= 0 && boards && boards->ItagakiPos[place]) {
            const Transform& at = *boards->ItagakiPos[place];
            board->transform.SetPose(at.Position(), at.Rotation());
        }
        ItagakiNum = isPatroled;
        CallLater("ItagakiInvoke", kItagakiShowDelay, [this] { ItagakiInvoke(); });
    }
    GetTransform().SetRotation(FromEuler(0, ToEuler(point.LocalRotation()).y, 0));
    ++isPatroled;
    if (m_RigidbodyCC) {
        m_RigidbodyCC->StopAllAbilities();
        m_RigidbodyCC->TryStartGeneric(kWriting);
    }
    if (m_LookAt) m_LookAt->SetEnabled(false);
    if (isPatroled >= static_cast<int>(route.size()) || !route[isPatroled]) {
        if (PatrolLoop)
            isPatroled = 0;
        else
            PatrolEnd = true;
    }
    if (!PatrolEnd) Agent_Target = route[isPatroled];
}

void CharacterAI::ItagakiInvoke() {
    if (!SceneObjects) return;
    const std::vector<Ref<SceneObject>>& pieces = *SceneObjects;
    if (ItagakiNum >= 0 && ItagakiNum < static_cast<int>(pieces.size()) && pieces[ItagakiNum])
        pieces[ItagakiNum]->SetActive(true);
}

}  // namespace kiramo
