#include <cstdlib>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/status_companions.h"
#include "characters/student_manager/student_manager.h"
#include "content/props/prop.h"
#include "core/flow/menu_canvases.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/scene/find.h"
#include "platform/ui/label.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "world/shows/dance_trigger.h"

// Classmates and townspeople who grow fond of the player: the mark over the head, the following, the seat beside,
// and the counts on the screen. With KIRAMO_SHOTS set to a folder, pictures are written there to look at.
namespace kiramo {
namespace {

using MoveMode = CharacterAI::MoveMode;

class FriendsPlay : public testing::Test {
protected:
    FriendsPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr, .width = 1280, .height = 720}) {
        play.NewGame();
        play.Wait(3);  // The first class comes into town.
    }

    SceneObject& Player() { return *SystemManager::Instance->m_Character; }
    int PlayerID() { return SystemManager::Instance->m_CharacterStatus->ID; }
    static CharacterAI& Brain(SceneObject& body) { return *body.Get<CharacterAI>(); }
    float Apart(const SceneObject& body) {
        return glm::distance(body.transform.Position(), Player().transform.Position());
    }
    /// Puts someone and the player on open ground a few metres apart, the player to the north of it and facing it.
    void Meet(SceneObject& body, const Vec3& at) {
        body.transform.SetPose(at, FromEuler(0, 0, 0));
        if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) mover->SetPosition(at);
        play.Place(at + Vec3{0.5f, 0, 3.2f}, 180);
        play.Wait(0.5f);
    }
    std::string Count(Ref<Label> CanvasInfoManager::*label) {
        return (CanvasInfoManager::Instance.Get()->*label)->text;
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }
    /// The first seat whose path from the top of the scene holds `path`, shown or not.
    static Ref<SitObject> SeatAt(std::string_view path) {
        for (const Ref<SitObject>& seat : FindAll<SitObject>(Search::IncludeInactive))
            if (seat->Object().Path().find(path) != std::string::npos) return seat;
        return {};
    }
    /// Stands the player at `standAt`, facing the way `seat` faces away from, and sits her on it as Action does.
    Sit& SitDown(SitObject& seat, const Vec3& standAt, float settle) {
        play.Place(standAt, YawOf(-seat.Object().transform.Forward()));
        play.Wait(settle);
        Sit& sit = *Player().Get<Sit>();
        sit.SetSitObject(seat);
        EXPECT_TRUE(Player().Get<CharacterMover>()->TryStartAbility(sit));
        play.Wait(6);
        return sit;
    }
    /// Walks the player forward for `seconds`, then lets everyone catch up.
    void WalkAhead(float seconds) {
        play.Stick({0, 1}, seconds);
        play.Wait(2);
    }

    Playthrough play;
};

TEST_F(FriendsPlay, AStudentMeetingTheChildAtTheControlsGreetsThemAsALittleOne) {
    SystemManager::Instance->CharaChange(2);
    play.Wait(1);
    ASSERT_THAT(Player().name, testing::HasSubstr("Child"));
    SceneObject& girl = *StudentManager::Instance->StudentOfID(17);
    ASSERT_TRUE(girl.IsActive());
    girl.Get<CharacterStatus>()->AddLike(PlayerID(), 10);  // she greets only those she knows
    Meet(girl, {80, 0.03f, 32});
    // Up to her, within greeting reach.
    play.Place(girl.transform.Position() + Vec3{0.3f, 0, 1.2f}, 180);
    play.Wait(0.5f);
    const std::vector<std::string> texts = play.Texts();
    const bool asLittleOne = std::ranges::any_of(texts, [](const std::string& text) {
        return text.find("Are you lost, little one?") != std::string::npos ||
               text.find("Why is a little kid at our school?") != std::string::npos;
    });
    EXPECT_TRUE(asLittleOne) << "one of the girls' greetings for a child: "
                             << fmt::format("{}", fmt::join(texts, " | "));
}

