#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "npc/character_ai_time.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/system/log.h"

namespace kiramo {

class CharacterAI;
class CharacterAI_Set;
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
    /// A class's day sets, one for each weekday, indexed by the hub's `week` (0 Sunday to 6 Saturday).
    using WeekSets = std::vector<Ref<CharacterAI_Set>>;
    /// When a student's walk to school begins after it has got up again, by class index: 1-1 at 07:20, 1-2 at 06:40,
    /// 2-1 at 06:30, 2-2 at 06:20, 3-1 at 06:10 and 3-2 at 06:00.
    static inline const std::array<CharacterAI_Time::Times, kClassCount> kRestartWalkTimes{
        {{7, 20, 0}, {6, 40, 0}, {6, 30, 0}, {6, 20, 0}, {6, 10, 0}, {6, 0, 0}}};
    /// Seconds between two visits of the wake-up queue.
    static constexpr float kWakeUpVisitWait = 0.1f;
    /// A hide table: [level][column], each cell an index into the class's list, or -1.
    using HideTable = std::array<std::array<int, kHideColumns>, kLevels>;

    int count = 0;  ///< The cursor of the wake-up queue.

    // The classes, in ID order, kStudentsPerClass entries each.
    ClassList Students1_1, Students1_2, Students2_1, Students2_2, Students3_1, Students3_2;

    // The timetables: each class's day sets, the clubs' after-school sets and the way home for everyone else. A
    // set that is missing installs nothing.
    WeekSets AISet1_1, AISet1_2, AISet2_1, AISet2_2, AISet3_1, AISet3_2;
    Ref<CharacterAI_Set> AISet_AfterSchool_GotoHome;
    Ref<CharacterAI_Set> AISet_Club_BaseBall, AISet_Club_Rikujo, AISet_Club_Baske, AISet_Club_Swim, AISet_Club_Ride,
        AISet_Club_Book, AISet_Club_StudentCouncil;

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
    /// The brains of those who died or went home for the night, waiting for their wake-up time. One may be queued
    /// more than once.
    std::vector<Ref<CharacterAI>> WakeUp;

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
    /// Starts the set-up of any list with a day set of its own, which may be missing.
    void SetAI(ClassList& obj, const Ref<CharacterAI_Set>& aiset);
    /// The day sets of class index 0 to 5.
    WeekSets& ClassSets(int classIndex);
    /// Today's set of class index 0 to 5: the entry of the hub's weekday, none where there is no such entry.
    Ref<CharacterAI_Set> TodaysSet(int classIndex) const;

    // Timetables on request.

    /// Today's class day for a student (IDs 1-96); nothing for anyone else or where the class has no set today.
    CharacterAI_Time::Entries GetAI_School(int ID) const;
    /// The after-school set of a club; the way home for a club without one.
    CharacterAI_Time::Entries GetAI_Club(CharacterStatus::Club ClubName) const;

    // Getting up again.

    /// Queues a brain to get up at its wake-up time: today while the clock is still before it, else tomorrow. A
    /// character without a respawner never gets up again, and is not queued.
    void AddWakeUpObj(const Ref<CharacterAI>& gAI);
    /// Gives a student who got up today's day again, behind the walk to school, and starts it.
    void ReStartAI_School(SceneObject& obj);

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
    /// The skip-AI setting turned on: each student and teacher whose body is off screen, as its visibility switch
    /// says, stops being simulated (its brain's CharaView(false)). Those on screen, and those without a switch, are
    /// left as they are.
    void SetAISkip();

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
    /// Visits the wake-up queue, one brain each 0.1 s.
    void OnFrame() override;

private:
    /// The class's students, one by one: each gets the day behind its walk to school, and each that the level lets
    /// in is switched on and starts it, 0.1 s apart.
    Routine SetAICor(ClassList* obj, Ref<CharacterAI_Set> aiset);
    /// Installs the walk to school in front of `day` where the student has one and the day is not a fairground
    /// day, closing the walk's last entry from `walkBegin` (or the walk's own begin) to `walkEnd`; else `day` alone.
    /// Answers the walk's begin in seconds, or a negative number without a walk.
    static float InstallDay(SceneObject& student, CharacterAI_Time& time, const Ref<CharacterAI_Set>& day,
                            const CharacterAI_Time::Times* walkBegin, bool closeAtDayBegin);
    /// One visit of the wake-up queue: wakes the brain under the cursor if its time has come.
    void VisitWakeUp();
    /// Gets a character up where it woke last: alive, it is only put back; dead, it is respawned.
    void WakeCharacter(CharacterAI& brain);
    void FillHideTables();
    /// The count, as the settings panel shows it.
    void ShowCount(int students, bool maxInFront);
};

}  // namespace kiramo
