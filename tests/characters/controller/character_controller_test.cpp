/*
 * Exercises how characters sit, take damage, heal and speak, and where their speech is drawn. The
 * damage and healing tests call CharacterHealth directly and read back the health, the status
 * record and the save list. The speech tests give a line to the hub's ChatNewText, run a few
 * frames, then compare screen rectangles or subtitle positions. People builds the scene they
 * share, and Talkers adds helpers that place a speaker by pixel and find its bubble again. A
 * speaker in view gets a bubble, one out of view a subtitle, so moving a person is how a test
 * switches between the two.
 */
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
#include "content/screens/hud/touch_layer.h"
#include "content/screens/menu/town_menus.h"
#include "conversation/chat_event.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health_monitor.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/system/screen.h"
#include "platform/ui/inspect.h"
#include "platform/ui/label.h"
#include "platform/ui/touch_button.h"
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
    // The taken list may be shorter or longer than the number of places. A missing entry counts as
    // free, so three places with an empty list can be sat on. Entries past the last place are
    // ignored: one place with {false, true} is free and nobody sits there. With no places nobody
    // can sit, though the list holds a true.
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
    // Both beds start taken, and freeing the second alone is enough, so the check has to look past
    // the first bed.
    beds.Sleeping = {true, true};
    EXPECT_FALSE(beds.CanSleep());
    beds.Sleeping[1] = false;
    EXPECT_TRUE(beds.CanSleep());
}

/// The town's hub with its HUD and save slot, the played girl and a classmate beside her.
class People : public EngineTest {
protected:
    People() {
        // Registered under its folder path, while Playing() finds it by the bare name se_heal. It
        // lasts kSampleRate samples, one second, so it is still sounding when a test looks two
        // frames after the healing.
        Sounds::Register("Sound_SE/se_heal", [] { return Samples(kSampleRate); });
        sound = SceneObject::Create("SoundManager").Add<SoundManager>();
        Localize& texts = SceneObject::Create("Localize").Add<Localize>();
        // The complaint is looked up under this key, and the friendly fire test expects the third
        // entry of the row in the bubble.
        texts.Damage = {{CharacterHealth::kComplaintGirl, "", "Hey, careful! That's dangerous!"}};
        save = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
        player = Person("Player", "Player", 1);
        classmate = Person("Hana", "Character 1", 1);
        classmate->transform.SetPosition({0, 0, 2});
        // The camera stands at z = -3 and looks along +z: a person at z = 2 is in view, one at z =
        // -4 is behind it. The speech tests move people between these two places.
        SceneObject& camera = SceneObject::Create("Camera", {0, 1.6f, -3});
        camera.tag = "MainCamera";
        camera.Add<Camera>();
        camera.Add<FollowCamera>();
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        BuildHubHud(*hub);
        RunFrames(1);
        hub->m_Character = player;
    }

    // Builds a person at the origin with what damage and speech need; callers move it afterwards.
    // The name goes both to the scene object and to the status record, and the tag tells the
    // player from the others.
    Ref<SceneObject> Person(const std::string& name, const std::string& tag, int sex) {
        SceneObject& body = SceneObject::Create(name);
        body.tag = tag;
        // The capsule is 1.6 high and centred at 0.8, half of that, so the object's origin lies at
        // the feet.
        body.Add<Collider>(CapsuleShape{0.25f, 1.6f}, Vec3{0, 0.8f, 0});
        // The scene has no floor, so with gravity a person would fall out of the place a test gave
        // it while the frames run.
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
    // Both helpers dereference the component without a check, so they need a body that has it, as
    // those from Person do.
    CharacterHealth& HealthOf(const Ref<SceneObject>& body) { return *body->Get<CharacterHealth>(); }
    CharacterStatus& StatusOf(const Ref<SceneObject>& body) { return *body->Get<CharacterStatus>(); }
    // Collects "name: text" in slot order. A slot counts as used while its name label holds text,
    // whether or not the bubble is visible, so a bubble whose time is over must clear the name to
    // drop out of the list.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Ref<SceneObject>& slot : hub->chatUI)
            if (const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>();
                bubble->NameText && !bubble->NameText->text.empty())
                lines.push_back(bubble->NameText->text + ": " + bubble->ChatText->text);
        return lines;
    }
    // Looks through all sound sources of the scene, so a test need not know which object plays the
    // sound.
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
    // The last argument says who struck. With friendly fire off the blow of 30 leaves the health
    // at 100; with it on the same blow takes it to 70. No frame runs before Lines() is read, so
    // the complaint must be in its slot when Damage returns.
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
    // A third of 30 gets through, so 100 falls to 90. The comparison is approximate because a
    // third has no exact float value.
    HealthOf(classmate).Damage(30, {}, {});
    EXPECT_FLOAT_EQ(HealthOf(classmate).CurrentHealth(), 90);

