#include "content/town/roster_objects.h"

#include <string>

#include <fmt/format.h>

#include "characters/chairs/chair_manager.h"
#include "characters/character_point_manager.h"
#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/damage_visualization.h"
#include "characters/controller/die.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/seats.h"
#include "characters/crowd/mob_people_manager.h"
#include "characters/is_rendered.h"
#include "characters/is_rendered_dummy.h"
#include "characters/is_rendered_face.h"
#include "characters/move_points/ai_move_point_manager.h"
#include "content/kits/spots.h"
#include "content/people/person.h"
#include "content/town/roster.h"
#include "content/town/seating.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/path_agent_bridge.h"
#include "platform/math/random.h"
#include "platform/motion/spline_path.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/path_agent.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
using PlaceID = SystemManager::PlaceID;
using Kyodan = AI_MovePointManager::Kyodan;

// ---------------------------------------------------------------------------------------------------------------
// Move points.

/// From the lectern to either end of the podium, along the board.
constexpr float kPodiumEnd = 2.4f;  // Metres.
/// Where the frightened run, in the order the runaway behaviour picks from.
constexpr const char* kRunawaySpots[] = {"Police box/Runaway Kouban", "Hospital/Door"};
constexpr const char* kRunawayNames[] = {"RunawayPoint Kouban", "RunawayPoint Hospital"};

SceneObject& AddPoint(SceneObject& parent, const std::string& name, const Spot& spot) {
    SceneObject& point = parent.AddChild(name, spot.position, FromEuler(0, spot.yaw, 0));
    point.SetLayer(GameLayers::kMovePoint);
    return point;
}

void AddPodiumPoints(AI_MovePointManager& manager, SceneObject& parent, const Spots& spots, int grade, int klass) {
    const std::string room = fmt::format("School/Classroom {}-{}", grade, klass);
    const Spot podium = spots.At(room + "/Podium");
    // The teacher at the lectern faces the class: the ends of the podium lie to either hand.
    const Vec3 left = FromEuler(0, podium.yaw, 0) * Vec3{-1, 0, 0};
    const auto g = static_cast<std::size_t>(grade), k = static_cast<std::size_t>(klass);
    const std::string name = fmt::format("{}-{}", grade, klass);
    manager.KyodanPosC[g].trm[k] = AddPoint(parent, "KyodanC " + name, podium).transform;
    manager.KyodanPosL[g].trm[k] =
        AddPoint(parent, "KyodanL " + name, {podium.position + left * kPodiumEnd, podium.yaw}).transform;
    manager.KyodanPosR[g].trm[k] =
        AddPoint(parent, "KyodanR " + name, {podium.position - left * kPodiumEnd, podium.yaw}).transform;
    manager.KyodanPosRotate[g].trm[k] = AddPoint(parent, "Kyodan Rotate " + name, spots.At(room + "/Board")).transform;
}

/// The way into the school that a townsperson may be sent along: from the gate up the forecourt to the doors.
void AddSchoolPath(SceneObject& parent, const Spots& spots) {
    const Vec3 gate = spots.At("Warp/SchlGate").position, door = spots.At("School/Entrance").position;
    // Straight up from the gate, then over to the doors, which stand a little west of it.
    const Vec3 up{gate.x, glm::mix(gate.y, door.y, 0.4f), glm::mix(gate.z, door.z, 0.4f)};
    const Vec3 over{glm::mix(gate.x, door.x, 0.8f), glm::mix(gate.y, door.y, 0.8f), glm::mix(gate.z, door.z, 0.8f)};
    parent.AddChild("SchoolIN1").Add<SplinePath>(std::vector<SplinePath::Waypoint>{{gate}, {up}, {over}, {door}});
}

// ---------------------------------------------------------------------------------------------------------------
// The crowd.

constexpr int kCrowdSize = 6;
/// How far from a point of an area's walk the walk mesh is looked for.
constexpr float kSnapRadius = 5;
/// A brain's speed for a stroll.
constexpr float kStrollSpeed = 0.45f;
/// Townspeople are grown-ups of the town; their faces and clothes vary, drawn the same in every run.
constexpr std::uint64_t kCrowdSeed = 0x6d6f62;
constexpr const char* kManOutfits[] = {"casual, man", "casual jacket, man"};
constexpr const char* kWomanOutfits[] = {"casual, woman", "casual trousers, woman"};

