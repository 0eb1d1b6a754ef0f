/*
 * Follows the roster from its table to the people living in the town. The first two tests read
 * table text with no game running; the others each start a new game and look at the bodies that
 * come of it, through StudentManager or by searching the scene. The ID ties the two sides
 * together: it orders the student rows, gives a student's class and place, and finds the row that
 * holds a person's home. Spot names do the same for places, since homes, work places and club
 * chairs are all checked by them.
 */
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/chairs/chair_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/move_points/ai_move_point_manager.h"
#include "characters/student_manager/student_manager.h"
#include "content/town/roster_table.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/storage/table.h"
#include "play/playthrough.h"

// Who lives in the town, by the roster table, and how the town holds them.
namespace kiramo {
namespace {

using TownParts::LoadRoster;
using TownParts::RosterEntry;

TEST(RosterTable, HoldsTheStudentsInClassOrderWithNamesOfTheirOwnFromTheNameList) {
    const std::vector<RosterEntry> roster = LoadRoster();
    // The 96 are six classes of 16. A shorter table stops the test here, before the fixed rows 7
    // and 47 are read further down.
    ASSERT_GE(roster.size(), 96u);
    // One line per ID, from ID 1: the English name, a tab, the Japanese.
    std::vector<std::string> nameList;
    std::istringstream lines(ReadAsset("Text/CharacterNameList.txt"));
    // Keeps what stands before the tab. On a line without one, find returns npos and substr takes
    // the whole line.
    for (std::string line; std::getline(lines, line);) nameList.push_back(line.substr(0, line.find('\t')));
    std::set<std::string> names;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const RosterEntry& entry = roster[i];
        // Just the first 96 rows must be numbered without a gap. Rows after them may carry other
        // IDs, as long as each has a line in the name list.
        if (i < 96) {
            EXPECT_EQ(entry.id, static_cast<int>(i) + 1);
        }
        // insert reports false for a name already in the set, so the second holder of a name is
        // the one shown in the failure.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        // An ID is one more than its index in the name list, so ID 96 reads element 95. The bound
        // stops the test before a larger ID can read past the end.
        ASSERT_LT(entry.id - 1, static_cast<int>(nameList.size()));
        EXPECT_EQ(nameList[static_cast<std::size_t>(entry.id - 1)], entry.name) << entry.id;
    }
    EXPECT_EQ(roster[7].group, RosterEntry::Group::Playable) << "the made girl is student 8, of 1-1";
    // Row index over 16 gives the class: 47 / 16 is 2, the third in the order 1-1, 1-2, 2-1. Index
    // 7 falls in class 0, which is 1-1.
    EXPECT_EQ(roster[47].group, RosterEntry::Group::Playable) << "the made boy is student 48, of 2-1";
    int teachers = 0;
    for (const RosterEntry& entry : roster) teachers += entry.group == RosterEntry::Group::Teacher;
    EXPECT_EQ(teachers, 12);
}

TEST(RosterTable, ABadRowIsNamedByFileLineAndField) {
    const std::string heading =
        "id\tgroup\tslot\tname\tbuild\toutfit\tface\thair\tskin\thair colour\teye colour\theight\tpersonality\trevenge"
        "\tarm\tleg\tbrains\tclub\thome\tplace\tcarries\n";
    const std::string good =
        "1\tStudent\t\tAoi\tGirl\tx\t0\t1\t#FFFFFF\t#000000\t#000000\t1\tFutu\tno\t1\t1\t1\tNone\tH\tS\n";
    const struct {
        std::string row, field;
    } cases[] = {
        {"1\tStudent\t\tAoi\tBoy\tx\t0\t1\t#FFFFFF\t#000000\t#000000\t1\tFutu\tno\t1\t1\t1\tNone\tH\tS\n", "build"},
        {"1\tStudent\t\tAoi\tGirl\tx\t0\t99\t#FFFFFF\t#000000\t#000000\t1\tFutu\tno\t1\t1\t1\tNone\tH\tS\n", "hair"},
        {"1\tTeacher\tTeacher_Kokugo\tAoi\tGirl\tx\t0\t1\t#FFFFFF\t#000000\t#000000\t1\tFutu\tno\t1\t1\t1\tNone\tH\t\n",
         "group"},
        {"1\tStudent\t\tAoi\tGirl\tx\t0\t1\t#FFFFFF\t#000000\t#000000\t1\tFutu\tno\t1\t1\t1\tKendo\tH\tS\n", "club"},
    };
    // Each row must be refused with a message that holds both the file's name and the name of the
    // column at fault. Three of the rows change one field of the row above, such as hair 1 to 99;
    // the teacher's row changes group, slot and place together.
    for (const auto& c : cases) {
        try {
            TownParts::ReadRoster("roster.tsv", heading + c.row);
            // Reached only when nothing was thrown; without it a row that was wrongly accepted
            // would pass in silence.
            ADD_FAILURE() << "took " << c.row;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("roster.tsv")) << error.what();
            EXPECT_THAT(error.what(), testing::HasSubstr(c.field)) << error.what();
        }
    }
    // The type of the exception is pinned here, while the loop above takes whatever derives from
    // std::exception.
    EXPECT_THROW(TownParts::ReadRoster("roster.tsv", heading + good), std::invalid_argument)
        << "one student is not a school";
}

