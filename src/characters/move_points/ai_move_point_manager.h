#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace kiramo {

class CharacterAI;
class PathFollower;
class Transform;

/// One chain of move points, walked in order.
class MovePoints : public Component {
public:
    std::string Setumei;  ///< For whoever lays the points out.
    std::vector<Ref<Transform>> MovePoint;
    Ref<MovePoints> MovePointCnct0, MovePointCnct1;  ///< The chains it joins; nothing reads them.
};

/// The town's fixed points: where those who flee run to, the teachers' podium points of each classroom, and the
/// chains of move points with a lookup from a start to an end.
class AI_MovePointManager : public Component {
public:
    static inline Ref<AI_MovePointManager> Instance;

    static constexpr int kGrades = 3;
    static constexpr int kClassesPerGrade = 2;

    /// A grade's podium points, by class within the grade, 1 or 2; entry 0 is not used.
    struct Kyodan {
        std::array<Ref<Transform>, kClassesPerGrade + 1> trm{};
    };
    /// By grade 1 to 3; entry 0 is not used.
    using KyodanList = std::array<Kyodan, kGrades + 1>;

    /// Those who flee make for one of the first two; the one named with "Kouban" is the police box.
    std::vector<Ref<Transform>> RunawayPoint;
    /// The teachers' podium points: the centre, the left and right ends, and where a teacher turns to the board.
    KyodanList KyodanPosC{}, KyodanPosL{}, KyodanPosR{}, KyodanPosRotate{};
    std::vector<Ref<MovePoints>> m_movePoints;
    /// Per chain, the positions of its first and last points, filled on the first frame.
    std::vector<std::vector<Vec3>> Pointlink;
    LayerSet layerMask;

    /// The chains from one that begins exactly at `BeginPoint` to the first that ends exactly at `EndPoint`: the
    /// first beginning there, then the ending one (which may be the same chain twice); a chain that ends there
    /// before any begins there comes back alone.
    std::vector<std::vector<Ref<Transform>>> SearchWayPoint(const Vec3& BeginPoint, const Vec3& EndPoint) const;

    void OnWake() override;
    void OnFirstFrame() override;
};

/// Moves its object along points of its own at a steady speed, testing for arrival every few steps.
class ObjectMovePoint : public Component {
public:
    std::vector<Ref<Transform>> MovePoints;
    int pnum = 0;        ///< The point aimed at.
    float speed = 1;     ///< Metres a second.
    int SkipFrame = 10;  ///< Steps between two arrival tests, less one.
    int scnt = 0;
    bool Loop = false;
    bool LookAtNextPoint = false;

    /// From the first point again, unless it is already under way.
    void MoveStart();

    void OnPhysicsStep() override;

private:
    /// Closer than this, squared, a point counts as reached.
    static constexpr float kArrivedSquared = 0.05f;
};

/// A stretch where whoever walks through sets its brain's pace: on entry of a friendly character, the brain on the
/// trigger's own object takes `speed`.
class AI_SpeedUpTrigger : public Component {
public:
    float speed = 1;

    void OnTriggerEnter(const Collider& other) override;
};

/// Sends a townsperson along the path "SchoolIN1" into the school.
class MobWayPointSearch : public Component {
public:
    static constexpr float kSpeed = 3;
    Ref<PathFollower> m_SplineMove;

    void NextWayPoint();

    void OnFirstFrame() override;
};

}  // namespace kiramo
