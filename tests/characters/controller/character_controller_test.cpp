#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/chat_hp_ui.h"
#include "characters/controller/seats.h"
#include "characters/is_rendered.h"
#include "content/screens/hud/hub_hud.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/character/follow_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/ui/inspect.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class Seats : public EngineTest {};

TEST_F(Seats, APlaceIsFreeUntilEveryOneOfTheSeatsPlacesIsTaken) {
    struct Case {
        int places;
        std::vector<bool> taken;
        bool canSit, sitting;
    };
    for (const Case& c :
         {Case{3, {true, true, false}, true, true}, Case{3, {true, true, true}, false, true}, Case{3, {}, true, false},
          Case{0, {true}, false, false}, Case{1, {false, true}, true, false}}) {
        SitObject& seat = SceneObject::Create("Bench").Add<SitObject>();
        seat.HowManyChair = c.places;
        seat.Sitting = c.taken;
        EXPECT_EQ(seat.CanSit(), c.canSit) << c.places;
        EXPECT_EQ(seat.isSitting(), c.sitting) << c.places;
    }
}

TEST_F(Seats, ABedRoomIsFullOnlyWhenEveryBedIsTaken) {
    SleepObject& beds = SceneObject::Create("Beds").Add<SleepObject>();
    beds.HowManyBed = 2;
    beds.Sleeping = {true, true};
    EXPECT_FALSE(beds.CanSleep());
    beds.Sleeping[1] = false;
    EXPECT_TRUE(beds.CanSleep());
}

/// The town's hub with its HUD and save slot, the played girl and a classmate beside her.
class People : public EngineTest {
protected:
    People() {
        Sounds::Register("Sound_SE/se_heal", [] { return Samples(kSampleRate); });
        sound = SceneObject::Create("SoundManager").Add<SoundManager>();
        Localize& texts = SceneObject::Create("Localize").Add<Localize>();
        texts.Damage = {{CharacterHealth::kComplaintGirl, "", "Hey, careful! That's dangerous!"}};
        save = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
        player = Person("Player", "Player", 1);
        classmate = Person("Hana", "Character 1", 1);
        classmate->transform.SetPosition({0, 0, 2});
        SceneObject& camera = SceneObject::Create("Camera", {0, 1.6f, -3});
        camera.tag = "MainCamera";
        camera.Add<Camera>();
        camera.Add<FollowCamera>();
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        BuildHubHud(*hub);
        RunFrames(1);
        hub->m_Character = player;
    }

    Ref<SceneObject> Person(const std::string& name, const std::string& tag, int sex) {
        SceneObject& body = SceneObject::Create(name);
        body.tag = tag;
        body.Add<Collider>(CapsuleShape{0.25f, 1.6f}, Vec3{0, 0.8f, 0});
        body.Add<PhysicsBody>().SetUsesGravity(false);
        body.Add<CharacterHealth>();
        CharacterStatus& status = body.Add<CharacterStatus>();
        body.Add<ChatEvent>();  // Complaints are said through the speech settings.
        status.ID = sex == 1 ? 8 : 48;
        status.Sex = sex;
        status.Name = name;
        status.NameChange = true;
        return body;
    }
    CharacterHealth& HealthOf(const Ref<SceneObject>& body) { return *body->Get<CharacterHealth>(); }
    CharacterStatus& StatusOf(const Ref<SceneObject>& body) { return *body->Get<CharacterStatus>(); }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Ref<SceneObject>& slot : hub->chatUI)
            if (const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>();
                bubble->NameText && !bubble->NameText->text.empty())
                lines.push_back(bubble->NameText->text + ": " + bubble->ChatText->text);
        return lines;
    }
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Ref<SoundSource>& source : FindAll<SoundSource>())
            if (source->IsPlaying()) names.push_back(source->sound->name);
        return names;
    }

    Ref<SoundManager> sound;
    Ref<SaveGameManager> save;
    Ref<SceneObject> player, classmate;
    Ref<SystemManager> hub;
};

TEST_F(People, WithFriendlyFireOffAClassmateThePlayerHitsComplainsAndLosesNothing) {
    save->FriendlyFire = false;
    HealthOf(classmate).Damage(30, classmate->transform.Position(), {}, 0, player);
    EXPECT_EQ(HealthOf(classmate).CurrentHealth(), 100);
    EXPECT_THAT(Lines(), testing::ElementsAre("Hana: Hey, careful! That's dangerous!"));

    save->FriendlyFire = true;
    HealthOf(classmate).Damage(30, classmate->transform.Position(), {}, 0, player);
    EXPECT_EQ(HealthOf(classmate).CurrentHealth(), 70);
}

TEST_F(People, TheDamageCharmCutsABlowToAThirdAndTheBarrierSoaksItUpAtACostToItsTime) {
    CharacterStatus& status = StatusOf(classmate);
    status.TimeCharmON = true;
    status.TimeCharmDamageDown = 40000;
    HealthOf(classmate).Damage(30, {}, {});
    EXPECT_FLOAT_EQ(HealthOf(classmate).CurrentHealth(), 90);

    status.TimeCharmBarrier = 40000;
    HealthOf(classmate).Damage(30, {}, {});
    EXPECT_EQ(status.TimeCharmBarrier, 38000);
    EXPECT_NEAR(HealthOf(classmate).CurrentHealth(), 89.9f, 1e-4f);
}

