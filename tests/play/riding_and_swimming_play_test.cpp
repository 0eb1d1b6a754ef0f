#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/student_manager/student_manager.h"
#include "content/kits/spots.h"
#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/dive_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/rideable_object.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "vehicles/cars/car_attack.h"

// The paddock's horses, the school pool and the sea, as a player meets them: the Action button gets her up on a
// horse and down again, the stick rides it about; the water makes her swim, and the swim controls' button takes her
// under, where the view turns to the water's.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

class RidingAndSwimmingPlay : public testing::Test {
protected:
    RidingAndSwimmingPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr, .width = 1280, .height = 720}) {
        play.NewGame();
        play.Wait(1);
    }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    static const Spot& SpotAt(const std::string& name) { return FindFirst<TownSpots>()->spots.At(name); }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }
    /// In the riding club's hours, faces the paddock's first horse's left side a step away, and gets on by the
    /// Action button.
    Ref<Ride> GetOnTheFirstHorse() {
        play.SetClock(15, 5);
        play.Wait(3.5f);  // The club's horses come out, one a second.
        const Spot& spot = SpotAt("School grounds/Paddock/Horse 1");
        const Vec3 side = FromEuler(0, spot.yaw, 0) * Vec3{-1.6f, 0, 0};
        play.Place(spot.position + side, spot.yaw + 90);
        play.Wait(0.5f);
        play.Tap("Action");
        play.Wait(3);
        return Player().Get<Ride>();
    }
    bool FogIsOn() const { return Atmosphere::Current() && Atmosphere::Current()->fog.on; }

    Playthrough play;
};

TEST_F(RidingAndSwimmingPlay, SheGetsOnAHorseByActionRidesItByTheStickCannotJumpAndGetsOffAgain) {
    const Ref<Ride> ride = GetOnTheFirstHorse();
    ASSERT_TRUE(ride->IsActive() && ride->IsMounted()) << "up in the saddle";
    const Ref<RideableObject> horse = ride->Ridden();
    EXPECT_TRUE(SystemManager::Instance->b_isRideHose);
    Shot("ride_1_mounted");

    // Her feet hang down the horse's flanks, one either side: outside its barrel (about 0.42 m across and 0.56 m
    // deep, its middle 1.14 m up), off the ground, no higher than its belly.
    const Ref<Skeleton> skeleton = Player().Get<Skeleton>();
    float sides = 0;
    for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot}) {
        const Vec3 at = horse->GetTransform().PointToLocal(skeleton->Find(foot)->Position());
        const float across = at.x / 0.21f, up = (at.y - 1.14f) / 0.28f;
        EXPECT_GT(across * across + up * up, 1.0f) << "a foot inside the horse at " << at.x << ", " << at.y;
        EXPECT_GT(at.y, 0.4f) << "a foot down at the ground";
        EXPECT_LT(at.y, 1.05f) << "a foot drawn up";
        sides += at.x > 0 ? 1 : -1;
    }
    EXPECT_EQ(sides, 0) << "both feet on one side";

    const Vec3 from = horse->GetTransform().Position();
    play.Stick({0, 1}, 2);
    EXPECT_GT(glm::distance(horse->GetTransform().Position(), from), 4.0f) << "the stick rides the horse";
    EXPECT_LT(glm::distance(Player().transform.Position(), horse->GetTransform().Position()), 1.0f)
        << "and she goes with it";
    Shot("ride_2_galloping");

    const float height = Player().transform.Position().y;
    play.KeyDown("Space");
    play.Wait(0.4f);
    play.KeyUp("Space");
    // The horse's stride rocks her a few centimetres; a jump would lift her most of a metre.
    EXPECT_NEAR(Player().transform.Position().y, height, 0.15f) << "no jumping from the saddle";

    play.Tap("Action");
    play.Wait(2);
    EXPECT_FALSE(ride->IsActive()) << "off again";
    EXPECT_FALSE(SystemManager::Instance->b_isRideHose);
    EXPECT_LT(Player().transform.Position().y, 0.1f) << "on her feet beside it";
    const Vec3 standing = Player().transform.Position(), left = horse->GetTransform().Position();
    play.Stick({0, 1}, 1);
    EXPECT_GT(glm::distance(Player().transform.Position(), standing), 1.0f) << "the stick walks her again";
    EXPECT_LT(glm::distance(horse->GetTransform().Position(), left), 0.2f) << "and leaves the horse be";
    Shot("ride_3_off");
}

TEST_F(RidingAndSwimmingPlay, AHorseSheGallopsIntoAClassmateKnocksHerDownAndStandingHurtsNobody) {
    const Ref<Ride> ride = GetOnTheFirstHorse();
    ASSERT_TRUE(ride->IsMounted());
    SceneObject& horse = ride->Ridden()->Object();
    const CarAttack& attack = *horse.Get<CarAttack>();
    EXPECT_EQ(attack.GetAttacker().Get(), &Player()) << "its blows are hers";
    EXPECT_TRUE(attack.ON);

    // Standing still, it hurts nobody beside it.
    SceneObject& girl = *StudentManager::Instance->StudentOfID(17);
    CharacterMover& hers = *girl.Get<CharacterMover>();
    // She stands where she is put, rather than walk on to class.
    CharacterAI& brain = *girl.Get<CharacterAI>();
    brain.ChangeMoveMode(CharacterAI::MoveMode::Stop);
    hers.SetPosition(horse.transform.Position() + horse.transform.Right() * 1.2f);
    const float healthy = girl.Get<Health>()->CurrentHealth();
    play.Wait(0.5f);
    EXPECT_EQ(girl.Get<Health>()->CurrentHealth(), healthy) << "a horse standing by hurts";

    // Off at a gallop, and a classmate steps into its way a few strides ahead.
    play.Stick({0, 1}, 1.5f);
    hers.SetPosition(horse.transform.Position() + horse.transform.Forward() * 8.0f);
    brain.ChangeMoveMode(CharacterAI::MoveMode::Stop);
    play.Stick({0, 1}, 1.5f);
    play.Wait(0.3f);
    EXPECT_LT(girl.Get<Health>()->CurrentHealth(), healthy) << "the horse runs into her and she is unhurt";
    EXPECT_TRUE(girl.Get<RagdollGenerater>()->isRagDoll) << "she is not knocked down";
    Shot("ride_knock_down");

    play.Tap("Action");
    play.Wait(2);
    ASSERT_FALSE(ride->IsActive());
    EXPECT_EQ(attack.GetAttacker().Get(), &horse) << "off again, the horse is its own";
    EXPECT_FALSE(attack.ON);
}

