// The town's timetables as they stand in assets/Timetables: that every set holds together, that every place they
// name is walked to, and that the roster and the bodies get them.
#include <cctype>
#include <map>
#include <set>
#include <string>

#include <fmt/format.h>

#include "characters/student_manager/goto_school_ai_set.h"
#include "characters/student_manager/student_manager.h"
#include "content/town/days/timetable_table.h"
#include "content/town/town_checks.h"
#include "npc/character_ai_set.h"
#include "npc/character_ai_sub_trigger.h"
#include "npc/character_ai_time.h"

namespace kiramo::TownParts {
namespace {

using Move = CharacterAI::MoveMode;
using Action = CharacterAI::ActionMode;

const Timetables& Tables() {
    static const Timetables tables = LoadTimetables();
    return tables;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

/// A word counts in a title only after its first character, as the brain reads it.
bool NamesAfterFirst(std::string_view title, std::string_view word) {
    const std::size_t at = title.find(word);
    return at != std::string_view::npos && at > 0;
}

/// The seated titles' room words and the rooms they stand for; "Classroom" is each class's own.
const std::map<std::string, std::string> kSeatRooms{
    {"Kateika", "Home economics"},
    {"Rika", "Science"},
    {"Bijut", "Art"},
    {"PC", "Computer"},
    {"Ongaku", "Music"},
    {"Tosyo", "Library"},
    {"Seitokai", "Student council"},
};
const std::set<Move> kSeatMoves{Move::SitMySeat, Move::GotoSeatAuto, Move::SitClubSeat};

/// The moves that the brain's step has a handler for, or that end at once.
const std::set<Move> kHandledMoves{Move::Idle,      Move::Goto,     Move::Action,       Move::Itagaki,
                                   Move::SitMySeat, Move::GotoHome, Move::GotoSeatAuto, Move::SitClubSeat};

/// Sets that go before a day, or whose holders are on duty round the clock, or at their computer, and are never put
/// to bed.
bool IsWholeDay(const SetRows& set) {
    return !StartsWith(set.name, "Walk ") && !StartsWith(set.name, "Police ") && set.name != "Hermit";
}
/// Lists whose seat is the holder's own chair outside the school, given to the body by the town.
const std::set<std::string> kOwnChairLists{"Hermit at his computer", "Duty Police box/Officer seat"};

TEST(Days, EverySetsWindowsFollowOneAnotherAndEveryDayEndsInBed) {
    const Timetables& tables = Tables();
    ASSERT_FALSE(tables.sets.empty());
    for (const SetRows& set : tables.sets) {
        SCOPED_TRACE(set.name);
        ASSERT_FALSE(set.blocks.empty());
        // In order and apart; a last block from midnight is the next morning, before the day's first.
        for (std::size_t b = 1; b < set.blocks.size(); ++b) {
            const BlockRow& block = set.blocks[b];
            const bool nextMorning = b + 1 == set.blocks.size() && block.begin.Getfloat() == 0;
            if (nextMorning)
                EXPECT_LE(block.end.Getfloat(), set.blocks[0].begin.Getfloat()) << "line " << block.line;
            else
                EXPECT_GE(block.begin.Getfloat(), set.blocks[b - 1].end.Getfloat()) << "line " << block.line;
        }
        if (IsWholeDay(set)) {
            const TaskList& last = *tables.List(set.blocks.back().list);
            EXPECT_EQ(last.tasks.back().action, Action::SleepDiss) << "its last block runs " << last.name;
        }
        if (StartsWith(set.name, "Walk ")) {
            // The walk closes where the day begins; a second task would be dropped by the first step.
            EXPECT_EQ(set.blocks.size(), 1u);
            EXPECT_EQ(tables.List(set.blocks[0].list)->tasks.size(), 1u);
        }
        if (StartsWith(set.name, "Sensei ")) {
            EXPECT_FALSE(tables.List(set.blocks[0].list)->tasks[0].title.starts_with("Begin_Teach"));
        }
        for (const BlockRow& block : set.blocks) EXPECT_FALSE(block.skip) << "line " << block.line;
    }
    for (const TaskList& list : tables.lists)
        for (const TaskRow& task : list.tasks) {
            SCOPED_TRACE(fmt::format("{}, line {}", list.name, task.line));
            EXPECT_TRUE(kHandledMoves.contains(task.move)) << NameOf(task.move);
            EXPECT_NE(task.move, Move::Goumon_Kousoku);
            // A seat's or home's task writes its seat into route slot 0: the route is one point, and not walked.
            if (kSeatMoves.contains(task.move) || task.move == Move::GotoHome) {
                EXPECT_EQ(task.route.size(), 1u);
                EXPECT_FALSE(task.patrol);
            }
            // A pose or a lasting task ends its list: a task after it would never be reached.
            if (task.action == Action::SitActionRandom || task.action == Action::SitNote ||
                task.action == Action::SitEatRandom || task.action == Action::ReadBook || task.loop) {
                EXPECT_EQ(&task, &list.tasks.back());
            }
        }
}

/// The list a set runs at `t`, or none.
const TaskList* RunningAt(const SetRows& set, float t) {
    for (const BlockRow& block : set.blocks)
        if (block.begin.Getfloat() <= t && t < block.end.Getfloat()) return Tables().List(block.list);
    return nullptr;
}

/// What a list takes that only one class can have at a time: subject rooms, outfits and boards.
std::set<std::string> Takes(const TaskList& list) {
    std::set<std::string> taken;
    for (const TaskRow& task : list.tasks) {
        if (task.move == Move::GotoSeatAuto)
            for (const auto& [word, room] : kSeatRooms)
                if (NamesAfterFirst(task.title, word)) taken.insert("room " + room);
        const std::string_view action = NameOf(task.action);
        if (StartsWith(action, "Change") && task.action != Action::ChangeSchoolWear1 &&
            task.action != Action::ChangeAisatsu_AfterSchool)
            taken.insert("outfit " + std::string(action));
        // A subject's board is one group of pieces, moved to the classroom where it is written on.
        if (StartsWith(action, "ItagakiRemove")) {
            const std::string_view subject = action.substr(std::string_view("ItagakiRemove").size());
            for (const char* board : {"Kokugo", "Eigo", "Sugaku"})
                if (subject == "All" || subject == board) taken.insert(fmt::format("board {}", board));
        }
    }
    return taken;
}

/// The place a teacher's lesson list is for: "Teach 1-1 Kokugo" is in 1-1, "Teach Home economics end" in home
/// economics.
std::string PlaceTaught(std::string_view list) {
    std::string_view place = list.substr(std::string_view("Teach ").size());
    if (!place.empty() && std::isdigit(static_cast<unsigned char>(place[0]))) return std::string(place.substr(0, 3));
    if (place.ends_with(" end")) place.remove_suffix(4);
    return std::string(place);
}

TEST(Days, NoTwoClassesHaveOneSubjectRoomOutfitOrBoardAtOnceAndEveryLessonItsTeacher) {
    constexpr float kFirstLesson = 8 * 3600 + 40 * 60, kLastLessonEnd = 15 * 3600, kStep = 60;
    for (float t = kFirstLesson; t < kLastLessonEnd; t += kStep) {
        std::map<std::string, std::string> holder;
        std::set<std::string> taught;  // Where the teachers teach now: "1-1", "Home economics", "Track".
        for (const SetRows& set : Tables().sets)
            if (StartsWith(set.name, "Sensei "))
                if (const TaskList* list = RunningAt(set, t); list && StartsWith(list->name, "Teach "))
                    taught.insert(PlaceTaught(list->name));
        for (const SetRows& set : Tables().sets) {
            if (!StartsWith(set.name, "Class ") && !StartsWith(set.name, "Sensei ")) continue;
            if (set.name.ends_with("Yuenchi")) continue;
            const TaskList* list = RunningAt(set, t);
            if (!list) continue;
            if (StartsWith(list->name, "Lesson ")) {
                EXPECT_TRUE(taught.contains(list->name.substr(7)))
                    << set.name << " has no teacher at " << t / 3600 << " h in " << list->name;
            }
            for (const std::string& thing : Takes(*list)) {
                const auto [at, fresh] = holder.emplace(thing, set.name);
                EXPECT_TRUE(fresh) << thing << " at " << t / 3600 << " h: " << at->second << " and " << set.name;
            }
        }
    }
}

/// The boy's class 2-1 and the girl's 1-1 have the lessons that their notices announce, where those lessons are.
TEST(Days, TheLessonsAreThoseTheNoticesAnnounce) {
    constexpr float kLessons[] = {8 * 3600 + 45 * 60,  9 * 3600 + 45 * 60,  10 * 3600 + 45 * 60,
                                  11 * 3600 + 45 * 60, 13 * 3600 + 15 * 60, 14 * 3600 + 15 * 60};
    // Home economics, PC, Japanese, English, marathon, ballet for the boy; from Japanese for the girl.
    const char* const kBoy[] = {"Lesson Home economics", "Lesson Computer", "Lesson 2-1", "Lesson 2-1",
                                "Lesson Track",          "Lesson Gym"};
    const char* const kGirl[] = {"Lesson 1-1",     "Lesson 1-1", "Lesson Track", "Lesson Gym", "Lesson Home economics",
                                 "Lesson Computer"};
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(RunningAt(*Tables().Set("Class 2-1"), kLessons[p])->name, kBoy[p]);
        EXPECT_EQ(RunningAt(*Tables().Set("Class 1-1"), kLessons[p])->name, kGirl[p]);
    }
}

class DaysInTown : public LoadedTown {};

TEST_F(DaysInTown, EveryRoutePointIsOnTheWalkMeshAndReachedFromTheOneBefore) {
    constexpr float kReach = 1.2f;
    const Vec3 gate = AllSpots().At("School grounds/Gate").position;
    std::set<std::pair<std::string, std::string>> tried;
    for (const TaskList& list : Tables().lists)
        for (const TaskRow& task : list.tasks) {
            SCOPED_TRACE(fmt::format("{}, line {}", list.name, task.line));
            std::string before;
            for (const std::string& name : task.route) {
                ASSERT_TRUE(AllSpots().Has(name)) << name;
                if (!tried.emplace(before, name).second) {
                    before = name;
                    continue;
                }
                const Vec3 at = AllSpots().At(name).position;
                const std::optional<Vec3> stand = Navigation::NearestPoint(at, kReach);
                ASSERT_TRUE(stand) << name << " is off the walk mesh";
                EXPECT_LT(std::abs(stand->y - at.y), kReach) << name;
                const Vec3 from =
                    before.empty() ? gate : *Navigation::NearestPoint(AllSpots().At(before).position, kReach);
                EXPECT_EQ(Navigation::FindPath(from, *stand).status, PathStatus::Complete)
                    << name << " is not reached from " << (before.empty() ? "the gate" : before);
                // A straight route goes through nothing.
                if (task.patrol && task.patrolMode == CharacterAI::PatrolMode::Point && !before.empty()) {
                    EXPECT_FALSE(Physics::CastLine(from + kUp * 0.5f, *stand + kUp * 0.5f))
                        << "a wall stands between " << before << " and " << name;
                }
                before = name;
            }
            for (const std::string& name : {task.start, task.target})
                if (!name.empty()) {
                    EXPECT_TRUE(AllSpots().Has(name)) << name;
                }
        }
}

TEST_F(DaysInTown, EverySeatedTaskNamesARoomWithChairs) {
    for (const TaskList& list : Tables().lists)
        for (const TaskRow& task : list.tasks) {
            if (!kSeatMoves.contains(task.move) || kOwnChairLists.contains(list.name)) continue;
            SCOPED_TRACE(fmt::format("{}, line {}", list.name, task.line));
            EXPECT_NE(task.title.find("Sit"), std::string::npos) << task.title;
            std::vector<std::string> rooms;
            if (NamesAfterFirst(task.title, "Classroom"))
                for (const char* c : {"1-1", "1-2", "2-1", "2-2", "3-1", "3-2"})
                    rooms.push_back(fmt::format("Classroom {}", c));
            for (const auto& [word, room] : kSeatRooms)
                if (NamesAfterFirst(task.title, word)) rooms.push_back(room);
            ASSERT_FALSE(rooms.empty()) << task.title << " names no room with chairs";
            for (const std::string& room : rooms)
                EXPECT_TRUE(AllSpots().Has(fmt::format("School/{}/Seat 01", room))) << room;
        }
}

TEST_F(DaysInTown, TheRosterAndEveryBodyHaveTheirDaysAndRings) {
    const Ref<StudentManager> roster = FindFirst<StudentManager>(Search::IncludeInactive);
    ASSERT_TRUE(roster);
    for (int c = 0; c < StudentManager::kClassCount; ++c) {
        const StudentManager::WeekSets& week = roster->ClassSets(c);
        ASSERT_EQ(week.size(), 7u);
        for (int day = 0; day < 7; ++day) ASSERT_TRUE(week[static_cast<std::size_t>(day)]) << c << " " << day;
        EXPECT_NE(week[0]->Object().name.find("Yuenchi"), std::string::npos);
        EXPECT_EQ(week[1]->Object().name.find("Yuenchi"), std::string::npos);
        for (const Ref<SceneObject>& student : roster->ClassStudents(c)) {
            if (!student) continue;
            const Ref<GotoSchoolAIset> walk = student->Get<GotoSchoolAIset>();
            ASSERT_TRUE(walk && walk->GotoSchoolAI) << student->name;
            EXPECT_EQ(student->GetAllInChildren<CharacterAI_SubTrigger>(Search::IncludeInactive).size(), 3u);
        }
    }
    EXPECT_TRUE(roster->AISet_Club_BaseBall && roster->AISet_Club_StudentCouncil && roster->AISet_AfterSchool_GotoHome);
    std::vector<Ref<SceneObject>> others{
        roster->Teacher_Kokugo,       roster->Teacher_Rika,  roster->Teacher_Sugaku,     roster->Teacher_Ongaku,
        roster->Teacher_Kateika,      roster->Teacher_PC,    roster->Teacher_TaiikuMan1, roster->Teacher_TaiikuMan2,
        roster->Teacher_TaiikuWoMan1, roster->Teacher_Kyoto, roster->Teacher_Eigo,       roster->Teacher_Kokugo2};
    for (const Ref<SceneObject>& teacher : others) EXPECT_TRUE(teacher);
    others.insert(others.end(), roster->Clerks.begin(), roster->Clerks.end());
    others.insert(others.end(), roster->Polices.begin(), roster->Polices.end());
    others.insert(others.end(), roster->MobOthers.begin(), roster->MobOthers.end());
    for (const Ref<SceneObject>& body : others) {
        if (!body) continue;
        SCOPED_TRACE(body->name);
        const Ref<CharacterAI_Time> time = body->Get<CharacterAI_Time>();
        ASSERT_TRUE(time && time->m_CharacterAI_Set);
        EXPECT_GT(time->GetNextMoveCnt(), 0);
        EXPECT_EQ(body->GetAllInChildren<CharacterAI_SubTrigger>(Search::IncludeInactive).size(), 3u);
    }
}

TEST_F(DaysInTown, AStudentsDaySelectsItsTaskOfTheHourOnEveryWeekday) {
    const Ref<StudentManager> roster = FindFirst<StudentManager>(Search::IncludeInactive);
    const Ref<SystemManager> hub = SystemManager::Instance;
    ASSERT_TRUE(roster && hub);
    struct Expected {
        int id;
        float clock;
        const char* weekday;  ///< Monday to Saturday; not looked at when null.
        const char* sunday;   ///< "" for nothing selected.
    };
    constexpr float kMorning = 8 * 3600 + 45 * 60, kLunch = 12 * 3600 + 35 * 60, kAfterSchool = 15 * 3600 + 30 * 60;
    // The fair's lights are on from six: on a Sunday the classes are still there to see them.
    constexpr float kEvening = 19 * 3600 + 30 * 60, kLate = 21 * 3600 + 30 * 60;
    const Expected cases[] = {
        // The boy's class starts with home economics upstairs, goes back for lunch and goes to change after school.
        {47, kMorning, "Goto_Kateika", ""},
        {47, kLunch, "Goto_Classroom", "Yuenchi_Walk"},
        {47, kAfterSchool, "Change_Uniform", "Yuenchi_Walk"},
        {47, kEvening, nullptr, "Yuenchi_Walk"},
        {47, kLate, nullptr, "Goto_Home"},
        // The girl's starts with Japanese in its classroom, and comes from ballet in gym kit to change before lunch.
        {1, kMorning, "Goto_Classroom", ""},
        {1, kLunch, "Change_Uniform", "Yuenchi_Walk"},
        {1, kAfterSchool, "Change_Uniform", "Yuenchi_Walk"},
        {1, kEvening, nullptr, "Yuenchi_Walk"},
        {1, kLate, nullptr, "Goto_Home"},
    };
    for (int week = 0; week < 7; ++week)
        for (const Expected& c : cases) {
            if (week != 0 && !c.weekday) continue;
            SCOPED_TRACE(fmt::format("student {} on weekday {} at {} h", c.id, week, c.clock / 3600));
            hub->week = week;
            hub->GameTime = c.clock;
            const Ref<SceneObject> student = roster->StudentOfID(c.id);
            ASSERT_TRUE(student);
            CharacterAI_Time& time = *student->Get<CharacterAI_Time>();
            time.SetNextMove(roster->GetAI_School(c.id));
            time.NowState = -1;
            time.Next(true);
            const std::string title = time.NowState < 0 ? "" : time.GetAITitle(time.NowState);
            EXPECT_EQ(title, week == 0 ? c.sunday : c.weekday);
        }
}

}  // namespace
}  // namespace kiramo::TownParts
