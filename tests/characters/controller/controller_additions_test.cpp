/*
 * Exercises what riding, swimming, diving and driving change around a character: the hub's flags,
 * the touch controls, the seat taken, the fog, the splash and a trophy. RideAndSwim builds a small
 * world, and its helpers put characters through the mover's abilities as the game would. Several
 * effects belong to the played character alone, so tests send a second character through the same
 * ability and expect the player's state to stay as it was. That state is shared through the hub,
 * and is read right after an ability starts or stops, or some frames later where physics must act
 * first.
 */
#include "characters/controller/controller_additions.h"

#include <algorithm>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/controller/car_ride.h"
#include "characters/controller/sit.h"
#include "characters/controller/underwater_effect.h"
#include "content/screens/hud/hub_hud.h"
#include "content/screens/hud/touch_layer.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/jump_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/follow_camera.h"
#include "platform/character/motion_states.h"
#include "platform/character/rideable_object.h"
#include "platform/character/water.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"
#include "vehicles/cars/car_attack.h"

namespace kiramo {
namespace {

// A looping clip of one second with the same key at both ends, so nothing moves. The tests need
// states that can be entered, not real motion.
ClipPtr Still() {
    auto clip = std::make_shared<Clip>(1.0f, Clip::Ending::Loop);
    clip->Rotate(Bone::Spine, {{0, {}}, {1, {}}});
    return clip;
}

AnimationSetPtr Motions() {
    // Built on first use and then shared by all bodies, so it must not be changed for a single
    // test.
    static const AnimationSetPtr set = [] {
        auto motions = std::make_shared<AnimationSet>();
        // The parameters and states the abilities ask for by name. A test that brings in an
        // ability with a state of its own has to add that state here.
        for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                                 MotionStates::kGrounded, MotionStates::kHeight})
            motions->AddParameter(std::string(parameter));
        // The driving state is the only one added to both layers; the others go to the base layer
        // alone.
        for (const AnimationLayer layer : {AnimationLayer::Base, AnimationLayer::UpperBody})
            motions->AddState(layer, std::string(CarRide::kDriveState), Still());
        for (const std::string_view state :
             {MotionStates::kMovement, MotionStates::kRide, MotionStates::kSwim, MotionStates::kDive,
              MotionStates::kJump, MotionStates::kFall, MotionStates::kLand})
            motions->AddState(AnimationLayer::Base, std::string(state), Still());
        return motions;
    }();
    return set;
}

/// The town's hub and HUD, a floor with a deep pool sunk into it at the east, and a horse to ride.
class RideAndSwim : public EngineTest {
protected:
    RideAndSwim() {
        // The floor is 1 thick and centred at -0.5, so its top is at y = 0. It covers x from -20
        // to 0, and the pool begins where it ends, at x = 0. A negative x therefore means on land
        // and one between 0 and 20 in the pool.
        SceneObject& floor = SceneObject::Create("Floor", {-10, -0.5f, 0});
        floor.Add<Collider>(BoxShape{{20, 1, 40}});
        Pool({10, 0, 0});

        // One second of sound, so a splash made while a test runs one second is still playing at
        // the end of it.
        Sounds::Register("Sound_SE/Splash", [] { return Samples(kSampleRate); });
        SceneObject::Create("SoundManager").Add<SoundManager>();
        SceneObject& camera = SceneObject::Create("Camera", {0, 1.6f, -3});
        camera.tag = "MainCamera";
        camera.Add<Camera>();
        follow = camera.Add<FollowCamera>();
        BuildTouchLayer(SceneObject::Create("Controls"));
        atmosphere = SceneObject::Create("Sky").Add<Atmosphere>();
        trophies = SceneObject::Create("TrophyManager").Add<TrophyManager>();
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        BuildHubHud(*hub);
        SceneObject::Create("UnderwaterEffect").Add<UnderwaterEffect>();
        RunFrames(1);
    }