TEST(TownRoster, EveryoneStandsOnTheirSpotsAndTheClassesComeInByTheLevel) {
    Playthrough play;
    play.NewGame();
    ASSERT_EQ(Scenes::CurrentName(), "townmain");
    const Spots& spots = FindFirst<TownSpots>()->spots;
    for (const RosterEntry& entry : LoadRoster()) {
        // An empty home or place is allowed, but one that is filled in must name a spot the town
        // really has.
        EXPECT_TRUE(entry.home.empty() || spots.Has(entry.home)) << entry.id << " " << entry.home;
        EXPECT_TRUE(entry.place.empty() || spots.Has(entry.place)) << entry.id << " " << entry.place;
    }
    const Ref<StudentManager> roster = StudentManager::Instance;
    ASSERT_TRUE(roster);
    play.Wait(9);
    int inTown = 0;
    for (int c = 0; c < StudentManager::kClassCount; ++c)
        for (int k = 0; k < StudentManager::kStudentsPerClass; ++k) {
            const Ref<SceneObject> student = roster->ClassStudents(c)[static_cast<std::size_t>(k)];
            const int id = c * 16 + k + 1;
            // ID 8 is class 0, place 7, and ID 48 is class 2, place 15: 2 * 16 + 15 + 1. Their
            // entries in the class lists must be empty, so they are left before the student is
            // dereferenced.
            if (id == 8 || id == 48) {
                EXPECT_FALSE(student) << "the made pair's places are left for them";
                continue;
            }
            ASSERT_TRUE(student) << id;
            EXPECT_EQ(student->Get<CharacterStatus>()->ID, id);
            // Sex is true for the girls, so it chooses which of the hub's two parents the student
            // must hang under.
            EXPECT_EQ(student->Parent(), student->Get<CharacterStatus>()->Sex ? SystemManager::Instance->CharacterGirls
                                                                              : SystemManager::Instance->CharacterBoys);
            inTown += student->IsActiveSelf();
        }
    // At the default level, 65 of the full 96; the made pair are not the roster's to count.
    EXPECT_EQ(inTown, roster->SetNumberOfStudents(StudentManager::HowMany::Many, false));
    // The 65 of the default level less the made pair.
    EXPECT_GE(inTown, 63);
    EXPECT_TRUE(roster->Teacher_PC && roster->Teacher_Kokugo2);
    EXPECT_EQ(roster->Teachers.size(), 9u);
    EXPECT_NE(roster->Teacher_Kyoto->name.find("Sensei"), std::string::npos);
    ASSERT_EQ(roster->Polices.size(), 2u);
    EXPECT_NE(roster->Polices[0]->name.find("Keikan"), std::string::npos);
    EXPECT_EQ(roster->Clerks.size(), 10u);
    EXPECT_FALSE(roster->isVisibleWeaponShop()) << "no one owns a gun in a new game";
}

TEST(TownRoster, OneWhoLivesInTheFlatsRunsForHelpAndNeverHome) {
    Playthrough play;
    play.NewGame();
    play.Wait(1);
    const Ref<AI_MovePointManager> points = AI_MovePointManager::Instance;
    ASSERT_TRUE(points && points->RunawayPoint.size() >= 2);
    std::map<int, std::string> homes;
    // Keyed by ID, so that a person met in the scene can be held against the home their own row
    // gives.
    for (const RosterEntry& entry : LoadRoster()) homes[entry.id] = entry.home;
    int flats = 0, houses = 0;
    for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>()) {
        const Ref<CharacterAI> brain = status->Object().Get<CharacterAI>();
        // Leaves out people without a brain, a home point or a row, and the students, whose IDs go
        // up to kStudentCount. The test for a row also matters to the lookup below, since indexing
        // a map by a missing key would add an empty home.
        if (!brain || !status->HomePoint || !homes.contains(status->ID) || status->ID <= StudentManager::kStudentCount)
            continue;
        const bool inFlats = homes[status->ID].find("Apart") != std::string::npos;
        // The word is looked for in the row and in the home point's object name, and both must
        // have it or neither.
        EXPECT_EQ(status->HomePoint->Object().name.find("Apart") != std::string::npos, inFlats) << status->ID;
        if (!inFlats) {
            ++houses;
            continue;
        }
        // The count is raised after the comparison, so the first three flat dwellers are put
        // through the runs. Later ones are still counted, which matters for the last check of the
        // test.
        if (flats++ >= 3) continue;
        SCOPED_TRACE(status->ID);
        for (int run = 0; run < 8; ++run) {
            // Back to None before each run, so that the Runaway seen afterwards comes from this
            // start and is not left over from the run before.
            brain->ChangeMoveMode(CharacterAI::MoveMode::None);
            brain->RunawayStart();
            play.Wait(0.1f);
            ASSERT_EQ(brain->isMoveMode, CharacterAI::MoveMode::Runaway);
            EXPECT_NE(brain->Agent_Target, status->HomePoint);
            EXPECT_TRUE(brain->Agent_Target == points->RunawayPoint[0] ||
                        brain->Agent_Target == points->RunawayPoint[1]);
        }
    }
    EXPECT_GE(flats, 3);
    EXPECT_GT(houses, 0);
    // So is everyone's whose home is a door of the flats, the roster's or not (the sports coach's among them).
    const Spots& spots = FindFirst<TownSpots>()->spots;
    int atTheFlats = 0;
    // Inactive people are included, so those who are not yet out are checked as well.
    for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>(Search::IncludeInactive)) {
        if (!status->HomePoint) continue;
        // The prefix also brings in a flat's other spots, so the ending picks out the doors. A
        // person counts as living there when their home point lies within 0.01 of one.
        for (const std::string& door : spots.Names("Homes/Apart "))
            if (door.ends_with("/Door") &&
                glm::distance(spots.At(door).position, status->HomePoint->Position()) < 0.01f) {
                ++atTheFlats;
                EXPECT_NE(status->HomePoint->Object().name.find("Apart"), std::string::npos) << status->Name;
            }
    }
    // Strictly more, so this wider search must find at least one person whom the roster loop left
    // out.
    EXPECT_GT(atTheFlats, flats);
}