TEST_F(FriendsPlay, AClassmateWhoLikesThePlayerShowsAHeartFollowsSitsBesideAndFollowsOn) {
    SceneObject& girl = *StudentManager::Instance->StudentOfID(17);
    ASSERT_TRUE(girl.IsActive());
    Meet(girl, {80, 0.03f, 32});
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Lover), "0");

    girl.Get<CharacterStatus>()->AddLike(PlayerID(), 80);
    play.Wait(CharacterStatus::kMoodCheckSeconds + 0.4f);
    Shot("friends_1_heart");
    play.Wait(0.6f);
    CharacterAI& brain = Brain(girl);
    ASSERT_TRUE(brain.m_ParticleHeart);
    EXPECT_TRUE(brain.m_ParticleHeart->name.starts_with("Heart"));
    EXPECT_TRUE(brain.m_ParticleHeart->IsActive());
    EXPECT_TRUE(girl.GetInChildren<LoveFaceHot>()) << "she blushes";
    EXPECT_EQ(brain.isMoveMode, MoveMode::Defend);
    EXPECT_EQ(brain.DefendCharacter.Get(), &Player());
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Lover), "1");
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Friend), "0");

    // Up the school's promenade and back down, she keeps close.
    play.Place(Player().transform.Position(), 0);
    WalkAhead(4);
    EXPECT_LT(Apart(girl), 4) << "following north";
    play.Place(Player().transform.Position(), 180);
    WalkAhead(6);
    EXPECT_LT(Apart(girl), 4) << "following south";
    Shot("friends_2_following");
    EXPECT_FALSE(girl.GetInChildren<LoveFaceHot>(Search::IncludeInactive)) << "her blush has faded by now";

    // On the quay, the player sits down in the middle of a bench; she takes a place beside.
    const Ref<SitObject> bench = SeatAt("Quay bench 2/Seat 2");
    ASSERT_TRUE(bench);
    const Transform& at = bench->Object().transform;
    girl.transform.SetPosition(at.Position() + at.Forward() * 1.5f + at.Right() * 1.0f);
    girl.Get<CharacterMover>()->SetPosition(girl.transform.Position());
    Sit& sit = SitDown(*bench, at.Position() + at.Forward() * 0.8f - Vec3{0, Props::kSeatHeight, 0}, 1);
    const Ref<Sit> herSit = girl.Get<Sit>();
    ASSERT_TRUE(sit.IsActive());
    EXPECT_TRUE(herSit->IsActive()) << "she sits down too";
    ASSERT_TRUE(herSit->m_SitObject);
    EXPECT_NE(herSit->m_SitObject.Get(), bench.Get());
    EXPECT_LT(Apart(girl), 1.5f) << "beside the player";
    Shot("friends_3_beside");
    play.Tap("Zoom");
    play.Wait(1);
    Shot("friends_3_beside_zoom");
    play.Tap("Zoom");

    // The player gets up and walks off along the quay: she gets up and follows again, and the player moves freely.
    play.Stick({1, 0}, 0.4f);
    play.Wait(0.5f);
    EXPECT_FALSE(sit.IsActive());
    const Vec3 before = Player().transform.Position();
    play.Place(before - at.Forward() * 1.2f, YawOf(-at.Forward()));
    // Seated, she waits while the player is near; once the player is some way off she gets up.
    WalkAhead(5);
    play.Wait(14);  // She walks; the player ran.
    EXPECT_GT(glm::distance(before, Player().transform.Position()), 8) << "the player can move";
    EXPECT_FALSE(herSit->IsActive());
    EXPECT_LT(Apart(girl), 4) << "following on";
    Shot("friends_4_following_on");
    EXPECT_EQ(brain.isMoveMode, MoveMode::Defend);
}

TEST_F(FriendsPlay, AFriendAtTheCafeIsServedWithThePlayerAndLeavesNothingBehindOnGettingUp) {
    SceneObject& girl = *StudentManager::Instance->StudentOfID(17);
    const Ref<SitObject> chair = SeatAt("Cafe/Table seat 01");
    ASSERT_TRUE(chair);
    const Transform& at = chair->Object().transform;
    const Vec3 floor = at.Position() - Vec3{0, at.Position().y - 0.1f, 0};
    Meet(girl, floor + at.Forward() * 2.5f);
    girl.Get<CharacterStatus>()->AddLike(PlayerID(), 80);
    play.Wait(CharacterStatus::kMoodCheckSeconds + 1);
    CharacterAI& brain = Brain(girl);
    ASSERT_EQ(brain.isMoveMode, MoveMode::Defend);

    Sit& sit = SitDown(*chair, floor + at.Forward() * 0.8f, 0.3f);
    const Ref<Sit> herSit = girl.Get<Sit>();
    ASSERT_TRUE(herSit->IsActive() && herSit->isSat) << "she sits at the table too";

    play.Tap("Curry and Rice ￥800");
    play.Wait(1);
    ASSERT_TRUE(herSit->DisableObject) << "her dish comes with the player's";
    Shot("friends_6_cafe");

    // The player gets up and leaves: she gets up too, and her dish and whatever she ate it with are put away.
    play.Stick({0, -1}, 0.5f);
    play.Wait(0.5f);
    ASSERT_FALSE(sit.IsActive());
    WalkAhead(4);
    play.Wait(10);
    EXPECT_FALSE(herSit->IsActive());
    EXPECT_FALSE(herSit->DisableObject);
    EXPECT_TRUE(brain.WillDestoryObj.empty()) << "nothing is left in her hand";
}