    /// Water 4 m deep and 20 m across, its surface at `top`.
    void Pool(const Vec3& top) {
        // The bed is 1 thick and centred 4.5 below the surface, so its top lies at 4 below, just
        // where the water box ends.
        SceneObject& bed = SceneObject::Create("Pool floor", top - Vec3{0, 4.5f, 0});
        bed.Add<Collider>(BoxShape{{20, 1, 20}});
        SceneObject& pool = SceneObject::Create("Pool water", top - Vec3{0, 2, 0});
        // A trigger, so bodies pass into the water instead of standing on it.
        pool.Add<Collider>(BoxShape{{20, 4, 20}}).SetTrigger(true);
        Water& water = pool.Add<Water>();
        // The surface height and the fog's reach belong to each pool. The view test finds the 7
        // again as the end of the fog.
        water.FogHeight = top.y;
        water.FogDistance = 7;
        pool.Add<WaterEntry>();
    }

    /// A stick figure with the game's riding and swimming; "Player" makes it the played one.
    SceneObject& Body(const std::string& name, const std::string& tag, const Vec3& at) {
        SceneObject& body = MakeStickFigure().Object();
        body.name = name;
        body.tag = tag;
        body.transform.SetPosition(at);
        body.Add<AnimationPlayer>(Motions());
        body.Add<CharacterMover>();
        body.Add<Ride>();
        body.Add<Sit>();
        body.Add<DiveAbility>();
        body.Add<SwimAbility>();
        body.Add<JumpAbility>();
        // Added after the abilities, so they are all on the body by the time this component joins
        // them.
        body.Add<ControllerAdditions>();
        if (tag == "Player") {
            // The hub knows a single played character, so a later body tagged "Player" takes the
            // place of an earlier one. Other bodies get no player input.
            hub->m_Character = body;
            body.Add<CharacterPlayerInput>();
        }
        return body;
    }

    /// A mount that stands still, with a seat for the usual rider and one for girls.
    RideableObject& Horse(const Vec3& at) {
        SceneObject& horse = SceneObject::Create("Horse", at);
        horse.Add<CharacterMover>().radius = 0.3f;
        // Input is off until the player mounts, so a test can tell from this switch whether the
        // controls were handed to the horse.
        horse.Add<CharacterPlayerInput>().SetAllowed(false);
        RideableObject& rideable = horse.Add<RideableObject>();
        // The mount points stand 0.8 to either side, each turned by 90 degrees the opposite way,
        // so that a rider at either one faces the horse.
        rideable.leftMount = horse.AddChild("Left mount", {-0.8f, 0, 0}, FromEuler(0, 90, 0)).transform;
        rideable.rightMount = horse.AddChild("Right mount", {0.8f, 0, 0}, FromEuler(0, -90, 0)).transform;
        rideable.sitPosition = horse.AddChild("SitPosition", {0, 0.8f, 0}).transform;
        // Only this height has a seat of its own. The others are left unset, and the seat test
        // relies on that to see the fallback.
        rideable.sizePoints[static_cast<int>(CharacterHeightTypeID::Middle2)] =
            horse.AddChild("PositionMiddle2", {0, 0.85f, 0}).transform;
        return rideable;
    }

    /// Hands the mount over as a brain does, and lets the rider walk to it and get on.
    void Mount(SceneObject& rider, RideableObject& horse) {
        Ride& ride = *rider.Get<Ride>();
        // The mount has to be set before the ability starts, as the ride needs to know what to
        // walk to.
        ride.SetRideableObject(horse);
        // A failed ASSERT leaves only this helper, not the test that called it, and the test then
        // goes on with a rider who is not mounted.
        ASSERT_TRUE(rider.Get<CharacterMover>()->TryStartAbility(ride));
        // Getting on takes a walk and a climb of unknown length, so frames run one by one until it
        // is done, up to 150. Beyond that the next check fails instead of the loop running on.
        for (int frame = 0; frame < 150 && !ride.IsMounted(); ++frame) RunFrames(1);
        ASSERT_TRUE(ride.IsMounted());
    }

    // A control that is null counts as not shown, the same as one that is switched off.
    bool Shown(const Ref<SceneObject>& control) const { return control && control->IsActive(); }
    static bool Splashing() {
        return std::ranges::any_of(FindAll<SoundSource>(), [](const Ref<SoundSource>& source) {
            // The sound carries the bare name without the folder it was registered under.
            return source->IsPlaying() && source->sound && source->sound->name == "Splash";
        });
    }

