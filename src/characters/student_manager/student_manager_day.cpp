// The timetables that the roster hands out: the class's day behind the walk to school, and the clubs' afternoons.
#include <string>

#include "characters/character_status.h"
#include "characters/student_manager/goto_school_ai_set.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_set.h"
#include "npc/character_ai_time.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr StudentManager::WeekSets StudentManager::*kClassSets[StudentManager::kClassCount] = {
    &StudentManager::AISet1_1, &StudentManager::AISet1_2, &StudentManager::AISet2_1,
    &StudentManager::AISet2_2, &StudentManager::AISet3_1, &StudentManager::AISet3_2,
};

/// The clubs with an afternoon of their own; every other club goes home.
struct ClubSet {
    CharacterStatus::Club club;
    Ref<CharacterAI_Set> StudentManager::*set;
};
constexpr ClubSet kClubSets[] = {
    {CharacterStatus::Club::BaseBall, &StudentManager::AISet_Club_BaseBall},
    {CharacterStatus::Club::Rikujo, &StudentManager::AISet_Club_Rikujo},
    {CharacterStatus::Club::Basket, &StudentManager::AISet_Club_Baske},
    {CharacterStatus::Club::Swim, &StudentManager::AISet_Club_Swim},
    {CharacterStatus::Club::Ride, &StudentManager::AISet_Club_Ride},
    {CharacterStatus::Club::Book, &StudentManager::AISet_Club_Book},
    {CharacterStatus::Club::StudentCouncil, &StudentManager::AISet_Club_StudentCouncil},
};

/// A fairground day has no walk to school in front.
constexpr const char* kFairgroundDay = "Yuenchi";

CharacterAI_Time::Entries Joined(const Ref<CharacterAI_Set>& set) {
    return set ? set->GetNextMove() : CharacterAI_Time::Entries{};
}

/// The window record of the set's first block; none when the set or the block is missing.
Record<CharacterAI_Time::Times> FirstBlockTime(const Ref<CharacterAI_Set>& set, bool begin) {
    if (!set) return {};
    return begin ? set->GetBeginTime(0) : set->GetEndTime(0);
}

float Seconds(const CharacterAI_Time::Times& t) {
    return t.Getfloat();
}
}  // namespace

StudentManager::WeekSets& StudentManager::ClassSets(int classIndex) {
    return this->*kClassSets[classIndex];
}

Ref<CharacterAI_Set> StudentManager::TodaysSet(int classIndex) const {
    const WeekSets& sets = this->*kClassSets[classIndex];
    const int week = SystemManager::Instance ? SystemManager::Instance->week : 0;
    if (week < 0 || week >= static_cast<int>(sets.size())) return {};
    return sets[static_cast<std::size_t>(week)];
}

CharacterAI_Time::Entries StudentManager::GetAI_School(int ID) const {
    if (GetClassroomFromID(ID) < 0) return {};
    return Joined(TodaysSet((ID - 1) / kStudentsPerClass));
}

CharacterAI_Time::Entries StudentManager::GetAI_Club(CharacterStatus::Club ClubName) const {
    for (const ClubSet& club : kClubSets)
        if (club.club == ClubName) return Joined(this->*club.set);
    return Joined(AISet_AfterSchool_GotoHome);
}

float StudentManager::InstallDay(SceneObject& student, CharacterAI_Time& time, const Ref<CharacterAI_Set>& day,
                                 const CharacterAI_Time::Times* walkBegin, bool closeAtDayBegin) {
    const Ref<GotoSchoolAIset> walk = student.Get<GotoSchoolAIset>();
    const bool fairground = day && day->Object().name.find(kFairgroundDay) != std::string::npos;
    if (!walk || !walk->GotoSchoolAI || fairground) {
        time.SetNextMove(Joined(day));
        return -1;
    }
    time.SetNextMove(walk->GotoSchoolAI->GetNextMove());
    const Record<CharacterAI_Time::Times> ownBegin = walk->GotoSchoolAI->GetBeginTime(0);
    CharacterAI_Time::Times begin;
    if (walkBegin)
        begin = *walkBegin;
    else if (ownBegin)
        begin = *ownBegin;
    // The walk ends where the day takes over: at the end of its first block when the class comes in, at its
    // begin for one who got up again. Without a day the walk keeps its own windows.
    if (const Record<CharacterAI_Time::Times> end = FirstBlockTime(day, closeAtDayBegin);
        end && (walkBegin || ownBegin))
        time.SetTimeNextMove(time.GetNextMoveCnt() - 1, begin, *end);
    time.SetAddNextMove(Joined(day));
    return walkBegin || ownBegin ? Seconds(begin) : -1;
}

void StudentManager::ReStartAI_School(SceneObject& obj) {
    const Ref<CharacterStatus> status = obj.Get<CharacterStatus>();
    // Any class number that is not one of the first five counts as 3-2.
    int classIndex = status ? ClassIndexOf(status->ClassRoom) : -1;
    if (classIndex < 0) classIndex = kClassCount - 1;
    Ref<CharacterAI_Time> time = obj.Get<CharacterAI_Time>();
    if (!time) time = obj.Add<CharacterAI_Time>();
    InstallDay(obj, *time, TodaysSet(classIndex), &kRestartWalkTimes[static_cast<std::size_t>(classIndex)], true);
    obj.SetActive(true);
    time->Next(true);
}

}  // namespace kiramo