    status.TimeCharmBarrier = 40000;
    // The damage charm is still on for this second blow. The barrier pays 2000 of its 40000, and
    // the health loses only about 0.1, from 90 to 89.9.
    HealthOf(classmate).Damage(30, {}, {});
    EXPECT_EQ(status.TimeCharmBarrier, 38000);
    EXPECT_NEAR(HealthOf(classmate).CurrentHealth(), 89.9f, 1e-4f);
}

TEST_F(People, AnInvincibleBodyIsPushedButLosesNoHealth) {
    StatusOf(classmate).SetMuteki(true);
    HealthOf(classmate).Damage(50, classmate->transform.Position(), {0, 0, 20});
    // The push becomes a velocity only once physics has stepped, so frames must pass before it is
    // read.
    RunFrames(2);
    EXPECT_EQ(HealthOf(classmate).CurrentHealth(), 100);
    EXPECT_GT(classmate->Get<PhysicsBody>()->Velocity().z, 0.5f);
}

TEST_F(People, TheRecoverCharmDoublesHealingAndThePlayerHearsItOnlyWhenNotFull) {
    // The player is at full health here, so there is nothing to heal and no sound may start.
    HealthOf(player).Heal(20);
    RunFrames(2);
    EXPECT_THAT(Playing(), testing::IsEmpty());

    // Starting from 50, a healing of 20 counts as 40 and gives 90. That is still below the maximum
    // of 100, so the doubling is seen in full and not cut off at the top; without the charm the
    // result would be 70.
    HealthOf(player).SetHealth(50);
    StatusOf(player).TimeCharmON = true;
    StatusOf(player).TimeCharmRecoverUp = 40000;
    HealthOf(player).Heal(20);
    EXPECT_EQ(HealthOf(player).CurrentHealth(), 90);
    RunFrames(2);
    EXPECT_THAT(Playing(), testing::Contains("se_heal"));
}

TEST_F(People, RaisingTheMaximaWritesThemIntoTheRecordAndQueuesItForSaving) {
    // The record holds whole numbers and drops the fraction: 150.7 is kept as 150, not rounded to
    // 151, and 100 + 20.5 as 120. Two changes to the same person leave a single entry in the save
    // list.
    HealthOf(classmate).SetMaxShield(150.7f);
    HealthOf(classmate).AddMaxHealth(20.5f);
    EXPECT_EQ(StatusOf(classmate).SieldMax, 150);
    EXPECT_EQ(StatusOf(classmate).HPMax, 120);
    EXPECT_EQ(save->CStatusList.size(), 1u);
}

TEST_F(People, NoBubbleWithoutASpeakerOrForOneWhoseBubblesAreOff) {
    // Two refusals are checked by one empty list: a null speaker, which the hub must cope with,
    // and a real one whose own switch is off.
    hub->ChatNewText({}, "Hello", 0.22f, 4, 15);
    StatusOf(classmate).FukidashiON = false;
    hub->ChatNewText(classmate, "Hello", 0.22f, 4, 15);
    EXPECT_THAT(Lines(), testing::IsEmpty());
}

