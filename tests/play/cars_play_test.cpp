#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/student_manager/student_manager.h"
#include "content/vehicles/cars.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/skeleton.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/render/model.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_mesh_damage.h"
#include "platform/vehicle/car_wheel.h"
#include "platform/vehicle/driving_camera_rig.h"
#include "platform/vehicle/steering_agent.h"
#include "play/playthrough.h"
#include "support/town_steps.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/cars/car_health.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/cars/vehicle_tire_effects.h"
#include "vehicles/patrol/ai_car_driver.h"
#include "vehicles/police/police_manager.h"
#include "vehicles/traffic/ai_car.h"
#include "world/actions/impulse_trigger.h"

// The town's cars, got into by the Action button and driven with the wheel and pedals. With KIRAMO_SHOTS set to a
// folder, each step is also written there as a picture to look at.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

class CarsPlay : public testing::Test {
protected:
    CarsPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    DriveVehicle& Drive() const { return *Player().Get<DriveVehicle>(); }
    static SceneObject& CarNamed(std::string_view name) { return TownSteps::CarNamed(name); }
    static void Tow(SceneObject& car, const Vec3& to, float yaw) { TownSteps::Tow(car, to, yaw); }
    /// Walks up to the driver's door of `car` and gets in by the Action button.
    void GetIn(SceneObject& car, bool drivable = true) {
        const Transform& seat = car.FindChild("SitPosR")->transform;
        play.Place(seat.Position() + car.transform.Right() * 1.3f, car.transform.Euler().y - 90);
        play.Wait(0.5f);
        if (drivable)
            EXPECT_THAT(play.Texts(), Contains("Action: Get in the car"));
        else
            EXPECT_THAT(play.Texts(), Not(Contains("Action: Get in the car")));
        play.Tap("Action");
        play.Wait(0.5f);
    }
    float Speed(SceneObject& car) const { return car.Get<CarController>()->Speed(); }
    /// The sports car at the south end of the avenue, which she has to herself, with her at its wheel.
    SceneObject& SportsCarOnTheAvenue() {
        SceneObject& car = CarNamed("Car_SportsCar1");
        TownSteps::TakeTrafficOffTheRoad();
        Tow(car, {244, 0.14f, -225}, 0);
        play.Wait(0.5f);
        GetIn(car);
        return car;
    }
    /// The white compact, dented and hurt, with the player at its wheel before the repair shop's bay.
    SceneObject& DentedCarBeforeTheRepairBay() {
        SceneObject& car = CarNamed("CompactCar (White)");
        Tow(car, {336, 0.05f, -37.5f}, 90);
        play.Wait(0.5f);
        GetIn(car);
        EXPECT_TRUE(Drive().IsActive());
        // A knock it took on the way, now that it is in view.
        car.Get<CarMeshDamage>()->Dent(car.transform.Position() + Vec3{1.8f, 0.6f, 0}, {-1, 0, 0}, 0.1f);
        car.Get<CarHealth>()->Damage(300, {}, {});
        return car;
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }

    Playthrough play;
};

