#include <string_view>

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// A box on the ground, its bounds strict.
struct Area {
    float xMin, xMax, zMin, zMax;
    Trophy::ID trophy;

    bool Holds(const Vec3& at) const { return at.x > xMin && at.x < xMax && at.z > zMin && at.z < zMax; }
};
/// Where the fairground's rides stand: the coffee cups, the big wheel, the swan boats, the free fall, the bears.
constexpr Area kRideAreas[] = {
    {-120, -102, -161, -145, Trophy::ID::Yuenchi_CoffeeCup},
    {-148, -137, -152, -85, Trophy::ID::Yuenchi_Kanransya},
    {-227, -179, -141, -85, Trophy::ID::Yuenchi_SwanBoat},
    {-240, -108, -191, -179, Trophy::ID::Yuenchi_FreeFall},
};
constexpr Area kTeddyArea{-120, -87, -88, -46, Trophy::ID::Yuenchi_Teddy};

/// The joke seats, by their exact names.
struct NamedSeat {
    std::string_view name;
    Trophy::ID trophy;
};
constexpr NamedSeat kJokeSeats[] = {
    {"GoumonDenkiIsu", Trophy::ID::GoumonDenkiIsu},
    {"GoumonHarituke", Trophy::ID::GoumonHarituke},
    {"GoumonKousoku", Trophy::ID::GoumonKousoku},
    {"GoumonSankakuMokuba", Trophy::ID::GoumonSankakuMokuba},
};

/// The home-economics room, its bounds strict on every side.
constexpr Vec3 kCookingRoomMin{19.6f, 4, 88}, kCookingRoomMax{35.23f, 7.174f, 97.73f};
/// A teacher counts as in the player's lesson within this height of the player; the home-economics teacher, by near
/// enough (squared metres) and standing on the room's floor.
constexpr float kSameFloorHeight = 2, kCookingTeacherNearSquared = 40, kCookingFloorAbove = 3, kCookingFloorBelow = 6;

bool OnScreen(const SceneObject& body) {
    const Ref<CharacterStatus> status = body.Get<CharacterStatus>();
    return status && status->m_IsRendered && status->m_IsRendered->_isRendered;
}

/// Whether the teacher's running timetable entry is a lesson's.
bool Teaching(const SceneObject& teacher) {
    const Ref<CharacterAI> brain = teacher.Get<CharacterAI>();
    return brain && brain->AItitle.find("Teach") != std::string::npos;
}

/// The school's seated lessons: Japanese and English by their teachers, wherever the player sits in the school, and
/// home economics in its own room.
void LessonTrophies(TrophyManager& trophies, const SystemManager& hub) {
    const Ref<StudentManager> roster = StudentManager::Instance;
    if (!roster) return;
    const Vec3 at = hub.cPos;
    const auto teachingHere = [&](const Ref<SceneObject>& teacher) {
        return teacher && std::abs(teacher->transform.Position().y - at.y) < kSameFloorHeight && OnScreen(*teacher) &&
               Teaching(*teacher);
    };
    if (teachingHere(roster->Teacher_Kokugo)) trophies.MissionClear(Trophy::ID::Jugyou_Kokugo);
    if (teachingHere(roster->Teacher_Eigo)) trophies.MissionClear(Trophy::ID::Jugyou_Eigo);
    const bool inCookingRoom = at.x > kCookingRoomMin.x && at.x < kCookingRoomMax.x && at.y > kCookingRoomMin.y &&
                               at.y < kCookingRoomMax.y && at.z > kCookingRoomMin.z && at.z < kCookingRoomMax.z;
    if (const Ref<SceneObject>& cook = roster->Teacher_Kateika; inCookingRoom && cook && Teaching(*cook)) {
        const Vec3 there = cook->transform.Position();
        const bool nearBy = LengthSquared(there - at) <= kCookingTeacherNearSquared && there.y > kCookingFloorAbove &&
                            there.y < kCookingFloorBelow;
        if (OnScreen(*cook) || nearBy) trophies.MissionClear(Trophy::ID::Jugyou_Kateika_Ankou);
    }
}

/// The seat the controlled character's sit ability holds, if any.
Ref<SitObject> HeldSeat(const SystemManager& hub) {
    if (!hub.m_Character) return {};
    const Ref<Sit> sit = hub.m_Character->Get<Sit>();
    return sit ? sit->m_SitObject : Ref<SitObject>{};
}
}  // namespace

void TrophyManager::SitAreaCheckAll(Ref<SitObject> obj) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    if (!obj && !hub->isCharacterSitting) return;
    const Vec3 at = hub->cPos;
    if (hub->m_CharaPlace == Places::PlaceID::SchoolIn) LessonTrophies(*this, *hub);
    for (const Area& area : kRideAreas)
        if (area.Holds(at)) MissionClear(area.trophy);
    if (const Ref<SitObject> held = HeldSeat(*hub); held && held->Object().name.find("coaster") != std::string::npos)
        MissionClear(Trophy::ID::Yuenchi_JetCoaster);
    if (kTeddyArea.Holds(at)) MissionClear(kTeddyArea.trophy);
    if (!obj) return;
    for (const NamedSeat& seat : kJokeSeats)
        if (obj->Object().name == seat.name) MissionClear(seat.trophy);
}

}  // namespace kiramo
