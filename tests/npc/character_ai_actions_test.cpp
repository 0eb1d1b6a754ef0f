/*
 * Calls a student's actions one at a time and checks what each leaves behind: the motion, the
 * props, the seat, hunger, the bag and whether the timetable's task is complete. The fixture
 * builds the body with the parts the brain uses, runs one frame and then switches the brain off,
 * so that nothing acts between the test's own calls. Most tests set the fields an action reads,
 * such as the seat or the route, and call ActionCheck. Its second argument asks it to clear an
 * action that is done once.
 */
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "characters/chairs/chair_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "characters/is_rendered.h"
#include "content/props/desk_objects.h"
#include "conversation/item_sub.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"
#include "platform/animation/animation_player.h"
#include "platform/character/abilities/generic_animation.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"
#include "support/stick_figure.h"

// What the brain's actions do on arrival, and the props, seats, bag and meals they use.
namespace kiramo {
namespace {

using ActionMode = CharacterAI::ActionMode;
using MoveMode = CharacterAI::MoveMode;
using Room = CharacterAI::Room;
using Type = DeskObjManager::Type;

// The spine has the same rotation at both ends of the second, so the state exists and runs while
// the pose does not change.
ClipPtr Still() {
    auto clip = std::make_shared<Clip>(1.0f);
    clip->Rotate(Bone::Spine, {{0, {}}, {1, {}}});
    return clip;
}

/// A student of class 1-1 (ID 3) with a brain, a timetable of one running task, hands, a chest, a bag, the sit
/// ability, and the school's seats; the desk objects' maker stands by.
class Actions : public EngineTest {
protected:
    Actions() {
        SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{200, 1, 200}});
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        SceneObject& maker = SceneObject::Create("DeskObjManager");
        Props::AddDeskObjectTemplates(maker, maker.Add<DeskObjManager>());
        chairs = SceneObject::Create("ChairManager").Add<ChairManager>();
        // Stands in for the school: only spots in class 1-1 and in science get a seat, and the
        // others come back empty. Each seat is remembered under its name, so that Chair can return
        // the very object the manager was given.
        chairs->BindSeats([this](const std::string& spot) -> Ref<SitObject> {
            if (spot.find("Classroom 1-1") == std::string::npos && spot.find("Science") == std::string::npos) return {};
            return seats[spot] = SceneObject::Create(spot, {0, 0, 5}).Add<SitObject>();
        });

        Skeleton& skeleton = MakeStickFigure();
        body = skeleton.Object();
        body->name = "Student_3";
        body->tag = "Character 1";
        const auto set = std::make_shared<AnimationSet>();
        for (const std::string_view parameter : {MotionStates::kForward, MotionStates::kHorizontal, MotionStates::kYaw,
                                                 MotionStates::kGrounded, MotionStates::kHeight})
            set->AddParameter(std::string(parameter));
        set->AddState(AnimationLayer::Base, std::string(MotionStates::kMovement), Still());
        // The motions the actions ask for by name, added to both layers so that one is found on
        // whichever layer it is started.
        for (const char* state :
             {"Sit_Movement", "pc01", "desk_write", "desk_sleep", "desk_sit_03", "desk_sit_04", "desk_smapho",
              "eat_standL", "eat01", "drink 03", "drink 04", "eat_stand", "drink_stand", "danberu", "eat02",
              "Hands Forward Gesture", "BaskeDribble1", "Ducking"}) {
            set->AddState(AnimationLayer::Base, state, Still());
            set->AddState(AnimationLayer::UpperBody, state, Still());
        }
        body->Add<AnimationPlayer>(set);
        status = body->Add<CharacterStatus>();
        status->ID = 3;
        status->HandRtrm = body->AddChild("Hand_R", {0.3f, 1, 0}).transform;
        status->HandLtrm = body->AddChild("Hand_L", {-0.3f, 1, 0}).transform;
        mover = body->Add<CharacterMover>();
        body->Add<GenericAnimation>();
        sit = body->Add<Sit>();
        brain = body->Add<CharacterAI>();
        timetable = body->Add<CharacterAI_Time>();
        brain->m_CharacterStatus = status;
        brain->m_RigidbodyCC = mover;
        brain->m_Sit = sit;
        brain->m_CharacterAI_Time = timetable;
        // The bag. It has to be there before the first frame: the brain's KabanTrm, which the bag
        // test uses, is not set by hand here.
        body->AddChild("Kaban");

