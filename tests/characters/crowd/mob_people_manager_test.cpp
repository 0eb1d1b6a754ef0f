/*
 * Checks how a crowd follows the player between areas, and how a list of characters is switched on
 * bit by bit. The crowd pairs each mob with the template of the same index in the current area's
 * list, taking over its place and brain settings. Changes are spread over time, so the tests run
 * some frames before looking.
 */
#include "characters/crowd/mob_people_manager.h"

#include <gtest/gtest.h>

#include "characters/crowd/character_active_manager.h"
#include "npc/character_ai/character_ai.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using PlaceID = SystemManager::PlaceID;
using MoveMode = CharacterAI::MoveMode;

class Crowd : public EngineTest {
protected:
    Crowd() {
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        crowd = SceneObject::Create("MobPeopleManager").Add<MobPeopleManager>();
        for (int m = 0; m < 2; ++m) {
            SceneObject& mob = SceneObject::Create(fmt::format("Mob{}", m));
            mob.Add<CharacterAI>();
            crowd->Mobs.push_back(mob);
            // Positions and speeds differ by area and index, so a mob dressed from the wrong
            // template shows up at once: mob 1 belongs at x 301 on the promenade and at 51 by the
            // homes.
            crowd->AI_Yuhodo.push_back(Template(fmt::format("Promenade {}", m), {300.0f + m, 0, 100}, 7.5f));
            crowd->AI_Jutaku.push_back(Template(fmt::format("Homes {}", m), {50.0f + m, 0, -100}, 1));
        }
        // Two empty entries keep the list as long as Mobs, so this is a case of missing templates
        // and not of a short list.
        crowd->AI_Yuenchi = {{}, {}};  // The fairground has no templates yet.
        RunFrames(1);
    }
    Ref<CharacterAI> Template(const std::string& name, const Vec3& at, float speed) {
        SceneObject& stand = SceneObject::Create(name, at);
        CharacterAI& brain = stand.Add<CharacterAI>();
        brain.Speed = speed;
        // An inactive template still holds its place and values to copy, but does not act as a
        // character itself.
        stand.SetActive(false);
        return brain;
    }
    /// The player moves into `place`, and the crowd has some passes' time to follow.
    void PlayerIn(PlaceID place) {
        hub->m_CharaPlace = place;
        crowd->Check();
        RunSeconds(0.3f);
    }
    Vec3 At(int m) const { return crowd->Mobs[static_cast<std::size_t>(m)]->transform.Position(); }
    CharacterAI& Brain(int m) const { return *crowd->Mobs[static_cast<std::size_t>(m)]->Get<CharacterAI>(); }

    Ref<SystemManager> hub;
    Ref<MobPeopleManager> crowd;
};

TEST_F(Crowd, FollowsThePlayerFromAreaToAreaButLeavesTheBusyUntilTheyCalmDown) {
    PlayerIn(PlaceID::Yuhodo);
    EXPECT_EQ(At(0), (Vec3{300, 0, 100}));
    EXPECT_EQ(At(1), (Vec3{301, 0, 100}));
    EXPECT_EQ(Brain(0).Speed, 7.5f) << "the template's brain";
    EXPECT_EQ(crowd->mArea[1], PlaceID::Yuhodo);

    Brain(1).isMoveMode = MoveMode::Runaway;
    PlayerIn(PlaceID::Jutaku);
    EXPECT_EQ(At(0), (Vec3{50, 0, -100}));
    EXPECT_EQ(At(1), (Vec3{301, 0, 100})) << "one who runs away keeps running";
    Brain(1).isMoveMode = MoveMode::Idle;
    // The place is the same as before, so the crowd must pick up a mob it skipped even though the
    // player has not moved on.
    PlayerIn(PlaceID::Jutaku);
    EXPECT_EQ(At(1), (Vec3{51, 0, -100})) << "and is dressed once calm";

    // An area without templates leaves everyone where they are, but is recorded.
    PlayerIn(PlaceID::Yuenchi);
    EXPECT_EQ(At(0), (Vec3{50, 0, -100}));
    EXPECT_EQ(crowd->mArea[0], PlaceID::Yuenchi);
}

TEST_F(Crowd, ListedCharactersComeOnOneAFrame) {
    CharacterActiveManager& none = SceneObject::Create("Nobody").Add<CharacterActiveManager>();
    SceneObject& holder = SceneObject::Create("Some");
    // The holder stays inactive until its list is filled, so the manager first comes on with all
    // three characters known.
    holder.SetActive(false);
    CharacterActiveManager& some = holder.Add<CharacterActiveManager>();
    for (int c = 0; c < 3; ++c) {
        SceneObject& character = SceneObject::Create(fmt::format("C{}", c));
        character.SetActive(false);
        some.ActiveCharacters.push_back(character);
    }
    holder.SetActive(true);
    // With an empty list the manager has nothing to do and is off before any frame runs.
    EXPECT_FALSE(none.IsEnabled());
    RunFrames(1);
    EXPECT_TRUE(some.ActiveCharacters[0]->IsActiveSelf());
    EXPECT_FALSE(some.ActiveCharacters[2]->IsActiveSelf());
    // One frame has passed and two more follow, three for three characters; the manager then
    // switches itself off.
    RunFrames(2);
    EXPECT_TRUE(some.ActiveCharacters[2]->IsActiveSelf());
    EXPECT_FALSE(some.IsEnabled());
}

}  // namespace
}  // namespace kiramo