TEST_F(CarsPlay, SheGetsIntoTheWhiteCompactDrivesReversesAndGetsOutAndInAgain) {
    SceneObject& car = CarNamed("CompactCar (White)");
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    EXPECT_TRUE(Player().IsWithin(*car.FindChild("SitPosR_Girl")));
    EXPECT_THAT(play.Controls(), Contains("GasPedal"));
    EXPECT_THAT(play.Controls(), Not(Contains("Jump")));
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, DriveVehicle::kDrivingFieldOfView);
    Shot("car in");

    // Round onto the road: the wheel over to the right on the gas, then the brake holds it back and backs it up.
    const Vec3 parked = car.transform.Position();
    play.Press("GasPedal");
    play.Wait(1.5f);
    EXPECT_GT(Speed(car), 3);
    EXPECT_THAT(play.Texts(), Contains(std::to_string(SystemManager::Instance->CarSpeedInt)));
    play.Release("GasPedal");
    play.Press("BrakePedal");
    play.Wait(3.5f);
    EXPECT_LT(Speed(car), -1);
    play.Release("BrakePedal");
    play.Wait(1);
    EXPECT_GT(glm::distance(car.transform.Position(), parked), 2);

    // The camera goes round its views, the siren button honks on a car without one, and the lamp comes on.
    DrivingCameraRig& rig = *SystemManager::Instance->m_VehicleCameracontroller;
    const int view = rig.ViewIndex();
    play.Tap("CarCameraChange");
    EXPECT_NE(rig.ViewIndex(), view);
    play.Tap("Siren");
    EXPECT_FALSE(car.Get<VehicleTireEffects>()->Siren);
    Shot("car view");

    play.Tap("Action");
    play.Wait(0.5f);
    EXPECT_FALSE(Drive().IsActive());
    EXPECT_FALSE(Player().IsWithin(car));
    EXPECT_THAT(play.Controls(), Contains("Jump"));
    EXPECT_TRUE(car.Get<PhysicsBody>()->IsKinematic());
    // Beside the driver's door, on the ground.
    const float beside = glm::dot(Player().transform.Position() - car.transform.Position(), car.transform.Right());
    EXPECT_GT(beside, 1);
    EXPECT_NEAR(Player().transform.Position().y, car.transform.Position().y, 0.4f);
    Shot("car out");

    play.Tap("Action");
    play.Wait(0.5f);
    EXPECT_TRUE(Drive().IsActive());
    EXPECT_TRUE(Player().IsWithin(car));
}

TEST_F(CarsPlay, AWarpFromTheDriversSeatLeavesTheCarWhereItIsAndPutsHerOnFootAtThePlace) {
    SceneObject& car = CarNamed("CompactCar (White)");
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    const Vec3 parked = car.transform.Position();
    play.Tap("Setting");
    play.Tap("WarpSchlGround");
    play.Wait(1);
    EXPECT_FALSE(Drive().IsActive());
    EXPECT_FALSE(SystemManager::Instance->DriveModeNow);
    EXPECT_FALSE(Player().IsWithin(car));
    EXPECT_LT(glm::distance(Player().transform.Position(), SystemManager::Instance->WarpPointSchlGround->Position()),
              1);
    EXPECT_LT(glm::distance(car.transform.Position(), parked), 0.5f);
    EXPECT_THAT(play.Controls(), Contains("Jump"));
    EXPECT_THAT(play.Controls(), Not(Contains("GasPedal")));
    // She walks off on the stick.
    const Vec3 arrived = Player().transform.Position();
    play.Stick({0, 1}, 1.5f);
    EXPECT_GT(glm::distance(Player().transform.Position(), arrived), 1);
}

TEST_F(CarsPlay, SwitchingTheCarsOffAtTheWheelPutsHerOutFirstSoThatSheStaysInTheTown) {
    SceneObject& car = CarNamed("CompactCar (White)");
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("SwitchCars");
    play.Tap("Back");
    play.Wait(1);
    EXPECT_FALSE(car.IsActive());
    EXPECT_FALSE(Drive().IsActive());
    EXPECT_TRUE(Player().IsActive());
    EXPECT_FALSE(Player().IsWithin(car));
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
    EXPECT_THAT(play.Controls(), Not(Contains("GasPedal")));
}

