/*
 * Reads two text tables, tasks grouped into lists and blocks grouped into sets, and checks each
 * row as it turns it into the structs of Timetables. LoadTimetables fetches the texts and
 * ReadTimetables does the parsing, with ReadTask and TimeOf handling the larger pieces of a row.
 * The lists come first, because each block is checked against them. Words become enum values by
 * their position in the name arrays, and NameOf goes back the same way. Bad cells go to the row's
 * Fail, and the code after such a call counts on it not returning.
 */
#include "content/town/days/timetable_table.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/storage/table.h"

namespace kiramo::TownParts {

namespace {
// The kinds' names in the order of their values.
constexpr std::array<std::string_view, 10> kPurposes{"Defender", "Attacker", "Catcher",   "ShopMember", "Teacher",
                                                     "Student",  "People",   "Patroller", "None",       "Police"};
// Position is the value: "Goto" at index 7 becomes the move mode with value 7. A name inserted in
// the middle shifts all that follow it, so this array and the enum must change together. Cells
// must use these exact spellings, "Seach" and "Pannic" included.
constexpr std::array<std::string_view, 23> kMoves{
    "None",    "Idle",         "Sleep",      "Die",    "Seach",    "Chase",    "Attack",         "Goto",
    "Defend",  "Guard",        "PathMotion", "Return", "Action",   "Itagaki",  "Goumon_Kousoku", "SitMySeat",
    "Runaway", "GotoSeatAuto", "Pannic",     "Stop",   "GotoHome", "GotoClub", "SitClubSeat"};
// The size comes from the enum's count, so too many names do not compile. Too few do compile and
// leave empty names at the end, so a new action needs its name here at the matching position.
constexpr std::array<std::string_view, CharacterAI::kActionModeCount> kActions{"Stand",
                                                                               "Sleep",
                                                                               "Sit",
                                                                               "Eat",
                                                                               "Drink",
                                                                               "Kiss",
                                                                               "ShakeHands",
                                                                               "Dance1",
                                                                               "None",
                                                                               "TalkNoGestures",
                                                                               "Talk1",
                                                                               "LookAt",
                                                                               "RotateToTarget",
                                                                               "RotateToTargetRotation",
                                                                               "SleepDiss",
                                                                               "ChangeSwim",
                                                                               "ChangeGym",
                                                                               "ChangeDougi",
                                                                               "ChangeKendou",
                                                                               "ChangeKyudou",
                                                                               "ChangeTaisougi",
                                                                               "ChangeSoccer",
                                                                               "ChangeBasket",
                                                                               "ChangeTennis",
                                                                               "ChangeBaseBall",
                                                                               "ChangeVolleyball",
                                                                               "ChangeKickBoxing",
                                                                               "ChangeSchoolWear1",
                                                                               "ChangeBallet",
                                                                               "ObjVisible",
                                                                               "ObjVisibleAll",
                                                                               "ObjUnVisible",
                                                                               "ObjUnVisibleAll",
                                                                               "DanceRotate",
                                                                               "ResetAbility",
                                                                               "UnVisibleMe",
                                                                               "PC01",
                                                                               "PC02",
                                                                               "PC03",
                                                                               "RotateN",
                                                                               "RotateE",
                                                                               "RotateS",
                                                                               "RotateW",
                                                                               "KabanOku",
                                                                               "KabanToru",
                                                                               "ColliderOff",
                                                                               "ItagakiRemoveKokugo",
                                                                               "ItagakiRemoveEigo",
                                                                               "ItagakiRemoveSugaku",
                                                                               "ItagakiRemoveAll",
                                                                               "BaskeDribble1",
                                                                               "BaskeDribble2",
                                                                               "BaskeDribble3",
                                                                               "BaseBall1",
                                                                               "BaseBall2",
                                                                               "BaseBall3",
                                                                               "Tennis1",
                                                                               "Tennis2",
                                                                               "Tennis3",
                                                                               "GetGotoSchool",
                                                                               "GetSchool",
                                                                               "GetLunch",
                                                                               "GetAfterSchool",
                                                                               "VisibleMe",
                                                                               "CheckAnkouClear",
                                                                               "AnkouReset",
                                                                               "AnkouCookSet",
                                                                               "CheckEatKateika",
                                                                               "SitNote",
                                                                               "SitSleep",
                                                                               "SitCheek",
                                                                               "SitActionRandom",
                                                                               "SitEatRandom",
                                                                               "StopGenericAnime",
                                                                               "Eat01",
                                                                               "Eat02",
                                                                               "Eat03",
                                                                               "Eat04",
                                                                               "Eat05",
                                                                               "Eat_stand",
                                                                               "Eat_standLoop",
                                                                               "Drink_stand",
                                                                               "Drink_standLoop",
                                                                               "SearchHorse",
                                                                               "ReadBook",
                                                                               "RideHorse",
                                                                               "SekkouzoPose",
                                                                               "ChangeRikujo",
                                                                               "GestureTalk1",
                                                                               "BronzePose1",
                                                                               "BronzePose2",
                                                                               "Dancing",
                                                                               "LookAtPlayer",
                                                                               "TalkArmUp",
                                                                               "TalkFrustrated",
                                                                               "SetTargetPlayer",
                                                                               "HoneoPose1",
                                                                               "Ducking",
                                                                               "CheckTrophy",
                                                                               "Talk2HandsHip",
                                                                               "TalkChangeAisatu",
                                                                               "Danberu",
                                                                               "ChangeAisatsu_AfterSchool",
                                                                               "RotateN_Instant",
                                                                               "RotateE_Instant",
                                                                               "RotateS_Instant",
                                                                               "RotateW_Instant",
                                                                               "TakoyakiMake"};
// These words fill the "mode" column and follow the same rule of position, so "PointRandom" stands
// for value 3.
constexpr std::array<std::string_view, 5> kPatrolModes{"Point", "NavMesh", "Path", "PointRandom", "NavMeshRandom"};

// The spaces belong to the break: "Gate > Hall" is two points, while "Gate>Hall" stays one name.
// The same holds for the bar between spoken lines.
constexpr std::string_view kRouteBreak = " > ";
constexpr std::string_view kLineBreak = " | ";
// Hour 24 is accepted only as 24:00, which lets a block run to the very end of the day.
constexpr int kDayEndHour = 24;

// Compares whole words with case, and gives -1 when none matches.
template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view word) {
    const auto found = std::ranges::find(names, word);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

/// A kind by its name; `blank` for an empty cell.
template <class Kind, std::size_t N>
Kind KindOf(const TableRow& row, std::string_view field, const std::array<std::string_view, N>& names, Kind blank) {
    // The enum type is deduced from `blank` alone. The compiler does not tie it to `names`, so a
    // call must pass the array and the blank value of the same enum.
    const std::string word = row.Text(field);
    if (word.empty()) return blank;
    const int index = IndexOf(names, word);
    if (index < 0) row.Fail(field, fmt::format("\"{}\" is not one the brain knows", word));
    // Relies on the failure above leaving the function; otherwise -1 would be cast to a kind.
    return static_cast<Kind>(index);
}

// Empty text gives no parts at all, not one empty part, which is how ReadTask tells a task without
// a route. Otherwise n breaks give n + 1 parts, and two breaks in a row give an empty part between
// them. Parts are not trimmed.
std::vector<std::string> Split(const std::string& text, std::string_view by) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
        parts.push_back(text.substr(from, at - from));
    // What follows the last break, or the whole text when there is no break.
    parts.push_back(text.substr(from));
    return parts;
}

// Reads a five-character time such as "07:30" into hour 7, minute 30 and second 0. The starting
// values are all invalid, so a text of another length skips the parsing and fails the one check
// below.
CharacterAI_Time::Times TimeOf(const TableRow& row, std::string_view field) {
    const std::string text = row.Text(field);
    int hour = -1, minute = -1;
    char colon = 0;
    std::size_t used = 0;
    if (text.size() == 5) {
        try {
            // `used` receives how many characters the hour took. For "7:305" the first two
            // characters are "7:", which read as 7 with only one character used, and the check for
            // 2 turns the cell down.
            hour = std::stoi(text.substr(0, 2), &used);
            colon = text[2];
            minute = std::stoi(text.substr(3, 2));
        } catch (const std::exception&) {
            // Text that is no number makes stoi throw. The exception is swallowed here so that the
            // cell is reported by Fail, with its field, like other bad times.
            hour = -1;
        }
    }
    // 23:59 and 24:00 pass, while 24:01 is refused by the last condition and 12:60 by the bound on
    // minutes.
    if (used != 2 || colon != ':' || hour < 0 || minute < 0 || minute > 59 || hour > kDayEndHour ||
        (hour == kDayEndHour && minute != 0))
        row.Fail(field, fmt::format("\"{}\" is no time from 00:00 to 24:00", text));
    return {hour, minute, 0};
}

// Fills one task from its row, giving blank cells their defaults and refusing combinations that
// make no sense together. The line is kept so that an unknown spot, which can only be noticed once
// the town's spots are at hand, can still be traced to its row.
TaskRow ReadTask(const TableRow& row, int line) {
    TaskRow task;
    task.line = line;
    task.title = row.Text("title");
    if (task.title.empty()) row.Fail("title", "every task has a title");
    // A blank move means Goto, whereas a blank next move below means None, so a row with little
    // more than a title and a target already describes going there.
    task.move = KindOf(row, "move", kMoves, CharacterAI::MoveMode::Goto);
    task.action = KindOf(row, "action", kActions, CharacterAI::ActionMode::None);
    task.nextMove = KindOf(row, "next move", kMoves, CharacterAI::MoveMode::None);
    task.nextAction = KindOf(row, "next action", kActions, CharacterAI::ActionMode::None);
    task.purpose = KindOf(row, "purpose", kPurposes, CharacterAI::PurposeMode::Patroller);
    // Point names are only split here, not looked up; PointAt matches them to the town's spots
    // later.
    task.route = Split(row.Text("route"), kRouteBreak);
    if (std::ranges::any_of(task.route, [](const std::string& point) { return point.empty(); }))
        row.Fail("route", "a route point is missing between two breaks");
    task.patrol = row.Flag("walk");
    task.patrolMode = KindOf(row, "mode", kPatrolModes, CharacterAI::PatrolMode::Point);
    // The check runs one way: walking needs a route, but a route without "walk" is accepted and
    // kept with `patrol` false.
    if (task.patrol && task.route.empty()) row.Fail("walk", "a walked route needs its points");
    task.loop = row.Flag("loop");
    // Comes after `patrol` has been read, since a loop is allowed only with it. As walking already
    // requires points, a looping task has a route too.
    if (task.loop && !task.patrol) row.Fail("loop", "only a walked route loops");
    task.start = row.Text("start");
    task.target = row.Text("target");
    // A blank cell takes 0.5, which lies inside the range tested next. Zero is refused and exactly
    // 3 is accepted.
    task.speed = row.IsBlank("speed") ? 0.5f : row.Float("speed");
    if (task.speed <= 0 || task.speed > 3) row.Fail("speed", "from above 0 to 3");
    task.lines = Split(row.Text("lines"), kLineBreak);
    // The case numbers follow the order of the words: "Window" is 0, "Done" is 1 and "None" is 2.
    // A blank cell counts as "Window" and keeps the defaults of TaskRow. "Done" only sets
    // `dontSkip`, and "None" only clears `compliteNext`, so one row cannot ask for both.
    switch (row.IsBlank("hold") ? 0 : row.Choice("hold", {"Window", "Done", "None"})) {
        case 1: task.dontSkip = true; break;
        case 2: task.compliteNext = false; break;
        default: break;
    }
    return task;
}
}  // namespace

