#include "content/town/streets/streets.h"

#include <iostream>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "content/town/homes/home_shell.h"
#include "content/town/homes/homes.h"
#include "content/town/town.h"
#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/static_group.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"
#include "vehicles/traffic/traffic_light.h"
#include "vehicles/traffic/waypoint.h"

namespace kiramo {
namespace {

using Navigation::FindPath;

/// The town as the game loads it, walk mesh and all.
class TownStreets : public LoadedTown {
protected:
    TownStreets() : spots(AllSpots()) {
        // The parked cars stand over their spots and the roads: what is tested is the ground under them.
        if (const Ref<SceneObject> cars = FindByName("CarObjs")) cars->SetActive(false);
        RunFrames(1);
    }

    /// The height of the first solid a ray down from high above meets, passing through the cars that drive by.
    static std::optional<float> GroundAt(float x, float z) {
        for (const CastHit& hit : Physics::CastRayAll({{x, 30, z}, {0, -1, 0}}, 60)) {
            const Ref<PhysicsBody> body = hit.collider->Body();
            if (body && body->Object().tag == "Car") continue;
            return hit.point.y;
        }
        return std::nullopt;
    }

    static Vec2 Flat(const Vec3& point) { return {point.x, point.z}; }

    Spots spots;
    const Vec3 gate{80, 0, 12};
};

TEST_F(TownStreets, ParkedCarsStandOnAsphaltOrPavingAboveTheGrass) {
    // The spots that the town's roads and the boy's home keep; the hospital's and the school's car parks are theirs.
    const Vec2 parked[] = {{30.35f, -80.39f},  {43.39f, -67.59f},   {288.2f, 4.3f},    {242.13f, 339.68f},
                           {315.61f, 339.85f}, {236.65f, -229.42f}, {-33.32f, 119.66f}};
    const Ref<TRFX_AITrafficManager> network = FindFirst<TRFX_AITrafficManager>();
    ASSERT_TRUE(network);
    for (const Vec2& car : parked) {
        // Traffic keeps a car's width off it, even where it stands in a lane.
        for (const Ref<TRFX_Waypoint>& waypoint : network->waypoints) {
            const Vec3 at = waypoint->GetTransform().Position();
            EXPECT_GT(glm::distance(Vec2{at.x, at.z}, car), 1.8f) << waypoint->Object().Path();
        }
        // Where each wheel would stand, for a car some 1.7 m wide and 4 m long, whichever way it is turned.
        for (const Vec2& wheel :
             {Vec2{0, 0}, Vec2{0.8f, 0.8f}, Vec2{-0.8f, 0.8f}, Vec2{0.8f, -0.8f}, Vec2{-0.8f, -0.8f}})
            EXPECT_THAT(GroundAt(car.x + wheel.x, car.y + wheel.y),
                        testing::Optional(testing::AllOf(testing::Ge(0.025f), testing::Le(0.06f))))
                << car.x << ", " << car.y;
    }
    // The asphalt's top stands clear of the grass's plane all along the avenue.
    for (float z = -230; z < 330; z += 7)
        EXPECT_THAT(GroundAt(TownPlan::kAvenueX + 3, z),
                    testing::Optional(testing::FloatNear(Streets::kRoadLevel, 1e-3f)))
            << z;
}

TEST_F(TownStreets, TheAvenuesLongStraightHasNoLightsAndItsEndsAndTheSchoolCornersDo) {
    const float middle = (-240 + TownPlan::kNorthRoadZ) / 2;
    int onAvenue = 0;
    for (const std::string& name : spots.Names("Roads/")) {
        if (name.find("/Light ") == std::string::npos) continue;
        const Vec3 at = spots.At(name).position;
        if (std::abs(at.x - TownPlan::kAvenueX) > 12) continue;
        ++onAvenue;
        EXPECT_GT(std::abs(at.z - middle), 200) << name;
    }
    EXPECT_EQ(onAvenue, 2);  // Over the avenue's lanes where it meets the harbour road, and at its north end.
    EXPECT_TRUE(spots.Has("Roads/Harbour Avenue Corner/Light North"));
    EXPECT_TRUE(spots.Has("Roads/North Corner/Light South"));
    EXPECT_TRUE(spots.Has("Roads/West Street Corner/Light West"));
    EXPECT_TRUE(spots.Has("Roads/East Street Corner/Light East"));
    // A zebra before the school's gate, with a kerb at each end on solid ground.
    const Spot a = spots.At("Roads/School gate crossing/A"), b = spots.At("Roads/School gate crossing/B");
    EXPECT_NEAR(a.position.x, 80, 0.01f);
    const WalkPath across = FindPath(a.position, b.position);
    EXPECT_EQ(across.status, PathStatus::Complete);
    EXPECT_LT(across.Length(), 13);
    // Lamps about every thirty metres along a long road.
    EXPECT_GE(spots.Names("Roads/Avenue 3/Lamp").size(), 2u);
    EXPECT_GE(spots.Names("Roads/Harbour road 1/Lamp").size(), 3u);
}

TEST_F(TownStreets, EveryHomeDoorIsAShortWalkFromTheSchoolGate) {
    std::vector<std::string> houses, flats;
    for (const std::string& name : spots.Names("Homes/")) {
        if (!name.ends_with("/Door")) continue;
        (name.find("Apart") != std::string::npos ? flats : houses).push_back(name);
    }
    EXPECT_GE(houses.size(), 60u);
    EXPECT_GE(flats.size(), 3u);
    EXPECT_TRUE(spots.Has("Homes/House 01/Door"));
    EXPECT_TRUE(spots.Has("Homes/Apart 1/Door"));
    houses.insert(houses.end(), flats.begin(), flats.end());
    for (const char* home : {"Boy's home/Door", "Girl's home/Door", "Children's home/Door"}) houses.push_back(home);
    for (const std::string& name : houses) {
        const Spot door = spots.At(name);
        EXPECT_TRUE(TownPlan::kHousing.Contains(Flat(door.position))) << name;
        const WalkPath path = FindPath(gate, door.position);
        EXPECT_EQ(path.status, PathStatus::Complete) << name;
        EXPECT_LT(path.Length(), 400) << name;
        if (!path.corners.empty()) {
            EXPECT_LT(glm::distance(path.corners.back(), door.position), 0.5f) << name;
        }
    }
}

struct HomeCase {
    const char* name;
    const char* furniture;
    const char* lot;
    int beds;
};

class FurnishedHomes : public TownStreets, public testing::WithParamInterface<HomeCase> {};

TEST_P(FurnishedHomes, OneWalksInAtTheDoorToEveryBedTheBathroomAndUpTheStairs) {
    const HomeCase& home = GetParam();
    const std::string at = std::string(home.name) + "/";
    const Rect lot = [&] {
        for (const TownPlan::Lot& each : TownPlan::kLots)
            if (each.name == home.lot) return each.area;
        return Rect{};
    }();
    // The furniture is a group of its own, which the game switches as a whole.
    const Ref<SceneObject> furniture = FindByName(home.furniture);
    ASSERT_TRUE(furniture);
    EXPECT_TRUE(furniture->Get<StaticGroup>());
    EXPECT_NE(furniture->Parent()->name, "Scenery");

    const Spot door = spots.At(at + "Door");
    std::vector<std::string> goals{at + "Bathroom door", at + "Sofa", at + "Table", at + "Stairs/Top",
                                   at + "Landing/Centre"};
    for (int bed = 1; bed <= home.beds; ++bed)
        goals.push_back(home.beds == 1 ? at + "Bed" : at + "Bed " + std::to_string(bed));
    if (home.beds == 1) goals.push_back(at + "Parents' room/Bed 2/Bed");
    for (const std::string& goal : goals) {
        const Spot spot = spots.At(goal);
        EXPECT_TRUE(lot.Contains(Flat(spot.position))) << goal;
        const WalkPath path = FindPath(door.position, spot.position);
        EXPECT_EQ(path.status, PathStatus::Complete) << goal;
        ASSERT_FALSE(path.corners.empty()) << goal;
        EXPECT_LT(glm::distance(path.corners.back(), spot.position), Navigation::kOnMeshDistance) << goal;
    }
    // Upstairs is a floor of its own: a path to the landing climbs the stairs.
    const WalkPath up = FindPath(door.position, spots.At(at + "Landing/Centre").position);
    EXPECT_GT(up.corners.back().y, Homes::HomeShell::kUpperFloor - 0.1f);
    // Each bed is its own, a body's width from any other.
    std::vector<Vec3> beds;
    for (const std::string& name : spots.Names(at))
        if (name.ends_with("/Bed") && name.find("/Bed ") != std::string::npos) beds.push_back(spots.At(name).position);
    for (size_t i = 0; i < beds.size(); ++i)
        for (size_t j = i + 1; j < beds.size(); ++j) EXPECT_GT(glm::distance(beds[i], beds[j]), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Town, FurnishedHomes,
                         testing::Values(HomeCase{"Boy's home", "Mesh_HomeBokuKagu", "Boy's home", 1},
                                         HomeCase{"Girl's home", "Mesh_HomeMivoKagu", "Girl's home", 1},
                                         HomeCase{"Children's home", "Mesh_HomeChildrenKagu", "Children's home", 6}),
                         [](const auto& info) { return std::string(info.param.furniture).substr(9); });

TEST_F(TownStreets, TheBoysDumbbellLiesOnHisBedroomFloorAndTheWarpPointsFaceTheFrontDoors) {
    const Spot dumbbell = spots.At("Boy's home/DanberuPosBoku");
    EXPECT_TRUE(FindByName("DanberuPosBoku"));
    // Beside the spare dumbbell that lies there, the mat on the floor.
    const auto floor = Physics::CastRay({dumbbell.position + Vec3{0.2f, 0.5f, 0.2f}, {0, -1, 0}}, 1);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->point.y, Homes::HomeShell::kUpperFloor, 0.02f);
    const Ref<SceneObject> spare = FindByName("HideDanberu");
    ASSERT_TRUE(spare);
    EXPECT_LT(glm::distance(spare->transform.Position(), dumbbell.position), 0.1f);
    for (const auto& [warp, home] : {std::pair{"HomeBoy", "Boy's home"}, {"Home", "Girl's home"}}) {
        const Spot point = TownPlan::WarpPointNamed(warp).spot;
        const Spot door = spots.At(std::string(home) + "/Door");
        const Vec3 toDoor = door.position - point.position;
        EXPECT_GT(glm::dot(glm::normalize(Vec3{toDoor.x, 0, toDoor.z}), point.Forward()), 0.95f) << warp;
        EXPECT_LT(glm::length(toDoor), 6) << warp;
    }
}

TEST(StreetsPlan, HousesAndFlatsKeepInsideTheHousingAreaAndOffEveryLotAndRoad) {
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const auto inside = [](const Rect& a, const Rect& area) {
        return a.min.x >= area.min.x && a.min.y >= area.min.y && a.max.x <= area.max.x && a.max.y <= area.max.y;
    };
    for (const Homes::FlatsPlan& flats : Homes::Flats()) {
        EXPECT_TRUE(inside(flats.area, TownPlan::kHousing));
        for (const TownPlan::Lot& lot : TownPlan::kLots) EXPECT_FALSE(overlaps(flats.area, lot.area)) << lot.name;
        for (const TownPlan::Road& road : TownPlan::kRoads)
            EXPECT_FALSE(overlaps(flats.area, road.Corridor())) << road.name;
    }
    // A row may run past a lot, which its plots then leave out, but never onto a road.
    for (const Homes::Row& row : Homes::HouseRows()) {
        EXPECT_TRUE(inside(row.area, TownPlan::kHousing)) << row.area.min.x << ", " << row.area.min.y;
        for (const TownPlan::Road& road : TownPlan::kRoads)
            EXPECT_FALSE(overlaps(row.area, road.Corridor())) << road.name;
    }
}

TEST_F(TownStreets, TrafficCanDriveOnForEverOverAsphaltAndEveryJunctionWithLightsSwitchesItsLamps) {
    const Ref<TRFX_AITrafficManager> network = FindFirst<TRFX_AITrafficManager>();
    ASSERT_TRUE(network);
    const std::vector<Ref<TRFX_Waypoint>>& waypoints = network->waypoints;
    ASSERT_GT(waypoints.size(), 300u);
    // Every waypoint leads on, and from any one a car can get to every other and back.
    std::map<const TRFX_Waypoint*, int> index;
    for (const Ref<TRFX_Waypoint>& waypoint : waypoints) index[&*waypoint] = static_cast<int>(index.size());
    std::vector<std::vector<int>> ahead(waypoints.size()), behind(waypoints.size());
    for (const Ref<TRFX_Waypoint>& waypoint : waypoints) {
        EXPECT_FALSE(waypoint->NextWaypoints.empty()) << waypoint->Object().Path();
        for (const Ref<TRFX_Waypoint>& next : waypoint->NextWaypoints) {
            ahead[index.at(&*waypoint)].push_back(index.at(&*next));
            behind[index.at(&*next)].push_back(index.at(&*waypoint));
        }
    }
    const auto reached = [&](const std::vector<std::vector<int>>& links) {
        std::vector<bool> seen(links.size());
        std::vector<int> open{0};
        seen[0] = true;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            for (const int next : links[at])
                if (!seen[next]) open.push_back(next), seen[next] = true;
        }
        std::set<std::string> missed;
        for (size_t i = 0; i < seen.size(); ++i)
            if (!seen[i]) missed.insert(waypoints[i]->Object().Parent()->name);
        for (const std::string& m : missed) std::cerr << "MISSED " << m << "\n";
        return std::ranges::count(seen, true);
    };
    EXPECT_EQ(reached(ahead), std::ssize(waypoints));
    EXPECT_EQ(reached(behind), std::ssize(waypoints));

