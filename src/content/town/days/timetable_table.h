#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"

namespace kiramo::TownParts {

/// One task of a timetable list, a row of assets/Timetables/lists.tsv. Places are the town's spot names.
struct TaskRow {
    int line = 0;  ///< Where it stands in its file, for the checks' messages.
    std::string title;
    CharacterAI::MoveMode move = CharacterAI::MoveMode::Goto;
    CharacterAI::ActionMode action = CharacterAI::ActionMode::None;
    CharacterAI::MoveMode nextMove = CharacterAI::MoveMode::None;
    CharacterAI::ActionMode nextAction = CharacterAI::ActionMode::None;
    CharacterAI::PurposeMode purpose = CharacterAI::PurposeMode::Patroller;
    /// The route in walking order; walked only with `patrol`. A seat's or home's task has a route of one point, which
    /// the brain overwrites with the seat or the home.
    std::vector<std::string> route;
    bool patrol = false;
    /// How a route is walked, also the way to a seat or home.
    CharacterAI::PatrolMode patrolMode = CharacterAI::PatrolMode::Point;
    bool loop = false;
    std::string start;   ///< Where the body is put when the task is taken up; may be empty.
    std::string target;  ///< Where it goes; may be empty.
    float speed = 0.5f;
    std::vector<std::string> lines;  ///< Said during the task.
    bool compliteNext = true;        ///< Held while its window is open.
    bool dontSkip = false;           ///< Held until done.
};

/// A named list of tasks, run in order.
struct TaskList {
    std::string name;
    std::vector<TaskRow> tasks;
};

/// One block of a schedule set, a row of assets/Timetables/sets.tsv.
struct BlockRow {
    int line = 0;
    CharacterAI_Time::Times begin, end;
    bool skip = false;
    std::string list;  ///< The task list the block runs.
};

/// A schedule set: blocks in order.
struct SetRows {
    std::string name;
    std::vector<BlockRow> blocks;
};

/// The town's timetables as the tables hold them.
struct Timetables {
    std::vector<TaskList> lists;
    std::vector<SetRows> sets;

    const TaskList* List(std::string_view name) const;
    const SetRows* Set(std::string_view name) const;
};

/// Reads and checks both tables: every word one that the brain knows, every window from "HH:MM" to a later one no
/// later than "24:00", every block's list present, and no list or set named twice. A bad row throws, naming the file,
/// the line and the field.
Timetables LoadTimetables(const std::filesystem::path& lists = "Timetables/lists.tsv",
                          const std::filesystem::path& sets = "Timetables/sets.tsv");
/// The same, from text; the file names are only for messages.
Timetables ReadTimetables(const std::string& listsFile, std::string_view listsText, const std::string& setsFile,
                          std::string_view setsText);

/// The names of the brain's kinds, as the tables write them: "Goto", "SleepDiss".
std::string_view NameOf(CharacterAI::MoveMode mode);
std::string_view NameOf(CharacterAI::ActionMode mode);

}  // namespace kiramo::TownParts
