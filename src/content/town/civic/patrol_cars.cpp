#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/kits/spots.h"
#include "content/town/civic/civic.h"
#include "content/town/roster.h"
#include "content/town/vehicles/town_cars.h"
#include "content/vehicles/cars.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/audio/synth.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_tyre_effects.h"
#include "platform/vehicle/car_wheel.h"
#include "platform/vehicle/steering_agent.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/patrol/ai_car_driver.h"
#include "vehicles/police/police_manager.h"
#include "vehicles/traffic/computer_driver.h"

namespace kiramo::TownParts {

namespace {
/// The police send two cars at most: one for each car point.
constexpr int kPatrolCars = 2;
/// The roster's policeman, whom the cars' drivers look like.
constexpr int kPolicemanID = 135;

/// The light bar on the roof: lamps side by side along it, lit one at a time.
constexpr int kSirenLamps = 3;
constexpr Vec3 kLampSize{0.26f, 0.12f, 0.2f};
constexpr float kRoofTop = 1.5f, kBarZ = -0.5f;
const Color kSirenRed = Color::Hex(0xFF3848), kBarBase = Color::Hex(0x3A3E48);

/// How the driver drives: a gear table by wheel rpm for the compact's 0.3 m wheels (about 17, 34, 57 and 90 km/h),
/// with torques that match the compact's own engine.
const AICarDriver::GearInfo kGears[] = {{150, 2.2f}, {300, 1.6f}, {500, 1.2f}, {800, 1}};
constexpr float kMaxTorque = 560, kHandBrakeTorque = 2600;
constexpr float kTopSpeed = 80, kReverseSpeed = 20;  // Kilometres an hour.

/// A two-tone wail rising and falling, as a patrol car's siren does.
Samples Siren() {
    constexpr float kLoop = 2;
    Synth synth;
    synth.Add({.wave = Wave::Square,
               .pitch = {700, 1300},
               .length = kLoop / 2,
               .volume = 0.3f,
               .attack = 0,
               .release = 0,
               .filter = {Filter::Kind::LowPass, {2500}, 0.7f}});
    synth.Add({.wave = Wave::Square,
               .pitch = {1300, 700},
               .start = kLoop / 2,
               .length = kLoop / 2,
               .volume = 0.3f,
               .attack = 0,
               .release = 0,
               .filter = {Filter::Kind::LowPass, {2500}, 0.7f}});
    return synth.FinishLoop(0.05f);
}

SoundPtr SirenSound() {
    static const SoundPtr siren = std::make_shared<Sound>(Sound{"patrol_siren", Siren()});
    return siren;
}

MaterialPtr LampMaterial() {
    return Materials::Named("Car/Siren lamp", {.shading = Material::Shading::Unlit});
}

/// The bar, with its lamps lit one by one by the driver.
void AddLightBar(SceneObject& car, AICarDriver& driver) {
    SceneObject& bar = car.AddChild("SirenLamps", {0, kRoofTop, kBarZ});
    bar.Add<Model>(Solids::Cuboid({kLampSize.x * kSirenLamps + 0.1f, 0.05f, kLampSize.z + 0.06f})
                       .Move({0, 0.025f, 0})
                       .Paint(kBarBase)
                       .Build());
    for (int lamp = 0; lamp < kSirenLamps; ++lamp) {
        const float x = (lamp - (kSirenLamps - 1) / 2.0f) * kLampSize.x;
        SceneObject& light = bar.AddChild(fmt::format("SirenLamp {}", lamp + 1), {x, 0.05f + kLampSize.y / 2, 0});
        light.Add<Model>(Solids::Cuboid(kLampSize).Paint(kSirenRed).Build(), LampMaterial()).SetEnabled(lamp == 0);
        driver.SirenLamp.emplace_back(light);
    }
}

SceneObject& BuildPatrolCar(int index, const Spots& spots, SceneObject& parent) {
    Vehicles::CarDesign design = Vehicles::CompactCar(Color::Hex(0xF7F7F4), fmt::format("PatoCar(AI) {}", index + 1));
    design.trim = Color::Hex(0x2C3038);
    // Parked out of play until the police send it: switched off before it is built, so that nothing in it, the
    // officer least of all, wakes before then.
    SceneObject& car = parent.AddChild(design.name);
    car.SetActive(false);
    Vehicles::BuildCar(car, design);

    CarController& controller = *car.Get<CarController>();
    AICarDriver& driver = car.Add<AICarDriver>();
    // The driver takes over the car's wheels from the controller, which keeps the car's body, its speed and its
    // knocks.
    driver.TakeWheelsFrom(controller);
    driver.gears.assign(std::begin(kGears), std::end(kGears));
    driver.maxTorque = kMaxTorque;
    driver.handBrakeTorque = kHandBrakeTorque;
    driver.maxSpeed = kTopSpeed;
    driver.maxReverseSpeed = kReverseSpeed;
    driver.centerOfMass = controller.centerOfMass;
    driver.centerOfMassAdditiveY = -0.15f;
    driver.speedRelativeSteer = true;

    // The brake lamps are the driver's to show.
    CarTyreEffects& effects = *car.Get<CarTyreEffects>();
    driver.rearLights = effects.brakeLamp;
    effects.brakeLamp = {};
    AddLightBar(car, driver);

    SteeringAgent& agent = car.Add<SteeringAgent>();
    agent.sensorOrigin = {0, 0.6f, 1.9f};
    SoundSource& siren = car.AddChild("Siren").Add<SoundSource>();
    siren.sound = SirenSound();
    siren.loop = true;
    siren.spatial = true;
    siren.mixerChannel = SoundManager::kEffectsChannel;
    siren.minDistance = 8;
    siren.maxDistance = 90;
    car.Add<PoliceAgent>().siren = siren;

    TownParts::FurnishCar(car, design, VehicleTireEffects::SeatType::Compact);
    SceneObject& officer = BuildRosterLookalike(kPolicemanID, fmt::format("PatoCarDriver {}", index + 1), spots, car);
    officer.SetActive(true);
    officer.Add<ComputerDriver>().seat = car.FindChild("SitPosR")->transform;
    CarAttack& attack = *car.Get<CarAttack>();
    attack.SetAttacker(officer);
    attack.m_AICarDriver = Ref<Component>(driver);
    return car;
}
}  // namespace

void BuildPatrolCars(PoliceManager& police, const Spots& spots) {
    for (int car = 0; car < kPatrolCars; ++car)
        police.PatoCars.emplace_back(BuildPatrolCar(car, spots, *police.PatoCarParent));
}

}  // namespace kiramo::TownParts
