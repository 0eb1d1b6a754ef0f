// The roster's start, its lookups, the classes' set-up and the weapon shop.
#include "characters/student_manager/student_manager.h"

#include "characters/character_status.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/settings/setting_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_set.h"
#include "npc/character_ai_time.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// The class lists by class index.
constexpr StudentManager::ClassList StudentManager::*kClassLists[StudentManager::kClassCount] = {
    &StudentManager::Students1_1, &StudentManager::Students1_2, &StudentManager::Students2_1,
    &StudentManager::Students2_2, &StudentManager::Students3_1, &StudentManager::Students3_2,
};
// Indexed like kClassNumbers and kClassLists, so all of them must keep the same order.
constexpr const char* kClassTexts[StudentManager::kClassCount] = {"1-1", "1-2", "2-1", "2-2", "3-1", "3-2"};
/// The delayed set-up of the classes after 1-1, by name, each kClassSetUpInterval after the one before.
constexpr const char* kClassSetUpCalls[StudentManager::kClassCount] = {"SetAI1_1", "SetAI1_2", "SetAI2_1",
                                                                       "SetAI2_2", "SetAI3_1", "SetAI3_2"};
constexpr int kWeaponShopClerk = 4;

bool MemorySaveOn() {
    return SettingManager::MemorySaving();
}

bool IsLowMemory() {
    // Without a SystemManager memory counts as sufficient, and the set-up goes ahead.
    return SystemManager::Instance && SystemManager::Instance->isLowMemory;
}
}  // namespace

void StudentManager::OnWake() {
    Instance = this;
    // Empty placeholders until OnFirstFrame replaces the whole list with the teacher fields.
    Teachers.assign(static_cast<std::size_t>(teacherMax), {});
    FillHideTables();
}

void StudentManager::OnFirstFrame() {
    Teachers = {Teacher_Kokugo, Teacher_Rika,       Teacher_Sugaku,       Teacher_Ongaku, Teacher_Kateika,
                Teacher_PC,     Teacher_TaiikuMan1, Teacher_TaiikuWoMan1, Teacher_Kyoto};
    const bool memorySave = MemorySaveOn();
    DebugLog(fmt::format("MemorySave={}", memorySave));
    // Comes before any class is set up, so no day is installed on a student who is about to be
    // destroyed.
    if (memorySave) DestroyStudent();

    // A low-memory warning stops only what has not begun: what is scheduled goes on.
    if (IsLowMemory()) return;
    SetAI1_1();
    // Class 1-1 is missing here because it is set up at once, so entry i - 1 belongs to class
    // index i.
    void (StudentManager::*const later[])() = {&StudentManager::SetAI1_2, &StudentManager::SetAI2_1,
                                               &StudentManager::SetAI2_2, &StudentManager::SetAI3_1,
                                               &StudentManager::SetAI3_2};
    for (int i = 1; i < kClassCount; ++i) {
        if (IsLowMemory()) return;
        // The calls fall due at 1.5, 3, 4.5, 6 and 7.5 s. The lambda copies the member pointer
        // because `later` is gone by the time it runs.
        CallLater(kClassSetUpCalls[i], kClassSetUpInterval * static_cast<float>(i),
                  [this, call = later[i - 1]] { (this->*call)(); });
    }
}

// Lookups.

int StudentManager::GetClassroomFromID(int IDnum) {
    if (IDnum < 1 || IDnum > kStudentCount) return -1;
    // Subtracting 1 first keeps the sixteenth student in its own class: ID 16 gives 15 / 16 = 0,
    // class 11, while ID 17 gives 1, class 12.
    return kClassNumbers[static_cast<std::size_t>((IDnum - 1) / kStudentsPerClass)];
}

std::string StudentManager::GetClassroomStringFromClassNum(int ClassNum) {
    const int index = ClassIndexOf(ClassNum);
    return index < 0 ? std::string() : kClassTexts[index];
}

int StudentManager::ClassIndexOf(int classNumber) {
    for (int i = 0; i < kClassCount; ++i)
        if (kClassNumbers[static_cast<std::size_t>(i)] == classNumber) return i;
    return -1;
}

StudentManager::ClassList* StudentManager::GetStudentsObj(int c, int r) {
    if (c < 1 || c > 3 || r < 1 || r > 2) return nullptr;
    // Two classes per grade: grade 2, class 2 gives 1 * 2 + 1 = 3, the index of 2-2.
    return &ClassStudents((c - 1) * 2 + (r - 1));
}

StudentManager::ClassList& StudentManager::ClassStudents(int classIndex) {
    // The index is not checked, so callers must pass 0 to 5.
    return this->*kClassLists[classIndex];
}

const StudentManager::ClassList& StudentManager::ClassStudents(int classIndex) const {
    return this->*kClassLists[classIndex];
}

