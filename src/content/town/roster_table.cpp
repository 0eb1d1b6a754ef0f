/*
 * Turns the roster's table text into checked entries, stopping with an exception at the first
 * fault. LoadRoster fetches the text and hands it to ReadRoster, which splits it into rows and
 * passes each to ReadRow for the checks that need one row alone. ReadRoster then checks the entry
 * against those before it, using sets of IDs, names, posts and looks that last for one call. Row
 * order matters, because a student's ID is compared with the number of entries already read.
 */
#include "content/town/roster_table.h"

#include <set>
#include <tuple>

#include <fmt/format.h>

#include "content/people/head.h"
#include "platform/storage/table.h"

namespace kiramo::TownParts {

namespace {
using Group = RosterEntry::Group;
constexpr int kStudents = 96;
// RosterEntry::ClassIndex divides by its own literal 16, so a new class size must be changed there
// too; 96 students in sixteens give its range of 0 to 5.
constexpr int kStudentsPerClass = 16;
constexpr int kGirlsPerClass = 8;
constexpr int kLastID = 149;

// A teacher's slot must match one of these letter for letter, and ReadRoster lets each be held
// once, so there can be at most twelve teachers.
const char* const kTeacherPosts[] = {"Teacher_Kokugo",     "Teacher_Rika",       "Teacher_Sugaku",
                                     "Teacher_Ongaku",     "Teacher_Kateika",    "Teacher_PC",
                                     "Teacher_TaiikuMan1", "Teacher_TaiikuMan2", "Teacher_TaiikuWoMan1",
                                     "Teacher_Kyoto",      "Teacher_Eigo",       "Teacher_Kokugo2"};

RosterEntry ReadRow(const TableRow& row) {
    RosterEntry entry;
    entry.id = row.Int("id");
    if (entry.id < 1 || entry.id > kLastID) row.Fail("id", fmt::format("{} is not from 1 to {}", entry.id, kLastID));
    // The chosen word's index is cast straight to the enum, so these words must stay in the order
    // of Group; the same goes for the build and personality lists below.
    entry.group =
        static_cast<Group>(row.Choice("group", {"Student", "Playable", "Teacher", "Clerk", "Police", "Townsperson"}));
    const bool student = entry.group == Group::Student || entry.group == Group::Playable;
    // Checks both directions at once: a teacher with ID 50 fails, and so does a student with ID
    // 120.
    if (student != (entry.id <= kStudents)) row.Fail("group", "IDs 1 to 96 are the students', and only theirs");
    entry.slot = row.Text("slot");
    if (entry.group == Group::Teacher && std::ranges::find(kTeacherPosts, entry.slot) == std::end(kTeacherPosts))
        row.Fail("slot", fmt::format("\"{}\" is no teacher's post", entry.slot));
    // Counts on Clerk, Police and Townsperson being the last groups in the enum. The slot stays
    // text in the entry, and reading it as a number here means ListIndex can convert it later.
    if (entry.group >= Group::Clerk) {
        const int index = row.Int("slot");
        if (index < 0 || index > 9) row.Fail("slot", "a list place is from 0 to 9");
    }
    entry.name = row.Text("name");
    if (entry.name.empty()) row.Fail("name", "everyone has a name");
    entry.look.body.build = static_cast<People::Build>(row.Choice("build", {"Boy", "Girl", "Man", "Woman", "Child"}));
    entry.sex = entry.look.body.build == People::Build::Girl || entry.look.body.build == People::Build::Woman ? 1 : 0;
    if (entry.id <= kStudents) {
        // ID 24 gives 23 % 16 = 7, the last girl of the second class; ID 25 gives 8, its first
        // boy.
        const bool girl = (entry.id - 1) % kStudentsPerClass < kGirlsPerClass;
        const People::Build wanted = girl ? People::Build::Girl : People::Build::Boy;
        if (entry.look.body.build != wanted)
            row.Fail("build", girl ? "the first eight of a class are girls" : "the last eight of a class are boys");
    }
    entry.place = row.Text("place");
    // The columns below are neither read nor checked for this group, so the entry keeps its
    // defaults there, including an empty home.
    if (entry.group == Group::Playable) return entry;  // The maker builds the made pair.

    // Must be set before the face and hair checks, which ask for the counts of the head's build.
    entry.look.head.build = entry.look.body.build;
    entry.look.body.outfit = row.Text("outfit");
    entry.look.head.face = row.Int("face");
    if (entry.look.head.face < 0 || entry.look.head.face >= People::FaceCount(entry.look.head.build))
        row.Fail("face", "the build has no such face");
    entry.look.head.hair = row.Int("hair");
    if (entry.look.head.hair < 0 || entry.look.head.hair >= People::HairStyleCount(entry.look.head.build))
        row.Fail("hair", "the build has no such hair style");
    entry.look.body.skin = entry.look.head.skin = row.Colour("skin");
    entry.look.head.hairColor = row.Colour("hair colour");
    entry.look.head.eyes = row.Colour("eye colour");
    entry.look.body.height = row.Float("height");
    if (entry.look.body.height < 0.9f || entry.look.body.height > 1.1f) row.Fail("height", "from 0.9 to 1.1");
    entry.personality = static_cast<CharacterStatus::Personality>(
        row.Choice("personality", {"Kurai", "Otonasii", "Futu", "Akarui", "Kappatu", "Kougeki"}));
    entry.revenge = row.Flag("revenge");
    entry.arm = row.Float("arm");
    entry.leg = row.Float("leg");
    entry.brains = row.Float("brains");
    // The clubs that have an after-school timetable, and none.
    constexpr CharacterStatus::Club kClubs[] = {CharacterStatus::Club::None,   CharacterStatus::Club::BaseBall,
                                                CharacterStatus::Club::Rikujo, CharacterStatus::Club::Basket,
                                                CharacterStatus::Club::Swim,   CharacterStatus::Club::Ride,
                                                CharacterStatus::Club::Book,   CharacterStatus::Club::StudentCouncil};
    // The index goes through kClubs instead of a cast, so the words must match that array's order,
    // not the enum's.
    entry.club =
        kClubs[row.Choice("club", {"None", "BaseBall", "Rikujo", "Basket", "Swim", "Ride", "Book", "StudentCouncil"})];
    entry.carries = row.Text("carries");
    entry.home = row.Text("home");
    if (entry.home.empty()) row.Fail("home", "everyone wakes somewhere");
    return entry;
}
}  // namespace

std::vector<RosterEntry> LoadRoster(const std::filesystem::path& path) {
    return ReadRoster(path.string(), ReadAsset(path));
}

std::vector<RosterEntry> ReadRoster(const std::string& file, std::string_view text) {
    const std::vector<TableRow> rows =
        ParseTable(file, text, {"id",   "group", "slot",        "name",       "build",  "outfit",      "face",
                                "hair", "skin",  "hair colour", "eye colour", "height", "personality", "revenge",
                                "arm",  "leg",   "brains",      "club",       "home",   "place",       "carries"});
    std::vector<RosterEntry> roster;
    std::set<int> ids;
    std::set<std::string> names, posts;
    // Per class: face, hair, hair colour and build, which no two classmates share.
    std::set<std::tuple<int, int, int, std::string, int>> looks;
    for (const TableRow& row : rows) {
        RosterEntry entry = ReadRow(row);
        const std::string hairColour = row.Text("hair colour");
        if (!ids.insert(entry.id).second) row.Fail("id", fmt::format("{} is listed twice", entry.id));
        // The next student's ID must be one more than the entries so far: after three rows, only
        // ID 4 fits. A student is therefore found at roster[id - 1]. Repeated IDs are caught
        // above, so they get the clearer message.
        if (entry.id <= kStudents && entry.id != static_cast<int>(roster.size()) + 1)
            row.Fail("id", fmt::format("the students come first, in ID order: {} is out of place", entry.id));
        if (!names.insert(entry.name).second) row.Fail("name", fmt::format("\"{}\" is listed twice", entry.name));
        // List places are numbered separately in each group, so the group goes into the key: a
        // clerk at place 2 gives "3 2" and an officer "4 2". Students get an empty key, which
        // skips the check.
        const std::string post = entry.group == Group::Teacher ? entry.slot
                                 : entry.group >= Group::Clerk
                                     ? fmt::format("{} {}", static_cast<int>(entry.group), entry.slot)
                                     : "";
        if (!post.empty() && !posts.insert(post).second) row.Fail("slot", "two characters hold one place");
        // Playable entries are left out because ReadRow returns before filling in their face and
        // hair.
        if (entry.group == Group::Student) {
            const People::HeadLook& head = entry.look.head;
            const auto look =
                std::tuple{entry.ClassIndex(), head.face, head.hair, hairColour, static_cast<int>(head.build)};
            if (!looks.insert(look).second) row.Fail("hair", "a classmate looks just the same");
        }
        roster.push_back(std::move(entry));
    }
    // The size is tested first, so that the element at index 95 is read only if it exists.
    if (roster.size() < kStudents || roster[kStudents - 1].id != kStudents)
        throw std::invalid_argument(fmt::format("{}: all 96 students must be listed", file));
    return roster;
}

}  // namespace kiramo::TownParts
