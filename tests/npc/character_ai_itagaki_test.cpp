/*
 * Exercises the character brain's blackboard writing, small talk and hand-back after a dance. The
 * board tests send a teacher along patrol points and watch a shared board move to one of six
 * places while its pieces are switched on. The small-talk tests start a chat on one of two
 * classmates and read the result from the hub's bubbles and from a cooldown counter that both
 * brains share. The remaining cases call the static rules for places and lines directly, or raise
 * the dance's end event on a body whose brain is switched off.
 */
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/board_writing.h"
#include "characters/controller/chat_hp_ui.h"
#include "content/screens/hud/hub_hud.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/brain_fixture.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/ui/label.h"
#include "support/schoolhouse.h"
#include "world/lessons/school_itagaki_manager.h"

namespace kiramo {
namespace {

TEST(BoardPlaces, AWritingPointsPlaceFromTheSchoolsRootIsItsFloorsLeftOrRightBoard) {
    struct Case {
        Vec3 local;
        int place;
    };
    // Height picks the pair and x picks the side: y 1 gives 0 or 1, y 4 gives 2 or 3, y 8.3 gives
    // 4 or 5, the even number lying at the lower x. Heights between floors (2.5, 6.5) give -1, and
    // so does x -7 at y 4, which falls between the two boards.
    for (const Case& c : {Case{{-12, 1, 0}, 0}, Case{{3, 0.2f, 0}, 1}, Case{{-20, 4.25f, 0}, 2}, Case{{-3, 4, 0}, 3},
                          Case{{-12, 8.3f, 0}, 4}, Case{{14, 8.3f, 0}, 5}, Case{{-7, 4, 0}, -1},
                          Case{{-12, 2.5f, 0}, -1}, Case{{-12, 6.5f, 0}, -1}})
        EXPECT_EQ(CharacterAI::ItagakiPlace(c.local), c.place) << c.local.x << ", " << c.local.y;
}

/// A teacher in the yard before a board of two pieces, and the six board places.
class BlackboardWalk : public Schoolhouse {
protected:
    BlackboardWalk() {
        Bake();
        SceneObject& holder = SceneObject::Create("Itagaki");
        boards = holder.Add<SchoolItagakiManager>();
        // The places stand ten units apart, so comparing the board's position with one of them
        // tells exactly which place was chosen.
        for (int place = 0; place < SchoolItagakiManager::kBoardPlaces; ++place)
            boards->ItagakiPos[place] =
                holder.AddChild("ItagakiPos", Vec3{100.0f + 10 * place, 4, 0}, FromEuler(0, 90, 0)).transform;
        SceneObject& board = holder.AddChild("Itagaki_Eigo");
        boards->Itagaki_Eigo = board;
        SceneObject& chalk = board.AddChild("Chalk");
        for (const char* name : {"Piece 1", "Piece 2"}) {
            SceneObject& piece = chalk.AddChild(name);
            piece.Add<Model>();
            // Pieces start switched off, so a piece found on later was switched on by the walk.
            piece.SetActive(false);
            pieces.push_back(piece);
        }
    }

    // Builds a teacher standing on the first point, so points must not be empty. Route and pieces
    // run in parallel: the piece at index 0 is written at point 0, the piece at index 1 at point
    // 1.
    CharacterAI& Teacher(const std::vector<Vec3>& points, bool loop) {
        SceneObject& body = SceneObject::Create("Sato Sensei", points[0]);
        body.Add<CharacterMover>();
        body.Add<BoardWriting>();
        CharacterAI& brain = body.Add<CharacterAI>();
        std::vector<Ref<Transform>> route;
        for (const Vec3& point : points)
            route.push_back(scenery.AddChild("point", point, FromEuler(0, -90, 0)).transform);
        brain.PatrolPoint = Record(std::move(route));
        brain.SceneObjects = Record(pieces);
        brain.isPatrolMode = CharacterAI::PatrolMode::Point;
        brain.PatrolLoop = loop;
        brain.Patrol = true;
        // One before the first index, so that the walk begins with point 0 and its piece is not
        // skipped.
        brain.isPatroled = -1;
        brain.Speed = 1;
        brain.isMoveMode = CharacterAI::MoveMode::Itagaki;
        return brain;
    }
    // Reads the piece's own switch, which does not depend on whether the board or chalk above it
    // is active.
    bool Shown(int piece) const { return pieces[piece]->IsActiveSelf(); }