TEST_F(CarsPlay, AFriendRidesAlongBesideTheDriverScreamsInACrashAndGetsOutWithThePlayer) {
    play.Wait(3);  // The first class comes into town.
    SceneObject& car = CarNamed("CompactCar (White)");
    const Transform& passengerSeat = car.FindChild("SitPosL")->transform;
    SceneObject& girl = *StudentManager::Instance->StudentOfID(17);
    ASSERT_TRUE(girl.IsActive());
    // She waits by the car's left side, and grows fond of the player at its right.
    const Vec3 nearside = passengerSeat.Position() - car.transform.Right() * 1.6f;
    girl.Get<CharacterMover>()->SetPosition(nearside);
    play.Place(car.FindChild("SitPosR")->transform.Position() + car.transform.Right() * 1.3f, -90);
    girl.Get<CharacterStatus>()->AddLike(SystemManager::Instance->m_CharacterStatus->ID, 80);
    play.Wait(CharacterStatus::kMoodCheckSeconds + 1);
    CharacterAI& brain = *girl.Get<CharacterAI>();
    ASSERT_EQ(brain.DefendCharacter.Get(), &Player());

    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    play.Wait(2);
    const Ref<Sit> herSit = girl.Get<Sit>();
    ASSERT_TRUE(herSit->IsActive()) << "she does not get in";
    EXPECT_TRUE(girl.IsWithin(car));
    EXPECT_LT(glm::distance(girl.transform.Position(), passengerSeat.Position()), 0.1f) << "in the passenger's seat";
    EXPECT_EQ(car.Get<CarAttack>()->Passenger_ChatEvent.Get(), girl.Get<ChatEvent>().Get());
    EXPECT_FALSE(brain.isDefendCharaDrive);
    Shot("ride along in");

    // Off down the road with her, and into the back of a parked sedan.
    SceneObject& sedan = CarNamed("SedanCar1");
    Tow(sedan, car.transform.Position() + car.transform.Forward() * 14.0f, car.transform.Euler().y);
    play.Press("GasPedal");
    bool crashed = false;
    for (int i = 0; i < 40 && !crashed; ++i) {
        play.Wait(0.1f);
        crashed = sedan.Get<CarController>()->IsEnabled();
    }
    play.Release("GasPedal");
    ASSERT_TRUE(crashed) << "the car never reached the sedan";
    EXPECT_TRUE(girl.IsWithin(car)) << "she rides on";
    EXPECT_LT(glm::distance(girl.transform.Position(), passengerSeat.Position()), 0.1f);
    const Ref<Localize> texts = Localize::Instance();
    const auto screaming = [&] {
        for (const CarAttack::Scream& scream : CarAttack::kScreams)
            if (testing::Value(play.Texts(), Contains(texts->FindDamage(scream.line)))) return true;
        return false;
    };
    bool screamed = false;
    for (int i = 0; i < 20 && !screamed; ++i) {
        play.Wait(0.1f);
        screamed = screaming();
    }
    EXPECT_TRUE(screamed) << "she does not scream";
    Shot("ride along crash");

    play.Press("BrakePedal");
    play.Wait(1);
    play.Release("BrakePedal");
    play.Tap("Action");
    play.Wait(1);
    ASSERT_FALSE(Drive().IsActive());
    EXPECT_FALSE(herSit->IsActive()) << "she gets out too";
    EXPECT_FALSE(girl.IsWithin(car));
    EXPECT_FALSE(car.Get<CarAttack>()->Passenger_ChatEvent);
    const float side = glm::dot(girl.transform.Position() - car.transform.Position(), car.transform.Right());
    EXPECT_LT(side, -1) << "out by the left door";
    EXPECT_NEAR(girl.transform.Position().y, car.transform.Position().y, 0.4f);
    Shot("ride along out");
    play.Wait(3);
    EXPECT_EQ(brain.isMoveMode, CharacterAI::MoveMode::Defend) << "and follows on";
}

TEST_F(CarsPlay, AtTheWheelThroughTheNightTheLightsButtonComesAtEightAndTheLightsGoOutAtFour) {
    play.SetClock(19, 58);
    play.Wait(1);
    GetIn(CarNamed("CompactCar (White)"));
    ASSERT_TRUE(Drive().IsActive());
    EXPECT_THAT(play.Controls(), Not(Contains("CarLight"))) << "before the night";
    play.Wait(12);  // Past 20:00, and the midnight lights come on one by one.
    EXPECT_THAT(play.Controls(), Contains("CarLight"));
    play.Tap("CarLight");
    SceneObject& spot = *CarManager::Instance->SpotLight;
    EXPECT_TRUE(spot.IsActiveSelf());
    Shot("car lights night");

    play.SetClock(3, 58);
    play.Wait(12);  // Past 04:00.
    EXPECT_FALSE(spot.IsActiveSelf()) << "the headlight spot stays on into the morning";
    EXPECT_THAT(play.Controls(), Not(Contains("CarLight")));
    Shot("car lights morning");
}

