/*
 * Puts small scene components through their paces, each test on a stage it builds for itself. A
 * test adds the component to an object, moves a ball, a tagged player or a car against it, runs
 * frames for a stated time, and reads the outcome from the scene or the hub. The player counts in
 * two ways: as the hub's cPos, for distances, and as a body tagged "Player", for touch. Run
 * lengths often end just before and just after something is due, so changing one shifts what the
 * later checks in that test mean.
 */
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/emitter.h"
#include "platform/scene/clock.h"
#include "platform/ui/label.h"
#include "platform/vehicle/car_input.h"
#include "support/fixtures.h"
#include "world/props/chara_move.h"
#include "world/props/contact_props.h"
#include "world/props/dev_aids.h"
#include "world/props/effect_props.h"
#include "world/props/environment_props.h"
#include "world/props/facing_props.h"

// The town's small props and effects, each on a little stage of its own with the hub beside it.
namespace kiramo {
namespace {

// The hub is made before a test's own body runs, so components added there can find it. Helpers
// hand back plain references; a test that expects its object to vanish holds it by Ref instead,
// which turns false once the object is gone.
class Props : public EngineTest {
protected:
    Props() : hub(SceneObject::Create("SystemManager").Add<SystemManager>()) {}

    /// The player stands here, as far as the hub's distance checks go.
    void PlayerAt(const Vec3& at) { hub->cPos = at; }
    /// A box of scenery with its top at y 0.
    static SceneObject& Floor(const std::string& name, const Vec3& at = {}) {
        // The box is 1 high and placed by its centre, so half a unit down puts its top at `at.y`:
        // for at.y 0 it spans -1 to 0.
        SceneObject& floor = SceneObject::Create(name, at + Vec3{0, -0.5f, 0});
        floor.Add<Collider>(BoxShape{{4, 1, 4}});
        return floor;
    }
    /// A ball falling onto the floor from `height`, thrown down at `speed`.
    static SceneObject& Ball(float height, float speed, const std::string& tag = "Untagged") {
        SceneObject& ball = SceneObject::Create("Ball", {0, height, 0});
        ball.tag = tag;
        ball.Add<Collider>(SphereShape{0.2f});
        ball.Add<PhysicsBody>().SetVelocity({0, -speed, 0});
        return ball;
    }

