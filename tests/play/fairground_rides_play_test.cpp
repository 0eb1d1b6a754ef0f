#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/student_manager/student_manager.h"
#include "content/kits/spots.h"
#include "content/town/town.h"
#include "conversation/item_sub.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_mover.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "support/town_steps.h"
#include "world/fairground/balloon.h"
#include "world/fairground/coaster.h"
#include "world/fairground/ride_controls.h"
#include "world/fairground/turning_parts.h"
#include "world/minigames/run_companion.h"
#include "world/minigames/waterway_gates.h"

// The fairground's turning rides as a player meets them: walking up with the stick, sitting down with Action,
// riding round, getting off and walking away. With KIRAMO_SHOTS naming a folder, pictures are written there.
namespace kiramo {
namespace {

/// The swan pond's north kerb, along which its landing stage stands.
constexpr float kPondNorth = -86;

class FairgroundRidesPlay : public testing::Test {
protected:
    FairgroundRidesPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr, .width = 1280, .height = 720}) {
        play.NewGame();
        play.Wait(3);
    }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    Sit& PlayerSit() const { return *Player().Get<Sit>(); }
    Vec3 At() const { return Player().transform.Position(); }
    static bool Earned(Trophy::ID id) { return TrophyManager::Instance()->MissionCheck(id); }

    bool WalkTo(const Vec3& target, float within, float seconds = 20) {
        return TownSteps::WalkTo(play, target, within, seconds);
    }
    void GetUp() { TownSteps::GetUp(play); }
    /// A classmate who likes the player enough to follow her, brought to her side.
    SceneObject& Follower(int id) {
        SceneObject& friendBody = ActiveBodyOf(id);
        const Vec3 beside = At() + Vec3{1.2f, 0, -0.8f};
        friendBody.Get<CharacterMover>()->SetPosition(beside);
        friendBody.Get<CharacterStatus>()->AddLike(SystemManager::Instance->m_CharacterStatus->ID, 80);
        play.Wait(CharacterStatus::kMoodCheckSeconds + 1);
        EXPECT_EQ(friendBody.Get<CharacterAI>()->isMoveMode, CharacterAI::MoveMode::Defend) << "she follows";
        return friendBody;
    }
    bool BoardASwan() { return TownSteps::BoardASwan(play); }
    /// Round the pond in a swan, getting up as it passes the landing stage. Whether she got out there.
    bool GetOutAtTheLandingStage() {
        for (int i = 0; i < 2400; ++i) {
            play.Wait(kStep);
            if (std::abs(At().x + 202) < 1 && At().z > -92.5f) {
                GetUp();
                if (!PlayerSit().IsActive()) return true;
            }
        }
        return false;
    }
    bool BoardAGondola(int waitSteps) { return TownSteps::BoardAGondola(play, waitSteps); }
    static Ref<SceneObject> NearestCup() { return TownSteps::NearestCup(); }
    /// On the cups' platform: to the side of the nearest cup as it comes round.
    void WalkToTheNearestCup() {
        const Ref<SceneObject> cup = NearestCup();
        ASSERT_TRUE(cup);
        WalkTo(cup->transform.Position(), 1.7f, 4);
    }
    void Shot(const std::string& name) { ShotIfAsked(play, name); }
    bool Shows(const std::string& text) const {
        const std::vector<std::string> texts = play.Texts();
        return std::ranges::find(texts, text) != texts.end();
    }

    static constexpr float kStep = 0.1f;
    Playthrough play;
};

