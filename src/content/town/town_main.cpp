#include <fmt/format.h>

#include "characters/student_manager/student_manager.h"
#include "content/screens/hud/collection_panel.h"
#include "content/screens/hud/hub_hud.h"
#include "content/screens/hud/touch_layer.h"
#include "content/screens/menu/town_menus.h"
#include "content/screens/radar.h"
#include "content/screens/respawn_offer.h"
#include "content/screens/system_message.h"
#include "content/screens/trophies/trophy_screens.h"
#include "content/town/action_places.h"
#include "content/town/civic/civic.h"
#include "content/town/days/days.h"
#include "content/town/desk_objects.h"
#include "content/town/effects.h"
#include "content/town/events/events.h"
#include "content/town/hermit.h"
#include "content/town/homes/homes.h"
#include "content/town/leisure/fairground_show.h"
#include "content/town/leisure/leisure.h"
#include "content/town/mochi_quest.h"
#include "content/town/outfit_bodies.h"
#include "content/town/ragdolls.h"
#include "content/town/roster.h"
#include "content/town/roster_objects.h"
#include "content/town/school/lesson_props.h"
#include "content/town/school/school.h"
#include "content/town/school_grounds/school_grounds.h"
#include "content/town/school_grounds/sports_ground_games.h"
#include "content/town/seating.h"
#include "content/town/shops/shops.h"
#include "content/town/streets/streets.h"
#include "content/town/talk_extras.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "content/town/trophy_places.h"
#include "content/town/vehicles/personal_vehicles.h"
#include "content/town/vehicles/town_cars.h"
#include "content/town/waterway_and_companion.h"
#include "content/town/weapons.h"
#include "conversation/chat_change.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/navigation/walk_mesh.h"
#include "platform/render/atmosphere.h"
#include "platform/render/static_group.h"
#include "platform/render/sun.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/ui/label.h"
#include "world/props/dev_aids.h"