    Ref<SchoolItagakiManager> boards;
    std::vector<Ref<SceneObject>> pieces;
};

TEST_F(BlackboardWalk, TheTeacherWritesEachPieceOnTheRightBoardASecondAfterReachingItsPointAndThenCompletes) {
    // Local to the yard's scenery, whose origin stands for the school's root: x above -5 and low, place 1.
    CharacterAI& brain = Teacher({kYard, kYard + Vec3{0, 0, 1.5f}}, false);
    // A few frames are enough to reach the point underfoot and bring the board over, but not to
    // use up the second's delay before writing.
    for (int step = 0; step < 5; ++step) RunFrames();
    EXPECT_EQ(boards->Itagaki_Eigo->transform.Position(), boards->ItagakiPos[1]->Position());
    EXPECT_FALSE(Shown(0)) << "the piece shows a second after the point";
    RunSeconds(1.1f);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));

    // The clock limit keeps a walk that fails to finish from hanging the test; the expectations
    // below then report it.
    for (const double limit = Clock::Now() + 20; brain.Patrol && Clock::Now() < limit;) RunFrames();
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(brain.PatrolEnd);
    EXPECT_TRUE(brain.MoveComplite);
    EXPECT_FALSE(brain.Patrol) << "the walk ended by itself once the writing stopped";

    // Both pieces are on by now, so finding them off shows that the reset cleared them.
    boards->ResetAll();
    EXPECT_FALSE(Shown(0) || Shown(1));
}

TEST_F(BlackboardWalk, ALoopingWalkStartsAgainAtItsFirstPoint) {
    CharacterAI& brain = Teacher({kYard, kYard + Vec3{0, 0, 1.5f}}, true);
    std::vector<int> targets;
    for (const double limit = Clock::Now() + 20; Clock::Now() < limit && targets.size() < 4;) {
        RunFrames();
        // Records the target index when it changes, not every frame, so the list is the order of
        // points headed for.
        if (targets.empty() || targets.back() != brain.isPatroled) targets.push_back(brain.isPatroled);
    }
    // The teacher starts on point 0, so the index has already moved on to 1 at the first sample.
    // After point 1, the last, it wraps to 0 and the pair repeats.
    EXPECT_THAT(targets, testing::ElementsAre(1, 0, 1, 0));
    EXPECT_FALSE(brain.PatrolEnd);
    EXPECT_TRUE(brain.Patrol);
}

/// Two classmates of 1-1 walking side by side before the player, with the hub's bubbles.
class SmallTalk : public EngineTest {
protected:
    SmallTalk() {
        SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{100, 1, 100}});
        SceneObject& camera = SceneObject::Create("Camera", {0, 1.6f, 6}, FromEuler(0, 180, 0));
        camera.tag = "MainCamera";
        camera.Add<Camera>();
        camera.Add<FollowCamera>();
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        BuildHubHud(*hub);
        a = Student("Aoi", 1, 0, {0, 0, 0});
        b = Student("Ren", 2, 1, {0.6f, 0, 0});
        RunFrames(1);
        // Three units from Aoi, near enough for a chat. The counter below is static and outlives a
        // test, so it is zeroed here to keep one test's cooldown out of the next.
        hub->cPos = {0, 0, 3};
        *CharacterAI::ZatudanCnt = 0;
    }
    // Both students get the same classroom, while id and sex differ: likability is looked up by
    // id, and sex decides which variant of a line is spoken.
    Ref<CharacterAI> Student(const std::string& name, int id, int sex, const Vec3& at) {
        SceneObject& body = SceneObject::Create(name, at);
        body.tag = "Character 1";
        body.SetLayer(GameLayers::kPlayer);
        body.Add<Collider>(CapsuleShape{0.25f, 1.6f}, Vec3{0, 0.8f, 0});
        // Kinematic, so gravity and contacts do not push the two apart from their 0.6 unit
        // spacing.
        body.Add<PhysicsBody>().SetKinematic(true);
        CharacterStatus& status = body.Add<CharacterStatus>();
        status.ID = id;
        status.Sex = sex;
        status.ClassRoom = 11;
        status.Name = name;
        status.NameChange = true;
        body.Add<ChatEvent>();
        CharacterAI& brain = body.Add<CharacterAI>();
        brain.Patrol = true;
        return brain;
    }
    // Finds a bubble by the name it shows, since the slot a speaker gets is not fixed here.
    std::string LineOf(const std::string& name) {
        for (const Ref<SceneObject>& slot : hub->chatUI)
            if (const Ref<ChatHP_UI> bubble = slot->Get<ChatHP_UI>();
                bubble->NameText && bubble->NameText->text == name)
                return bubble->ChatText->text;
        // No bubble bears the name, which callers treat the same as an empty line.
        return {};
    }

    Ref<SystemManager> hub;
    Ref<CharacterAI> a, b;
};

