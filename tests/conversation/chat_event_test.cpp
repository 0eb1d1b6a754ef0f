/*
 * Drives a classmate's ChatEvent through hits, burns, a knock-out, greetings, a shop visit and a
 * takeover of another body's speech, and reads the outcome from the hub's bubbles. The fixture
 * ties two characters, a camera and the HUD to a SystemManager; speech lands in the chatUI slots,
 * where Lines and BubbleOf find it. Liking, the greeting timer and the isSaw and isDied flags last
 * from call to call, so the tests let seconds pass to clear a bubble or a cooldown before the next
 * check. ChatManager's greetings and the small-talk tables are checked directly.
 */
#include "conversation/chat_event.h"

#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/chat_hp_ui.h"
#include "content/screens/hud/hub_hud.h"
#include "conversation/chat_change.h"
#include "conversation/shops/shopping.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/follow_camera.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The town's hub with its bubbles, the played girl and a classmate before her who speaks.
class Speech : public EngineTest {
protected:
    Speech() {
        // Each row holds a key, an empty column and the English text. Tests set keys but expect
        // the English: "Get away!" shows as "Go away!". A line without a row, such as "See you
        // after class!", shows unchanged.
        Localize& texts = SceneObject::Create("Localize").Add<Localize>();
        texts.Damage = {{"Ouch!!", "", "Ouch!!"},
                        {"ふひっ、燃えてるぅ！", "", "Eek, I'm smoking!"},
                        {CharacterHealth::kComplaintGirl, "", "Hey, careful!"}};
        texts.Die = {{"Ahhhhhhhh!", "", "Waaah!"}};
        texts.chat = {{"おはよう。", "", "Good morning."}, {"Get away!", "", "Go away!"}};
        texts.Aisatu = {{"夕方", "", "Good evening."}};
        save = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
        // The player's ID, 8, is also the index under which the classmate keeps her liking for the
        // player; Like and LikingOfPlayer depend on it.
        player = Person("Player", "Player", 8);
        classmate = Person("Hana", "Character 1", 9);
        classmate->transform.SetPosition({0, 0, 2});
        chat = classmate->Add<ChatEvent>();
        SceneObject& camera = SceneObject::Create("Camera", {0, 1.6f, -3});
        camera.tag = "MainCamera";
        camera.Add<Camera>();
        camera.Add<FollowCamera>();
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        BuildHubHud(*hub);
        RunFrames(1);
        hub->m_Character = player;
        hub->m_CharacterStatus = player->Get<CharacterStatus>();
    }

    // Gravity is off because the fixture lays no ground for the bodies to stand on.
    Ref<SceneObject> Person(const std::string& name, const std::string& tag, int id) {
        SceneObject& body = SceneObject::Create(name);
        body.tag = tag;
        body.Add<Collider>(CapsuleShape{0.25f, 1.6f}, Vec3{0, 0.8f, 0});
        body.Add<PhysicsBody>().SetUsesGravity(false);
        body.Add<CharacterHealth>();
        body.Add<CharacterAI>();
        CharacterStatus& status = body.Add<CharacterStatus>();
        status.ID = id;
        status.Sex = 1;
        status.Name = name;
        status.NameChange = true;
        return body;
    }
    // A slot with an empty name counts as free, so the result holds just the bubbles in use, in
    // slot order.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Ref<SceneObject>& slot : hub->chatUI)
            if (const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>();
                bubble->NameText && !bubble->NameText->text.empty())
                lines.push_back(bubble->NameText->text + ": " + bubble->ChatText->text);
        return lines;
    }
    // Gives an empty Ref when nobody of that name is speaking, which a test may check for but must
    // not dereference.
    Ref<ChatHP_UI> BubbleOf(const std::string& name) {
        for (const Ref<SceneObject>& slot : hub->chatUI)
            if (const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>();
                bubble->NameText && bubble->NameText->text == name)
                return bubble;
        return {};
    }
    void Like(int like) { (*classmate->Get<CharacterStatus>()->Likability)[8] = static_cast<std::int16_t>(like); }
    int LikingOfPlayer() { return (*classmate->Get<CharacterStatus>()->Likability)[8]; }
    /// The player walks into the classmate's greeting ring.
    void Approach() { chat->Aisatu(*player->Get<Collider>()); }
    void Leave() { chat->AisatuExit(*player->Get<Collider>()); }

    Ref<SaveGameManager> save;
    Ref<SceneObject> player, classmate;
    Ref<ChatEvent> chat;
    Ref<SystemManager> hub;
};