TEST_F(People, ANearSpeakerOutOfSightIsHeardAsASubtitleWhileMoreThanATenthOfItsTimeIsLeft) {
    classmate->transform.SetPosition({0, 0, -4});  // Behind the camera, 4 m from the player.
    // The last argument is the time of the line, 15 s, of which a tenth is 1.5 s. After 1 s there
    // are 14 s left and the subtitle is up. After 13.6 s only 1.4 s are left, so it is put away
    // although the line has not yet ended.
    hub->ChatNewText(classmate, "Over here!", 0.22f, 10, 15);
    // With no other bubble in use the line goes to slot 9, so the test can read that slot
    // directly.
    const Ref<ChatHP_UI> bubble = hub->chatUI[9]->Get<ChatHP_UI>();
    RunSeconds(1);
    EXPECT_TRUE(bubble->JimakuON);
    EXPECT_FALSE(bubble->_isVisible);
    EXPECT_EQ(bubble->Jimaku->text, "Over here!");
    RunSeconds(12.6f);  // 1.4 s left.
    EXPECT_FALSE(bubble->JimakuON);
    EXPECT_EQ(bubble->Jimaku->Object().Get<Widget>()->position, ChatHP_UI::kHiddenSubtitle);

    classmate->transform.SetPosition({0, 0, 2});
    // These 2 s bring the total to 15.6 s, past the 15 s of the line, so the slot must have given
    // up the speaker's name.
    RunSeconds(2);
    EXPECT_THAT(Lines(), testing::IsEmpty());  // Its time ran out: the bubble is free again.
}

TEST_F(People, ASpeakerWhoseBodyIsNotDrawnIsHeardAsASubtitleThoughItStandsBeforeTheCamera) {
    classmate->transform.SetPosition({0, 0, 2});
    // A fresh IsRendered counts as not drawn until the flag is set below. A speaker without this
    // component, as in the other bubble tests, is taken as drawn when it stands before the camera.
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
    // Screen rectangles have y growing upward, so the checks below read from the bottom: the text,
    // then the health bar, then the name.
    const Rect sheet = Ui::ScreenRect(*bubble->Object().FindChild("Sheet"));
    const Rect line = Ui::ScreenRect(bubble->ChatText->Object());
    const Rect bar = Ui::ScreenRect(*bubble->Object().FindChild("HP"));
    const Rect name = Ui::ScreenRect(bubble->NameText->Object());
    // The height of the name serves as the measure of one line; a text more than one and a half
    // times as high must have wrapped.
    EXPECT_GT(line.Size().y, 1.5f * name.Size().y) << "the line wraps";
    // Cutting a rectangle to another leaves it unchanged only if it lies wholly inside, which
    // makes this a containment check.
    EXPECT_EQ(line.Intersection(sheet), line) << "the line stays inside the bubble";
    // The thousandth of a pixel forgives rounding where the two edges meet.
    EXPECT_GE(bar.min.y, line.max.y - 1e-3f) << "the bar stands over the line, not across it";
    EXPECT_GE(name.min.y, bar.max.y - 1e-3f);
    EXPECT_THAT(Ui::OverflowingTexts(), testing::IsEmpty());
}

