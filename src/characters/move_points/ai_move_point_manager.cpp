/*
 * Keeps the town's chains of move points and moves things along points or paths. The manager
 * records the ends of each chain on its first frame, and the chain lookup compares against those
 * records, not against where the points are now. ObjectMovePoint steps its object toward the
 * current point on each physics step and picks the next point in a rarer arrival test. The trigger
 * and the school path only pass settings on, to a brain and to a path follower.
 */
#include "characters/move_points/ai_move_point_manager.h"

#include <cmath>

#include "core/game_layers.h"
#include "npc/character_ai/character_ai.h"
#include "platform/motion/path_follower.h"
#include "platform/motion/spline_path.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The path that townspeople take into the school.
constexpr const char* kSchoolPath = "SchoolIN1";
/// The tag of friendly characters, who set their pace in a speed-up stretch.
constexpr const char* kFriendlyTag = "Character 1";
/// A mover turns toward its next point at this fraction of its speed, in radians a second.
constexpr float kTurnPerSpeed = 1.0f / 20;
}  // namespace

void AI_MovePointManager::OnWake() {
    Instance = this;
}

void AI_MovePointManager::OnFirstFrame() {
    layerMask = LayerSet{GameLayers::kMovePoint};
    // Each chain's ends, sized from the chains themselves.
    Pointlink.assign(m_movePoints.size(), std::vector<Vec3>(2, Vec3{0}));
    for (std::size_t i = 0; i < m_movePoints.size(); ++i) {
        const Ref<MovePoints> chain = m_movePoints[i];
        // A missing or empty chain keeps its entry, with both ends at the origin, so that the
        // indices of Pointlink and m_movePoints still match.
        if (!chain || chain->MovePoint.empty()) continue;
        if (chain->MovePoint.front()) Pointlink[i][0] = chain->MovePoint.front()->Position();
        if (chain->MovePoint.back()) Pointlink[i][1] = chain->MovePoint.back()->Position();
    }
}

std::vector<std::vector<Ref<Transform>>> AI_MovePointManager::SearchWayPoint(const Vec3& BeginPoint,
                                                                             const Vec3& EndPoint) const {
    std::vector<std::vector<Ref<Transform>>> way;
    bool begun = false;
    // Before the first frame Pointlink is empty, so the search finds nothing.
    for (std::size_t i = 0; i < m_movePoints.size() && i < Pointlink.size(); ++i) {
        const Ref<MovePoints> chain = m_movePoints[i];
        if (!chain) continue;
        // The comparison has no tolerance: a start even slightly off the recorded position matches
        // no chain.
        if (!begun && Pointlink[i][0] == BeginPoint) {
            way.push_back(chain->MovePoint);
            begun = true;
        }
        if (Pointlink[i][1] == EndPoint) {
            way.push_back(chain->MovePoint);
            break;
        }
    }
    return way;
}

void ObjectMovePoint::MoveStart() {
    if (pnum > 0) return;
    scnt = 0;
    pnum = 0;
    SetEnabled(true);
}

void ObjectMovePoint::OnPhysicsStep() {
    if (pnum < 0 || pnum >= static_cast<int>(MovePoints.size()) || !MovePoints[static_cast<std::size_t>(pnum)]) return;
    Transform& self = Object().transform;
    const Vec3 target = MovePoints[static_cast<std::size_t>(pnum)]->Position();
    const float step = Clock::Delta();
    const Vec3 to = target - self.Position();
    const float away = glm::length(to);
    // Within one step's reach the object lands on the point instead of overshooting. This also
    // covers a distance of zero, which must not reach the division.
    self.SetPosition(away <= speed * step ? target : self.Position() + to / away * (speed * step));
    if (LookAtNextPoint && away > 0) {
        const Vec3 forward = self.Forward();
        const float angle = std::acos(std::clamp(glm::dot(forward, to / away), -1.0f, 1.0f));
        // Capped at the angle left, so the turn never swings past the target; at speed 2 it is 0.1
        // radians a second.
        const float turn = std::min(angle, speed * kTurnPerSpeed * step);
        if (angle > 0) {
            const Vec3 axis = glm::cross(forward, to / away);
            // Facing straight away from the point gives no usable axis, and normalizing it would
            // fail, so the rotation stays as it is.
            if (glm::length(axis) > 1e-6f)
                self.SetRotation(glm::angleAxis(turn, glm::normalize(axis)) * self.Rotation());
        }
    }
    // With SkipFrame at 10, ten steps only count up and the eleventh tests for arrival.
    if (scnt != SkipFrame) {
        ++scnt;
        return;
    }
    scnt = 0;
    const Vec3 left = target - self.Position();
    // The limit is a squared distance, so about 0.22 m from the point is near enough.
    if (glm::dot(left, left) >= kArrivedSquared) return;
    if (++pnum < static_cast<int>(MovePoints.size())) return;
    if (Loop) {
        pnum = 0;
    } else {
        // Back to the last valid index, since the increment has just gone past the end.
        pnum = static_cast<int>(MovePoints.size()) - 1;
        SetEnabled(false);
    }
}

void AI_SpeedUpTrigger::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag != kFriendlyTag) return;
    if (const Ref<CharacterAI> brain = Object().Get<CharacterAI>()) brain->SetSpeed(speed);
}

void MobWayPointSearch::OnFirstFrame() {
    if (!m_SplineMove) m_SplineMove = Object().Get<PathFollower>();
}

void MobWayPointSearch::NextWayPoint() {
    if (!m_SplineMove) return;
    const Ref<SceneObject> path = FindByName(kSchoolPath);
    if (!path) return;
    m_SplineMove->path = path->Get<SplinePath>();
    m_SplineMove->loop = PathFollower::Loop::Once;
    m_SplineMove->movesOntoPath = true;
    m_SplineMove->speed = kSpeed;
    m_SplineMove->Start();
}

}  // namespace kiramo
