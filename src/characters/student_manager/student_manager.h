#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/system/log.h"

namespace kiramo {

class Label;
class SceneObject;

/// The school's roster in the town: six classes of up to sixteen students, the teachers, the shop clerks, the police
/// officers and the other townspeople with IDs. It sets the classes up when the town opens, one class every 1.5 s,
/// answers which class a student ID belongs to, and decides, by the student-count level that the player chooses,
/// which students are in town.
///
/// Class numbers are grade and class: 11, 12, 21, 22, 31, 32 (shown "1-1" to "3-2", class index 0 to 5). Students
/// carry IDs 1 to 96, sixteen per class in class order, and entry k of a class's list is the student with ID
/// 16 × class index + k + 1; an entry may be empty (a student that is not in the town, or was destroyed). The save,
/// the outfit swap and the hide tables rely on this order.
class StudentManager : public Component {
public:
    static inline Ref<StudentManager> Instance;

    /// How crowded the school is. A higher value shows fewer students.
    enum class HowMany : int { Max = 0, Many = 1, Normal = 2, Few = 3, VeryLittle = 4 };

    static constexpr int kClassCount = 6;
    static constexpr int kStudentsPerClass = 16;
    static constexpr int kStudentCount = kClassCount * kStudentsPerClass;
    static constexpr std::array<int, kClassCount> kClassNumbers{11, 12, 21, 22, 31, 32};
    /// The hide tables' rows (one per level) and columns.
    static constexpr int kLevels = 5;
    static constexpr int kHideColumns = 5;
    /// When each class after 1-1 is set up, in seconds after the roster's first frame.
    static constexpr float kClassSetUpInterval = 1.5f;
    /// Between two students of a class that is being set up: one who comes into town, and one who stays away.
    static constexpr float kShownStudentWait = 0.1f;
    static constexpr float kHiddenStudentWait = 0.01f;

    using ClassList = std::vector<Ref<SceneObject>>;
    /// A hide table: [level][column], each cell an index into the class's list, or -1.
    using HideTable = std::array<std::array<int, kHideColumns>, kLevels>;

    int count = 0;  ///< The cursor of the wake-up queue.

    // The classes, in ID order, kStudentsPerClass entries each.
    ClassList Students1_1, Students1_2, Students2_1, Students2_2, Students3_1, Students3_2;

    // The teachers, one field each; nine of them make up `Teachers` on the first frame.
    Ref<SceneObject> Teacher_Kokugo, Teacher_Rika, Teacher_Sugaku, Teacher_Ongaku, Teacher_Kateika, Teacher_PC,
        Teacher_TaiikuMan1, Teacher_TaiikuMan2, Teacher_TaiikuWoMan1, Teacher_Kyoto, Teacher_Eigo, Teacher_Kokugo2;
    std::vector<Ref<SceneObject>> Teachers;
    /// Entry 4 is the weapon-shop clerk, who is in the shop only once someone owns a gun.
    std::vector<Ref<SceneObject>> Clerks;
    std::vector<Ref<SceneObject>> Polices;
    /// Other townspeople with IDs of their own.
    std::vector<Ref<SceneObject>> MobOthers;

    // The student-count level.
    HowMany NumberOfStudents = HowMany::Many;
    Ref<Label> textNumberOfStudents;  ///< The settings panel's count, "(65)" or "Max(76)".
    HideTable Outc1_1{}, Outc1_2{}, Outc2_1{}, Outc2_2{}, Outc3_1{}, Outc3_2{};

    int teacherMax = 9;
    int Max = kStudentsPerClass;  ///< Students per class that a set-up handles.
    float WakeupLoopWait = 0;     ///< Seconds until the wake-up queue is visited again.

    // Lookups.

    /// 11 for IDs 1-16, 12 for 17-32, ... 32 for 81-96; -1 for anyone else.
    static int GetClassroomFromID(int IDnum);
    /// "1-1" to "3-2"; the empty text for any other number.
    static std::string GetClassroomStringFromClassNum(int ClassNum);
    /// 0 to 5 for the six class numbers, else -1.
    static int ClassIndexOf(int classNumber);
    /// The list of grade `c` (1-3) and class `r` (1-2), or null.
    ClassList* GetStudentsObj(int c, int r);
    /// The list of class index 0 to 5.
    ClassList& ClassStudents(int classIndex);
    const ClassList& ClassStudents(int classIndex) const;
    const HideTable& ClassHideTable(int classIndex) const;
    /// The student of that ID, where the roster has one.
    Ref<SceneObject> StudentOfID(int id) const;

    // Setting the classes up.

    void SetAI1_1();
    void SetAI1_2();
    void SetAI2_1();
    void SetAI2_2();
    void SetAI3_1();
    void SetAI3_2();
    /// Starts the set-up of any list.
    void SetAI(ClassList& obj);

    // The weapon shop.

    /// Whether anyone owns a gun; the weapon-shop clerk is in the shop exactly then.
    bool WeaponShopCheck();
    bool isVisibleWeaponShop() const;

    // The student-count level.

    /// False for an empty entry, and for an index that stands in rows 0 to `howmany` of the class's hide table. A
    /// `howmany` below 0 shows every present student; an unknown class number answers true.
    bool ShouldVisibleStudent(int i, int classid, int howmany) const;
    /// How many students the level shows; with `Run`, also switches students off and on to match. A student that has
    /// gone home for the night stays off, but is counted.
    int SetNumberOfStudents(HowMany howMany, bool Run);
    /// One level fewer, never below VeryLittle, applied at once.
    void StudentsMinus();
    /// One level more, never above Max, applied at once.
    void StudentsPlus();
    /// Shows the count of the current level without applying it: for the settings panel when it opens.
    void RefreshNumberOfStudents();
    /// Counts the students in town now, and shows it.
    int HowManyStudent();
    /// Memory saving: destroys every student that the hide tables list, row by row, up to each row's first -1.
    void DestroyStudent();

    template <class T>
    static void DebugLog(const T& message) {
        Log::Info(fmt::format("{}", message));
    }
    template <class T>
    static void DebugLogError(const T& message) {
        Log::Error(fmt::format("{}", message));
    }

    void OnWake() override;
    void OnFirstFrame() override;

private:
    /// The class's students, one by one: each that the level lets in is switched on, 0.1 s apart.
    Routine SetAICor(ClassList* obj);
    void FillHideTables();
    /// The count, as the settings panel shows it.
    void ShowCount(int students, bool maxInFront);
};

}  // namespace kiramo