TEST_F(FairgroundRidesPlay, TheCoffeeCupsAreBoardedRiddenAndLeftByTapsWithAFriend) {
    play.Place({-111, 0.05f, -176}, 0);
    play.Wait(0.5f);
    SceneObject& mate = Follower(17);
    Shot("cups_1_arriving");
    // Up the way in and onto the platform, which then carries her on.
    WalkTo({-111, 0, -157.5f}, 1.2f, 10);
    play.Wait(0.3f);
    ASSERT_TRUE(Player().Parent()) << "stuck at " << At().x << ", " << At().z;
    EXPECT_EQ(Player().Parent()->name, "Cup platform") << "the platform carries her";

    // To the nearest cup, as it comes round, and into it.
    WalkToTheNearestCup();
    play.Tap("Action");
    play.Wait(1.5f);
    ASSERT_TRUE(PlayerSit().IsActive() && PlayerSit().isSat) << "seated";
    EXPECT_NE(PlayerSit().m_SitObject->Object().name.find("CupColl"), std::string::npos);
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_CoffeeCup));
    EXPECT_TRUE(Shows(TrophyManager::ToastText(Trophy::ID::Yuenchi_CoffeeCup))) << "with its toast";
    Shot("cups_2_trophy_toast");

    // Round it goes, and she with it, on her place; her friend takes a seat beside her.
    const Vec3 before = At();
    play.Wait(3);
    const Transform& place = *PlayerSit().m_SitObject->SitPoints[static_cast<std::size_t>(PlayerSit().Sitting)];
    EXPECT_GT(glm::distance(before, At()), 1) << "carried round";
    EXPECT_LT(glm::distance(place.Position(), At()), 0.05f) << "and kept on her place";
    play.Wait(4);
    const Ref<Sit> mateSit = mate.Get<Sit>();
    EXPECT_TRUE(mateSit->IsActive()) << "her friend sits too";
    EXPECT_LT(glm::distance(mate.transform.Position(), At()), 3.5f) << "near her";
    Shot("cups_3_riding_with_a_friend");

    // Off, out of the cup and the ride, and away.
    GetUp();
    play.Wait(0.5f);
    EXPECT_FALSE(PlayerSit().IsActive());
    ASSERT_TRUE(WalkTo({-111, 0, -172}, 1, 25)) << "out by the way in";
    EXPECT_FALSE(Player().Parent()) << "let go by the ride";
    Shot("cups_4_walked_away");
    EXPECT_EQ(SystemManager::Instance->m_CharacterStatus->ID, 8);
}

TEST_F(FairgroundRidesPlay, TheCupsSpeedSwitchAsksAndTheRideTurnsFasterAndSlowerAgain) {
    const Ref<AnimeRotate> platform = FindByName("Cup platform")->Get<AnimeRotate>();
    const auto turned = [&] {
        const float from = platform->Kaiten;
        play.RunFrames(15);
        return std::abs(std::remainder(platform->Kaiten - from, 360.0f));
    };
    play.Place({-106.6f, 0.05f, -168}, 0);
    play.Wait(0.5f);
    const float before = turned();
    ASSERT_GT(before, 1) << "it turns at its own pace";
    WalkTo({-106.6f, 0, -161.3f}, 0.3f, 8);
    play.Wait(0.3f);
    EXPECT_TRUE(Shows("0   /      [ SPEED  0.12 ]     /   0.6"));
    Shot("cups_5_speed_panel");
    play.Tap("SPEED UP");
    play.Wait(0.5f);
    EXPECT_NEAR(platform->speed, 0.24f, 1e-4f) << "a step of its own speed";
    EXPECT_GT(turned(), 1.8f * before) << "it turns twice as fast";
    Shot("cups_6_whirling");
    // Out of the switch and in again, to slow it down.
    WalkTo({-106.6f, 0, -166}, 0.3f, 8);
    WalkTo({-106.6f, 0, -161.3f}, 0.3f, 8);
    play.Wait(0.3f);
    play.Tap("SPEED DOWN");
    play.Wait(0.5f);
    EXPECT_NEAR(platform->speed, 0.12f, 1e-4f);
}

