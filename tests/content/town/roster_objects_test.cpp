/*
 * Checks that the managers working beside the roster are bound to the right spots, objects and
 * bodies in a loaded town. Chairs, move points and outfit lists are read as they stand and
 * compared with named spots or fixed counts. The crowd test is the one that drives the game: it
 * writes the player's area into the hub, calls the crowd's manager and lets time run before it
 * measures anyone.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/chairs/chair_manager.h"
#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/crowd/mob_people_manager.h"
#include "characters/move_points/ai_move_point_manager.h"
#include "characters/student_manager/student_manager.h"
#include "content/town/town_checks.h"
#include "npc/character_ai/character_ai.h"
#include "platform/motion/spline_path.h"
#include "platform/render/model.h"

// The roster's companions in the town: the school's seat lists, the points people make for, the crowd and the
// outfit bodies.
namespace kiramo {
namespace {

using Room = CharacterAI::Room;
using PlaceID = SystemManager::PlaceID;

using RosterObjects = LoadedTown;

TEST_F(RosterObjects, EverySeatOfEveryClassroomAndSubjectRoomIsBound) {
    const ChairManager& chairs = *ChairManager::Instance;
    for (int c = 0; c < StudentManager::kClassCount; ++c)
        for (int seat = 0; seat < StudentManager::kStudentsPerClass; ++seat) {
            // IDs run on from class to class and start at 1. With 16 to a class, class index 2 and
            // seat index 3 give 2 * 16 + 3 + 1 = 36.
            const int id = c * StudentManager::kStudentsPerClass + seat + 1;
            const Ref<SitObject> chair = chairs.IDCheck(id, Room::Classroom);
            ASSERT_TRUE(chair) << id;
            // The made characters' own seats are marked as theirs after their spots' names.
            EXPECT_TRUE(chair->Object().name.starts_with(ChairManager::ClassroomSpot(c, seat))) << chair->Object().name;
        }
    // In these rooms a chair's number starts at 1 again, while its spot's index starts at 0, hence
    // the seat + 1 in the lookup. Agreement is tested both ways: a spot without a chair fails, and
    // so does a chair without a spot. The count after the loop catches the case where both are
    // missing, which the comparison alone would accept.
    for (const Room room : {Room::Ongaku, Room::Bijutsu, Room::Rika, Room::Kateika, Room::PC, Room::Tosyo}) {
        int bound = 0;
        for (int seat = 0; seat < ChairManager::kRoomChairs; ++seat) {
            const std::string spot = ChairManager::RoomSpot(room, seat);
            const Ref<SitObject> chair = chairs.IDCheck(seat + 1, room);
            EXPECT_EQ(AllSpots().Has(spot), static_cast<bool>(chair)) << spot;
            if (chair) {
                EXPECT_EQ(chair->Object().name, spot);
            }
            bound += static_cast<bool>(chair);
        }
        EXPECT_EQ(bound, ChairManager::kRoomChairs) << ChairManager::RoomSpot(room, 0) << ": a seat for each number";
    }
}

TEST_F(RosterObjects, TheFrightenedRunToThePoliceBoxOrTheHospitalAndTeachersStandAtTheirPodiums) {
    const AI_MovePointManager& points = *AI_MovePointManager::Instance;
    ASSERT_GE(points.RunawayPoint.size(), 2u);
    EXPECT_NE(points.RunawayPoint[0]->Object().name.find("Kouban"), std::string::npos);
    EXPECT_EQ(points.RunawayPoint[0]->Position(), AllSpots().At("Police box/Runaway Kouban").position);
    EXPECT_EQ(points.RunawayPoint[1]->Position(), AllSpots().At("Hospital/Door").position);
    for (int grade = 1; grade <= 3; ++grade)
        for (int klass = 1; klass <= 2; ++klass) {
            const std::string room = fmt::format("School/Classroom {}-{}", grade, klass);
            SCOPED_TRACE(room);
            // Grade and class index the tables unshifted, so classroom 3-2 is read from element 3
            // and its trm element 2.
            const auto g = static_cast<std::size_t>(grade), k = static_cast<std::size_t>(klass);
            const Spot podium = AllSpots().At(room + "/Podium");
            EXPECT_EQ(points.KyodanPosC[g].trm[k]->Position(), podium.position);
            EXPECT_EQ(points.KyodanPosRotate[g].trm[k]->Position(), AllSpots().At(room + "/Board").position);
            // The ends stand on the podium to either hand, facing the class as the lectern does.
            for (const auto* side : {&points.KyodanPosL, &points.KyodanPosR}) {
                const Transform& end = *(*side)[g].trm[k];
                // The distance is taken in space and the height is checked apart, so the two
                // together make the 2.4 a sideways offset. The dot product above 0.99 lets the
                // facing differ by about 8 degrees.
                EXPECT_NEAR(glm::distance(end.Position(), podium.position), 2.4f, 1e-3f);
                EXPECT_NEAR(end.Position().y, podium.position.y, 1e-4f);
                EXPECT_GT(glm::dot(end.Forward(), podium.Forward()), 0.99f);
            }
            // The podium's own x axis, turned by its yaw, points to the right hand, so the left
            // end must give a negative dot product. At yaw 0 the axis is (1, 0, 0), and an end 2.4
            // to the left gives -2.4.
            const Vec3 toLeft = points.KyodanPosL[g].trm[k]->Position() - podium.position;
            EXPECT_LT(glm::dot(toLeft, FromEuler(0, podium.yaw, 0) * Vec3{1, 0, 0}), 0) << "the left end to the left";
        }
    EXPECT_EQ(points.KyodanPosC[0].trm[1].Get(), nullptr) << "grade 0 is not used";

    const Ref<SceneObject> schoolPath = FindByName("SchoolIN1");
    ASSERT_TRUE(schoolPath);
    const SplinePath& way = *schoolPath->Get<SplinePath>();
    // Direction counts as well as place: the same path laid from the entrance to the gate would
    // fail both checks.
    EXPECT_LT(glm::distance(way.At(0).position, AllSpots().At("Warp/SchlGate").position), 0.01f);
    EXPECT_LT(glm::distance(way.At(way.Length()).position, AllSpots().At("School/Entrance").position), 0.01f);
}

TEST_F(RosterObjects, TheCrowdIsRedressedOnTheWalkOfEachAreaThePlayerComesInto) {
    SystemManager& hub = *SystemManager::Instance;
    MobPeopleManager& crowd = *MobPeopleManager::Instance;
    ASSERT_GE(crowd.Mobs.size(), 4u);
    // The first area comes round again at the end, so the crowd is also seen returning to a place
    // it has left.
    for (const PlaceID area : {PlaceID::Yuhodo, PlaceID::Jutaku, PlaceID::Yuenchi, PlaceID::Yuhodo}) {
        SCOPED_TRACE(static_cast<int>(area));
        // The area is written before Check is called, so that the manager works with the new one.
        // Positions are read only after the half second has run.
        hub.m_CharaPlace = area;
        crowd.Check();
        RunSeconds(0.5f);
        for (std::size_t m = 0; m < crowd.Mobs.size(); ++m) {
            const SceneObject& mob = *crowd.Mobs[m];
            const Vec3 at = mob.transform.Position();
            EXPECT_EQ(crowd.mArea[m], area);
            EXPECT_EQ(hub.NowPlace(at), area) << mob.name;
            // The search reaches 0.5 and gives nothing when the walk mesh is farther off, so the
            // result must be asserted before its height is read.
            const auto floor = Navigation::NearestPoint(at, 0.5f);
            ASSERT_TRUE(floor) << mob.name << " off the walk mesh";
            EXPECT_NEAR(floor->y, at.y, 0.3f) << mob.name;
            const CharacterAI& brain = *mob.Get<CharacterAI>();
            EXPECT_TRUE(brain.Patrol && brain.PatrolLoop) << "a walk round and round";
            for (const Ref<Transform>& point : *brain.PatrolPoint) EXPECT_EQ(hub.NowPlace(point->Position()), area);
        }
        // The inner loop starts one past the outer, so each pair is measured once and nobody is
        // measured against themselves: four people make six pairs.
        for (std::size_t a = 0; a < crowd.Mobs.size(); ++a)
            for (std::size_t b = a + 1; b < crowd.Mobs.size(); ++b)
                EXPECT_GT(glm::distance(crowd.Mobs[a]->transform.Position(), crowd.Mobs[b]->transform.Position()), 1)
                    << "no two stand in one another";
    }
}

TEST_F(RosterObjects, NoOutfitBodyIsBuiltUntilSomeoneWearsIt) {
    const CharacterBaseManager& outfits = *CharacterBaseManager::Instance;
    for (const auto* list : {&outfits.MobBody_GirlSwim, &outfits.MobBody_GirlGym, &outfits.MobBody_BoyGym,
                             &outfits.MobBody_GirlBallet, &outfits.MobBody_BoyBaske}) {
        // Count gives the places in the list and bodies what fills them. There must be eight
        // places, all still empty, while make is already set for the first wearer.
        EXPECT_EQ(list->Count(), 8) << "one for each seat of the girls or the boys";
        for (const Ref<SceneObject>& body : list->bodies) EXPECT_FALSE(body);
        EXPECT_TRUE(list->make);
    }
}

TEST_F(RosterObjects, EveryStudentAboutKnowsTheMeshOfItsBody) {
    int about = 0;
    for (int id = 1; id <= 96; ++id) {
        const Ref<SceneObject> body = StudentManager::Instance->StudentOfID(id);
        // IDs without a body and bodies not yet active are passed over. The count checked after
        // the loop keeps the test from passing with everyone skipped.
        if (!body || !body->IsActive()) continue;  // Woken when it sets off.
        ++about;
        const Ref<SceneObject> mesh = body->FindChild("Mesh");
        ASSERT_TRUE(mesh) << body->name;
        // This has to come before the comparison, because two null pointers would compare equal
        // and an unset mesh could pass.
        EXPECT_TRUE(body->Get<CharacterStatus>()->m_SkinnedMeshBody) << body->name;
        EXPECT_EQ(body->Get<CharacterStatus>()->m_SkinnedMeshBody.Get(), mesh->Get<Model>().Get()) << body->name;
    }
    EXPECT_GT(about, 0);
}

}  // namespace
}  // namespace kiramo
