/*
 * Drives three fairground components in a simulated scene: bodies are put into trigger volumes or
 * methods are called directly, frames are run, and then parents, flags and positions are read. The
 * balloon tests share a fixture that builds the balloon and its route. The platform and tower
 * tests build their own small objects, and the tower's component is reached through events in an
 * animation clip. Contacts and clip events take effect as frames run, so a check has to follow
 * enough of them.
 */
#include <gtest/gtest.h>

#include "characters/controller/seats.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/animation_set.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "vehicles/cars/car_attack.h"
#include "world/fairground/balloon.h"
#include "world/fairground/free_fall.h"

// The balloon's riders and flight, and the free-fall platform's switches.
namespace kiramo {
namespace {

// The route's last point is the balloon's starting place. The trigger spans -1 to 1 in x and z and
// 0 to 2 in y, so a rider at the origin is aboard, while one at x 10 or z 30 is clear of it.
class BalloonTest : public EngineTest {
protected:
    BalloonTest() {
        SceneObject& object = SceneObject::Create("Balloon");
        object.Add<Collider>(BoxShape{{2, 2, 2}}, Vec3{0, 1, 0}).SetTrigger(true);
        balloon = object.Add<YuenchiKikyuMove>();
        // The tests read an enabled component as a balloon in flight, so it starts disabled;
        // boarding is handled in that state too.
        balloon->SetEnabled(false);
        for (const Vec3& at : {Vec3{0, 2, 0}, Vec3{0, 2, 1}, Vec3{0, 0, 0}})
            balloon->MovePoints.push_back(SceneObject::Create("Point", at).transform);
        RunFrames(1);
    }
    SceneObject& Rider(const Vec3& at) {
        SceneObject& rider = SceneObject::Create("Rider", at);
        rider.tag = "Character 1";
        // Kinematic, so that without a floor a rider still stays where the test or its parent puts
        // it.
        rider.Add<PhysicsBody>().SetKinematic(true);
        rider.Add<Collider>(CapsuleShape{0.3f, 1.6f}, Vec3{0, 0.8f, 0});
        return rider;
    }
    Ref<YuenchiKikyuMove> balloon;
};

TEST_F(BalloonTest, ItFliesItsRouteOnceWithItsRiderAndWaitsWhereItEnds) {
    SceneObject& rider = Rider({0, 0, 0});
    RunFrames(2);
    EXPECT_EQ(rider.Parent().Get(), &balloon->Object()) << "carried in the basket";
    EXPECT_EQ(balloon->pnum, 0);
    EXPECT_FALSE(balloon->IsEnabled()) << "1.5 s before it goes";
    RunSeconds(1.6f);
    EXPECT_TRUE(balloon->IsEnabled());
    RunSeconds(1);
    EXPECT_GT(balloon->GetTransform().Position().y, 0.5f);
    RunSeconds(8);
    EXPECT_FALSE(balloon->IsEnabled());
    // pnum was 0 from boarding on; -1 means the route is finished and no point is being flown to.
    EXPECT_EQ(balloon->pnum, -1);
    EXPECT_THAT(balloon->GetTransform().Position(), IsNear(Vec3{0, 0, 0}, 0.25f));
}

TEST_F(BalloonTest, SlotsOfRidersWhoLeftAreTakenAgainAndAnEleventhAboardIsLeftAlone) {
    std::vector<Ref<SceneObject>> riders;
    // The riders wait from x 10 upward, 2 apart, so none touches the trigger before its turn.
    for (int i = 0; i < YuenchiKikyuMove::kSlots; ++i) riders.push_back(Rider({10.0f + 2 * i, 0, 0}));
    RunFrames(1);
    // Each steps in and out again: every slot is taken once, and its count is back to 0.
    for (const Ref<SceneObject>& rider : riders) {
        rider->transform.SetPosition({0, 0, 0});
        RunFrames(2);
        rider->transform.SetPosition({0, 0, 30});
        RunFrames(2);
        EXPECT_EQ(rider->Parent().Get(), nullptr);
    }
    SceneObject& newcomer = Rider({0, 0, 0});
    RunFrames(2);
    EXPECT_EQ(newcomer.Parent().Get(), &balloon->Object()) << "a freed slot is taken again";
    // Ten aboard at once: the eleventh's contact is ignored.
    for (int i = 0; i < YuenchiKikyuMove::kSlots - 1; ++i) riders[i]->transform.SetPosition({0, 0, 0});
    // The newcomer already holds one slot, so kSlots - 1 more fill the balloon.
    RunFrames(2);
    SceneObject& eleventh = Rider({0, 0, 0});
    RunFrames(2);
    EXPECT_EQ(eleventh.Parent().Get(), nullptr);
    EXPECT_EQ(riders[0]->Parent().Get(), &balloon->Object());
}

TEST_F(EngineTest, TheFreeFallPlatformClosesOnOneOpensOnZeroAndItsHitComponentFollowsTheSwitch) {
    auto set = std::make_shared<AnimationSet>();
    set->AddParameter("ON");
    set->AddState(AnimationLayer::Base, "Open", std::make_shared<Clip>(1.0f));
    SceneObject& platform = SceneObject::Create("Noriba");
    const AnimationPlayer& animator = platform.Add<AnimationPlayer>(set);
    SceneObject& hit = platform.AddChild("Hit");
    Collider& box = hit.Add<Collider>(BoxShape{{1, 1, 1}});
    hit.Add<CarAttack>();
    YuenchiFreeFallNoribaMove& move = platform.Add<YuenchiFreeFallNoribaMove>();
    move.NoribaA = platform.Get<AnimationPlayer>();
    RunFrames(1);
    const AnimationParameter on = animator.Set().Parameter("ON");
    move.NoribaClose(1);
    EXPECT_EQ(animator.Value(on), 1);
    // Sent while ON is 1, so a 2 that was stored, or treated like 0, would show.
    move.NoribaClose(2);
    EXPECT_EQ(animator.Value(on), 1) << "ignored";
    move.NoribaClose(0);
    EXPECT_EQ(animator.Value(on), 0);
    move.AttackSwitch(1);
    EXPECT_TRUE(box.IsEnabled());
    // Here a value other than 1 switches off, whereas NoribaClose leaves its parameter alone on
    // one it does not know.
    move.AttackSwitch(3);
    EXPECT_FALSE(box.IsEnabled());
}

}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {

TEST_F(EngineTest, TheTowersClipHoldsItsRidersFromItsStartToItsEnd) {
    auto ride = std::make_shared<Clip>(4.0f, Clip::Ending::Loop);
    ride->Move("Cage", {{0, {}}, {2, {0, 10, 0}}, {4, {}}});
    // The events reach RideSeatHold on the player's own object. The checks fall at 1.5 s, inside
    // the hold, and at 3.5 s, after the release at 3 s and before the looping clip holds again at
    // 5 s.
    ride->AddEvent(1, "RideHold", 1).AddEvent(3, "RideHold", 0);
    auto set = std::make_shared<AnimationSet>();
    set->AddState(AnimationLayer::Base, "Ride", ride);
    SceneObject& tower = SceneObject::Create("Tower");
    tower.Add<AnimationPlayer>(set);
    SceneObject& cage = tower.AddChild("Cage");
    RideSeatHold& hold = tower.Add<RideSeatHold>();
    hold.seats.push_back(cage.AddChild("Seat").Add<SitObject>());
    RunSeconds(1.5f);
    EXPECT_TRUE(hold.seats[0]->StandLocked);
    RunSeconds(2);
    EXPECT_FALSE(hold.seats[0]->StandLocked);
}

}  // namespace
}  // namespace kiramo