TEST_F(FairgroundRidesPlay, TheBigWheelIsBoardedAtItsFootRiddenUpAndLeftAtTheDeckAgain) {
    play.Place({-127, 0.05f, -118.5f}, -90);
    play.Wait(0.5f);
    SceneObject& mate = Follower(17);
    ASSERT_TRUE(WalkTo({-140.9f, 0, -118.5f}, 0.25f)) << "over the steps and across the deck";
    // Facing the wheel, she waits for a gondola to come down to the deck.
    const auto lowest = [] {
        Ref<SceneObject> best;
        for (const Ref<KanranSyaGondoraRigidPivot>& g : FindAll<KanranSyaGondoraRigidPivot>())
            if (!best || g->GetTransform().Position().y < best->transform.Position().y) best = g->Object();
        return best;
    };
    for (int i = 0; i < 400; ++i) {
        const Vec3 pivot = lowest()->transform.Position();
        if (std::abs(pivot.z - At().z) < 0.4f) break;
        play.Wait(kStep);
    }
    play.Tap("Action");
    play.Wait(1.5f);
    ASSERT_TRUE(PlayerSit().IsActive() && PlayerSit().isSat) << "in a gondola";
    EXPECT_NE(PlayerSit().m_SitObject->Object().name.find("Kanransya"), std::string::npos);
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_Kanransya));
    Shot("wheel_1_boarded");
    play.Wait(4);
    EXPECT_TRUE(mate.Get<Sit>()->IsActive()) << "her friend rides along";

    // Up it goes; she cannot climb out up there.
    play.Wait(25);
    EXPECT_GT(At().y, 8) << "high over the fair";
    Shot("wheel_2_high_up");
    GetUp();
    EXPECT_TRUE(PlayerSit().IsActive()) << "no getting out in mid-air";

    // Round and down to the deck again, and out.
    for (int i = 0; i < 1200 && At().y > 0.6f; ++i) play.Wait(kStep);
    GetUp();
    play.Wait(0.5f);
    EXPECT_FALSE(PlayerSit().IsActive()) << "out at the deck";
    EXPECT_GT(At().y, 0.3f) << "standing on it";
    ASSERT_TRUE(WalkTo({-127, 0, -118.5f}, 1)) << "and away";
    Shot("wheel_3_walked_away");
}

TEST_F(FairgroundRidesPlay, TheWheelLightsUpAtNightAndItsSwitchSpeedsItUp) {
    play.SetClock(18, 30);
    play.Wait(3);
    const Ref<SceneObject> lights = FindByName("YuenchiKanranLight");
    ASSERT_TRUE(lights) << "the wheel's lights are on after dark";
    play.Place({-127, 0.05f, -125.5f}, -90);
    play.Wait(0.5f);
    Shot("wheel_4_night");
    const Ref<AnimeRotate> wheel = FindByName("Kanransya")->Get<AnimeRotate>();
    WalkTo({-135.8f, 0, -125.5f}, 0.3f, 10);
    play.Wait(0.3f);
    play.Tap("SPEED UP");
    play.Wait(0.5f);
    EXPECT_NEAR(wheel->speed, 0.075f, 1e-4f);
}

TEST_F(FairgroundRidesPlay, SavingWarpingAndSwitchingOnATurningCupLeaveNoFault) {
    play.Place({-111, 0.05f, -176}, 0);
    play.Wait(0.5f);
    const auto board = [this] {
        WalkTo({-111, 0, -157.5f}, 1.2f, 10);
        const Ref<SceneObject> cup = NearestCup();
        for (int attempt = 0; attempt < 3 && !PlayerSit().IsActive(); ++attempt) {
            WalkTo(cup->transform.Position(), 1.7f, 4);
            WalkTo(cup->transform.Position(), 0, 0.2f);  // A nudge toward it, to face it.
            play.Tap("Action");
            play.Wait(1.5f);
        }
        return PlayerSit().IsActive();
    };
    ASSERT_TRUE(board());
    play.Tap("Save");
    play.Wait(3);
    EXPECT_TRUE(PlayerSit().IsActive()) << "saving leaves her riding";
    play.Tap("Setting");
    play.Tap("WarpConvenienceStore");
    play.Wait(2);
    EXPECT_FALSE(PlayerSit().IsActive()) << "warped off the ride";
    EXPECT_FALSE(Player().Parent());
    EXPECT_GT(glm::distance(At(), Vec3{-111, 0, -153}), 50);
    WalkTo(At() + Vec3{0, 0, 4}, 0.5f, 4);
    // Back, on again, and a switch to the other of the pair while she rides.
    play.Place({-111, 0.05f, -176}, 0);
    play.Wait(0.5f);
    ASSERT_TRUE(board());
    SceneObject& rider = Player();
    play.Tap("Setting");
    play.Tap("Chara0");
    play.TapIfShown("Back");
    play.Wait(3);
    EXPECT_NE(&Player(), &rider) << "the other one is played";
    play.Wait(5);
    EXPECT_EQ(play.State().find("\"faults\":0") != std::string::npos, true);
}

