#include <cmath>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/town/school/school_plan.h"
#include "content/town/town.h"
#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "core/game_layers.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

constexpr std::array kClassrooms{"1-1", "1-2", "2-1", "2-2", "3-1", "3-2"};
constexpr std::array kSubjectRooms{"Home economics", "Science", "Computer", "Art", "Music", "Library"};

/// The town with its baked walk mesh, as the game loads it.
class School : public LoadedTown {
protected:
    School() : spots(AllSpots()) {}

    Vec3 At(const std::string& name) const { return spots.At("School/" + name).position; }

    /// The height of what is solid under a point, looking no further down than `reach`. The seats' and beds' markers,
    /// which meet nothing, do not count.
    static std::optional<float> Under(const Vec3& at, float reach = 1.0f) {
        const CastFilter solid{.layers = LayerSet::AllBut({kIgnoreRaycastLayer, GameLayers::kSit, GameLayers::kSleep})};
        const std::optional<CastHit> hit = Physics::CastRay({at + Vec3{0, 0.05f, 0}, {0, -1, 0}}, reach, solid);
        return hit ? std::optional<float>(hit->point.y) : std::nullopt;
    }

    static void ExpectWalkable(const Vec3& from, const Vec3& to) {
        const WalkPath path = Navigation::FindPath(from, to);
        EXPECT_EQ(path.status, PathStatus::Complete);
        if (!path.corners.empty()) {
            EXPECT_LT(glm::distance(path.corners.back(), to), 1.0f);
        }
    }

    Spots spots;
};

TEST_F(School, ItsWarpPointsStandOnItsFloorsInsideItsBoxWithRoomOverhead) {
    const std::array<std::pair<const char*, float>, 4> points{{{"SchlEntrance", SchoolPlan::kFloors[0]},
                                                               {"Schl2F", SchoolPlan::kFloors[1]},
                                                               {"Schl3F", SchoolPlan::kFloors[2]},
                                                               {"SchlOkujou", TownPlan::kRoofHeight}}};
    for (const auto& [name, floor] : points) {
        SCOPED_TRACE(name);
        const Vec3 at = TownPlan::WarpPointNamed(name).spot.position;
        EXPECT_TRUE(TownPlan::kSchoolIn.Contains({at.x, at.z}));
        const std::optional<float> ground = Under(at);
        ASSERT_TRUE(ground);
        EXPECT_NEAR(*ground, floor, 0.05f);
        // The body, and the camera behind it, need the space.
        EXPECT_FALSE(Physics::CastRay({at + Vec3{0, 0.2f, 0}, {0, 1, 0}}, 2.6f));
        ExpectWalkable(TownPlan::WarpPointNamed("SchlGate").spot.position, at);
    }
    // Warping to the roof keeps the far view: it lies above the height where the school's short view ends.
    EXPECT_GT(TownPlan::WarpPointNamed("SchlOkujou").spot.position.y, 10.68f);
}

TEST_F(School, EachClassroomHasSixteenSeatsFacingItsBoardAndTheBoardsTellTheRoomsApart) {
    for (size_t i = 0; i < kClassrooms.size(); ++i) {
        const std::string room = fmt::format("Classroom {}", kClassrooms[i]);
        SCOPED_TRACE(room);
        const int floor = static_cast<int>(i) / 2;
        const bool left = i % 2 == 0;
        // The game picks a board by where it lies from the school's root.
        const Vec3 board = At(room + "/Board") - TownPlan::kSchoolRoot;
        if (left)
            EXPECT_LT(board.x, -10);
        else
            EXPECT_GT(board.x, -5);
        const std::array<std::pair<float, float>, 3> heights{{{-1, 2}, {3, 6}, {7, 10.5f}}};
        EXPECT_GT(board.y, heights[floor].first);
        EXPECT_LT(board.y, heights[floor].second);

        ASSERT_EQ(spots.Names("School/" + room + "/Seat ").size(), 16u);
        ASSERT_EQ(spots.Names("School/" + room + "/Desk ").size(), 16u);
        float lastRow = -1e9f;
        for (int seat = 1; seat <= 16; ++seat) {
            const Spot spot = spots.At(fmt::format("School/{}/Seat {:02}", room, seat));
            const Vec3 desk = At(fmt::format("{}/Desk {:02}", room, seat));
            // Facing the board, with the desk between.
            const Vec3 toBoard = glm::normalize(Flat(At(room + "/Board") - spot.position));
            EXPECT_GT(glm::dot(spot.Forward(), toBoard), 0.8f);
            EXPECT_GT(glm::dot(desk - spot.position, spot.Forward()), 0.2f);
            // Row by row from the front.
            const float row = glm::distance(Flat(spot.position), Flat(At(room + "/Board")));
            if (seat % 4 == 1) {
                EXPECT_GT(row, lastRow);
                lastRow = row;
            }
            EXPECT_TRUE(Under(spot.position)) << seat;
            EXPECT_TRUE(TownPlan::kSchoolIn.Contains({spot.position.x, spot.position.z}));
        }
    }
}