/// Speakers put where their bubbles would point at given pixels, 5 m ahead of the camera.
class Talkers : public People {
protected:
    Ref<SceneObject> SpeakerAt(const std::string& name, const Vec2& pixel) {
        const Ref<SceneObject> speaker = Person(name, "Character 1", 1);
        Place(speaker, pixel);
        return speaker;
    }
    void Place(const Ref<SceneObject>& speaker, const Vec2& pixel) {
        // Takes the point 5 m along the ray through the pixel and lowers the body by kOverHead,
        // the same height that Say passes for the bubble. The two cancel, so the bubble points at
        // the pixel itself. They must stay equal, or bubbles would point above or below the pixels
        // the tests chose.
        const Ray ray = Camera::Main()->ScreenToRay(pixel);
        speaker->transform.SetPosition(ray.At(5) - Vec3{0, kOverHead, 0});
    }
    void Say(const Ref<SceneObject>& speaker, const std::string& line) {
        hub->ChatNewText(speaker, line, kOverHead, 20, 15);
    }
    // Finds the slot by its speaker and gives null when no slot has that speaker. The tests
    // dereference the result, so the speaker must have spoken before.
    Ref<ChatHP_UI> BubbleOf(const Ref<SceneObject>& speaker) {
        for (const Ref<SceneObject>& slot : hub->chatUI)
            if (const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>(); bubble->m_Character == speaker) return bubble;
        return {};
    }
    // Overlap is judged on the sheet. The rectangle of the bubble object itself is used for
    // something else: the middle of its bottom edge is the point the bubble stands on.
    Rect SheetOf(const Ref<SceneObject>& speaker) {
        return Ui::ScreenRect(*BubbleOf(speaker)->Object().FindChild("Sheet"));
    }
    // The parent of the time text is measured, so the whole panel has to stay clear and not just
    // the digits.
    Rect ClockPanel() { return Ui::ScreenRect(*hub->m_CanvasTimeText->Object().Parent()); }
    static bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }
    /// Within the screen's safe area, to a hundredth of a pixel.
    static bool OnScreen(const Rect& rect) {
        const Rect area = Screen::SafeArea();
        constexpr float kSlack = 0.01f;
        return rect.min.x >= area.min.x - kSlack && rect.min.y >= area.min.y - kSlack &&
               rect.max.x <= area.max.x + kSlack && rect.max.y <= area.max.y + kSlack;
    }

    static constexpr float kOverHead = 0.22f;
};

TEST_F(Talkers, BubblesOfSpeakersStandingCloseStackUpSoThatNoneHidesAnother) {
    // The speakers are a few pixels apart, much less than a bubble's size, so their bubbles would
    // cover each other if left where they are wanted.
    const Vec2 middle = Screen::Size() * Vec2{0.5f, 0.45f};
    const std::vector<Ref<SceneObject>> speakers = {SpeakerAt("Aoi", middle), SpeakerAt("Rin", middle + Vec2{14, -6}),
                                                    SpeakerAt("Mei", middle + Vec2{-10, 4})};
    Say(speakers[0], "Good morning!");
    Say(speakers[1], "Did you do the homework?");
    Say(speakers[2], "The gym is so cold today.");
    RunFrames(2);

    const Ref<ChatHP_UI> first = BubbleOf(speakers[0]);
    ASSERT_TRUE(first->_isVisible);
    const Rect firstRect = Ui::ScreenRect(first->Object());
    // m_uiPos is the point the bubble wants, so the distance from it to the placed rectangle shows
    // how far the layout moved it. For the first speaker that must be about nothing.
    EXPECT_NEAR(firstRect.Center().x, first->m_uiPos.x, 1) << "the first to speak keeps its spot";
    EXPECT_NEAR(firstRect.min.y, first->m_uiPos.y, 1);
    for (std::size_t i = 0; i < speakers.size(); ++i) {
        const Rect sheet = SheetOf(speakers[i]);
        EXPECT_TRUE(OnScreen(sheet)) << i;
        EXPECT_LT(std::abs(sheet.Center().x - BubbleOf(speakers[i])->m_uiPos.x), 30) << i << " stays over its speaker";
        // As j stays below i, each pair is compared once and no sheet with itself.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(sheet, SheetOf(speakers[j]))) << j << " and " << i;
    }
    EXPECT_GT(SheetOf(speakers[2]).min.y, SheetOf(speakers[1]).max.y) << "the later goes up";
}

