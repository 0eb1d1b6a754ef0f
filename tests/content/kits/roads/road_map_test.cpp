#include "content/kits/roads/road_map.h"

#include "platform/navigation/navigation.h"
#include "platform/navigation/walk_mesh.h"
#include "platform/physics/casts.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using namespace Roads;

/// A crossroads at the origin, a road north out of it that bends east, and one west to an open end.
class RoadMaps : public EngineTest {
protected:
    RoadMaps() {
        map.AddJunction("Cross", {}, kCrossroads, Profile::Street(), {.lights = true});
        map.AddRoad("North road", "Cross", Arm::North).Straight(30).Bend(20, 90).Straight(40).Lamps(15);
        map.AddRoad("West road", "Cross", Arm::West).Straight(25);
        map.AddCrossing("School crossing", "West road", 12);
        map.Build(town);
    }

    /// The height of the first thing a ray down from high above meets, if any.
    static std::optional<float> GroundAt(const Vec3& point) {
        const auto hit = Physics::CastRay({point + Vec3{0, 20, 0}, {0, -1, 0}}, 40);
        if (!hit) return std::nullopt;
        return hit->point.y;
    }

    RoadMap map;
    SceneObject& town = SceneObject::Create("Town");
};

TEST_F(RoadMaps, TheSurfaceIsSolidAtItsHeightAllAlongAndAcrossTheBendAndTheJunction) {
    const Road& north = map.RoadNamed("North road");
    const float half = north.GetProfile().CarriageWidth() / 2;
    for (float along = 0; along <= north.Length(); along += 0.7f) {
        // Across the carriageway, and out over both pavements to near their edges.
        for (const float across : {-half + 0.1f, -1.6f, 0.0f, 1.6f, half - 0.1f})
            EXPECT_THAT(GroundAt(north.At(along, across).position), testing::Optional(testing::FloatNear(0, 1e-3f)))
                << along << " " << across;
        for (const float across : {-half - 1.0f, half + 1.0f, -half - 2.6f, half + 2.6f})
            EXPECT_THAT(GroundAt(north.At(along, across).position),
                        testing::Optional(testing::FloatNear(kKerbHeight, 1e-3f)))
                << along << " " << across;
    }
    // The junction's square, and its pavement corners, rounded or not.
    for (float x = -9; x <= 9; x += 0.5f)
        EXPECT_THAT(GroundAt({x, 0, 0}), testing::Optional(testing::FloatNear(0, 1e-3f))) << x;
    EXPECT_THAT(GroundAt({5.8f, 0, 5.8f}), testing::Optional(testing::FloatNear(kKerbHeight, 1e-3f)));
    EXPECT_THAT(GroundAt({3.4f, 0, 3.4f}), testing::Optional(testing::FloatNear(0, 1e-3f)));
    // Beyond the open end of the west road there is nothing.
    const Spot end = map.RoadNamed("West road").End();
    EXPECT_FALSE(GroundAt(end.position + end.Forward() * 0.5f));
}

TEST_F(RoadMaps, SomeoneOnFootStepsUpTheKerbsAndCrossesAtTheZebra) {
    WalkMesh& mesh = SceneObject::Create("Walk mesh").Add<WalkMesh>();
    mesh.Bake({town});
    const Spots spots = map.GetSpots();
    const Spot a = spots.At("School crossing/A"), b = spots.At("School crossing/B");
    EXPECT_NEAR(glm::distance(a.position, b.position), 7.3f, 0.01f);
    EXPECT_NEAR(a.position.y, kKerbHeight, 1e-4f);
    const WalkPath path = Navigation::FindPath(a.position, b.position);
    ASSERT_EQ(path.status, PathStatus::Complete);
    EXPECT_LT(path.Length(), 8.0f);
    EXPECT_THAT(path.corners.back(), IsNear(b.position, 0.1f));
    // Round the rounded corner of the junction, from one arm's pavement to the next one's.
    const WalkPath corner = Navigation::FindPath({5.5f, kKerbHeight, 12}, {12, kKerbHeight, 5.5f});
    EXPECT_EQ(corner.status, PathStatus::Complete);
}

