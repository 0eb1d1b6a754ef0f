#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/chairs/chair_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "content/people/person.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_mover.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

// The brain and the sit ability together: the club chair, the simulation switched round a seated body, sitting down
// again on being switched on and after a jump of the clock, and the modes that stand a body up.
namespace kiramo {
namespace {

using ActionMode = CharacterAI::ActionMode;
using MoveMode = CharacterAI::MoveMode;
using NextMove = CharacterAI_Time::NextMove;
using Times = CharacterAI_Time::Times;

/// The height of a chair's seat over the floor, where its seat object stands.
constexpr float kSeatHeight = 0.42f;

/// A schoolgirl of the town, ID 3, with her record, brain, timetable, mover and the sit and sleep abilities, on a
/// floor, seen by the player (never hidden by distance) and out of the low-rate mode.
class Seated : public EngineTest {
protected:
    Seated() {
        SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{100, 1, 100}});
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        RandomSource random(7);
        body =
            People::BuildPerson(People::VariedLook(People::Build::Girl, "school blazer, girls", random), "Student03");
        body->tag = "Character 1";
        mover = body->Add<CharacterMover>();
        body->Add<GenericAnimation>();
        sit = body->Add<Sit>();
        sleep = body->Add<Sleep>();
        status = body->Add<CharacterStatus>();
        status->ID = 3;
        status->Sex = 1;
        brain = body->Add<CharacterAI>();
        timetable = body->Add<CharacterAI_Time>();
        timetable->m_CharaAI = brain;
        brain->VisibleAlways = true;
        RunFrames(1);
        brain->LoopControl = false;
        brain->LoopControlBai = 1;
    }

    /// A chair whose seat is at `at` raised to seat height, its sitter's point on the floor under it.
    SitObject& Chair(const std::string& name, const Vec3& at, bool freeze = false) {
        SceneObject& seat = SceneObject::Create(name, at + Vec3{0, kSeatHeight, 0});
        SitObject& chair = seat.Add<SitObject>();
        chair.SitPosition = seat.AddChild("SitPosition", {0, -kSeatHeight, 0}).transform;
        chair.MoveInstant = true;
        chair.Freeze = freeze;
        return chair;
    }
    SleepObject& Bed(const Vec3& at) {
        SceneObject& object = SceneObject::Create("Bed", at);
        SleepObject& bed = object.Add<SleepObject>();
        bed.SleepPosition = object.AddChild("SleepPosition").transform;
        bed.MoveInstant = true;
        return bed;
    }
    /// Seated on `chair` as the sit action leaves a brain.
    void SitDown(SitObject& chair) {
        sit->SetSitObject(chair);
        ASSERT_TRUE(mover->TryStartAbility(*sit));
        brain->m_SittingSeat = chair;
        brain->SitFlag = true;
    }
    float FlatDistance(const Vec3& to) const {
        const Vec3 at = body->transform.Position();
        return glm::length(Vec3{at.x - to.x, 0, at.z - to.z});
    }
    static Times At(int hour) { return {hour, 0, 0}; }
    static Record<NextMove> Entry(std::string title, MoveMode mode, bool completed) {
        NextMove entry;
        entry.title = std::move(title);
        entry.BeginTimes = Record<Times>(At(8));
        entry.EndTimes = Record<Times>(At(9));
        entry.MoveMode = mode;
        entry.Complited = completed;
        return Record<NextMove>(entry);
    }

    Ref<SystemManager> hub;
    Ref<SceneObject> body;
    Ref<CharacterMover> mover;
    Ref<Sit> sit;
    Ref<Sleep> sleep;
    Ref<CharacterStatus> status;
    Ref<CharacterAI> brain;
    Ref<CharacterAI_Time> timetable;
};

TEST_F(Seated, AClubMemberWalksToItsOwnClubChairAndSitsOnIt) {
    SitObject& chair = Chair("School/Library/Seat 01", {3, 0, 2});
    body->Add<ChairSelect>().ClubChair = chair;
    brain->PatrolPoint = Record<std::vector<Ref<Transform>>>(
        std::vector<Ref<Transform>>{SceneObject::Create("Library door", {0, 0, 0}).transform});
    brain->isPatrolMode = CharacterAI::PatrolMode::Point;
    brain->PatrolLoop = false;
    brain->isMoveMode = MoveMode::SitClubSeat;

    // One step sets off for the chair with the collider out of the way.
    brain->SetEnabled(false);
    brain->OnPhysicsStep();
    EXPECT_EQ(brain->isMoveMode, MoveMode::Goto);
    EXPECT_TRUE(brain->Patrol);
    EXPECT_EQ((*brain->PatrolPoint)[0], Ref<Transform>(chair.GetTransform()));
    EXPECT_EQ(brain->Agent_Target, Ref<Transform>(chair.GetTransform()));
    EXPECT_EQ(brain->SitEventObj, Ref<SitObject>(chair));
    EXPECT_EQ(brain->nextActionMode, ActionMode::Sit);
    EXPECT_TRUE(body->Get<PhysicsBody>()->IsKinematic());

    brain->SetEnabled(true);
    for (int frame = 0; frame < 300 && !sit->IsSeated(); ++frame) RunFrames();
    EXPECT_TRUE(sit->IsActive());
    EXPECT_EQ(sit->m_SitObject, Ref<SitObject>(chair));
    EXPECT_EQ(brain->m_SittingSeat, Ref<SitObject>(chair));
    // On its place, held up or down by as much as its size takes for its hips to meet the seat.
    const Vec3 off = body->transform.Position() - chair.SitPosition->Position();
    EXPECT_LT(glm::length(Vec2{off.x, off.z}), 0.01f);
    EXPECT_NEAR(off.y, 0.5f * (1 - body->Get<CharacterMover>()->Size()), 0.01f);
}

