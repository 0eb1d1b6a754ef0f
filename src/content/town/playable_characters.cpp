#include "content/town/playable_characters.h"

#include <string>

#include "characters/character_status.h"
#include "characters/controller/carry.h"
#include "characters/controller/generic_action.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "charamake/chara_make_dummy.h"
#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/people/cat_butler.h"
#include "content/people/jet_pack.h"
#include "content/people/playable.h"
#include "content/people/speech.h"
#include "content/screens/hud/hub_hud.h"
#include "content/town/ragdolls.h"
#include "content/town/roster_objects.h"
#include "content/town/seating.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "content/town/weapons.h"
#include "core/camera/camera_look_at_target_freeze.h"
#include "core/camera/camera_rotate.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_player_input.h"
#include "platform/character/follow_camera.h"
#include "platform/character/respawner.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/driving_camera_rig.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/segway/segway_ride.h"
#include "world/doors/enemy_hit_trigger.h"

namespace kiramo::TownParts {

namespace {
/// Who can be played, where each lives, and where each stands when the town opens. Each look is drawn from a seed of
/// its own, so that the pair look the same in every run until the maker puts the made ones in their place.
struct Playable {
    int entry;  ///< In SystemManager::ChangeCharacter.
    const char* name;
    People::Build build;
    const char* outfit;
    std::uint64_t lookSeed;
    int id, sex, age;
    const char* home;  ///< The place whose "Door" spot the character stands before, back to the door.
    const char* seat;  ///< The character's own seat in class, or nothing.
};

/// The made boy and girl have their seats in two classes (the roster leaves those places free for them), and the
/// child lives at the children's home. The girl is played first.
constexpr Playable kBoy{0, "PlayerBoy", People::Build::Boy, "school blazer, boys",         11, 48,
                        0, 16,          "Boy's home",       "School/Classroom 2-1/Seat 16"};
constexpr Playable kGirl{1, "PlayerGirl", People::Build::Girl, "school blazer, girls",        5, 8,
                         1, 16,           "Girl's home",       "School/Classroom 1-1/Seat 08"};
constexpr Playable kChild{
    2, "PlayerChild", People::Build::Child, "casual, child", 23, 100, 1, 8, "Children's home", nullptr};

/// The butler cat: his object's name marks him as the cat ("nekoS"), and his name is the name list's.
struct CatButler {
    int entry;
    const char* name;
    Identity identity;
    const char* home;
};
constexpr CatButler kCatButler{
    4, "nekoS Mugi", {.id = 144, .sex = 0, .age = 6, .stature = 0, .shownName = "Mugi the Butler Cat"}, "Girl's home"};
/// Mugi stands on the lawn beside the foot of the girl's front steps, this far out from them and this far to the left
/// of her path as one looks out (west), so that whoever walks up it from the gate, where a warp home puts the player,
/// passes him by.
constexpr float kButlerOutFromSteps = 0.35f, kButlerBesidePath = 1.15f;

/// Where the girl sets off on a new game: on the pavement a few steps east of her garden gate, facing the way to
/// school, with half an hour's walk before the bell. The camera behind her is out in the street, clear of her porch.
const Spot kGirlStart{{141.0f, 0, -71.8f}, -90};
/// From the foot of a home's front steps out toward its gate, where the others stand.
constexpr float kBeforeTheDoor = 3.2f;
/// The camera's own trigger, so that areas that follow the camera hear it come and go.
constexpr float kCameraSensorRadius = 0.25f;
/// Around a body, a little outside its capsule: whoever touches the player is tracked.
constexpr float kTouchReach = 0.55f;
/// Over a seat, where its marker floats.
constexpr float kMarkerHeight = 1.6f;

Spot StartBefore(const Spots& spots, const char* home) {
    Spot door = spots.At(std::string(home) + "/Door");
    door.yaw += 180;
    door.position += door.Forward() * kBeforeTheDoor;
    return door;
}

/// Makes a playable body one of the town's, standing where it starts.
SceneObject& Settle(SceneObject& body, const Identity& who, const Spot& start) {
    SettleInTown(body, who);
    body.transform.SetPose(start.position, FromEuler(0, start.yaw, 0));
    return body;
}

SceneObject& AddPlayable(const Playable& who, const Spots& spots) {
    RandomSource random(who.lookSeed);
    People::Look look = People::VariedLook(who.build, who.outfit, random);
    look.body.height = 1;
    if (who.build == People::Build::Girl) look.head.hair = 0;  // Long and loose: from behind she reads at once.
    // The made pair, until the maker puts its own in their place: their eyes apart from the town's, their hair
    // swaying.
    look.head.playable = who.entry == kBoy.entry || who.entry == kGirl.entry;
    SceneObject& body = People::BuildPlayableBody(look, who.name);
    // Her size class picks her place on a seat made for several sizes; the made pair take theirs over from these.
    if (const Ref<Sit> sit = body.Get<Sit>())
        sit->CharacterHeightType = who.build == People::Build::Girl    ? CharacterHeightTypeID::Middle2
                                   : who.build == People::Build::Child ? CharacterHeightTypeID::Small1
                                                                       : CharacterHeightTypeID::Middle1;
    const Spot start = who.entry == kGirl.entry ? kGirlStart : StartBefore(spots, who.home);
    return Settle(body, {who.id, who.sex, who.age, People::StandingHeight(who.build) * 100}, start);
}

/// Mugi waits beside the girl's garden path, facing the street.
SceneObject& AddCatButler(const Spots& spots) {
    SceneObject& body = People::BuildPlayableCatButler(kCatButler.name);
    if (const Ref<Sit> sit = body.Get<Sit>()) sit->CharacterHeightType = CharacterHeightTypeID::CatButler;
    Spot start = StartBefore(spots, kCatButler.home);
    const Vec3 out = start.Forward(), left{-out.z, 0, out.x};
    start.position += out * (kButlerOutFromSteps - kBeforeTheDoor) + left * kButlerBesidePath;
    Identity who = kCatButler.identity;
    who.stature = People::CatButlerHeight() * 100;
    return Settle(body, who, start);
}

/// A small gold diamond over a seat, which says whose seat it is.
SceneObject& AddSeatMarker(SceneObject& parent, const std::string& name, const Spot& seat) {
    SceneObject& marker = parent.AddChild(name, seat.position + Vec3{0, kMarkerHeight, 0}, FromEuler(0, 0, 45));
    Building::Site site;
    const Building::Surface gold{Palette::kYellow};
    site.Faces({{-0.08f, -0.08f, -0.02f}, {0.08f, 0.08f, 0.02f}}, {gold, gold, gold, gold, gold, gold});
    site.Finish(marker, name + " mark");
    return marker;
}

/// The hub's warp point of each of the town's warp points, by its name.
struct WarpField {
    std::string_view name;
    Ref<Transform> SystemManager::*field;
};
const WarpField kWarpFields[] = {
    {"SchlGate", &SystemManager::WarpPointSchlGate},
    {"SchlEntrance", &SystemManager::WarpPointSchlEntrance},
    {"Schl2F", &SystemManager::WarpPointSchl2F},
    {"Schl3F", &SystemManager::WarpPointSchl3F},
    {"SchlOkujou", &SystemManager::WarpPointSchlOkujou},
    {"SchlGym", &SystemManager::WarpPointSchlGym},
    {"SchlGround", &SystemManager::WarpPointSchlGround},
    {"SchlPool", &SystemManager::WarpPointSchlPool},
    {"Home", &SystemManager::WarpPointHome},
    {"HomeBoy", &SystemManager::WarpPointHomeBoy},
    {"ConvenienceStore", &SystemManager::WarpPointConvenienceStore},
    {"Park1", &SystemManager::WarpPointPark1},
    {"Cafe1", &SystemManager::WarpPointCafe1},
    {"CakeShop", &SystemManager::WarpPointCakeShop},
    {"BreltoCorporation", &SystemManager::WarpPointBreltoCorporation},
    {"Hospital", &SystemManager::WarpPointHospital},
    {"Koban", &SystemManager::WarpPointKoban},
    {"Sushi", &SystemManager::WarpPointSushi},
    {"Yuenchi", &SystemManager::WarpPointYuenchi},
    {"Tekkoujo", &SystemManager::WarpPointTekkoujo},
    {"CarRepairShop", &SystemManager::WarpPointCarRepairShop},
    {"Harbor", &SystemManager::WarpPointHarbor},
    {"Chapel", &SystemManager::WarpPointChapel},
    {"Momogumi", &SystemManager::WarpPointMomogumi},
    {"Yuhodo", &SystemManager::WarpPointYuhodo},
    {"Jinja", &SystemManager::WarpPointJinja},
};
static_assert(std::size(kWarpFields) == TownPlan::kWarpPointCount);

Ref<Transform> Bone(SceneObject& body, kiramo::Bone bone) {
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    return skeleton ? skeleton->Find(bone) : Ref<Transform>{};
}

/// The HUD's hints of what the body could do where it stands: an action, a seat, a bed, a body to carry, a segway.
void ShowHintsOn(SceneObject& body, const SystemManager& hub) {
    if (!hub.m_AbilityIndicatorTexts) return;
    const SceneObject& hints = *hub.m_AbilityIndicatorTexts;
    if (const Ref<GenericAction> action = body.Get<GenericAction>())
        action->m_TextIndicator = hints.FindChild(kGenericActionHint);
    if (const Ref<Sit> sit = body.Get<Sit>()) sit->m_TextIndicator = hints.FindChild(kSitHint);
    if (const Ref<Sleep> sleep = body.Get<Sleep>()) sleep->m_TextIndicator = hints.FindChild(kSleepHint);
    if (const Ref<Carry> carry = body.Get<Carry>()) carry->m_TextIndicator = hints.FindChild(kCarryHint);
    if (const Ref<SegwayRide> segway = body.Get<SegwayRide>()) segway->m_TextIndicator = hints.FindChild(kSegwayHint);
    if (const Ref<DriveVehicle> drive = body.Get<DriveVehicle>()) drive->m_TextIndicator = hints.FindChild(kCarHint);
}
}  // namespace

void SettleInTown(SceneObject& body, const Identity& who) {
    ArmPlayable(body);
    // A knocked-out player comes back by the respawn offer, not by itself.
    if (const Ref<Respawner> respawner = body.Get<Respawner>()) respawner->timedRespawn = false;
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    body.Get<CharacterPlayerInput>()->SetEnabled(false);

    CharacterStatus& status = body.Add<CharacterStatus>();
    status.ID = who.id;
    status.Sex = who.sex;
    status.Age = who.age;
    status.Stature = who.stature;
    status.Name = who.shownName;

    // Whoever touches the body, in a trigger of its own that casts pass over; the tracker on the body hears it.
    SceneObject& reach = body.AddChild("EnemyHitTrigger");
    reach.SetLayer(kIgnoreRaycastLayer);
    reach.Add<Collider>(CapsuleShape{kTouchReach, 1.7f}, Vec3{0, 0.85f, 0}).SetTrigger(true);
    body.Add<EnemyHitTrigger>();
    People::AddSpeech(body, {.greets = false});
    // The brain puts things in the hands for an action, and keeps a body that is not played going; the player's
    // body has it switched off.
    body.Add<CharacterAI>().SetEnabled(false);
    AddVisibilitySwitch(body);
    ArmWithWeapons(body);
    People::WearJetPack(body);
}

void NameOwnSeats(const SceneObject& town) {
    const auto seats = SeatsByName(town);
    for (const auto& [playable, mark] : {std::pair{&kBoy, " MySeatBoy"}, std::pair{&kGirl, " MySeatGirl"}})
        if (const auto seat = seats.find(playable->seat); seat != seats.end()) seat->second->name += mark;
}

void AddPlayableCharacters(SystemManager& hub, const Spots& spots) {
    SceneObject& boy = AddPlayable(kBoy, spots);
    SceneObject& girl = AddPlayable(kGirl, spots);
    SceneObject& child = AddPlayable(kChild, spots);
    SceneObject& cat = AddCatButler(spots);
    for (SceneObject* body : {&boy, &girl, &child, &cat}) ShowHintsOn(*body, hub);
    // The made pair's stand-ins: on their first frame each puts on the body that the maker has built, when it has.
    boy.Add<CharaMakeDummy>().CharaNum = kBoy.entry;
    girl.Add<CharaMakeDummy>().CharaNum = kGirl.entry;
    hub.ChangeCharacter[kBoy.entry] = boy;
    hub.ChangeCharacter[kGirl.entry] = girl;
    hub.ChangeCharacter[kChild.entry] = child;
    hub.ChangeCharacter[kCatButler.entry] = cat;

    girl.tag = "Player";
    girl.Get<CharacterPlayerInput>()->SetEnabled(true);
    hub.m_Character = girl;
    hub.m_CharaNum = kGirl.entry;

    // The main camera, following her, with a trigger of its own for the areas that follow the camera.
    // The driving camera's rig above it, which keeps to the car being driven and is off on foot.
    SceneObject& rig = SceneObject::Create("VehicleCamera");
    rig.Add<DrivingCameraRig>().SetEnabled(false);
    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    cameraObject.SetParent(rig);
    cameraObject.tag = "MainCamera";
    cameraObject.SetLayer(GameLayers::kCameraSensor);
    Camera& camera = cameraObject.Add<Camera>();
    camera.farClip = *SystemManager::DisplayDistance;
    camera.layers = LayerSet::AllBut({GameLayers::kRadarMark});  // The radar's marks are the radar's alone.
    cameraObject.Add<Collider>(SphereShape{kCameraSensorRadius}).SetTrigger(true);
    FollowCamera& follow = cameraObject.Add<FollowCamera>();
    follow.Follow(girl, girl.transform, Bone(girl, kiramo::Bone::Head), Bone(girl, kiramo::Bone::Chest));
    follow.SetView(kGirlStart.yaw, follow.Pitch());  // Behind her, looking the way she sets off.
    hub.m_Camera = cameraObject.Get<Camera>();
    // The look-at view, which holds the camera on what the player is looking at; off until something asks for it.
    cameraObject.Add<CameraLookAtTargetFreeze>().SetEnabled(false);
    Input::SetAxisScale("Mouse X", 0.14f);
    Input::SetAxisScale("Mouse Y", 0.1f);

    // The view from behind that rides use; it waits switched off until one does.
    SceneObject& behind = SceneObject::Create("CameraBehind");
    behind.tag = "SubCamera";
    Camera& behindCamera = behind.Add<Camera>();
    behindCamera.farClip = *SystemManager::DisplayDistance;
    // Wide, to take in the rider, the one beside and the track ahead from close behind them.
    behindCamera.fieldOfView = 70;
    behindCamera.layers = camera.layers;
    behind.Add<CameraRotate>();
    behind.SetActive(false);
    hub.m_CameraBehind = behind;

    // Stands in for the one who was played, for a moment after a switch, so that the triggers about it hold.
    SceneObject& dummy = SceneObject::Create("PlayerTriggerDummy");
    dummy.tag = "Player";
    dummy.Add<Collider>(CapsuleShape{People::kBodyRadius, 1.6f}, Vec3{0, 0.8f, 0}).SetTrigger(true);
    dummy.SetActive(false);
    hub.PlayerTriggerDummy = dummy;

    // The hub's shadow marker rides on whoever is played, on the root bone, as a switch sets it.
    if (const Ref<SceneObject> root = girl.FindChild("root")) {
        SceneObject& shadow =
            root->AddChild("BlobShadow", {0, girl.Get<CharacterStatus>()->Stature / 100, 0}, FromEuler(90, 0, 0));
        shadow.transform.SetLocalScale({0, 0, 0});
        hub.BlobShadow = shadow;
    }

    SceneObject& markers = SceneObject::Create("CanvasMark_MySeat");
    hub.CanvasMark_MySeat[0] = AddSeatMarker(markers, "MySeatMarkBoy", spots.At(kBoy.seat));
    hub.CanvasMark_MySeat[1] = AddSeatMarker(markers, "MySeatMarkGirl", spots.At(kGirl.seat));
    hub.CanvasMark_MySeat[0]->SetActive(hub.m_CharaNum == 0);
    hub.CanvasMark_MySeat[1]->SetActive(hub.m_CharaNum == 1);
}

void BindWarpPoints(SystemManager& hub, const SceneObject& town) {
    for (const auto& [name, field] : kWarpFields)
        if (const Ref<SceneObject> point = town.FindChild("WarpPoints/WarpPoint" + std::string(name)))
            hub.*field = point->transform;
}

void SetUpSensingLayers() {
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (layer != GameLayers::kAreas) Physics::IgnoreLayers(GameLayers::kCameraSensor, layer);
    Physics::IgnoreLayers(GameLayers::kAreas, GameLayers::kAreas);
    Physics::IgnoreLayers(GameLayers::kAreas, kDefaultLayer);
}

}  // namespace kiramo::TownParts