        // Open from 0:00 to 23:59, so no test falls outside its hours. With NowState at 0 it is
        // the running task, the one whose completion the tests read.
        CharacterAI_Time::NextMove task;
        task.title = "Sit_Classroom";
        task.BeginTimes = Record<CharacterAI_Time::Times>(CharacterAI_Time::Times{0, 0, 0});
        task.EndTimes = Record<CharacterAI_Time::Times>(CharacterAI_Time::Times{23, 59, 0});
        task.MoveMode = MoveMode::Action;
        timetable->SetNextMove({Record<CharacterAI_Time::NextMove>(task)});
        timetable->NowState = 0;
        brain->AItitle = task.title;
        // The components start while the brain is still enabled; switching it off earlier would
        // change what this frame sets up.
        RunFrames(1);
        // The test calls the actions itself, step by step.
        brain->SetEnabled(false);
        // The stick figure has no chest bone of its own.
        brain->CharacterChestT = body->AddChild("Chest", {0, 1.3f, 0}).transform;
    }

    bool Completed() const { return timetable->GetNextMove()[0]->Complited; }
    void Uncomplete() { timetable->GetNextMove()[0]->Complited = false; }
    // Searches instead of indexing, since indexing the map would add an empty entry for a spot
    // that was never asked for.
    Ref<SitObject> Chair(const std::string& spot) const {
        const auto found = seats.find(spot);
        return found == seats.end() ? Ref<SitObject>{} : found->second;
    }
    // The name kept by the ability, not the state the animator is in.
    std::string UpperState() const { return body->Get<GenericAnimation>()->upperBodyState; }

    Ref<SystemManager> hub;
    Ref<ChairManager> chairs;
    std::map<std::string, Ref<SitObject>> seats;
    Ref<SceneObject> body;
    Ref<CharacterStatus> status;
    Ref<CharacterMover> mover;
    Ref<Sit> sit;
    Ref<CharacterAI> brain;
    Ref<CharacterAI_Time> timetable;
};

TEST_F(Actions, EachActionLeavesWhatItShould) {
    brain->m_MySeat = Chair("School/Classroom 1-1/Seat 03");
    struct Case {
        ActionMode action;
        bool clearedWithoutReset;  ///< Cleared even when the switch is not asked to clear what is done once.
        bool completes;
        const char* upper;  ///< The motion started, "" for none.
        int props;          ///< Handed out for the task.
    };
    const Case cases[] = {
        {ActionMode::Stand, false, true, "", 0},
        {ActionMode::PC01, false, true, "pc01", 0},
        {ActionMode::BaskeDribble1, true, true, "BaskeDribble1", 0},
        {ActionMode::Danberu, false, true, "danberu", 2},
        {ActionMode::SitNote, false, true, "desk_write", 2},
        {ActionMode::Eat02, false, true, "eat02", 2},
        {ActionMode::StopGenericAnime, true, true, "", 0},
        {ActionMode::ItagakiRemoveAll, true, true, "", 0},
        {ActionMode::GetAfterSchool, true, true, "", 0},  // No club: the day goes on.
        {ActionMode::KabanOku, false, true, "", 0},
        {ActionMode::Kiss, false, false, "", 0},  // Nothing to do: kept until the timetable moves on.
        {ActionMode::GetLunch, false, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.action));
        // Brings each case back to the same start: the task open, the last props put away, the
        // last motion stopped. A seat is given because desk tasks lay things on it.
        Uncomplete();
        brain->WillDestroyObjReset();
        mover->TryStopGenericAnime();
        brain->m_SittingSeat = brain->m_MySeat;
        brain->isActionMode = c.action;
        // First without the wish to clear, so that only the actions that clear themselves in any
        // case are gone afterwards. The two frames give the motion time to start.
        brain->ActionCheck(c.action, false);
        RunFrames(2);
        EXPECT_EQ(brain->isActionMode, c.clearedWithoutReset ? ActionMode::None : c.action);
        EXPECT_EQ(Completed(), c.completes);
        // With no motion expected the name is not compared at all.
        if (*c.upper) {
            EXPECT_EQ(UpperState(), c.upper);
        }
        EXPECT_EQ(std::ssize(brain->WillDestoryObj), c.props);

        // Asked to clear what is done once, every action that completes is cleared.
        Uncomplete();
        brain->isActionMode = c.action;
        brain->ActionCheck(c.action, true);
        // Compares two truths: the action is cleared exactly when it completes. Kiss and GetLunch
        // complete nothing and so must still be selected.
        EXPECT_EQ(brain->isActionMode == ActionMode::None, c.completes);
    }
    brain->WillDestroyObjReset();
    EXPECT_TRUE(brain->WillDestoryObj.empty());
    EXPECT_FALSE(brain->GetWillDestroyObj());
}

