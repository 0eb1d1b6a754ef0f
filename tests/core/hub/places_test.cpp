/*
 * Checks the lookup that turns a position into a place, and the separate test for being inside the
 * sushi shop.
 */
#include "core/hub/places.h"

#include <gtest/gtest.h>

namespace kiramo {
namespace {

using Place = Places::PlaceID;

TEST(Places, EachPointIsInTheFirstBoxThatHoldsItWithItsBoundsLeftOut) {
    // Where boxes overlap, their order decides. The point at x = 20.03 lies on a bound of
    // SchoolIn, so it is not inside that box and falls through to SchoolOut.
    const std::pair<Vec3, Place> cases[] = {
        {{50, 0, 95}, Place::SchoolIn},       {{50, 0, 150}, Place::SchoolGym},  {{200, 0, 150}, Place::SchoolBaseBall},
        {{200, 0, 250}, Place::SchoolGround}, {{200, 0, 50}, Place::SchoolOut},  {{20.03f, 0, 95}, Place::SchoolOut},
        {{300, 0, 100}, Place::Yuhodo},       {{-100, 0, -100}, Place::Yuenchi}, {{0, 0, 0}, Place::Jutaku},
        {{500, 0, 0}, Place::None},           {{50, -40, 95}, Place::SchoolIn},  // The height does not count.
    };
    Places places;
    for (const auto& [point, place] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
        EXPECT_EQ(places.NowPlace(point), place);
        // The lookup keeps the point it was last asked about, height included.
        EXPECT_EQ(Vec3(places.mx, places.my, places.mz), point);
    }
}

TEST(Places, TheSushiShopHoldsItsBoundsAndNothingAboveItsCeiling) {
    EXPECT_TRUE(Places::InSusiya({104.2f, 1, -25}));
    EXPECT_TRUE(Places::InSusiya({93.57f, 0, -30.54f}));
    EXPECT_TRUE(Places::InSusiya({107.19f, 3.35f, -21.295f}));
    EXPECT_FALSE(Places::InSusiya({104.2f, 3.5f, -25}));
    // x and z are both within the shop's outer limits, 93.57 to 107.19 and -30.54 to -21.295, so a
    // single box around the shop would hold this point.
    EXPECT_FALSE(Places::InSusiya({106, 1, -29}));  // Beside the counter's bay, outside both rooms.
}

}  // namespace
}  // namespace kiramo