TEST_F(FairgroundRidesPlay, TheSwansComeOutAndOneIsBoardedAtTheLandingStageRiddenRoundAndLeftThere) {
    play.Place({-202, 0.05f, -60}, 180);
    play.Wait(1);
    const Ref<SwanManager> swans = SwanManager::Instance;
    ASSERT_TRUE(swans);
    EXPECT_TRUE(swans->SwanS.back()->IsActiveSelf()) << "out on the pond as she comes";
    SceneObject& mate = Follower(17);
    ASSERT_TRUE(WalkTo({-202, 0, -89.9f}, 0.3f)) << "up onto the landing stage";
    Shot("swan_1_landing_stage");
    ASSERT_TRUE(BoardASwan()) << "in a swan";
    EXPECT_NE(PlayerSit().m_SitObject->Object().name.find("SwanBoat"), std::string::npos);
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_SwanBoat));
    const Vec3 boarded = At();
    play.Wait(10);
    EXPECT_GT(glm::distance(boarded, At()), 5) << "out on the water";
    const Ref<Sit> mateSit = mate.Get<Sit>();
    EXPECT_TRUE(mateSit->IsActive() && mateSit->m_SitObject == PlayerSit().m_SitObject) << "her friend sits beside her";
    Shot("swan_2_on_the_water");
    GetUp();
    EXPECT_TRUE(PlayerSit().IsActive()) << "no getting out onto the water";
    // Round the pond and back by the stage, where she gets out.
    ASSERT_TRUE(GetOutAtTheLandingStage()) << "out at the landing stage";
    play.Wait(0.5f);
    EXPECT_GT(At().y, 0.5f) << "on the stage, not in the water";
    ASSERT_TRUE(WalkTo({-202, 0, -70}, 1)) << "and away";
    Shot("swan_3_walked_off");
    EXPECT_FALSE(mateSit->IsActive()) << "her friend gets out with her";
    // Up on the stage, or following her off it past the pond's north kerb.
    const Vec3 mateAt = mate.transform.Position();
    EXPECT_TRUE(mateAt.y > 0.3f || mateAt.z > kPondNorth)
        << "onto the stage or the bank, not into the water, at " << mateAt.x << "," << mateAt.y << "," << mateAt.z;
    // Out by the gate, the swans that no one rides are put away.
    play.Place({-62, 0.05f, -30}, 90);
    WalkTo({-54, 0, -30}, 0.5f, 6);
    play.Wait(0.5f);
    EXPECT_FALSE(swans->SwanS.front()->IsActiveSelf());
}

TEST_F(FairgroundRidesPlay, TheCrowdSpinsOnTheStageOnTheWalkAndTheFairsMusicPlaysInside) {
    play.Place({-70, 0.05f, -30}, -90);
    play.Wait(1);
    EXPECT_EQ(SystemManager::Instance->Sound_BGM_MainID, SystemManager::BGM_MainID::Yuenchi);
    WalkTo({-93, 0, -27}, 0.5f);
    const Ref<RollingEnterTrigger> stage = FindFirst<RollingEnterTrigger>();
    ASSERT_TRUE(stage);
    bool spun = false;
    for (int i = 0; i < 5400 && !spun; ++i) {
        play.RunFrames(1);
        spun = stage->cnt > 0;
    }
    ASSERT_TRUE(spun) << "someone of the crowd stepped on";
    const Ref<CharacterMover> rider = stage->rbccS.back();
    play.RunFrames(30);
    EXPECT_EQ(rider->Object().Parent(), stage->Object()) << "on the stage, turning with it";
    EXPECT_TRUE(rider->Object().Get<GenericAnimation>()->IsActive()) << "arms up with delight";
    EXPECT_EQ(rider->Object().Get<AnimationPlayer>()->StateName(AnimationLayer::Base), "RollingStage");
    Shot("stage_1_spinning");
    float turned = 0;
    for (int i = 0; i < 300 && stage->cnt > 0; ++i) {
        const float before = stage->Kaiten;
        play.RunFrames(1);
        turned += std::abs(stage->Kaiten - before);
    }
    EXPECT_GT(turned, 1) << "the stage turned while she was on it";
    EXPECT_LE(stage->cnt, 0) << "everyone steps off";
    EXPECT_NE(rider->Object().Parent(), stage->Object()) << "and is let go";
    EXPECT_FALSE(stage->IsEnabled()) << "the stage stands still again";
    // Out by the gate, the town's music again.
    WalkTo({-50, 0, -30}, 0.5f);
    play.Wait(0.5f);
    EXPECT_NE(SystemManager::Instance->Sound_BGM_MainID, SystemManager::BGM_MainID::Yuenchi);
}