TEST_F(Actions, PropsOfADeskTaskAreInTheHandAndOnTheDeskUntilTheNextTask) {
    const Ref<SitObject> seat = Chair("School/Classroom 1-1/Seat 03");
    brain->m_SittingSeat = seat;
    brain->ActionCheck(ActionMode::SitNote, true);
    ASSERT_EQ(brain->WillDestoryObj.size(), 2u);
    // The order in which they were handed out is fixed: first what goes into the hand, then what
    // lies on the desk.
    const Ref<SceneObject> pencil = brain->WillDestoryObj[0], note = brain->WillDestoryObj[1];
    EXPECT_EQ(pencil->Parent(), Ref<SceneObject>(status->HandRtrm->Object()));
    EXPECT_EQ(DeskObjManager::GetObjType(*pencil), Type::Enpitu);
    EXPECT_EQ(note->Parent(), Ref<SceneObject>(seat->Object()));
    EXPECT_EQ(DeskObjManager::GetObjType(*note), Type::Note);

    // Choosing the next task puts them away.
    timetable->NowState = -1;
    // With no task selected and the only one open again, Next has something to choose, and the
    // choice is what puts the props away.
    Uncomplete();
    timetable->Next(false);
    EXPECT_TRUE(brain->WillDestoryObj.empty());
    // The references still work after the list is emptied: the props are switched off, not
    // destroyed.
    EXPECT_FALSE(pencil->IsActiveSelf());
    EXPECT_FALSE(note->IsActiveSelf());
}

TEST_F(Actions, ALunchAtTheDeskAlwaysStillsEightyOfHungerWhateverItIs) {
    brain->m_SittingSeat = Chair("School/Classroom 1-1/Seat 03");
    // What is eaten is picked at random, so the meal is repeated twelve times. Hunger is set back
    // to 90 each time and must fall to 10 whatever was picked.
    for (int meal = 0; meal < 12; ++meal) {
        status->Hungry = 90;
        brain->ActionCheck(ActionMode::SitEatRandom, true);
        EXPECT_EQ(status->Hungry, 10);
        EXPECT_FALSE(brain->WillDestoryObj.empty());  // Something to eat or drink is in hand.
        EXPECT_NE(UpperState(), "");
        brain->WillDestroyObjReset();
    }
}

TEST_F(Actions, TheTurnToATargetsHeadingEndsOnItFromAnyHeading) {
    SceneObject& target = SceneObject::Create("Podium", {0, 0, 3});
    brain->Agent_Target = target.transform;
    // Includes turns smaller than one step (0 to 2.5 and 37 to 36.5), one across the half circle
    // (-170 to 175, which is 15° the short way) and an exact half turn.
    const float cases[][2] = {{0, 90}, {0, -90}, {0, 2.5f}, {10, 12.3f}, {37, 36.5f}, {-170, 175}, {90, -90}};
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        body->transform.SetRotation(FromEuler({0, from, 0}));
        target.transform.SetRotation(FromEuler({0, to, 0}));
        brain->isActionMode = ActionMode::RotateToTargetRotation;
        int steps = 0;
        // The action clears itself when the heading is reached; the limit of 100 keeps a turn that
        // never arrives from hanging the test.
        while (brain->isActionMode == ActionMode::RotateToTargetRotation && steps < 100) {
            brain->ActionCheck(brain->isActionMode, true);
            ++steps;
        }
        EXPECT_LE(steps, 73);  // At most a whole turn at 5° a step.
        // Brings the difference into -180 to 180, so that 359.99° against 0° counts as 0.01° and
        // not as almost a full circle.
        const float left = std::remainder(body->transform.Euler().y - to, 360.0f);
        EXPECT_NEAR(left, 0, 0.01f);
    }
    // A compass turn ends within 5° of its heading.
    body->transform.SetRotation(FromEuler({0, 0, 0}));
    brain->isActionMode = ActionMode::RotateE;
    for (int step = 0; step < 100 && brain->isActionMode == ActionMode::RotateE; ++step)
        brain->ActionCheck(ActionMode::RotateE, true);
    EXPECT_EQ(brain->isActionMode, ActionMode::None);
    EXPECT_NEAR(std::remainder(body->transform.Euler().y - 90, 360.0f), 0, 5);
}