TEST_F(School, ARoomsFurnitureIsDrawnFromAnywhereInTheRoomButNotFromTheFloorsAboveOrOutside) {
    int rooms = 0;
    for (const SchoolPlan::RoomSpec& room : SchoolPlan::kRooms) {
        const std::string name{room.name};
        if (!AllSpots().Has("School/" + name + "/Centre")) continue;
        const Ref<SceneObject> furniture = FindByName(name + " furniture", Search::IncludeInactive);
        if (!furniture || name == "Entrance") continue;
        SCOPED_TRACE(name);
        ++rooms;
        const float floor = SchoolPlan::kFloors[room.floor];
        // The camera follows 3.5 m behind and 2 m over one who stands anywhere in the room, near its walls too.
        const std::vector<Vec3> inRoom = {{room.west + 0.6f, floor + 2, SchoolPlan::kSouth + 0.6f},
                                          {room.east - 0.6f, floor + 2, SchoolPlan::kRoomsNorth - 0.6f},
                                          {(room.west + room.east) / 2, floor + 3, SchoolPlan::kSouth + 4}};
        std::vector<Ref<Model>> models = furniture->GetAllInChildren<Model>(Search::IncludeInactive);
        if (room.use == SchoolPlan::Use::Classroom) {
            const Ref<SceneObject> desks = FindByName(
                fmt::format("Mesh_SchlTukueIsuSet{}_{}", room.floor + 1, room.west < SchoolPlan::kMainDoorX ? 1 : 2),
                Search::IncludeInactive);
            ASSERT_TRUE(desks);
            for (const Ref<Model>& model : desks->GetAllInChildren<Model>(Search::IncludeInactive))
                models.push_back(model);
        }
        for (const Ref<Model>& model : models) {
            const Box& from = model->ShownFrom();
            ASSERT_FALSE(from.IsEmpty());
            for (const Vec3& eye : inRoom) EXPECT_TRUE(from.Contains(eye)) << model->Object().name;
            EXPECT_FALSE(from.Contains({(room.west + room.east) / 2, floor + 4.05f + 2, SchoolPlan::kSouth + 4}));
            EXPECT_FALSE(from.Contains({(room.west + room.east) / 2, floor + 2, SchoolPlan::kOuterSouth - 6}));
        }
    }
    EXPECT_GE(rooms, 15);
}

TEST_F(School, EachClassroomsDeskSetIsAnObjectOfItsOwnThatTheGameCanSwitch) {
    const Ref<SceneObject> school = FindByName("School");
    ASSERT_TRUE(school);
    for (size_t i = 0; i < kClassrooms.size(); ++i) {
        const std::string name = fmt::format("Mesh_SchlTukueIsuSet{}_{}", i / 2 + 1, i % 2 + 1);
        SCOPED_TRACE(name);
        const Ref<SceneObject> set = FindByName(name);
        ASSERT_TRUE(set);
        EXPECT_TRUE(set->IsWithin(*school));
        EXPECT_TRUE(set->Get<StaticGroup>());
        // Switching the set off takes its chairs with it: nothing is left to sit on at the room's seats.
        const Vec3 seat = At(fmt::format("Classroom {}/Seat 01", kClassrooms[i]));
        EXPECT_NEAR(Under(seat + Vec3{0, 0.1f, 0}).value_or(-1), seat.y, 0.02f);
        set->SetActive(false);
        RunFrames(1);
        EXPECT_LT(Under(seat + Vec3{0, 0.1f, 0}).value_or(-1), seat.y - 0.3f);
        set->SetActive(true);
    }
    const Ref<SceneObject> far = FindByName("Mesh_SchlTukueIsuSetLOD1", Search::IncludeInactive);
    ASSERT_TRUE(far);
    EXPECT_TRUE(far->Get<StaticGroup>());
}

