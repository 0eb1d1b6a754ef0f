/*
 * Checks that two tab-separated texts, one of task lists and one of day sets, are read into
 * tables, and that bad input is reported by file, line and field. Read puts the header rows in
 * front of the rows a test gives, and Error runs Read and turns a thrown exception into its
 * message. One test looks into the tables read from good rows; the other matches the message for
 * one mistake per case.
 */
#include "content/town/days/timetable_table.h"

#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kiramo::TownParts {
namespace {

using testing::HasSubstr;

// Sixteen columns, which the rows below meet by counting tabs, so adding or moving a column here
// shifts the cells of those rows. In kGoodList the four tabs after Goto leave action, next move
// and next action blank and put Student under purpose.
constexpr const char* kListsHead =
    "list\ttitle\tmove\taction\tnext move\tnext action\tpurpose\troute\twalk\tmode\tloop\tstart\ttarget\tspeed\tlines\t"
    "hold\n";
constexpr const char* kSetsHead = "set\tbegin\tend\tskip\tlist\n";
constexpr const char* kGoodList = "Walk\tGotoSchool\tGoto\t\t\t\tStudent\tA > B\tyes\tNavMesh\t\t\t\t\t\t\n";
constexpr const char* kGoodSet = "Day\t07:00\t08:40\t\tWalk\n";

Timetables Read(const std::string& lists, const std::string& sets) {
    return ReadTimetables("lists.tsv", fmt::format("{}{}", kListsHead, lists), "sets.tsv",
                          fmt::format("{}{}", kSetsHead, sets));
}

/// The message of what reading throws, or "" when it does not.
std::string Error(const std::string& lists, const std::string& sets) {
    try {
        Read(lists, sets);
    } catch (const std::exception& error) {
        // Copies the text into a string before the exception is gone. Input that is wrongly
        // accepted gives "", which lacks the expected text, so its case fails.
        return error.what();
    }
    return {};
}

TEST(TimetableTable, ReadsTasksAndBlocksInTheirOrderWithTheBrainsOwnWords) {
    const Timetables tables =
        Read(fmt::format("{}{}", kGoodList,
                         "Walk\tSit_Classroom\tSitMySeat\t\t\tSit\tStudent\tC\t\tNavMesh\t\t\t\t\tHi | Bye\tDone\n"
                         "Home\tSleep\tAction\tSleepDiss\t\t\t\t\t\t\t\t\t\t\t\tNone\n"),
             fmt::format("{}{}", kGoodSet, "Day\t15:00\t24:00\tyes\tHome\n"));
    // Stops on a wrong count, since the lines below dereference what List returns without a check.
    ASSERT_EQ(tables.lists.size(), 2u);
    const TaskList& walk = *tables.List("Walk");
    ASSERT_EQ(walk.tasks.size(), 2u);
    EXPECT_EQ(walk.tasks[0].route, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(walk.tasks[0].patrol);
    EXPECT_EQ(walk.tasks[0].patrolMode, CharacterAI::PatrolMode::NavMesh);
    EXPECT_EQ(walk.tasks[1].move, CharacterAI::MoveMode::SitMySeat);
    EXPECT_EQ(walk.tasks[1].nextAction, CharacterAI::ActionMode::Sit);
    EXPECT_FALSE(walk.tasks[1].patrol);
    EXPECT_EQ(walk.tasks[1].lines, (std::vector<std::string>{"Hi", "Bye"}));
    // The hold cell decides this: Done sets dontSkip here, while None in the Home row leaves
    // compliteNext false.
    EXPECT_TRUE(walk.tasks[1].dontSkip);
    const TaskRow& sleep = tables.List("Home")->tasks[0];
    EXPECT_EQ(sleep.action, CharacterAI::ActionMode::SleepDiss);
    EXPECT_FALSE(sleep.compliteNext);
    EXPECT_EQ(sleep.purpose, CharacterAI::PurposeMode::Patroller);  // A blank purpose keeps the entry's default.

    const SetRows& day = *tables.Set("Day");
    ASSERT_EQ(day.blocks.size(), 2u);
    // Times come out as seconds since midnight: 15:00 is 54000 and 24:00 is 86400. 24:00 is still
    // a valid end, while the next test has 24:30 refused.
    EXPECT_EQ(day.blocks[1].begin.Getfloat(), 15 * 3600);
    EXPECT_EQ(day.blocks[1].end.Getfloat(), 24 * 3600);
    EXPECT_TRUE(day.blocks[1].skip);
    EXPECT_EQ(day.blocks[1].line, 3);
}

TEST(TimetableTable, ABadRowNamesItsFileLineAndField) {
    struct Case {
        const char* what;
        std::string lists, sets, file, field;
        int line;
    };
    const std::string good = kGoodList;
    const Case cases[] = {
        {"an unknown move mode", "Walk\tX\tWander\n", kGoodSet, "lists.tsv", "move", 2},
        {"an unknown action", fmt::format("{}{}", good, "Walk\tX\tAction\tDance9\n"), kGoodSet, "lists.tsv", "action",
         3},
        {"a task without a title", "Walk\t\tGoto\n", kGoodSet, "lists.tsv", "title", 2},
        {"a walk without points", "Walk\tX\tGoto\t\t\t\t\t\tyes\n", kGoodSet, "lists.tsv", "walk", 2},
        {"a loop that is not walked", "Walk\tX\tGoto\t\t\t\t\tA\t\t\tyes\n", kGoodSet, "lists.tsv", "loop", 2},
        {"an empty route point", "Walk\tX\tGoto\t\t\t\t\tA >  > B\tyes\n", kGoodSet, "lists.tsv", "route", 2},
        {"a speed of nothing", "Walk\tX\tGoto\t\t\t\t\t\t\t\t\t\t\t0\n", kGoodSet, "lists.tsv", "speed", 2},
        {"a list split in two", fmt::format("{}{}", good, "Other\tX\tIdle\nWalk\tY\tIdle\n"), kGoodSet, "lists.tsv",
         "list", 4},
        {"a time past midnight", good, "Day\t23:00\t24:30\t\tWalk\n", "sets.tsv", "end", 2},
        {"a time that is no time", good, "Day\t7:00\t08:00\t\tWalk\n", "sets.tsv", "begin", 2},
        {"a window that ends first", good, "Day\t09:00\t08:00\t\tWalk\n", "sets.tsv", "end", 2},
        {"a window of no length", good, "Day\t09:00\t09:00\t\tWalk\n", "sets.tsv", "end", 2},
        {"a missing list", good, fmt::format("{}{}", kGoodSet, "Day\t09:00\t10:00\t\tNowhere\n"), "sets.tsv", "list",
         3},
        {"a set split in two", good, fmt::format("{0}{1}{0}", kGoodSet, "Other\t09:00\t10:00\t\tWalk\n"), "sets.tsv",
         "set", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = Error(c.lists, c.sets);
        EXPECT_THAT(error, HasSubstr(fmt::format("{}, line {}, field \"{}\"", c.file, c.line, c.field)));
    }
}

}  // namespace
}  // namespace kiramo::TownParts