// The pointer leads into the `lists` vector, so it holds only until that vector changes. Null
// means that there is no such list.
const TaskList* Timetables::List(std::string_view name) const {
    const auto found = std::ranges::find(lists, name, &TaskList::name);
    return found == lists.end() ? nullptr : &*found;
}

// Like List, it searches from the front and returns a pointer into the vector, or null.
const SetRows* Timetables::Set(std::string_view name) const {
    const auto found = std::ranges::find(sets, name, &SetRows::name);
    return found == sets.end() ? nullptr : &*found;
}

// The value is used as an index without a check, so it must be one of the named modes. The view
// refers to constant text and stays valid for the whole run.
std::string_view NameOf(CharacterAI::MoveMode mode) {
    return kMoves[static_cast<std::size_t>(mode)];
}

// The same holds here: the value must lie below kActionModeCount.
std::string_view NameOf(CharacterAI::ActionMode mode) {
    return kActions[static_cast<std::size_t>(mode)];
}

// The paths are passed on beside the texts so that errors can name the table they come from.
Timetables LoadTimetables(const std::filesystem::path& lists, const std::filesystem::path& sets) {
    return ReadTimetables(lists.string(), ReadAsset(lists), sets.string(), ReadAsset(sets));
}

// Takes the texts themselves, so tables can be parsed without reading files. Rows keep their order
// within lists and sets, and lists and sets keep the order in which they first appear.
Timetables ReadTimetables(const std::string& listsFile, std::string_view listsText, const std::string& setsFile,
                          std::string_view setsText) {
    Timetables tables;
    const std::vector<TableRow> taskRows =
        ParseTable(listsFile, listsText,
                   {"list", "title", "move", "action", "next move", "next action", "purpose", "route", "walk", "mode",
                    "loop", "start", "target", "speed", "lines", "hold"});
    std::set<std::string> closed;  // Lists already followed by another: a list's rows stand together.
    for (const TableRow& row : taskRows) {
        const std::string name = row.Text("list");
        if (name.empty()) row.Fail("list", "every task belongs to a list");
        // A new list starts when the name differs from that of the row before. With rows A, A, B,
        // A, the third row closes A and opens B; the fourth closes B, finds A among the closed and
        // fails.
        if (tables.lists.empty() || tables.lists.back().name != name) {
            if (!tables.lists.empty()) closed.insert(tables.lists.back().name);
            if (closed.contains(name)) row.Fail("list", fmt::format("\"{}\" is listed again further down", name));
            tables.lists.push_back({name, {}});
        }
        // The list for this row is the last one by now, whether just opened or carried on from the
        // row above.
        tables.lists.back().tasks.push_back(ReadTask(row, row.Line()));
    }

    // Must follow the first table, as each block's list is looked up in the finished
    // `tables.lists`.
    const std::vector<TableRow> blockRows = ParseTable(setsFile, setsText, {"set", "begin", "end", "skip", "list"});
    // Sets and lists are named apart from each other. Without clearing, a set that shares its name
    // with a closed list would be refused as a repeat.
    closed.clear();
    for (const TableRow& row : blockRows) {
        const std::string name = row.Text("set");
        if (name.empty()) row.Fail("set", "every block belongs to a set");
        if (tables.sets.empty() || tables.sets.back().name != name) {
            if (!tables.sets.empty()) closed.insert(tables.sets.back().name);
            if (closed.contains(name)) row.Fail("set", fmt::format("\"{}\" is listed again further down", name));
            tables.sets.push_back({name, {}});
        }
        BlockRow block;
        block.line = row.Line();
        block.begin = TimeOf(row, "begin");
        block.end = TimeOf(row, "end");
        // Equal times are refused too, and a window cannot pass midnight: 22:00 to 02:00 fails,
        // and has to be written as two rows, 22:00 to 24:00 and 00:00 to 02:00. Blocks are not
        // compared with one another.
        if (block.end.Getfloat() <= block.begin.Getfloat()) row.Fail("end", "a window ends after it begins");
        block.skip = row.Flag("skip");
        block.list = row.Text("list");
        // This is what lets BuildDaySets fetch each block's list by name without a check of its
        // own.
        if (!tables.List(block.list)) row.Fail("list", fmt::format("there is no list \"{}\"", block.list));
        tables.sets.back().blocks.push_back(std::move(block));
    }
    return tables;
}

}  // namespace kiramo::TownParts