TEST_F(School, TheSubjectRoomsHaveSixteenSeatsAndTheCookingRoomKeepsInsideItsBox) {
    for (const char* room : kSubjectRooms) {
        SCOPED_TRACE(room);
        EXPECT_EQ(spots.Names(fmt::format("School/{}/Seat ", room)).size(), 16u);
        for (const std::string& name : spots.Names(fmt::format("School/{}/Seat ", room)))
            EXPECT_TRUE(Under(spots.At(name).position)) << name;
    }
    // The cooking lessons' box: everything one can stand on in the room is inside it.
    const Rect box{{19.6f, 88}, {35.23f, 97.73f}};
    for (const std::string& name : spots.Names("School/Home economics/")) {
        const Vec3 at = spots.At(name).position;
        if (name.find("Outside") != std::string::npos || name == "School/Home economics/Door") continue;
        EXPECT_TRUE(box.Contains({at.x, at.z})) << name;
        EXPECT_GE(at.y, 4) << name;
        EXPECT_LE(at.y, 7.174f) << name;
    }
    // Its walls and ceiling stand inside the box too: rays out of its middle meet them before the box's edges.
    const Vec3 middle = At("Home economics/Centre") + Vec3{0, 1.5f, 0};
    for (const Vec3& way : {Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 0, -1}}) {
        const std::optional<CastHit> wall = Physics::CastRay({middle, way}, 20);
        ASSERT_TRUE(wall);
        EXPECT_TRUE(box.Contains({wall->point.x - way.x * 0.01f, wall->point.z - way.z * 0.01f}));
    }
    const std::optional<CastHit> ceiling = Physics::CastRay({middle, {0, 1, 0}}, 5);
    ASSERT_TRUE(ceiling);
    EXPECT_LT(ceiling->point.y, 7.174f);
}

TEST_F(School, OneWalksFromTheEntranceToEveryRoomAndUpBothStairsToTheRoof) {
    const Vec3 entrance = At("Entrance");
    int doors = 0;
    for (const std::string& name : spots.Names("School/")) {
        if (name.ends_with("/Door 1/Inside") || name.ends_with("/Door 2/Inside") ||
            name.ends_with("/Roof door/Outside")) {
            SCOPED_TRACE(name);
            ExpectWalkable(entrance, spots.At(name).position);
            ++doors;
        }
    }
    EXPECT_GE(doors, 40);
    for (const char* stairs : {"Stairs Centre", "Stairs East"}) {
        SCOPED_TRACE(stairs);
        for (const char* floor : {"1F", "2F", "3F"})
            ExpectWalkable(entrance, At(fmt::format("{}/Foot {}", stairs, floor)));
        ExpectWalkable(entrance, At(std::string(stairs) + "/Top"));
    }
    ExpectWalkable(entrance, At("Roof"));
    ExpectWalkable(entrance, At("Back door/Outside"));
    // Up the stairs, not through the air: the way is longer than four flights and the walk across.
    EXPECT_GT(Navigation::FindPath(entrance, At("Roof")).Length(), 4 * 3.4f + 8);
}

