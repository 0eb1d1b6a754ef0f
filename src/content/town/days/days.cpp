/*
 * Turns the parsed timetables into objects of the scene and hands them to the roster's characters.
 * BuildDays runs the steps in order: the sensing ring layer, then BuildDaySets, then InstallDays.
 * BuildDaySets makes the lists first, with their points as tasks name them, because the sets refer
 * to the finished lists by name. DaySets carries the points and sets between the steps and is kept
 * for InstallPostSet later. A name without a set leaves an empty reference or is passed over in
 * InstallDays, but throws in InstallPostSet.
 */
#include "content/town/days/days.h"

#include <stdexcept>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/student_manager/goto_school_ai_set.h"
#include "characters/student_manager/student_manager.h"
#include "content/town/days/sensing_rings.h"
#include "content/town/roster_table.h"
#include "npc/character_ai_set.h"
#include "npc/character_ai_time.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using Times = CharacterAI_Time::Times;
using Group = RosterEntry::Group;

/// A point's object is named after its spot, behind a prefix: the brain reads words in point names only after the
/// first character.
constexpr const char* kPointPrefix = "Pt ";
constexpr int kWeekdays = 7;
// The week is indexed from Sunday, so index 0 is the day that InstallClasses replaces after
// filling all seven.
constexpr int kSunday = 0;

// Makes a point on first use and keeps it in `days.points`, so tasks that name the same spot share
// one Transform. An empty name gives an empty reference. The list and the line serve only the
// error message.
Ref<Transform> PointAt(DaySets& days, SceneObject& holder, const Spots& spots, const std::string& name,
                       const std::string& list, int line) {
    if (name.empty()) return {};
    if (const auto found = days.points.find(name); found != days.points.end()) return found->second;
    if (!spots.Has(name))
        throw std::invalid_argument(
            fmt::format("Timetables/lists.tsv, line {}, list \"{}\": the town has no spot \"{}\"", line, list, name));
    const Spot& spot = spots.At(name);
    SceneObject& point = holder.AddChild(kPointPrefix + name, spot.position, FromEuler(0, spot.yaw, 0));
    days.points.emplace(name, point.transform);
    return point.transform;
}

// Every spot name goes through `at`, so start, target and route points share the same cache and
// report the same list and line when a spot is unknown.
CharacterAI_Time::NextMove Entry(DaySets& days, SceneObject& points, const Spots& spots, const TaskList& list,
                                 const TaskRow& task) {
    const auto at = [&](const std::string& name) { return PointAt(days, points, spots, name, list.name, task.line); };
    CharacterAI_Time::NextMove move;
    move.title = task.title;
    move.MoveMode = task.move;
    move.actionMode = task.action;
    move.nextMoveMode = task.nextMove;
    move.nextActionMode = task.nextAction;
    move.Purpose = task.purpose;
    move.StartPoint = at(task.start);
    move.Agent_Target = at(task.target);
    move.Speed = task.speed;
    move.Patrol = task.patrol;
    move.PatrolLoop = task.loop;
    move.patrolMode = task.patrolMode;
    std::vector<Ref<Transform>> route;
    for (const std::string& point : task.route) route.push_back(at(point));
    // A blank route or blank lines leave the field as NextMove constructs it, instead of recording
    // an empty list.
    if (!route.empty()) move.PatrolPoint = Record(std::move(route));
    if (!task.lines.empty()) move.Chatstrs = Record(task.lines);
    move.CompliteNext = task.compliteNext;
    move.DontSkip = task.dontSkip;
    return move;
}

// Copies the title and the blocks only; whatever else `to` holds stays its own.
void CopyBlocks(CharacterAI_Set& to, const CharacterAI_Set& from) {
    to.title = from.title;
    to.AItime = from.AItime;
}

/// Which set each character of the roster lives by, beside the students' class days.
std::string PostSet(const RosterEntry& entry) {
    switch (entry.group) {
        // The part after the first underscore names the set: "Teacher_Kokugo" gives "Sensei
        // Kokugo". Without an underscore, npos + 1 wraps to 0 and the whole slot is used.
        case Group::Teacher: return "Sensei " + entry.slot.substr(entry.slot.find('_') + 1);
        case Group::Clerk: return "Clerk " + entry.slot;
        case Group::Police: return "Police " + entry.slot;
        case Group::Townsperson: return "Townsperson " + entry.slot;
        case Group::Student:
        case Group::Playable: break;
    }
    return {};
}

// A name that is not there gives an empty reference, so each caller decides whether that matters.
Ref<CharacterAI_Set> SetNamed(const DaySets& days, std::string_view name) {
    const auto found = days.sets.find(name);
    return found == days.sets.end() ? Ref<CharacterAI_Set>{} : found->second;
}

void InstallClasses(StudentManager& roster, const DaySets& days) {
    for (int c = 0; c < StudentManager::kClassCount; ++c) {
        const std::string name =
            "Class " + StudentManager::GetClassroomStringFromClassNum(StudentManager::kClassNumbers[c]);
        StudentManager::WeekSets& week = roster.ClassSets(c);
        // Fills all seven days first and then replaces Sunday; the other order would overwrite the
        // Sunday set. Sunday does not fall back to the weekday set if its own is absent.
        week.assign(kWeekdays, SetNamed(days, name));
        week[kSunday] = SetNamed(days, name + " Yuenchi");
    }
    roster.AISet_AfterSchool_GotoHome = SetNamed(days, "Go home");
    roster.AISet_Club_BaseBall = SetNamed(days, "Club BaseBall");
    roster.AISet_Club_Rikujo = SetNamed(days, "Club Rikujo");
    roster.AISet_Club_Baske = SetNamed(days, "Club Basket");
    roster.AISet_Club_Swim = SetNamed(days, "Club Swim");
    roster.AISet_Club_Ride = SetNamed(days, "Club Ride");
    roster.AISet_Club_Book = SetNamed(days, "Club Book");
    roster.AISet_Club_StudentCouncil = SetNamed(days, "Club StudentCouncil");
}

