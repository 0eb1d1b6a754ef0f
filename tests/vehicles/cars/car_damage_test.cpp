/*
 * Puts damage, wrecking, repair, driving and the siren of town cars to the test on cars assembled
 * by a fixture. The fixture lays a floor and a car manager, makes each car with its health,
 * attack, seats and effects wired by hand, and can add a player who drives. The tests mostly call
 * the parts directly, with little left to physics, then read back flags on the controller, the
 * attack and the health. Changes that need the engine to tick are given frames or seconds before
 * they are checked, and the helpers already run the frames that a new car or driver needs.
 */
#include "characters/is_rendered.h"
#include "content/kits/solids.h"
#include "content/vehicles/cars.h"
#include "conversation/chat_event.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/clip.h"
#include "platform/audio/sound_source.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/emitter.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_mesh_damage.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/cars/car_health.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/cars/car_sit_point.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/cars/is_my_car.h"
#include "vehicles/cars/vehicle_disabler.h"
#include "vehicles/cars/vehicle_tire_effects.h"
#include "vehicles/patrol/ai_car_driver.h"
#include "vehicles/police/police_manager.h"

namespace kiramo {
namespace {

/// What a driver's body plays: standing, and each driving pose.
std::shared_ptr<AnimationSet> DriverMotions() {
    const auto set = std::make_shared<AnimationSet>();
    for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                             MotionStates::kGrounded, MotionStates::kHeight})
        set->AddParameter(std::string(parameter));
    // One still clip serves each state, for these tests read flags and places in the scene and not
    // the poses themselves.
    const auto still = std::make_shared<Clip>(1);
    set->AddState(AnimationLayer::Base, std::string(MotionStates::kMovement), still);
    for (const std::string_view state : {MotionStates::kFall, MotionStates::kLand, DriveVehicle::kDriveMovement})
        set->AddState(AnimationLayer::Base, std::string(state), still);
    // The driving state is on both layers, under the same name; falling and landing are on the
    // base layer alone.
    set->AddState(AnimationLayer::UpperBody, std::string(DriveVehicle::kDriveMovement), still);
    return set;
}

