#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/town/town.h"
#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using HarbourAndPromenade = LoadedTown;

/// The harbour's people and the promenade's benches: each spot on something solid, and walked to from the warp
/// point of its place.
TEST_F(HarbourAndPromenade, EverySpotStandsOnSolidFloorAndIsWalkedToFromItsWarpPoint) {
    const struct {
        const char* prefix;
        const char* warp;
        size_t atLeast;
    } kPlaces[] = {{"Harbour/Weapon shop/", "Harbor", 3}, {"Harbour/Ferry bench ", "Harbor", 6},
                   {"Harbour/Quay bench ", "Harbor", 20}, {"Harbour/Harbour master/", "Harbor", 1},
                   {"Harbour/Warehouse/", "Harbor", 1},   {"Waterway/Lawn bench ", "Yuhodo", 12},
                   {"Waterway/Bench ", "Yuhodo", 20}};
    for (const auto& place : kPlaces) {
        const std::vector<std::string> names = AllSpots().Names(place.prefix);
        EXPECT_GE(names.size(), place.atLeast) << place.prefix;
        const Vec3 start = TownPlan::WarpPointNamed(place.warp).spot.position;
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            // A seat is reached at its foot, beside it.
            const bool seat = name.find("Seat") != std::string::npos;
            ExpectOnSolidGroundAndReachedFrom(AllSpots().At(name).position, start, seat ? 1.5f : 0.6f);
        }
    }
}

TEST_F(HarbourAndPromenade, OneWhoWentAboardTheSmallBoatCanClimbBackOntoThePier) {
    const WalkPath path =
        Navigation::FindPath(AllSpots().At("Harbour/Boat").position, AllSpots().At("Harbour/Pier end").position);
    EXPECT_EQ(path.status, PathStatus::Complete);
}

/// The customer faces the clerk over the counter, with room behind for the camera, and the clerk has a way out from
/// behind it.
TEST_F(HarbourAndPromenade, TheWeaponShopsClerkFacesTheCustomerAcrossTheCounter) {
    const Spot customer = AllSpots().At("Harbour/Weapon shop/Customer");
    const Spot clerk = AllSpots().At("Harbour/Weapon shop/Clerk");
    const Vec3 between = clerk.position - customer.position;
    EXPECT_GT(glm::dot(customer.Forward(), glm::normalize(between)), 0.95f);
    const std::optional<CastHit> counter = Physics::CastRay({customer.position + kUp * 0.8f, customer.Forward()}, 2);
    ASSERT_TRUE(counter) << "no counter before the customer";
    EXPECT_LT(counter->distance, glm::length(between));
    EXPECT_FALSE(Physics::CastRay({customer.position + kUp * 1.5f, -customer.Forward()}, 3.5f))
        << "no room for the camera behind the customer";
    const WalkPath out = Navigation::FindPath(clerk.position, AllSpots().At("Harbour/Weapon shop/Door").position);
    EXPECT_EQ(out.status, PathStatus::Complete);
}

/// One could fall off the pier anywhere but where the small boat is boarded.
TEST_F(HarbourAndPromenade, ThePierIsRailedOnBothSides) {
    const Vec3 end = AllSpots().At("Harbour/Pier end").position;
    const Vec3 boat = AllSpots().At("Harbour/Boat").position;
    int blocked = 0, open = 0;
    for (float z = end.z + 2; z < TownPlan::WarpPointNamed("Harbor").spot.position.z - 14; z += 1.5f)
        for (const float side : {-1.0f, 1.0f}) {
            const bool railed = Physics::CastRay({{end.x, end.y + 0.6f, z}, {side, 0, 0}}, 2.5f).has_value();
            const bool boarding = side > 0 && std::abs(z - boat.z) < 2;
            if (boarding) {
                open += railed ? 0 : 1;
                continue;
            }
            EXPECT_TRUE(railed) << "open at z " << z << (side < 0 ? " west" : " east");
            blocked += railed ? 1 : 0;
        }
    EXPECT_GT(blocked, 20);
    EXPECT_GT(open, 0) << "no way onto the boat";
}

}  // namespace
}  // namespace kiramo