TEST_F(Actions, AStudentTakesItsOwnChairInARoomWithChairsAndStaysPutInOneWithout) {
    // Its own classroom chair, sitting down at once.
    brain->SitSeatAuto(true);
    // The title Sit_Classroom and the ID 3, both from the fixture, lead to the third seat of class
    // 1-1.
    const Ref<SitObject> own = Chair("School/Classroom 1-1/Seat 03");
    EXPECT_EQ(brain->isRoom, Room::Classroom);
    EXPECT_EQ(brain->m_SittingSeat, own);
    EXPECT_EQ(brain->m_MySeat, own);
    EXPECT_TRUE(sit->IsActive());
    // Ends the sitting, so that the next seat is chosen by a body that is not already seated.
    mover->TryStopAbility(*sit, true);

    // In science, the seat of its number in class (ID 20 is the fourth of class 1-2); not its own classroom seat.
    status->ID = 20;
    // Cleared so that the room has to be worked out from the new title and not kept from the
    // classroom.
    brain->isRoom = Room::None;
    brain->AItitle = "Sit_Rika";
    brain->SitSeatAuto(true);
    // If 20 is the fourth of the second class, the first has 16, and 20 − 16 gives seat 04. Only
    // the seat in use changes; the student's own stays the one in the classroom.
    EXPECT_EQ(brain->m_SittingSeat, Chair("School/Science/Seat 04"));
    EXPECT_EQ(brain->m_MySeat, own);
    mover->TryStopAbility(*sit, true);

    // The pool has no chairs: nothing is measured, walked to or sat on.
    brain->m_SittingSeat = {};
    brain->Agent_Target = {};
    brain->AItitle = "Swim";
    brain->isRoom = Room::Pool;
    // Kept because taking a seat can also move the body at once, as it does when the seat is far
    // away.
    const Vec3 at = body->transform.Position();
    brain->SitSeatAuto(false);
    brain->SitSeatAuto(true);
    EXPECT_FALSE(brain->m_SittingSeat);
    EXPECT_FALSE(brain->Agent_Target);
    EXPECT_FALSE(brain->Patrol);
    EXPECT_FALSE(sit->IsActive());
    EXPECT_EQ(body->transform.Position(), at);

    // The Sit action in a room without chairs starts nothing, and keeps trying.
    brain->PatrolEnd = true;
    // The route counts as finished, so the action is not waiting for it: the missing chair alone
    // keeps it selected.
    brain->isActionMode = ActionMode::Sit;
    brain->ActionCheck(ActionMode::Sit, true);
    EXPECT_EQ(brain->isActionMode, ActionMode::Sit);
    EXPECT_FALSE(sit->IsActive());
}

TEST_F(Actions, AFarSeatIsDroppedOntoAndANearOneWalkedTo) {
    body->AddChild("Mesh").Add<IsRendered>();
    status->SetIsRendered(body->FindChild("Mesh")->Get<IsRendered>());
    const Ref<SitObject> own = Chair("School/Classroom 1-1/Seat 03");
    // One distance on each side of the limit: 12 is walked and 13 is not. The 12.5 below only
    // separates the two cases and is not the limit itself.
    for (const float away : {12.0f, 13.0f}) {
        SCOPED_TRACE(away);
        body->transform.SetPosition(own->GetTransform().Position() + Vec3{away, 0, 0});
        // Reset in each round, so that the second one also works out the room and the seat from
        // the beginning.
        brain->isRoom = Room::None;
        brain->SitSeatAuto(false);
        // True at both distances: even a body dropped at its seat is given the seat as its route
        // and does not sit down yet.
        EXPECT_EQ(brain->isMoveMode, MoveMode::Goto);
        EXPECT_TRUE(brain->Patrol);
        EXPECT_EQ((*brain->PatrolPoint)[0], Ref<Transform>(own->GetTransform()));
        const Vec3 above = own->GetTransform().Position() + Vec3{0, 1, 0};
        // The drop ends one unit above the seat. The comparison is squared, so 0.01 allows 0.1 of
        // distance, and it must hold for 13 and fail for 12.
        EXPECT_EQ(LengthSquared(body->transform.Position() - above) < 0.01f, away > 12.5f);
        EXPECT_FALSE(sit->IsActive());
    }
}