/// One area's walk: a line of points along open paving, walked there and back; each townsperson starts at a point
/// of its own. The brain walks straight from point to point, so each stretch is clear.
struct AreaWalk {
    std::vector<Ref<CharacterAI>> MobPeopleManager::*templates;
    const char* name;
    std::vector<Vec3> line;
};

/// On the walk mesh, where it has one near; else as it is.
Vec3 OnWalkMesh(const Vec3& point) {
    return Navigation::NearestPoint(point, kSnapRadius).value_or(point);
}

const AreaWalk kAreaWalks[] = {
    // The canal's east walk, north of the tunnel.
    {&MobPeopleManager::AI_Yuhodo,
     "Promenade",
     {{311.5f, 2.2f, 100},
      {311.5f, 2.2f, 125},
      {311.5f, 2.2f, 150},
      {311.5f, 2.2f, 175},
      {311.5f, 2.2f, 200},
      {311.5f, 2.2f, 225}}},
    // The home road's north pavement, past the homes to the cake shop.
    {&MobPeopleManager::AI_Jutaku,
     "Homes",
     {{70, 0.18f, -63}, {100, 0.18f, -63}, {125, 0.18f, -63}, {150, 0.18f, -63}, {175, 0.18f, -63}, {200, 0.18f, -63}}},
    // From the plaza inside the gate west along the main path, then south down the spine.
    {&MobPeopleManager::AI_Yuenchi,
     "Fairground",
     {{-70, 0.1f, -30}, {-98, 0.1f, -30}, {-128, 0.1f, -30}, {-128, 0.1f, -60}, {-128, 0.1f, -95}, {-128, 0.1f, -130}}},
};

/// A townsperson as the roster's are: a brain without a timetable of its own to start with.
SceneObject& BuildTownsperson(int index, RandomSource& random) {
    const bool woman = index % 2 == 1;
    const People::Build build = woman ? People::Build::Woman : People::Build::Man;
    const char* outfit = woman ? random.Pick(kWomanOutfits) : random.Pick(kManOutfits);
    SceneObject& body =
        People::BuildPerson(People::VariedLook(build, outfit, random), fmt::format("MobCrowd{}", index));
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    FurnishTownsBody(body, kGrownUpWalk);
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Sex = woman ? 1 : 0;
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isPurposeMode = CharacterAI::PurposeMode::People;
    body.Add<CharacterAI_Time>().m_CharaAI = brain;
    AddVisibilitySwitch(body);
    return body;
}

/// Mob `index`'s template in one area: where it stands on the walk there and back, and the walk on from there.
Ref<CharacterAI> AddTemplate(SceneObject& parent, const AreaWalk& walk, const std::vector<Ref<Transform>>& loop,
                             int index) {
    const std::size_t n = loop.size();
    // A point of the line each, every other one on its way back: the loop passes each inner point twice.
    const std::size_t point = static_cast<std::size_t>(index) % (n / 2 + 1);
    const std::size_t first = point % 2 == 1 || point == 0 ? point : n - point;
    const Vec3 ahead = loop[(first + 1) % n]->Position() - loop[first]->Position();
    SceneObject& stand = parent.AddChild(fmt::format("{} walker {}", walk.name, index), loop[first]->Position(),
                                         FromEuler(0, Degrees(std::atan2(ahead.x, ahead.z)), 0));
    CharacterAI& brain = stand.Add<CharacterAI>();
    brain.isPurposeMode = CharacterAI::PurposeMode::People;
    brain.isMoveMode = CharacterAI::MoveMode::Goto;
    brain.Speed = kStrollSpeed;
    brain.Speedtmp = kStrollSpeed;
    brain.Patrol = true;
    brain.PatrolLoop = true;
    brain.isPatrolMode = CharacterAI::PatrolMode::Point;
    std::vector<Ref<Transform>> route;
    for (std::size_t k = 1; k <= n; ++k) route.push_back(loop[(first + k) % n]);
    brain.PatrolPoint = Record<std::vector<Ref<Transform>>>(std::move(route));
    return brain;
}
}  // namespace