TEST(TownRoster, TheTownsGrownUpsGreetAPlayerByTheTimeOfDay) {
    Playthrough play;
    play.NewGame();
    // A clerk at work, and an officer on duty.
    const Ref<StudentManager> roster = StudentManager::Instance;
    ASSERT_TRUE(roster);
    // Gives the ID of the first body that exists and is active, or -1 when there is none. The
    // checks above zero below then stop the test before an ID of nobody is used.
    const auto firstAbout = [](const std::vector<Ref<SceneObject>>& bodies) {
        for (const Ref<SceneObject>& body : bodies)
            if (body && body->IsActive()) return body->Get<CharacterStatus>()->ID;
        return -1;
    };
    const int clerk = firstAbout(roster->Clerks), officer = firstAbout(roster->Polices);
    ASSERT_GT(clerk, 0);
    ASSERT_GT(officer, 0);
    const struct {
        int who, hour;
        const char* greeting;
    } cases[] = {{clerk, 9, "Good morning, welcome!"},
                 {clerk, 14, "Welcome! Take your time."},
                 {clerk, 19, "Good evening, welcome!"},
                 {officer, 21, "It's getting dark. Get home safely, now."}};
    for (const auto& [who, hour, greeting] : cases) {
        SCOPED_TRACE(greeting);
        // Out of earshot, then up to them again.
        play.Place(TownPlan::WarpPointNamed("SchlGate").spot.position, 0);
        // The clock is changed while the player is away at the gate, so that walking up happens at
        // the new hour. The first three cases share one clerk, beside whom the player would
        // otherwise still be standing.
        play.SetClock(hour, 0);
        play.Wait(1);
        play.Face(who);
        play.Wait(0.5f);
        EXPECT_THAT(play.Texts(), testing::Contains(greeting));
        play.Wait(11);  // Before a greeting comes round again.
    }
}

TEST(TownRoster, TheMembersOfTheSeatedClubsHaveAChairEachInTheirClubsRoom) {
    Playthrough play;
    play.NewGame();
    const Ref<StudentManager> roster = StudentManager::Instance;
    ASSERT_TRUE(roster);
    // Clubs in this map are the seated ones. A member of any other club, or of none, must have no
    // ChairSelect at all.
    std::map<CharacterStatus::Club, std::string> rooms{
        {CharacterStatus::Club::Book, "School/Library/"},
        {CharacterStatus::Club::StudentCouncil, "School/Student council/"}};
    std::map<CharacterStatus::Club, int> members;
    std::set<const SitObject*> chairs;
    for (int c = 0; c < StudentManager::kClassCount; ++c)
        for (const Ref<SceneObject>& student : roster->ClassStudents(c)) {
            if (!student) continue;
            const CharacterStatus::Club club = student->Get<CharacterStatus>()->JoinedClub;
            const Ref<ChairSelect> select = student->Get<ChairSelect>();
            const auto room = rooms.find(club);
            if (room == rooms.end()) {
                EXPECT_FALSE(select) << student->name;
                continue;
            }
            ++members[club];
            ASSERT_TRUE(select && select->ClubChair) << student->name;
            EXPECT_TRUE(select->ClubChair->Object().name.starts_with(room->second)) << select->ClubChair->Object().name;
            // The set is shared by both clubs and all classes, so a chair given out twice is
            // caught wherever its two holders sit. With 12 members in each club, that makes 24
            // different chairs.
            EXPECT_TRUE(chairs.insert(select->ClubChair.Get()).second)
                << "shared: " << select->ClubChair->Object().name;
        }
    EXPECT_EQ(members[CharacterStatus::Club::Book], 12);
    EXPECT_EQ(members[CharacterStatus::Club::StudentCouncil], 12);
}

}  // namespace
}  // namespace kiramo