TEST_F(CarsPlay, RammingAParkedCarDentsItSmokesItAndBreaksItDown) {
    SceneObject& car = CarNamed("CompactCar (White)");
    SceneObject& sedan = CarNamed("SedanCar1");
    // Down the main road toward the sedan parked on it.
    Tow(car, sedan.transform.Position() - Vec3{16, 0, 0}, 90);
    play.Wait(0.5f);
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    CarHealth& health = *sedan.Get<CarHealth>();
    bool smoked = false;
    const Vec3 start = car.transform.Position();
    for (int run = 0; run < 16 && health.CurrentHealth() > 0; ++run) {
        // Back to the run-up each time, as the wheels spin on against the wreck once they meet it.
        Tow(car, start, 90);
        play.Wait(0.3f);
        play.Press("GasPedal");
        play.Wait(2.2f);
        play.Release("GasPedal");
        if (health.CurrentHealth() > 0 && health.CurrentHealth() < health.maxHealth / 3 && !smoked) {
            smoked = health.DamagedSmoke->IsPlaying();
            Shot("car smoking");
        }
    }
    EXPECT_TRUE(smoked);
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_TRUE(sedan.Get<CarController>()->BrokenFlag);
    EXPECT_TRUE(sedan.Get<CarMeshDamage>()->IsDented());
    EXPECT_TRUE(health.BrokenFire->IsPlaying());
    Shot("car broken");
    // Wrecked, the sedan cannot be driven; the compact that rammed it can.
    play.Tap("Action");
    play.Wait(0.5f);
    EXPECT_FALSE(Drive().IsActive());
    GetIn(sedan, false);
    EXPECT_FALSE(Drive().IsActive());
}

TEST_F(CarsPlay, SheTakesATownCarFromItsDriverWhoRunsOffAndLeftUnbrokenItDrivesOnByItself) {
    SceneObject& car = CarNamed("TownCar (Peach) 1");
    TRFX_AICar& traffic = *car.Get<TRFX_AICar>();
    const Ref<SceneObject> driver = car.Get<CarAttack>()->m_Originator;
    ASSERT_TRUE(driver && driver->IsWithin(car)) << "a townsperson at the wheel";
    // Stopped where it goes, as at a light, she walks up to its door.
    traffic.SetEnabled(false);
    CarController& controller = *car.Get<CarController>();
    controller.throttle = 0;
    controller.brake = 1;
    play.Wait(2);
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    EXPECT_FALSE(driver->IsWithin(car)) << "the driver is put out";
    const Vec3 out = car.transform.PointToLocal(driver->transform.Position());
    EXPECT_LT(out.x, -1.2f) << "on the ground beside the passenger's door";
    EXPECT_NEAR(driver->transform.Up().y, 1, 1e-3f);
    EXPECT_TRUE(driver->Get<CharacterAI>()->IsEnabled());
    EXPECT_EQ(driver->Get<CharacterAI>()->isMoveMode, CharacterAI::MoveMode::Runaway) << "and runs off";
    EXPECT_FALSE(traffic.IsEnabled());

    play.Press("GasPedal");
    play.Wait(2);
    play.Release("GasPedal");
    EXPECT_GT(Speed(car), 3) << "it is hers to drive";
    play.Hold("BrakePedal", 3);
    play.Tap("Action");
    play.Wait(0.5f);
    ASSERT_FALSE(Drive().IsActive());
    // Out again, the car drives on along the lanes by itself.
    EXPECT_TRUE(traffic.IsEnabled());
    EXPECT_FALSE(car.Get<PhysicsBody>()->IsKinematic());
    EXPECT_EQ(car.Get<CarAttack>()->m_Originator.Get(), &Player()) << "she stays its driver";
    EXPECT_FALSE(car.Get<CarAttack>()->ON) << "and without her at the wheel it hurts no one";
    const Vec3 left = car.transform.Position();
    play.Wait(15);
    EXPECT_GT(glm::distance(car.transform.Position(), left), 20);
}