TEST_F(FairgroundRidesPlay, SwimmingTheCanalThroughItsGatesEitherWayEarnsTheTrophy) {
    const struct { float from, to; } ways[] = {{19.5f, 276}, {324.6f, 44}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.from);
        const Ref<SuiroManager> run = SuiroManager::Instance;
        ASSERT_TRUE(run);
        run->SuiroTuka = 0;
        TrophyManager::Instance()->trophys = TrophyManager::StandardTrophies();
        play.Place({291, 2.25f, way.from}, way.to > way.from ? 0.0f : 180.0f);
        play.Wait(0.5f);
        // Down the canal's steps and along the water, through the four arches.
        ASSERT_TRUE(WalkTo({291, 0, way.to}, 1.5f, 400)) << "stuck at " << At().x << ", " << At().z;
        EXPECT_EQ(run->SuiroTuka, way.to > way.from ? 4 : -4);
        EXPECT_TRUE(Earned(Trophy::ID::Suiro));
        Shot(way.to > way.from ? "gates_1_forward_done" : "gates_2_back_done");
    }
}

TEST_F(FairgroundRidesPlay, KeepingPaceWithTheRunnerOnTheTrackEarnsTheCompanionsTrophyInHisKit) {
    constexpr int kKeita = 64;
    // His class, 2-2, comes into the town a few seconds after the start; in class he counts nobody's company.
    play.Wait(5);
    SceneObject& inUniform = ActiveBodyOf(kKeita);
    ASSERT_TRUE(inUniform.Get<JetMivoTrophyTrigger>());
    EXPECT_FALSE(ActiveBodyOf(1).Get<JetMivoTrophyTrigger>()) << "nor does a classmate of the player's";
    // After school he changes for the athletics club and runs laps of the track.
    play.SetClock(15, 20);
    const auto running = [&] { return ActiveBodyOf(kKeita).Get<CharacterAI>()->AItitle == "Rikujo"; };
    for (int wait = 0; wait < 120 && !running(); ++wait) play.Wait(0.5f);
    ASSERT_TRUE(running());
    SceneObject& keita = ActiveBodyOf(kKeita);
    ASSERT_NE(&keita, &inUniform) << "in his kit, on another body";
    ASSERT_TRUE(keita.Get<JetMivoTrophyTrigger>()) << "his company counts on the body he wears now";
    EXPECT_FALSE(inUniform.Get<JetMivoTrophyTrigger>()) << "and on no other";
    // He runs faster than she does: met a few steps up the track, where he comes by, and run along with as far as
    // she can keep up.
    const Vec3 from = keita.transform.Position();
    play.Wait(0.2f);
    const Vec3 way = Normalized(keita.transform.Position() - from);
    play.Place(keita.transform.Position() + way * 5.0f + Vec3{0, 0.05f, 0}, YawOf(-way));
    for (int i = 0; i < 300 && !Earned(Trophy::ID::JetMivoRun); ++i) {
        WalkTo(keita.transform.Position(), 1.6f, kStep);
        play.Wait(kStep);
    }
    EXPECT_TRUE(Earned(Trophy::ID::JetMivoRun));
    Shot("companion_1_trophy");
    EXPECT_FALSE(keita.Get<JetMivoTrophyTrigger>()->IsEnabled());
}

