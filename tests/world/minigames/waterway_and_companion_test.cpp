/*
 * Covers two trophies earned by small state machines. SuiroManager steps through numbered gates in
 * whichever direction the first gate sets, and JetMivoTrophyTrigger counts successive checks made
 * close to the player and in sight. Both report to the TrophyManager, which each test then asks.
 * Steps are mostly fed in by direct calls; one gate test uses real physics, and one companion test
 * uses the hub's frame slots.
 */
#include <vector>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "support/fixtures.h"
#include "world/minigames/run_companion.h"
#include "world/minigames/waterway_gates.h"

// The waterway's gates and the running companion's trophy.
namespace kiramo {
namespace {

class WaterwayAndCompanion : public EngineTest {
protected:
    WaterwayAndCompanion()
        : hub(SceneObject::Create("SystemManager").Add<SystemManager>()),
          trophies(SceneObject::Create("TrophyManager").Add<TrophyManager>()) {
        // Gives the hub and the trophies a frame before a test adds anything that relies on them.
        RunFrames();
    }

    bool Earned(Trophy::ID id) const { return trophies->MissionCheck(id); }

    Ref<SystemManager> hub;
    Ref<TrophyManager> trophies;
};

// The first end gate, 1 or 4, fixes the direction, and from then on only the next number in line
// advances. In 1, 4, 3, 2, 1 gate 1 chooses forward, 4 and 3 are passed over, 2 advances and the
// last 1 is not the awaited 3. Starting at 2 never opens a run, as neither end was passed.
TEST_F(WaterwayAndCompanion, GatesInEitherOrderEarnTheTrophyAndAWrongGateNeitherAdvancesNorResets) {
    const struct {
        std::vector<int> gates;
        bool earned;
    } cases[] = {
        {{1, 2, 3, 4}, true},    {{4, 3, 2, 1}, true},     {{1, 3, 2, 3, 4}, true},  // The first 3 is ignored.
        {{4, 3, 1, 2, 1}, true}, {{1, 4, 3, 2, 1}, false},  // Forward taken: the way back does not count.
        {{2, 3, 4}, false},      {{1, 2, 3}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.gates));
        SceneObject& run = SceneObject::Create("SuiroManager");
        SuiroManager& manager = run.Add<SuiroManager>();
        // Puts the trophies back to the standard set, so that one earned in an earlier case does
        // not carry over.
        trophies->trophys = TrophyManager::StandardTrophies();
        for (const int gate : c.gates) manager.SuiroEnter(gate);
        EXPECT_EQ(Earned(Trophy::ID::Suiro), c.earned);
        // The frame lets the manager go before the next case makes its own.
        Destroy(run);
        RunFrames();
    }
}

// The passer is an untagged crate, so the gate does not ask for the player. SuiroTuka is negative
// for the way back: one gate passed, starting from 4, reads -1.
TEST_F(WaterwayAndCompanion, AnythingPassingAGateTellsItsNumber) {
    SuiroManager& manager = SceneObject::Create("SuiroManager").Add<SuiroManager>();
    SceneObject& gate = SceneObject::Create("Gate 4", {0, 1, 0});
    gate.Add<Collider>(BoxShape{{4, 2, 1}}).SetTrigger(true);
    gate.Add<SuiroTukaTrigger>().num = 4;
    SceneObject& boat = SceneObject::Create("Crate", {0, 1, -3});
    boat.Add<Collider>(SphereShape{0.3f});
    PhysicsBody& body = boat.Add<PhysicsBody>();
    body.SetUsesGravity(false);
    // At 4 a second for 1.5 seconds the crate travels 6, from z = -3 to 3, right through the gate
    // at 0.
    body.SetVelocity({0, 0, 4});
    RunSeconds(1.5f);
    EXPECT_EQ(manager.SuiroTuka, -1);
}

TEST_F(WaterwayAndCompanion, ThreeChecksCloseByWhileInSightEarnTheCompanionsTrophy) {
    SceneObject& runner = SceneObject::Create("Runner", {0, 0, 1});
    runner.Add<CharacterStatus>();
    IsRendered& seen = runner.Add<IsRendered>();
    runner.Get<CharacterStatus>()->SetIsRendered(seen);
    JetMivoTrophyTrigger& company = runner.Add<JetMivoTrophyTrigger>();
    hub->cPos = {0, 0, 0};
    RunFrames();

    seen._isRendered = true;
    company.Check();
    // Two checks from 1 metre away bring the count to 2, one short of the trophy, so the reset
    // that follows has something to clear.
    company.Check();
    hub->cPos = {0, 0, 4};  // 9 squared metres away: the count starts again.
    company.Check();
    EXPECT_EQ(company.SecCnt, 0);
    hub->cPos = {0, 0, 0};
    company.Check();
    seen._isRendered = false;  // Out of sight: neither counts nor resets.
    company.Check();
    EXPECT_EQ(company.SecCnt, 1);
    seen._isRendered = true;
    // Brings the count to 2, since the check made out of sight left it at 1; the next call is the
    // third and earns the trophy.
    company.Check();
    EXPECT_FALSE(Earned(Trophy::ID::JetMivoRun));
    company.Check();
    EXPECT_TRUE(Earned(Trophy::ID::JetMivoRun));
    EXPECT_FALSE(company.IsEnabled());
}

TEST_F(WaterwayAndCompanion, TheCompanionChecksOnItsSlotsAndStandsDownOnceTheTrophyIsEarned) {
    SceneObject& runner = SceneObject::Create("Runner", {0, 0, 1});
    runner.Add<CharacterStatus>();
    IsRendered& seen = runner.Add<IsRendered>();
    seen._isRendered = true;
    runner.Get<CharacterStatus>()->SetIsRendered(seen);
    JetMivoTrophyTrigger& company = runner.Add<JetMivoTrophyTrigger>();
    hub->cPos = {0, 0, 0};
    // The body has no model to be seen by, and the hub here has no town to step through its slots: both are kept by
    // hand, a slot a frame.
    for (int frame = 0; frame < 25; ++frame) {
        // Set again before each frame, because without a model nothing else would keep it true.
        seen._isRendered = true;
        *SystemManager::FrameCnt = frame;
        RunFrames();
        // Up to frame 19 at most two checks may have counted; the third has to fall in the last
        // five frames.
        if (frame < 20) {
            EXPECT_FALSE(Earned(Trophy::ID::JetMivoRun)) << "before the third slot, at " << frame;
        }
    }
    EXPECT_TRUE(Earned(Trophy::ID::JetMivoRun)) << "three slots pass in a little over half a second";

    // Made after the trophy was earned and given no status or visibility part: it finds the trophy
    // on starting and switches itself off.
    JetMivoTrophyTrigger& another = SceneObject::Create("Again").Add<JetMivoTrophyTrigger>();
    RunFrames(2);
    EXPECT_TRUE(another.TrophyCheckedOnStart);
    EXPECT_FALSE(another.IsEnabled());
    EXPECT_FALSE(company.IsEnabled());
}

}  // namespace
}  // namespace kiramo
