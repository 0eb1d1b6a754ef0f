// The student-count levels: the hide tables, which students each level lets into town, the settings panel's count
// and memory saving's removal of the listed students.
#include <string>

#include "characters/is_rendered.h"
#include "characters/student_manager/student_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo {

namespace {
constexpr int N = -1;  ///< An empty cell.

/// What each level hides in each class, by the entries' indexes. A level hides its own row and every row above it.
/// A row may go on after a -1: the level test reads all of it, while memory saving stops at the first -1.
constexpr StudentManager::HideTable kHideTables[StudentManager::kClassCount] = {
    {{{14, N, N, N, N}, {N, N, N, N, N}, {N, N, N, N, N}, {1, 3, N, N, N}, {5, 7, 11, 13, N}}},
    {{{4, 6, 11, 13, N}, {2, 14, 9, N, N}, {0, 8, N, N, N}, {5, 12, N, N, N}, {1, 7, N, N, N}}},
    {{{4, 6, 8, N, N}, {7, 9, N, N, N}, {2, 11, N, N, N}, {3, 10, N, N, N}, {5, 15, N, N, N}}},
    {{{0, 2, 9, N, N}, {7, N, N, N, 14}, {4, 13, N, N, N}, {3, 11, N, 12, N}, {6, 10, N, N, N}}},
    {{{5, 7, 9, 11, 13}, {3, 8, N, N, N}, {1, 14, N, N, N}, {2, 9, N, N, N}, {4, 12, N, N, N}}},
    {{{1, 3, 5, 12, N}, {4, 8, N, N, N}, {7, 13, N, N, N}, {2, 14, N, N, N}, {11, 9, 0, N, N}}},
};

// Listed in the same class order as kHideTables and kDestroyLogs, because a single class index
// picks from all three; a change of order in one has to be made in the others.
constexpr StudentManager::HideTable StudentManager::*kHideFields[StudentManager::kClassCount] = {
    &StudentManager::Outc1_1, &StudentManager::Outc1_2, &StudentManager::Outc2_1,
    &StudentManager::Outc2_2, &StudentManager::Outc3_1, &StudentManager::Outc3_2,
};
constexpr const char* kDestroyLogs[StudentManager::kClassCount] = {
    "Destroy:1-1:", "Destroy:1-2:", "Destroy:2-1:", "Destroy:2-2:", "Destroy:3-1:", "Destroy:3-2:"};

/// Whether `index` stands anywhere in rows 0 to `level`.
bool Hidden(const StudentManager::HideTable& table, int index, int level) {
    // A level below 0 runs no row and hides nobody, and a level past the last row is held to the
    // rows that exist. In 1-1, level 0 hides 14, levels 1 and 2 add nobody since their rows are
    // empty, and level 3 adds 1 and 3.
    for (int row = 0; row <= level && row < StudentManager::kLevels; ++row)
        for (const int cell : table[static_cast<std::size_t>(row)])
            if (cell == index) return true;
    return false;
}
}  // namespace

// Copies the constants into the manager's own fields. The level tests and DestroyStudent read
// those fields, so the tables must be filled before either is used.
void StudentManager::FillHideTables() {
    for (int c = 0; c < kClassCount; ++c) this->*kHideFields[c] = kHideTables[c];
}

// The index is used unchecked: callers pass 0 to kClassCount - 1 and sort out a negative result of
// ClassIndexOf beforehand.
const StudentManager::HideTable& StudentManager::ClassHideTable(int classIndex) const {
    return this->*kHideFields[classIndex];
}

// Answers from the tables alone, whether or not the student is switched on now. Student 14 of 1-2
// is visible at level 0 and hidden from level 1 on, where row 1 lists 14.
bool StudentManager::ShouldVisibleStudent(int i, int classid, int howmany) const {
    const int classIndex = ClassIndexOf(classid);
    // A class number without a hide table is not subject to the levels, so its characters stay
    // visible.
    if (classIndex < 0) return true;
    const ClassList& list = ClassStudents(classIndex);
    // An index below 0 must be turned away before the table test, since -1 would match the empty
    // cells.
    if (i < 0 || static_cast<std::size_t>(i) >= list.size() || !list[static_cast<std::size_t>(i)]) return false;
    return !Hidden(ClassHideTable(classIndex), i, howmany);
}

