/*
 * Checks the town's layout tables without loading a scene: lots against road corridors and against
 * each other, corridor rectangles against hand-worked ones, and the lookup of warp points by name.
 */
#include "content/town/town_plan.h"

#include <gtest/gtest.h>

namespace kiramo {
namespace {

using namespace TownPlan;

// Strict comparisons let neighbours share an edge: spans 0 to 10 and 10 to 20 on x do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(TownPlan, NoRoadRunsThroughALotAndNoTwoLotsShareGround) {
    for (const Lot& lot : kLots) {
        SCOPED_TRACE(lot.name);
        for (const Road& road : kRoads) EXPECT_FALSE(Overlap(lot.area, road.Corridor())) << road.name;
        for (const Lot& other : kLots) {
            if (&other == &lot) continue;
            EXPECT_FALSE(Overlap(lot.area, other.area)) << other.name;
        }
    }
}

TEST(TownPlan, ACorridorHoldsItsPavementsOnTheRightSides) {
    // Eastward, the right-hand side is the lower y, so only the minimum gains the pavement beyond
    // half the width, 8 / 2 = 4.
    const Road eastward{"East", {0, 0}, {100, 0}, 8, 2, Road::Pavements::Right};
    EXPECT_EQ(eastward.Corridor(), (Rect{{0, -4 - kPavementWidth}, {100, 4}}));
    const Road northward{"North", {0, 0}, {0, 100}, 6, 2, Road::Pavements::Left};
    EXPECT_EQ(northward.Corridor(), (Rect{{-3 - kPavementWidth, 0}, {3, 100}}));
    // Drawn from high to low, yet the corridor's minimum must stay below its maximum.
    const Road both{"Both", {0, 100}, {0, 0}, 6, 2};
    EXPECT_EQ(both.Corridor(), (Rect{{-3 - kPavementWidth, 0}, {3 + kPavementWidth, 100}}));
}

TEST(TownPlan, WarpPointsAreFoundByName) {
    EXPECT_EQ(WarpPointNamed("Jinja").spot.position.y, kTerraceHeight);
    EXPECT_THROW(WarpPointNamed("Moon"), std::out_of_range);
}

}  // namespace
}  // namespace kiramo