Ref<SceneObject> StudentManager::StudentOfID(int id) const {
    // Rejecting IDs outside 1 to 96 here keeps the class index below in range. ID 35 gives 34 / 16
    // = 2 and 34 % 16 = 2, so entry 2 of class 2-1.
    if (GetClassroomFromID(id) < 0) return {};
    const ClassList& list = ClassStudents((id - 1) / kStudentsPerClass);
    const std::size_t entry = static_cast<std::size_t>((id - 1) % kStudentsPerClass);
    return entry < list.size() ? list[entry] : Ref<SceneObject>{};
}

// Setting the classes up.

void StudentManager::SetAI1_1() {
    // The weekday's set is looked up when this runs, which for the later classes is when their
    // delayed call fires.
    SetAI(Students1_1, TodaysSet(0));
}
void StudentManager::SetAI1_2() {
    SetAI(Students1_2, TodaysSet(1));
}
void StudentManager::SetAI2_1() {
    SetAI(Students2_1, TodaysSet(2));
}
void StudentManager::SetAI2_2() {
    SetAI(Students2_2, TodaysSet(3));
}
void StudentManager::SetAI3_1() {
    SetAI(Students3_1, TodaysSet(4));
}
void StudentManager::SetAI3_2() {
    SetAI(Students3_2, TodaysSet(5));
}

void StudentManager::SetAI(ClassList& obj, const Ref<CharacterAI_Set>& aiset) {
    // The routine keeps a pointer to the list across its waits, so the list must outlive it; the
    // set is passed as a Ref by value.
    StartRoutine("SetAICor", SetAICor(&obj, aiset));
}

Routine StudentManager::SetAICor(ClassList* obj, Ref<CharacterAI_Set> aiset) {
    // The class is known from its last student.
    int classNumber = -1;
    // Stops at the last entry that is present, even if it has no status. The number then stays -1,
    // and ShouldVisibleStudent answers true for an unknown class.
    for (auto it = obj->rbegin(); it != obj->rend(); ++it)
        if (*it) {
            if (const Ref<CharacterStatus> status = (*it)->Get<CharacterStatus>())
                classNumber = GetClassroomFromID(status->ID);
            break;
        }
    int handled = 0;
    // Size and entry are read again after each wait, so a student removed meanwhile is skipped.
    // Empty entries still advance `i`, which must stay the list position that the hide tables
    // refer to.
    for (std::size_t i = 0; i < obj->size(); ++i) {
        const Ref<SceneObject> student = (*obj)[i];
        if (!student) continue;
        Ref<CharacterAI_Time> time = student->Get<CharacterAI_Time>();
        if (!time) time = student->Add<CharacterAI_Time>();
        const float walkBegin = InstallDay(*student, *time, aiset, nullptr, false);
        // A negative begin means no walk was installed, and the brain keeps the wake-up time it
        // had.
        if (walkBegin >= 0)
            if (const Ref<CharacterAI> brain = student->Get<CharacterAI>()) brain->WakeupTime = walkBegin;
        if (SystemManager::Instance && CanvasInfoManager::Instance)
            CanvasInfoManager::Instance->MessageProcessingShow(true);
        if (++handled > Max) co_return;
        // The level is read for each student in turn, so a change during the set-up affects those
        // still to come.
        if (ShouldVisibleStudent(static_cast<int>(i), classNumber, static_cast<int>(NumberOfStudents))) {
            student->SetActive(true);
            // Cleared before Next so that the newly installed day does not continue from a state
            // left by an earlier one.
            time->NowState = -1;
            time->Next(true);
            co_await Seconds(kShownStudentWait);
        } else {
            // The student has its day installed but is neither switched on nor started here, hence
            // the shorter wait.
            co_await Seconds(kHiddenStudentWait);
        }
    }
}

// The weapon shop.

bool StudentManager::WeaponShopCheck() {
    // Without a save manager the shop counts as closed.
    const bool open = SaveGameManager::Instance && SaveGameManager::Instance->CheckWeaponShop();
    // The size is tested before the entry is read, as the list may hold fewer than five clerks.
    // The answer returned does not depend on the clerk being there.
    if (Clerks.size() > kWeaponShopClerk && Clerks[kWeaponShopClerk]) Clerks[kWeaponShopClerk]->SetActive(open);
    return open;
}

bool StudentManager::isVisibleWeaponShop() const {
    // Reads the clerk's own active flag, not the save, so a newly owned gun shows here only after
    // the clerk has been switched on.
    return Clerks.size() > kWeaponShopClerk && Clerks[kWeaponShopClerk] && Clerks[kWeaponShopClerk]->IsActiveSelf();
}

}  // namespace kiramo
