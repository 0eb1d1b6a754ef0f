/*
 * Checks the chapel, the shrine, the police box and the hospital in the fully loaded town, by
 * casting rays, finding walking paths and searching the scene by name. Places come from the named
 * spots and from the town plan, so the tests compare what was built with what was planned. Names
 * tie them to the scene: a renamed object or spot fails its test.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/town/town.h"
#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/render/lamp.h"
#include "platform/scene/find.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using CivicPlaces = LoadedTown;

/// Where the follow camera sits behind one who stands at a spot: about 3.5 m back and 2 m up.
Vec3 CameraBehind(const Spot& spot) {
    // Someone at the origin facing +z has the camera at (0, 2, -3.5).
    return spot.position - spot.Forward() * 3.5f + kUp * 2.0f;
}

TEST_F(CivicPlaces, TheCameraBehindOneWhoStandsInsideTheChapelDoorIsInTheNave) {
    const Spot inside = AllSpots().At("Chapel/Door inside");
    const Vec3 camera = CameraBehind(inside);
    // The line starts 1.5 m above the spot, about head height, and must reach the camera without
    // hitting anything.
    EXPECT_FALSE(Physics::CastLine(inside.position + kUp * 1.5f, camera)) << "a wall between the student and camera";
    // The nave's walls on every side: behind it, the front wall over the doorway, ahead the altar's end.
    for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
        // Of the four directions, only the one pointing back out of the door gives a dot product
        // below -0.9. Its ray starts 1.5 m higher, to meet the wall above the doorway and not pass
        // out through the opening.
        const Vec3 from = glm::dot(way, inside.Forward()) < -0.9f ? camera + kUp * 1.5f : camera;
        const std::optional<CastHit> wall = Physics::CastRay({from, way}, 30);
        ASSERT_TRUE(wall) << "open toward " << way.x << ", " << way.z;
        // Half a metre of room on each side keeps the camera from sitting against a wall.
        EXPECT_GT(wall->distance, 0.5f);
    }
    const std::optional<CastHit> ceiling = Physics::CastRay({camera, kUp}, 10);
    ASSERT_TRUE(ceiling);
    EXPECT_LT(ceiling->point.y, TownPlan::kChapelFloor + 8);
}

TEST_F(CivicPlaces, FromInsideTheChapelDoorEveryGuestWalksToTheirPewAndTheBrideToTheAltar) {
    const Vec3 door = AllSpots().At("Chapel/Door inside").position;
    std::vector<std::string> names = AllSpots().Names("Chapel/Guest ");
    // The count is fixed first, because an empty list of guests would make the loop pass on the
    // altar alone.
    ASSERT_EQ(names.size(), 18u);
    names.push_back("Chapel/Altar");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Vec3 at = AllSpots().At(name).position;
        const WalkPath path = Navigation::FindPath(door, at);
        ASSERT_EQ(path.status, PathStatus::Complete);
        // Compared without height: the path ends on the floor, while a guest's spot is at the
        // height of the seat.
        EXPECT_LT(glm::distance(Vec2{path.corners.back().x, path.corners.back().z}, Vec2{at.x, at.z}), 1.0f);
        // Seated on a pew's seat inside the hall, not in the air or on the floor.
        const std::optional<CastHit> seat = Physics::CastRay({at + kUp * 0.2f, -kUp}, 0.5f);
        ASSERT_TRUE(seat);
        // The ray runs from 0.2 m above the spot to 0.3 m below it, so a seat slightly too high or
        // too low is found and then fails here. The altar goes through the same check.
        EXPECT_NEAR(seat->point.y, at.y, 0.05f);
    }
}

TEST_F(CivicPlaces, TheShrinesLanternsAndThePoliceLampLightTheirSurroundingsAfterDark) {
    const struct {
        const char* place;
        const char* holder;
        const char* lamp;
        int lamps;
    } kCases[] = {{"Shrine grounds", "Stone lantern", "Light", 4}, {"Police box", "Police box", "Red lamp", 1}};
    for (const auto& [place, holder, name, lamps] : kCases) {
        SCOPED_TRACE(place);
        const Ref<SceneObject> root = FindByName(place, Search::IncludeInactive);
        ASSERT_TRUE(root);
        int found = 0;
        for (const Ref<Lamp>& lamp : root->GetAllInChildren<Lamp>(Search::IncludeInactive)) {
            const Ref<SceneObject> parent = lamp->Object().Parent();
            // Only lamps with the expected name directly under the expected holder count, so other
            // lights at the place do not disturb the number.
            if (!parent || parent->name != holder || lamp->Object().name != name) continue;
            ++found;
            EXPECT_GE(lamp->range, 3);
            EXPECT_LE(lamp->range, 6) << "a small light, for its own surroundings";
        }
        EXPECT_EQ(found, lamps);
    }
}

TEST_F(CivicPlaces, TheHospitalsParkedCarsStandOnItsForecourtClearOfTheWayIn) {
    const Ref<SceneObject> park = FindByName("Hospital car park", Search::IncludeInactive);
    ASSERT_TRUE(park);
    const auto lot = std::ranges::find(TownPlan::kLots, "Hospital", &TownPlan::Lot::name);
    // Fatal, because the lot is dereferenced for every car below.
    ASSERT_NE(lot, TownPlan::kLots.end());
    const Vec3 warp = TownPlan::WarpPointNamed("Hospital").spot.position;
    const Vec3 door = AllSpots().At("Hospital/Door").position;
    const Vec3 ambulance = AllSpots().At("Hospital/Ambulance").position;
    int cars = 0;
    for (const Ref<SceneObject>& car : park->Children()) {
        ++cars;
        const Vec3 at = car->transform.Position();
        SCOPED_TRACE(fmt::format("car at {}, {}", at.x, at.z));
        EXPECT_TRUE(lot->area.Contains(Vec2{at.x, at.z}));
        // On the forecourt, its wheels on the asphalt: nothing of the ground reaches up into it.
        const std::optional<CastHit> ground = Physics::CastRay({at + Vec3{0, 1, 2.5f}, -kUp}, 1.5f);
        // The ray comes down 2.5 m along z from the car's middle, from 1 m above its height to 0.5
        // m below, so it tests the ground near one end of the car.
        ASSERT_TRUE(ground) << "no forecourt before its nose or tail";
        // Ground more than 3 cm higher would stand up into the car, and more than 3 cm lower would
        // leave it in the air.
        EXPECT_NEAR(ground->point.y, at.y, 0.03f);
        // Neither on the walk to the door nor in the ambulance's way.
        EXPECT_GT(std::abs(at.x - door.x), 3.0f);
        EXPECT_GT(glm::distance(at, ambulance), 6.0f);
    }
    // Ensures that the checks in the loop were made on at least four cars.
    EXPECT_GE(cars, 4);
    // The way in is also walked as a whole, from where the warp sets the player down to the door.
    EXPECT_EQ(Navigation::FindPath(warp, door).status, PathStatus::Complete);
}

}  // namespace
}  // namespace kiramo
