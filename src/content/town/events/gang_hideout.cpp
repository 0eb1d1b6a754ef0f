#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "content/kits/building/site.h"
#include "content/people/body.h"
#include "content/people/person.h"
#include "content/people/speech.h"
#include "content/town/days/sensing_rings.h"
#include "content/town/events/events.h"
#include "content/town/events/gangsters.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/town.h"
#include "content/town/weapons.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/item_respawner.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "world/events/yakuza_event_manager.h"

namespace kiramo::TownParts {

namespace {
using Place = YakuzaEventManager::Place;
using TriggerType = YakuzaEventAreaTrigger::TriggerType;

constexpr float kHall = 0.15f, kUpstairs = 4.23f;

/// The sunflower gang: its members in black suits and yellow shirts with their hair dyed the gang's gold, their boss in
/// white.
const Color kGangGold = Color::Hex(0xE8B030);
const Gangster kMember{"Yakuza_Himawari", "ひまわり組員", "gang suit, sunflower", "Pistol", 24, 100, kGangGold};
const Gangster kBoss{"Kumityo_Himawari",  "ひまわり組長", "gang boss suit, sunflower", "Katana", 0, 200,
                     Color::Hex(0x2A2422)};
const Gangster kTimeOut{
    "Yakuza_Himawari TimeOut", "ひまわり組員", "gang suit, sunflower", "Pistol", 24, 100, kGangGold};

/// The patrol's round of the forecourt before the door, which the template and both its copies walk.
const Vec3 kPatrolStart{-34.8f, 0.03f, 155};
const Vec3 kPatrolRoute[] = {
    {-35.8f, 0.03f, 152}, {-35.8f, 0.03f, 160.2f}, {-30.8f, 0.03f, 160.2f}, {-30.8f, 0.03f, 152}};

/// The boss behind its desk, before the gang's flag, facing the way in.
const Spot kBossStand{{-8.2f, kUpstairs, 170}, -90};
/// In the time-out pen in the hall's north-east corner, facing out through its gate.
const Spot kTimeOutStands[] = {{{-9.0f, kHall, 175.5f}, 180}, {{-7.6f, kHall, 175.6f}, 180}};

/// Upstairs, west of the partition: the lounge; east of it, the boss's room.
const Vec3 kOfficePoints[] = {{-27, kUpstairs, 168.5f},    {-29.5f, kUpstairs, 171.8f}, {-32.5f, kUpstairs, 171.5f},
                              {-38, kUpstairs, 172.6f},    {-40, kUpstairs, 169},       {-30, kUpstairs, 166},
                              {-28.5f, kUpstairs, 164.6f}, {-37.5f, kUpstairs, 165.5f}};
const Vec3 kBossRoomPoints[] = {{-18, kUpstairs, 165},       {-18, kUpstairs, 175},    {-15.5f, kUpstairs, 166.5f},
                                {-15.5f, kUpstairs, 173.5f}, {-13, kUpstairs, 164.8f}, {-13, kUpstairs, 175.2f},
                                {-16.5f, kUpstairs, 170},    {-13.5f, kUpstairs, 170}};

/// The weapons that the gang keeps in its lounge, along the railing round the stair's opening.
const struct {
    const char* kind;
    const char* name;
    int rounds;
} kWeapons[] = {
    {"Katana", "Hideout Katana", 0},         {"Pistol", "Hideout Pistol", 24},
    {"RocketLauncher", "Hideout Rocket", 4}, {"Shotgun", "Hideout Shotgun", 12},
    {"AssaultRifle", "Hideout Assault", 60}, {"SniperRifle", "Hideout Sniper", 10},
};
constexpr float kWeaponsZ = 174.3f, kWeaponsWest = -40.5f, kWeaponsStep = 1.5f;

/// The borders between the rooms: where each is, how big, and what it answers.
const struct {
    const char* name;
    Vec3 middle;
    Vec3 size;
    TriggerType type;
    Place area;
} kBorders[] = {
    // Out before the door: leaving the forecourt far from the boss puts the boss away.
    {"Border Out", {-33.3f, 1, 156}, {8, 2, 10}, TriggerType::Exit, Place::Out},
    // Just inside the door: the hall's members turn on whoever comes in.
    {"Border Hall", {-33.3f, kHall + 1, 164.6f}, {3.2f, 2, 2.2f}, TriggerType::Enter, Place::Hiroma},
    // Across the doorway: going out through it lets the boss's room fill again.
    {"Border Hall way out", {-33.3f, kHall + 1, 163.3f}, {3.2f, 2, 1.4f}, TriggerType::Exit, Place::Hiroma},
    // At the top of the stair, stepping off into the lounge.
    {"Border Office", {-42.7f, kUpstairs + 1, 173.4f}, {3, 2, 3.6f}, TriggerType::Enter, Place::Jimusyo},
    // Through the partition's opening into the boss's room.
    {"Border Boss room", {-19.8f, kUpstairs + 1, 170}, {1.6f, 2, 5.2f}, TriggerType::Enter, Place::Kumityo},
    // Through the gate of the time-out pen.
    {"Border Time-out", {-7.9f, kHall + 1, 173.6f}, {1.4f, 2, 1.0f}, TriggerType::Enter, Place::Rouya},
};

/// The approach to the hall, before the door: coming up to it fills the hall.
constexpr Vec3 kApproach{-33.3f, 1, 161}, kApproachSize{6, 2, 3};

SceneObject& Volume(SceneObject& parent, const std::string& name, const Vec3& middle, const Vec3& size) {
    SceneObject& volume = parent.AddChild(name, middle);
    volume.Add<Collider>(BoxShape{size}).SetTrigger(true);
    volume.SetLayer(GameLayers::kAreas);
    return volume;
}
}  // namespace

void BuildGangHideoutScenery(Town& town) {
    // The time-out pen in the hall's north-east corner: a low railing with a gate toward the hall, and its sign.
    Building::Site site;
    const Color rail = Color::Hex(0x3FAF7A);
    site.Fence({{-10.1f, kHall, 176.5f}, {-10.1f, kHall, 174}, {-8.6f, kHall, 174}}, Building::FenceKind::Railing, 1.0f,
               rail);
    site.Fence({{-7.2f, kHall, 174}, {-4.85f, kHall, 174}}, Building::FenceKind::Railing, 1.0f, rail);
    site.NameBoard({-7.3f, kHall + 2.4f, 176.55f}, 180, {2.4f, 0.5f}, "TIME-OUT",
                   {.background = Color::Hex(0xFFF1C8), .text = Color::Hex(0xB8343F), .frame = rail});
    site.Finish(town.scenery, "Hideout time-out pen");
}

void BuildGangHideout(SceneObject& town, const Spots& spots) {
    // Not among the town's enemies: the boss's room fills with the enemy setting off too.
    SceneObject& gang = SceneObject::Create("Hideout gang");
    SceneObject& members = gang.AddChild("Members");
    RandomSource looks(5150);

    SceneObject& model = MakeGangster(kMember, members, {kPatrolStart, 0}, looks);
    SceneObject& route = gang.AddChild("Patrol route");
    std::vector<Ref<Transform>> round;
    for (const Vec3& at : kPatrolRoute)
        round.emplace_back(route.AddChild(fmt::format("Patrol {}", round.size() + 1), at).transform);
    if (const Ref<CharacterAI> brain = model.Get<CharacterAI>()) {
        brain->MoveModeOriginal = CharacterAI::MoveMode::Goto;
        brain->isMoveMode = CharacterAI::MoveMode::Goto;
        brain->Patrol = true;
        brain->PatrolLoop = true;
        brain->isPatrolMode = CharacterAI::PatrolMode::NavMesh;
        brain->PatrolPoint = Record<std::vector<Ref<Transform>>>(std::move(round));
    }
    SceneObject& boss = MakeGangster(kBoss, members, kBossStand, looks);
    // The patrol, the rooms' members copied from the same model and the boss notice a player who walks up to them.
    AddSensingRings(model);
    AddSensingRings(boss);

    SceneObject& object = Volume(gang, "YakuzaEventManager", kApproach, kApproachSize);
    YakuzaEventManager& manager = object.Add<YakuzaEventManager>();
    manager.YakuzaObj = model;
    manager.KumityouObj = boss;
    for (const Spot& stand : kTimeOutStands)
        manager.YakuzaObj_Rouya.emplace_back(MakeGangster(kTimeOut, members, stand, looks));

    SceneObject& points = gang.AddChild("Spawn points");
    for (int n = 1; n <= 4; ++n) {
        const Spot hall = spots.At(fmt::format("Hideout/Hall {}", n));
        manager.SpawnPointHiroma.emplace_back(
            points.AddChild(fmt::format("Hall {}", n), hall.position, FromEuler(0, hall.yaw, 0)).transform);
    }
    for (const Vec3& at : kOfficePoints)
        manager.SpawnPointJimusyo.emplace_back(
            points.AddChild(fmt::format("Office {}", manager.SpawnPointJimusyo.size() + 1), at).transform);
    for (const Vec3& at : kBossRoomPoints)
        manager.SpawnPointKumityouShitsu.emplace_back(
            points.AddChild(fmt::format("Boss room {}", manager.SpawnPointKumityouShitsu.size() + 1), at).transform);

    // Under the town, beside the rest of its weapons, so that the weapon-colour setting reaches them.
    SceneObject& weapons = town.AddChild("Hideout weapons");
    float x = kWeaponsWest;
    for (const auto& weapon : kWeapons) {
        SceneObject& pickup =
            LayWeapon(weapons, weapon.kind, weapon.rounds, {x, kUpstairs, kWeaponsZ}, 90, weapon.name);
        pickup.Add<ItemRespawner>();
        manager.YakuzaWeapons.emplace_back(pickup);
        x += kWeaponsStep;
    }

    for (const auto& border : kBorders) {
        YakuzaEventAreaTrigger& trigger =
            Volume(gang, border.name, border.middle, border.size).Add<YakuzaEventAreaTrigger>();
        trigger.triggerType = border.type;
        trigger.Area = border.area;
    }
}

}  // namespace kiramo::TownParts