// Returns how many students the level allows, counted from the tables and not from who is switched
// on. With Run false it counts and switches nobody.
int StudentManager::SetNumberOfStudents(HowMany howMany, bool Run) {
    int shownCount = 0;
    for (int c = 0; c < kClassCount; ++c) {
        const ClassList& list = ClassStudents(c);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Ref<SceneObject> student = list[i];
            if (!student) continue;
            const bool shown = !Hidden(ClassHideTable(c), static_cast<int>(i), static_cast<int>(howMany));
            // A student switched on here goes on with whatever its brain was doing; one who has gone home for the
            // night stays there, but counts.
            if (Run && shown != student->IsActiveSelf()) {
                const Ref<CharacterAI> brain = student->Get<CharacterAI>();
                // Hiding is applied to everyone; the sleep test holds back just the switching on.
                // A student without a brain is switched either way.
                if (!shown || !brain || !brain->isSleepDiss) student->SetActive(shown);
            }
            if (shown) ++shownCount;
        }
    }
    return shownCount;
}

// A higher level number means fewer students. From Few on, the level is set to VeryLittle
// outright, so repeated calls do not keep adding one.
void StudentManager::StudentsMinus() {
    NumberOfStudents = NumberOfStudents >= HowMany::Few ? HowMany::VeryLittle
                                                        : static_cast<HowMany>(static_cast<int>(NumberOfStudents) + 1);
    ShowCount(SetNumberOfStudents(NumberOfStudents, true), false);
}

// At Max the level stays put, but the tables are applied and the label is written again.
void StudentManager::StudentsPlus() {
    if (NumberOfStudents > HowMany::Max)
        NumberOfStudents = static_cast<HowMany>(static_cast<int>(NumberOfStudents) - 1);
    ShowCount(SetNumberOfStudents(NumberOfStudents, true), NumberOfStudents == HowMany::Max);
}

void StudentManager::RefreshNumberOfStudents() {
    ShowCount(SetNumberOfStudents(NumberOfStudents, false), NumberOfStudents == HowMany::Max);
}

// Counts bodies that are switched on, so the result can be lower than SetNumberOfStudents gives:
// one asleep at home counts there and not here.
int StudentManager::HowManyStudent() {
    int inTown = 0;
    for (int c = 0; c < kClassCount; ++c)
        for (const Ref<SceneObject>& student : ClassStudents(c))
            if (student && student->IsActiveSelf()) ++inTown;
    ShowCount(inTown, false);
    return inTown;
}

// Goes through every row whatever the current level. In 2-2, row 1 removes 7 and stops at the -1,
// so 14 stays in town although the level test hides it.
void StudentManager::DestroyStudent() {
    for (int row = 0; row < kLevels; ++row)
        for (int c = 0; c < kClassCount; ++c) {
            ClassList& list = ClassStudents(c);
            for (const int index : ClassHideTable(c)[static_cast<std::size_t>(row)]) {
                if (index < 0) break;
                // An index may stand in two rows: in 3-1, 9 is in rows 0 and 3, and the second
                // visit finds its place already empty.
                if (static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) continue;
                Destroy(list[static_cast<std::size_t>(index)]);
                // The place is emptied and not erased, so the students behind it keep the indexes
                // the tables use.
                list[static_cast<std::size_t>(index)] = {};
                DebugLog(fmt::format("{}{}", kDestroyLogs[c], index));
            }
        }
}

// With 42 students the label reads "Max(42)" or "(42)".
void StudentManager::ShowCount(int students, bool maxInFront) {
    if (!textNumberOfStudents) return;
    textNumberOfStudents->text = fmt::format("{}({})", maxInFront ? "Max" : "", students);
}

void StudentManager::SetAISkip() {
    auto skip = [](const Ref<SceneObject>& character) {
        if (!character) return;
        const Ref<CharacterStatus> status = character->Get<CharacterStatus>();
        // Without a render record nothing tells whether the character is on screen, so it is left
        // as it is, like one being drawn.
        if (!status || !status->m_IsRendered || status->m_IsRendered->_isRendered) return;
        if (const Ref<CharacterAI> brain = character->Get<CharacterAI>()) brain->CharaView(false);
    };
    for (int c = 0; c < kClassCount; ++c)
        for (const Ref<SceneObject>& student : ClassStudents(c)) skip(student);
    for (const Ref<SceneObject>& teacher : Teachers) skip(teacher);
}

}  // namespace kiramo