TEST_F(Seated, AClubSeatWithoutAChairAndNoKitToChangeOutOfDoesNothing) {
    brain->PatrolPoint = Record<std::vector<Ref<Transform>>>(std::vector<Ref<Transform>>{{}});
    brain->isMoveMode = MoveMode::SitClubSeat;
    brain->SetEnabled(false);
    // In uniform, and one whose body is its own uniform's.
    for (const bool changed : {false, true}) {
        brain->isClothChanged = changed;
        brain->RestoreCloth = changed ? body : Ref<SceneObject>{};
        brain->OnPhysicsStep();
        EXPECT_EQ(brain->isMoveMode, MoveMode::SitClubSeat) << changed;
        EXPECT_FALSE(brain->Patrol) << changed;
        EXPECT_TRUE(body->IsActiveSelf()) << changed;
    }
}

TEST_F(Seated, ShowingABodyOnAFreezingSeatKeepsItFrozenAndSlowAndTheSeatedKeepTheirMover) {
    struct Case {
        bool freeze;
        Freeze shown;
        bool lowRateAfter;
    };
    for (const Case& seat : {Case{true, Freeze::All, true}, Case{false, Freeze::Rotation, false}}) {
        SCOPED_TRACE(seat.freeze);
        SitObject& chair = Chair("Chair", {2, 0, 0}, seat.freeze);
        SitDown(chair);
        RunFrames(2);
        brain->CharaView(false);
        EXPECT_TRUE(mover->IsEnabled()) << "the sit ability holds the body through its mover";
        brain->LoopControl = true;
        brain->CharaView(true);
        EXPECT_EQ(body->Get<PhysicsBody>()->Frozen(), seat.shown);
        EXPECT_EQ(brain->LoopControl, seat.lowRateAfter);
        EXPECT_TRUE(mover->IsEnabled());
        mover->TryStopAbility(*sit, true);
    }
    // Standing, the mover goes with the body's visibility.
    brain->CharaView(false);
    EXPECT_FALSE(mover->IsEnabled());
    brain->CharaView(true);
    EXPECT_TRUE(mover->IsEnabled());
}

TEST_F(Seated, ABrainSwitchedOnAgainSitsBackDownOnItsSeatFetchingTheBodyWhenItWandered) {
    SitObject& chair = Chair("Chair", {2, 0, 0});
    SitDown(chair);
    RunFrames(2);
    brain->SetEnabled(false);
    mover->TryStopAbility(*sit, true);
    mover->SetPosition({8, 0, 8});
    RunFrames(1);
    brain->SetEnabled(true);
    EXPECT_TRUE(sit->IsActive());
    EXPECT_EQ(sit->m_SitObject, Ref<SitObject>(chair));
    RunFrames(2);
    EXPECT_LT(FlatDistance(chair.SitPosition->Position()), 0.01f);

    // Not seated when it was switched off: it stays where it is.
    mover->TryStopAbility(*sit, true);
    brain->SitFlag = false;
    brain->SetEnabled(false);
    brain->SetEnabled(true);
    EXPECT_FALSE(sit->IsActive());
}

TEST_F(Seated, TheClipThatSeatsABodySwitchesItOffOnceSettledOutOfSight) {
    SitObject& chair = Chair("Chair", {2, 0, 0});
    sit->SetSitObject(chair);
    Raise(*body, CharacterAI::kSitAnimeStartEvent);
    EXPECT_TRUE(sit->IsActive());
    const Ref<AnimationPlayer> animator = body->Get<AnimationPlayer>();
    RunSeconds(4.5f);
    EXPECT_TRUE(animator->IsEnabled());
    RunSeconds(1);
    // Nothing ever drew it: it sits on with its simulation off.
    EXPECT_TRUE(sit->isSat);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_TRUE(sit->IsActive());
}

