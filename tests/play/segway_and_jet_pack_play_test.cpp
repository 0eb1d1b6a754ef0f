#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/ragdoll/ragdoll_generater.h"
#include "core/flow/jet_ad.h"
#include "core/hub/system_manager.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/character/character_mover.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/find.h"
#include "platform/vehicle/car_controller.h"
#include "play/playthrough.h"
#include "vehicles/cars/car_attack.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/jet_pack/jet_pack_fire.h"
#include "vehicles/jet_pack/jet_pack_open_close.h"
#include "vehicles/segway/segway_controller.h"
#include "vehicles/segway/segway_ride.h"
#include "vehicles/segway/segway_sentaku_start.h"

// The segway on the sports ground and the jet pack on the played girl's back, played by the stick and the buttons.
// With KIRAMO_SHOTS set to a folder, each step is also written there as a picture to look at.
namespace kiramo {
namespace {

using testing::Contains;

class SegwayAndJetPackPlay : public testing::Test {
protected:
    SegwayAndJetPackPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    Vec3 Where() const { return Player().transform.Position(); }
    SegwayController& Segway() const { return *FindFirst<SegwayController>(Search::IncludeInactive); }
    Fly& Flight() const { return *Player().Get<Fly>(); }
    /// Walks up to the segway from behind its left side and steps on by the Action button.
    void StepOnto(const SegwayController& segway) {
        play.Place(segway.GetTransform().Position() + Vec3{-1.1f, 0, -1.3f}, 40);
        play.Stick({0, 0.5f}, 0.8f);
        play.Tap("Action");
        play.Wait(0.5f);
    }
    static bool Sounding(std::string_view name) {
        for (const Ref<SoundSource>& source : FindAll<SoundSource>())
            if (source->IsPlaying() && source->sound && source->sound->name == name) return true;
        return false;
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }

    Playthrough play;
};

TEST_F(SegwayAndJetPackPlay, SheStepsOnTheSegwayRidesItAroundTheTrackAndStepsOff) {
    SegwayController& segway = Segway();
    const Vec3 parked = segway.GetTransform().Position();
    // Up to it by the stick, from its back corner: the hint says what the Action button does there.
    play.Place(parked + Vec3{-1.1f, 0, -1.3f}, 40);
    play.Stick({0, 0.5f}, 0.8f);
    play.Wait(0.3f);
    EXPECT_THAT(play.Texts(), Contains("Action: Ride the segway"));
    Shot("segway near");

    play.Tap("Action");
    play.Wait(0.5f);
    ASSERT_EQ(segway.RidingCharacter, Player());
    EXPECT_NEAR(glm::distance(Where(), segway.RidePoint->Position()), 0, 0.01f);
    Shot("segway on");

    // Full stick ahead: it gets going and keeps to about 3 m/s, carrying her on its deck.
    play.Stick({0, 1}, 3);
    const Vec3 ridden = segway.GetTransform().Position();
    EXPECT_GT(glm::distance(Flat(ridden), Flat(parked)), 5);
    EXPECT_LT(segway.Speed, segway.MaxSpeed + 2);
    EXPECT_NEAR(glm::distance(Where(), segway.RidePoint->Position()), 0, 0.01f);
    Shot("segway riding");

    // Leaning the stick sideways turns it, either way, and a long turn keeps turning.
    const float yaw = segway.GetTransform().Euler().y;
    play.Stick({0.5f, 0}, 0.5f);
    EXPECT_GT(std::abs(segway.GetTransform().Euler().y - yaw), 10);
    for (const float side : {1.0f, -1.0f}) {
        const Vec3 before = segway.GetTransform().Forward();
        play.Stick({side, 0.3f}, 0.6f);
        const Vec3 after = segway.GetTransform().Forward();
        // Right (clockwise from above) for a stick to the right: the turn's sense is the cross product's sign.
        EXPECT_GT(side * glm::cross(before, after).y, 0.5f) << "a turn to " << (side > 0 ? "the right" : "the left");
    }

    play.Tap("Action");
    play.Wait(1);
    EXPECT_FALSE(segway.RidingCharacter);
    EXPECT_FALSE(Player().Parent());
    EXPECT_NEAR(Where().y, parked.y, 0.05f);  // Down on the track, not on top of the segway.
    Shot("segway off");
    // She walks away from it, and it stays where she left it.
    const Vec3 left = segway.GetTransform().Position();
    play.Stick({0, -1}, 1);
    EXPECT_GT(glm::distance(Flat(Where()), Flat(left)), 1.5f);
    // Left rolling, it coasts a little way to a stop; it does not follow the stick.
    EXPECT_LT(glm::distance(segway.GetTransform().Position(), left), 0.8f);
}

TEST_F(SegwayAndJetPackPlay, ACarThatRunsIntoTheSegwayKnocksHerOffAndSheGetsUpAgain) {
    SegwayController& segway = Segway();
    StepOnto(segway);
    ASSERT_EQ(segway.RidingCharacter, Player());

    // A car coming down the track at her, driven: a town car let go with its foot down.
    const Vec3 riding = segway.GetTransform().Position();
    SceneObject& car = FindFirst<CarController>(Search::IncludeInactive)->Object();
    car.transform.SetPose(riding + Vec3{16, 0, 0}, FromEuler(0, -90, 0));
    car.Get<PhysicsBody>()->SetKinematic(false);
    CarController& controller = *car.Get<CarController>();
    controller.SetEnabled(true);
    controller.throttle = 1;
    car.Get<CarAttack>()->AttackSwitch(true, true);
    Shot("segway car coming");
    for (int i = 0; i < 40 && segway.RidingCharacter; ++i) play.Wait(0.1f);
    controller.throttle = 0;
    controller.brake = 1;
    EXPECT_FALSE(segway.RidingCharacter) << "she is still on the segway";
    EXPECT_FALSE(Player().Get<SegwayRide>()->IsActive());
    EXPECT_FALSE(Player().Parent());
    play.Wait(0.5f);
    EXPECT_TRUE(Player().Get<RagdollGenerater>()->isRagDoll) << "knocked down";
    Shot("segway knocked off");

    // Five seconds on the ground, and she is up and walks again.
    play.Wait(7);
    EXPECT_FALSE(Player().Get<RagdollGenerater>()->isRagDoll);
    const Vec3 up = Where();
    play.Stick({0, 1}, 1);
    EXPECT_GT(glm::distance(Flat(Where()), Flat(up)), 1);
    Shot("segway up again");
}

TEST_F(SegwayAndJetPackPlay, AWarpFromTheMenuEndsTheRideAndLeavesTheSegwayBehind) {
    SegwayController& segway = Segway();
    StepOnto(segway);
    ASSERT_EQ(segway.RidingCharacter, Player());
    const Vec3 parked = segway.GetTransform().Position();

    play.Tap("Setting");
    play.Wait(0.1f);
    play.Tap("School gate");
    play.Wait(1);
    EXPECT_FALSE(segway.RidingCharacter);
    EXPECT_FALSE(segway.IsEnabled());
    EXPECT_FALSE(Player().Parent());
    EXPECT_FALSE(Player().Get<SegwayRide>()->IsActive());
    EXPECT_GT(glm::distance(Where(), parked), 50);
    EXPECT_LT(glm::distance(segway.GetTransform().Position(), parked), 0.5f);
    // On foot again at the gate: the stick walks her.
    const Vec3 arrived = Where();
    play.Stick({0, 1}, 1);
    EXPECT_GT(glm::distance(Flat(Where()), Flat(arrived)), 1);
}

TEST_F(SegwayAndJetPackPlay, TheCourseHostTakesNoForAnAnswerAndGivesTheControlsBack) {
    SegwaySentakuStart& host = Player().Add<SegwaySentakuStart>();
    // As a question would: the controls are put away while it waits for the answer.
    SystemManager::Instance->SousaCanvasActive(false);
    play.Wait(0.1f);
    ASSERT_THAT(play.Controls(), testing::Not(Contains("Jump")));
    host.EventSentakuSet(2);
    play.Wait(0.1f);
    EXPECT_EQ(host.isEventSentaku, 2);
    EXPECT_THAT(play.Controls(), testing::Not(Contains("Jump")));
    host.EventSentakuSet(0);
    play.Wait(0.1f);
    EXPECT_EQ(host.isEventSentaku, -1);
    EXPECT_THAT(play.Controls(), Contains("Jump"));
}

TEST_F(SegwayAndJetPackPlay, SheFliesWithTheJetPackClimbsWhileJumpIsHeldAndComesDown) {
    play.Place({110, 0.1f, 250}, 200);
    play.Wait(1);
    const float ground = Where().y;
    JetPackOpenClose& pack = *Flight().m_JetPack;
    JetPackFire& fire = *Flight().m_JetPackFire;
    ASSERT_FALSE(fire.Object().IsActiveSelf());
    play.Tap("JetPack");
    play.Wait(0.2f);
    EXPECT_FALSE(Sounding("fireburst1"));  // Not before the pack is open.
    play.Wait(0.25f);
    EXPECT_TRUE(Sounding("fireburst1"));
    play.Wait(0.15f);
    ASSERT_TRUE(Flight().IsActive());
    EXPECT_FLOAT_EQ(pack.GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(fire.Object().IsActive());
    EXPECT_EQ(fire.state, JetPackFire::state_Weak);
    EXPECT_THAT(play.Texts(), Contains(testing::HasSubstr("Hold Jump to fly higher")));
    Shot("jet pack hovering");

    play.Hold("Jump", 1.5f);
    const float high = Where().y;
    EXPECT_GT(high - ground, 3);
    play.Wait(1);
    EXPECT_NEAR(Where().y, high, 0.05f);  // It holds its height without Jump.

    const Vec3 from = Where();
    play.KeyDown("W");
    play.Wait(1.5f);
    EXPECT_GT(glm::distance(Flat(Where()), Flat(from)), 3.5f);
    EXPECT_EQ(fire.state, JetPackFire::state_Strong);
    Shot("jet pack flying");
    play.KeyUp("W");
    play.Wait(0.5f);
    EXPECT_EQ(fire.state, JetPackFire::state_Weak);

    play.Tap("JetPack");
    play.Wait(0.1f);
    EXPECT_TRUE(Sounding("fireboo1"));
    play.Wait(1.9f);
    EXPECT_FALSE(Flight().IsActive());
    EXPECT_NEAR(Where().y, ground, 0.05f);
    EXPECT_EQ(fire.state, JetPackFire::state_OFF);
    EXPECT_FLOAT_EQ(pack.GetTransform().LocalScale().x, 0);
    Shot("jet pack landed");

    // And again, folded away as it is.
    play.Tap("JetPack");
    play.Wait(0.6f);
    EXPECT_TRUE(Flight().IsActive());
    EXPECT_EQ(fire.state, JetPackFire::state_Weak);

    // Up in the air, she hands over to the boy: she lands rather than hang there with nobody at the controls.
    play.Hold("Jump", 1);
    Fly& hers = Flight();
    SceneObject& her = *SystemManager::Instance->m_Character;
    SystemManager::Instance->CharaChange(0);
    play.Wait(2.5f);
    EXPECT_FALSE(hers.IsActive());
    EXPECT_NEAR(her.transform.Position().y, ground, 0.1f);
}

TEST_F(SegwayAndJetPackPlay, TenMinutesAfterTheFirstFlightTheNextIsUnlockedByThePressAndStartsAtOnce) {
    const Ref<JetAD> gate = JetAD::Ins();
    ASSERT_TRUE(gate);
    const Ref<SceneObject> mark = gate->c_adIcon;
    ASSERT_TRUE(mark);
    play.Place({110, 0.1f, 250}, 200);
    play.Tap("JetPack");
    play.Wait(0.5f);
    play.Tap("JetPack");
    EXPECT_FALSE(mark->IsActiveSelf());
    // Nine minutes and a bit on, as if she had been busy meanwhile.
    gate->m_timer = JetAD::kSecondsBetweenVideos - 1;
    play.Wait(1.5f);
    ASSERT_TRUE(gate->ShowAd());
    EXPECT_TRUE(mark->IsActiveSelf());
    Shot("jet pack marked");

    play.Tap("JetPack");
    play.Wait(0.6f);
    EXPECT_TRUE(Flight().IsActive());
    EXPECT_FALSE(gate->ShowAd());
    EXPECT_FALSE(mark->IsActiveSelf());
    EXPECT_LT(gate->m_timer, 1);
}

}  // namespace
}  // namespace kiramo