TEST_F(FairgroundRidesPlay, TheSpinningPlateFoundByTheGateAndPutDownOnTheWalkSpinsTheCrowd) {
    play.Place({-62, 0.05f, -30}, -90);
    play.Wait(0.5f);
    Ref<SceneObject> found;
    for (const Ref<ItemSub>& item : FindAll<ItemSub>())
        if (item->Object().name.find("Item_SpinningPlate") != std::string::npos &&
            !item->Object().Parent()->Get<CharacterStatus>())
            found = item->Object();
    ASSERT_TRUE(found) << "lying inside the gate";
    WalkTo(found->transform.Position(), 0.2f, 10);
    play.Wait(0.5f);
    const auto& items = *SystemManager::Instance->m_CharacterStatus->items;
    ASSERT_EQ(items.size(), 1u) << "picked up";
    // Out onto the middle of the walk, where the crowd goes by, and put down.
    WalkTo({-80, 0, -30}, 0.3f);
    WalkTo({-81, 0, -30}, 0, 0.2f);
    play.Tap("Item");
    play.Tap("Spinning Plate");
    play.Wait(1);
    Ref<RollingEnterTrigger> plate;
    for (const Ref<RollingEnterTrigger>& stage : FindAll<RollingEnterTrigger>())
        if (stage->Object().name == "Spinning plate") plate = stage;
    ASSERT_TRUE(plate) << "it lies on the walk as a plate to stand on";
    EXPECT_LT(std::abs(plate->GetTransform().Position().y - 0.03f), 0.1f);
    WalkTo({-76, 0, -33}, 0.3f);
    bool spun = false;
    for (int i = 0; i < 5400 && !spun; ++i) {
        play.RunFrames(1);
        spun = plate->cnt > 0;
    }
    ASSERT_TRUE(spun) << "someone of the crowd stepped on";
    play.RunFrames(5);
    Shot("plate_1_spinning");
    EXPECT_EQ(plate->rbccS.back()->Object().Parent(), plate->Object());
}

TEST_F(FairgroundRidesPlay, SavingAndSwitchingInAGondolaOnTheWayUpLeaveNoFault) {
    play.Place({-127, 0.05f, -118.5f}, -90);
    play.Wait(0.5f);
    ASSERT_TRUE(WalkTo({-140.9f, 0, -118.5f}, 0.25f));
    ASSERT_TRUE(BoardAGondola(200)) << "in a gondola";
    play.Wait(8);
    play.Tap("Save");
    play.Wait(3);
    EXPECT_TRUE(PlayerSit().IsActive()) << "saving leaves her riding";
    SceneObject& rider = Player();
    const Ref<Sit> riderSit = rider.Get<Sit>();
    play.Tap("Setting");
    play.Tap("Chara0");
    play.TapIfShown("Back");
    play.Wait(5);
    EXPECT_NE(&Player(), &rider) << "the other one is played";
    EXPECT_TRUE(riderSit->IsActive()) << "the one left rides on";
    play.Wait(5);
    EXPECT_NE(play.State().find("\"faults\":0"), std::string::npos);
}

TEST_F(FairgroundRidesPlay, SavingSwitchingAndWarpingOutOfASwanOnThePondLeaveNoFault) {
    play.Place({-202, 0.05f, -60}, 180);
    play.Wait(1);
    ASSERT_TRUE(WalkTo({-202, 0, -89.9f}, 0.3f));
    ASSERT_TRUE(BoardASwan());
    play.Wait(8);
    SceneObject& rider = Player();
    const Ref<SceneObject> swan = PlayerSit().m_SitObject->Object().Parent();
    ASSERT_TRUE(swan);
    play.Tap("Save");
    play.Wait(2);
    EXPECT_TRUE(PlayerSit().IsActive()) << "saving leaves her in the swan";
    play.Tap("Setting");
    play.Tap("Chara0");
    play.TapIfShown("Back");
    play.Wait(4);
    EXPECT_NE(&Player(), &rider) << "the other one is played";
    EXPECT_TRUE(rider.Get<Sit>()->IsActive()) << "the one left rides on";
    EXPECT_TRUE(swan->IsActiveSelf()) << "her swan is not put away under her";
    play.Tap("Setting");
    play.Tap("Chara1");
    play.TapIfShown("Back");
    play.Wait(2);
    ASSERT_EQ(&Player(), &rider);
    EXPECT_TRUE(PlayerSit().IsActive()) << "taken over again in the swan";
    play.Tap("Setting");
    play.Tap("WarpYuenchi");
    play.Wait(2);
    EXPECT_FALSE(PlayerSit().IsActive());
    EXPECT_GT(glm::distance(At(), swan->transform.Position()), 20) << "let go by the swan";
    EXPECT_TRUE(WalkTo(At() + Vec3{0, 0, 3}, 0.5f, 4)) << "and walks by the gate";
    EXPECT_NE(play.State().find("\"faults\":0"), std::string::npos);
}