TEST_F(Speech, ALineShowsInABubbleUnderTheSpeakersNameForItsTimeAndAnEmptyOneShowsNothing) {
    chat->Chat("", 4);
    EXPECT_THAT(Lines(), IsEmpty());

    chat->Chat("See you after class!", 4);
    EXPECT_THAT(Lines(), ElementsAre("Hana: See you after class!"));
    // Without a duration of its own, a line gets the default time; the call below passes 3 seconds
    // and a height added to ChatOffsetY.
    EXPECT_EQ(BubbleOf("Hana")->ChatVisibleTime, ChatEvent::kChatSeconds);

    chat->Chat("Wait for me!", 4, 3, 0.3f);
    EXPECT_THAT(Lines(), ElementsAre("Hana: Wait for me!")) << "a speaker keeps one bubble";
    EXPECT_FLOAT_EQ(BubbleOf("Hana")->offset.y, chat->ChatOffsetY + 0.3f);
    RunSeconds(3.5f);
    EXPECT_THAT(Lines(), IsEmpty()) << "its three seconds are over";
}

TEST_F(Speech, AHitCostsLikingAndMoodSaysAHitLineThatBecomesTheGreetingAndNarrowsTheEyes) {
    CharacterStatus& status = *classmate->Get<CharacterStatus>();
    *chat->str_Damage = {"Ouch!!"};
    // The fraction is dropped, not rounded: 12.9 costs 12 points of liking. The mood falls by a
    // different amount, 10.
    chat->OnDamage(player, 12.9f, ChatEvent::DamageType::Front);
    EXPECT_EQ(LikingOfPlayer(), -12) << "the whole part of the blow";
    EXPECT_EQ(status.isMood, -10);
    EXPECT_THAT(Lines(), ElementsAre("Hana: Ouch!!"));
    EXPECT_EQ(chat->str_Aisatu, "Ouch!!");

    // The hit line stays as the greeting until Reset takes it out.
    chat->Reset();
    EXPECT_EQ(chat->str_Aisatu, "") << "its own greeting is back";
}

TEST_F(Speech, ABurnSaysTheLastBurningLineAndWithoutOneSaysNothing) {
    chat->OnDamage(player, 5, ChatEvent::DamageType::Fire);
    EXPECT_THAT(Lines(), ElementsAre("Hana: Eek, I'm smoking!"));

    // Outlasts the first bubble, so an empty list below means that the second burn said nothing.
    RunSeconds(16);
    chat->str_DamageHot->clear();
    chat->OnDamage(player, 5, ChatEvent::DamageType::Fire);
    EXPECT_THAT(Lines(), IsEmpty());
    // The silent burn still costs liking: two burns of 5 make -10.
    EXPECT_EQ(LikingOfPlayer(), -10);
}

