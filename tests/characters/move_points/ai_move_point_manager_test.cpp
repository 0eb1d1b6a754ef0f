/*
 * Tests the lookup of a way between chains of points, the swap of a teacher's placeholder for a
 * podium point, and an object that travels along its own points. The first two fill a manager and
 * then run one frame before asking, since its table of chain ends is read after that frame and the
 * static KyodanReplace is never handed the manager. The third needs no manager and just lets time
 * run.
 */
#include "characters/move_points/ai_move_point_manager.h"

#include <gtest/gtest.h>

#include "npc/character_ai_set.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class MovePointsTest : public EngineTest {
protected:
    Ref<Transform> Point(const std::string& name, const Vec3& at) {
        return Ref<Transform>(SceneObject::Create(name, at).transform);
    }
    // Points are named by chain and index, such as A0 and A1. Each is an object of its own, so
    // chains may meet at a place without sharing a point.
    Ref<MovePoints> Chain(const std::string& name, std::vector<Vec3> at) {
        MovePoints& chain = SceneObject::Create(name).Add<MovePoints>();
        for (std::size_t p = 0; p < at.size(); ++p) chain.MovePoint.push_back(Point(name + std::to_string(p), at[p]));
        return chain;
    }
};

TEST_F(MovePointsTest, ChainsAreLinkedByTheirEndsAndFoundFromStartToEnd) {
    AI_MovePointManager& points = SceneObject::Create("Points").Add<AI_MovePointManager>();
    // A ends at (2, 0, 0), where C begins, and C ends at (9, 0, 0), where D begins; B touches none
    // of them.
    points.m_movePoints = {Chain("A", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}), Chain("B", {{5, 0, 0}, {6, 0, 0}}),
                           Chain("C", {{2, 0, 0}, {9, 0, 0}}), Chain("D", {{9, 0, 0}, {9, 0, 9}})};
    RunFrames(1);
    ASSERT_EQ(points.Pointlink.size(), 4u);
    // A link keeps just the first and last point of its chain: A has three points and still gives
    // two.
    for (const auto& link : points.Pointlink) EXPECT_EQ(link.size(), 2u);
    EXPECT_EQ(points.Pointlink[0][1], (Vec3{2, 0, 0}));
    EXPECT_EQ(points.Pointlink[3][0], (Vec3{9, 0, 0}));

    const auto way = points.SearchWayPoint({0, 0, 0}, {9, 0, 0});
    ASSERT_EQ(way.size(), 2u) << "the first that begins there, and the first that ends there; none between";
    EXPECT_EQ(way[0].size(), 3u);
    EXPECT_EQ(way[1][1]->Position(), (Vec3{9, 0, 0}));
    // B both begins at the start and ends at the goal, so it is listed once for each.
    EXPECT_EQ(points.SearchWayPoint({5, 0, 0}, {6, 0, 0}).size(), 2u) << "one chain, twice";
    // No chain begins at (7, 0, 0), while A ends at (2, 0, 0), so the result holds A and nothing
    // else.
    EXPECT_EQ(points.SearchWayPoint({7, 0, 0}, {2, 0, 0}).size(), 1u) << "an end before any beginning: alone";
}

TEST_F(MovePointsTest, ATeachersPlaceholderBecomesThePodiumPointOfTheClassTaught) {
    AI_MovePointManager& points = SceneObject::Create("Points").Add<AI_MovePointManager>();
    const Ref<Transform> left21 = Point("Podium 2-1 left", {1, 4, 0});
    const Ref<Transform> right12 = Point("Podium 1-2 right", {2, 0, 0});
    const Ref<Transform> turn32 = Point("Podium 3-2 board", {3, 8, 0});
    // The class number is split into its digits: 21 is looked up as [2].trm[1], 12 as [1].trm[2]
    // and 32 as [3].trm[2].
    points.KyodanPosL[2].trm[1] = left21;
    points.KyodanPosR[1].trm[2] = right12;
    points.KyodanPosRotate[3].trm[2] = turn32;
    RunFrames(1);
    EXPECT_EQ(CharacterAI_Set::KyodanReplace(Point("P_KyodanL", {}), 21), left21);
    EXPECT_EQ(CharacterAI_Set::KyodanReplace(Point("P_Kyodan_Rotate", {}), 32), turn32);
    // "KyodanR" is looked for before "Rotate".
    EXPECT_EQ(CharacterAI_Set::KyodanReplace(Point("P_KyodanRotate", {}), 12), right12);
    // For an unknown class the placeholder itself comes back, not an empty reference.
    const Ref<Transform> other = Point("P_KyodanL", {});
    EXPECT_EQ(CharacterAI_Set::KyodanReplace(other, 13), other) << "no such class";
}

TEST_F(MovePointsTest, AMovedObjectStopsAtItsLastPointUnlessItLoops) {
    for (const bool loop : {false, true}) {
        SceneObject& cart = SceneObject::Create("Cart");
        ObjectMovePoint& mover = cart.Add<ObjectMovePoint>();
        mover.MovePoints = {Point("P0", {0.2f, 0, 0}), Point("P1", {0.6f, 0, 0})};
        mover.Loop = loop;
        RunSeconds(1.5f);
        if (loop) {
            EXPECT_TRUE(mover.IsEnabled());
            EXPECT_LT(cart.transform.Position().x, 0.6f) << "back toward the first point";
        } else {
            EXPECT_FALSE(mover.IsEnabled());
            // Within about 0.22 m a point counts as reached.
            EXPECT_GT(cart.transform.Position().x, 0.6f - 0.23f);
            // Compared exactly, because a mover that has switched itself off must not shift the
            // cart at all.
            const float stopped = cart.transform.Position().x;
            RunSeconds(0.5f);
            EXPECT_EQ(cart.transform.Position().x, stopped);
        }
        Destroy(Ref<SceneObject>(cart));
    }
}

}  // namespace
}  // namespace kiramo