TEST_F(CarsPlay, TheFireEnginesWaterJetKnocksSomeoneOverAndTheBlameIsItsDrivers) {
    SceneObject& car = CarNamed("Syoubou");
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    play.Tap("WaterJet");
    SceneObject& jet = car.GetInChildren<ImpulseTrigger>(Search::IncludeInactive)->Object();
    ASSERT_TRUE(jet.IsActive()) << "the button opens the jet";
    SceneObject& boy = *SystemManager::Instance->ChangeCharacter[0];
    const Vec3 ahead = jet.transform.Position();
    boy.Get<CharacterMover>()->SetPosition({ahead.x, car.transform.Position().y, ahead.z});
    play.Wait(0.5f);
    EXPECT_EQ(jet.Get<ImpulseTrigger>()->Attacker.Get(), &Player()) << "she drives, so she is to blame";
    EXPECT_TRUE(boy.Get<RagdollGenerater>()->isRagDoll) << "knocked over by the water";
    play.Tap("WaterJet");
    EXPECT_FALSE(jet.IsActive());
}

TEST_F(CarsPlay, TakingAParkedPatrolCarBeforeTheOfficersSetsThemOnHer) {
    SceneObject& car = CarNamed("PatoCar(Sedan)");
    Tow(car, {91, 0.1f, -137.4f}, 90);
    play.Wait(0.5f);
    const std::vector<Ref<SceneObject>>& officers = StudentManager::Instance->Polices;
    ASSERT_EQ(officers.size(), 2u);
    for (const Ref<SceneObject>& officer : officers)
        ASSERT_NE(officer->Get<CharacterAI>()->isMoveMode, CharacterAI::MoveMode::Attack);
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    for (const Ref<SceneObject>& officer : officers) {
        EXPECT_EQ(officer->Get<CharacterAI>()->isMoveMode, CharacterAI::MoveMode::Attack) << officer->name;
        EXPECT_EQ(officer->Get<CharacterAI>()->GetAttacker(), Player()) << officer->name;
    }
}

TEST_F(CarsPlay, SheTakesAPatrolCarSentAfterHerDrivesItHerselfAndLeftItStaysWhereItIs) {
    PoliceManager& police = *PoliceManager::Instance;
    play.Place({87, 0, -125}, 0);
    play.Wait(1);
    police.PoliceDie(Player());
    play.Wait(1);
    SceneObject& car = *police.PatoCars[0];
    ASSERT_TRUE(car.IsActive());
    AICarDriver& computer = *car.Get<AICarDriver>();
    ASSERT_TRUE(computer.IsEnabled());
    const Ref<SceneObject> officer = car.Get<CarAttack>()->m_Originator;
    ASSERT_TRUE(officer && officer->IsWithin(car)) << "an officer at the wheel";
    // Held where it is, as at a stop, she walks up to its door.
    computer.SetEnabled(false);
    for (const AICarDriver::WheelInfo& wheel : computer.wheels) {
        wheel.wheelCol->motorTorque = 0;
        wheel.wheelCol->brakeTorque = 5000;
    }
    play.Wait(1);
    ASSERT_TRUE(car.Get<CarController>()->wheels.empty()) << "the computer has the wheels";
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    EXPECT_FALSE(officer->IsWithin(car)) << "the officer is put out";
    EXPECT_EQ(car.Get<CarController>()->wheels.size(), 4u);
    EXPECT_TRUE(computer.wheels.empty());
    EXPECT_FALSE(car.Get<SteeringAgent>()->IsEnabled());

    // It stopped nose to the hedge: she backs it out onto the road.
    play.Press("BrakePedal");
    play.Wait(3);
    EXPECT_LT(Speed(car), -1) << "it is hers to drive";
    play.Release("BrakePedal");
    play.Press("GasPedal");
    play.Wait(1);
    play.Release("GasPedal");
    play.Hold("BrakePedal", 3);
    play.Tap("Action");
    play.Wait(0.5f);
    ASSERT_FALSE(Drive().IsActive());
    EXPECT_TRUE(car.Get<CarController>()->wheels.empty()) << "the computer has its wheels back";
    EXPECT_EQ(computer.wheels.size(), 4u);
    EXPECT_FALSE(computer.IsEnabled());
    const Vec3 left = car.transform.Position();
    play.Wait(5);
    EXPECT_LT(glm::distance(car.transform.Position(), left), 0.5f) << "parked where she left it";
}

