/*
 * Drives the game by stick and taps to walk the girl into changing spots, then checks which body
 * the game holds as controlled and what is tied to it. A change puts another object in
 * `SystemManager::Instance->m_Character`, so the tests look the player up afresh after each walk
 * and keep earlier values only to compare with. The fixture's tests start from a new game; the
 * last test goes through the title and the character maker instead, because it needs a suit with a
 * colour chosen there.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "charamake/change_cloth_trigger.h"
#include "charamake/material_change_color_info.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "play/playthrough.h"
#include "play/town_play.h"

// The changing spots dress the controlled one of the pair in the clothes a lesson asks for and back again, and what
// she was doing goes on in the other body: her health, her things, the friend at her heels, the camera and the
// controls.
namespace kiramo {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Stands a few metres out from the spot, `out` of it, facing it, and walks in by the stick.
void WalkInto(Playthrough& play, const ChangeClothTrigger& spot, const Vec3& out = {0, 0, 2.6f}) {
    const Vec3 centre = spot.GetTransform().Position();
    // The spot's position is 1.1 above where she is to stand. A centre of (10, 1.1, 5) with the
    // default `out` puts her at (10, 0, 7.6), heading 180, so the forward stick takes her down z
    // to the spot. Only the sign of `out.z` picks the heading, so offsets have to lie along z.
    play.Place(Vec3{centre.x, centre.y - 1.1f, centre.z} + out, out.z > 0 ? 180 : 0);
    play.Wait(0.3f);
    play.Stick({0, 1}, 1.6f);
    play.Wait(0.5f);
}

class ChangingSpotsPlay : public testing::Test {
protected:
    // Drawing is switched on by the same variable that `Shot` checks, so pictures are asked for
    // only in a run that draws.
    ChangingSpotsPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr, .width = 1280, .height = 720}) {
        play.NewGame();
        play.Wait(3);
    }

    // Looked up on each call, since a change of clothes replaces the object; a reference kept from
    // before the change still means the old body.
    SceneObject& Player() { return *SystemManager::Instance->m_Character; }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }
    /// The spot of that name, if it is switched on.
    static Ref<ChangeClothTrigger> SpotNamed(std::string_view name) {
        // This search leaves out inactive spots, so finding a name also shows that the spot is
        // switched on.
        for (const Ref<ChangeClothTrigger>& spot : FindAll<ChangeClothTrigger>())
            if (spot->Object().name == name) return spot;
        return {};
    }
    // Sets the transform and, where there is one, the mover too, so that both agree on where the
    // body stands.
    static void StandAside(SceneObject& body, const Vec3& at) {
        body.transform.SetPosition(at);
        if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) mover->SetPosition(at);
    }
    // Call this after a change, with the things and health expected of the new body. It also moves
    // her: she ends up some way off along heading 0, which is back out of a booth entered at
    // heading 180.
    void ExpectItCarriesOn(const Ref<SceneObject>& follower, const std::vector<Ref<ItemSub>>& things, float health) {
        SceneObject& body = Player();
        EXPECT_EQ(body.tag, "Player");
        EXPECT_EQ(FindFirst<FollowCamera>()->Character().Get(), &body) << "the camera follows the new body";
        EXPECT_EQ(*body.Get<CharacterStatus>()->items, things) << "the same things in her bag";
        EXPECT_FLOAT_EQ(body.Get<Health>()->CurrentHealth(), health);
        EXPECT_EQ(follower->Get<CharacterAI>()->DefendCharacter.Get(), &body) << "the friend follows the new body";
        const Vec3 was = body.transform.Position();
        // Placing her where she already stands only turns her to heading 0, so the distance walked
        // is measured from `was`.
        play.Place(was, 0);
        play.Stick({0, 1}, 2.5f);
        EXPECT_GT(glm::distance(body.transform.Position(), was), 1.5f) << "the controls walk her out";
        play.Wait(3);
        EXPECT_LT(glm::distance(follower->transform.Position(), body.transform.Position()), 5.0f) << "and keeps up";
    }

    Playthrough play;
};

TEST_F(ChangingSpotsPlay, TheGymBoothPutsTheGirlInHerGymKitAndBackAndAllSheHadGoesOn) {
    const std::string own = Player().name;
    // The later check for her own clothes looks for this same name, so it means something only if
    // she starts out in them.
    ASSERT_THAT(own, HasSubstr("mirekaItokoBody"));
    // A friend who follows, something in her bag, and a knock that a change of clothes heals.
    SceneObject& friendly = *StudentManager::Instance->StudentOfID(17);
    friendly.Get<CharacterStatus>()->AddLike(SystemManager::Instance->m_CharacterStatus->ID, 80);
    Player().Get<CharacterStatus>()->AddItem(*ItemManager::Instance->ByObjectName("Item_ColaCan"));
    // A copy of the list, taken before the change, so nothing done to the bag afterwards can alter
    // what is expected.
    const std::vector<Ref<ItemSub>> things = *Player().Get<CharacterStatus>()->items;
    ASSERT_EQ(things.size(), 1u);
    Health& health = *Player().Get<Health>();
    const float full = health.maxHealth;
    // With a maximum of 100 she goes in at 50 and must come out at 100, which is why `full` is the
    // health expected below. `health` belongs to the body she has now and is not used after the
    // change.
    health.SetHealth(full / 2);

    const Ref<ChangeClothTrigger> booth = SpotNamed("Changing booth Gym kit");
    ASSERT_TRUE(booth);
    play.Place(booth->GetTransform().Position() + Vec3{0, -1.1f, 4}, 180);
    // She faces down z, so this puts the friend one to the side and 1.5 behind her.
    friendly.transform.SetPosition(Player().transform.Position() + Vec3{1, 0, 1.5f});
    play.Wait(3);
    ASSERT_EQ(friendly.Get<CharacterAI>()->DefendCharacter.Get(), &Player()) << "the friend follows her to the booth";

    WalkInto(play, *booth);
    Shot("changing_1_gym_kit");
    EXPECT_THAT(Player().name, HasSubstr("MobGirlGymCloth")) << "in her gym kit";
    ExpectItCarriesOn(Ref<SceneObject>(friendly), things, full);

    // Into the same booth again, and she is in her own clothes.
    const Ref<ChangeClothTrigger> back = SpotNamed("Changing booth Gym kit back");
    ASSERT_TRUE(back) << "the booth now gives her clothes back";
    // The friend at her heels stands aside from the booth's door, as she would for someone walking back in.
    StandAside(friendly, booth->GetTransform().Position() + Vec3{2, -1.1f, 3});
    WalkInto(play, *back);
    Shot("changing_2_own_clothes");
    EXPECT_THAT(Player().name, HasSubstr("mirekaItokoBody")) << "in her own clothes again";
    ExpectItCarriesOn(Ref<SceneObject>(friendly), things, full);
    // Her walk out at the end of `ExpectItCarriesOn` is what brings her clear of the booth before
    // this look.
    EXPECT_TRUE(SpotNamed("Changing booth Gym kit")) << "once out, the booth would change her again";
}

TEST_F(ChangingSpotsPlay, WhoeverIsFightingHerGoesOnFightingHerInHerGymKit) {
    SceneObject& angry = *StudentManager::Instance->StudentOfID(20);
    CharacterAI& brain = *angry.Get<CharacterAI>();
    const Ref<ChangeClothTrigger> booth = SpotNamed("Changing booth Gym kit");
    ASSERT_TRUE(booth);
    play.Place(booth->GetTransform().Position() + Vec3{0, -1.1f, 4}, 180);
    StandAside(angry, booth->GetTransform().Position() + Vec3{3, -1.1f, 6});
    // Set on her, as one she has hit and who hits back.
    brain.AttackerAdd(SystemManager::Instance->m_Character);
    brain.ChangeMoveMode(CharacterAI::MoveMode::Attack);
    // The controlled character's number picks her entry in `BattleObj`; the fight has to be listed
    // there before she changes.
    const auto number = static_cast<std::size_t>(SystemManager::Instance->m_CharaNum);
    ASSERT_THAT(SystemManager::Instance->BattleObj[number].List, testing::Contains(Ref<SceneObject>(angry)));
    const Ref<SceneObject> before = SystemManager::Instance->m_Character;

    WalkInto(play, *booth);
    // Has to stop the test on failure: with the old body still in place, the two checks below
    // would pass without any handing over.
    ASSERT_NE(SystemManager::Instance->m_Character, before) << "changed into her kit";
    EXPECT_EQ(brain.GetAttacker().Get(), &Player()) << "the fight goes on with the body she is in now";
    EXPECT_EQ(brain.Agent_Target.Get(), &Player().transform);
}

TEST_F(ChangingSpotsPlay, ThePoolHutPutsHerInASwimsuit) {
    const Ref<ChangeClothTrigger> hut = SpotNamed("Changing hut Girls");
    ASSERT_TRUE(hut);
    // The hut is entered from the other side: a negative z offset gives heading 0, so she walks up
    // z.
    WalkInto(play, *hut, {0, 0, -3.4f});
    Shot("changing_3_swimsuit");
    EXPECT_THAT(Player().name, HasSubstr("Girl_SwimSchool"));
    EXPECT_THAT(Player().name, Not(HasSubstr("mirekaItokoBody")));
}

TEST_F(ChangingSpotsPlay, ASpotWithoutItsClothesLeavesHerAsSheIs) {
    const Ref<ChangeClothTrigger> booth = SpotNamed("Changing booth Ballet");
    ASSERT_TRUE(booth);
    // Swaps the girl's costume path for one that names no costume, so the spot has nothing to
    // dress her in.
    booth->ObjFileName.at(1) = "CharaPlayerGirl/NoSuchCostume(Player";
    SceneObject& before = Player();
    WalkInto(play, *booth);
    // Compares addresses, so a fresh body with the same name would fail too.
    EXPECT_EQ(&Player(), &before);
    EXPECT_EQ(Player().tag, "Player");
    const Vec3 was = Player().transform.Position();
    play.Stick({0, -1}, 1.5f);
    EXPECT_GT(glm::distance(Player().transform.Position(), was), 1.0f) << "and she walks on";
}

// The girl's animal suits are the boy's models: the booth gives her own suit back from his folder.
TEST(ChangingSpotsFromTheMaker, TheGirlInADogSuitGetsItBackFromTheBoysFolder) {
    Playthrough play;
    ASSERT_TRUE(TownPlay::ToTitle(play));
    play.Tap("Make Characters");
    ASSERT_TRUE(TownPlay::WaitFor(play, "CharaMake"));
    play.Wait(1);
    play.Tap("Dog suit");
    play.Tap("Unlock");
    play.Wait(1);
    play.Tap("Swatch 23");
    play.Tap("Start");
    ASSERT_TRUE(TownPlay::WaitFor(play, "townmain"));
    play.Wait(2);
    const auto player = [] { return SystemManager::Instance->m_Character; };
    ASSERT_THAT(player()->name, HasSubstr("costume_dog"));
    const auto suitColour = [&] {
        // Reads the first material of whichever body she is in at the time of the call, or gives a
        // default colour if there is none.
        const Ref<MaterialChangeColorInfo> info = player()->Get<MaterialChangeColorInfo>();
        return info && !info->m_mate.empty() && info->m_mate[0] ? info->m_mate[0]->color : Color{};
    };
    const Color made = suitColour();
    const Ref<SceneObject> boysSuit = Templates::Find("CharaPlayerBoy/costume_dog(Player");
    ASSERT_TRUE(boysSuit && boysSuit->Get<MaterialChangeColorInfo>());
    // Without this difference, a plain suit fresh from the template would pass the last check, and
    // nothing would show that her colour was kept.
    ASSERT_NE(made, boysSuit->Get<MaterialChangeColorInfo>()->m_mate.at(0)->color)
        << "her suit has a colour of her own";

    Ref<ChangeClothTrigger> booth, back;
    // Inactive spots are included so that both can be found now, whichever of the two is switched
    // on.
    for (const Ref<ChangeClothTrigger>& spot : FindAll<ChangeClothTrigger>(Search::IncludeInactive)) {
        if (spot->Object().name == "Changing booth Gym kit") booth = spot;
        if (spot->Object().name == "Changing booth Gym kit back") back = spot;
    }
    ASSERT_TRUE(booth && back);
    WalkInto(play, *booth);
    EXPECT_THAT(player()->name, HasSubstr("MobGirlGymCloth"));
    play.Stick({0, -1}, 2.5f);  // out again
    // `WalkInto` takes just a position from the spot, so `booth` serves again for the way back in.
    WalkInto(play, *booth);
    EXPECT_THAT(player()->name, HasSubstr("costume_dog")) << "her own suit, from the boy's folder";
    EXPECT_EQ(suitColour(), made) << "in the colour she made it";
}

}  // namespace
}  // namespace kiramo