void BuildChairs(SceneObject& town) {
    ChairManager& chairs = SceneObject::Create("ChairManager").Add<ChairManager>();
    const auto seats = SeatsByName(town);
    chairs.BindSeats([&](const std::string& spot) {
        const auto found = seats.find(spot);
        return found == seats.end() ? Ref<SitObject>{} : found->second->Get<SitObject>();
    });
}

void BuildMovePoints(SceneObject& town, const Spots& spots) {
    AI_MovePointManager& manager = SceneObject::Create("AI_MovePointManager").Add<AI_MovePointManager>();
    SceneObject& points = town.AddChild("MovePoints");
    for (std::size_t r = 0; r < std::size(kRunawaySpots); ++r)
        manager.RunawayPoint.push_back(AddPoint(points, kRunawayNames[r], spots.At(kRunawaySpots[r])).transform);
    for (int grade = 1; grade <= AI_MovePointManager::kGrades; ++grade)
        for (int klass = 1; klass <= AI_MovePointManager::kClassesPerGrade; ++klass)
            AddPodiumPoints(manager, points, spots, grade, klass);
    AddSchoolPath(points, spots);
}

void AddVisibilitySwitch(SceneObject& body) {
    if (const Ref<SceneObject> mesh = body.FindChild("Mesh")) mesh->Add<IsRendered>().AnimatorStop = true;
    if (const Ref<SceneObject> face = body.FindDescendant("face")) face->Add<IsRenderedFace>();
}

std::string HomePointName(std::string_view who, std::string_view door) {
    std::string_view building = door;
    if (const std::size_t last = door.rfind('/'); last != std::string_view::npos && last > 0) {
        const std::size_t first = door.rfind('/', last - 1);
        building = first == std::string_view::npos ? door.substr(0, last) : door.substr(first + 1, last - first - 1);
    }
    return fmt::format("{} {}", who, building);
}

CharacterAI& AddOwnDay(SceneObject& body, CharacterStatus& status, const std::string& homeName, const Spot& home) {
    SceneObject& point = SceneObject::Create(homeName, home.position, FromEuler(0, home.yaw, 0));
    status.HomePoint = point.transform;
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isPurposeMode = CharacterAI::PurposeMode::People;
    brain.MobAItimeLoad = true;
    brain.WakeupON = true;
    brain.WakeupPos = point.transform.LocalPosition();
    body.Add<CharacterAI_Time>().m_CharaAI = brain;
    return brain;
}

void BuildDummyPool() {
    CharacterPointManager& pool = SceneObject::Create("CharacterPointManager").Add<CharacterPointManager>();
    SceneObject& dummy = SceneObject::Create("CharacterDummy", CharacterPointManager::kDummyPlace);
    dummy.Add<IsRenderedDummy>();
    pool.Dummy = dummy;
}

void BuildCrowd(SceneObject& town, SystemManager& hub) {
    MobPeopleManager& crowd = SceneObject::Create("MobPeopleManager").Add<MobPeopleManager>();
    SceneObject& templates = town.AddChild("MobTemplates");
    // Templates lend their brains and places; they are never in play themselves.
    templates.SetActive(false);
    for (const AreaWalk& walk : kAreaWalks) {
        std::vector<Ref<Transform>> line;
        for (const Vec3& at : walk.line)
            line.push_back(
                templates.AddChild(fmt::format("{} point {}", walk.name, line.size()), OnWalkMesh(at)).transform);
        // There and back: the line, then its inner points the other way.
        std::vector<Ref<Transform>> loop = line;
        for (std::size_t k = line.size() - 2; k > 0; --k) loop.push_back(line[k]);
        for (int m = 0; m < kCrowdSize; ++m) (crowd.*walk.templates).push_back(AddTemplate(templates, walk, loop, m));
    }
    RandomSource random(kCrowdSeed);
    const Ref<SceneObject> group = hub.Chara_MobAll;
    for (int m = 0; m < kCrowdSize; ++m) {
        SceneObject& mob = BuildTownsperson(m, random);
        // Until the player first comes into an area with a walk, they wait on the promenade's.
        const Transform& first = crowd.AI_Yuhodo[static_cast<std::size_t>(m)]->Object().transform;
        mob.transform.SetPose(first.Position(), first.Rotation());
        if (group) mob.SetParent(group);
        crowd.Mobs.push_back(mob);
    }
}

}  // namespace kiramo::TownParts