TEST_F(Talkers, ABubbleNearAnEdgeOfTheScreenOrUnderTheClockIsMovedJustInside) {
    const Ref<SceneObject> speaker = SpeakerAt("Aoi", {});
    const Vec2 screen = Screen::Size();
    const Rect clock = ClockPanel();
    ASSERT_TRUE(hub->m_HealthMonitor);
    const Rect health = Ui::ScreenRect(hub->m_HealthMonitor->Object());
    // The same speaker is moved and speaks again at five spots: by the right edge, the left edge
    // and the top, then 30 pixels below the clock and below the health display. A bubble rising
    // from the last two would run into the panel.
    for (const Vec2& pixel :
         {Vec2{screen.x - 8, screen.y / 2}, Vec2{8, screen.y / 3}, Vec2{screen.x / 2, screen.y - 20},
          Vec2{clock.Center().x, clock.min.y - 30}, Vec2{health.Center().x, health.min.y - 30}}) {
        Place(speaker, pixel);
        Say(speaker, "Over here!");
        RunFrames(2);
        const Rect sheet = SheetOf(speaker);
        EXPECT_TRUE(OnScreen(sheet)) << pixel.x << ", " << pixel.y;
        EXPECT_FALSE(Overlap(sheet, clock)) << pixel.x << ", " << pixel.y;
        EXPECT_FALSE(Overlap(sheet, health)) << "over the player's health, " << pixel.x << ", " << pixel.y;
        const Vec2 point{Ui::ScreenRect(BubbleOf(speaker)->Object()).Center().x,
                         Ui::ScreenRect(BubbleOf(speaker)->Object()).min.y};
        // Half the sheet's width covers a push in from a side edge: a sheet 200 wide that points 8
        // pixels from the edge has to shift by 92. The clock's height is added for the way out
        // from under a panel.
        EXPECT_LT(glm::distance(point, BubbleOf(speaker)->m_uiPos), sheet.Size().x / 2 + clock.Size().y)
            << "no further than it must";
    }
}

TEST_F(Talkers, ABubbleOverARoundButtonMovesOffItSoThatNoLineHidesAControl) {
    const TouchLayer controls = BuildTouchLayer(SceneObject::Create("Touch"));
    // People builds no touch controls, so the test makes them and hands their root to the hub
    // before anyone speaks.
    hub->m_CanvasUserController = controls.root;
    RunFrames(1);
    const Rect jump = Ui::ScreenRect(controls.jump->Object());
    // The point is centred on the button, 4 pixels above its lower edge, so a bubble left there
    // would cover it.
    const Ref<SceneObject> speaker = SpeakerAt("Aoi", {jump.Center().x, jump.min.y + 4});
    Say(speaker, "Over here!");
    RunFrames(2);
    const Rect sheet = SheetOf(speaker);
    EXPECT_TRUE(OnScreen(sheet));
    for (const Ref<TouchButton>& button : controls.root->GetAllInChildren<TouchButton>())
        EXPECT_FALSE(Overlap(sheet, Ui::ScreenRect(button->Object()))) << button->Object().name;
}

TEST_F(Talkers, ABubbleUnderTheThinkingNoticeOrOverTheCountsMovesOffThemSoThatItReads) {
    // The order matters: the menus must exist before CanvasInfoManager::Instance is used, and the
    // notice is shown and given a frame before it is measured.
    BuildTownMenus(*hub);
    ASSERT_TRUE(CanvasInfoManager::Instance);
    CanvasInfoManager::Instance->MessageProcessingShow(true);
    RunFrames(1);
    const Rect notice = Ui::ScreenRect(*CanvasInfoManager::Instance->MessageProcessing);
    const Ref<SceneObject> speaker = SpeakerAt("Aoi", {notice.Center().x, notice.min.y + 4});
    Say(speaker, "Don't tease me too much.");
    RunFrames(2);
    EXPECT_TRUE(OnScreen(SheetOf(speaker)));
    EXPECT_FALSE(Overlap(SheetOf(speaker), notice));

    // Nor does one over the counts of friends and the rest down the left hide under them.
    const Rect counts = Ui::ScreenRect(*CanvasInfoManager::Instance->Text_Pop->Object().Parent());
    Place(speaker, {counts.Center().x, counts.min.y + 4});
    Say(speaker, "Here you are! Enjoy!");
    RunFrames(2);
    EXPECT_TRUE(OnScreen(SheetOf(speaker)));
    EXPECT_FALSE(Overlap(SheetOf(speaker), counts));
}