    Ref<SystemManager> hub;
};

TEST_F(Props, APropClattersOnlyAtALoudHitNearThePlayerAndIsPutAwayThreeMinutesLater) {
    struct Case {
        float speed;
        Vec3 player;
        bool putAway;
    } cases[] = {
        {3, {0, 0, 5}, false},   // Squared speed about 9: a soft knock.
        {7, {0, 0, 5}, true},    // About 49, and 25 away in squares.
        {7, {0, 0, 23}, false},  // 529 away in squares: nobody hears it.
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " player at z " << c.player.z);
        PlayerAt(c.player);
        SceneObject& prop = Floor("Can");
        prop.Add<ColliderSound>();
        EXPECT_EQ(prop.Get<ColliderSound>()->soundfile, "hit1");
        SceneObject& ball = Ball(0.25f, c.speed);
        RunSeconds(0.3f);
        EXPECT_EQ(prop.Get<ColliderSound>()->HasCallPending("DestroyObj"), c.putAway);
        // With the 0.3 s already run, this ends 0.7 s short of kPutAwaySeconds and the next run
        // ends 0.3 s past it. The hit came within the first hundredth or so, so the two checks
        // stand on either side of the moment.
        RunSeconds(ColliderSound::kPutAwaySeconds - 1);
        EXPECT_TRUE(prop.IsActive());
        RunSeconds(1);
        EXPECT_EQ(prop.IsActive(), !c.putAway);
        Destroy(prop);
        Destroy(ball);
        RunFrames();
    }
}

TEST_F(Props, ASlipperyPropPassesItsSurfaceOnToWhatBumpsIt) {
    SceneObject& ice = Floor("Ice");
    ice.Get<Collider>()->SetSurface(kFrictionless);
    ice.Add<ColliderToFrictionLess>();
    SceneObject& ball = Ball(0.3f, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(ball.Get<Collider>()->GetSurface(), kFrictionless);
}

TEST_F(Props, APlatformCarriesThePlayerAndLetsHimOffUnderHisOwnParent) {
    SceneObject& platform = Floor("Raft");
    platform.Add<OnCollisionParent>();
    SceneObject& street = SceneObject::Create("Street");
    SceneObject& player = Ball(0.3f, 1, "Player");
    player.SetParent(street);
    player.Add<CharacterStatus>().DefaultParent = street;
    // An untagged ball on the same raft, moved 1 m aside below: still within the raft's 2 m half
    // width, but clear of the player's ball, so the raft is what it lands on.
    SceneObject& bag = Ball(0.3f, 1);
    bag.transform.SetPosition({1, 0.3f, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(player.Parent(), platform);
    EXPECT_NE(bag.Parent(), platform) << "only the player rides";
    player.Get<PhysicsBody>()->SetVelocity({0, 6, 0});
    RunSeconds(0.3f);
    EXPECT_EQ(player.Parent(), street);
}

TEST_F(Props, AOneShotEffectClearsItselfAwayWhenItsLastParticleIsGone) {
    const Ref<SceneObject> puff = SceneObject::Create("Puff");
    Emitter& particles = puff->Add<Emitter>();
    // Without looping, new particles stop at 0.2 s and each lives 0.3 s, so the last is gone at
    // about 0.5 s. The checks at 0.4 s and 0.7 s stand on either side of that.
    particles.loop = false;
    particles.duration = 0.2f;
    particles.lifetime = {0.3f, 0.3f};
    puff->Add<ParticleKiller>();
    RunSeconds(0.4f);
    ASSERT_TRUE(puff) << "its particles are still out";
    RunSeconds(0.3f);
    EXPECT_FALSE(puff);
    const Ref<SceneObject> bare = SceneObject::Create("Bare");
    bare->Add<ParticleKiller>();
    RunSeconds(1);
    EXPECT_TRUE(bare) << "nothing to wait for: it stays";
}

TEST_F(Props, AnEffectStartsWhereThePlayerWalksInAndStopsMakingMoreAsHeLeaves) {
    SceneObject& spring = SceneObject::Create("Spring", {10, 0, 0});
    spring.Add<Collider>(BoxShape{{2, 2, 2}}).SetTrigger(true);
    SceneObject& mist = SceneObject::Create("Mist");
    Emitter& particles = mist.Add<Emitter>();
    // With a second to live, particles made just before he leaves are still out 0.2 s later, which
    // tells an emitter that stopped from one that was cleared.
    particles.lifetime = {1, 1};
    mist.SetActive(false);
    spring.Add<ParticleParentSetStartTrigger>().ParticleObj = mist;
    SceneObject& player = SceneObject::Create("Player", {10, 5, 0});
    player.tag = "Player";
    player.Add<Collider>(SphereShape{0.3f});
    player.Add<PhysicsBody>().SetUsesGravity(false);
    player.transform.SetPosition({10, 0, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(mist.Parent(), spring);
    EXPECT_TRUE(mist.IsActive());
    EXPECT_TRUE(particles.IsPlaying());
    player.transform.SetPosition({10, 5, 0});
    RunSeconds(0.2f);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_TRUE(particles.IsAlive()) << "what is out fades on its own";
}

TEST_F(Props, AnEffectOnACharacterLeavesItTenSecondsAfterShowingOrJustAfterBeingPutAway) {
    SceneObject& owner = SceneObject::Create("Student");
    SceneObject& shown = owner.AddChild("Shown");
    shown.Add<ParticleRemoverOnActiveFalse>();
    SceneObject& putAway = owner.AddChild("PutAway");
    putAway.Add<ParticleRemoverOnActiveFalse>();
    RunSeconds(1);
    putAway.SetActive(false);
    RunSeconds(0.2f);
    EXPECT_FALSE(putAway.Parent());
    EXPECT_EQ(shown.Parent(), owner);
    RunSeconds(ParticleRemoverOnActiveFalse::kShownSeconds - 1.4f);
    EXPECT_EQ(shown.Parent(), owner);
    RunSeconds(0.4f);
    EXPECT_FALSE(shown.Parent());
    EXPECT_FALSE(shown.IsActiveSelf());
}

TEST_F(Props, ASpriteTurnsToTheCameraOnlyAboutTheUpright) {
    SceneObject& eye = SceneObject::Create("Camera", {0, 5, -10});
    eye.tag = "MainCamera";
    eye.Add<Camera>();
    SceneObject& sprite = SceneObject::Create("Sprite", {0, 1, 0});
    sprite.Add<BillBoard>();
    RunSeconds(0.1f);
    // From sprite to camera is (0, 4, -10). With the height dropped, that points along (0, 0, -1);
    // a sprite that tilted as well would show a y of about 0.37 here.
    EXPECT_THAT(sprite.transform.Forward(), IsNear(Vec3{0, 0, -1}, 1e-3f));
    eye.transform.SetPosition({10, 5, 0});
    RunSeconds(0.1f);
    EXPECT_THAT(sprite.transform.Forward(), IsNear(Vec3{1, 0, 0}, 1e-3f));
}

TEST_F(Props, FlipBookWaterGoesRoundItsPicturesAtItsRate) {
    SceneObject& water = SceneObject::Create("Water");
    WaterAnim2& flip = water.Add<WaterAnim2>();
    flip.Textures.resize(8);
    flip.fps = 8;
    RunFrames();
    const int start = flip.counter;
    EXPECT_EQ(flip.tlength, 8);
    RunSeconds(0.5f);
    // Adding 8 before the remainder keeps the difference from going negative when the counter has
    // wrapped. From 6 round to 2 it gives (2 - 6 + 8) % 8 = 4, half the pictures in half a second.
    EXPECT_EQ((flip.counter - start + 8) % 8, 4);
    RunSeconds(0.5f);
    EXPECT_EQ(flip.counter, start) << "once round a second";
}

TEST_F(Props, ACreatureSquashesForSixFramesAndRestsOrIsClearedWhileThePlayerIsFar) {
    const Ref<SceneObject> jelly = SceneObject::Create("Mochi", {0, 0.5f, 0});
    jelly->transform.SetLocalScale({1, 2, 1});
    CharaMove& move = jelly->Add<CharaMove>();
    move.JellyAnime = true;
    move.JellyAnimeON = true;
    // The hub is not counting frames here: each frame's slot is set by hand.
    const auto frameOnSlot = [&](int slot) {
        *SystemManager::FrameCnt = slot;
        RunFrames();
        return jelly->transform.LocalScale().y;
    };
    std::vector<float> heights;
    // The third call, with i at 2, runs on slot 5 and leaves the height at the 0.7 of the call
    // before. The other six move the squash on, and it ends at a height of 1 although the creature
    // began at 2.
    for (int i = 0; i < 7; ++i) heights.push_back(frameOnSlot(i == 2 ? 5 : 0));
    EXPECT_EQ(heights, (std::vector<float>{0.9f, 0.7f, 0.7f, 0.67f, 0.66f, 0.8f, 1})) << "slot 5 only looks about";
    EXPECT_FALSE(move.JellyAnimeON);

    PlayerAt({0, 0, 30});
    frameOnSlot(15);
    EXPECT_FALSE(move.loopON) << "900 away in squares";
    move.DistantDestroy = true;
    *SystemManager::FrameCnt = 5;
    // Run directly and not through frameOnSlot, which reads the creature's scale after the frame;
    // by then there is no creature to read.
    RunFrames();
    EXPECT_FALSE(jelly);
}

TEST_F(Props, FogClosesInWhereAskedAndClearsElsewhereExceptAtMidnight) {
    hub->skyboxMaterial_Morning = SceneObject::Create("Sky").Add<Atmosphere>();
    const auto volume = [](const char* name, float x, bool on) -> SceneObject& {
        SceneObject& box = SceneObject::Create(name, {x, 0, 0});
        box.Add<Collider>(BoxShape{{2, 2, 2}}).SetTrigger(true);
        box.Add<FogTrigger>().FogON = on;
        return box;
    };
    volume("Tunnel", 0, true);
    volume("Exit", 10, false);
    SceneObject& player = SceneObject::Create("Player", {0, 10, 0});
    player.tag = "Player";
    player.Add<Collider>(SphereShape{0.3f});
    player.Add<PhysicsBody>().SetUsesGravity(false);
    const auto walkTo = [&](float x) {
        player.transform.SetPosition({x, 0, 0});
        RunSeconds(0.1f);
    };
    const Atmosphere::Fog& fog = hub->skyboxMaterial_Morning->fog;
    walkTo(0);
    EXPECT_TRUE(fog.on);
    EXPECT_EQ(fog.color, kBlack);
    EXPECT_EQ(fog.end, 70);
    walkTo(10);
    EXPECT_FALSE(fog.on);
    walkTo(0);
    hub->isMidnightOn = true;
    walkTo(10);
    EXPECT_TRUE(fog.on) << "midnight keeps it";
    hub->isMidnightOn = false;

    // A car brings the fog in only with the player at its wheel.
    player.transform.SetPosition({0, 30, 0});
    SceneObject& car = SceneObject::Create("Car", {10, 30, 0});
    car.tag = "Car";
    car.Add<Collider>(BoxShape{{1, 1, 1}});
    car.Add<PhysicsBody>().SetUsesGravity(false);
    CarInput& input = car.Add<CarInput>();
    // At y 30 he is out of the Exit box, where midnight left him standing with the fog still on.
    // Stepping to x 10 afterwards is then a new entry, and this time it clears.
    RunSeconds(0.1f);
    walkTo(10);  // clears it
    // The empty car goes first, while the fog is clear; after the driven one the fog would be on
    // already and the empty case would prove nothing. Lifting the car back to y 30 makes the next
    // drop a fresh entry.
    for (const bool driven : {false, true}) {
        input.SetEnabled(driven);
        car.transform.SetPosition({10, 30, 0});
        RunSeconds(0.1f);
        car.transform.SetPosition({0, 0, 0});
        RunSeconds(0.1f);
        EXPECT_EQ(fog.on, driven) << (driven ? "driven in" : "rolled in empty");
    }
}

TEST_F(Props, TheFrameRateCountsFramesDrawnInRealTimeEvenWhilePaused) {
    FPSCounter& counter = hub->Object().Add<FPSCounter>();
    Label& label = SceneObject::Create("FPS").Add<Label>();
    counter.m_text = label;
    // With game time stopped, a count that leaned on scaled time would get no further, so the 30
    // has to come from real time.
    Clock::SetTimeScale(0);
    RunSeconds(0.6f);
    EXPECT_DOUBLE_EQ(*SystemManager::NowFPS, 30);
    EXPECT_EQ(label.text, " 30");
    counter.ON = false;
    RunSeconds(0.6f);
    EXPECT_FALSE(label.IsEnabled());
    // The scale belongs to the Clock, not to this test's objects, so it is put back before
    // leaving.
    Clock::SetTimeScale(1);
}

}  // namespace
}  // namespace kiramo
