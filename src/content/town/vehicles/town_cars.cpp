#include "content/town/vehicles/town_cars.h"

#include <optional>
#include <string>
#include <vector>

#include "characters/is_rendered.h"
#include "content/kits/solids.h"
#include "content/kits/spots.h"
#include "content/props/effects.h"
#include "content/sounds/car_sounds.h"
#include "content/vehicles/cars.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/render/lamp.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/cars/car_health.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/cars/car_sit_point.h"
#include "vehicles/cars/is_my_car.h"
#include "vehicles/cars/vehicle_disabler.h"
#include "vehicles/cars/vehicle_nitro.h"
#include "vehicles/cars/vehicle_tire_effects.h"
#include "world/actions/impulse_trigger.h"

namespace kiramo::TownParts {

namespace {
using Seat = VehicleTireEffects::SeatType;

/// A car takes this much before it breaks down: a blow's cost is its impact speed squared, 100 at 10 m/s.
constexpr float kCarHealth = 1000;
constexpr Color kSirenRed = Color::Hex(0xFF3048), kSirenBlue = Color::Hex(0x3A7BFF), kSmoke = Color::Hex(0x6B6E78),
                kFire = Color::Hex(0xFF8A2A), kFlameRoot = Color::Hex(0xFFF0A0), kFlameTip = Color::Hex(0xD8402E),
                kBurntSmoke = Color::Hex(0x3A3B40);

enum class Extra { None, Siren, WaterJet };

struct ParkedCar {
    Vehicles::CarDesign design;
    Seat seat;
    bool mine = false;  ///< The player's own.
    Extra extra = Extra::None;
    /// Where it stands at the start when that is not its parking spot.
    std::optional<Spot> startSpot = {};
};

std::vector<ParkedCar> Cars() {
    using namespace Vehicles;
    const Color white = Color::Hex(0xF7F7F4);
    return {
        {CompactCar(white, "CompactCar (White)"), Seat::Compact, true},
        {SportsCar(), Seat::Sports, true},
        {Sedan(Color::Hex(0x9FB7D9), "SedanCar1"), Seat::Sedan},
        {KeiTruck(Color::Hex(0xF2F2EC), "KeitoraCar1"), Seat::Keitora},
        {MiniVan(Color::Hex(0xC9E3D6), "MiniBanCar1"), Seat::Miniban},
        {MiniVan(white, "KyukyuSyaNew1"), Seat::Miniban, false, Extra::Siren},
        {CompactCar(white, "PatoCar(Compact)1"), Seat::Compact, false, Extra::Siren},
        // The blue compact parks across the patrol compact's spot once mended; it starts beside it.
        {CompactCar(Color::Hex(0x5E9EE0), "CompactCar (Blue)"), Seat::Compact, false, Extra::None,
         Spot{{251, -0.015f, -224}, 0}},
        {Sedan(Color::Hex(0x3C4150), "SedanCar (2)"), Seat::Sedan},
        {Sedan(Color::Hex(0x1E1F24), "SedanCar (yakuza)"), Seat::Sedan},
        {Sedan(white, "PatoCar(Sedan)"), Seat::Sedan, false, Extra::Siren, Spot{{251, -0.015f, -196}, 0}},
        {MiniVan(Color::Hex(0xE04848), "Syoubou"), Seat::Miniban, false, Extra::WaterJet,
         Spot{{251, -0.015f, -168}, 0}},
    };
}

MaterialPtr LampMaterial() {
    return Materials::Named("Car/Lamp", {.shading = Material::Shading::Unlit});
}

/// The bar of lamps on the roof: red on the left, blue on the right, lit one at a time by the siren.
void AddSirenLamps(SceneObject& car, VehicleTireEffects& effects, float roof) {
    SceneObject& bar = car.AddChild("SirenBar", {0, roof, -0.2f});
    bar.Add<Model>(Solids::BevelledCuboid({0.9f, 0.06f, 0.22f}, 0.02f).Paint(Color::Hex(0x30323A)).Build(),
                   Materials::Named("Car/Body", {.shading = Material::Shading::Figure}));
    const std::pair<float, Color> lamps[] = {
        {-0.3f, kSirenRed}, {-0.1f, kSirenRed}, {0.1f, kSirenBlue}, {0.3f, kSirenBlue}};
    for (int i = 0; i < std::ssize(lamps); ++i) {
        const auto& [x, color] = lamps[i];
        SceneObject& lamp = bar.AddChild("SirenLamp " + std::to_string(i), {x, 0.08f, 0});
        lamp.Add<Model>(Solids::BevelledCuboid({0.17f, 0.1f, 0.2f}, 0.02f).Paint(color).Build(), LampMaterial());
        Lamp& glow = lamp.Add<Lamp>();
        glow.color = color;
        glow.range = 6;
        lamp.SetActive(false);
        effects.SirenLamp.push_back(lamp);
    }
    SoundSource& siren = bar.Add<SoundSource>();
    siren.sound = Sounds::Find(CarSounds::kSiren);
    siren.loop = true;
    siren.spatial = true;
    siren.mixerChannel = SoundManager::kEffectsChannel;
    siren.minDistance = 6;
    siren.maxDistance = 80;
    effects.SirenSound = siren;
}

/// The fire engine's water jet at its nose: switched on and off by the HUD's water-jet button.
void AddWaterJet(SceneObject& car, const Vehicles::CarDesign& d) {
    SceneObject& jet = car.AddChild("WaterJet", {0, 1.0f, d.body.back().z + 2.5f});
    jet.Add<Collider>(BoxShape{{1.2f, 1.2f, 5}}).SetTrigger(true);
    jet.SetLayer(GameLayers::kAICollisionIgnored);
    Emitter& spray = jet.Add<Emitter>();
    spray.rate = 60;
    spray.direction = kForward;
    spray.spread = 6;
    spray.speed = {9, 12};
    spray.lifetime = {0.4f, 0.6f};
    spray.size = {0.15f, 0.35f};
    spray.colorOverLife = {Color::Hex(0xBFE6FF).WithAlpha(0.8f), Color::Hex(0xBFE6FF).WithAlpha(0)};
    spray.gravity = 3;
    jet.Add<ImpulseTrigger>().Attacker = car;
    jet.SetActive(false);
}

/// A damage effect over the bonnet, off until the car's health calls for it.
Emitter& AddDamageEffect(SceneObject& car, std::string name, const Vec3& at) {
    SceneObject& holder = car.AddChild(std::move(name), at);
    Emitter& effect = holder.Add<Emitter>();
    effect.playOnEnable = false;
    effect.direction = kUp;
    holder.SetActive(false);
    return effect;
}

/// Dark smoke that billows up from under the bonnet and spreads as it climbs.
Ref<Emitter> AddSmoke(SceneObject& car, const Vec3& at) {
    Emitter& smoke = AddDamageEffect(car, "DamagedSmoke", at);
    smoke.rate = 14;
    smoke.radius = 0.25f;
    smoke.spread = 25;
    smoke.speed = {0.8f, 1.6f};
    smoke.lifetime = {0.8f, 1.4f};
    smoke.size = {0.3f, 0.6f};
    smoke.sizeOverLife = {0.8f, 2.2f};
    smoke.colorOverLife = {kSmoke.WithAlpha(0.7f), kSmoke.WithAlpha(0)};
    smoke.gravity = -0.6f;
    smoke.drag = 1;
    smoke.material = Props::PuffMaterial();
    return smoke;
}

/// Flames licking up off the bonnet: orange tongues that redden as they die, round a bright yellow heart, with a
/// trail of dark smoke above. `size` scales a wreck's blaze up from a damaged car's.
Ref<Emitter> AddFlames(SceneObject& car, std::string name, const Vec3& at, float size) {
    Emitter& fire = AddDamageEffect(car, std::move(name), at);
    fire.rate = 40 * size;
    fire.maxParticles = 300;
    fire.boxSize = {0.6f * size, 0, 0.5f * size};
    fire.spread = 12;
    fire.speed = {1.0f, 1.9f};
    fire.lifetime = {0.45f, 0.85f};
    fire.size = {0.35f * size, 0.6f * size};
    fire.sizeOverLife = {0.9f, 1, 0.4f};
    fire.colorOverLife = {kFlameRoot.WithAlpha(0.9f), kFire.WithAlpha(0.9f), kFlameTip.WithAlpha(0.55f),
                          kFlameTip.WithAlpha(0)};
    fire.gravity = -1.5f;
    fire.material = Props::PuffMaterial();
    Emitter& heart = fire.Object().AddChild("Heart", {0, 0.1f, 0}).Add<Emitter>();
    heart.direction = kUp;
    heart.rate = 25 * size;
    heart.boxSize = {0.4f * size, 0, 0.3f * size};
    heart.spread = 10;
    heart.speed = {0.6f, 1.2f};
    heart.lifetime = {0.3f, 0.5f};
    heart.size = {0.25f * size, 0.4f * size};
    heart.sizeOverLife = {1, 0.5f};
    heart.colorOverLife = {kFlameRoot, kFire.WithAlpha(0.5f), kFire.WithAlpha(0)};
    heart.gravity = -1;
    heart.material = Props::FlameMaterial();
    Emitter& smoke = fire.Object().AddChild("Smoke", {0, 0.8f * size, 0}).Add<Emitter>();
    smoke.direction = kUp;
    smoke.rate = 10 * size;
    smoke.radius = 0.2f * size;
    smoke.spread = 20;
    smoke.speed = {1.0f, 1.6f};
    smoke.lifetime = {1.0f, 1.8f};
    smoke.size = {0.35f * size, 0.6f * size};
    smoke.sizeOverLife = {0.8f, 2.4f};
    smoke.colorOverLife = {kBurntSmoke.WithAlpha(0), kBurntSmoke.WithAlpha(0.65f), kBurntSmoke.WithAlpha(0)};
    smoke.gravity = -0.8f;
    smoke.drag = 1;
    smoke.material = Props::PuffMaterial();
    return fire;
}

/// Where the car stands at the start: its parking spot, unless it starts elsewhere.
Spot StartSpot(const ParkedCar& row) {
    const CarManager::ParkingSpot* parking = CarManager::SpotFor(row.design.name);
    return row.startSpot ? *row.startSpot : Spot{parking ? parking->position : Vec3{}, parking ? parking->yaw : 0};
}

SceneObject& AddCar(const ParkedCar& row, SceneObject& parent) {
    const Vehicles::CarDesign& d = row.design;
    const Spot spot = StartSpot(row);
    SceneObject& car = SceneObject::Create(d.name, spot.position, FromEuler(0, spot.yaw, 0));
    car.SetParent(parent, Keep::WorldPose);
    Vehicles::BuildCar(car, d);
    FurnishCar(car, d, row.seat);
    VehicleTireEffects& effects = *car.Get<VehicleTireEffects>();
    float roof = 0;
    for (const Vehicles::CabinStation& s : d.cabin) roof = std::max(roof, s.roof);
    if (row.extra == Extra::Siren) AddSirenLamps(car, effects, roof);
    if (row.extra == Extra::WaterJet) {
        AddSirenLamps(car, effects, roof);
        AddWaterJet(car, d);
    }
    car.Add<VehicleDisabler>();
    if (row.mine) car.Add<IsMyCar>();
    if (row.seat == Seat::Sports) car.Add<VehicleNitro>();
    return car;
}

/// The headlight spot that the driven car carries, as it sits on a car, waiting switched off.
SceneObject& AddSpotLight() {
    SceneObject& spot = SceneObject::Create("CarSpotLight", {0, 0.8f, 1.9f}, FromEuler(10, 0, 0));
    Lamp& beam = spot.Add<Lamp>();
    beam.color = Color::Hex(0xFFF3C4);
    beam.range = 30;
    beam.coneAngle = 50;
    beam.intensity = 1.6f;
    spot.SetActive(false);
    return spot;
}

/// The repair shop's bay: a car that drives in is mended there, for a price.
void AddRepairBay() {
    SceneObject& bay = SceneObject::Create("CarRepairTrigger", {346.5f, 1.2f, -37.5f});
    bay.SetLayer(GameLayers::kAICollisionIgnored);
    bay.Add<Collider>(BoxShape{{6, 2.4f, 4}}).SetTrigger(true);
    bay.Add<CarRepairTrigger>();
}
}  // namespace

void FurnishCar(SceneObject& car, const Vehicles::CarDesign& d, VehicleTireEffects::SeatType seat) {
    // Told when the body's shell comes on screen and leaves it.
    IsRendered& seen = car.FindChild("Body")->Add<IsRendered>();
    seen.isCar = true;
    car.Get<VehicleTireEffects>()->seatType = seat;

    CarHealth& health = car.Add<CarHealth>();
    health.maxHealth = kCarHealth;
    const Vec3 bonnet{0, d.beltHeight, d.body.back().z - 0.6f};
    health.DamagedSmoke = AddSmoke(car, bonnet);
    health.DamagedFire = AddFlames(car, "DamagedFire", bonnet, 1);
    health.BrokenFire = AddFlames(car, "BrokenFire", bonnet + Vec3{0, 0.1f, 0}, 1.5f);

    CarAttack& attack = car.Add<CarAttack>();
    attack.m_AttackLayer = LayerSet::AllBut(
        {GameLayers::kAICollisionIgnored, GameLayers::kSensingRing, GameLayers::kAreas, GameLayers::kCameraSensor});
    attack.m_DefaultImpactSound = Sounds::Find(CarSounds::kImpact);

    // The driver's seat for each size of body: the smaller sit higher and nearer the wheel.
    CarSitPoint& seats = car.Add<CarSitPoint>();
    const Ref<SceneObject> driver = car.FindChild("SitPosR");
    const Ref<SceneObject> passenger = car.FindChild("SitPosL");
    seats.m_SitPosR = driver->transform;
    seats.m_SitPosL = passenger->transform;
    const Vec3 at = driver->transform.LocalPosition();
    seats.m_SitPosR_Girl = car.AddChild("SitPosR_Girl", at + Vec3{0, 0.02f, 0.04f}).transform;
    seats.m_SitPosR_Child = car.AddChild("SitPosR_Child", at + Vec3{0, 0.12f, 0.14f}).transform;
    seats.m_SitPosR_CatButler = car.AddChild("SitPosR_CatButler", at + Vec3{0, 0.1f, 0.12f}).transform;
}

std::vector<CarFootprint> ParkedCarFootprints() {
    std::vector<CarFootprint> footprints;
    for (const ParkedCar& row : Cars()) {
        const Vehicles::CarDesign& d = row.design;
        const float tail = d.body.front().z, nose = d.body.back().z;
        const float widest = std::ranges::max(d.body, {}, &Vehicles::Station::halfWidth).halfWidth;
        float roof = d.beltHeight;
        for (const Vehicles::CabinStation& s : d.cabin) roof = std::max(roof, s.roof);
        const Spot spot = StartSpot(row);
        const Quat turn = FromEuler(0, spot.yaw, 0);
        footprints.push_back({.center = spot.position + turn * Vec3{0, roof / 2, (tail + nose) / 2},
                              .size = {2 * widest, roof, nose - tail},
                              .rotation = turn});
    }
    return footprints;
}

void BuildTownCars(SystemManager& hub) {
    SceneObject& parent = hub.CarObjs ? *hub.CarObjs : SceneObject::Create("CarObjs");
    CarManager& manager = SceneObject::Create("CarManager").Add<CarManager>();
    manager.SpotLight = AddSpotLight();
    for (const ParkedCar& row : Cars()) {
        SceneObject& car = AddCar(row, parent);
        if (row.mine) manager.MyCars.push_back(car);
    }
    // The police's cars, the minivan third, as a device short of memory drops that slot.
    for (const char* name : {"PatoCar(Compact)1", "PatoCar(Sedan)", "MiniBanCar1"})
        manager.PatrolCars.push_back(parent.FindChild(name));
    manager.Driver.resize(manager.PatrolCars.size());
    AddRepairBay();
}

}  // namespace kiramo::TownParts