TEST_F(People, AnInvincibleBodyIsPushedButLosesNoHealth) {
    StatusOf(classmate).SetMuteki(true);
    HealthOf(classmate).Damage(50, classmate->transform.Position(), {0, 0, 20});
    RunFrames(2);
    EXPECT_EQ(HealthOf(classmate).CurrentHealth(), 100);
    EXPECT_GT(classmate->Get<PhysicsBody>()->Velocity().z, 0.5f);
}

TEST_F(People, TheRecoverCharmDoublesHealingAndThePlayerHearsItOnlyWhenNotFull) {
    HealthOf(player).Heal(20);
    RunFrames(2);
    EXPECT_THAT(Playing(), testing::IsEmpty());

    HealthOf(player).SetHealth(50);
    StatusOf(player).TimeCharmON = true;
    StatusOf(player).TimeCharmRecoverUp = 40000;
    HealthOf(player).Heal(20);
    EXPECT_EQ(HealthOf(player).CurrentHealth(), 90);
    RunFrames(2);
    EXPECT_THAT(Playing(), testing::Contains("se_heal"));
}

TEST_F(People, RaisingTheMaximaWritesThemIntoTheRecordAndQueuesItForSaving) {
    HealthOf(classmate).SetMaxShield(150.7f);
    HealthOf(classmate).AddMaxHealth(20.5f);
    EXPECT_EQ(StatusOf(classmate).SieldMax, 150);
    EXPECT_EQ(StatusOf(classmate).HPMax, 120);
    EXPECT_EQ(save->CStatusList.size(), 1u);
}

TEST_F(People, NoBubbleWithoutASpeakerOrForOneWhoseBubblesAreOff) {
    hub->ChatNewText({}, "Hello", 0.22f, 4, 15);
    StatusOf(classmate).FukidashiON = false;
    hub->ChatNewText(classmate, "Hello", 0.22f, 4, 15);
    EXPECT_THAT(Lines(), testing::IsEmpty());
}

TEST_F(People, ANearSpeakerOutOfSightIsHeardAsASubtitleWhileMoreThanATenthOfItsTimeIsLeft) {
    classmate->transform.SetPosition({0, 0, -4});  // Behind the camera, 4 m from the player.
    hub->ChatNewText(classmate, "Over here!", 0.22f, 10, 15);
    const Ref<ChatHP_UI> bubble = hub->chatUI[9]->Get<ChatHP_UI>();
    RunSeconds(1);
    EXPECT_TRUE(bubble->JimakuON);
    EXPECT_FALSE(bubble->_isVisible);
    EXPECT_EQ(bubble->Jimaku->text, "Over here!");
    RunSeconds(12.6f);  // 1.4 s left.
    EXPECT_FALSE(bubble->JimakuON);
    EXPECT_EQ(bubble->Jimaku->Object().Get<Widget>()->position, ChatHP_UI::kHiddenSubtitle);

    classmate->transform.SetPosition({0, 0, 2});
    RunSeconds(2);
    EXPECT_THAT(Lines(), testing::IsEmpty());  // Its time ran out: the bubble is free again.
}

TEST_F(People, ASpeakerWhoseBodyIsNotDrawnIsHeardAsASubtitleThoughItStandsBeforeTheCamera) {
    classmate->transform.SetPosition({0, 0, 2});
    IsRendered& visibility = classmate->Add<IsRendered>();
    hub->ChatNewText(classmate, "Over here!", 0.22f, 10, 15);
    const Ref<ChatHP_UI> bubble = hub->chatUI[9]->Get<ChatHP_UI>();
    RunFrames(2);
    EXPECT_FALSE(bubble->_isVisible);
    EXPECT_TRUE(bubble->JimakuON);

    visibility._isRendered = true;
    RunFrames(2);
    EXPECT_TRUE(bubble->_isVisible);
    EXPECT_FALSE(bubble->JimakuON);
}

TEST_F(People, ALongLineWrapsInsideItsBubbleBelowTheNameAndTheHealthBar) {
    hub->ChatNewText(classmate, "Morning! Are you walking to school too? Wait for me at the corner.", 0.22f, 10, 15);
    RunFrames(2);
    const Ref<ChatHP_UI> bubble = hub->chatUI[9]->Get<ChatHP_UI>();
    ASSERT_TRUE(bubble->_isVisible);
    const Rect sheet = Ui::ScreenRect(*bubble->Object().FindChild("Sheet"));
    const Rect line = Ui::ScreenRect(bubble->ChatText->Object());
    const Rect bar = Ui::ScreenRect(*bubble->Object().FindChild("HP"));
    const Rect name = Ui::ScreenRect(bubble->NameText->Object());
    EXPECT_GT(line.Size().y, 1.5f * name.Size().y) << "the line wraps";
    EXPECT_EQ(line.Intersection(sheet), line) << "the line stays inside the bubble";
    EXPECT_GE(bar.min.y, line.max.y - 1e-3f) << "the bar stands over the line, not across it";
    EXPECT_GE(name.min.y, bar.max.y - 1e-3f);
    EXPECT_THAT(Ui::OverflowingTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace kiramo