    Ref<FollowCamera> follow;
    Ref<Atmosphere> atmosphere;
    Ref<TrophyManager> trophies;
    Ref<SystemManager> hub;
};

TEST_F(RideAndSwim, OnlyThePlayersRideHoldsItsJumpOffAndTakesTheMountsControls) {
    SceneObject& player = Body("Player", "Player", {-6, 0, 0});
    SceneObject& rider = Body("Clubber", "Character 1", {-14, 0, 0});
    RideableObject& clubHorse = Horse({-14, 0, 3});
    RunFrames(2);

    // A student of the riding club gets on: the player's jump and controls are none of its business.
    Mount(rider, clubHorse);
    EXPECT_FALSE(hub->b_isRideHose);
    EXPECT_FALSE(clubHorse.Object().Get<CharacterPlayerInput>()->IsAllowed());
    CharacterMover& mover = *player.Get<CharacterMover>();
    EXPECT_TRUE(mover.TryStartAbility(*player.Get<JumpAbility>())) << "the player jumps while someone else rides";
    // Time for the jump to end, so that the player is back on the floor before she is to mount.
    RunSeconds(1.5f);

    RideableObject& horse = Horse({-6, 0, 3});
    RunFrames(2);
    Mount(player, horse);
    EXPECT_TRUE(hub->b_isRideHose);
    EXPECT_TRUE(horse.Object().Get<CharacterPlayerInput>()->IsAllowed());
    // The same call worked before she mounted, so the refusal comes from the saddle and not from
    // the jump itself.
    EXPECT_FALSE(mover.TryStartAbility(*player.Get<JumpAbility>())) << "no jump from the saddle";

    // The club's student gets off: the player still rides and still cannot jump.
    rider.Get<CharacterMover>()->TryStopAbility(*rider.Get<Ride>());
    EXPECT_TRUE(hub->b_isRideHose);

    mover.TryStopAbility(*player.Get<Ride>());
    EXPECT_FALSE(hub->b_isRideHose);
    EXPECT_FALSE(horse.Object().Get<CharacterPlayerInput>()->IsAllowed());
    // A few frames for the body to settle on the ground before the height is noted and the jump is
    // tried.
    RunFrames(3);
    const float before = player.transform.Position().y;
    ASSERT_TRUE(mover.TryStartAbility(*player.Get<JumpAbility>()));
    RunSeconds(0.2f);
    EXPECT_GT(player.transform.Position().y, before + 0.2f) << "jumps again once off the horse";
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(RideAndSwim, ARiderSitsAtTheSeatForItsSize) {
    RideableObject& horse = Horse({0, 0, 3});
    // Gives the address of the seat's transform, so the checks below ask for the very same seat
    // and not for one at an equal place.
    const auto at = [&](const char* name) { return &horse.Object().FindChild(name)->transform; };
    struct Case {
        CharacterHeightTypeID height;
        const char* seat;
    };
    // Middle2 has a point of its own. Middle1 has none and falls back to SitPosition. So does
    // Small2, as neither its own point nor that of Small1 is set yet.
    for (const Case& c :
         {Case{CharacterHeightTypeID::Middle2, "PositionMiddle2"}, Case{CharacterHeightTypeID::Middle1, "SitPosition"},
          Case{CharacterHeightTypeID::Small2, "SitPosition"}})
        EXPECT_EQ(&GetSitPosition(horse, c.height), at(c.seat)) << c.seat;

    // A missing small-child point takes the small one's; a mount without a sit position seats everyone on itself.
    horse.sizePoints[static_cast<int>(CharacterHeightTypeID::Small1)] = horse.Object().AddChild("Small").transform;
    EXPECT_EQ(&GetSitPosition(horse, CharacterHeightTypeID::Small2), at("Small"));
    horse.sitPosition = nullptr;
    // The point for Middle2 is still set here, so a missing sit position outweighs even a seat
    // made for that size.
    EXPECT_EQ(&GetSitPosition(horse, CharacterHeightTypeID::Middle2), &horse.GetTransform());

    horse.sitPosition = *at("SitPosition");
    SceneObject& girl = Body("Player", "Player", {0, 0, 0});
    // The size is read from Sit when the seat is chosen, so it must be set before mounting.
    girl.Get<Sit>()->SetHeight(CharacterHeightTypeID::Middle2);
    RunFrames(2);
    Mount(girl, horse);
    EXPECT_EQ(girl.Parent().Get(), horse.Object().FindChild("PositionMiddle2").Get());

    // A girl of the riding club, whom her brain steers, gets on at once: her seat too is her size's, and the club
    // horse's blows are hers.
    RideableObject& clubHorse = Horse({-20, 0, 3});
    CarAttack& kicks = clubHorse.Object().Add<CarAttack>();
    SceneObject& clubber = Body("Clubber", "Character 1", {-20, 0, 2});
    clubber.Get<Sit>()->SetHeight(CharacterHeightTypeID::Middle2);
    RunFrames(2);
    Mount(clubber, clubHorse);
    EXPECT_EQ(clubber.Parent().Get(), clubHorse.Object().FindChild("PositionMiddle2").Get());
    EXPECT_EQ(kicks.m_Originator.Get(), &clubber);
    EXPECT_TRUE(kicks.ON);
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(RideAndSwim, OnlyThePlayersSwimAndDiveSwitchTheControlsAndTheFlags) {
    // Placed 2.5 m below the surface in 4 m of water, so swimming starts by itself within the half
    // second.
    SceneObject& player = Body("Player", "Player", {12, -2.5f, 0});
    RunSeconds(0.5f);
    ASSERT_TRUE(player.Get<SwimAbility>()->IsActive());
    EXPECT_TRUE(*SystemManager::SwimModeNow);
    EXPECT_TRUE(Shown(hub->Tpad_ButtonDive)) << "the swim controls";

    // Someone else swims in and out again, and dives: the player's flags and controls stay.
    SceneObject& other = Body("Classmate", "Character 1", {16, -2.5f, 0});
    RunSeconds(0.5f);
    ASSERT_TRUE(other.Get<SwimAbility>()->IsActive());
    ASSERT_TRUE(other.Get<CharacterMover>()->TryStartAbility(*other.Get<DiveAbility>()));
    // The classmate really is diving at this moment, so the flag stays off because she is not the
    // player.
    EXPECT_FALSE(*SystemManager::DiveModeNow);
    // The dive is ended before the swim, and only then is she moved to dry land.
    other.Get<CharacterMover>()->TryStopAbility(*other.Get<DiveAbility>(), true);
    other.Get<CharacterMover>()->TryStopAbility(*other.Get<SwimAbility>(), true);
    other.transform.SetPosition({-5, 0, 5});
    RunFrames(3);
    EXPECT_TRUE(*SystemManager::SwimModeNow);
    EXPECT_FALSE(*SystemManager::SwimModeCancel);
    // Her leaving the water must not take the swim controls from the player, who is still in it.
    EXPECT_TRUE(Shown(hub->Tpad_ButtonDive));

    // The player dives: the dive controls; and out of the water, back on foot.
    ASSERT_TRUE(player.Get<CharacterMover>()->TryStartAbility(*player.Get<DiveAbility>()));
    EXPECT_TRUE(*SystemManager::DiveModeNow);
    player.Get<CharacterMover>()->TryStopAbility(*player.Get<DiveAbility>(), true);
    // x = -5 is on the floor, so the swim ends because no water is left around her; no test code
    // stops it.
    player.Get<CharacterMover>()->SetPosition({-5, 0, 0});
    RunSeconds(0.5f);
    EXPECT_FALSE(*SystemManager::SwimModeNow);
    EXPECT_FALSE(*SystemManager::DiveModeNow);
    EXPECT_FALSE(Shown(hub->Tpad_ButtonDive)) << "the controls on foot";
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(RideAndSwim, ASwimsuitEarnsItsTrophyOnTheSchoolGroundsOutdoorsOnly) {
    // Pools out on the school grounds and, for the test, inside the school building.
    const Vec3 outdoors{100, 0, 50}, indoors{100, 0, 95};
    Pool(outdoors);
    Pool(indoors);
    struct Case {
        const char* body;
        Vec3 pool;
        bool earned;
    };
    // The two failing cases each change one condition of the first: the third keeps the swimsuit
    // and moves indoors, the fourth stays outdoors in other clothes.
    for (const Case& c : {Case{"Girl_SwimSchool(Clone)", outdoors, true}, Case{"swim_otoko(Clone)", outdoors, true},
                          Case{"Girl_SwimSchool(Clone)", indoors, false}, Case{"Girl_Gym(Clone)", outdoors, false}}) {
        // Reset for each case, since a trophy earned in the first would otherwise still count in
        // the third.
        trophies->trophys = TrophyManager::StandardTrophies();
        // Jumping in from above, so that the hub has seen where the body is by the time it swims.
        SceneObject& body = Body(c.body, "Player", c.pool + Vec3{2, 1.5f, 0});
        RunSeconds(1.5f);
        ASSERT_TRUE(body.Get<SwimAbility>()->IsActive()) << c.body;
        EXPECT_EQ(trophies->MissionCheck(Trophy::ID::Jugyou_Taiiku_Swim), c.earned) << c.body;
        // The next body is tagged "Player" too, so this one is removed and a frame passes before
        // it appears.
        Destroy(body);
        RunFrames(1);
    }
}

TEST_F(RideAndSwim, ABodyJumpingInSplashesWithinEarshotOfThePlayerOnly) {
    Body("Player", "Player", {-5, 0, 0});
    Pool({60, 0, 0});
    RunFrames(2);
    // Some 40 m from the player, then beside her.
    Body("Far", "Character 1", {60, 1.5f, 0});
    RunSeconds(1);
    // The silence is checked before the second body jumps in, as a splash cannot be traced back to
    // the body that made it.
    EXPECT_FALSE(Splashing());
    Body("Near", "Character 1", {2, 1.5f, 0});
    RunSeconds(1);
    EXPECT_TRUE(Splashing());
}

TEST_F(RideAndSwim, TheViewUnderWaterTakesThePoolsFogAndGivesItBack) {
    SceneObject& player = Body("Player", "Player", {12, -2.5f, 0});
    RunSeconds(0.5f);
    // The camera is put by hand: under the surface, above it, and under it again.
    follow->SetEnabled(false);
    const Ref<Camera> camera = Camera::Main();
    camera->Object().transform.SetPosition({12, -1, -2});
    ASSERT_TRUE(player.Get<CharacterMover>()->TryStartAbility(*player.Get<DiveAbility>()));
    RunFrames(1);
    EXPECT_TRUE(atmosphere->fog.on);
    EXPECT_EQ(atmosphere->fog.end, 7);
    EXPECT_EQ(atmosphere->fog.color, UnderwaterEffect::Instance->m_WaterColor);

    // Up with the camera above the surface it is clear again; at midnight it is the midnight fog.
    camera->Object().transform.SetPosition({12, 1, -2});
    // The player is still diving, so it is the height of the camera against the surface at y = 0
    // that clears the fog.
    RunFrames(1);
    EXPECT_FALSE(atmosphere->fog.on);
    camera->Object().transform.SetPosition({12, -1, -2});
    RunFrames(1);
    hub->isMidnightOn = true;
    // The camera stays under the surface here. The pool's fog ends with the dive all the same, and
    // midnight decides what comes back: fog with its own end instead of clear air.
    player.Get<CharacterMover>()->TryStopAbility(*player.Get<DiveAbility>(), true);
    RunFrames(1);
    EXPECT_TRUE(atmosphere->fog.on);
    EXPECT_EQ(atmosphere->fog.end, UnderwaterEffect::kMidnightFogEnd);
    EXPECT_TRUE(TakeFaults().empty());
}

/// What stands in for a car's pedals and wheel: only whether it is switched on matters.
class PedalsStandIn : public Component {};

TEST_F(RideAndSwim, TheCarRideSeatsThePlayerInTheVehicleItStandsByAndNotAgainWithinATenthOfASecond) {
    SceneObject& vehicle = SceneObject::Create("Cart", {-6, 0, 4});
    vehicle.SetLayer(GameLayers::kVehicle);
    // The trigger covers z from 2 to 6 around the cart. The player starts at z = -3, outside it,
    // and is later put at z = 3, inside.
    vehicle.Add<Collider>(BoxShape{{3, 2, 4}}, Vec3{0, 1, 0}).SetTrigger(true);
    CarRideableObject& seat = vehicle.Add<CarRideableObject>();
    // At floor level, so that the driver stands on the ground the moment it gets out.
    seat.m_MountParent = vehicle.AddChild("Driver seat", {0.4f, 0, 0.2f}).transform;
    // Stands in for the driving input. The seat switches it off while nobody drives, which takes
    // some frames to show.
    seat.m_UserInput = vehicle.Add<PedalsStandIn>();
    SceneObject& vehicleCamera = vehicle.AddChild("Vehicle camera", {0, 3, -6});
    vehicleCamera.Add<Camera>().SetEnabled(false);

    SceneObject& player = Body("Player", "Player", {-6, 0, -3});
    player.SetLayer(GameLayers::kPlayer);
    CarRide& drive = player.Add<CarRide>();
    drive.m_CameraVehicle = vehicleCamera.Get<Camera>();
    CharacterMover& mover = *player.Get<CharacterMover>();
    RunFrames(3);
    EXPECT_FALSE(seat.m_UserInput->IsEnabled()) << "nobody drives";
    EXPECT_FALSE(mover.TryStartAbility(drive)) << "too far from it";

    mover.SetPosition({-6, 0, 3});
    // Entering the trigger is noticed by physics, so frames must run before the ride knows which
    // vehicle it stands by.
    RunFrames(3);
    ASSERT_TRUE(drive.m_TriggerEnter);
    ASSERT_TRUE(mover.TryStartAbility(drive));
    EXPECT_EQ(player.Parent().Get(), &seat.m_MountParent->Object());
    EXPECT_THAT(player.transform.Position(), IsNear(seat.m_MountParent->Position()));
    // Kinematic while seated, so gravity and collisions do not pull the driver from the seat.
    EXPECT_TRUE(player.Get<PhysicsBody>()->IsKinematic());
    EXPECT_TRUE(seat.m_UserInput->IsEnabled());
    EXPECT_TRUE(vehicleCamera.Get<Camera>()->IsEnabled());
    EXPECT_TRUE(Shown(hub->Tpad_ButtonGasPedal)) << "the driving controls";
    EXPECT_FALSE(follow->IsEnabled()) << "the vehicle's camera instead";
    RunSeconds(0.5f);
    EXPECT_THAT(player.transform.Position(), IsNear(seat.m_MountParent->Position(), 0.01f)) << "stays in the seat";

    // Getting out has to undo each step of getting in: the parent, the kinematic body, the input,
    // both cameras and the controls. One left behind would leave the player stuck or blind on
    // foot.
    mover.TryStopAbility(drive);
    EXPECT_FALSE(player.Parent());
    EXPECT_FALSE(player.Get<PhysicsBody>()->IsKinematic());
    EXPECT_FALSE(seat.m_UserInput->IsEnabled());
    EXPECT_FALSE(vehicleCamera.Get<Camera>()->IsEnabled());
    EXPECT_FALSE(Shown(hub->Tpad_ButtonGasPedal));
    EXPECT_TRUE(follow->IsEnabled());
    RunFrames(1);
    // Being on the ground rules out a refusal for being in the air, so only the short wait can be
    // the reason for the next one.
    ASSERT_TRUE(mover.IsGrounded());
    EXPECT_FALSE(mover.TryStartAbility(drive)) << "at once again";
    // The tenth of a second comes on top of the frame above, so the wait is over. The player still
    // stands in the vehicle's trigger, as the seat lies inside it.
    RunSeconds(0.1f);
    EXPECT_TRUE(mover.TryStartAbility(drive)) << "a moment later";
    mover.TryStopAbility(drive);
    EXPECT_TRUE(TakeFaults().empty());
}

}  // namespace
}  // namespace kiramo