TEST_F(RoadMaps, LaneSpotsAreEvenlySpacedAndFaceTheWayOfTravel) {
    const Spots spots = map.GetSpots();
    for (const Lane& lane : map.Lanes()) {
        if (!lane.name.starts_with("North road/")) continue;
        ASSERT_GE(lane.spotCount, 10) << lane.name;
        for (int index = 0; index + 1 < lane.spotCount; ++index) {
            const Spot& here = spots.At(fmt::format("{}/{:03}", lane.name, index));
            const Spot& next = spots.At(fmt::format("{}/{:03}", lane.name, index + 1));
            const float gap = glm::distance(here.position, next.position);
            EXPECT_GT(gap, 8.0f) << lane.name << index;
            EXPECT_LT(gap, 11.5f) << lane.name << index;
            // Each spot looks toward the next, to within the turn of a bend between them.
            EXPECT_GT(glm::dot(here.Forward(), glm::normalize(next.position - here.position)), 0.95f) << index;
        }
    }
    // Traffic keeps left: leaving the junction northward, the forward lane is west of the centre line.
    EXPECT_LT(spots.At("North road/Forward 1/000").position.x, 0);
    EXPECT_NEAR(spots.At("North road/Forward 1/000").yaw, 0, 1e-3f);
    const Lane back = map.Lanes()[1];
    EXPECT_EQ(back.name, "North road/Back 1");
    EXPECT_EQ(back.intoJunction, "Cross");
    EXPECT_EQ(back.fromJunction, "");
}

TEST_F(RoadMaps, EachLightHangsOverTheLanesItStopsAndFacesThem) {
    const std::vector<SignalHead> heads = map.SignalHeads();
    ASSERT_EQ(heads.size(), 4u);
    for (const SignalHead& light : heads) {
        // The head is up over the road, ahead of the traffic at its stop line, and looking back at it.
        EXPECT_GT(light.head.position.y, 4.5f) << light.name;
        const Vec3 toHead = light.head.position - light.stopLine.position;
        EXPECT_GT(glm::dot(Flat(toHead), light.stopLine.Forward()), -1.0f) << light.name;
        EXPECT_LT(glm::dot(light.head.Forward(), light.stopLine.Forward()), -0.99f) << light.name;
        EXPECT_LT(glm::length(Flat(toHead)), 3.0f) << light.name;
        // The stop line lies on the road, on the lane coming in.
        EXPECT_THAT(GroundAt(light.stopLine.position), testing::Optional(testing::FloatNear(0, 1e-3f)));
    }
}

TEST(RoadMap, RefusesWhatCouldNotBeBuiltOrDriven) {
    RoadMap map;
    map.AddJunction("Cross", {}, kCrossroads, Profile::Street());
    Road& road = map.AddRoad("Road", "Cross", Arm::East);
    EXPECT_THROW(road.Bend(4, 90), std::invalid_argument);  // Its inner kerb would be under 1.5 m.
    EXPECT_THROW(road.Straight(0), std::invalid_argument);
    EXPECT_THROW(map.AddRoad("Main", {}, Profile::Main()).Bend(11, 45), std::invalid_argument);
    EXPECT_NO_THROW(map.AddRoad("Main 2", {}, Profile::Main()).Bend(12, 45));
    EXPECT_THROW(map.AddRoad("Road", {}, Profile::Street()), std::invalid_argument);
    EXPECT_THROW(map.AddRoad("Again", "Cross", Arm::East), std::invalid_argument);
    EXPECT_THROW(map.AddJunction("Corner", {{100, 0, 0}}, {.south = false, .west = false}, Profile::Street()),
                 std::invalid_argument);
    // A road that stops short of the arm it is meant to meet.
    road.Straight(20);
    EXPECT_THROW(road.EndAt("Cross", Arm::North), std::invalid_argument);
    EXPECT_THROW(map.AddCrossing("On a bend", "Main 2", 4), std::invalid_argument);
    EXPECT_THROW(map.Mouth("Nowhere", Arm::North), std::out_of_range);
}

TEST(RoadMap, ARoadThatArrivesAtAMouthEndsThere) {
    RoadMap map;
    map.AddJunction("A", {}, kCrossroads, Profile::Street());
    map.AddJunction("B", {{100, 0, 0}}, kCrossroads, Profile::Street());
    Road& road = map.AddRoad("Link", "A", Arm::East);
    road.Straight(glm::distance(map.Mouth("A", Arm::East).position, map.Mouth("B", Arm::West).position));
    road.EndAt("B", Arm::West);
    const std::vector<Lane> lanes = map.Lanes();
    EXPECT_EQ(lanes[0].intoJunction, "B");
    EXPECT_EQ(lanes[1].intoJunction, "A");
}