TEST_F(Talkers, AnUnseenSpeakersLineStandsOverTheActionHintAtTheFootOfTheScreen) {
    ASSERT_TRUE(hub->m_AbilityIndicatorTexts && !hub->m_AbilityIndicatorTexts->Children().empty());
    const Ref<SceneObject> hint = hub->m_AbilityIndicatorTexts->Children().front();
    hint->SetActive(true);
    const Ref<SceneObject> speaker = Person("Aoi", "Character 1", 1);
    speaker->transform.SetPosition({0, 0, -4});  // Behind the camera.
    Say(speaker, "Log in and open the exercise.");
    RunFrames(2);
    ASSERT_TRUE(BubbleOf(speaker)->JimakuON);
    const Rect line = Ui::ScreenRect(BubbleOf(speaker)->Jimaku->Object());
    // Checked first because a subtitle parked away from the screen would also be clear of the hint
    // and pass the next check for the wrong reason.
    EXPECT_TRUE(Overlap(line, Screen::SafeArea()));
    EXPECT_FALSE(Overlap(line, Ui::ScreenRect(*hint))) << "the hint hides the line";
}

TEST_F(Talkers, SubtitlesOfSeveralUnseenSpeakersStandOneOverAnotherTheLatestLowest) {
    std::vector<Ref<SceneObject>> speakers;
    for (const char* name : {"Aoi", "Rin", "Mei", "Yui"}) {
        speakers.push_back(Person(name, "Character 1", 1));
        // The size is read after the push, so x is 0.5, 1, 1.5 and 2: nobody stands inside
        // another, and all are behind the camera.
        speakers.back()->transform.SetPosition({0.5f * std::ssize(speakers), 0, -4});  // Behind the camera.
    }
    // The order of these calls sets the age of the lines, by which the subtitles are stacked.
    Say(speakers[0], "Solve the first three problems.");
    Say(speakers[1], "I found some money yesterday.");
    Say(speakers[2], "Arms up, and turn!");
    Say(speakers[3], "Munch munch... Delicious!");
    RunFrames(2);

    std::vector<Rect> lines;
    for (const Ref<SceneObject>& speaker : speakers) {
        ASSERT_TRUE(BubbleOf(speaker)->JimakuON);
        lines.push_back(Ui::ScreenRect(BubbleOf(speaker)->Jimaku->Object()));
    }
    EXPECT_EQ(BubbleOf(speakers[0])->Jimaku->Object().Get<Widget>()->position, ChatHP_UI::kHiddenSubtitle)
        << "the oldest waits while three newer are up";
    // The latest takes JimakuPosition, the lowest place, and the two before it are lifted above it
    // in turn. The fourth, the oldest, is parked at kHiddenSubtitle.
    EXPECT_EQ(BubbleOf(speakers[3])->Jimaku->Object().Get<Widget>()->position, BubbleOf(speakers[3])->JimakuPosition);
    EXPECT_GT(lines[2].min.y, lines[3].max.y);
    EXPECT_GT(lines[1].min.y, lines[2].max.y);
    EXPECT_TRUE(Overlap(lines[3], Screen::SafeArea())) << "the latest is on screen";

    // With this speaker in view its subtitle leaves the stack. The others move down by one, so
    // speakers[2] is now lowest and there is room for speakers[0] again.
    speakers[3]->transform.SetPosition({0, 0, 2});  // Seen now, in a bubble of its own.
    RunFrames(2);
    EXPECT_TRUE(Overlap(Ui::ScreenRect(BubbleOf(speakers[0])->Jimaku->Object()), Screen::SafeArea()))
        << "the oldest comes back";
    EXPECT_EQ(BubbleOf(speakers[2])->Jimaku->Object().Get<Widget>()->position, BubbleOf(speakers[2])->JimakuPosition);

    // Two at lunch say the same words: they stand once, the later.
    speakers[3]->transform.SetPosition({2, 0, -4});
    // speakers[3] speaks after speakers[1], so of the two equal lines its own is the newer: it
    // takes the lowest place and the other is hidden.
    Say(speakers[1], "Gulp gulp...Delicious!");
    Say(speakers[3], "Gulp gulp...Delicious!");
    RunFrames(2);
    EXPECT_EQ(BubbleOf(speakers[1])->Jimaku->Object().Get<Widget>()->position, ChatHP_UI::kHiddenSubtitle);
    EXPECT_EQ(BubbleOf(speakers[3])->Jimaku->Object().Get<Widget>()->position, BubbleOf(speakers[3])->JimakuPosition);
}

}  // namespace
}  // namespace kiramo