TEST_F(FriendsPlay, AFondTeacherFollowsAsAFriendWithNoHeartBlushOrLoveLineAndCountsAmongFriends) {
    SceneObject& teacher = *StudentManager::Instance->Teachers.at(0);
    teacher.SetActive(true);
    Meet(teacher, {80, 0.03f, 32});
    teacher.Get<CharacterStatus>()->AddLike(PlayerID(), 120);
    play.Wait(CharacterStatus::kMoodCheckSeconds + 1);
    CharacterAI& brain = Brain(teacher);
    ASSERT_TRUE(brain.m_ParticleHeart) << "the fond mark is shown";
    EXPECT_TRUE(brain.m_ParticleHeart->name.starts_with("Fun")) << "a friend's note, not a heart";
    EXPECT_FALSE(teacher.GetInChildren<LoveFaceHot>()) << "no blush";
    EXPECT_EQ(brain.isMoveMode, MoveMode::Defend) << "but he follows the same";
    for (const std::string& text : play.Texts())
        for (const char* love : {"I like you", "I really like you", "Let's always stick together"})
            EXPECT_EQ(text.find(love), std::string::npos) << text;
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Lover), "0");
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Friend), "1");
    Shot("friends_5_teacher");
    WalkAhead(4);
    EXPECT_LT(Apart(teacher), 3.5f);
}

TEST_F(FriendsPlay, TheCountsMoveWithEveryLikingAndAWholeCountSeesEveryone) {
    StudentManager& roster = *StudentManager::Instance;
    SystemManager& hub = *SystemManager::Instance;
    struct Case {
        Ref<SceneObject> who;
        int like;
    };
    // A liking of 70 is a sweetheart's for a classmate, a friend's for anyone else; 69 is a friend's.
    const Case cases[] = {{roster.StudentOfID(17), 70},
                          {roster.StudentOfID(18), 69},
                          {roster.Teachers.at(1), 70},
                          {roster.Clerks.at(8), 500}};
    int sum = 0;
    for (const Case& test : cases) {
        ASSERT_TRUE(test.who);
        test.who->Get<CharacterStatus>()->AddLike(PlayerID(), test.like);
        sum += test.like;
    }
    play.Wait(2);
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Lover), "1");
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Friend), "3") << "the clerk at the count's last place among them";
    EXPECT_FLOAT_EQ(hub.PopLike, static_cast<float>(sum) / 10);
    const std::vector<std::string> texts = play.Texts();
    EXPECT_NE(std::ranges::find(texts, "Sweethearts"), texts.end()) << "the counts say what they count";

    // Asked at once for a whole count, the hub counts every place, and not only the first five.
    roster.Clerks.at(8)->Get<CharacterStatus>()->AddLike(PlayerID(), -500);
    EXPECT_EQ(hub.GetLoversCnt(true), 1);
    EXPECT_FALSE(hub.PopularityCalcFlag);
    EXPECT_EQ(hub.FriendsCnt, 2);
    EXPECT_FLOAT_EQ(hub.PopLike, static_cast<float>(70 + 69 + 70) / 10);
    // Someone else's liking of someone else starts no count.
    roster.StudentOfID(20)->Get<CharacterStatus>()->AddLike(roster.StudentOfID(21)->Get<CharacterStatus>()->ID, 50);
    EXPECT_FALSE(hub.PopularityCalcFlag);
}

TEST_F(FriendsPlay, ABattleListHoldsAFighterOnceAndEmptiesWhenTheFightIsOver) {
    SystemManager& hub = *SystemManager::Instance;
    SceneObject& fighter = *StudentManager::Instance->StudentOfID(20);
    hub.BattleCntAdd(Player(), true);
    EXPECT_TRUE(hub.BattleObj[static_cast<std::size_t>(hub.m_CharaNum)].List.empty()) << "never the player";
    hub.BattleCntAdd(fighter, true);
    hub.BattleCntAdd(fighter, true);
    EXPECT_EQ(hub.BattleCnt[static_cast<std::size_t>(hub.m_CharaNum)], 1);
    EXPECT_TRUE(hub.BattleMode);
    EXPECT_EQ(hub.Sound_BGM_MainID, SystemManager::BGM_MainID::Battle1);
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Enemy), "1");
    // Opening the game menu refreshes the list, which drops a fighter whose brain no longer fights.
    play.Tap("Setting");
    EXPECT_EQ(Count(&CanvasInfoManager::Text_Enemy), "0");
    EXPECT_FALSE(hub.BattleMode);
    EXPECT_NE(hub.Sound_BGM_MainID, SystemManager::BGM_MainID::Battle1);
    play.Tap("Back");

    // A dance floor that is out keeps its song through a fight and after it.
    SceneObject::Create("Dance floor").Add<DanceTrigger>();
    const auto before = hub.Sound_BGM_MainID;
    hub.BattleCntAdd(fighter, true);
    EXPECT_TRUE(hub.BattleMode);
    EXPECT_EQ(hub.Sound_BGM_MainID, before);
    hub.BattleCntAdd(fighter, false);
    EXPECT_TRUE(hub.BattleMode) << "the normal music waits for the dance";
}

}  // namespace
}  // namespace kiramo