/// Cars as the town equips them, on a floor, with a stick figure that can drive them.
class CarRulesTest : public EngineTest {
protected:
    CarRulesTest() {
        // Centred half a metre down and one metre thick, the floor has its top at y = 0, the
        // height at which the tests put their cars and the driver.
        SceneObject::Create("floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{200, 1, 200}});
        manager = SceneObject::Create("CarManager").Add<CarManager>();
    }

    // Makes a car at full health, parked and on screen. The parts are added and wired first, then
    // frames run, and the health is filled last.
    SceneObject& Car(std::string name, const Vec3& at = {}) {
        SceneObject& car = Vehicles::MakeCar(Vehicles::CompactCar(Color::Hex(0xFFFFFF), std::move(name)), at);
        // Needed for the damage tests: a car that is not rendered ignores damage.
        car.Add<IsRendered>()._isRendered = true;
        CarHealth& health = car.Add<CarHealth>();
        // A round thousand makes the tests' sums easy: damage of 800 leaves 200, which is 20 %.
        health.maxHealth = 1000;
        // Each effect gets a child object of its own, switched off and not playing by itself, so
        // that an emitter found playing later was started by the car's rules.
        for (Ref<Emitter>* effect : {&health.DamagedSmoke, &health.DamagedFire, &health.BrokenFire}) {
            SceneObject& holder = car.AddChild("effect");
            *effect = holder.Add<Emitter>();
            (*effect)->playOnEnable = false;
            holder.SetActive(false);
        }
        car.Add<CarAttack>();
        CarSitPoint& seats = car.Add<CarSitPoint>();
        // The seats' transforms are handed over before any frame runs, so the parts find them set
        // when they start.
        seats.m_SitPosR = car.FindChild("SitPosR")->transform;
        seats.m_SitPosL = car.FindChild("SitPosL")->transform;
        car.Add<VehicleDisabler>();
        RunFrames(2);
        car.Get<CarHealth>()->Refill();
        return car;
    }

    /// A player who can drive, standing by the origin.
    SceneObject& Driver() {
        Skeleton& skeleton = MakeStickFigure();
        SceneObject& body = skeleton.Object();
        body.tag = "Player";
        // Far enough to the side to stand clear of a car at the origin.
        body.transform.SetPosition({5, 0, 0});
        body.Add<AnimationPlayer>(DriverMotions());
        body.Add<CharacterMover>();
        body.Add<DriveVehicle>();
        RunFrames(2);
        return body;
    }

    // Points the driving ability at this car, then starts it. The target has to be set each time,
    // since one ability serves whichever car is driven next. The result says whether the ability
    // started; the frame after it lets the change take hold.
    bool GetIn(SceneObject& body, SceneObject& car) {
        const Ref<DriveVehicle> drive = body.Get<DriveVehicle>();
        drive->m_VehicleController = car.Get<CarController>();
        const bool started = body.Get<CharacterMover>()->TryStartAbility(*drive);
        RunFrames(1);
        return started;
    }
    // Drops the result of the stop, so a test that cares whether the body left must look at where
    // it is.
    void GetOut(SceneObject& body) {
        body.Get<CharacterMover>()->TryStopAbility(*body.Get<DriveVehicle>(), true);
        RunFrames(1);
    }

    Ref<CarManager> manager;
};

TEST_F(CarRulesTest, ARepairParksACarOnTheSpotOfTheLastRowItsNameHolds) {
    struct Case {
        const char* name;
        Vec3 position;
        float yaw;
    };
    // Each row gives a car's name, then the place and turn expected after the repair. A name may
    // hold more than one known car name, as the fourth does.
    const Case cases[] = {
        {"SedanCar (2)", {110.41f, -0.015f, 23.94f}, 270},
        {"CompactCar (White)", {30.35f, 0.1f, -80.39f}, 0},
        {"KyukyuSyaNew1", {198.5f, 0.31f, -180.46f}, 90},
        // Both rows of the shared spot fit: the later one's turn wins.
        {"PatoCar(Compact)1 CompactCar (Blue)", {236.65f, -0.015f, -229.42f}, 270},
        // No row fits: it stays where it is.
        {"Tractor", {7, 0, 9}, 0},
    };
    for (const Case& c : cases) {
        SceneObject& car = Car(c.name, {7, 0, 9});
        // Dented at the front and pushed backward, so that the repair has bodywork to mend as well
        // as health.
        car.Get<CarMeshDamage>()->Dent(car.transform.Position() + Vec3{0, 0.6f, 1.8f}, {0, 0, -1}, 0.1f);
        // Takes 600 of 1000, which leaves the car damaged but not broken down: this case is about
        // a plain repair, not a wreck.
        car.Get<CarHealth>()->Damage(600, {}, {});
        manager->CarRepair(car);
        EXPECT_THAT(car.transform.Position(), IsNear(c.position)) << c.name;
        EXPECT_NEAR(ToEuler(car.transform.Rotation()).y, c.yaw, 0.01f) << c.name;
        EXPECT_FALSE(car.Get<CarMeshDamage>()->IsDented()) << c.name;
        EXPECT_EQ(car.Get<CarHealth>()->CurrentHealth(), 1000) << c.name;
        // Cleared away between cases, so that no earlier car is left standing where a later one is
        // made or parked.
        Destroy(car);
        RunFrames(1);
    }
}

TEST_F(CarRulesTest, ACarSmokesBelowAThirdBurnsBelowATenthAndBreaksDownAtNothingUntilRepaired) {
    SceneObject& car = Car("CompactCar (White)");
    CarHealth& health = *car.Get<CarHealth>();
    health.Damage(800, {}, {});  // 20 %.
    EXPECT_TRUE(health.DamagedSmoke->IsPlaying());
    EXPECT_FALSE(health.DamagedFire->IsPlaying());
    health.Damage(110, {}, {});  // 9 %.
    EXPECT_TRUE(health.DamagedSmoke->IsPlaying());
    EXPECT_TRUE(health.DamagedFire->IsPlaying());
    EXPECT_FALSE(car.Get<CarController>()->BrokenFlag);

    // Only 90 of the 1000 is left by now, so 200 is more than enough to bring it to nothing.
    health.Damage(200, {}, {});
    // Held across the repair: the checks below look at the same controller, which must be switched
    // back on and not merely replaced.
    const Ref<CarController> controller = car.Get<CarController>();
    EXPECT_TRUE(controller->BrokenFlag);
    EXPECT_FALSE(controller->IsEnabled());
    EXPECT_FALSE(car.Get<CarAttack>()->IsEnabled());
    EXPECT_TRUE(car.Get<PhysicsBody>()->IsKinematic());
    EXPECT_TRUE(health.BrokenFire->IsPlaying());

    manager->CarRepair(car);
    EXPECT_FALSE(controller->BrokenFlag);
    EXPECT_TRUE(controller->IsEnabled());
    EXPECT_FALSE(health.DamagedSmoke->IsPlaying());
    EXPECT_FALSE(health.BrokenFire->IsPlaying());
    // Mended whole, it can break down again.
    health.Damage(2000, {}, {});
    EXPECT_TRUE(controller->BrokenFlag);
}

TEST_F(CarRulesTest, ACarOffScreenTakesNoHarmAndWaterWrecksOneOnScreen) {
    SceneObject& car = Car("CompactCar (White)");
    CarHealth& health = *car.Get<CarHealth>();
    car.Get<IsRendered>()->_isRendered = false;
    health.Damage(500, {}, {});
    EXPECT_EQ(health.CurrentHealth(), 1000);

    SceneObject& water = SceneObject::Create("water");
    CarWaterTrigger& sea = water.Add<CarWaterTrigger>();
    // The trigger is given a collider of a part of the body, so the water has to find its way from
    // that part to the car's health.
    const Collider& bodyCollider = *car.FindChild("Body/Lower")->Get<Collider>();
    // Called by hand, without any real overlap, so the same contact can be tried off screen and
    // then on.
    sea.OnTriggerEnter(bodyCollider);
    EXPECT_EQ(health.CurrentHealth(), 1000);
    car.Get<IsRendered>()->_isRendered = true;
    sea.OnTriggerEnter(bodyCollider);
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_TRUE(car.Get<CarController>()->BrokenFlag);
}

TEST_F(CarRulesTest, AWreckNotThePlayersIsPutAwayAfterAMinuteAndThePlayersOwnStays) {
    SceneObject& stranger = Car("SedanCar1");
    SceneObject& mine = Car("CompactCar (White)");
    // The mark goes on before the wreck; it is the one thing meant to set the two cars' fates
    // apart.
    mine.Add<IsMyCar>();
    stranger.Get<CarHealth>()->Damage(5000, {}, {});
    mine.Get<CarHealth>()->Damage(5000, {}, {});
    // The two checks sit either side of the minute: at 59 seconds the wreck is still there, at 61
    // it is gone.
    RunSeconds(59);
    EXPECT_TRUE(stranger.IsActiveSelf());
    RunSeconds(2);
    EXPECT_FALSE(stranger.IsActiveSelf());
    EXPECT_TRUE(mine.IsActiveSelf());
}

TEST_F(CarRulesTest, WreckingACarDrivenEarlierLeavesThePlayerAtTheWheelOfTheOneDrivenNow) {
    SceneObject& first = Car("CompactCar (White)", {0, 0, 0});
    // Ten metres along, so that the two cars do not touch.
    SceneObject& second = Car("SedanCar1", {0, 0, 10});
    SceneObject& player = Driver();
    const Ref<DriveVehicle> drive = player.Get<DriveVehicle>();
    ASSERT_TRUE(GetIn(player, first));
    GetOut(player);
    // The player is still the first car's driver.
    EXPECT_EQ(first.Get<CarAttack>()->m_Originator, Ref<SceneObject>(player));
    ASSERT_TRUE(GetIn(player, second));

    // The first car still names her as its driver, so its wreck must check which car she is in
    // before putting anyone out.
    first.Get<CarHealth>()->Damage(5000, {}, {});
    EXPECT_TRUE(drive->IsActive());
    EXPECT_TRUE(player.IsWithin(second));

    second.Get<CarHealth>()->Damage(5000, {}, {});
    EXPECT_FALSE(drive->IsActive());
    EXPECT_FALSE(player.IsWithin(second));
}

TEST_F(CarRulesTest, GettingBackIntoOnesOwnParkedCarThrowsNobodyOutButAComputerDriverIsPutOut) {
    SceneObject& car = Car("CompactCar (White)");
    SceneObject& player = Driver();
    ASSERT_TRUE(GetIn(player, car));
    // Sitting makes the body part of the seat's own branch of the scene, which is how the tests
    // tell who is in which car.
    EXPECT_TRUE(player.IsWithin(*car.FindChild("SitPosR")));
    GetOut(player);
    // Out of the door on the driver's side, upright, and the car parked.
    EXPECT_FALSE(player.IsWithin(car));
    EXPECT_GT(player.transform.Position().x, car.FindChild("SitPosR")->transform.Position().x + 0.9f);
    EXPECT_TRUE(car.Get<PhysicsBody>()->IsKinematic());
    EXPECT_FALSE(car.Get<CarAttack>()->ON);

    // The car still remembers her as its driver here, so she must not be taken for somebody else
    // in the seat and put out.
    ASSERT_TRUE(GetIn(player, car));
    EXPECT_TRUE(player.IsWithin(*car.FindChild("SitPosR")));
    EXPECT_TRUE(player.Get<DriveVehicle>()->IsActive());
    // Not treated as a robbed driver: it was not put out, so its body still poses off screen.
    EXPECT_TRUE(player.Get<AnimationPlayer>()->posesOffScreen);
    GetOut(player);

    SceneObject& other = Car("SedanCar1", {0, 0, 10});
    SceneObject& owner = SceneObject::Create("Owner");
    owner.tag = "Character 1";
    owner.Add<AnimationPlayer>(DriverMotions());
    // Keeping the local pose sets the owner down at the seat itself, where keeping the world pose
    // would leave the body where it stood.
    owner.SetParent(other.FindChild("SitPosR"), Keep::LocalPose);
    // Being in the seat is not all: the car's attack must also name the owner as its driver, as it
    // does for a computer driver.
    other.Get<CarAttack>()->SetAttacker(owner);
    ASSERT_TRUE(GetIn(player, other));
    EXPECT_FALSE(owner.IsWithin(other));
    // The flag goes off for a driver who is put out, which is why it served above to show that the
    // player was not.
    EXPECT_FALSE(owner.Get<AnimationPlayer>()->posesOffScreen);
    EXPECT_TRUE(player.IsWithin(other));
}

TEST_F(CarRulesTest, ThePassengersBubbleGoesBackOnlyWhenAScreamLoweredIt) {
    SceneObject& car = Car("CompactCar (White)");
    CarAttack& attack = *car.Get<CarAttack>();
    ChatEvent& passenger = SceneObject::Create("Passenger").Add<ChatEvent>();
    passenger.ChatOffsetY = 0.3f;
    attack.Passenger_ChatEvent = passenger;
    attack.ChatOFF();
    EXPECT_FLOAT_EQ(passenger.ChatOffsetY, 0.3f);

    // Set again because ChatOFF lets go of the passenger, as the last check shows.
    attack.Passenger_ChatEvent = passenger;
    attack.PassengerChat();
    EXPECT_FLOAT_EQ(passenger.ChatOffsetY, CarAttack::kSeatedBubbleY);
    // Were the height saved anew on each scream, this one would save the lowered height, and
    // ChatOFF would bring back that instead of 0.3.
    attack.PassengerChat();  // Already lowered: the height kept is still its own.
    attack.ChatOFF();
    EXPECT_FLOAT_EQ(passenger.ChatOffsetY, 0.3f);
    EXPECT_FALSE(attack.Passenger_ChatEvent);
}

TEST_F(CarRulesTest, PatrolCarsAreResetPastTheDroppedMinivanSlot) {
    SceneObject& patrol = Car("PatoCar(Compact)1", {20, 0, 20});
    SceneObject& sedan = Car("PatoCar(Sedan)", {30, 0, 20});
    SceneObject& van = Car("MiniBanCar1", {40, 0, 20});
    SceneObject& last = Car("Patrol spare", {50, 0, 20});
    // The order matters: the minivan must be in slot 2, the one that is emptied below, with a car
    // after it.
    manager->PatrolCars = {patrol, sedan, van, last};
    // One driver slot for each patrol car, left empty.
    manager->Driver.resize(4);
    // Wrecked so that its full health at the end proves that the reset went on past the empty
    // slot.
    last.Get<CarHealth>()->Damage(5000, {}, {});
    manager->DestroyMinibanObj(true);
    RunFrames(1);
    EXPECT_FALSE(manager->PatrolCars[2]);
    // Asked for while the slot is empty, which must raise no fault.
    manager->VisibleMinibanObj(true);
    manager->ResetPatrolCars();
    RunFrames(6);
    EXPECT_TRUE(TakeFaults().empty());
    EXPECT_EQ(last.Get<CarHealth>()->CurrentHealth(), 1000);
}

TEST_F(CarRulesTest, APatrolCarsDriverJudgesItsHitsByItsSpeedAndAMendedPatrolCarHitsAgain) {
    SceneObject& car = Car("PatoCar(AI) 1");
    car.Get<PhysicsBody>()->SetKinematic(false);
    AICarDriver& driver = car.Add<AICarDriver>();
    CarAttack& attack = *car.Get<CarAttack>();
    attack.m_AICarDriver = Ref<Component>(driver);
    RunFrames(1);
    // Its own controller's pedals stay untouched, for the driver turns the wheels.
    ASSERT_EQ(car.Get<CarController>()->throttle, 0);
    driver.currentSpeed = 54;
    EXPECT_TRUE(attack.Hurts(225));
    driver.currentSpeed = 6;
    EXPECT_FALSE(attack.Hurts(225));
    // Taken by the player, its driver off and its speed as it was when she got in, her pedals decide.
    driver.SetEnabled(false);
    // The driver's speed still reads 6, too slow to hurt, so a hit that hurts at full throttle
    // shows that the pedals decide now.
    CarController& pedals = *car.Get<CarController>();
    pedals.throttle = 1;
    EXPECT_TRUE(attack.Hurts(225));
    pedals.throttle = 0;
    EXPECT_FALSE(attack.Hurts(225));
    driver.SetEnabled(true);

    driver.currentSpeed = 54;
    CarHealth& health = *car.Get<CarHealth>();
    health.Damage(health.maxHealth, {}, {});
    ASSERT_FALSE(attack.IsEnabled()) << "wrecked, it hits nothing";
    SceneObject& police = SceneObject::Create("Police");
    // Mended through the police's own repair, a different way in from the car manager's used
    // elsewhere here.
    police.Add<PoliceManager>().RepairPatoCar(car);
    EXPECT_TRUE(attack.IsEnabled()) << "mended, it hits again";
}

TEST_F(CarRulesTest, AParkedCarRammedByAnotherComesAliveAndHurtsNobody) {
    SceneObject& parked = Car("SedanCar1", {0, 0, 0});
    ASSERT_FALSE(parked.Get<CarController>()->IsEnabled());
    // A loose car body rolling into its side.
    SceneObject& other = SceneObject::Create("Runaway", {4, 0.8f, 0});
    other.tag = "Car";
    other.Add<Collider>(BoxShape{{1.6f, 1.2f, 3.6f}});
    // At 8 metres a second from 4 metres away it meets the car's side in about half a second or
    // less, so a second's run takes in the blow.
    other.Add<PhysicsBody>().SetVelocity({-8, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(parked.Get<CarController>()->IsEnabled());
    // Coming alive lets it be pushed about, but with nobody at the wheel its own attack stays off.
    EXPECT_FALSE(parked.Get<CarAttack>()->ON);
}

TEST_F(CarRulesTest, TheSirenLightsItsLampsOneAtATimeInTurnAndACarWithoutOneHonks) {
    SceneObject& car = Car("PatoCar(Compact)1");
    VehicleTireEffects& effects = *car.Get<VehicleTireEffects>();
    std::vector<Ref<Model>> lamps;
    for (int k = 0; k < 3; ++k) {
        SceneObject& lamp = car.AddChild("SirenLamp");
        lamps.push_back(lamp.Add<Model>(Solids::Cuboid({0.1f, 0.1f, 0.1f}).Build(), Materials::Named("Car/Lamp", {})));
        lamp.SetActive(false);
        effects.SirenLamp.push_back(lamp);
    }
    effects.SirenSound = car.AddChild("Siren").Add<SoundSource>();
    // Run again by hand, because the car's frames have already passed and the lamps and the sound
    // were added since; the lamps are counted here.
    effects.OnWake();
    ASSERT_EQ(effects.SirenLength, 3);
    // Driven: the controller runs, as the lamps do only then.
    car.Get<CarController>()->SetEnabled(true);
    effects.SireONOFF();
    ASSERT_TRUE(effects.Siren);
    std::vector<int> lit;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        // -1 stands for no lamp lit and 99 for more than one. With lamps 0 and 2 lit together, it
        // goes from 0 to 99, which then spoils the expected order below.
        int on = -1;
        for (int k = 0; k < 3; ++k)
            if (lamps[k]->IsEnabled()) on = on == -1 ? k : 99;
        // Notes changes, not frames: dark frames and a lamp that stays lit add nothing, so the
        // list reads as the order of the turns.
        if (on != -1 && (lit.empty() || lit.back() != on)) lit.push_back(on);
    }
    // One lamp at a time, each for a little over SirenWait, round and round.
    ASSERT_GE(lit.size(), 6u);
    EXPECT_EQ(std::vector<int>(lit.begin(), lit.begin() + 6), (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // With at least six turns asked for above, this bounds the pace from the other side: at most
    // eight in 60 frames, so the lamps do not flicker past.
    EXPECT_LE(lit.size(), 8u);
    effects.SirenOFF();
    EXPECT_FALSE(effects.Siren);
    // Looks at the lamp objects themselves, where the turns above were read from their models.
    for (const Ref<SceneObject>& lamp : effects.SirenLamp) EXPECT_FALSE(lamp->IsActiveSelf());

    // Without a siren sound, the button only honks and nothing is switched.
    effects.SirenSound = nullptr;
    effects.SireONOFF();
    EXPECT_FALSE(effects.Siren);
}

}  // namespace
}  // namespace kiramo