// A whole visit as a player makes it: in by the menu's warp to the gate, and from there on only the stick and the
// buttons, with a friend at her heels, onto every ride that carries the player and off it again.
TEST_F(FairgroundRidesPlay, AVisitFromTheGateRidesEveryRideByTapsAlone) {
    play.Tap("Setting");
    play.Tap("WarpYuenchi");
    play.Wait(2);
    SceneObject& mate = Follower(17);
    const auto route = [&](std::initializer_list<Vec2> points, float within = 0.6f) {
        for (const Vec2& point : points)
            if (!WalkTo({point.x, 0, point.y}, within, 60)) return false;
        return true;
    };
    const auto seated = [&] { return PlayerSit().IsActive() && PlayerSit().isSat; };
    const auto board = [&](float seconds) {
        for (float waited = 0; waited < seconds && !seated(); waited += 1) {
            play.Tap("Action");
            play.Wait(1);
        }
        return seated();
    };
    const auto standUp = [&](float seconds) {
        for (float waited = 0; waited < seconds && PlayerSit().IsActive(); waited += 0.5f) {
            GetUp();
            play.Wait(0.4f);
        }
        return !PlayerSit().IsActive();
    };
    const auto rideUntilStill = [&](float seconds) {
        Vec3 last = At();
        float still = 0;
        for (float waited = 0; waited < seconds && still < 2; waited += 0.5f) {
            play.Wait(0.5f);
            still = glm::distance(At(), last) < 0.01f ? still + 0.5f : 0;
            last = At();
        }
    };

    // The balloon, on its deck south of the main walk, past the spinning stage by the walk's north side (a friend who
    // is caught by it spins on until she is looked at again). On the deck she waits for the balloon to be home and
    // for her friend, and then goes in to the back of the basket.
    ASSERT_TRUE(route({{-90, -27}, {-105, -27}, {-172, -30}, {-172, -58.5f}})) << "to the balloon's deck";
    const Ref<YuenchiKikyuMove> balloon = FindFirst<YuenchiKikyuMove>();
    for (float waited = 0; waited < 90 && balloon->pnum >= 0; waited += 0.5f) play.Wait(0.5f);
    for (float waited = 0; waited < 10 && glm::distance(mate.transform.Position(), At()) > 1.6f; waited += 0.5f)
        play.Wait(0.5f);
    // Once she is in, it lifts off 1.5 s later and carries her away from the spot she walks to.
    WalkTo({-172, 0, -63.4f}, 0.2f, 2.5f);
    play.Wait(1);
    const Ref<SceneObject> basket = FindByName("Balloon");
    EXPECT_EQ(Player().Parent(), basket) << "carried by the balloon";
    EXPECT_EQ(mate.Parent(), basket) << "and her friend with her";
    play.Wait(20);
    EXPECT_GT(At().y, 10) << "up over the fair";
    Shot("visit_1_balloon");
    for (float waited = 0; waited < 90 && balloon->pnum >= 0; waited += 0.5f) play.Wait(0.5f);
    EXPECT_LT(At().y, 1) << "down on the deck again";

    // The coaster, by the pond path and the paved way to its station's steps.
    ASSERT_TRUE(route({{-172, -50}, {-172, -30}, {-202, -30}, {-202, -62}}));
    const Spot steps = FindFirst<TownSpots>()->spots.At("Fairground/Roller coaster/Steps");
    const Spot platform = FindFirst<TownSpots>()->spots.At("Fairground/Roller coaster/Platform");
    ASSERT_TRUE(route({{steps.position.x, steps.position.z},
                       {steps.position.x - 2.3f, steps.position.z},
                       {platform.position.x, platform.position.z},
                       {platform.position.x - 1.5f, platform.position.z}},
                      0.4f))
        << "up the steps and along the platform to its edge";
    ASSERT_TRUE(board(45)) << "on the train";
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_JetCoaster));
    play.Wait(2);
    EXPECT_TRUE(mate.Get<Sit>()->IsActive()) << "her friend beside her";
    play.Wait(20);
    Shot("visit_2_coaster");
    for (float waited = 0;
         waited < 60 &&
         !PlayerSit().m_SitObject->Object().GetInParents<YuenchiWayPointEvent>()->JetBoatPositionResetMove;
         waited += 1)
        play.Wait(1);
    rideUntilStill(20);
    ASSERT_TRUE(standUp(8)) << "off at the station";

    // The swans, from the landing stage at the pond's north end.
    ASSERT_TRUE(route({{steps.position.x - 2.3f, steps.position.z},
                       {steps.position.x, steps.position.z},
                       {-202, -62},
                       {-202, -89.9f}},
                      0.3f));
    ASSERT_TRUE(BoardASwan()) << "in a swan";
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_SwanBoat));
    play.Wait(10);
    Shot("visit_3_swan");
    ASSERT_TRUE(GetOutAtTheLandingStage()) << "out at the landing stage";

    // The big wheel, off the spine.
    ASSERT_TRUE(route({{-202, -70}, {-202, -30}, {-128, -30}, {-128, -118.5f}, {-140.9f, -118.5f}}, 0.3f));
    ASSERT_TRUE(BoardAGondola(400)) << "in a gondola";
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_Kanransya));
    play.Wait(4);
    EXPECT_TRUE(mate.Get<Sit>()->IsActive()) << "her friend rides along";
    play.Wait(26);
    Shot("visit_4_wheel");
    for (int i = 0; i < 1200 && At().y > 0.6f; ++i) play.Wait(kStep);
    ASSERT_TRUE(standUp(3)) << "out at the deck";

    // The coffee cups, off the cross path.
    ASSERT_TRUE(route({{-128, -118.5f}, {-128, -170}, {-111, -170}}, 1.2f));
    WalkTo({-111, 0, -157.5f}, 1.2f, 10);
    play.Wait(0.3f);
    ASSERT_TRUE(Player().Parent()) << "onto the turning platform";
    // The cups come round under her as she goes: the one she made for may have gone by, and she tries the next.
    bool inACup = false;
    for (int tries = 0; tries < 3 && !inACup; ++tries) {
        WalkToTheNearestCup();
        inACup = board(3);
    }
    ASSERT_TRUE(inACup) << "in a cup";
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_CoffeeCup));
    play.Wait(6);
    Shot("visit_5_cups");
    ASSERT_TRUE(standUp(3));
    ASSERT_TRUE(route({{-111, -172}}, 1)) << "out of the cups";

    // And the free fall, at the cross path's west end.
    // At the foot of the steps until the gate opens for the next ride, so that both have time to board.
    ASSERT_TRUE(route({{-174, -170}}, 0.4f));
    const Ref<AnimationPlayer> gate = FindByName("Noriba")->Get<AnimationPlayer>();
    const AnimationParameter shut = gate->Set().Parameter("ON");
    for (float waited = 0; waited < 45 && gate->Value(shut) == 0; waited += 0.5f) play.Wait(0.5f);
    for (float waited = 0; waited < 45 && gate->Value(shut) != 0; waited += 0.5f) play.Wait(0.5f);
    ASSERT_TRUE(route({{-174, -181}}, 0.4f)) << "up the steps and through the gate";
    ASSERT_TRUE(board(8)) << "in the cage";
    EXPECT_TRUE(Earned(Trophy::ID::Yuenchi_FreeFall));
    // She looks for a seat beside her friend now and then, not every moment.
    for (float waited = 0; waited < 10 && !mate.Get<Sit>()->IsActive(); waited += 0.5f) play.Wait(0.5f);
    EXPECT_TRUE(mate.Get<Sit>()->IsActive()) << "her friend takes a seat too";
    for (float waited = 0; waited < 45 && At().y < 25; waited += 0.5f) play.Wait(0.5f);
    EXPECT_GT(At().y, 25) << "hauled up the tower";
    Shot("visit_6_free_fall");
    for (float waited = 0; waited < 20 && At().y > 1; waited += 0.5f) play.Wait(0.5f);
    rideUntilStill(10);
    ASSERT_TRUE(standUp(12)) << "off at the foot";
    ASSERT_TRUE(route({{-174, -170}}, 1)) << "and away";
    EXPECT_NE(play.State().find("\"faults\":0"), std::string::npos);
}

}  // namespace
}  // namespace kiramo
