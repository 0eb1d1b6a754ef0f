#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/is_rendered.h"
#include "content/kits/solids.h"
#include "content/text_tables.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "support/fixtures.h"
#include "world/events/chapel_event_manager.h"
#include "world/events/sentai_manager.h"

// The chapel's wedding and the park's lost person on a bare stage, with stand-ins for their people: when each comes
// out, what counts toward its trophy, and when it goes.
namespace kiramo {
namespace {

// Game time is in seconds since midnight: 64801 is one second after 18:00, 61201 one second after
// 17:00, and 75700 is 21:01:40.
constexpr float kChapelOpen = 64801, kParkOpen = 61201, kAfterNine = 75700;
const Vec3 kInChapel{280, 8.6f, -190}, kInPark{-20, 0, -120}, kElsewhere{100, 0, 50};

/// A stand-in person: a health, speech, and a visibility switch on its "Mesh", which says whether it is on screen.
void StandIn(SceneObject& body) {
    body.Add<Health>();
    body.Add<ChatEvent>();
    // The switch sits on a child, so tests reach it with GetInChildren. One test also removes this
    // child by its name to get a person without a switch.
    body.AddChild("Mesh").Add<IsRendered>();
}

// What both evening events need: the hub, the text tables, the trophies, a player and the
// templates that the managers will look up by path. The derived fixtures put the same paths into
// their managers' fields.
class EveningEvents : public EngineTest {
protected:
    EveningEvents() : hub(SceneObject::Create("SystemManager").Add<SystemManager>()) {
        // The text tables are loaded before a derived fixture makes its manager, so the greetings
        // that are compared later can be found.
        LoadTextTables(SceneObject::Create("Localize").Add<Localize>());
        trophies = SceneObject::Create("TrophyManager").Add<TrophyManager>();
        SceneObject& player = SceneObject::Create("Player");
        player.tag = "Player";
        hub->m_Character = player;
        Templates::Register("Test/Bride", StandIn);
        Templates::Register("Test/Man", StandIn);
        // The women need a fuller body than StandIn gives: a Model two levels down, at
        // Model/Mesh1, to carry the dress material. DressOf follows the same two names.
        Templates::Register("Test/Woman", [](SceneObject& body) {
            body.Add<Health>();
            body.Add<ChatEvent>();
            SceneObject& mesh = body.AddChild("Model").AddChild("Mesh1");
            mesh.Add<Model>(Solids::Sphere(0.2f).Build());
            mesh.Add<IsRendered>();
        });
        Templates::Register("Test/2_sentaiWhite (Mob)", StandIn);
        Templates::Register("Test/2_sentaiYellow (Mob)", StandIn);
        Templates::Register("Test/taxido_white", StandIn);
    }
    /// The hub's look at the player, and the game time.
    void At(const Vec3& where, float time) {
        // The events go by these copied coordinates, so the Player object itself is not moved.
        hub->Mx = where.x;
        hub->My = where.y;
        hub->Mz = where.z;
        hub->GameTime = time;
    }
    bool Earned(Trophy::ID id) { return trophies->MissionCheck(id); }
    /// A frame on each of the hub's slots, which the bare stage does not turn.
    void PollEverySlot() {
        for (int slot = 0; slot < 31; ++slot) {
            *SystemManager::FrameCnt = slot;
            RunFrames(1);
        }
    }

