#include "content/town/town.h"

#include <gmock/gmock.h>

#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// The town as the game loads it, walk mesh and all, once for the whole suite: it is large.
using TownMain = LoadedTown;

TEST_F(TownMain, EveryWarpPointStandsOnSolidGroundWithRoomOverhead) {
    for (const TownPlan::WarpPoint& point : TownPlan::kWarpPoints) {
        SCOPED_TRACE(point.name);
        EXPECT_TRUE(FindByName(fmt::format("WarpPoint{}", point.name)));
        const Vec3 at = point.spot.position;
        const std::optional<CastHit> ground = Physics::CastRay({at + Vec3{0, 1, 0}, {0, -1, 0}}, 1.3f);
        if (!ground) {
            ADD_FAILURE() << "no ground";
            continue;
        }
        EXPECT_NEAR(ground->point.y, at.y, 0.1f);
        // Room for the body and for the camera that comes with it.
        EXPECT_FALSE(Physics::CastRay({at + Vec3{0, 0.2f, 0}, {0, 1, 0}}, 2.6f));
    }
}

TEST_F(TownMain, APathLeadsFromTheSchoolGateToEveryWarpPointOnFoot) {
    const Vec3 gate = TownPlan::WarpPointNamed("SchlGate").spot.position;
    for (const TownPlan::WarpPoint& point : TownPlan::kWarpPoints) {
        SCOPED_TRACE(point.name);
        const WalkPath path = Navigation::FindPath(gate, point.spot.position);
        EXPECT_EQ(path.status, PathStatus::Complete);
        if (path.corners.empty()) continue;
        EXPECT_LT(glm::distance(path.corners.back(), point.spot.position), 1.0f);
    }
}

TEST_F(TownMain, HandsBackItsSpotsByName) {
    const Ref<TownSpots> spots = FindFirst<TownSpots>();
    ASSERT_TRUE(spots);
    EXPECT_EQ(spots->spots.At("Warp/SchlPool").position, TownPlan::WarpPointNamed("SchlPool").spot.position);
}

}  // namespace
}  // namespace kiramo