TEST_F(RidingAndSwimmingPlay, AfterSchoolTheRidingClubGetsUpOnTheHorses) {
    play.SetClock(15, 0);
    const Spot& paddock = SpotAt("School grounds/Paddock/Gate");
    play.Place(paddock.position + Vec3{-4, 0, -8}, 60);
    play.Wait(90);
    int riders = 0;
    for (const Ref<Ride>& ride : FindAll<Ride>())
        if (ride->IsActive() && ride->IsMounted() && ride->Object().tag != "Player") {
            ++riders;
            EXPECT_GT(ride->GetTransform().Position().y, 0.6f) << ride->Object().name << " is up in the saddle";
            EXPECT_LT(glm::distance(ride->GetTransform().Position(), ride->Ridden()->GetTransform().Position()), 1.0f)
                << ride->Object().name << " sits on the horse";
        }
    EXPECT_GE(riders, 1) << "the club's students ride";
    EXPECT_FALSE(SystemManager::Instance->b_isRideHose) << "their riding leaves the player's jump alone";
    Shot("ride_4_club");
}

TEST_F(RidingAndSwimmingPlay, SheSwimsAcrossThePoolsLanesOverTheRopes) {
    // In the first lane, facing north across the others, whose ropes lie every 2 m from z 125.
    play.Place({80, 2.6f, 124}, 0);
    play.Wait(2);
    ASSERT_TRUE(Player().Get<SwimAbility>()->IsActive());
    play.Stick({0, 1}, 3.5f);
    Shot("swim_across_lanes");
    EXPECT_GT(Player().transform.Position().z, 128.5f) << "held back by a lane rope";
    EXPECT_TRUE(Player().Get<SwimAbility>()->IsActive()) << "still in the water";
}

TEST_F(RidingAndSwimmingPlay, FromTheCanalSheSwimsToTheStepsAtItsEndAndWalksUpOntoTheWalk) {
    for (const float toward : {-1.0f, 1.0f}) {
        // In the water some way from the steps at the canal's south end, then its north end, facing them.
        play.Place({291, 1.2f, toward < 0 ? 32.0f : 312.0f}, toward < 0 ? 180 : 0);
        play.Wait(2);
        ASSERT_TRUE(Player().Get<SwimAbility>()->IsActive());
        for (int step = 0; step < 30 && Player().transform.Position().y < 2; ++step) play.Stick({0, 1}, 0.5f);
        EXPECT_FALSE(Player().Get<SwimAbility>()->IsActive()) << "out of the water at " << toward;
        EXPECT_GT(Player().transform.Position().y, 2) << "up on the walk at " << toward;
    }
}

TEST_F(RidingAndSwimmingPlay, SheSwimsAndDivesInThePoolAndTheSeaWithTheSwimControls) {
    struct Case {
        const char* water;
        Vec3 at;
    };
    // Jumping in from the pool side between two lane ropes, and put out in the sea where it is deep.
    for (const Case& c : {Case{"pool", {80, 2.6f, 127.8f}}, Case{"sea", {0, -1, -345}}}) {
        play.Place(c.at, 90);
        play.Wait(2);
        ASSERT_TRUE(Player().Get<SwimAbility>()->IsActive()) << c.water;
        EXPECT_THAT(play.Controls(), Contains("Dive")) << c.water;
        EXPECT_THAT(play.Controls(), Not(Contains("Jump"))) << c.water;
        play.Stick({0, 1}, 1);
        Shot(std::string("swim_1_") + c.water);

        play.Tap("Dive");
        play.Wait(1);
        ASSERT_TRUE(Player().Get<DiveAbility>()->IsActive()) << c.water;
        EXPECT_THAT(play.Controls(), Not(Contains("Dive"))) << c.water;
        EXPECT_TRUE(FogIsOn()) << "the view under the " << c.water;
        Shot(std::string("swim_2_under_") + c.water);

        // Left alone she comes up again and swims on.
        play.Wait(5);
        EXPECT_FALSE(Player().Get<DiveAbility>()->IsActive()) << c.water;
        EXPECT_TRUE(Player().Get<SwimAbility>()->IsActive()) << c.water;
        EXPECT_FALSE(FogIsOn()) << c.water;
        EXPECT_THAT(play.Controls(), Contains("Dive")) << c.water;
    }
    // Out on the sand, the controls on foot.
    play.Place({0, 0.5f, -280}, 0);
    play.Wait(1.5f);
    EXPECT_THAT(play.Controls(), Contains("Jump"));
    EXPECT_THAT(play.Controls(), Not(Contains("Dive")));
}

}  // namespace
}  // namespace kiramo