TEST_F(CarsPlay, AWreckedTownCarStopsForGoodAndItsDriverGetsOutAndRunsOff) {
    SceneObject& car = CarNamed("TownCar (Mint) 2");
    const Ref<SceneObject> driver = car.Get<CarAttack>()->m_Originator;
    ASSERT_TRUE(driver);
    // In her sight: a car out of it takes no damage.
    const Vec3 at = car.transform.Position();
    play.Place(at - car.transform.Forward() * 12.0f, car.transform.Euler().y);
    play.Wait(0.5f);
    car.Get<CarHealth>()->Damage(car.Get<CarHealth>()->maxHealth, {}, {});
    play.Wait(1);
    EXPECT_FALSE(car.Get<TRFX_AICar>()->IsEnabled());
    EXPECT_TRUE(car.Get<CarController>()->BrokenFlag);
    EXPECT_FALSE(driver->IsWithin(car));
    EXPECT_GT(glm::length(Flat(driver->transform.Position() - car.transform.Position())), 1.2f) << "out of the car";
    EXPECT_TRUE(driver->Get<CharacterAI>()->IsEnabled()) << "she runs off, not stands frozen";
    const Vec3 wreck = car.transform.Position();
    play.Wait(10);
    EXPECT_FALSE(car.Get<TRFX_AICar>()->IsEnabled()) << "for good";
    EXPECT_LT(glm::distance(car.transform.Position(), wreck), 0.5f);
}

TEST_F(CarsPlay, TheRepairShopMendsADentedCarForItsPrice) {
    SceneObject& car = DentedCarBeforeTheRepairBay();
    ASSERT_TRUE(Drive().IsActive());
    ASSERT_LT(car.Get<CarHealth>()->CurrentHealth(), car.Get<CarHealth>()->maxHealth);
    const int money = Player().Get<CharacterStatus>()->Money;
    // Into the bay, until the bill comes.
    play.Press("GasPedal");
    for (int step = 0; step < 40 && Player().Get<CharacterStatus>()->Money == money; ++step) play.Wait(0.1f);
    play.Release("GasPedal");
    EXPECT_EQ(Player().Get<CharacterStatus>()->Money, money - 3000);
    EXPECT_FALSE(car.Get<CarMeshDamage>()->IsDented());
    EXPECT_EQ(car.Get<CarHealth>()->CurrentHealth(), car.Get<CarHealth>()->maxHealth);
    EXPECT_THAT(play.Texts(), testing::Contains(testing::HasSubstr("Car repaired!")));
    play.Press("BrakePedal");
    play.Wait(0.8f);
    play.Release("BrakePedal");
    Shot("car repaired");
}

TEST_F(CarsPlay, WithTooLittleMoneyTheRepairShopOnlyRestoresHealthAndKeepsTheDents) {
    SceneObject& car = DentedCarBeforeTheRepairBay();
    ASSERT_TRUE(Drive().IsActive());
    Player().Get<CharacterStatus>()->Money = 2999;
    play.Press("GasPedal");
    for (int step = 0; step < 40 && car.Get<CarHealth>()->CurrentHealth() < 1000; ++step) play.Wait(0.1f);
    play.Release("GasPedal");
    play.Wait(0.2f);
    EXPECT_EQ(car.Get<CarHealth>()->CurrentHealth(), car.Get<CarHealth>()->maxHealth);
    EXPECT_TRUE(car.Get<CarMeshDamage>()->IsDented());
    EXPECT_EQ(Player().Get<CharacterStatus>()->Money, 2999);
    EXPECT_THAT(play.Texts(), testing::Contains(testing::HasSubstr("You don't have enough money.")));
}

