/*
 * Drives the game menu's warp and character buttons and the offer to a knocked-out player, then
 * checks the hub, camera, body and controls. The warp and character tests start directly in the
 * town and wait after each change for the body and camera to settle. The respawn tests start the
 * whole game and go through the title, because they also leave the town and come back. Helpers
 * open the menu, count padlocks and knock the player out, and all of them act on the current
 * SystemManager, so the town must be loaded first.
 */
#include "content/screens/menu_warps.h"

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "content/town/town_plan.h"
#include "core/flow/fade_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "platform/character/abilities/die_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/follow_camera.h"
#include "platform/character/foot_placement.h"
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

/// The padlocks on the menu's character buttons that are shown.
int LocksShown() {
    // A button may have no mark at all, so the mark is tested before it is asked whether it is
    // active.
    int shown = 0;
    for (const Ref<ButtonAdsPlay>& mark : FindAll<ButtonAdsPlay>())
        shown += mark->PlayMark && mark->PlayMark->IsActive() ? 1 : 0;
    return shown;
}

/// Opens the game menu by its button on the HUD.
void OpenMenu(Playthrough& play) {
    play.Tap("Setting");
    // A short wait lets the menu come up before its marks are counted or its buttons tapped.
    play.Wait(0.1f);
}

// Distance over the ground alone, leaving out height, so that a step or slope does not count.
float Flat(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2{a.x, a.z}, Vec2{b.x, b.z});
}

TEST(WarpMenu, EveryWarpButtonPutsThePlayerOnTheFloorOfItsPlaceWithTheCameraBehind) {
    Playthrough play({.registerContent = RegisterTownWalk});
    play.Wait(0.2f);
    const SystemManager& hub = *SystemManager::Instance;
    // The captions on the buttons, in the same order as the place names below: entry k of both
    // lists is one warp. A new warp point needs an entry at the same index in each.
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
        // The expected position comes from the town plan, so moving a place there needs no change
        // here.
        const Spot& spot = TownPlan::WarpPointNamed(places[k]).spot;
        // Opened anew for every place, because a warp button closes the menu by itself.
        OpenMenu(play);
        play.Tap(captions[k]);
        EXPECT_EQ(Clock::TimeScale(), 1) << "the menu closed and time runs again";
        EXPECT_THAT(play.Controls(), Contains("MoveStick"));
        // Gives the body time to land and the camera time to follow before either is measured.
        play.Wait(1.5f);
        const SceneObject& player = *hub.m_Character;
        const Vec3 at = player.transform.Position();
        EXPECT_LT(Flat(at, spot.position), 0.3f);
        // Height has its own limit, because the check above ignores it and would pass on the wrong
        // floor of the school.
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
    // Checks that the hub, the tag and the camera agree on who is played. The index is that of
    // ChangeCharacter: 0 is the boy, 1 the girl, 2 the child and 4 the cat.
    const auto expectPlayed = [&](int entry) {
        const Ref<SceneObject> played = hub.ChangeCharacter[entry];
        EXPECT_EQ(hub.m_Character, played);
        EXPECT_EQ(hub.m_CharaNum, entry);
        // The one who was played before must lose the tag, or two bodies would count as the
        // player.
        EXPECT_EQ(FindAllByTag("Player").size(), 1u);
        EXPECT_EQ(hub.m_CameraController->Character(), played);
        EXPECT_LT(glm::distance(Camera::Main()->GetTransform().Position(), played->transform.Position()), 6);
    };

    OpenMenu(play);
    EXPECT_EQ(LocksShown(), 2) << "the child's and the cat's";
    play.Tap("Boy");
    // Unlike a warp, choosing a character leaves the menu open, so it is closed by hand.
    play.Tap("Back");
    play.Wait(1);
    expectPlayed(0);

    // The child starts locked: the button offers her, and does not play her yet.
    OpenMenu(play);
    play.Tap("Sora (child)");
    play.Wait(0.2f);
    // The boy is still played: tapping a locked button only brings up the offer.
    expectPlayed(0);
    play.Tap("Unlock");
    play.Wait(0.2f);
    EXPECT_THAT(play.Controls(), Not(Contains("Unlock")));
    EXPECT_TRUE(SaveGameManager::Instance->Unlock_Chara[2]);
    EXPECT_EQ(LocksShown(), 1) << "the cat's mark alone is left";
    // Unlocking does not switch either. The child is played only after her button is tapped a
    // second time.
    expectPlayed(0);
    play.Tap("Sora (child)");
    play.Tap("Back");
    play.Wait(1);
    expectPlayed(2);
    OpenMenu(play);
    // Back to the girl from the child, so that a change is also tried from someone who had to be
    // unlocked.
    play.Tap("Girl");
    play.Tap("Back");
    play.Wait(1);
    expectPlayed(1);
}