    // A car on its way keeps its wheels on the asphalt, clear of kerbs and corners, and never jumps far.
    constexpr float kHalfCar = 0.85f;
    for (const Ref<TRFX_Waypoint>& waypoint : waypoints) {
        const Vec3 at = waypoint->GetTransform().Position();
        for (const Ref<TRFX_Waypoint>& next : waypoint->NextWaypoints) {
            const Vec3 to = next->GetTransform().Position();
            EXPECT_LT(glm::distance(at, to), 15) << waypoint->Object().Path();
            const Vec3 side = glm::normalize(glm::cross(kUp, to - at)) * kHalfCar;
            // A quarter of the way along and three quarters: the seams between the road's pieces lie at the ends.
            const Vec3 early = glm::mix(at, to, 0.25f), late = glm::mix(at, to, 0.75f);
            for (const Vec3& wheel : {early + side, early - side, late + side, late - side})
                EXPECT_THAT(GroundAt(wheel.x, wheel.z),
                            testing::Optional(testing::FloatNear(Streets::kRoadLevel, 0.01f)))
                    << waypoint->Object().Path() << " toward " << next->Object().Path();
        }
    }

    // Each arm of a junction with lights stops its lanes with a light of its own, whose lamps are on its post.
    const std::vector<Ref<TRFX_TrafficLightGroup>> groups = FindAll<TRFX_TrafficLightGroup>();
    EXPECT_EQ(groups.size(), 4u);
    for (const Ref<TRFX_TrafficLightGroup>& group : groups) {
        EXPECT_FALSE(group->trafficLightsGroup1.empty()) << group->Object().name;
        EXPECT_FALSE(group->trafficLightsGroup2.empty()) << group->Object().name;
        for (const auto* set : {&group->trafficLightsGroup1, &group->trafficLightsGroup2})
            for (const Ref<TRFX_TrafficLight>& light : *set)
                for (const auto* lamps : {&light->greenLights, &light->orangeLights, &light->redLights,
                                          &light->greenLightsWalk, &light->redLightsWalk})
                    EXPECT_THAT(*lamps, testing::Each(testing::Truly([](const Ref<SceneObject>& lamp) {
                        return !!lamp;
                    }))) << light->Object().Path();
    }
}

}  // namespace
}  // namespace kiramo