/// Where the drawn roof of `design` stands over the point `z` along the car: between the cabin's stations.
float RoofAt(const Vehicles::CarDesign& design, float z) {
    const std::vector<Vehicles::CabinStation>& cabin = design.cabin;
    for (std::size_t i = 1; i < cabin.size(); ++i)
        if (z <= cabin[i].z) {
            const float share = (z - cabin[i - 1].z) / (cabin[i].z - cabin[i - 1].z);
            return cabin[i - 1].roof + share * (cabin[i].roof - cabin[i - 1].roof);
        }
    return cabin.back().roof;
}

/// How far over the bone of an upright head the top of what is worn on it reaches: the face, and the hair, ribbons
/// and hats that sit still on it. Hair that sways is left out: its box is drawn loose round all the ways it may swing.
float CrownOverHead(const SceneObject& body) {
    SceneObject& head = body.GetInChildren<Skeleton>()->Find(Bone::Head)->Object();
    float top = head.transform.Position().y;
    for (const Ref<Model>& model : head.GetAllInChildren<Model>())
        if (!dynamic_cast<const SkinnedModel*>(model.Get())) top = std::max(top, model->Bounds().max.y);
    return top - head.transform.Position().y;
}

TEST_F(CarsPlay, AtTheWheelOfEveryCarTheDriversHeadAndHairStayUnderItsRoof) {
    // A centimetre of air between the hair and the roof, which is a single skin over the glass: any less, and the
    // top of the head shows through it, and through the rear window only a flat block of hair is seen.
    constexpr float kHeadroom = 0.01f;
    const auto underTheRoof = [](const SceneObject& car, const Vehicles::CarDesign& design, const SceneObject& driver,
                                 float crown) {
        const Vec3 head = car.transform.PointToLocal(driver.GetInChildren<Skeleton>()->Find(Bone::Head)->Position());
        EXPECT_LT(head.y + crown, RoofAt(design, head.z) - kHeadroom) << driver.name << " in " << car.name;
    };
    // The town's traffic, grown men and women at the wheel of its compacts.
    int drivers = 0;
    for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>()) {
        const SceneObject& body = status->Object();
        if (!body.name.starts_with("Driver") || !body.Parent() || !body.Parent()->Parent()) continue;
        // Sitting up straight, their heads are as upright as standing.
        underTheRoof(*body.Parent()->Parent(), Vehicles::CompactCar(), body, CrownOverHead(body));
        ++drivers;
    }
    EXPECT_GE(drivers, 4);
    // The girl and the boy, at the wheel of each car they can take.
    const Vehicles::CarDesign designs[] = {Vehicles::CompactCar(), Vehicles::SportsCar(),
                                           Vehicles::Sedan({}, "SedanCar1"), Vehicles::KeiTruck({}, "KeitoraCar1"),
                                           Vehicles::MiniVan({}, "MiniBanCar1")};
    TownSteps::TakeTrafficOffTheRoad();
    for (const int chara : {1, 0}) {
        SystemManager::Instance->ChangeSelectCharacter(chara);
        play.Wait(0.5f);
        // Measured standing: at the wheel some lean back.
        const float crown = CrownOverHead(Player());
        for (const Vehicles::CarDesign& design : designs) {
            SCOPED_TRACE(design.name);
            SceneObject& car = CarNamed(design.name);
            Tow(car, {244, 0.14f, -225}, 0);
            play.Wait(0.5f);
            GetIn(car);
            ASSERT_TRUE(Drive().IsActive());
            play.Wait(1);
            underTheRoof(car, design, Player(), crown);
            Shot("driver of " + design.name);
            play.Tap("Action");
            play.Wait(0.5f);
            ASSERT_FALSE(Drive().IsActive());
            Tow(car, {232, 0.14f, -190 + 8.0f * static_cast<float>(&design - designs)}, 0);
        }
    }
}