TEST(CharacterMenu, TheCatIsUnlockedAndPlayedByItsButtonAndLeavesItsFeetToItself) {
    Playthrough play({.registerContent = RegisterTownWalk});
    play.Wait(0.2f);
    SystemManager& hub = *SystemManager::Instance;
    // Held from the start, so the later checks can show that this same object is the one played.
    const Ref<SceneObject> cat = hub.ChangeCharacter[4];
    ASSERT_TRUE(cat);
    EXPECT_TRUE(SystemManager::isCatButler(*cat));
    EXPECT_FALSE(SystemManager::isCatButler(*hub.ChangeCharacter[1]));
    EXPECT_FALSE(SystemManager::isChild(*cat));
    const CharacterStatus& status = *cat->Get<CharacterStatus>();
    EXPECT_EQ(status.ID, 144);
    EXPECT_EQ(status.Name, "Mugi the Butler Cat");
    EXPECT_EQ(SystemManager::ChatShownName(status.ID, status.Name, status.NameChange), "Mugi the Butler Cat");

    OpenMenu(play);
    play.Tap("Mugi (cat)");
    play.Wait(0.2f);
    // Entry 1, the girl, is the one played at the start and stays so until the cat is unlocked and
    // chosen.
    EXPECT_EQ(hub.m_CharaNum, 1) << "a locked cat is offered, not played";
    play.Tap("Unlock");
    play.Wait(0.2f);
    EXPECT_TRUE(SaveGameManager::Instance->Unlock_Chara[4]);
    EXPECT_FALSE(SaveGameManager::Instance->Unlock_Chara[2]) << "unlocking the cat leaves the child locked";
    EXPECT_EQ(LocksShown(), 1) << "the child's mark stays";
    play.Tap("Mugi (cat)");
    play.Tap("Back");
    play.Wait(1);

    EXPECT_EQ(hub.m_Character, cat);
    EXPECT_EQ(hub.m_CharaNum, 4);
    EXPECT_EQ(FindAllByTag("Player").size(), 1u);
    EXPECT_EQ(cat->tag, "Player");
    EXPECT_EQ(hub.m_CameraController->Character(), cat);
    EXPECT_LT(glm::distance(Camera::Main()->GetTransform().Position(), cat->transform.Position()), 6);
    // Foot placement is off for the cat alone; the girl's is checked next to show that the switch
    // is not made for everyone.
    EXPECT_FALSE(cat->Get<FootPlacement>()->IsEnabled()) << "the cat's feet are left to his clips";
    EXPECT_TRUE(hub.ChangeCharacter[1]->Get<FootPlacement>()->IsEnabled()) << "as the girl's were not";
    EXPECT_TRUE(cat->Get<CharacterPlayerInput>()->IsEnabled());
    // He shares the child's camera state although isChild is false for him.
    EXPECT_EQ(hub.m_CameraController->StateName(), "Default_Child");

    // He walks where the stick sends him, on the ground: here down the pavement of the home road.
    const Spot& pavement = TownPlan::WarpPointNamed("BreltoCorporation").spot;
    play.Place(pavement.position, 90);
    play.Wait(0.5f);
    const Vec3 before = cat->transform.Position();
    play.Stick({0, 1}, 1.5f);
    // The stick has been let go; half a second lets him come to rest before the ground check.
    play.Wait(0.5f);
    // Measured flat, so dropping onto the pavement cannot pass for walking.
    EXPECT_GT(Flat(cat->transform.Position(), before), 1.0f);
    EXPECT_TRUE(cat->Get<CharacterMover>()->IsGrounded());
}

/// Knocks the played character out, with what a body needs to fall and get up again.
void KnockOutThePlayer() {
    SceneObject& player = *SystemManager::Instance->m_Character;
    // Added only where it is missing, so a character who already has health keeps it as it is.
    if (!player.Get<Health>()) {
        player.Add<Health>();
        // Getting up is left to the player's button and not to a timer.
        player.Add<Respawner>().timedRespawn = false;
    }
    player.Get<Health>()->Kill();
    // The offer is called up here by hand, after the kill.
    SystemManager::Instance->ShowCanvasPlayVideoAd();
}

// From the title into the town by a new game. The caller must already have tapped Agree, which is
// asked once per run and not on each visit. A failed assertion ends this helper only, and the test
// that called it goes on.
void IntoTown(Playthrough& play) {
    play.Tap("NewGame");
    play.TapIfShown("LookPad");
    play.Tap("Start");
    play.Wait(12);
    ASSERT_EQ(Scenes::CurrentName(), "townmain");
}

TEST(RespawnOffer, GettingUpClosesTheTownsOfferAndGivesTheControlsBackOnEveryVisit) {
    Playthrough play;
    play.Tap("Agree");
    play.Wait(4);
    // The second visit loads the town again, and shows that the offer works with that scene's own
    // objects and not just the first one's.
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
        // Closing the offer is not enough: the body must have health again.
        EXPECT_GT(SystemManager::Instance->m_Character->Get<Health>()->CurrentHealth(), 0);

        // The next visit's NewGame button is on the title, so each round has to end there.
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
    // Only the kill this time, without calling up the offer, so that the GetUp button seen below
    // is brought by closing the menu.
    SystemManager::Instance->m_Character->Get<Health>()->Kill();
    play.Tap("Setting");
    play.Tap("Back");
    EXPECT_THAT(play.Controls(), Contains("GetUp")) << "the menu closed on a knocked-out player";
    EXPECT_THAT(play.Controls(), Not(Contains("MoveStick")));
}

}  // namespace
}  // namespace kiramo
