#include "content/town/roster.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "characters/chairs/chair_manager.h"
#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/controller_additions.h"
#include "characters/controller/damage_visualization.h"
#include "characters/controller/die.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "characters/is_rendered.h"
#include "characters/student_manager/student_manager.h"
#include "content/people/speech.h"
#include "content/town/ragdolls.h"
#include "content/town/roster_objects.h"
#include "content/town/roster_table.h"
#include "content/town/seating.h"
#include "content/town/weapons.h"
#include "conversation/chat_change.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/navigation/path_agent.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"

namespace kiramo::TownParts {

namespace {
using Group = RosterEntry::Group;

/// A student stands in the aisle to the right of the chair, facing the board, until the day moves it: half the
/// pitch between two columns of desks, clear of both chairs.
constexpr float kAisleOffset = 0.55f;
/// Before a home's door, out toward its gate, where a character waits to set off.
constexpr float kBeforeTheDoor = 2.0f;
constexpr int kFirstGrade = 1;
constexpr int kStudentAge = 15;  ///< Plus the grade.
constexpr int kAdultAge = 38;
/// The rounds an officer has for the gun on the belt, two magazines of a pistol: enough to answer trouble.
constexpr int kOfficersRounds = 24;

/// Fields of the roster for each teacher's post.
struct TeacherPost {
    const char* post;
    Ref<SceneObject> StudentManager::*field;
};
const TeacherPost kTeacherPosts[] = {
    {"Teacher_Kokugo", &StudentManager::Teacher_Kokugo},
    {"Teacher_Rika", &StudentManager::Teacher_Rika},
    {"Teacher_Sugaku", &StudentManager::Teacher_Sugaku},
    {"Teacher_Ongaku", &StudentManager::Teacher_Ongaku},
    {"Teacher_Kateika", &StudentManager::Teacher_Kateika},
    {"Teacher_PC", &StudentManager::Teacher_PC},
    {"Teacher_TaiikuMan1", &StudentManager::Teacher_TaiikuMan1},
    {"Teacher_TaiikuMan2", &StudentManager::Teacher_TaiikuMan2},
    {"Teacher_TaiikuWoMan1", &StudentManager::Teacher_TaiikuWoMan1},
    {"Teacher_Kyoto", &StudentManager::Teacher_Kyoto},
    {"Teacher_Eigo", &StudentManager::Teacher_Eigo},
    {"Teacher_Kokugo2", &StudentManager::Teacher_Kokugo2},
};

/// The clerks whom the hub shows only while their shop is in view, by their place in the clerks' list and the name
/// it knows them by: the convenience store's at the till and the sushi chef.
constexpr std::pair<int, const char*> kShownWithTheirShop[] = {{0, "Human_Conveni1"}, {5, "Human_Susiya1"}};

/// The object's name tells the kind of character to those that ask: "Sensei" a teacher, "Keikan" an officer.
std::string ObjectName(const RosterEntry& entry) {
    switch (entry.group) {
        case Group::Student: return fmt::format("Student{:02}", entry.id);
        case Group::Teacher: return fmt::format("Sensei_{}", entry.slot.substr(entry.slot.find('_') + 1));
        case Group::Clerk:
            for (const auto& [slot, name] : kShownWithTheirShop)
                if (entry.ListIndex() == slot) return name;
            return fmt::format("Clerk{:02}", entry.ListIndex());
        case Group::Police: return fmt::format("Keikan{}{}", entry.sex ? "Woman" : "Man", entry.ListIndex());
        case Group::Townsperson: return fmt::format("Mob{}", entry.id);
        case Group::Playable: break;
    }
    return {};
}

Spot StartSpot(const RosterEntry& entry, const Spots& spots) {
    if (entry.group == Group::Student) {
        Spot seat = spots.At(entry.place);
        const Vec3 right = Vec3{seat.Forward().z, 0, -seat.Forward().x};
        seat.position += right * kAisleOffset;
        return seat;
    }
    if (!entry.place.empty()) return spots.At(entry.place);
    Spot door = spots.At(entry.home);
    door.yaw += 180;
    door.position += door.Forward() * kBeforeTheDoor;
    return door;
}

/// Who each kind of character is to its brain.
CharacterAI::PurposeMode PurposeOf(Group group) {
    switch (group) {
        case Group::Student: return CharacterAI::PurposeMode::Student;
        case Group::Teacher: return CharacterAI::PurposeMode::Teacher;
        case Group::Clerk: return CharacterAI::PurposeMode::ShopMember;
        case Group::Police: return CharacterAI::PurposeMode::Police;
        case Group::Townsperson:
        case Group::Playable: break;
    }
    return CharacterAI::PurposeMode::People;
}

/// The brain and its timetable. Students get their day from the roster when their class comes in; everyone else
/// takes a step of their own timetable as soon as the brain is set up. All get up again after a knock-out but the
/// officers, whom the police bring back themselves.
void AddBrain(SceneObject& body, const RosterEntry& entry, const Transform& home) {
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isPurposeMode = PurposeOf(entry.group);
    brain.MobAItimeLoad = entry.group != Group::Student;
    brain.WakeupON = entry.group != Group::Police;
    brain.WakeupPos = home.LocalPosition();
    CharacterAI_Time& time = body.Add<CharacterAI_Time>();
    time.m_CharaAI = brain;
}

/// The grown-ups of the town greet by the time of day, and have words of their own for a child or a cat player.
struct OwnGreetings {
    RosterEntry::Group group;
    std::vector<int> from;  ///< Game seconds of the day, rising.
    std::vector<std::string> greetings;
    std::string forChild, forCat;
};
constexpr int kHour = 3600;
const OwnGreetings kOwnGreetings[] = {
    {RosterEntry::Group::Clerk,
     {5 * kHour, 11 * kHour, 18 * kHour},
     {"おはようございます、いらっしゃいませ。", "いらっしゃいませ。", "こんばんは、いらっしゃいませ。"},
     "ぼく、おつかいかな？",
     "猫ちゃんはお店に入っちゃだめよ。"},
    {RosterEntry::Group::Police,
     {20 * kHour},
     {"暗くなってきたね。気をつけて帰るんだよ。"},
     "迷子になったら交番においで。",
     "おや、迷い猫かな？"},
    {RosterEntry::Group::Townsperson,
     {5 * kHour, 11 * kHour, 18 * kHour},
     {"おはようございます。", "こんにちは。", "こんばんは。"},
     "ぼく、ひとりで来たの？",
     "あら、かわいい猫ちゃん。"},
};

void AddOwnGreetings(SceneObject& body, RosterEntry::Group group) {
    const auto own = std::ranges::find(kOwnGreetings, group, &OwnGreetings::group);
    if (own == std::end(kOwnGreetings)) return;
    ChatChange& change = body.Add<ChatChange>();
    change.ForTime = change.ForChild = change.ForCat = true;
    change.ChangeTime = own->from;
    change.strChangeTimeAisatu = own->greetings;
    change.strAisatuForChild = own->forChild;
    change.strAisatuForCat = own->forCat;
}

SceneObject& BuildBody(const RosterEntry& entry, const Spots& spots, SceneObject& homes, SceneObject& group) {
    SceneObject& body = People::BuildPerson(entry.look, ObjectName(entry));
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = entry.group == Group::Police ? "Character 2" : "Character 1";
    FurnishTownsBody(body, entry.group == Group::Student ? kStudentWalk : kGrownUpWalk);

    CharacterStatus& status = body.Add<CharacterStatus>();
    status.ID = entry.id;
    status.Sex = entry.sex;
    status.Name = entry.name;
    status.Age =
        entry.id <= StudentManager::kStudentCount ? kStudentAge + kFirstGrade + entry.ClassIndex() / 2 : kAdultAge;
    status.Stature = People::StandingHeight(entry.look.body.build) * entry.look.body.height * 100;
    status.isPersonality = entry.personality;
    status.Revenge = entry.revenge;
    status.ArmStrength = entry.arm;
    status.LegStrength = entry.leg;
    status.Intelligence = entry.brains;
    status.JoinedClub = entry.club;
    if (entry.group == Group::Student) status.ClassRoom = StudentManager::kClassNumbers[entry.ClassIndex()];
    // Where the face sits on the head: a change of clothes puts it back there.
    if (const Ref<SceneObject> face = body.FindDescendant("face")) status.HeadPos = face->transform.LocalPosition();

    // Where the character wakes: under a parent that is not moved, as the body is.
    const Spot home = spots.At(entry.home);
    SceneObject& point = homes.AddChild(HomePointName(fmt::format("HomePoint{}", entry.id), entry.home), home.position,
                                        FromEuler(0, home.yaw, 0));
    status.HomePoint = point.transform;
    AddBrain(body, entry, point.transform);
    AddOwnGreetings(body, entry.group);
    People::AddSpeech(body);
    // A clerk answers a greeting as one who serves ("Can I help you?").
    if (entry.group == Group::Clerk)
        if (const Ref<ChatEvent> speech = body.Get<ChatEvent>()) speech->ShopMember = true;
    AddVisibilitySwitch(body);
    if (!entry.carries.empty()) ArmWith(body, entry.carries, entry.group == Group::Police ? kOfficersRounds : 0);

    const Spot start = StartSpot(entry, spots);
    body.transform.SetPose(start.position, FromEuler(0, start.yaw, 0));
    body.SetParent(group);
    return body;
}

Ref<SceneObject>& ListEntry(std::vector<Ref<SceneObject>>& list, int index) {
    if (static_cast<int>(list.size()) <= index) list.resize(static_cast<std::size_t>(index) + 1);
    return list[static_cast<std::size_t>(index)];
}
/// The clubs that meet seated, and the room whose numbered seats their members take.
struct SeatedClub {
    CharacterStatus::Club club;
    std::string_view room;
};
constexpr SeatedClub kSeatedClubs[] = {
    {CharacterStatus::Club::Book, "School/Library"},
    {CharacterStatus::Club::StudentCouncil, "School/Student council"},
};
}  // namespace

void GiveClubChairs(const StudentManager& roster, const SceneObject& town) {
    const auto seats = SeatsByName(town);
    for (const SeatedClub& club : kSeatedClubs) {
        int next = 1;
        for (int c = 0; c < StudentManager::kClassCount; ++c)
            for (const Ref<SceneObject>& body : roster.ClassStudents(c)) {
                const Ref<CharacterStatus> status = body ? body->Get<CharacterStatus>() : Ref<CharacterStatus>{};
                if (!status || status->JoinedClub != club.club) continue;
                const auto seat = seats.find(fmt::format("{}/Seat {:02}", club.room, next++));
                if (seat == seats.end()) continue;
                if (const Ref<SitObject> chair = seat->second->Get<SitObject>())
                    body->Add<ChairSelect>().ClubChair = chair;
            }
    }
}

void GiveWorkSeats(const StudentManager& roster, const SceneObject& town) {
    const auto seats = SeatsByName(town);
    for (const RosterEntry& entry : LoadRoster()) {
        const std::vector<Ref<SceneObject>>* list = nullptr;
        switch (entry.group) {
            case Group::Clerk: list = &roster.Clerks; break;
            case Group::Police: list = &roster.Polices; break;
            case Group::Townsperson: list = &roster.MobOthers; break;
            default: continue;
        }
        const auto seat = seats.find(entry.place);
        if (seat == seats.end() || !seat->second->Get<SitObject>()) continue;
        const auto index = static_cast<std::size_t>(entry.ListIndex());
        const Ref<SceneObject> body = index < list->size() ? (*list)[index] : Ref<SceneObject>{};
        if (const Ref<CharacterStatus> status = body ? body->Get<CharacterStatus>() : Ref<CharacterStatus>{})
            status->MySeat = seat->second;
    }
}

void FurnishTownsBody(SceneObject& body, float walk) {
    body.Add<CharacterMover>();
    body.Add<Die>();
    body.Add<DamageVisualization>();
    body.Add<GenericAnime>();
    // Their brains seat them at desks and lay them in beds.
    body.Add<Sit>();
    body.Add<Sleep>();
    // The riding club's brains put them on the paddock's horses.
    body.Add<Ride>();
    body.Add<SwimAbility>();
    body.Add<FallAbility>();
    body.Add<ControllerAdditions>();
    body.Add<CharacterHealth>();
    // The knocked-out get up again in the morning, by the roster's wake-up, not where they lie.
    body.Add<CharacterRespawner>().timedRespawn = false;
    GiveRagdoll(body);
    body.Add<PathAgent>().speed = walk;
    body.Add<PathAgentBridge>();
}

SceneObject& BuildRosterLookalike(int id, std::string name, const Spots& spots, SceneObject& parent) {
    for (const RosterEntry& entry : LoadRoster()) {
        if (entry.id != id) continue;
        SceneObject& body = BuildBody(entry, spots, parent.AddChild(name + " HomePoints"), parent);
        body.name = std::move(name);
        if (const Ref<CharacterStatus> status = body.Get<CharacterStatus>()) status->ID = -1;
        body.SetActive(false);
        return body;
    }
    throw std::out_of_range(fmt::format("The roster has no character {}", id));
}

StudentManager& BuildRoster(SystemManager& hub, const Spots& spots) {
    SceneObject& object = SceneObject::Create("StudentManager");
    StudentManager& roster = object.Add<StudentManager>();
    for (int c = 0; c < StudentManager::kClassCount; ++c)
        roster.ClassStudents(c).assign(StudentManager::kStudentsPerClass, {});
    if (hub.m_CanvasSystemSetting)
        if (const Ref<SceneObject> count = hub.m_CanvasSystemSetting->FindDescendant("StudentsValue"))
            roster.textNumberOfStudents = count->Get<Label>();
    SceneObject& homes = SceneObject::Create("HomePoints");
    SceneObject& fallback = SceneObject::Create("Roster");

    for (const RosterEntry& entry : LoadRoster()) {
        if (entry.group == Group::Playable) continue;  // The made pair are the hub's own, and their class slots empty.
        Ref<SceneObject> group;
        switch (entry.group) {
            case Group::Student: group = entry.sex ? hub.CharacterGirls : hub.CharacterBoys; break;
            case Group::Teacher: group = hub.CharacterTeachers; break;
            case Group::Clerk: group = hub.CharacterClerks; break;
            case Group::Police: group = hub.CharacterPolices; break;
            case Group::Townsperson: group = hub.Chara_MobAll; break;
            case Group::Playable: break;
        }
        SceneObject& body = BuildBody(entry, spots, homes, group ? *group : fallback);
        switch (entry.group) {
            case Group::Student:
                // Switched off until the class set-up lets the student in.
                body.SetActive(false);
                roster.ClassStudents(entry.ClassIndex())[static_cast<std::size_t>((entry.id - 1) % 16)] = body;
                break;
            case Group::Teacher:
                for (const TeacherPost& post : kTeacherPosts)
                    if (entry.slot == post.post) roster.*post.field = body;
                break;
            case Group::Clerk: ListEntry(roster.Clerks, entry.ListIndex()) = body; break;
            case Group::Police: ListEntry(roster.Polices, entry.ListIndex()) = body; break;
            case Group::Townsperson: ListEntry(roster.MobOthers, entry.ListIndex()) = body; break;
            case Group::Playable: break;
        }
    }
    return roster;
}

}  // namespace kiramo::TownParts