TEST_F(CarsPlay, TheSportsCarReaches230OnTheAvenueAndEarnsItsTrophy) {
    SceneObject& car = SportsCarOnTheAvenue();
    ASSERT_TRUE(Drive().IsActive());
    EXPECT_TRUE(SystemManager::Instance->isSportsCar);
    // Low in the seat, leaning back, she still looks over the top of the wheel's rim (tilted back 60 degrees from
    // a little above the belt line), and her head, some 0.2 m above the bone, clears the roof.
    {
        const Vehicles::CarDesign design = Vehicles::SportsCar();
        const float rimTop = design.beltHeight + 0.06f + 0.16f * std::sin(Radians(60.0f));
        float roof = 0;
        for (const Vehicles::CabinStation& station : design.cabin) roof = std::max(roof, station.roof);
        const float head = car.transform.PointToLocal(Player().Get<Skeleton>()->Find(Bone::Head)->Position()).y;
        EXPECT_GT(head, rimTop + 0.02f) << "her eyes are down behind the wheel";
        EXPECT_LT(head + 0.2f, roof) << "her head is through the roof";
    }
    play.Press("GasPedal");
    for (int second = 0; second < 25 && !SystemManager::Instance->TrophyCar230Clear; ++second) play.Wait(1);
    Shot("car 230");
    play.Release("GasPedal");
    play.Press("BrakePedal");
    play.Wait(4);
    play.Release("BrakePedal");
    EXPECT_TRUE(SystemManager::Instance->TrophyCar230Clear);
    EXPECT_TRUE(TrophyManager::Instance()->MissionCheck(Trophy::ID::Car230kmh));
}

TEST_F(CarsPlay, DrivingUpTheRampOntoTheSchoolRoofEarnsTheRoofTrophy) {
    SceneObject& car = CarNamed("CompactCar (White)");
    // At the foot of the ramp, facing up it to the west.
    Tow(car, {236, 0.1f, 108}, -90);
    play.Wait(0.5f);
    GetIn(car);
    ASSERT_TRUE(Drive().IsActive());
    play.Press("GasPedal");
    for (int step = 0; step < 40 && !TrophyManager::Instance()->MissionCheck(Trophy::ID::CarSchoolRoof); ++step)
        play.Wait(0.5f);
    play.Release("GasPedal");
    play.Press("BrakePedal");
    play.Wait(1.5f);
    play.Release("BrakePedal");
    Shot("car on the roof");
    EXPECT_TRUE(TrophyManager::Instance()->MissionCheck(Trophy::ID::CarSchoolRoof));
    EXPECT_GT(car.transform.Position().y, 11);
}

TEST_F(CarsPlay, AtSpeedThePanelsOfTheMenuLeaveTheDrivingCameraBehindTheCarAndTheCarOutOfTheWay) {
    SceneObject& car = SportsCarOnTheAvenue();
    ASSERT_TRUE(Drive().IsActive());
    DrivingCameraRig& rig = *SystemManager::Instance->m_VehicleCameracontroller;
    const DrivingCameraRig::View& view = rig.views.at(static_cast<std::size_t>(rig.ViewIndex()));
    const auto behind = [&] {
        const Vec3 eye = car.transform.PointToLocal(Camera::Main()->GetTransform().Position());
        EXPECT_NEAR(eye.x, view.offset.x, 0.1f);
        EXPECT_NEAR(eye.y, view.offset.y, 0.15f);
        EXPECT_NEAR(eye.z, view.offset.z, 0.15f) << "the camera is drawn in onto the car";
    };
    play.Press("GasPedal");
    play.Wait(3);
    ASSERT_GT(Speed(car), 20);
    behind();
    // The status panel, opened and closed from the menu on the way: the camera it hands back is the car's.
    play.Tap("Setting");
    play.Tap("MenuStatus");
    play.Tap("Close");
    play.Wait(1.5f);
    EXPECT_GT(Speed(car), 25);
    Shot("car at speed after the status panel");
    behind();
    EXPECT_FALSE(Camera::Main()->Object().Get<FollowCamera>()->IsEnabled());
    play.Release("GasPedal");
    play.Press("BrakePedal");
    play.Wait(4);
    play.Release("BrakePedal");
    play.Tap("Action");
    play.Wait(0.5f);
    ASSERT_FALSE(Drive().IsActive());
    EXPECT_TRUE(Camera::Main()->Object().Get<FollowCamera>()->IsEnabled()) << "on foot the camera follows her again";
}

}  // namespace
}  // namespace kiramo
