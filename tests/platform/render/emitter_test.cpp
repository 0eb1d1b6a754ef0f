/*
 * Runs emitters for set lengths of time and checks how many particles are out, where they are and
 * how they look. The fixture makes one emitter on one object; MakeOneShot replaces its looping
 * with a single burst at time 0.
 */
#include "platform/render/emitter.h"

#include "platform/scene/clock.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class Emitters : public EngineTest {
protected:
    void MakeOneShot(int count) {
        emitter.loop = false;
        emitter.duration = 0.1f;
        emitter.rate = 0;
        emitter.bursts = {{0, count}};
    }
    int Count() const { return static_cast<int>(emitter.Particles().size()); }

    SceneObject& object = SceneObject::Create("Effect");
    Emitter& emitter = object.Add<Emitter>();
};

TEST_F(Emitters, ALoopKeepsItsRateAndBurstsUpToItsLimitWithoutTouchingTheGamesChance) {
    RandomSource before = Random();
    emitter.rate = 7;
    emitter.bursts = {{0.5f, 100}};
    emitter.lifetime = {60};
    emitter.maxParticles = 300;
    RunSeconds(2.1f);
    // 2.1 s at 7 a second give 14 whole particles, and the burst of 100 has come twice. A lifetime
    // of 60 keeps them all.
    EXPECT_EQ(Count(), 214);
    RunSeconds(1);
    // Another 7 and another 100 would make 321, so the limit holds it at 300.
    EXPECT_EQ(Count(), 300);
    // `before` is a copy from before the run, so equal numbers mean that the emitter drew none
    // from the game's own source.
    EXPECT_EQ(Random().Next(), before.Next());
}

TEST_F(Emitters, AOneShotStopsThenDiesOutAndCanBePlayedAgain) {
    MakeOneShot(5);
    EXPECT_TRUE(emitter.IsAlive());
    RunSeconds(0.5f);
    EXPECT_EQ(Count(), 5);
    EXPECT_FALSE(emitter.IsPlaying());
    EXPECT_TRUE(emitter.IsAlive());
    RunSeconds(0.6f);
    EXPECT_FALSE(emitter.IsAlive());

    emitter.Play();
    RunFrames();
    EXPECT_EQ(Count(), 5);
    object.SetActive(false);
    EXPECT_EQ(Count(), 0);
}

TEST_F(Emitters, PlayAndStopReachChildrenAndLeaveWhatIsOutToFade) {
    Emitter& child = object.AddChild("Sparks").Add<Emitter>();
    emitter.playOnEnable = child.playOnEnable = false;
    child.lifetime = {3};
    RunSeconds(0.5f);
    EXPECT_FALSE(emitter.IsAlive());

    emitter.Play();
    RunSeconds(0.5f);
    emitter.Stop();
    EXPECT_FALSE(child.IsPlaying());
    RunSeconds(2);
    EXPECT_EQ(Count(), 0);
    // The emitter has no particles of its own left, yet counts as alive for its child's. Those
    // came out by 0.5 s and live for 3, so they are gone at 3.5, before the check at 3.6.
    EXPECT_TRUE(emitter.IsAlive());
    RunSeconds(1.1f);
    EXPECT_FALSE(emitter.IsAlive());
}

TEST_F(Emitters, AParticleFliesFallsGrowsAndFadesOnScaledTime) {
    MakeOneShot(1);
    object.transform.SetPose({10, 0, 0}, FromEuler(0, 90, 0));
    emitter.direction = kForward;
    emitter.spread = 0;
    emitter.speed = {3};
    emitter.gravity = 2;
    emitter.lifetime = {4};
    emitter.size = {2};
    emitter.sizeOverLife = {1, 3, 0};
    RunFrames();
    object.transform.Move({0, 50, 0});
    RunSeconds(1);
    Clock::SetTimeScale(0);
    RunSeconds(1);

    const Emitter::Particle& particle = emitter.Particles().at(0);
    // Turned by 90 degrees, forward is +x: 10 + 3 * 1 = 13, and the fall is 2 / 2 = 1. Moving the
    // object afterwards and a second at time scale 0 add nothing.
    EXPECT_THAT(particle.position, IsNear(Vec3{13, -1, 0}, 0.05f));
    // A quarter of its life is over, half way from 1 to 3 in `sizeOverLife`, so 2 * 2 = 4.
    EXPECT_NEAR(emitter.SizeOf(particle), 4, 0.01f);
    EXPECT_NEAR(emitter.ColorOf(particle).a, 0.75f, 0.01f);
}

}  // namespace
}  // namespace kiramo
