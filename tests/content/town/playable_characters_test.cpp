/*
 * Goes through the menus into a new game and checks the opening scene in one long test. The hub
 * singleton is the starting point: its three ChangeCharacter entries are compared with the
 * objects' tags, components and positions, with the town's spots and with the main camera. Checks
 * on the standing scene come first, since the last step moves the stick and with it the girl.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "platform/character/character_player_input.h"
#include "platform/character/follow_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"
#include "world/doors/enemy_hit_trigger.h"

// The town that a new game opens on: who is played, who stands by, and what follows her.
namespace kiramo {
namespace {

// Leaves the height out, so a step or a slope adds nothing to the distance: (0, 5, 0) and (3, 0,
// 4) are 5 apart.
float Flat(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2{a.x, a.z}, Vec2{b.x, b.z});
}

TEST(TownPeople, ANewGameOpensWithTheGirlPlayedAtHerGateAndTheOthersStandingByTheirHomes) {
    Playthrough play;
    play.Tap("Agree");
    play.Wait(4);
    play.Tap("NewGame");
    play.TapIfShown("LookPad");
    play.Tap("Start");
    play.Wait(12);
    ASSERT_EQ(Scenes::CurrentName(), "townmain");

    const SystemManager& hub = *SystemManager::Instance;
    ASSERT_TRUE(hub.IsEnabled()) << "the hub found no camera to follow with";
    const Ref<SceneObject> boy = hub.ChangeCharacter[0], girl = hub.ChangeCharacter[1], child = hub.ChangeCharacter[2];
    ASSERT_TRUE(boy && girl && child);
    EXPECT_EQ(hub.m_Character, girl);
    EXPECT_EQ(hub.m_CharaNum, 1);
    EXPECT_EQ(girl->tag, "Player");
    // The tag must be unique, or a search by tag could land on someone who is not being played.
    EXPECT_EQ(FindAllByTag("Player").size(), 1u);
    for (const Ref<SceneObject>& other : {boy, child}) {
        EXPECT_EQ(other->tag, "Character 1");
        EXPECT_FALSE(other->Get<CharacterPlayerInput>()->IsEnabled());
    }
    EXPECT_NE(child->name.find("Child"), std::string::npos);
    EXPECT_TRUE(girl->Get<EnemyHitTrigger>());

    const Spots& spots = FindFirst<TownSpots>()->spots;
    EXPECT_LT(Flat(boy->transform.Position(), spots.At("Boy's home/Door").position), 4)
        << "on the path before the door";
    EXPECT_LT(Flat(child->transform.Position(), spots.At("Children's home/Door").position), 4);
    // The girl has the morning to walk to school: she is at her gate, and it is early.
    EXPECT_LT(Flat(girl->transform.Position(), spots.At("Girl's home/Door").position), 10);
    // GameTime is held in seconds, so the limit is 28800, eight in the morning.
    EXPECT_LT(hub.GameTime, 8 * 3600);

    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(hub.m_CameraController, camera->Object().Get<FollowCamera>());
    EXPECT_EQ(hub.m_CameraController->Character(), girl);
    ASSERT_TRUE(hub.m_CameraBehind && hub.PlayerTriggerDummy && hub.BlobShadow);
    EXPECT_FALSE(hub.m_CameraBehind->IsActive());
    EXPECT_EQ(hub.m_CameraBehind->tag, "SubCamera");
    EXPECT_FALSE(hub.PlayerTriggerDummy->IsActive());
    EXPECT_TRUE(hub.CanvasMark_MySeat[1]->IsActive());
    EXPECT_FALSE(hub.CanvasMark_MySeat[0]->IsActive());

    // The stick walks her, and her alone.
    const Vec3 girlWas = girl->transform.Position(), boyWas = boy->transform.Position();
    // Both positions were copied before this push, so each distance below is that character's own
    // movement. The boy's bound of 0.05 lets a tiny shift pass.
    play.Stick({0, 1}, 1.5f);
    EXPECT_GT(Flat(girl->transform.Position(), girlWas), 1.0f);
    EXPECT_LT(Flat(boy->transform.Position(), boyWas), 0.05f);
}

}  // namespace
}  // namespace kiramo
