#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/character_respawner.h"
#include "content/creatures/night_figures.h"
#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/people/body.h"
#include "content/people/motions.h"
#include "content/people/speech.h"
#include "content/town/days/sensing_rings.h"
#include "content/town/events/events.h"
#include "content/town/ragdolls.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/school/school_plan.h"
#include "content/town/seating.h"
#include "content/town/town.h"
#include "content/town/weapons.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/events/honeo_manager.h"

namespace kiramo::TownParts {

namespace {
using namespace SchoolPlan;

constexpr float kRoomMiddle = (kSouth + kRoomsNorth) / 2;

/// Where the three stand when the night school is off, as spots under "School/".
constexpr const char* kSkeletonHome = "School/Science/Skeleton";
constexpr const char* kPlasterHome = "School/Art/Plaster statue";
constexpr const char* kBronzeHome = "School/Store room/Bronze statue";

/// The plinths, square, and how high their tops stand over the floor.
constexpr float kPlasterPlinth = 0.9f, kBronzePlinth = 1.3f, kPlinthHeight = 0.22f;

/// The classroom seats that a skeleton takes each night, in every classroom.
constexpr int kSkeletonSeats[] = {6, 11};
constexpr const char* kClassrooms[] = {"Classroom 1-1", "Classroom 1-2", "Classroom 2-1",
                                       "Classroom 2-2", "Classroom 3-1", "Classroom 3-2"};

/// Across the trigger round a still figure, in metres.
constexpr float kTouchReach = 1.5f;
/// How hardy each is: a skeleton falls to a few blows, a statue takes a good many.
constexpr float kSkeletonHealth = 60, kStatueHealth = 150;
constexpr int kFigureAge = 100;

/// A doorway's middle, from its spot inside the room.
Spot Doorway(const Spots& spots, const std::string& door) {
    const Spot inside = spots.At(fmt::format("School/Store room/{}/Inside", door));
    return {inside.position - inside.Forward() * 0.7f, inside.yaw};
}

/// The box that fills a school doorway, in its own frame.
const Box kDoorwayBox{{-0.5f, 0, -0.12f}, {0.5f, 2.1f, 0.12f}};

void Plinth(Building::Site& site, const Vec3& foot, float size) {
    const Building::Surface stone{Color::Hex(0xD8D4CC)}, top{Color::Hex(0xE8E4DC)};
    const Box plinth{foot - Vec3{size / 2, 0, size / 2}, foot + Vec3{size / 2, kPlinthHeight, size / 2}};
    site.Faces(plinth, {stone, stone, top, stone, stone, stone});
    site.Solid(plinth);
}

/// Everything it draws is seen only from the school's zones, as what is indoors is.
void Zone(SceneObject& figure) {
    for (const Ref<Model>& model : figure.GetAllInChildren<Model>(Search::IncludeInactive)) model->SetZoned(true);
}

void Pose(SceneObject& figure, const char* pose) {
    if (const Ref<AnimationPlayer> animator = figure.Get<AnimationPlayer>()) {
        animator->Play(AnimationLayer::Base, pose, 0);
        animator->Play(AnimationLayer::UpperBody, pose, 0);
    }
}

/// A night figure made a character of the town's, falling limp when knocked down as the people do, seen only from the
/// school's zones, at its spot. Awake, it notices a player who walks up to it.
SceneObject& MakeCharacter(SceneObject& body, const char* name, float health, SceneObject& parent, const Spot& at) {
    FurnishBladedFigure(body, name, health, true);
    AddSensingRings(body);
    Zone(body);
    body.transform.SetPose(at.position, FromEuler(0, at.yaw, 0));
    body.SetParent(parent);
    return body;
}

/// A still figure of a character, with the trigger about it that the player's touch sets off: wide enough to reach
/// past its plinth, so that walking up to the plinth is touching it.
SceneObject& MakeStillFigure(SceneObject& figure, const char* pose, const Spot& at, SceneObject& parent) {
    Pose(figure, pose);
    figure.Add<Collider>(BoxShape{{kTouchReach, 1.8f, kTouchReach}}, Vec3{0, 0.9f, 0}).SetTrigger(true);
    figure.Add<EnemyReplaceTrigger>();
    Zone(figure);
    figure.transform.SetPose(at.position, FromEuler(0, at.yaw, 0));
    figure.SetParent(parent);
    return figure;
}

SceneObject& HomePoint(SceneObject& parent, const char* name, const Spot& at) {
    return parent.AddChild(name, at.position, FromEuler(0, at.yaw, 0));
}
}  // namespace

void FurnishBladedFigure(SceneObject& body, const char* name, float health, bool limp) {
    FurnishTownsBody(body, kGrownUpWalk);
    // A blade kept about it, which it takes out against whoever strikes it.
    ArmWith(body, "Katana");
    body.SetLayerWithChildren(GameLayers::kEnemy);
    body.tag = "Enemy";
    if (limp) GiveRagdoll(body);
    if (const Ref<CharacterHealth> hp = body.Get<CharacterHealth>()) {
        hp->maxHealth = health;
        hp->Refill();
    }
    // Downed, it stays down until its event puts it away.
    if (const Ref<CharacterRespawner> respawner = body.Get<CharacterRespawner>()) respawner->timedRespawn = false;
    CharacterStatus& status = body.Add<CharacterStatus>();
    status.Name = name;
    status.Sex = 0;
    status.Age = kFigureAge;
    status.Stature = People::StandingHeight(People::Build::Man) * 100;
    status.isPersonality = CharacterStatus::Personality::Kougeki;
    CharacterAI& brain = body.Add<CharacterAI>();
    brain.isPurposeMode = CharacterAI::PurposeMode::Attacker;
    brain.MoveModeOriginal = CharacterAI::MoveMode::Idle;
    People::AddSpeech(body, {.greets = false, .catAndChild = false});
    AddVisibilitySwitch(body);
}

void BuildNightSchoolScenery(Town& town) {
    const Spot skeleton{{48.7f, kFloors[1], kRoomsNorth - 1.1f}, -90};
    const Spot plaster{{48.2f, kFloors[2] + kPlinthHeight, kRoomMiddle}, -90};
    const Spot bronze{{139.5f, kFloors[0] + kPlinthHeight, kRoomMiddle}, -90};
    town.spots.Add(kSkeletonHome, skeleton);
    town.spots.Add(kPlasterHome, plaster);
    town.spots.Add(kBronzeHome, bronze);

    Building::Site site;
    Plinth(site, plaster.position - Vec3{0, kPlinthHeight, 0}, kPlasterPlinth);
    Plinth(site, bronze.position - Vec3{0, kPlinthHeight, 0}, kBronzePlinth);
    // The store room is let into by its first door alone; the second stays locked.
    const Spot locked = Doorway(town.spots, "Door 2");
    site.Solid(kDoorwayBox, locked.position, locked.yaw);
    site.Finish(town.scenery, "Night school plinths");
}

void BuildNightSchool(SystemManager& hub, SceneObject& town, const Spots& spots) {
    SceneObject& enemies = hub.CharacterEnemy ? *hub.CharacterEnemy : SceneObject::Create("CharacterEnemy");
    SceneObject& object = SceneObject::Create("HoneoManager");
    HoneoManager& manager = object.Add<HoneoManager>();

    const Spot skeletonHome = spots.At(kSkeletonHome), plasterHome = spots.At(kPlasterHome),
               bronzeHome = spots.At(kBronzeHome);
    manager.HoneoPoint = HomePoint(object, "HoneoPoint", skeletonHome).transform;
    manager.TyoukokuPoint = HomePoint(object, "TyoukokuPoint", plasterHome).transform;
    manager.BronzePoint = HomePoint(object, "BronzePoint", bronzeHome).transform;

    SceneObject& skeleton = MakeCharacter(Creatures::BuildSkeletonFigure("Gaikotu", Creatures::SkeletonFinish::Plain),
                                          "Skeleton", kSkeletonHealth, enemies, skeletonHome);
    SceneObject& plaster = MakeCharacter(Creatures::BuildStatueFigure("Tyoukoku", Creatures::StatueKind::Plaster),
                                         "Plaster statue", kStatueHealth, enemies, plasterHome);
    SceneObject& bronze = MakeCharacter(Creatures::BuildStatueFigure("BronzeZou", Creatures::StatueKind::Bronze),
                                        "Bronze statue", kStatueHealth, enemies, bronzeHome);
    manager.HoneoObj = skeleton;
    manager.TyoukokuObj = plaster;
    manager.BronzeObj = bronze;
    manager.ParentTrm = enemies.AddChild("Gaikotu copies").transform;

    SceneObject& skeletonStill =
        MakeStillFigure(Creatures::BuildSkeletonFigure("GaikotuFreeze", Creatures::SkeletonFinish::Plain),
                        HoneoManager::kHoneoPose.data(), skeletonHome, object);
    SceneObject& plasterStill =
        MakeStillFigure(Creatures::BuildStatueFigure("TyoukokuFreeze", Creatures::StatueKind::Plaster),
                        HoneoManager::kTyoukokuPose.data(), plasterHome, object);
    skeletonStill.Get<EnemyReplaceTrigger>()->ReplaceEnemy = skeleton;
    plasterStill.Get<EnemyReplaceTrigger>()->ReplaceEnemy = plaster;
    manager.HoneoFreezeObj = skeletonStill;
    manager.TyoukokuFreezeObj = plasterStill;

    const auto seats = SeatsByName(town);
    for (const char* room : kClassrooms)
        for (const int seat : kSkeletonSeats)
            if (const auto found = seats.find(fmt::format("School/{}/Seat {:02}", room, seat)); found != seats.end())
                manager.ObjPoint.push_back(found->second->transform);

    // The seal on the store room's first door, and the door itself, whose trigger wakes only with the night school.
    const Spot doorway = Doorway(spots, "Door 1");
    SceneObject& seal = object.AddChild("DoorSyodouFuusa", doorway.position, FromEuler(0, doorway.yaw, 0));
    seal.Add<Collider>(BoxShape{kDoorwayBox.Size()}, kDoorwayBox.Center());
    manager.DoorSyodouFuusa = seal;
    if (const Ref<SceneObject> door = town.FindDescendant("Store room door 1")) {
        manager.BronzeDoor = door;
        if (const Ref<Collider> trigger = door->Get<Collider>()) trigger->SetEnabled(false);
    }
    if (const Ref<SceneObject> door = town.FindDescendant("Store room door 2"))
        if (const Ref<Collider> trigger = door->Get<Collider>()) trigger->SetEnabled(false);
}

}  // namespace kiramo::TownParts