TEST_F(Seated, AfterAJumpOfTheClockASeatedTaskPutsTheBodyBackOnTheSeatItOccupies) {
    SitObject& chair = Chair("School/Classroom 1-1/Seat 03", {3, 0, 3});
    brain->m_SittingSeat = chair;
    brain->SetEnabled(false);
    hub->GameTime = 8.5f * 3600;

    // The seat was taken and the day went on to the lesson's notes.
    timetable->SetNextMove({Entry("Goto_Classroom", MoveMode::Goto, true),
                            Entry("Sit_Classroom", MoveMode::Action, true),
                            Entry("Sit_Classroom_Note", MoveMode::Action, false)});
    timetable->Next(true);
    EXPECT_EQ(brain->AItitle, "Sit_Classroom_Note");
    EXPECT_TRUE(sit->IsActive());
    EXPECT_EQ(sit->m_SitObject, Ref<SitObject>(chair));
    RunFrames(1);
    EXPECT_LT(FlatDistance(chair.SitPosition->Position()), 0.01f);
    // The seat's point is on the floor; a body smaller than the standard one is held up a little over it.
    EXPECT_LT(body->transform.Position().y, 0.1f) << "on the seat's point, not floating at seat height";

    // Without a seat it occupies, the seated task stops the search: nothing is placed.
    mover->TryStopAbility(*sit, true);
    brain->m_SittingSeat = {};
    mover->SetPosition({-4, 0, 0});
    RunFrames(1);
    timetable->ResetState();
    for (const int done : {0, 1}) timetable->GetNextMove()[static_cast<std::size_t>(done)]->Complited = true;
    timetable->Next(true);
    EXPECT_FALSE(sit->IsActive());
    EXPECT_LT(FlatDistance({-4, 0, 0}), 0.01f);
}

TEST_F(Seated, ChasingAttackingAndAResetStandTheBodyUpAndAnAttackerFrowns) {
    SitObject& chair = Chair("Chair", {2, 0, 0});
    for (const MoveMode mode : {MoveMode::Chase, MoveMode::Attack, MoveMode::None}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SitDown(chair);
        RunFrames(1);
        if (mode == MoveMode::None) {
            brain->ResetAI();
        } else {
            brain->ChangeMoveMode(mode);
        }
        EXPECT_FALSE(sit->IsActive());
        EXPECT_FALSE(brain->SitFlag);
        EXPECT_TRUE(chair.CanSit());
    }
    const Ref<Model> face = status->m_SkinnedMeshRendererFace;
    ASSERT_TRUE(face);
    EXPECT_EQ(face->ShapeWeight(status->ShapeKey_EyeBrowAnger), 100);

    // A walk gets a sleeper out of bed.
    sleep->SetSleepObject(Bed({-3, 0, 0}));
    ASSERT_TRUE(mover->TryStartAbility(*sleep));
    brain->ChangeMoveMode(MoveMode::Goto);
    EXPECT_FALSE(sleep->IsActive());
}

TEST_F(Seated, AGiftToASeatedReceiverIsTakenWithTheUpperBodyOnly) {
    SceneObject& giver = SceneObject::Create("Giver");
    CharacterStatus& giving = giver.Add<CharacterStatus>();
    giving.GiveChara = body;
    const Ref<GenericAnimation> generic = body->Get<GenericAnimation>();
    for (const bool seated : {false, true}) {
        SCOPED_TRACE(seated);
        if (seated) SitDown(Chair("Chair", {2, 0, 0}));
        RunFrames(1);
        giving.GiveEnd();
        EXPECT_EQ(generic->upperBodyState, "Get01");
        EXPECT_EQ(generic->baseState, seated ? "" : "Get01");
        mover->TryStopGenericAnime();
    }
}

TEST_F(Seated, AfterAKissABodyOnAFreezingSeatStaysFrozenAndAnyOtherMovesFreely) {
    const Ref<PhysicsBody> rigid = body->Get<PhysicsBody>();
    struct Case {
        bool seated, freeze, kinematicSeat;
        bool kinematic;
        Freeze frozen;
    };
    for (const Case& kiss :
         {Case{false, false, false, false, Freeze::Rotation}, Case{true, false, false, false, Freeze::Rotation},
          Case{true, true, false, false, Freeze::All}, Case{true, true, true, true, Freeze::All}}) {
        SCOPED_TRACE(testing::Message() << kiss.seated << kiss.freeze << kiss.kinematicSeat);
        if (kiss.seated) {
            SitObject& chair = Chair("Chair", {2, 0, 0}, kiss.freeze);
            chair.IsKinematicON = kiss.kinematicSeat;
            SitDown(chair);
        }
        RunFrames(2);
        rigid->SetKinematic(true);
        status->KissEnd();
        EXPECT_EQ(rigid->IsKinematic(), kiss.kinematic);
        EXPECT_EQ(rigid->Frozen(), kiss.frozen);
        mover->TryStopAbility(*sit, true);
    }
}

}  // namespace
}  // namespace kiramo