TEST_F(Actions, TheSitActionWaitsForTheRouteThenTakesTheSeatOnItsLastPoint) {
    // Not one of the chair manager's seats, so the action can find it only through the route.
    const Ref<SitObject> bench = SceneObject::Create("Bench", {2, 0, 2}).Add<SitObject>();
    brain->PatrolPoint = Record<std::vector<Ref<Transform>>>(std::vector<Ref<Transform>>{bench->GetTransform()});
    brain->isPatroled = 1;
    // While the route is unfinished, the call must neither sit down nor give up the action.
    brain->PatrolEnd = false;
    brain->isActionMode = ActionMode::Sit;
    brain->ActionCheck(ActionMode::Sit, true);
    EXPECT_EQ(brain->isActionMode, ActionMode::Sit);
    EXPECT_FALSE(sit->IsActive());

    brain->PatrolEnd = true;
    brain->ActionCheck(ActionMode::Sit, true);
    EXPECT_EQ(brain->isActionMode, ActionMode::None);
    EXPECT_TRUE(sit->IsActive());
    EXPECT_EQ(sit->m_SitObject, bench);
    EXPECT_TRUE(brain->SitFlag);
    // Sitting down clears the action at once, but the task is complete only some time later. Forty
    // frames, about 1.3 s, cover that second.
    EXPECT_FALSE(Completed());
    RunFrames(40);  // 1 s on
    EXPECT_TRUE(Completed());
}

TEST_F(Actions, EatingACarriedItemHealsStillsHungerAndHoldsItInTheHand) {
    SceneObject& riceBall = SceneObject::Create("Onigiri");
    ItemSub& item = riceBall.Add<ItemSub>();
    item.type = ItemSub::Type::Eat;
    item.value = 150;
    // Both kinds are carried at once, so Eat and Drink each have to pick by type and leave the
    // other item alone.
    status->items->push_back(item);
    SceneObject& tea = SceneObject::Create("Tea");
    ItemSub& drink = tea.Add<ItemSub>();
    drink.type = ItemSub::Type::Drink;
    drink.value = 120;
    status->items->push_back(drink);
    status->Hungry = 50;
    brain->EatFlag = true;

    brain->Eat();
    EXPECT_EQ(status->Hungry, 43);  // 150 / 20, cut toward zero.
    EXPECT_EQ(riceBall.Parent(), Ref<SceneObject>(status->HandRtrm->Object()));
    // The food has left the list but not the scene: it is in the hand, and DeleteItem remembers
    // the object.
    EXPECT_EQ(status->DeleteItem, Ref<SceneObject>(riceBall));
    EXPECT_EQ(status->items->size(), 1u);
    EXPECT_FALSE(brain->EatFlag);
    EXPECT_FLOAT_EQ(brain->StopTalkWait, 3);
    EXPECT_EQ(UpperState(), "eat_stand");

    // The tea has a value of 120, yet drinking it leaves hunger at 43: only food stills it.
    brain->Drink();
    EXPECT_EQ(status->Hungry, 43);
    EXPECT_EQ(tea.Parent(), Ref<SceneObject>(status->HandRtrm->Object()));
    EXPECT_LT(glm::length(tea.transform.LocalPosition() - CharacterAI::kDrinkInHand), 1e-5f);
    EXPECT_TRUE(status->items->empty());
    EXPECT_EQ(UpperState(), "drink_stand");
    brain->Eat();  // Nothing left: nothing happens.
    EXPECT_EQ(status->Hungry, 43);
}

TEST_F(Actions, TheBagGoesDownBesideTheOwnDeskAndBackOnTheChest) {
    const Ref<SitObject> own = Chair("School/Classroom 1-1/Seat 03");
    SceneObject& bag = brain->KabanTrm->Object();
    brain->isActionMode = ActionMode::KabanOku;
    brain->ActionCheck(ActionMode::KabanOku, true);
    EXPECT_EQ(bag.Parent(), Ref<SceneObject>(body));  // No seat of its own yet: the bag stays.

    brain->m_MySeat = own;
    brain->ActionCheck(ActionMode::KabanOku, true);
    EXPECT_EQ(bag.Parent(), Ref<SceneObject>(own->Object()));
    EXPECT_LT(glm::length(bag.transform.LocalPosition() - CharacterAI::kBagAtSeat), 1e-5f);
    // Putting the bag down also makes the student's own seat the one in use.
    EXPECT_EQ(brain->m_SittingSeat, own);

    brain->ActionCheck(ActionMode::KabanToru, true);
    // The bag began as a child of the body; picked up again, it hangs from the chest.
    EXPECT_EQ(bag.Parent(), Ref<SceneObject>(brain->CharacterChestT->Object()));
    EXPECT_LT(glm::length(bag.transform.LocalPosition() - CharacterAI::kBagAtChest), 1e-5f);

    // A playable body's bag lies a little differently.
    brain->isPlayerChara = true;
    brain->KabanOku(*own, *brain->KabanTrm);
    EXPECT_LT(glm::length(bag.transform.LocalPosition() - CharacterAI::kBagAtSeatPlayable), 1e-5f);
}

