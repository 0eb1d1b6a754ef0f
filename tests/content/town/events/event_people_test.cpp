/*
 * Spawns the two event characters from their templates and checks that each has the parts of a
 * full character, then starts its generic animation and reads which state the animator reached.
 * The fixture registers the templates before each test, which spawning by path relies on.
 */
#include <gmock/gmock.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/generic_anime.h"
#include "characters/is_rendered.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "content/town/events/events.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class EventPeopleTest : public EngineTest {
protected:
    EventPeopleTest() { TownParts::RegisterEventTemplates(); }
};

TEST_F(EventPeopleTest, EachIsAWholeCharacterAmongTheEnemiesAndDancesWhenItsAnimationStarts) {
    for (const std::string_view path : {TownParts::kWorkCrewPath, TownParts::kPartyWomanPath}) {
        SCOPED_TRACE(path);
        SceneObject& person = Templates::Spawn(path);
        EXPECT_EQ(person.tag, "Enemy");
        EXPECT_EQ(person.Layer(), GameLayers::kEnemy);
        // The explicit bool conversions give lookups of different component types one common type,
        // which the braced list needs.
        for (const bool has : {bool(person.Get<CharacterStatus>()), bool(person.Get<CharacterAI>()),
                               bool(person.Get<CharacterHealth>()), bool(person.Get<RagdollGenerater>()),
                               bool(person.Get<ChatEvent>()), bool(person.GetInChildren<IsRendered>())})
            EXPECT_TRUE(has);
        EXPECT_EQ(person.Get<CharacterStatus>()->Sex, path == TownParts::kWorkCrewPath ? 0 : 1);

        // The character's own AI is turned off first so that it cannot choose another action while
        // the dance is being checked.
        person.Get<CharacterAI>()->SetEnabled(false);
        ASSERT_TRUE(person.Get<CharacterMover>()->TryStartAbility(*person.Get<GenericAnime>()));
        // The state names are read only after a few frames, giving the animator time to enter the
        // state on both layers.
        RunFrames(3);
        const AnimationPlayer& animator = *person.Get<AnimationPlayer>();
        EXPECT_EQ(animator.StateName(AnimationLayer::Base), "DanceRotate");
        EXPECT_EQ(animator.StateName(AnimationLayer::UpperBody), "DanceRotate");
    }
}

}  // namespace
}  // namespace kiramo
