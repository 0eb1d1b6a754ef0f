#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "content/people/person.h"
#include "content/people/speech.h"
#include "content/town/roster.h"
#include "content/town/streets/streets.h"
#include "content/town/vehicles/town_cars.h"
#include "content/vehicles/cars.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/traffic/ai_car.h"
#include "vehicles/traffic/computer_driver.h"
#include "vehicles/traffic/obstacle_sensor.h"
#include "vehicles/traffic/waypoint.h"

namespace kiramo::Streets {

namespace {
/// One town car: its colour and what its object is called. The names keep clear of the parts of names by which the
/// game tells the player's own cars, the patrol cars and the special cars apart.
struct TrafficCar {
    const char* colour;
    Color paint;
};
const TrafficCar kTrafficCars[] = {
    {"Peach", Color::Hex(0xF6B8A0)},  {"Mint", Color::Hex(0xA8E0C8)},  {"Sky", Color::Hex(0x9CC8EE)},
    {"Lemon", Color::Hex(0xF4E08A)},  {"Lilac", Color::Hex(0xC8B4E6)}, {"Coral", Color::Hex(0xEE8A8A)},
    {"Sage", Color::Hex(0xB4C8A0)},   {"Cream", Color::Hex(0xF2E8D2)}, {"Navy", Color::Hex(0x4A5A86)},
    {"Silver", Color::Hex(0xC4C8CE)}, {"Teal", Color::Hex(0x5AAAB0)},  {"Rose", Color::Hex(0xE8A4C0)},
};

/// How many drive about the town at once, one of each colour.
constexpr std::size_t kTrafficCarCount = 12;

/// Town speeds. A traffic car steers less the faster it goes, and above about 23 km/h too little to notice a turn
/// as hard: it would take a junction's corner wide and miss its waypoints. Below that, it slows for the corner once
/// it steers into it.
constexpr float kFullSpeed = 20, kSlowSpeed = 9;  // Kilometres an hour.
/// Degrees of full lock: a town car steers at most a share of it that falls with speed, so it needs a full lock
/// wider than a driven car's to take a junction's corner at the slow speed.
constexpr float kFullLock = 40;
/// A waypoint counts as passed this near; a little more than the network's spacing round a bend.
constexpr float kReach = 3;
/// Cars start at least this far apart.
constexpr float kStartSpacing = 40;

/// The sensor ahead of the bumper: narrower than the car, so that it does not see the lane beside, and standing above
/// the road and its kerbs.
constexpr Vec3 kSensorSize{1.0f, 1.0f, 3.2f};
constexpr float kSensorBottom = 0.45f;
/// How far ahead of the car's middle the compact's bumper lies.
constexpr float kNose = 1.85f;

/// The drivers' looks are drawn from this, one draw for each car.
constexpr std::uint64_t kDriverSeed = 2718;

constexpr const char* kManOutfits[] = {"casual, man", "casual jacket, man"};
constexpr const char* kWomanOutfits[] = {"casual, woman", "casual trousers, woman"};

/// The obstacle sensors and the waypoints lie on the roads' layer, which passes over the town's other triggers: the
/// areas, the people's sensing rings, the seats and the move points, the car doors, and one another.
void LetSensorsPassOverTriggers() {
    const int passed[] = {GameLayers::kAreas,
                          GameLayers::kSensingRing,
                          GameLayers::kSit,
                          GameLayers::kSleep,
                          GameLayers::kMovePoint,
                          GameLayers::kVehicle,
                          GameLayers::kAICollisionIgnored};
    for (const int layer : passed) Physics::IgnoreLayers(GameLayers::kAICollisionIgnored, layer);
}

/// A lane's own waypoint, not one of the way across a junction or round a bend: a good place to start.
bool OnALane(const TRFX_Waypoint& waypoint) {
    const std::string& name = waypoint.Object().name;
    const Ref<SceneObject> holder = waypoint.Object().Parent();
    return name.size() == 3 && holder && holder->name.find(" to ") == std::string::npos &&
           waypoint.NextWaypoints.size() == 1 && waypoint.NextWaypoints.front();
}

/// Spread over the network: the lanes' waypoints in turn, each far enough from those already taken.
std::vector<Ref<TRFX_Waypoint>> StartingPlaces(const std::vector<Ref<TRFX_Waypoint>>& network, std::size_t count) {
    std::vector<Ref<TRFX_Waypoint>> taken;
    for (const Ref<TRFX_Waypoint>& candidate : network) {
        if (taken.size() == count) break;
        if (!candidate || !OnALane(*candidate)) continue;
        const Vec3 at = candidate->GetTransform().Position();
        const bool clear = std::ranges::none_of(taken, [&](const Ref<TRFX_Waypoint>& other) {
            return glm::distance(at, other->GetTransform().Position()) < kStartSpacing;
        });
        if (clear) taken.push_back(candidate);
    }
    return taken;
}

/// A townsperson to drive: a body as the town's own, with its brain, health and speech, seated at the wheel.
SceneObject& AddDriver(SceneObject& car, int index, RandomSource& random) {
    const bool woman = index % 2 == 1;
    const People::Build build = woman ? People::Build::Woman : People::Build::Man;
    const char* outfit = woman ? random.Pick(kWomanOutfits) : random.Pick(kManOutfits);
    SceneObject& body = People::BuildPerson(People::VariedLook(build, outfit, random), fmt::format("Driver{}", index));
    body.SetLayerWithChildren(GameLayers::kPlayer);
    body.tag = "Character 1";
    TownParts::FurnishTownsBody(body, TownParts::kGrownUpWalk);
    body.Add<CharacterStatus>().Sex = woman ? 1 : 0;
    body.Add<CharacterAI>().isPurposeMode = CharacterAI::PurposeMode::People;
    People::AddSpeech(body, {.greets = false});
    body.SetParent(car);
    body.Add<ComputerDriver>().seat = car.FindChild("SitPosR")->transform;
    return body;
}

}  // namespace

SceneObject& MakeTrafficCar(const TRFX_Waypoint& start, int index) {
    const TrafficCar& kind = kTrafficCars[static_cast<std::size_t>(index) % std::size(kTrafficCars)];
    RandomSource random(kDriverSeed + static_cast<std::uint64_t>(index));
    const TRFX_Waypoint& ahead = *start.NextWaypoints.front();
    const Vec3 at = start.GetTransform().Position();
    const float yaw = YawOf(ahead.GetTransform().Position() - at);
    Vehicles::CarDesign design =
        Vehicles::CompactCar(kind.paint, fmt::format("TownCar ({}) {}", kind.colour, index + 1));
    SceneObject& car = Vehicles::MakeCar(design, at, yaw);

    CarController& controller = *car.Get<CarController>();
    // The traffic's own steering narrows with speed; the car's would narrow it again, toward the slow top speed
    // that the traffic sets in every bend.
    controller.maxSteerAngle = kFullLock;
    controller.fastSteerAngle = controller.maxSteerAngle;

    TRFX_WaypointTracker& tracker = car.AddChild("WaypointTracker").Add<TRFX_WaypointTracker>();
    tracker.waypointTarget = start.NextWaypoints.front();
    tracker.maxNearDistance = kReach;

    SceneObject& front =
        car.AddChild("ObstacleSensor", {0, kSensorBottom + kSensorSize.y / 2, kNose + kSensorSize.z / 2});
    front.SetLayer(GameLayers::kAICollisionIgnored);
    front.Add<Collider>(BoxShape{kSensorSize}).SetTrigger(true);
    TRFX_AICarObstacleSensor& sensor = front.Add<TRFX_AICarObstacleSensor>();

    TRFX_AICar& driving = car.Add<TRFX_AICar>();
    driving.tracker = tracker;
    driving.obstacleSensor = sensor;
    driving.maxFullSpeed = kFullSpeed;
    driving.maxSlowSpeed = kSlowSpeed;

    TownParts::FurnishCar(car, design, VehicleTireEffects::SeatType::Compact);
    car.Get<CarAttack>()->SetAttacker(AddDriver(car, index, random));
    return car;
}

void BuildTrafficCars(const SceneObject& town, SystemManager& hub) {
    const Ref<TRFX_AITrafficManager> network = town.GetInChildren<TRFX_AITrafficManager>(Search::IncludeInactive);
    if (!network) return;
    LetSensorsPassOverTriggers();
    const Ref<SceneObject> group = hub.CarObjs;
    SceneObject& parent = group ? group->AddChild("Traffic cars") : SceneObject::Create("Traffic cars");
    const std::vector<Ref<TRFX_Waypoint>> starts = StartingPlaces(network->waypoints, kTrafficCarCount);
    for (std::size_t car = 0; car < starts.size(); ++car)
        MakeTrafficCar(*starts[car], static_cast<int>(car)).SetParent(parent);
}

}  // namespace kiramo::Streets