/// Performs the brain's action in every physics step, as the brain's own step ends in doing.
class ActionDriver : public Component {
public:
    Ref<CharacterAI> brain;
    // The fixture has switched the brain off, so without this component time would pass and no
    // action would advance. Passing true lets actions that are done once be cleared.
    void OnPhysicsStep() override { brain->ActionCheck(brain->isActionMode, true); }
};

TEST_F(Actions, ATasksLinesAreSaidFourSecondsApartAndTheTaskIsDoneAfterTheLast) {
    brain->chatstr =
        Record<std::vector<std::string>>(std::vector<std::string>{"Good morning.", "Sit down.", "Page 12."});
    brain->isActionMode = ActionMode::Talk1;
    body->Add<ActionDriver>().brain = brain;
    // The first line comes at once and the others four seconds apart, so the count is 1 at 0.1 s,
    // 2 at 4.1 s and 3 at 8.1 s.
    RunSeconds(0.1f);
    EXPECT_EQ(brain->ChatCnt, 1);
    EXPECT_EQ(UpperState(), "Hands Forward Gesture");
    RunSeconds(4);
    EXPECT_EQ(brain->ChatCnt, 2);
    RunSeconds(4);
    EXPECT_EQ(brain->ChatCnt, 3);
    EXPECT_FALSE(Completed());
    // The last line gets its four seconds too: the task is still open at 8.1 s and complete by
    // 12.6 s.
    RunSeconds(4.5f);
    EXPECT_TRUE(Completed());
    // The task stays selected: its lines begin again.
    EXPECT_EQ(brain->isActionMode, ActionMode::Talk1);
    // Shortly after starting over, the count is 0 or, if the first line has been said again, 1.
    EXPECT_LE(brain->ChatCnt, 1);
}

TEST_F(Actions, TheSearchForASeatOrBedFindsTheFreeOneNearestThePlayer) {
    // The player's place, from which the nearest seat is judged.
    hub->cPos = {0, 0, 0};
    // Gives each chair what the search looks for, a collider on the given layer, and a single
    // place that is taken or free. The box is 0.9 high and raised by 0.45, so it stands on the
    // floor.
    const auto seatAt = [](const Vec3& at, bool taken) {
        SceneObject& object = SceneObject::Create("Chair", at);
        object.SetLayer(GameLayers::kSit);
        object.Add<Collider>(BoxShape{{0.4f, 0.9f, 0.4f}}, Vec3{0, 0.45f, 0});
        SitObject& seat = object.Add<SitObject>();
        seat.Sitting.assign(1, taken);
        return Ref<SitObject>(seat);
    };
    seatAt({0, 0, 1}, true);  // Nearest, but taken.
    seatAt({3, 0, 0}, false);
    const Ref<SitObject> near = seatAt({0, 0, -2}, false);
    seatAt({-4, 0, 0}, false);
    const Transform& around = SceneObject::Create("Guard", {0, 0, 0}).transform;
    // The chairs stand 1, 2, 3 and 4 away, all within the 5 searched. The taken one at 1 is passed
    // over and the free one at 2 wins; once that is taken too, the one at 3 is next.
    EXPECT_EQ(brain->SitSearchCol(around, 5, GameLayers::kSit), near);
    EXPECT_FALSE(brain->SitSearchCol(around, 5, GameLayers::kSleep));  // Nothing on that layer.
    near->Sitting.assign(1, true);
    const Ref<SitObject> next = brain->SitSearchCol(around, 5, GameLayers::kSit);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetTransform().Position(), Vec3(3, 0, 0));

    SceneObject& bedObject = SceneObject::Create("Bed", {1, 0, 1});
    bedObject.SetLayer(GameLayers::kSleep);
    bedObject.Add<Collider>(BoxShape{{1, 0.5f, 2}});
    SleepObject& bed = bedObject.Add<SleepObject>();
    EXPECT_EQ(brain->SleepSearchCol(around, 5, GameLayers::kSleep), Ref<SleepObject>(bed));
    EXPECT_EQ(body->Layer(), kDefaultLayer);  // The body's own layer is put back after the search.
}

}  // namespace
}  // namespace kiramo
