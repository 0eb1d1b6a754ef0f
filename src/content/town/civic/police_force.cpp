#include <string>

#include "characters/student_manager/student_manager.h"
#include "content/kits/spots.h"
#include "content/town/civic/civic.h"
#include "content/town/roster.h"
#include "content/town/streets/streets.h"
#include "content/town/town_plan.h"
#include "npc/character_ai/character_ai.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "vehicles/police/police_manager.h"

namespace kiramo::TownParts {

namespace {
/// The roster's officers, whose looks the reinforcements share.
constexpr int kPolicemanID = 135, kPolicewomanID = 136;
/// Round the police box's runaway point: a fleeing townsperson who gets there has reported the player.
constexpr Vec3 kReportZone{3.2f, 2.2f, 2.4f};

struct Point {
    const char* name;
    Vec3 at;
    float yaw;
};
// Cars stand in the lane nearest the kerb, facing the way it runs; officers on open paving, on the walk mesh.
// Keeping to the left, a lane heading east runs north of its road's middle, one heading north west of it.
constexpr float kMainLane = Streets::Profiles::kMainRoad.laneWidth * 1.5f;
constexpr float kAvenueLane = Streets::Profiles::kAvenue.laneWidth * 1.5f;
const Point kTownCars[] = {
    {"Town car 1", {TownPlan::kAvenueX - kAvenueLane, Streets::kRoadLevel, -25}, 0},
    {"Town car 2", {TownPlan::kAvenueX - kAvenueLane, Streets::kRoadLevel, -40}, 0},
};
const Point kSchool[] = {
    {"School car 1", {66, Streets::kRoadLevel, TownPlan::kMainRoadZ - kMainLane}, -90},
    {"School car 2", {56, Streets::kRoadLevel, TownPlan::kMainRoadZ - kMainLane}, -90},
    {"School policeman", {77.5f, 0, 18}, 0},
    {"School policewoman", {82.5f, 0, 18}, 0},
};
/// The police box's own, on its forecourt.
constexpr const char* kPoliceBoxSpots[] = {"Police box/Spawn car 1", "Police box/Spawn car 2",
                                           "Police box/Spawn policeman", "Police box/Spawn policewoman"};

template <std::size_t N>
std::vector<Ref<Transform>> AddPoints(SceneObject& parent, const Point (&points)[N]) {
    std::vector<Ref<Transform>> made;
    for (const Point& point : points)
        made.emplace_back(parent.AddChild(point.name, point.at, FromEuler(0, point.yaw, 0)).transform);
    return made;
}

/// A body like the roster's officer, with the pistol that officers carry, that the police copy when they send a
/// pair.
Ref<SceneObject> AddTemplate(int id, const char* name, const Spots& spots, SceneObject& parent) {
    SceneObject& body = BuildRosterLookalike(id, name, spots, parent);
    if (const Ref<CharacterAI> brain = body.Get<CharacterAI>()) brain->ShootableWeaponFlag = true;
    return body;
}
}  // namespace

void BuildPoliceForce(const StudentManager& roster, const Spots& spots) {
    SceneObject& root = SceneObject::Create("PoliceManager");
    PoliceManager& police = root.Add<PoliceManager>();
    police.PoliceParent = root.AddChild("Officers");
    police.PatoCarParent = root.AddChild("PatrolCars");
    BuildPatrolCars(police, spots);
    SceneObject& templates = root.AddChild("Templates");
    police.PoliceMan = AddTemplate(kPolicemanID, "KeikanManSupport", spots, templates);
    police.PoliceWoman = AddTemplate(kPolicewomanID, "KeikanWomanSupport", spots, templates);
    if (roster.Polices.size() > 1) police.PoliceWomanLive = roster.Polices[1];

    SceneObject& points = root.AddChild("SpawnPoints");
    police.SpawnPoint = AddPoints(points, kTownCars);
    police.SpawnPointSchool = AddPoints(points, kSchool);
    for (const char* name : kPoliceBoxSpots) {
        const Spot& spot = spots.At(name);
        police.SpawnPointKoban.emplace_back(points.AddChild(name, spot.position, FromEuler(0, spot.yaw, 0)).transform);
    }

    const Spot refuge = spots.At("Police box/Runaway Kouban");
    SceneObject& box = root.AddChild("PoliceRunawayKobanTrigger", refuge.position + Vec3{0, kReportZone.y / 2, 0});
    box.Add<Collider>(BoxShape{kReportZone}).SetTrigger(true);
    box.Add<PoliceRunawayKobanTrigger>();
}

}  // namespace kiramo::TownParts