TEST_F(School, EveryFlightHasHeadroomOverItsTreadsAndTheSpaceUnderTheGroundFloorsFlightIsClosed) {
    // As the stairwells are laid: a flight up from the foot, a landing, and a flight back up beside it to the west.
    constexpr float kTread = 0.28f, kBackFlight = SchoolPlan::kFlightWidth + 0.2f, kHeadroom = 1.9f;
    for (const SchoolPlan::StairSpec& stairs : SchoolPlan::kStairs) {
        for (int floor = 0; floor < 3; ++floor) {
            const float bottom = SchoolPlan::kFloors[floor];
            const float height = (floor < 2 ? SchoolPlan::kFloors[floor + 1] : SchoolPlan::kRoof) - bottom;
            const int steps = static_cast<int>(std::ceil(height / 2 / 0.18f - 1e-4f));
            const float rise = height / 2 / steps, run = steps * kTread;
            for (int step = 0; step < steps; ++step) {
                const float along = (static_cast<float>(step) + 0.5f) * kTread;
                const std::array<Vec3, 2> treads{
                    Vec3{stairs.footX, bottom + rise * (step + 1), SchoolPlan::kStairFootZ - along},
                    Vec3{stairs.footX - kBackFlight, bottom + height / 2 + rise * (step + 1),
                         SchoolPlan::kStairFootZ - run + along}};
                for (const Vec3& expected : treads) {
                    SCOPED_TRACE(
                        fmt::format("{} floor {} step {} at x {}", stairs.name, floor + 1, step + 1, expected.x));
                    const std::optional<float> tread = Under(expected + Vec3{0, 0.1f, 0}, 0.3f);
                    ASSERT_TRUE(tread);
                    EXPECT_NEAR(*tread, expected.y, 0.02f);
                    EXPECT_FALSE(Physics::CastRay({expected + Vec3{0, 0.05f, 0}, {0, 1, 0}}, kHeadroom));
                }
            }
        }
        // From the entrance hall one meets the plastered side of the flight, not the low space under it.
        const Vec3 hall{stairs.footX - 4, SchoolPlan::kFloors[0] + 1.0f, SchoolPlan::kStairFootZ - 1.5f};
        const std::optional<CastHit> side = Physics::CastRay({hall, {1, 0, 0}}, 3);
        ASSERT_TRUE(side) << stairs.name;
        EXPECT_LT(side->point.x, stairs.footX - kBackFlight - SchoolPlan::kFlightWidth / 2 + 0.01f);
    }
}

TEST_F(School, AfterDarkFewerThanHalfTheWindowsAreLitAndTheStaffRoomIsAmongThem) {
    const Ref<SceneObject> school = FindByName("School", Search::IncludeInactive);
    ASSERT_TRUE(school);
    // Every window has a pane seen from within; those of the rooms left dark show the same glass outside too.
    const MaterialPtr lit = Materials::Named("Building/Glass", {}),
                      dark = Materials::Named("Building/Glass/Interior", {});
    std::map<std::string, std::pair<size_t, size_t>> glass;  // Triangles of lit and of dark glass, by object.
    for (const Ref<Model>& model : school->GetAllInChildren<Model>(Search::IncludeInactive)) {
        const Mesh& mesh = *model->GetMesh();
        for (int section = 0; section < mesh.SectionCount(); ++section) {
            const size_t triangles = mesh.sections.empty() ? mesh.indices.size() / 3 : mesh.sections[section].count / 3;
            if (model->GetMaterial(section) == lit) glass[model->Object().name].first += triangles;
            if (model->GetMaterial(section) == dark) glass[model->Object().name].second += triangles;
        }
    }
    size_t litPanes = 0, darkPanes = 0;
    for (const auto& [name, counts] : glass) {
        litPanes += counts.first;
        darkPanes += counts.second;
    }
    // With W windows of which L are lit: L lit panes, and W + (W - L) dark ones.
    const size_t windows = (litPanes + darkPanes) / 2;
    EXPECT_GT(litPanes, 0u);
    EXPECT_LT(litPanes, windows / 2);
    // The west end holds the staff room on the ground floor, lit, and the cooking and music rooms above it, dark.
    EXPECT_GT(glass["School slice 1"].first, 0u);
    EXPECT_EQ(glass["School slice 1 unlit"].first, 0u);
    EXPECT_GT(glass["School slice 1 unlit"].second, 0u);
}

TEST_F(School, TheRoofAndTheCarDeckAreGuardedAllRound) {
    // From the roof's middle line, at a body's chest, every way out over an edge meets the parapet, its railing or
    // the deck's wall before the drop.
    const float chest = TownPlan::kRoofHeight + 1.0f;
    for (float x = 22; x < 143; x += 3) {
        SCOPED_TRACE(fmt::format("x {:g}", x));
        // The little houses over the stairs stand in the way there.
        bool overStairs = false;
        for (const SchoolPlan::StairSpec& stairs : SchoolPlan::kStairs) {
            const Rect well = SchoolPlan::StairFootprint(stairs);
            overStairs |= x > well.min.x - 0.5f && x < well.max.x + 0.5f;
        }
        if (overStairs) continue;
        for (const float way : {-1.0f, 1.0f}) {
            const std::optional<CastHit> guard = Physics::CastRay({{x, chest, 96.5f}, {0, 0, way}}, 20);
            ASSERT_TRUE(guard);
            EXPECT_LT(guard->point.z, way < 0 ? 88.5f : 111.5f);
            EXPECT_GT(guard->point.z, way < 0 ? 87.9f : 97.0f);
        }
    }
    for (const float way : {-1.0f, 1.0f}) {
        const std::optional<CastHit> end = Physics::CastRay({{80, chest, 100.5f}, {way, 0, 0}}, 80);
        ASSERT_TRUE(end);
        EXPECT_GT(end->point.x, 19.9f);
        EXPECT_LT(end->point.x, 150.5f);
    }
}

