#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/generic_anime.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "world/shows/dance_trigger.h"

// The dance floor as a player uses it: found lying inside the fairground's gate, put down from the item menu on the
// main walk, where the people walking by step onto it and dance to its song until the first dance is over.
namespace kiramo {
namespace {

using testing::Contains;

/// On the main walk inside the gate, facing west along it, a little short of where the floor lies.
const Vec3 kOnTheWalk{-71, 0.2f, -32};
/// The line down the middle of the walk.
constexpr float kCrowdLineZ = -30;

class DanceFloorPlay : public testing::Test {
protected:
    DanceFloorPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {
        play.NewGame();
        play.Wait(2);
    }
    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    void Shot(const std::string& name) { ShotIfAsked(play, name); }
    /// Pushes the stick toward `target` as the camera sees it, until she is there, then lets go.
    void WalkToward(const Vec3& target, float seconds) {
        for (float gone = 0; gone < seconds; gone += 0.1f) {
            const Vec3 here = Player().transform.Position();
            const Vec2 way{target.x - here.x, target.z - here.z};
            if (glm::length(way) < 0.3f) break;
            const Transform& eye = Camera::Main()->GetTransform();
            const Vec2 ahead = glm::normalize(Vec2{eye.Forward().x, eye.Forward().z});
            const Vec2 right{ahead.y, -ahead.x};
            const Vec2 along = glm::normalize(way);
            play.Stick(Vec2{glm::dot(along, right), glm::dot(along, ahead)} * 0.6f, 0.1f);
        }
        play.Stick({0, 0}, 0.05f);
    }
    /// Picks up the floor lying inside the gate and puts it down on the crowd's line; the floor put down.
    Ref<DanceTrigger> PickUpAndPutDown() {
        play.Place(kOnTheWalk, -90);
        play.Wait(0.5f);
        play.Stick({0, 1}, 1.4f);
        play.Wait(0.5f);
        EXPECT_THAT(play.Texts(), Contains(testing::HasSubstr("You got Dance Floor!")));
        // Onto the line the people walking in from the gate keep to, facing along it.
        WalkToward({kOnTheWalk.x - 7, 0, kCrowdLineZ + 0.4f}, 3);
        WalkToward({kOnTheWalk.x - 8, 0, kCrowdLineZ}, 1);
        play.Tap("Item");
        play.Tap("Dance Floor");
        play.Wait(1.5f);
        return DanceTrigger::Instance;
    }
    /// Stands aside, and waits for someone to dance.
    void WaitForADancer(const Vec3& floor) {
        WalkToward({floor.x - 1.5f, 0, kCrowdLineZ - 3}, 3);
        for (int look = 0; look < 120 && Dancers().empty(); ++look) play.Wait(0.5f);
    }
    /// Those whose brains the floor has taken over.
    static std::vector<Ref<CharacterAI>> Dancers() {
        std::vector<Ref<CharacterAI>> dancing;
        for (const Ref<CharacterAI>& brain : FindAll<CharacterAI>())
            if (!brain->IsEnabled() && brain->DanceTriggerID != 0) dancing.push_back(brain);
        return dancing;
    }
    Playthrough play;
};

TEST_F(DanceFloorPlay, PutDownOnTheWalkItTakesThosePassingToDanceToItsSongUntilTheFirstDanceIsOver) {
    const Ref<DanceTrigger> floor = PickUpAndPutDown();
    ASSERT_TRUE(floor) << "put down";
    const Vec3 at = floor->Object().transform.Position();
    EXPECT_LT(glm::distance(at, Player().transform.Position()), 1.5f) << "before her";
    EXPECT_FALSE(floor->Started) << "nobody on it yet";
    Shot("dance-1-put-down");
    WaitForADancer(at);
    const std::vector<Ref<CharacterAI>> dancers = Dancers();
    ASSERT_FALSE(dancers.empty()) << "someone walking by steps on";
    EXPECT_TRUE(floor->Started);
    EXPECT_THAT(play.Texts(), Contains(testing::HasSubstr("Hop Step Kiramo!")));
    const Ref<CharacterAI> first = dancers.front();
    const Ref<GenericAnime> dance = first->Object().Get<GenericAnime>();
    ASSERT_TRUE(dance && dance->IsActive());
    EXPECT_EQ(dance->baseState, "Dance_NOT01");
    // She turns round to watch, a few steps off.
    const Vec3 here = Player().transform.Position();
    play.Place(here, glm::degrees(std::atan2(at.x - here.x, at.z - here.z)));
    play.Wait(3);
    Shot("dance-2-dancing");

    for (int look = 0; look < 40 && floor; ++look) play.Wait(0.5f);
    EXPECT_FALSE(floor) << "gone once the first dance is over";
    EXPECT_TRUE(first->IsEnabled()) << "back to what it was doing";
    EXPECT_FALSE(dance->IsActive());
    Shot("dance-3-over");
}

TEST_F(DanceFloorPlay, PuttingDownAnotherFloorEndsTheOneWhereTheyDanceAndTheDancerGoesOnWithoutIt) {
    const Ref<DanceTrigger> first = PickUpAndPutDown();
    ASSERT_TRUE(first);
    WaitForADancer(first->Object().transform.Position());
    ASSERT_FALSE(Dancers().empty());
    const Ref<CharacterAI> dancer = Dancers().front();
    // A second floor, as if bought, put down beside the first.
    SystemManager::Instance->m_CharacterStatus->AddItem(*ItemManager::Instance->ByObjectName("Item_DanceFloor"));
    play.Tap("Item");
    play.Tap("Dance Floor");
    play.Wait(0.5f);
    EXPECT_FALSE(first) << "the first floor is put away";
    const Ref<DanceTrigger> second = DanceTrigger::Instance;
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->Started);
    for (int look = 0; look < 40 && !dancer->IsEnabled(); ++look) play.Wait(0.5f);
    EXPECT_TRUE(dancer->IsEnabled()) << "its dance over, it goes back to what it was doing";
}

}  // namespace
}  // namespace kiramo
