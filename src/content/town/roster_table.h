#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_status.h"
#include "content/people/person.h"

namespace kiramo::TownParts {

/// One row of assets/People/roster.tsv: a character of the town with an ID, as the town builds it.
struct RosterEntry {
    enum class Group { Student, Playable, Teacher, Clerk, Police, Townsperson };

    int id = -1;
    Group group = Group::Student;
    std::string slot;  ///< A teacher's post ("Teacher_Kokugo"), or the place in the clerks', officers' or others' list.
    std::string name;  ///< The English column of the name list, at row id.
    People::Look look;
    int sex = 0;
    CharacterStatus::Personality personality = CharacterStatus::Personality::Futu;
    bool revenge = false;
    float arm = 1, leg = 1, brains = 1;
    CharacterStatus::Club club = CharacterStatus::Club::None;
    std::string carries;  ///< The inventory kind of a weapon kept about them, or none.
    std::string home;     ///< The spot where the character wakes.
    std::string place;    ///< A student's seat in class, or where a clerk or officer stands at work; may be empty.

    /// For a student, 0 to 5.
    int ClassIndex() const { return (id - 1) / 16; }
    /// Its place in the clerks', officers' or others' list.
    int ListIndex() const { return std::stoi(slot); }
};

/// Reads and checks the roster: IDs 1 to 149 at most once, the 96 students first in ID order (each class's first
/// eight girls, then eight boys), a name of its own for everyone, faces and hair styles that the build has, and no two
/// classmates who look alike. A bad row throws, naming the file, the line and the field.
std::vector<RosterEntry> LoadRoster(const std::filesystem::path& path = "People/roster.tsv");
/// The same, from text; `file` is only for error messages.
std::vector<RosterEntry> ReadRoster(const std::string& file, std::string_view text);

}  // namespace kiramo::TownParts