/// A street meeting a main road at a T: each arm takes the profile of its own road, and the square is as wide as
/// the road across it each way.
class StreetMeetingMain : public EngineTest {
protected:
    StreetMeetingMain() {
        map.AddJunction("Tee", {}, {.north = true, .east = true, .south = true, .west = false}, Profile::Main(),
                        {.eastWest = Profile::Street(), .lights = true});
        map.AddRoad("Main south", "Tee", Arm::South).Straight(10).Drains(6);
        map.AddRoad("Side", "Tee", Arm::East).Straight(10);
        map.Build(town);
    }

    RoadMap map;
    SceneObject& town = SceneObject::Create("Town");
};

TEST_F(StreetMeetingMain, EachArmIsAsWideAsItsRoadAndTheSquareIsSolidToItsKerbs) {
    const Profile main = Profile::Main(), street = Profile::Street();
    // The mouths lie beyond a square as deep as the road across, and each arm's road is its own width.
    EXPECT_NEAR(map.Mouth("Tee", Arm::East).position.x, main.CarriageWidth() / 2 + main.leftPavement + kFullApron,
                1e-4f);
    EXPECT_NEAR(map.Mouth("Tee", Arm::South).position.z,
                -(street.CarriageWidth() / 2 + street.leftPavement + kFullApron), 1e-4f);
    EXPECT_EQ(map.RoadNamed("Side").GetProfile().CarriageWidth(), street.CarriageWidth());
    const auto groundAt = [](float x, float z) -> std::optional<float> {
        const auto hit = Physics::CastRay({{x, 20, z}, {0, -1, 0}}, 40);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    };
    // Asphalt right across the main road in the square, and along the street's arm to its kerbs.
    for (float x = -main.CarriageWidth() / 2 + 0.1f; x < main.CarriageWidth() / 2; x += 0.5f)
        EXPECT_THAT(groundAt(x, 0), testing::Optional(testing::FloatNear(0, 1e-3f))) << x;
    for (const float z : {-street.CarriageWidth() / 2 + 0.1f, 0.0f, street.CarriageWidth() / 2 - 0.1f})
        EXPECT_THAT(groundAt(main.CarriageWidth() / 2 + 4, z), testing::Optional(testing::FloatNear(0, 1e-3f))) << z;
    EXPECT_THAT(groundAt(main.CarriageWidth() / 2 + 4, street.CarriageWidth() / 2 + 1),
                testing::Optional(testing::FloatNear(kKerbHeight, 1e-3f)));
    // The closed west side is pavement, at the kerb's height, as deep as the main road's pavement.
    EXPECT_THAT(groundAt(-main.CarriageWidth() / 2 - 1, 0), testing::Optional(testing::FloatNear(kKerbHeight, 1e-3f)));
    // A light stands at each of the three arms, its head over the lanes that come in.
    EXPECT_EQ(map.SignalHeads().size(), 3u);
    const Spot stop = map.GetSpots().At("Tee/Stop East");
    // Traffic keeps left: the lanes coming in from the east are on the square's south side of the street.
    EXPECT_LT(stop.position.z, 0);
    EXPECT_GT(stop.position.z, -street.CarriageWidth() / 2);
}

TEST(RoadMap, JunctionsCloseTogetherHaveShortArmsWithoutMarkingsOrLights) {
    RoadMap map;
    map.AddJunction("Near", {}, kCrossroads, Profile::Street(), {.apron = 1});
    EXPECT_NEAR(map.Mouth("Near", Arm::North).position.z, Profile::Street().CarriageWidth() / 2 + 2.75f + 1, 1e-4f);
    EXPECT_FALSE(map.GetSpots().Has("Near/Crossing North/A"));
    EXPECT_THROW(map.AddJunction("Lit", {{50, 0, 0}}, kCrossroads, Profile::Street(), {.lights = true, .apron = 2}),
                 std::invalid_argument);
    // A road as wide as the main road cannot end at the street's arm of a mixed junction.
    map.AddJunction("Mixed", {{200, 0, 0}}, kCrossroads, Profile::Main(), {.eastWest = Profile::Street()});
    Road& wide = map.AddRoad("Wide", {{map.Mouth("Mixed", Arm::East).position + Vec3{20, 0, 0}}, -90}, Profile::Main());
    wide.Straight(20);
    EXPECT_THROW(wide.EndAt("Mixed", Arm::East), std::invalid_argument);
}

}  // namespace
}  // namespace kiramo
