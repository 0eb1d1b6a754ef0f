/*
 * Drives a whole playthrough through its on-screen controls, then reads the game's singletons and
 * components to see what each tap did. The helpers form one path: face a character until it
 * becomes the player's GiveChara, tap Talk, tap a command or an answer, then confirm that the menu
 * is gone and the stick is back. Likings are written straight into the partner's record under the
 * player's ID, so a test can start exactly at a threshold. State carries over between the talks of
 * one test, so the order of its steps matters.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "content/town/town.h"
#include "conversation/chat_event.h"
#include "conversation/sentaku_manager.h"
#include "conversation/status_manager.h"
#include "conversation/talk_manager.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_player_input.h"
#include "platform/character/health.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// Talking to the people of the town by taps: the talk menu's commands, the talk answers and what they do to the
// partner's liking by personality, the kiss that only two students may share, the extra button, and the status panel.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;
using Personality = CharacterStatus::Personality;

/// Haruka Hashimoto, a classmate walking to school as the game starts; Tetsuya Kanda, the convenience store's clerk.
constexpr int kClassmate = 24, kClerk = 146;

class TalkMenu : public testing::Test {
protected:
    // The order counts: body() throws while no active character has the ID, so the wait has to
    // come before the classmate is looked up.
    TalkMenu() {
        play.NewGame();
        play.Wait(1);  // The classes come in one after another.
        // The classmate stops where she is, as for a long chat, so that every talk finds her on open ground.
        body(kClassmate).Get<CharacterAI>()->StopTalkWait = 1000;
    }

    SystemManager& hub() const { return *SystemManager::Instance; }
    CharacterStatus& me() const { return *hub().m_CharacterStatus; }
    // Searches afresh on every call and accepts only an active object, so a switched-off record
    // with the same ID is passed over. It throws instead of returning null, which is why callers
    // use the result unchecked.
    SceneObject& body(int id) const {
        for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>())
            if (status->ID == id && status->Object().IsActive()) return status->Object();
        throw std::runtime_error("nobody of that ID is about");
    }
    CharacterStatus& status(int id) const { return *body(id).Get<CharacterStatus>(); }
    // The list belongs to the one who feels and is indexed by the ID of the one felt about. This
    // is therefore what `id` thinks of the player; the opposite direction is
    // (*me().Likability)[id].
    int Liking(int id) const { return (*status(id).Likability)[static_cast<std::size_t>(me().ID)]; }
    void SetLiking(int id, int like) const { (*status(id).Likability)[static_cast<std::size_t>(me().ID)] = like; }
    bool Shown(const std::string& text) const {
        // A match has to be the entire text of one shown piece; a part of a longer text does not
        // count.
        const std::vector<std::string> texts = play.Texts();
        return std::ranges::find(texts, text) != texts.end();
    }
    std::string Chat(std::string_view key) const { return Localize::Instance()->FindChat(key); }

    /// Among the store's shelves, where its clerk comes out to the till.
    void IntoTheStore() {
        const Spot& aisle = FindFirst<TownSpots>()->spots.At("Convenience store/Customer");
        play.Place(aisle.position, aisle.yaw);
        play.Wait(0.5f);
    }
    /// Walks up to `id` and opens the talk menu by its button.
    void OpenTalk(int id) {
        // Someone walking by may come between, and be found instead.
        for (int tries = 0; tries < 5 && me().GiveChara.Get() != &body(id); ++tries) {
            // Facing someone does not set GiveChara at once, so each try gives the game 0.4
            // seconds to notice who stands there. Five tries make two seconds at most.
            play.Face(id);
            play.Wait(0.4f);
        }
        // A fatal assertion leaves only this helper, not the test that called it, so the first
        // failure reported is the one to look at and later ones may just follow from it.
        ASSERT_EQ(me().GiveChara.Get(), &body(id))
            << "the player never stood before " << id << " at " << body(id).transform.Position().x << " "
            << body(id).transform.Position().y << " " << body(id).transform.Position().z << " / "
            << hub().m_Character->transform.Position().y;
        play.Tap("Talk");
        ASSERT_THAT(play.Controls(), Contains("TalkHello")) << "the talk menu did not open";
    }
    /// Walks up to `id` and presses Talk, for one whose talk is its own.
    void OpenTalkWithout(int id) {
        // The approach is the same as in OpenTalk, but the outcome expected after the tap is the
        // opposite: the usual commands must not appear.
        for (int tries = 0; tries < 5 && me().GiveChara.Get() != &body(id); ++tries) {
            play.Face(id);
            play.Wait(0.4f);
        }
        ASSERT_EQ(me().GiveChara.Get(), &body(id)) << "the player never stood before " << id;
        play.Tap("Talk");
        EXPECT_THAT(play.Controls(), Not(Contains("TalkHello")));
    }
    /// Every panel is closed, time runs and the stick is back.
    void ExpectFreeToMove() {
        EXPECT_FALSE(hub().isWaitingSentaku);
        EXPECT_EQ(Clock::TimeScale(), 1);
        // This only shows that the stick is among the controls. Whether it has any effect is left
        // to ExpectTheStickMoves.
        EXPECT_THAT(play.Controls(), Contains("MoveStick"));
        EXPECT_THAT(play.Controls(), Not(Contains("TalkHello")));
    }
    /// The stick moves the player: back, away from the partner, who may now be following close, or, where the
    /// player was put against a kerb or a wall, to one side.
    void ExpectTheStickMoves() {
        // Each direction is measured from where that push began, and the best one counts. If going
        // back gains 0.1 against a wall and going right gains 0.8, the result is 0.8 and the third
        // direction is not tried.
        float farthest = 0;
        for (const Vec2& way : {Vec2{0, -1}, Vec2{1, 0}, Vec2{-1, 0}}) {
            const Vec3 before = hub().m_Character->transform.Position();
            play.Stick(way, 0.6f);
            farthest = std::max(farthest, glm::distance(before, hub().m_Character->transform.Position()));
            if (farthest > 0.3f) break;
        }
        EXPECT_GT(farthest, 0.3f) << "the player could not walk";
    }
    /// Opens the talk answers and taps the first shown one that `wanted` accepts; false when none was offered.
    template <class Accept>
    bool AnswerWith(int id, Accept wanted) {
        OpenTalk(id);
        // TalkList is read only after this tap, because the answers differ from talk to talk.
        play.Tap("Chat");
        for (const std::string& answer : TalkManager::Instance->TalkList)
            if (wanted(answer)) {
                // Returning straight after the tap also ends the loop over TalkList, which belongs
                // to the manager and might change once an answer is taken.
                play.Tap(answer);
                return true;
            }
        // Some answer has to be taken even when none is wanted, or the talk would stay open for
        // the next step. The last one serves, so the list must not be empty here.
        play.Tap(TalkManager::Instance->TalkList.back());
        return false;
    }
    bool IsCompliment(const std::string& answer) const {
        // TalkCompliment holds chat keys while the answers are finished texts, so each key is
        // looked up before comparing.
        return std::ranges::any_of(TalkManager::TalkCompliment, [&](auto key) { return answer == Chat(key); });
    }

    Playthrough play;
};

TEST_F(TalkMenu, EachCommandByTapsClosesTheMenuAndTheStickMovesThePlayerAgain) {
    // The liking is not reset between the rounds, so the check at the end covers these five
    // commands and the plain closing together.
    for (const std::string command : {"Come with me", "Give an item", "Apologise", "Wait here", "Kiss"}) {
        SCOPED_TRACE(command);
        OpenTalk(kClassmate);
        EXPECT_EQ(Clock::TimeScale(), 0) << "the menu pauses the game";
        play.Tap(command);
        ExpectFreeToMove();
    }
    OpenTalk(kClassmate);
    play.Tap("Close");
    ExpectFreeToMove();
    ExpectTheStickMoves();
    EXPECT_EQ(Liking(kClassmate), 0) << "none of these changes a stranger's liking";
}

TEST_F(TalkMenu, AFriendAskedAlongFollowsAndOneToldToWaitStaysBehind) {
    SetLiking(kClassmate, 12);
    // Lifts the hold of 1000 that the fixture set; with it she would stay on her spot instead of
    // following.
    body(kClassmate).Get<CharacterAI>()->StopTalkWait = 0;
    OpenTalk(kClassmate);
    play.Tap("Come with me");
    CharacterAI& brain = *body(kClassmate).Get<CharacterAI>();
    EXPECT_EQ(brain.isMoveMode, CharacterAI::MoveMode::Defend);
    const auto apart = [&] {
        return glm::distance(body(kClassmate).transform.Position(), hub().m_Character->transform.Position());
    };
    // The player first walks off for three seconds and then stands for three, so that she has time
    // to catch up before the gap is measured.
    play.Stick({0, -1}, 3);
    play.Wait(3);
    EXPECT_LT(apart(), 3.5f) << "she follows";
    EXPECT_GT(apart(), 0.9f) << "a step behind, not in the player's shoes";
    // Taken after the player has come to rest. No stick is used in the next four seconds, so any
    // larger shift would come from the follower.
    const Vec3 standing = hub().m_Character->transform.Position();
    play.Wait(4);
    EXPECT_LT(glm::distance(standing, hub().m_Character->transform.Position()), 0.2f) << "nor pushing the player";

    OpenTalk(kClassmate);
    play.Tap("Wait here");
    EXPECT_FALSE(brain.DefendHuman);
    play.Stick({0, -1}, 4);
    play.Wait(4);
    // Six lies well beyond the 3.5 allowed while she follows, so a follower who merely lags a
    // little does not pass for one who waits.
    EXPECT_GT(apart(), 6) << "she waits where she was told";
    EXPECT_NE(brain.isMoveMode, CharacterAI::MoveMode::Defend);
}

TEST_F(TalkMenu, AGreetingFromAFriendWavesLiftsLikingBothWaysAndLocksTheStickForThreeSeconds) {
    OpenTalk(kClassmate);
    play.Tap("Greet");
    EXPECT_EQ(Liking(kClassmate), 0) << "a stranger only answers";
    ExpectFreeToMove();

    // Ten is enough for the greeting to count, whereas the same tap at 0 changed nothing above.
    SetLiking(kClassmate, 10);
    OpenTalk(kClassmate);
    play.Tap("Greet");
    EXPECT_EQ(Liking(kClassmate), 11);
    // The player's feeling for her rises by one as well. It is 1 and not 2, so the earlier
    // greeting as a stranger added nothing on this side either.
    EXPECT_EQ((*me().Likability)[kClassmate], 1);
    EXPECT_TRUE(Shown(Chat("Hello!")));
    EXPECT_FALSE(hub().m_Character->Get<CharacterPlayerInput>()->IsEnabled()) << "the wave holds the player";
    // Slightly more than the three seconds of the lock, so the check does not fall on the very
    // moment of release.
    play.Wait(3.2f);
    EXPECT_TRUE(hub().m_Character->Get<CharacterPlayerInput>()->IsEnabled());
    ExpectFreeToMove();
    ExpectTheStickMoves();
}

TEST_F(TalkMenu, ComplimentsAndInsultsChangeLikingByPersonalityAndShowOnTheStatusPanel) {
    struct Case {
        Personality who;
        int mood;
        int gain;  ///< Of a compliment.
    };
    // Each row sets personality and mood together, so its gain holds for that pair and says
    // nothing about other moods. From 20, the first row must end at 22 and the second stay at 20.
    const Case cases[] = {{Personality::Futu, 0, 2},
                          {Personality::Kougeki, 0, 0},
                          {Personality::Kurai, -1, 0},
                          {Personality::Otonasii, 3, 2},
                          {Personality::Akarui, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.who));
        status(kClassmate).isPersonality = c.who;
        status(kClassmate).isMood = c.mood;
        // Without this reset the gains would pile up: the first case would hand 22 to the second.
        SetLiking(kClassmate, 20);
        ASSERT_TRUE(AnswerWith(kClassmate, [&](const std::string& a) { return IsCompliment(a); }));
        ExpectFreeToMove();
        EXPECT_EQ(Liking(kClassmate), 20 + c.gain);
    }
    // A smile for one who takes it well, and the liking on the status panel.
    status(kClassmate).isPersonality = Personality::Futu;
    status(kClassmate).isMood = 0;
    // Chosen so that the compliment's two points make exactly 30, the liking that the status panel
    // is asked about below.
    SetLiking(kClassmate, 28);
    ASSERT_TRUE(AnswerWith(kClassmate, [&](const std::string& a) { return IsCompliment(a); }));
    const CharacterStatus& partner = status(kClassmate);
    // The key is used as an index into the face's shapes on the next line, so a negative one has
    // to stop the test first.
    ASSERT_GE(partner.ShapeKey_MouthSmile, 0);
    EXPECT_EQ(partner.m_SkinnedMeshRendererFace->ShapeWeight(partner.ShapeKey_MouthSmile), 100);
    OpenTalk(kClassmate);
    play.Tap("Status");
    EXPECT_TRUE(Shown("Friend")) << "a liking of 30 is a friend's";
    play.Tap("Close");
    ExpectFreeToMove();

    // An insult costs the partner's liking alone, and frowns.
    const int mine = (*me().Likability)[kClassmate];
    const auto insult = [&](const std::string& a) {
        return std::ranges::any_of(TalkManager::TalkBelittle, [&](auto key) { return a == Chat(key); });
    };
    ASSERT_TRUE(AnswerWith(kClassmate, insult));
    // The compliment left 30, so the insult takes three points.
    EXPECT_EQ(Liking(kClassmate), 27);
    // Compared with the value read just before the insult, since the compliments before it may
    // have moved the player's own liking.
    EXPECT_EQ((*me().Likability)[kClassmate], mine);
    ASSERT_GE(partner.ShapeKey_EyeBrowAnger, 0);
    EXPECT_EQ(partner.m_SkinnedMeshRendererFace->ShapeWeight(partner.ShapeKey_EyeBrowAnger), 100);
    ExpectTheStickMoves();
}

TEST_F(TalkMenu, AskingForMoneyGivesAboutMoodAndLikingAndNothingAtExactlyTen) {
    // The sum is two whole-number divisions. With 100 taken as the money and 50 as mood and liking
    // together, 100 / 50 is 2 and 100 / 2 is 50.
    EXPECT_EQ(SentakuManager::GiftOfMoney(0, 0, 50), 50) << "one who has nothing gives from a hundred";
    // Here 20 / 30 is 0 in whole numbers, which leaves nothing to divide by, and the gift is all
    // of the 20.
    EXPECT_EQ(SentakuManager::GiftOfMoney(20, 0, 30), 20) << "never more than it has";
    // Mood and liking add up to 30; 500 / 30 is 16 and 500 / 16 is 31, so the rounding can give
    // slightly more than the sum itself.
    EXPECT_EQ(SentakuManager::GiftOfMoney(500, 5, 25), 31);

    const auto asks = [&](const std::string& a) { return a == Chat(TalkManager::TalkGivemeMoney); };
    status(kClassmate).isPersonality = Personality::Futu;
    // The liking is 10 in both rounds of this test. The mood is what changes, 5 here for no gift
    // and 11 below for one, along with the money she is given there.
    status(kClassmate).isMood = 5;
    const int money = hub().Money();
    // A talk without the request is left by an insult, which costs liking: each try starts again at ten.
    bool asked = false;
    // The request is not in every list of answers, so the talk is opened again until it turns up.
    // The loop ends with the first success, so the request is made at most once.
    for (int tries = 0; tries < 12 && !asked; ++tries) {
        SetLiking(kClassmate, 10);
        asked = AnswerWith(kClassmate, asks);
    }
    ASSERT_TRUE(asked) << "the money request was never offered";
    EXPECT_EQ(hub().Money(), money);
    EXPECT_EQ(Liking(kClassmate), 10);

    status(kClassmate).Money = 500;
    status(kClassmate).isMood = 11;
    asked = false;
    for (int tries = 0; tries < 12 && !asked; ++tries) {
        SetLiking(kClassmate, 10);
        asked = AnswerWith(kClassmate, asks);
    }
    ASSERT_TRUE(asked);
    // Mood 11 and liking 10 make 21; 500 / 21 is 23, and 500 / 23 is 21, the amount the player
    // gains.
    EXPECT_EQ(hub().Money(), money + 500 / (500 / 21));
    // Giving costs the giver one point of mood, from 11 to 10.
    EXPECT_EQ(status(kClassmate).isMood, 10);
    EXPECT_EQ(status(kClassmate).Money, 500) << "the giver's own money stays";
    ExpectFreeToMove();
}

TEST_F(TalkMenu, OnlyTwoStudentsMayKissAndThenOnlyBetweenCloseFriends) {
    IntoTheStore();
    // As high as this so that too little liking cannot be the reason for the refusal.
    SetLiking(kClerk, 999);
    OpenTalk(kClerk);
    play.Tap("Kiss");
    EXPECT_TRUE(Shown(Chat("No, Thank you."))) << "a grown-up always says no";
    // The body turns kinematic only for a kiss that is accepted, so a refusal must leave physics
    // in charge of the player.
    EXPECT_FALSE(hub().m_Character->Get<PhysicsBody>()->IsKinematic());
    ExpectFreeToMove();

    // The values 69 and 70 stand on either side of the limit: the first is refused and leaves the
    // liking alone, the second is accepted and adds a point.
    SetLiking(kClassmate, 69);
    OpenTalk(kClassmate);
    play.Tap("Kiss");
    EXPECT_TRUE(Shown(Chat("When we are close...")));
    EXPECT_EQ(Liking(kClassmate), 69);

    SetLiking(kClassmate, 70);
    OpenTalk(kClassmate);
    play.Tap("Kiss");
    EXPECT_EQ(Liking(kClassmate), 71);
    EXPECT_TRUE(hub().m_Character->Get<PhysicsBody>()->IsKinematic()) << "the two stand still for the peck";
    const float gap = glm::distance(body(kClassmate).transform.Position(), hub().m_Character->transform.Position());
    // The two are set at a distance that depends on both their sexes, and it is measured while
    // they are still held in place.
    EXPECT_NEAR(gap, TalkManager::KissGap(status(kClassmate).Sex, me().Sex), 0.05f);
    EXPECT_FLOAT_EQ(TalkManager::KissGap(1, 1), 0.34f);
    EXPECT_FLOAT_EQ(TalkManager::KissGap(0, 0), 0.45f);
    EXPECT_FLOAT_EQ(TalkManager::KissGap(1, 0), 0.39f);
    // By now the hold has run out, and the body must be back under physics before the stick can
    // move the player.
    play.Wait(5.3f);
    EXPECT_FALSE(hub().m_Character->Get<PhysicsBody>()->IsKinematic());
    ExpectFreeToMove();
    ExpectTheStickMoves();
}

TEST_F(TalkMenu, TheExtraButtonHealsForItsPriceAndTheShopMindingPays) {
    Health& health = *hub().m_Character->Get<Health>();
    const int money = hub().Money();
    // The clerk minds no counter yet at this hour's spot test: its label asks for the errand.
    IntoTheStore();
    OpenTalk(kClerk);
    EXPECT_THAT(play.Controls(), Contains("TalkOther"));
    play.Tap("Part time job");
    play.Tap("OK");
    EXPECT_EQ(hub().Money(), money + SentakuManager::kPartTimePay);
    ExpectFreeToMove();

    // Adding the difference brings the purse to exactly 2999, one short of the price, whatever the
    // job and the start of the game left in it.
    hub().MoneyAddPay(2999 - hub().Money(), false, hub().m_Character);
    health.SetHealth(40);
    OpenTalk(143);
    play.Tap("HEAL for ￥3000");
    EXPECT_EQ(hub().Money(), 2999) << "too little money is refused";
    EXPECT_FLOAT_EQ(health.CurrentHealth(), 40);
    ExpectFreeToMove();
    // One more makes exactly 3000, so having just the price is enough, and paying it leaves 0.
    hub().MoneyAddPay(1, false, hub().m_Character);
    OpenTalk(143);
    play.Tap("HEAL for ￥3000");
    EXPECT_EQ(hub().Money(), 0);
    EXPECT_FLOAT_EQ(health.CurrentHealth(), health.maxHealth);
    ExpectFreeToMove();
}

TEST_F(TalkMenu, TheStatusPanelWordsFollowTheCastRulesAndEachMadeCharacterKeepsItsOwnName) {
    struct Word {
        int like;
        bool sweethearts;
        const char* word;
    };
    // A liking of 70 also needs the sweethearts flag; without it even 999 gets the same word as
    // 50. The other rows mostly stand in pairs on both sides of a step: 50 and 49, 1 and 0, -10
    // and -11, -20 and -21.
    const Word words[] = {
        {70, true, "恋人"},      {70, false, "親友"},     {999, false, "親友"},   {50, true, "親友"},
        {49, true, "友人"},      {1, true, "知り合い"},   {0, true, "他人"},      {-10, true, "ボコボコにしたい"},
        {-11, true, "殺したい"}, {-20, true, "殺したい"}, {-21, true, "消したい"}};
    for (const Word& w : words) EXPECT_EQ(StatusManager::RelationshipWord(w.like, w.sweethearts), w.word) << w.like;

    CharacterStatus& classmate = status(kClassmate);
    (*classmate.Likability)[115] = 90;  // A teacher: liked, but never a sweetheart.
    (*classmate.Likability)[30] = 75;
    (*classmate.Likability)[40] = 75;
    // The 90 at 115 is passed over although it is the highest, and of the equal values at 30 and
    // 40 the lower ID wins.
    EXPECT_EQ(StatusManager::MostLiked(classmate), 30) << "the first of two equally loved students";
    (*classmate.Likability)[30] = 69;
    (*classmate.Likability)[40] = 0;
    // With 69 the remaining student falls one short of 70, and the 90 at 115 still does not count,
    // so -1 stands for nobody.
    EXPECT_EQ(StatusManager::MostLiked(classmate), -1);
    EXPECT_EQ(StatusManager::MostHated(classmate), -1);
    (*classmate.Likability)[12] = -3;
    EXPECT_EQ(StatusManager::MostHated(classmate), 12);

    // Both made characters named by the player: each is shown under its own name.
    for (const Ref<SceneObject>& made : hub().ChangeCharacter)
        if (const Ref<CharacterStatus> record = made ? made->Get<CharacterStatus>() : Ref<CharacterStatus>{}) {
            record->NameChange = true;
            // The two names differ so that a lookup that reached the same record for both IDs
            // would fail one of the checks below.
            record->Name = record->ID == 48 ? "Kenji Typed" : "Mio Typed";
        }
    EXPECT_EQ(StatusManager::NameOfID(48), "Kenji Typed");
    EXPECT_EQ(StatusManager::NameOfID(8), "Mio Typed");

    // From the game menu, the player's own record, without a word of how it stands to itself.
    me().TimeCharmON = true;
    me().TimeCharmRecoverUp = 40000;
    me().TimeCharmBarrier = 40000;
    // Each running charm adds its own bracketed piece, one directly after the other.
    EXPECT_EQ(StatusManager::CharmText(me()), "[Recovery up][Shrine Barrier (Hardly Hurt)]");
    play.Tap("Setting");
    play.Tap("MenuStatus");
    EXPECT_TRUE(Shown("[Recovery up][Shrine Barrier (Hardly Hurt)]"));
    EXPECT_FALSE(StatusManager::Instance->textRelationshipTitle->IsActive());
    EXPECT_EQ(Clock::TimeScale(), 0);
    play.Tap("Close");
    EXPECT_THAT(play.Controls(), Contains("MoveStick"));
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(TalkMenu, TheReviverBringsAFallenFriendBackForFiveThousandAndOnlyWithTheMoney) {
    OpenTalk(101);
    play.Tap("Revival of the fallen");
    EXPECT_TRUE(Shown(Chat("復活させるやつがいないぞ。"))) << "nobody is down";
    ExpectFreeToMove();

    Ref<SceneObject> friendBody;
    for (const Ref<SceneObject>& character : hub().ChangeCharacter)
        if (character && character != hub().m_Character) friendBody = character;
    // The loop keeps the last made character that is not the player. Without one there would be no
    // Health to take in the next step.
    ASSERT_TRUE(friendBody);
    Health& health = *friendBody->Get<Health>();
    // The friend has to be down before the talk opens, since with nobody down the request ends in
    // a refusal and there is no OK to tap.
    health.SetHealth(0);
    hub().MoneyAddPay(4999 - hub().Money(), false, hub().m_Character);
    OpenTalk(101);
    play.Tap("Revival of the fallen");
    play.Tap("OK");
    EXPECT_EQ(hub().Money(), 4999) << "too little money is refused";
    // Health is read a second later, so that a revival that takes a moment would still be noticed.
    play.Wait(1);
    EXPECT_LE(health.CurrentHealth(), 0);
    ExpectFreeToMove();

    // From 4999 to exactly 5000, which is enough and leaves nothing.
    hub().MoneyAddPay(1, false, hub().m_Character);
    OpenTalk(101);
    play.Tap("Revival of the fallen");
    play.Tap("OK");
    EXPECT_EQ(hub().Money(), 0);
    play.Wait(1);
    EXPECT_GT(health.CurrentHealth(), 0) << "the fallen friend is up again";
    ExpectFreeToMove();
    ExpectTheStickMoves();
}

TEST_F(TalkMenu, TheHiddenComputerWhizFirstTellsWhoHeIsThenAsksForHisMochiThenTalksAsAnyoneDoes) {
    // The cake shop's clerk stands in for him, at a counter where nobody comes between.
    constexpr int kWhiz = 138;
    SceneObject& whiz = body(kWhiz);
    // The name and the added component must both be in place before the first talk is opened.
    whiz.name = "Sennin";
    whiz.Add<ChatLongSetting>();
    OpenTalkWithout(kWhiz);
    EXPECT_TRUE(Shown("You found me! I'm Sennin Roku. Not many people come down here."));
    // The trophy is already held while the greeting is on show, before OK is tapped.
    EXPECT_TRUE(TrophyManager::Instance()->MissionCheck(Trophy::ID::FindSenninRoku));
    play.Tap("SerihuOK");
    ExpectFreeToMove();

    // The same approach now gives a different text, so the first meeting has been remembered.
    OpenTalkWithout(kWhiz);
    EXPECT_TRUE(Shown("I've lost my mochi-chans..."));
    play.Tap("OK");
    EXPECT_TRUE(TrophyManager::Instance()->MochiCollectRunning);
    EXPECT_EQ(whiz.Get<ChatEvent>()->str_Aisatu, "Talk to me when you got them all.");
    ExpectFreeToMove();

    // OpenTalk insists on the usual commands, so this shows that the two special talks are over
    // after one time each.
    OpenTalk(kWhiz);
    play.Tap("Close");
    ExpectFreeToMove();
}

}  // namespace
}  // namespace kiramo