    Ref<SystemManager> hub;
    Ref<TrophyManager> trophies;
};

// A chapel with a placeholder bride, three places for men, eight for women and three dresses, so
// that the dresses have to repeat.
class Wedding : public EveningEvents {
protected:
    Wedding() {
        SceneObject& object = SceneObject::Create("ChapelEventManager");
        {
            // The placeholder is handed over while the Assembly is still alive, and the block ends
            // it before the other fields are set. The first test expects PosYome to hold the
            // placeholder's position once the fixture has finished.
            const Assembly assembly;
            chapel = object.Add<ChapelEventManager>();
            chapel->Hanayome = object.AddChild("Hanayome", {278, 8.75f, -188});
        }
        chapel->HanayomeFilePath = "Test/Bride";
        chapel->SanretuManfilePath = "Test/Man";
        chapel->SanretuWomanFilePath = "Test/Woman";
        for (int i = 0; i < 3; ++i)
            chapel->PosMan.push_back(object.AddChild("Man", {279, 8.75f, -195.0f + i}).transform);
        for (int j = 0; j < 8; ++j)
            chapel->PosWoman.push_back(object.AddChild("Woman", {282, 8.75f, -195.0f + j}).transform);
        for (const Color& color : {Color::Hex(0xFF0000), Color::Hex(0x00FF00), Color::Hex(0x0000FF)})
            chapel->SanretuWomanMate.push_back(Materials::Make({.color = color}));
        RunFrames(1);
    }
    void ComeOut() {
        At(kInChapel, kChapelOpen);
        chapel->CharacterBeginCheck();
        // The guests arrive over time; a second and a half is enough for all eleven, while 0.3
        // seconds, used in a later test, is not.
        RunSeconds(1.5f);
    }
    static MaterialPtr DressOf(const SceneObject& woman) {
        return woman.FindChild("Model")->FindChild("Mesh1")->Get<Model>()->GetMaterial();
    }
    Ref<ChapelEventManager> chapel;
};

TEST_F(Wedding, ComesOutOnceThePlayerIsOnTheHillWithEachGuestOnAPointInTheDressesInTurn) {
    EXPECT_FALSE(chapel->IsEnabled()) << "off until a show";
    EXPECT_EQ(chapel->PosYome, Vec3(278, 8.75f, -188));

    At(kElsewhere, kChapelOpen);
    // Being away from the chapel holds back the people but not the notice, so EventBegined and
    // Showed are separate states.
    chapel->CharacterBeginCheck();
    EXPECT_TRUE(chapel->EventBegined) << "the notice goes out wherever the player is";
    EXPECT_FALSE(chapel->Showed);
    // The opening time is an exclusive bound: at 64800 nobody comes even with the player in place,
    // and ComeOut uses 64801.
    At(kInChapel, 64800);
    chapel->CharacterBeginCheck();
    EXPECT_FALSE(chapel->Showed) << "18:00 itself is not yet inside";

    ComeOut();
    ASSERT_TRUE(chapel->Showed);
    ASSERT_TRUE(chapel->Hanayome);
    // The manager's reference now leads to the body made from the template, which has a different
    // name from the placeholder.
    EXPECT_NE(chapel->Hanayome->name, "Hanayome") << "the bride stands where her placeholder stood";
    ASSERT_EQ(chapel->m_EnemyHealth.size(), 1u) << "only the bride counts";
    EXPECT_EQ(&chapel->m_EnemyHealth[0]->Object(), chapel->Hanayome.Get());
    ASSERT_EQ(chapel->Man.size(), 3u);
    ASSERT_EQ(chapel->Woman_List.size(), 8u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(chapel->Man[i]->transform.Position(), chapel->PosMan[i]->Position());
    for (std::size_t j = 0; j < 8; ++j) {
        EXPECT_TRUE(chapel->Woman_List[j]->IsActive());
        // With three dresses, women 0 to 7 wear 0, 1, 2, 0, 1, 2, 0, 1.
        EXPECT_EQ(DressOf(*chapel->Woman_List[j]), chapel->SanretuWomanMate[j % 3]) << "woman " << j;
    }
    // Greetings are matched by index, so the third man has the third text and the seventh woman
    // the seventh.
    EXPECT_EQ(chapel->Man[2]->Get<ChatEvent>()->str_Aisatu, chapel->SanretuManTxt[2]);
    EXPECT_EQ(chapel->Woman_List[6]->Get<ChatEvent>()->str_Aisatu, chapel->SanretuWomanTxt[6]);
    EXPECT_TRUE(chapel->IsEnabled()) << "the clear poll runs";
}

TEST_F(Wedding, OnlyDowningTheBrideEarnsTheTrophy) {
    ComeOut();
    // All the guests go down first and every slot is polled, so the trophy earned afterwards can
    // only be due to the bride.
    for (const Ref<SceneObject>& guest : chapel->Man) guest->Get<Health>()->Kill();
    for (const Ref<SceneObject>& guest : chapel->Woman_List) guest->Get<Health>()->Kill();
    PollEverySlot();
    EXPECT_FALSE(Earned(Trophy::ID::Event_Wedding1));
    chapel->Hanayome->Get<Health>()->Kill();
    PollEverySlot();
    EXPECT_TRUE(Earned(Trophy::ID::Event_Wedding1));
    EXPECT_TRUE(chapel->Clear);
    // Once cleared, the manager switches itself off and its poll no longer runs.
    EXPECT_FALSE(chapel->IsEnabled());
}

TEST_F(Wedding, TheBrideIsTaggedByFriendlyFire) {
    SaveGameManager& save = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
    for (const bool friendlyFire : {true, false}) {
        save.FriendlyFire = friendlyFire;
        // Showed is reset by hand so that the second round brings out a new bride. Her tag and
        // layer come from the setting at that moment, and Hanayome then refers to the newer one.
        chapel->Showed = false;
        ComeOut();
        EXPECT_EQ(chapel->Hanayome->tag, friendlyFire ? "Character 1" : "Enemy");
        EXPECT_EQ(chapel->Hanayome->Layer(), friendlyFire ? GameLayers::kPlayer : GameLayers::kEnemy);
        EXPECT_EQ(chapel->Man[0]->tag, "Untagged") << "the guests keep their own";
    }
}

TEST_F(Wedding, AfterNineEveryoneGoesOnceTheBrideIsOffScreenAndTheNextEveningBringsNoSecondNotice) {
    ComeOut();
    // The references are copied because the manager empties its own list; the copies can still
    // tell whether the guests were destroyed or merely forgotten.
    const std::vector<Ref<SceneObject>> guests = chapel->Woman_List;
    // This plain reference belongs to the current bride and must not be used after the hide below
    // has destroyed her.
    IsRendered& seen = *chapel->Hanayome->GetInChildren<IsRendered>();
    seen._isRendered = true;
    At(kInChapel, kAfterNine);
    chapel->CharacterBeginCheck();
    RunFrames(1);
    EXPECT_TRUE(chapel->Showed) << "no one vanishes before the player's eyes";
    EXPECT_TRUE(guests[0]);

    seen._isRendered = false;
    chapel->CharacterBeginCheck();
    RunFrames(1);
    EXPECT_FALSE(chapel->Showed);
    EXPECT_FALSE(chapel->Hanayome);
    EXPECT_TRUE(chapel->Man.empty() && chapel->Woman_List.empty() && chapel->m_EnemyHealth.empty());
    for (const Ref<SceneObject>& guest : guests) EXPECT_FALSE(guest) << "gone";

    ComeOut();
    EXPECT_TRUE(chapel->Showed) << "out again the next evening";
    EXPECT_EQ(chapel->Woman_List.size(), 8u);
}

TEST_F(Wedding, AHideWhileTheGuestsAreComingInLeavesNobodyBehind) {
    At(kInChapel, kChapelOpen);
    chapel->CharacterBeginCheck();
    // Stops partway: Showed is already true, yet the list of women is still short of eight.
    RunSeconds(0.3f);
    ASSERT_TRUE(chapel->Showed);
    ASSERT_LT(chapel->Woman_List.size(), 8u) << "still coming in";
    chapel->CharacterHide();
    // Two seconds would be enough for the rest to arrive, so empty lists here mean that the hide
    // has also ended their coming in.
    RunSeconds(2);
    EXPECT_FALSE(chapel->Showed);
    EXPECT_TRUE(chapel->Man.empty() && chapel->Woman_List.empty() && chapel->m_EnemyHealth.empty());
    EXPECT_FALSE(chapel->IsEnabled()) << "no clear poll for a wedding that has gone";
}

// A bell whose origin is at height 3 with its box hanging below, held in place by a fully frozen
// body over a ground whose top is at 0.
class Bell : public EveningEvents {
protected:
    Bell() {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.Add<Collider>(BoxShape{{10, 1, 10}}, Vec3{0, -0.5f, 0});
        SceneObject& object = SceneObject::Create("ChapelBell", {0, 3, 0});
        object.Add<Collider>(BoxShape{{0.8f, 0.8f, 0.8f}}, Vec3{0, -0.4f, 0});
        // The freeze is what keeps the bell up, so it can drop only after its body has been
        // released.
        object.Add<PhysicsBody>().SetFrozen(Freeze::All);
        bell = object.Add<ChapelBellFallTriger>();
        bell->maxHealth = 100;
        RunFrames(1);
    }
    Ref<ChapelBellFallTriger> bell;
};

TEST_F(Bell, HangsThroughBlowsAndKnocksUntilItsHealthIsGoneThenFalls) {
    // The ball starts three units above the bell's origin and drops on it during the first wait,
    // adding a physical knock to the damage.
    SceneObject& ball = SceneObject::Create("Ball", {0, 6, 0});
    ball.Add<Collider>(SphereShape{0.2f});
    ball.Add<PhysicsBody>();
    bell->Damage(60, {0, 2.5f, 0}, {});
    RunSeconds(1.5f);
    EXPECT_FALSE(bell->Fall) << "a knock with health left leaves it hanging";
    EXPECT_NEAR(bell->GetTransform().Position().y, 3, 0.01f);

    // 60 of the 100 health went with the first blow, so this one exceeds the 40 left. Fall is true
    // at once, before a frame has run.
    bell->Damage(60, {0, 2.5f, 0}, {});
    EXPECT_TRUE(bell->Fall);
    RunSeconds(2);
    // The origin is at the top of a box 0.8 high, so a bell standing on the ground has it near
    // 0.8; the limit of 1.2 leaves some room for tilting.
    EXPECT_LT(bell->GetTransform().Position().y, 1.2f) << "down on the ground";
}

// A park with four villain places and a trigger for a way out 45 units from where At puts the
// player.
class LostPerson : public EveningEvents {
protected:
    LostPerson() {
        SceneObject& object = SceneObject::Create("SentaiManager");
        park = object.Add<SentaiManager>();
        park->RangerWhiteFilePath = "Test/2_sentaiWhite (Mob)";
        park->RangerYellowFilePath = "Test/2_sentaiYellow (Mob)";
        park->EnemyFilePath = "Test/taxido_white";
        park->EnemyParent = object.AddChild("Enemies").transform;
        for (int i = 0; i < 4; ++i)
            park->EnemyTrms.push_back(object.AddChild("Point", {-10.0f + i, 0, -120}).transform);
        exit = SceneObject::Create("Exit", {-20, 0, -75}).Add<Collider>(BoxShape{{4, 2, 1}}, Vec3{0, 1, 0});
        // As a trigger it only reports who passes and does not block the way.
        exit->SetTrigger(true);
        exit->Object().Add<SentaiMaigoExitTrigger>();
        RunFrames(1);
    }
    void ComeOut() {
        At(kInPark, kParkOpen);
        park->CharacterBeginCheck();
        RunSeconds(1);
    }
    /// A body walking into the way out.
    SceneObject& Walker(const std::string& name, bool trigger = false) {
        // The body begins five units from the way out and spends a frame there, so that the move
        // below is an entry and not a start inside. Being kinematic, it stays where it is put.
        SceneObject& walker = SceneObject::Create(name, {-20, 0.9f, -70});
        walker.Add<Collider>(CapsuleShape{0.3f, 1.6f}).SetTrigger(trigger);
        walker.Add<PhysicsBody>().SetKinematic(true);
        walker.Add<ChatEvent>();
        RunFrames(1);
        walker.transform.SetPosition({-20, 0.9f, -75});
        RunSeconds(0.2f);
        return walker;
    }
    Ref<SentaiManager> park;
    Ref<Collider> exit;
};

TEST_F(LostPerson, NothingHappensOutsideThePark) {
    At(kElsewhere, kParkOpen);
    park->CharacterBeginCheck();
    RunSeconds(1);
    EXPECT_FALSE(park->Showed);
    ComeOut();
    ASSERT_TRUE(park->Showed);
    At(kElsewhere, kAfterNine);
    park->CharacterBeginCheck();
    RunFrames(1);
    // Away from the park the check does nothing in either direction, so neither the late hour nor
    // the distance clears the people.
    EXPECT_TRUE(park->Showed) << "not even the hide, away from the park";
    EXPECT_EQ(park->Enemy.size(), 4u);
}

TEST_F(LostPerson, TheHeroesAndTheVillainsComeOutOnTheirPoints) {
    ComeOut();
    ASSERT_TRUE(park->RangerWhite && park->RangerYellow);
    EXPECT_TRUE(park->RangerWhite->IsActive() && park->RangerYellow->IsActive());
    ASSERT_EQ(park->Enemy.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(park->Enemy[i]->transform.Position(), park->EnemyTrms[i]->Position());
        EXPECT_EQ(park->Enemy[i]->Parent().Get(), &park->EnemyParent->Object());
    }
}

TEST_F(LostPerson, TheWhiteHeroThroughTheWayOutEarnsTheTrophyAndNoOneElseDoes) {
    ComeOut();
    // The first walker has the wrong name and an ordinary collider, the second a matching name but
    // a trigger collider. Each fails for one reason alone.
    Walker("Passer-by");
    Walker("2_sentaiWhite (Mob) sensor", true);
    EXPECT_FALSE(Earned(Trophy::ID::Event_LostPerson)) << "neither another body nor a trigger counts";

    // This walker is not the hero that the manager holds: it is known by its name. The yellow hero
    // held by the manager changes its greeting all the same.
    SceneObject& white = Walker("2_sentaiWhite (Mob)(Clone)");
    EXPECT_TRUE(Earned(Trophy::ID::Event_LostPerson));
    // The expected text is looked up as the game would, so the test holds whatever the table gives
    // for this key.
    const std::string relief = Localize::Instance()->FindChat("Whew!");
    EXPECT_EQ(white.Get<ChatEvent>()->str_Aisatu, relief);
    EXPECT_EQ(park->RangerYellow->Get<ChatEvent>()->str_Aisatu, relief);
}

TEST_F(LostPerson, OneNamedAsTheWhiteHeroCountsEvenWithNeitherHeroAbout) {
    // A chapel guest wears the white hero's template: with no heroes out, the way out still lets her through.
    Walker("2_sentaiWhite (Mob)(Clone)");
    EXPECT_TRUE(Earned(Trophy::ID::Event_LostPerson));
    ComeOut();
    Destroy(park->RangerYellow);
    Destroy(park->RangerWhite);
    RunFrames(1);
    // A trophy's entry is at its ID's value minus one. Clear is undone so that the last check
    // shows a second award and not what is left of the first.
    trophies->trophys[static_cast<std::size_t>(Trophy::ID::Event_LostPerson) - 1].Clear = false;
    // This spelling has a space before "(Clone)" and the earlier one has none; both must be
    // recognised.
    Walker("2_sentaiWhite (Mob) (Clone)");
    EXPECT_TRUE(Earned(Trophy::ID::Event_LostPerson));
}

TEST_F(LostPerson, AfterNineAHeroInViewStaysWhileTheVillainsGo) {
    ComeOut();
    // The manager's list changes during the hide, so copies are kept to see whether the villains
    // themselves are gone.
    const std::vector<Ref<SceneObject>> villains = park->Enemy;
    park->RangerWhite->GetInChildren<IsRendered>()->_isRendered = true;
    At(kInPark, kAfterNine);
    park->CharacterBeginCheck();
    RunSeconds(0.5f);
    EXPECT_TRUE(park->RangerWhite) << "still in view";
    EXPECT_FALSE(park->RangerYellow) << "off screen: gone";
    // The event counts as shown as long as one hero remains, which lets a later check finish the
    // hide.
    EXPECT_TRUE(park->Showed);
    for (const Ref<SceneObject>& villain : villains) EXPECT_FALSE(villain);

    park->RangerWhite->GetInChildren<IsRendered>()->_isRendered = false;
    park->CharacterBeginCheck();
    RunFrames(1);
    EXPECT_FALSE(park->RangerWhite);
    EXPECT_FALSE(park->Showed);
}

TEST_F(LostPerson, AHeroWithoutAVisibilitySwitchHoldsUpTheHide) {
    ComeOut();
    // Removing the child takes away the hero's only IsRendered. A hero merely in view let the
    // villains go in the test before; with no switch at all, nobody goes.
    Destroy(park->RangerWhite->FindChild("Mesh"));
    RunFrames(1);
    At(kInPark, kAfterNine);
    park->CharacterBeginCheck();
    RunFrames(1);
    EXPECT_TRUE(park->RangerWhite);
    EXPECT_EQ(park->Enemy.size(), 4u) << "the villains wait with her";
    EXPECT_TRUE(park->Showed);
}

}  // namespace
}  // namespace kiramo