TEST_F(School, APupilWalksFromTheClassroomDoorToTheAisleBesideEverySeat) {
    for (size_t i = 0; i < kClassrooms.size(); ++i) {
        const std::string room = fmt::format("Classroom {}", kClassrooms[i]);
        const Vec3 door = At(room + "/Door 1/Inside");
        for (int seat = 1; seat <= 16; ++seat) {
            SCOPED_TRACE(fmt::format("{} seat {}", room, seat));
            const Spot spot = spots.At(fmt::format("School/{}/Seat {:02}", room, seat));
            // The aisle on the seat's right as one sits, or its left at the end of a row.
            const Vec3 right = glm::cross(kUp, spot.Forward());
            const Vec3 aisle =
                Vec3{spot.position.x, door.y, spot.position.z} + right * (seat % 4 == 0 ? -0.75f : 0.75f);
            const WalkPath path = Navigation::FindPath(door, aisle);
            EXPECT_EQ(path.status, PathStatus::Complete);
            if (!path.corners.empty()) {
                EXPECT_LT(glm::distance(path.corners.back(), aisle), 0.5f);
            }
        }
    }
}

TEST_F(School, TheNursesAndTheBroadcastRoomsFittingsLeaveTheirSeatsBedsAndBoothReachable) {
    // The fittings along the nurse's wall and the broadcast booth stand on the floor that one walks, and leave a way
    // from the door to every place one sits or lies, and into the booth.
    const Vec3 booth{48.45f, SchoolPlan::kFloors[0], 96.7f};
    const std::array<std::pair<std::string, Vec3>, 7> places{{
        {"Nurse/Desk", At("Nurse/Desk")},
        {"Nurse/Bed 1", At("Nurse/Bed 1")},
        {"Nurse/Bed 3", At("Nurse/Bed 3")},
        {"Broadcast room/Seat 01", At("Broadcast room/Seat 01")},
        {"Broadcast room/Seat 02", At("Broadcast room/Seat 02")},
        {"Broadcast booth", booth},
        {"Entrance/Shoe lockers", At("Entrance/Shoe lockers")},
    }};
    for (const auto& [name, at] : places) {
        SCOPED_TRACE(name);
        const std::string room = name.substr(0, name.find('/'));
        const Vec3 door = room == "Entrance"          ? At("Entrance/Main doors/Inside")
                          : room == "Broadcast booth" ? At("Broadcast room/Door 1/Inside")
                                                      : At(room + "/Door 1/Inside");
        const Vec3 floor = Navigation::NearestPoint(at, 1.2f).value_or(at - Vec3{0, 99, 0});
        EXPECT_LT(std::abs(floor.y - SchoolPlan::kFloors[0]), 0.2f);
        ExpectWalkable(door, floor);
    }
}

TEST_F(School, ARoomsCentreStandsInTheClearWhereAPlayerPutThereIsNotInOrAgainstTheFurniture) {
    int rooms = 0;
    for (const SchoolPlan::RoomSpec& room : SchoolPlan::kRooms) {
        const std::string name = fmt::format("School/{}/Centre", room.name);
        if (!spots.Has(name)) continue;
        SCOPED_TRACE(name);
        ++rooms;
        const Vec3 centre = spots.At(name).position;
        // A body's width and a hand's more, from the ankles to over the head.
        const std::vector<Ref<Collider>> inTheWay =
            Physics::InCapsule({centre + kUp * 0.45f, centre + kUp * 1.6f, 0.4f});
        for (const Ref<Collider>& collider : inTheWay) ADD_FAILURE() << "against " << collider->Object().name;
        const std::string door = room.use == SchoolPlan::Use::Entrance ? "Main doors/Inside" : "Door";
        ExpectOnSolidGroundAndReachedFrom(centre, At(fmt::format("{}/{}", room.name, door)), 0.3f);
    }
    EXPECT_GE(rooms, 25);
}