TEST_F(Speech, EveryHitLineOfTheListCanBeSaidAndACarSaysNothing) {
    *chat->str_Damage = {"A", "B", "C", "D", "E"};
    std::set<std::string> said;
    // If the five lines are drawn evenly, 200 hits miss a given one with a chance of 0.8 to the
    // power of 200, about 4 in 10^20, so the test does not fail by luck.
    for (int hit = 0; hit < 200; ++hit) {
        chat->OnDamage({}, 0, ChatEvent::DamageType::Back);
        // Reads the greeting instead of the bubble, since every hit line is stored there at once.
        said.insert(chat->str_Aisatu);
    }
    EXPECT_EQ(said, (std::set<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(LikingOfPlayer(), 0) << "no attacker, no grudge";

    // Clears the bubble left by the 200 hits, so that the silence checked next is the car's own.
    RunSeconds(16);
    classmate->tag = "Car";
    chat->OnDamage(player, 50, ChatEvent::DamageType::Front);
    EXPECT_THAT(Lines(), IsEmpty());
}

TEST_F(Speech, AKnockOutSaysADeathLineAndMarksTheSpeakerSilentUntilReset) {
    // Talking on approach and a positive liking would normally bring a greeting, so the silence
    // after the knock-out can be put down to isDied.
    chat->ComeNearTalk = true;
    Like(5);
    chat->OnDie(player);
    EXPECT_TRUE(chat->isDied);
    EXPECT_THAT(Lines(), ElementsAre("Hana: Waaah!"));

    RunSeconds(16);
    Approach();
    EXPECT_THAT(Lines(), IsEmpty()) << "a knocked-out character greets no one";
    chat->Reset();
    // Lets the greeting cooldown run out, which would otherwise keep her silent even after Reset.
    RunSeconds(11);
    Approach();
    EXPECT_THAT(Lines(), ElementsAre("Hana: Good morning."));
}

TEST_F(Speech, AFriendlyFireComplaintAndAHitWithoutABrainSpeakThroughTheSpeechSettings) {
    // With the CharacterAI gone, CharacterHealth has to reach the speech by itself. The frame lets
    // the removal take effect before the blow.
    Destroy(classmate->Get<CharacterAI>());
    RunFrames(1);
    // This setting decides which line the same blow of 30 brings: the complaint when off, a hit
    // line when on.
    save->FriendlyFire = false;
    classmate->Get<CharacterHealth>()->Damage(30, classmate->transform.Position(), {}, 0, player);
    EXPECT_THAT(Lines(), ElementsAre("Hana: Hey, careful!"));
    EXPECT_EQ(BubbleOf("Hana")->distance, CharacterHealth::kComplaintDistance);

    RunSeconds(16);
    save->FriendlyFire = true;
    *chat->str_Damage = {"Ouch!!"};
    classmate->Get<CharacterHealth>()->Damage(30, classmate->transform.Position(), {}, 0, player);
    EXPECT_THAT(Lines(), ElementsAre("Hana: Ouch!!"));
    EXPECT_EQ(LikingOfPlayer(), 0) << "the health tells of the blow, not of its size";
}

TEST_F(Speech, TakingOverAnotherBodysSpeechSharesItsLinesAndCopiesItsStateButNotItsOwnGreeting) {
    ChatEvent& source = SceneObject::Create("Old body").Add<ChatEvent>();
    source.str_Aisatu = "Ouch!!";
    source.str_AisatuBU = "こんにちは";
    source.ComeNearTalk = true;
    source.isSaw = true;
    source.isDied = true;
    source.ChatOffsetY = 0.4f;
    source.AisatuWait = 3;
    source.TalkOther = "HEAL";
    *source.str_Die = {"Ahhhhhhhh!", "No!"};

    // Set before the copy to show that her own greeting survives it, while the current one in
    // str_Aisatu is overwritten.
    chat->str_AisatuBU = "おはよう。";
    // Despite its name, DeepCopy shares the list of death lines: two entries before the copy and
    // one pushed into the source afterwards make three here. Flags, offset and timer are copied,
    // and TalkOther is left as it was.
    chat->DeepCopy(source);
    EXPECT_EQ(chat->str_Aisatu, "Ouch!!");
    EXPECT_EQ(chat->str_AisatuBU, "おはよう。");
    EXPECT_TRUE(chat->ComeNearTalk && chat->isSaw && chat->isDied);
    EXPECT_FLOAT_EQ(chat->ChatOffsetY, 0.4f);
    EXPECT_FLOAT_EQ(chat->AisatuWait, 3);
    EXPECT_EQ(chat->TalkOther, "");
    source.str_Die->push_back("Later!");
    EXPECT_EQ(chat->str_Die->size(), 3u) << "the two bodies hold one list";
}

TEST_F(Speech, AGreetingStaysAsManySecondsAsItsKeyHasCharactersAndComesOnlyOnceUntilThePlayerLeaves) {
    chat->ComeNearTalk = true;
    Like(1);
    Approach();
    EXPECT_THAT(Lines(), ElementsAre("Hana: Good morning."));
    // The key sets the time, not the text shown: the English has 13 characters, and the key takes
    // 15 bytes in UTF-8, but its five characters give 5 seconds.
    EXPECT_FLOAT_EQ(BubbleOf("Hana")->ChatVisibleTime, 5) << "\"おはよう。\" has five characters";
    // Twelve seconds outlast both the bubble and the cooldown, so only the memory of having
    // greeted can keep her silent at the next approach.
    RunSeconds(12);
    Approach();
    EXPECT_FALSE(BubbleOf("Hana")) << "greeted once already";
    Leave();
    RunSeconds(11);
    Approach();
    EXPECT_THAT(Lines(), ElementsAre("Hana: Good morning."));
}

TEST_F(Speech, ADislikedPlayerHearsTheHateLineAtEveryApproachPastTheCooldownAndAStrangerNothing) {
    chat->ComeNearTalk = true;
    Like(-1);
    Approach();
    EXPECT_THAT(Lines(), ElementsAre("Hana: Go away!"));
    // There is no Leave between these approaches: unlike the friendly greeting, the hate line does
    // not wait for the player to go away first.
    RunSeconds(5);
    Approach();  // The timer stands at 6: silent, and not restarted.
    RunSeconds(5.5f);
    // 5 and 5.5 seconds add up to more than 10; had the silent approach restarted the timer, it
    // would stand near 5.5.
    EXPECT_GT(chat->AisatuWait, 10);
    // Brings the time since the first line to 16 seconds, so its bubble is gone and the line found
    // next must be a new one.
    RunSeconds(5.5f);
    Approach();
    EXPECT_THAT(Lines(), ElementsAre("Hana: Go away!"));

    RunSeconds(16);
    Like(0);
    Approach();
    EXPECT_THAT(Lines(), IsEmpty()) << "no greeting of its own, and no liking for the player";
}

TEST_F(Speech, AGreetingByTheTimeOfDayTakesThePlaceOfTheUsualOne) {
    ChatChange& change = classmate->Add<ChatChange>();
    change.ForTime = true;
    change.ChangeTime = {20000, 60000};
    change.strChangeTimeAisatu = {"朝", "夕方"};
    // The latest time already passed picks the line: 70000 is beyond 60000 and gives the second,
    // 30000 lies between the two and gives the first, and 10000 comes before both and gives none.
    EXPECT_EQ(change.CheckChange("Player", 70000), "夕方");
    EXPECT_EQ(change.CheckChange("Player", 30000), "朝");
    EXPECT_EQ(change.CheckChange("Player", 10000), std::nullopt);
    change.ForCat = true;
    change.strAisatuForCat = "ねこ";
    // The hour 10000 has no line of its own, as shown above, so this answer can only come from the
    // cat setting.
    EXPECT_EQ(change.CheckChange("nekoS Mugi", 10000), "ねこ");

    chat->m_ChatChange = change;
    chat->ComeNearTalk = true;
    chat->Like1OverAisatu = true;  // Likes the player not at all, but the time's greeting still comes.
    // Past the second change time, so the key 夕方 is chosen and shown through its row in the Aisatu
    // table.
    hub->GameTime = 70000;
    Approach();
    EXPECT_THAT(Lines(), ElementsAre("Hana: Good evening."));
    // A greeting by the time of day does not mark the player as greeted.
    EXPECT_FALSE(chat->isSaw);
}

TEST_F(Speech, AGirlGreetsTheCatGoodMorningOrHowAreYouByTheClockUnlessSheWondersWhatItIs) {
    ChatManager& town = SceneObject::Create("ChatManager").Add<ChatManager>();
    std::set<std::string> morning, afternoon;
    // 43000 and 43201 lie on either side of the switch between the two cat greetings.
    hub->GameTime = 43000;
    for (int i = 0; i < 60; ++i) morning.insert(town.GetAisatuCat(1, 0, 0, 0));
    hub->GameTime = 43201;
    for (int i = 0; i < 60; ++i) afternoon.insert(town.GetAisatuCat(1, 0, 0, 0));
    // Comparing whole sets demands that both lines turn up in sixty draws and that no third one
    // does. The wondering line belongs to both times; only the other changes with the clock.
    EXPECT_EQ(morning, (std::set<std::string>{"何この猫？", "猫ちゃん、おはよう。"}));
    EXPECT_EQ(afternoon, (std::set<std::string>{"何この猫？", "猫ちゃん、元気？"}));
    std::set<std::string> boy;
    for (int i = 0; i < 60; ++i) boy.insert(town.GetAisatuChild(0, 0, 0, 0));
    EXPECT_EQ(boy, (std::set<std::string>{"君、迷子かな？", "ここは子供が来るところじゃねえぞ。"}));
}

TEST(ChatTables, SmallTalkAndMonologuesAreTheirKeysByKindAndLine) {
    EXPECT_EQ(ChatEvent::GetChatZatudanMax(), 47);
    EXPECT_EQ(ChatEvent::GetChatHitorigotoMax(), 9);
    // Lines are numbered through the pairs: [1][0] is 1 * 2 + 0 = 2, the third counted from zero.
    EXPECT_EQ(ChatEvent::Zatudan[36][1][0], "什么呀，真厉害。") << "kind 36's third line";
    EXPECT_EQ(ChatEvent::Zatudan[9][0][1], "我去了。推荐马卡龙。");
    for (int kind = 0; kind < ChatEvent::kZatudanKinds; ++kind) {
        EXPECT_FALSE(ChatEvent::Zatudan[kind][0][0].empty() || ChatEvent::Zatudan[kind][0][1].empty()) << kind;
        // The fourth place is empty for each kind, so a small talk has at most three lines, of
        // which the first two are always filled.
        EXPECT_TRUE(ChatEvent::Zatudan[kind][1][1].empty()) << kind;
    }
    EXPECT_EQ(ChatEvent::Hitorigoto[7], "中午吃什么呢?。");
    // The maximum is itself out of range: asking for kind 47 yields no text.
    EXPECT_EQ(ChatEvent::GetChatZatudan(47, 0), "");
}

}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {

// For a shop member with a door, Leave keeps isSaw set, so stepping back from the counter does not
// bring a second greeting. The door's Enter flag clears it within two frames and is lowered again,
// so one passage resets her once.
TEST_F(Speech, AClerkWithAShopDoorIsResetByItsDoorAndNotByThePlayerSteppingAway) {
    chat->ShopMember = true;
    chat->ShopEnterINPoint = SceneObject::Create("Shop door").Add<ShopEnterTrigger>();
    chat->ComeNearTalk = true;
    Like(1);
    Approach();
    ASSERT_TRUE(chat->isSaw);
    Leave();
    EXPECT_TRUE(chat->isSaw) << "still in the shop";
    chat->ShopEnterINPoint->Enter = true;
    RunFrames(2);
    EXPECT_FALSE(chat->isSaw) << "out through the door";
    EXPECT_FALSE(chat->ShopEnterINPoint->Enter);
}

}  // namespace
}  // namespace kiramo