/// The set of a post goes on the body itself, where its timetable finds it, and the body's name, which tells a
/// teacher's set by "Sensei", is the set's.
void InstallOnBody(SceneObject& body, const Ref<CharacterAI_Set>& set) {
    // The set is dereferenced at once, so callers test it first. The blocks are copied before the
    // timetable is pointed at the new set, so that GetNextMove is asked of a filled one.
    CharacterAI_Set& own = body.Add<CharacterAI_Set>();
    CopyBlocks(own, *set);
    if (const Ref<CharacterAI_Time> time = body.Get<CharacterAI_Time>()) {
        time->m_CharacterAI_Set = own;
        time->SetNextMove(own.GetNextMove());
    }
}
}  // namespace

DaySets BuildDaySets(const Timetables& tables, const Spots& spots) {
    DaySets days;
    SceneObject& root = SceneObject::Create("Timetables");
    SceneObject& points = root.AddChild("Points");
    SceneObject& lists = root.AddChild("Lists");
    // Lists by name, needed only while the sets below are tied to them.
    std::map<std::string, Ref<CharacterAI_Time>, std::less<>> made;
    for (const TaskList& list : tables.lists) {
        SceneObject& holder = lists.AddChild(list.name);
        CharacterAI_Time& time = holder.Add<CharacterAI_Time>();
        for (const TaskRow& task : list.tasks) time.nextMove.push_back(Record(Entry(days, points, spots, list, task)));
        made.emplace(list.name, time);
    }
    SceneObject& sets = root.AddChild("Sets");
    for (const SetRows& rows : tables.sets) {
        CharacterAI_Set& set = sets.AddChild(rows.name).Add<CharacterAI_Set>();
        set.title = rows.name;
        for (const BlockRow& row : rows.blocks) {
            CharacterAI_Set::CharacterAI_TimeExt block;
            block.Skip = row.skip;
            block.BeginTimeE = Record(row.begin);
            block.EndTimeE = Record(row.end);
            // Throws for a list that was not made. ReadTimetables has already refused such rows,
            // so tables put together by other means must keep the same rule.
            block.AItime = made.at(row.list);
            set.AItime.push_back(std::move(block));
        }
        days.sets.emplace(rows.name, set);
    }
    return days;
}

void InstallDays(StudentManager& roster, const DaySets& days) {
    InstallClasses(roster, days);
    // The roster's bodies by ID; nothing is in play yet to be searched for.
    std::map<int, Ref<SceneObject>> bodies;
    // Some of these references may be empty and some bodies may lack a status; the loop below
    // passes over both. If two bodies share an ID, the later one in this order is kept.
    std::vector<Ref<SceneObject>> all{roster.Teacher_Kokugo,     roster.Teacher_Rika,       roster.Teacher_Sugaku,
                                      roster.Teacher_Ongaku,     roster.Teacher_Kateika,    roster.Teacher_PC,
                                      roster.Teacher_TaiikuMan1, roster.Teacher_TaiikuMan2, roster.Teacher_TaiikuWoMan1,
                                      roster.Teacher_Kyoto,      roster.Teacher_Eigo,       roster.Teacher_Kokugo2};
    all.insert(all.end(), roster.Clerks.begin(), roster.Clerks.end());
    all.insert(all.end(), roster.Polices.begin(), roster.Polices.end());
    all.insert(all.end(), roster.MobOthers.begin(), roster.MobOthers.end());
    for (const Ref<SceneObject>& body : all)
        if (body)
            if (const Ref<CharacterStatus> status = body->Get<CharacterStatus>()) bodies[status->ID] = body;
    for (const RosterEntry& entry : LoadRoster()) {
        if (entry.group == Group::Playable) continue;
        Ref<SceneObject> body;
        if (entry.group == Group::Student) {
            body = roster.StudentOfID(entry.id);
            if (!body) continue;
            if (const Ref<CharacterAI_Set> walk = SetNamed(days, "Walk " + entry.home))
                body->Add<GotoSchoolAIset>().GotoSchoolAI = walk;
        } else {
            // The index operator adds an empty reference for an unknown ID, which the next line
            // then skips.
            body = bodies[entry.id];
            if (!body) continue;
            if (const Ref<CharacterAI_Set> set = SetNamed(days, PostSet(entry))) InstallOnBody(*body, set);
        }
        // Reached even when no set was found for the body. Each call adds three more children, so
        // a body should come through here once.
        AddSensingRings(*body);
    }
}

void InstallPostSet(SceneObject& body, const DaySets& days, std::string_view set) {
    // The lookup comes before any change, so a wrong name throws with the body untouched.
    const Ref<CharacterAI_Set> found = SetNamed(days, set);
    if (!found) throw std::invalid_argument(fmt::format("Timetables/sets.tsv has no set \"{}\"", set));
    InstallOnBody(body, found);
    AddSensingRings(body);
}

DaySets BuildDays(StudentManager& roster, const Spots& spots) {
    // The layer's rules are set before InstallDays puts any ring on it.
    SetUpSensingRingLayer();
    DaySets days = BuildDaySets(LoadTimetables(), spots);
    InstallDays(roster, days);
    return days;
}

}  // namespace kiramo::TownParts