TEST_F(School, TheCouncilsLibrarysAndHeadsPlacesAreWalkedToFromTheirDoors) {
    std::vector<std::string> places{"Student council/Chairperson", "Library/Librarian", "Head's room/Desk",
                                    "Head's room/Sofa"};
    for (int seat = 1; seat <= 16; ++seat) {
        places.push_back(fmt::format("Library/Seat {:02}", seat));
        if (seat <= 8) places.push_back(fmt::format("Student council/Seat {:02}", seat));
    }
    for (const std::string& place : places) {
        SCOPED_TRACE(place);
        const std::string room = place.substr(0, place.find('/'));
        ExpectOnSolidGroundAndReachedFrom(At(place), At(room + "/Door 1/Inside"), 1.2f);
    }
}

TEST_F(School, NoFurnitureStandsInAWallsFaceOrThroughIt) {
    // A back that lies in the face of the wall behind it flickers against it; what stands against a wall keeps a
    // little off it, and nothing reaches into it.
    constexpr float kFace = SchoolPlan::kWall / 2, kTouching = 0.05f, kOff = 0.005f;
    int pieces = 0;
    for (const SchoolPlan::RoomSpec& room : SchoolPlan::kRooms) {
        const Ref<SceneObject> furniture = FindByName(fmt::format("{} furniture", room.name), Search::IncludeInactive);
        if (!furniture) continue;
        const float west = room.west + kFace, east = room.east - kFace;
        const float south = SchoolPlan::kSouth + kFace, north = SchoolPlan::kRoomsNorth - kFace;
        for (const Ref<Model>& model : furniture->GetAllInChildren<Model>(Search::IncludeInactive)) {
            // The room's own fittings are built on the wall by the building kit, which keeps them off it.
            if (model->Object().name == "Fittings" ||
                (model->Object().Parent() && model->Object().Parent()->name == "Fittings"))
                continue;
            const Box bounds = model->Bounds();
            SCOPED_TRACE(fmt::format("{}: {} at ({:.2f}, {:.2f})", room.name, model->Object().name, bounds.Center().x,
                                     bounds.Center().z));
            ++pieces;
            for (const float gap :
                 {bounds.min.x - west, east - bounds.max.x, bounds.min.z - south, north - bounds.max.z})
                if (gap < kTouching) {
                    EXPECT_GE(gap, kOff);
                }
        }
    }
    EXPECT_GT(pieces, 300);
}

TEST_F(School, ACarDrivesUpTheRampAndOntoTheRoof) {
    // Along the ramp's middle from its foot to the deck and across onto the roof, the road rises smoothly, never
    // steeper than 1 in 6, with nothing in the way a car's height over it.
    const Vec3 foot = At("Car ramp/Foot"), deck = At("Car deck"), roof{134, TownPlan::kRoofHeight, 96};
    std::vector<Vec3> route;
    for (float x = foot.x - 1; x > deck.x; x -= 0.2f) route.push_back({x, 0, foot.z});
    for (float z = deck.z; z > roof.z; z -= 0.1f) route.push_back({deck.x, 0, z});
    float last = -1;
    Vec3 previous{};
    for (const Vec3& point : route) {
        SCOPED_TRACE(fmt::format("at ({:g}, {:g})", point.x, point.z));
        const std::optional<CastHit> road = Physics::CastRay({point + Vec3{0, 30, 0}, {0, -1, 0}}, 40);
        ASSERT_TRUE(road);
        if (last >= 0) {
            EXPECT_GE(road->point.y, last - 0.01f);
            EXPECT_LE(road->point.y - last, glm::distance(Flat(point), Flat(previous)) / 6 + 0.02f);
        }
        EXPECT_FALSE(Physics::CastRay({road->point + Vec3{0, 0.3f, 0}, {0, 1, 0}}, 1.5f));
        last = road->point.y;
        previous = point;
    }
    EXPECT_NEAR(last, TownPlan::kRoofHeight, 0.02f);
    EXPECT_TRUE(TownPlan::kSchoolIn.Contains({roof.x, roof.z}));
}

}  // namespace
}  // namespace kiramo