TEST_F(SmallTalk, AClassmateBesideAnswersTheLineThatWasStartedAndTheSchoolFallsQuietForFiveViews) {
    a->ZatudanStart();
    const std::string start = LineOf("Aoi"), answer = LineOf("Ren");
    bool pair = false;
    // The opening and the reply must come from the same kind; two valid lines from different kinds
    // would not count as a pair.
    for (const auto& kind : ChatEvent::Zatudan) pair = pair || (kind[0][0] == start && kind[0][1] == answer);
    EXPECT_TRUE(pair) << start << " / " << answer;
    EXPECT_EQ(*CharacterAI::ZatudanCnt, 5);

    // The cooldown is shared, so Ren's view counts down what Aoi's chat started.
    b->ZatudanStart();
    EXPECT_EQ(*CharacterAI::ZatudanCnt, 4) << "a view during the cooldown only counts it down";
    *CharacterAI::ZatudanCnt = 3;
    a->ZatudanStart();
    EXPECT_EQ(*CharacterAI::ZatudanCnt, 2);
}

TEST_F(SmallTalk, NoOneChatsWithAClassmateItDislikesOrFarFromThePlayerAndAMonologueAttemptCostsTwo) {
    (*a->m_CharacterStatus->Likability)[2] = -1;
    // Index 2 above is Ren's ID. With the only neighbour disliked the search finds nobody, and the
    // chat below falls back to a monologue.
    EXPECT_FALSE(a->SearchFriendMob(a->GetTransform(), CharacterAI::kFriendRadius, "Player"));
    a->ZatudanStart();
    EXPECT_EQ(*CharacterAI::ZatudanCnt, 2);
    EXPECT_EQ(LineOf("Ren"), "") << "the classmate said nothing";
    const std::string said = LineOf("Aoi");
    // An empty line is accepted because the monologue drawn may not be allowed at this hour or in
    // this state; the counter is set to 2 either way.
    EXPECT_TRUE(said.empty() || std::ranges::count(ChatEvent::Hitorigoto, said) == 1) << said;

    *CharacterAI::ZatudanCnt = 0;
    hub->cPos = {0, 0, 9};  // 81 m² away.
    b->ZatudanStart();
    // Too far from the player, the call leaves the counter at zero, so no cooldown is spent on it.
    EXPECT_EQ(*CharacterAI::ZatudanCnt, 0);
}

TEST(SmallTalkLines, BoysSayAFewKindsTheirOwnWayAndMonologuesKeepToTheirHours) {
    // Sex 0 swaps some kinds for another, 30 becoming 28 and 46 becoming 45, while kind 5 stays as
    // it is; sex 1 keeps 30.
    EXPECT_EQ(CharacterAI::ZatudanKindFor(30, 0), 28);
    EXPECT_EQ(CharacterAI::ZatudanKindFor(30, 1), 30);
    EXPECT_EQ(CharacterAI::ZatudanKindFor(46, 0), 45);
    EXPECT_EQ(CharacterAI::ZatudanKindFor(5, 0), 5);
    struct Case {
        int n, hungry;
        float intelligence, hours;
        bool said;
    };
    for (const Case& c :
         {Case{1, 0, 1, 16, false}, Case{1, 0, 1, 10, true}, Case{7, 0, 1, 12, true}, Case{7, 0, 1, 13, false},
          Case{9, 50, 50, 10, false}, Case{3, 9, 1, 10, false}, Case{3, 10, 1, 6, true}, Case{2, 0, 25, 9, true},
          Case{2, 0, 19, 9, false}, Case{0, 0, 1, 8, false}, Case{8, 0, 1, 20, true}})
        EXPECT_EQ(CharacterAI::HitorigotoAllowed(c.n, c.hungry, c.intelligence, c.hours * 3600), c.said)
            << c.n << " at " << c.hours;
}

}  // namespace
}  // namespace kiramo

namespace kiramo {
namespace {

using DanceEnd = BrainTest;

// The event has to reach the brain although it is disabled. It enables the brain again and copies
// the two BU fields, set beforehand as the saved state, back into the live seat flag and action
// mode.
TEST_F(DanceEnd, TheDancesClipHandsTheBodyBackToItsSwitchedOffBrainWithWhatItWasDoing) {
    brain->SitFlagBU = true;
    brain->isActionModeBU = ActionMode::Dancing;
    brain->SetEnabled(false);
    Raise(*body, CharacterAI::kDanceEndEvent);
    EXPECT_TRUE(brain->IsEnabled());
    EXPECT_TRUE(brain->SitFlag);
    EXPECT_EQ(brain->isActionMode, ActionMode::Dancing);
}

}  // namespace
}  // namespace kiramo
