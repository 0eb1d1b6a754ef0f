/*
 * Takes a stick figure with a jet pack through take-off, hover, climb and landing, and checks
 * pack, flames and body at chosen moments. The tests start and stop the flight ability through the
 * mover, let simulated time pass, and read the state left behind. The flight is given both the
 * pack and the fire, so much of what is checked is their order: unfold before lighting, die down
 * before folding. The waits are tuned to land inside or after a phase, so changing a phase's
 * length can fail them.
 */
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"
#include "vehicles/jet_pack/fly.h"
#include "vehicles/jet_pack/jet_pack_fire.h"
#include "vehicles/jet_pack/jet_pack_open_close.h"

namespace kiramo {
namespace {

/// A triangle whose one blend shape moves a corner.
MeshPtr PackMesh() {
    // The shape's offsets run parallel to the vertices: at full weight the second corner goes from
    // x 0.1 to 0.2, and the empty entries leave the others in place.
    Mesh mesh;
    mesh.vertices = {{{0, 0, 0}}, {{0.1f, 0, 0}}, {{0, 0.1f, 0}}};
    mesh.indices = {0, 1, 2};
    mesh.shapes = {{"Open", {{}, {0.1f, 0, 0}, {}}}};
    return std::make_shared<Mesh>(std::move(mesh));
}

/// A stick figure with a mover and the fly ability, a folded pack on its back and two flames, standing on a floor.
class JetPackTest : public EngineTest {
protected:
    JetPackTest() {
        SceneObject::Create("floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{40, 1, 40}});
        Skeleton& skeleton = MakeStickFigure();
        body = skeleton.Object();
        mover = body->Add<CharacterMover>();
        {
            const Assembly assembly;
            SceneObject& packObject = body->AddChild("JetPack", {0, 1.2f, -0.15f});
            // Scale 0 together with shape weight 0 is the folded state, which the tests expect
            // again after a flight.
            packObject.transform.SetLocalScale(Vec3{0});
            skin = packObject.AddChild("Pack").Add<Model>(PackMesh());
            pack = packObject.Add<JetPackOpenClose>();
            pack->SetEnabled(false);
            SceneObject& fireObject = body->AddChild("JetPackFire", {0, 1.2f, -0.15f});
            fire = fireObject.Add<JetPackFire>();
            fire->jetL = fireObject.AddChild("JetL", {-0.06f, -0.3f, 0}).transform;
            fire->jetR = fireObject.AddChild("JetR", {0.06f, -0.3f, 0}).transform;
            // The pack and the fire refer to each other, so both must exist before either link can
            // be set.
            fire->m_JetPack = *pack;
            pack->m_JetPackFire = *fire;
            fly = body->Add<Fly>();
            fly->SetJetPack(*fire, *pack);
        }
        RunFrames(5);
    }

    // False as soon as one of the two jets is out, so a test that needs both dark has to ask each
    // jet by itself.
    bool FlamesOn() const {
        return fire->Object().IsActiveSelf() && fire->jetL->Object().IsActive() && fire->jetR->Object().IsActive();
    }

    Ref<SceneObject> body;
    Ref<CharacterMover> mover;
    Ref<Model> skin;
    Ref<JetPackOpenClose> pack;
    Ref<JetPackFire> fire;
    Ref<Fly> fly;
};

TEST_F(JetPackTest, ThePackUnfoldsInAThirdOfASecondBeforeTheFlamesLight) {
    EXPECT_FALSE(fire->Object().IsActiveSelf());  // Active as built, it put itself out.
    ASSERT_TRUE(mover->TryStartAbility(*fly));
    // 0.2 s is about 60 % of a third of a second, so the pack is caught half open; the next wait
    // ends at 0.4 s, past the unfolding.
    RunSeconds(0.2f);
    EXPECT_TRUE(pack->Open);
    EXPECT_FLOAT_EQ(pack->GetTransform().LocalScale().x, 1);
    EXPECT_GT(skin->ShapeWeight(0), 30);
    EXPECT_LT(skin->ShapeWeight(0), 100);
    EXPECT_FALSE(FlamesOn());

    RunSeconds(0.2f);
    EXPECT_FALSE(pack->Open);
    EXPECT_FLOAT_EQ(skin->ShapeWeight(0), 100);
    EXPECT_TRUE(FlamesOn());
    EXPECT_EQ(fire->state, JetPackFire::state_Weak);
    RunSeconds(0.5f);
    EXPECT_FALSE(pack->IsEnabled());  // Open and idle, it waits switched off.
}

TEST_F(JetPackTest, FlamesBurnLongWhileMovingAndLowWhileHovering) {
    ASSERT_TRUE(mover->TryStartAbility(*fly));
    RunSeconds(0.5f);
    mover->Move(0, 4);
    RunSeconds(0.5f);
    EXPECT_EQ(fire->state, JetPackFire::state_Strong);
    EXPECT_NEAR(fire->jetL->LocalScale().y, 1, 1e-3f);
    mover->Move(0, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(fire->state, JetPackFire::state_Weak);
    EXPECT_NEAR(fire->jetL->LocalScale().y, 0.8f, 1e-3f);
}

TEST_F(JetPackTest, TheBodyHoldsItsHeightAndClimbsOnlyWhileJumpIsHeld) {
    ASSERT_TRUE(mover->TryStartAbility(*fly));
    const float start = body->transform.Position().y;
    fly->Jump();
    RunSeconds(1);
    const float climbed = body->transform.Position().y - start;
    EXPECT_NEAR(climbed, 2.5f, 0.1f);  // 0.05 m in each step of 0.02 s.
    fly->JumpOFF();
    RunSeconds(1);
    // The tolerance is smaller than one climbing step of 0.05 m, so a single further step after
    // the release would fail here.
    EXPECT_NEAR(body->transform.Position().y - start, climbed, 0.02f);

    ASSERT_TRUE(mover->TryStopAbility(*fly));
    RunSeconds(2);
    EXPECT_LT(body->transform.Position().y, start + 0.05f);  // Down again under gravity.
}

TEST_F(JetPackTest, EndingTheFlightPutsTheFlamesOutAndFoldsThePack) {
    ASSERT_TRUE(mover->TryStartAbility(*fly));
    RunSeconds(1);
    ASSERT_TRUE(FlamesOn());
    ASSERT_TRUE(mover->TryStopAbility(*fly));
    RunSeconds(0.2f);
    EXPECT_TRUE(fire->Object().IsActiveSelf());  // Dying down.
    RunSeconds(1);
    EXPECT_FALSE(fire->jetL->Object().IsActiveSelf());
    EXPECT_FALSE(fire->jetR->Object().IsActiveSelf());
    EXPECT_EQ(fire->state, JetPackFire::state_OFF);
    EXPECT_FLOAT_EQ(pack->GetTransform().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(skin->ShapeWeight(0), 0);
}

TEST_F(JetPackTest, AFlightEndedWhileThePackUnfoldsLeavesNoFlameBurning) {
    ASSERT_TRUE(mover->TryStartAbility(*fly));
    RunSeconds(0.1f);
    // Proves that the flight is cut short during the unfolding, while the lighting of the flames
    // is still to come.
    ASSERT_TRUE(pack->Open);
    ASSERT_TRUE(mover->TryStopAbility(*fly));
    RunSeconds(1.5f);
    EXPECT_FALSE(FlamesOn());
    EXPECT_EQ(fire->state, JetPackFire::state_OFF);
    EXPECT_FLOAT_EQ(pack->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(pack->Open);
}

TEST_F(JetPackTest, ANewFlightWhileThePackFoldsUnfoldsItAgain) {
    ASSERT_TRUE(mover->TryStartAbility(*fly));
    RunSeconds(1);
    ASSERT_TRUE(mover->TryStopAbility(*fly));
    RunSeconds(0.6f);
    // Proves that the fold is under way, so the new start has to turn it round rather than open a
    // fully folded pack.
    ASSERT_TRUE(pack->Close);
    ASSERT_TRUE(mover->TryStartAbility(*fly));
    RunSeconds(1.5f);
    EXPECT_TRUE(FlamesOn());
    EXPECT_FLOAT_EQ(pack->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(skin->ShapeWeight(0), 100);
}

}  // namespace
}  // namespace kiramo