namespace kiramo {

namespace {
/// Metres. The trees' cells are wider than the rest of the scenery's, since every cell with trees in it costs a draw
/// call of its own.
constexpr float kTreeCell = 48;

/// A fine morning: the sun high in the south-east.
void AddSky() {
    SceneObject& sky = SceneObject::Create("Sky", {}, FromEuler(50, -20, 0));
    sky.Add<Sun>().castsShadows = true;
    sky.Add<Atmosphere>().fog = {.on = true, .color = Color::Hex(0xE6F0FA), .start = 60, .end = 160};
}
}  // namespace

namespace {
/// Empty until the town's people and cars are put in them; the settings switch each group on and off.
void AddGroupParents(SystemManager& hub) {
    const std::pair<Ref<SceneObject> SystemManager::*, const char*> groups[] = {
        {&SystemManager::Chara_MobAll, "Chara_MobAll"},
        {&SystemManager::CharacterBoys, "CharacterBoys"},
        {&SystemManager::CharacterGirls, "CharacterGirls"},
        {&SystemManager::CharacterClerks, "CharacterClerks"},
        {&SystemManager::CharacterPolices, "CharacterPolices"},
        {&SystemManager::CharacterTeachers, "CharacterTeachers"},
        {&SystemManager::CharacterEnemy, "CharacterEnemy"},
        {&SystemManager::CarObjs, "CarObjs"},
    };
    for (const auto& [field, name] : groups) hub.*field = SceneObject::Create(name);
}
}  // namespace

void BuildTownMain() {
    BuildTownAndHub();
}

SystemManager& BuildTownAndHub() {
    TownParts::SetUpSensingLayers();
    SceneObject& town = BuildTownScenery();
    // If the build has not baked it, the town can still be walked, but no one finds a way about it.
    WalkMesh& walkMesh = SceneObject::Create("Walk mesh").Add<WalkMesh>();
    if (!walkMesh.Load(kTownWalkMeshFile)) Log::Error("The town has no walk mesh.");
    // The hub, with the clock, the money and the panels it speaks through.
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    TownParts::BuildNightLights(town, hub);
    for (const Ref<TreeGroup>& trees : town.GetAllInChildren<TreeGroup>(Search::IncludeInactive))
        hub.TreeObjs.emplace_back(trees->Object());
    for (std::size_t i = 0; i < hub.NavMeshObstacleAfterSchool.size(); ++i)
        hub.NavMeshObstacleAfterSchool[i] = town.FindChild(TownParts::kAfterSchoolBarriers[i]);
    BuildHubHud(hub);
    // The save slot, beside the hub: the trophies it keeps, and the panel that says "saving" and "saved".
    SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
    SceneObject::Create("TrophyManager").Add<TrophyManager>();
    BuildSystemMessageCanvas(SceneObject::Create("CanvasSystemMassage"));
    // The trophies' screens, and the places where lessons earn them.
    BuildTrophyToast(SceneObject::Create("CanvasTrophyMessage"));
    BuildTrophyList(SceneObject::Create("CanvasTrophy"), hub);
    TownParts::BuildTrophyTriggers(town);
    TownParts::BuildChangingSpots(town, town.Get<TownSpots>()->spots);
    // What anyone who is minded to says on meeting a cat or a child at the controls.
    SceneObject::Create("ChatManager").Add<ChatManager>();
    // The seats and beds that people sit and lie on.
    TownParts::BuildSeats(town, town.Get<TownSpots>()->spots);
    // The things people hold and put down: pencils, phones, lunches, drinks, the cafe's dishes, school bags.
    TownParts::BuildDeskObjects(town, town.Get<TownSpots>()->spots);
    // The small effects on people and things: marks over heads, blushes, steam, sparkles.
    TownParts::BuildEffects(town);
    // What the player is offered to do by standing somewhere: the shrine's offering box, the computers, the piano,
    // the library's books, the gym's dumbbells, the beds and the park's slide.
    TownParts::BuildActionTriggers(town, town.Get<TownSpots>()->spots);
    // The touch controls, for the Save button among them.
    const TouchLayer controls = BuildTouchLayer(SceneObject::Create("Controls"));
    // The segway on the sports ground, and the count of the jet pack's flights, marked on its button.
    SceneObject& segway = TownParts::BuildPersonalVehicles(controls);
    // The parents of the groups that the settings switch on and off, before the cars and people put in them.
    AddGroupParents(hub);
    // The cars on their parking spots, the manager that parks them again, and the repair shop's bay.
    TownParts::BuildTownCars(hub);
    // The game menu, the settings and help.
    BuildTownMenus(hub);
    // The radar, looking down on the town from over the player.
    BuildRadar();
    // The frame-rate counter, by which the town also shortens its characters' sight when frames come slowly.
    FPSCounter& frameRate = hub.Object().Add<FPSCounter>();
    if (const Ref<CanvasInfoManager> info = CanvasInfoManager::Instance; info && info->FPS)
        frameRate.m_text = info->FPS->Get<Label>();
    // The offer to get up again after a knock-out, and the unlock of a locked character.
    BuildRespawnOffer(SceneObject::Create("CanvasPlayVideoAd"));
    BuildCharaUnlockDialog(SceneObject::Create("CanvasAdsUnlock"));
    // Kept out of the scenery, whose colliders the walk mesh is baked from.
    TownParts::AddPlayableCharacters(hub, town.Get<TownSpots>()->spots);
    // The students, teachers, clerks, officers and townspeople with IDs, in the groups above.
    StudentManager& roster = TownParts::BuildRoster(hub, town.Get<TownSpots>()->spots);
    TownParts::GiveClubChairs(roster, town);
    TownParts::GiveWorkSeats(roster, town);
    TownParts::GiveTalkExtras(roster);
    // The roster's companions: the bodies students change clothes into, the school's seat lists, the points people
    // make for, and the crowd that walks wherever the player is.
    TownParts::BuildOutfitBodies();
    TownParts::BuildChairs(town);
    TownParts::NameOwnSeats(town);
    TownParts::BuildMovePoints(town, town.Get<TownSpots>()->spots);
    TownParts::BuildCrowd(town, hub);
    TownParts::BuildDummyPool();
    // Their days: the timetables handed to the roster and to the bodies, and everyone's sensing rings.
    const TownParts::DaySets days = TownParts::BuildDays(roster, town.Get<TownSpots>()->spots);
    // Old Roku, who keeps to his computer in the waterway, by a set of his own.
    TownParts::BuildHermit(hub, town, town.Get<TownSpots>()->spots, days);
    // His lost mochi-chans, to be found about the town, and the counter of those found.
    TownParts::BuildMochiQuest(town, town.Get<TownSpots>()->spots);
    BuildCollectionPanel(SceneObject::Create("CanvasCollection"));
    // The sports ground's games: big-ball soccer on the pitch and the segway course round the track, with its coach.
    TownParts::BuildSportsGroundGames(hub, segway, town.Get<TownSpots>()->spots, days);
    TownParts::BuildShopCounters(town, town.Get<TownSpots>()->spots, roster);
    TownParts::BuildSushiCounter(town, town.Get<TownSpots>()->spots, roster);
    TownParts::BuildPickups(town, town.Get<TownSpots>()->spots);
    // The night school's skeletons and statues, and the moths that come to the convenience store.
    TownParts::BuildNightSchool(hub, town, town.Get<TownSpots>()->spots);
    TownParts::BuildMothSwarm(hub, town, town.Get<TownSpots>()->spots, roster);
    TownParts::BuildRidingClub(town, town.Get<TownSpots>()->spots);
    TownParts::BuildChapelWedding(town, town.Get<TownSpots>()->spots);
    TownParts::BuildLostPerson(hub, town, town.Get<TownSpots>()->spots);
    // The fairground hall's bear show, its bears and its spotlight.
    TownParts::BuildBearShow(hub, town, town.Get<TownSpots>()->spots);
    TownParts::BuildBeachParty(town, town.Get<TownSpots>()->spots);
    TownParts::BuildUfoEvent(hub, town);
    TownParts::BuildWaterwaySkeletons(hub, town);
    // The waterway's four gates, and the classmate whose company earns a trophy.
    TownParts::BuildWaterwayGates(town, town.Get<TownSpots>()->spots);
    TownParts::BindRunningCompanion(roster);
    // The lessons' props: the home-economics room's anglerfish and cutlery, and the gym's PE holders.
    TownParts::BuildHomeEconomicsLesson(town, town.Get<TownSpots>()->spots);
    TownParts::BuildPeLessonHolders(town, town.Get<TownSpots>()->spots);
    // The weapons' catalogue and tint, the guns and rounds lying about, and the harbour's weapon shop.
    TownParts::BuildWeapons(hub, town, town.Get<TownSpots>()->spots, roster);
    // The police that answer trouble, with their reinforcements and the police box's report.
    TownParts::BuildPoliceForce(roster, town.Get<TownSpots>()->spots);
    // The gang's hideout that fills as the player walks in, and the building site whose fall brings the second gang.
    TownParts::BuildGangHideout(town, town.Get<TownSpots>()->spots);
    TownParts::BuildBuildingRaid(hub, town, town.Get<TownSpots>()->spots);
    // The town's cars, driving themselves along the lanes.
    Streets::BuildTrafficCars(town, hub);
    TownParts::BindWarpPoints(hub, town);
    return hub;
}

SceneObject& BuildTownScenery() {
    AddSky();
    // The shapes everyone falls in, before anyone who may fall: the fair's staff come with the scenery.
    TownParts::BuildRagdollManager();
    SceneObject& root = SceneObject::Create("Town");
    SceneObject& scenery = root.AddChild("Scenery");
    scenery.Add<StaticGroup>();
    Town town{scenery, root, {}};

    TownParts::BuildGround(town);
    Streets::BuildRoads(town);
    TownParts::BuildSchool(town);
    TownParts::BuildSchoolGrounds(town);
    TownParts::BuildShopsAndCivicBuildings(town);
    Homes::BuildHouses(town);
    Homes::BuildBoysHome(town);
    Homes::BuildGirlsHome(town);
    Homes::BuildChildrensHome(town);
    Leisure::BuildOpenPlaces(town);
    Streets::BuildStreetLife(town);
    TownParts::BuildWarpPoints(town);
    TownParts::BuildDoors(town);
    TownParts::BuildNightSchoolScenery(town);
    TownParts::BuildGangHideoutScenery(town);
    TownParts::BuildBuildingSiteScenery(town);
    TownParts::BuildAreaTriggers(town);

    root.Add<TownSpots>().spots = std::move(town.spots);
    return root;
}

SceneObject& AddTreeGroup(SceneObject& parent, std::string name) {
    SceneObject& group = parent.AddChild(std::move(name));
    group.Add<StaticGroup>().cellSize = kTreeCell;
    group.Add<TreeGroup>();
    return group;
}

namespace TownParts {

void BuildWarpPoints(Town& town) {
    SceneObject& points = town.root.AddChild("WarpPoints");
    for (const TownPlan::WarpPoint& point : TownPlan::kWarpPoints) {
        points.AddChild(fmt::format("WarpPoint{}", point.name), point.spot.position, FromEuler(0, point.spot.yaw, 0));
        town.spots.Add(fmt::format("Warp/{}", point.name), point.spot);
    }
}

}  // namespace TownParts

}  // namespace kiramo
