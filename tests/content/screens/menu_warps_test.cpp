#include "content/screens/menu_warps.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "content/town/town_plan.h"
#include "core/flow/fade_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "platform/character/abilities/die_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/character/respawner.h"
#include "platform/render/camera.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"
#include "town/town_walk.h"

// The game menu's warp and character buttons, tapped in the town on a small menu of their own.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

/// Opens the game menu by its button on the HUD.
void OpenMenu(Playthrough& play) {
    play.Tap("Setting");
    play.Wait(0.1f);
}

float Flat(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2{a.x, a.z}, Vec2{b.x, b.z});
}

TEST(WarpMenu, EveryWarpButtonPutsThePlayerOnTheFloorOfItsPlaceWithTheCameraBehind) {
    Playthrough play({.registerContent = RegisterTownWalk});
    play.Wait(0.2f);
    const SystemManager& hub = *SystemManager::Instance;
    const char* const captions[] = {"School gate",
                                    "School entrance",
                                    "School 2nd floor",
                                    "School 3rd floor",
                                    "School rooftop",
                                    "Gym",
                                    "Sports ground",
                                    "School pool",
                                    "Convenience store",
                                    "Girl's home",
                                    "Boy's home",
                                    "Cafe",
                                    "Cake shop",
                                    "Brelto Corporation",
                                    "Hospital",
                                    "Police box",
                                    "Sushi shop",
                                    "Park",
                                    "Fairground",
                                    "Ironworks",
                                    "Car repair shop",
                                    "Harbour",
                                    "Chapel",
                                    "Gang tower",
                                    "Promenade",
                                    "Shrine"};
    const char* const places[] = {"SchlGate",
                                  "SchlEntrance",
                                  "Schl2F",
                                  "Schl3F",
                                  "SchlOkujou",
                                  "SchlGym",
                                  "SchlGround",
                                  "SchlPool",
                                  "ConvenienceStore",
                                  "Home",
                                  "HomeBoy",
                                  "Cafe1",
                                  "CakeShop",
                                  "BreltoCorporation",
                                  "Hospital",
                                  "Koban",
                                  "Sushi",
                                  "Park1",
                                  "Yuenchi",
                                  "Tekkoujo",
                                  "CarRepairShop",
                                  "Harbor",
                                  "Chapel",
                                  "Momogumi",
                                  "Yuhodo",
                                  "Jinja"};
    for (int k = 0; k < TownPlan::kWarpPointCount; ++k) {
        SCOPED_TRACE(places[k]);
        const Spot& spot = TownPlan::WarpPointNamed(places[k]).spot;
        OpenMenu(play);
        play.Tap(captions[k]);
        EXPECT_EQ(Clock::TimeScale(), 1) << "the menu closed and time runs again";
        EXPECT_THAT(play.Controls(), Contains("MoveStick"));
        play.Wait(1.5f);
        const SceneObject& player = *hub.m_Character;
        const Vec3 at = player.transform.Position();
        EXPECT_LT(Flat(at, spot.position), 0.3f);
        EXPECT_NEAR(at.y, spot.position.y, 0.35f) << "stood on the floor, not through it or on something";
        EXPECT_TRUE(player.Get<CharacterMover>()->IsGrounded());
        const Ref<Camera> camera = Camera::Main();
        ASSERT_TRUE(camera);
        EXPECT_LT(glm::distance(camera->GetTransform().Position(), at), 6) << "the camera came along";
    }
}

TEST(CharacterMenu, TheButtonsPlayGirlBoyAndChildInTurnAndALockedOneIsUnlockedFirst) {
    Playthrough play({.registerContent = RegisterTownWalk});
    play.Wait(0.2f);
    const SystemManager& hub = *SystemManager::Instance;
    const auto expectPlayed = [&](int entry) {
        const Ref<SceneObject> played = hub.ChangeCharacter[entry];
        EXPECT_EQ(hub.m_Character, played);
        EXPECT_EQ(hub.m_CharaNum, entry);
        EXPECT_EQ(FindAllByTag("Player").size(), 1u);
        EXPECT_EQ(hub.m_CameraController->Character(), played);
        EXPECT_LT(glm::distance(Camera::Main()->GetTransform().Position(), played->transform.Position()), 6);
    };

    OpenMenu(play);
    EXPECT_THAT(play.Texts(), Contains("Locked: tap to unlock"));
    play.Tap("Boy");
    play.Tap("Back");
    play.Wait(1);
    expectPlayed(0);

    // The child starts locked: the button offers her, and does not play her yet.
    OpenMenu(play);
    play.Tap("Sora (child)");
    play.Wait(0.2f);
    expectPlayed(0);
    play.Tap("Unlock");
    play.Wait(0.2f);
    EXPECT_THAT(play.Controls(), Not(Contains("Unlock")));
    EXPECT_TRUE(SaveGameManager::Instance->Unlock_Chara[2]);
    EXPECT_THAT(play.Texts(), Not(Contains("Locked: tap to unlock")));
    expectPlayed(0);
    play.Tap("Sora (child)");
    play.Tap("Back");
    play.Wait(1);
    expectPlayed(2);
    OpenMenu(play);
    play.Tap("Girl");
    play.Tap("Back");
    play.Wait(1);
    expectPlayed(1);
}

/// Knocks the played character out, with what a body needs to fall and get up again.
void KnockOutThePlayer() {
    SceneObject& player = *SystemManager::Instance->m_Character;
    if (!player.Get<Health>()) {
        player.Add<Health>();
        player.Add<Respawner>().timedRespawn = false;
    }
    player.Get<Health>()->Kill();
    SystemManager::Instance->ShowCanvasPlayVideoAd();
}

void IntoTown(Playthrough& play) {
    play.Tap("NewGame");
    play.Tap("Start");
    play.Wait(12);
    ASSERT_EQ(Scenes::CurrentName(), "townmain");
}

TEST(RespawnOffer, GettingUpClosesTheTownsOfferAndGivesTheControlsBackOnEveryVisit) {
    Playthrough play;
    play.Tap("Agree");
    play.Wait(4);
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        IntoTown(play);
        KnockOutThePlayer();
        play.Wait(0.5f);
        EXPECT_THAT(play.Controls(), Contains("GetUp"));
        EXPECT_THAT(play.Controls(), Not(Contains("MoveStick")));

        play.Tap("GetUp");
        play.Wait(0.5f);
        EXPECT_THAT(play.Controls(), Not(Contains("GetUp")));
        EXPECT_THAT(play.Controls(), Contains("MoveStick"));
        EXPECT_GT(SystemManager::Instance->m_Character->Get<Health>()->CurrentHealth(), 0);

        FadeManager::Instance()->LoadScene("Title", 0);
        play.Wait(2);
    }
}

TEST(RespawnOffer, ClosingTheMenuWhileKnockedOutOffersItAgainAndItsTitleButtonGoesBackToTheTitle) {
    Playthrough play;
    play.Tap("Agree");
    play.Wait(4);
    IntoTown(play);
    KnockOutThePlayer();
    play.Wait(0.5f);
    play.Tap("BackToTitle");
    play.Wait(1);
    EXPECT_EQ(Scenes::CurrentName(), "Title");

    IntoTown(play);
    SystemManager::Instance->m_Character->Get<Health>()->Kill();
    play.Tap("Setting");
    play.Tap("Back");
    EXPECT_THAT(play.Controls(), Contains("GetUp")) << "the menu closed on a knocked-out player";
    EXPECT_THAT(play.Controls(), Not(Contains("MoveStick")));
}

}  // namespace
}  // namespace kiramo
