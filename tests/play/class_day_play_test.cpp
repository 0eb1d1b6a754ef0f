#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "characters/chairs/chair_manager.h"
#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/desk_objects/desk_obj_manager.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_set.h"
#include "npc/character_ai_time.h"
#include "platform/animation/skeleton.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"

// Class 1-1 in the real town on a small day of its own: in the morning each student walks to its chair, puts the bag
// down beside the desk and gets on with something at it; at lunch each eats at the desk. With KIRAMO_SHOTS set to a
// folder, pictures of the room are written there to look at.
namespace kiramo {
namespace {

using MoveMode = CharacterAI::MoveMode;
using ActionMode = CharacterAI::ActionMode;
using Times = CharacterAI_Time::Times;

class ClassDayPlay : public testing::Test {
protected:
    ClassDayPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {
        play.NewGame();
        BindChairs();
        roster = StudentManager::Instance;
    }

    /// The school's seats, found by the spot names they were made at.
    void BindChairs() {
        std::map<std::string, Ref<SitObject>, std::less<>> seats;
        for (const Ref<SitObject>& seat : FindAll<SitObject>(Search::IncludeInactive))
            seats[seat->Object().name] = seat;
        chairs = SceneObject::Create("ChairManager").Add<ChairManager>();
        chairs->BindSeats([&](const std::string& spot) -> Ref<SitObject> {
            const auto found = seats.find(spot);
            return found == seats.end() ? Ref<SitObject>{} : found->second;
        });
    }

    static Record<CharacterAI_Time::NextMove> Seat() {
        CharacterAI_Time::NextMove task;
        task.title = "Sit_Classroom";
        task.MoveMode = MoveMode::GotoSeatAuto;
        task.nextActionMode = ActionMode::Sit;
        return Record<CharacterAI_Time::NextMove>(task);
    }
    static Record<CharacterAI_Time::NextMove> Do(ActionMode action, const std::string& title) {
        CharacterAI_Time::NextMove task;
        task.title = title;
        task.MoveMode = MoveMode::Action;
        task.actionMode = action;
        return Record<CharacterAI_Time::NextMove>(task);
    }
    /// A block of the set, from `begin` to `end`.
    void Block(CharacterAI_Set& set, Times begin, Times end, CharacterAI_Time::Entries entries) {
        SceneObject& holder = SceneObject::Create("Block");
        CharacterAI_Time& time = holder.Add<CharacterAI_Time>();
        time.SetNextMove(std::move(entries));
        set.AItime.push_back({.BeginTimeE = Record<Times>(begin), .EndTimeE = Record<Times>(end), .AItime = time});
    }

    /// Gives class 1-1 the small day through the roster, on every weekday, and lets the class in with it.
    void GiveTheClassItsDay() {
        CharacterAI_Set& day = SceneObject::Create("AISet1_1 Test").Add<CharacterAI_Set>();
        // Each student's walk to school stands in for the first block of a class's day, as homeroom does in the
        // town's own days: the morning comes after it.
        Block(day, {7, 0, 0}, {8, 0, 0}, {Seat()});
        Block(day, {8, 0, 0}, {12, 30, 0},
              {Seat(), Do(ActionMode::KabanOku, "Sit_KabanOku"), Do(ActionMode::SitActionRandom, "Sit_Lesson")});
        Block(day, {12, 30, 0}, {13, 0, 0}, {Seat(), Do(ActionMode::SitEatRandom, "Sit_Lunch")});
        roster->AISet1_1.assign(7, day);
        for (const Ref<SceneObject>& student : roster->Students1_1) GiveABag(student);
        roster->SetAI1_1();
    }

    /// Students carry their bag on the chest, where the brain looks for it.
    void GiveABag(const Ref<SceneObject>& student) {
        if (!student) return;
        const Ref<CharacterAI> brain = student->Get<CharacterAI>();
        const Ref<Skeleton> skeleton = student->GetInChildren<Skeleton>();
        const Ref<CharacterStatus> status = student->Get<CharacterStatus>();
        if (!brain || !skeleton || !status || !skeleton->Find(Bone::Chest)) return;
        const auto kind = status->Sex == 1 ? DeskObjManager::Type::KabanGirl : DeskObjManager::Type::KabanBoy;
        const Ref<SceneObject> bag = DeskObjManager::Instance()->GetObj(*skeleton->Find(Bone::Chest), kind, true, 0);
        if (!bag) return;
        bag->name = "Kaban";
        brain->KabanTrm = bag->transform;
        brain->CharacterChestT = skeleton->Find(Bone::Chest);
    }

    /// From the board's end of the room, looking down the rows.
    void LookIntoTheRoom() {
        const Ref<SitObject> first = chairs->IDCheck(1, CharacterAI::Room::Classroom);
        const Ref<SitObject> last = chairs->IDCheck(16, CharacterAI::Room::Classroom);
        ASSERT_TRUE(first && last);
        const Vec3 a = first->GetTransform().Position(), b = last->GetTransform().Position();
        Vec3 along = b - a;
        along.y = 0;
        along = glm::normalize(along);
        const Vec3 at = a - along * 1.6f;
        play.Place({at.x, 0.05f + (a.y > 3 ? 4.05f : 0), at.z}, glm::degrees(std::atan2(along.x, along.z)));
        play.Wait(1);
    }
    /// Beside the desk of student `id`, looking across at it.
    void LookAtTheDeskOf(int id) {
        const Ref<SitObject> seat = chairs->IDCheck(id, CharacterAI::Room::Classroom);
        ASSERT_TRUE(seat);
        const Transform& at = seat->GetTransform();
        const Vec3 side = at.Position() + at.Right() * 1.3f - at.Forward() * 0.4f;
        const Vec3 look = -at.Right();
        play.Place({side.x, 0.05f + (at.Position().y > 3 ? 4.05f : 0), side.z},
                   glm::degrees(std::atan2(look.x, look.z)));
        play.Wait(1);
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }

    struct Count {
        int seated = 0, withProps = 0, bagsDown = 0, present = 0;
    };
    Count CountTheClass() const {
        Count count;
        for (const Ref<SceneObject>& student : roster->Students1_1) {
            if (!student || !student->IsActive()) continue;
            const Ref<CharacterAI> brain = student->Get<CharacterAI>();
            const Ref<Sit> sit = student->Get<Sit>();
            if (!brain) continue;
            ++count.present;
            if (sit && sit->IsActive()) ++count.seated;
            if (!brain->WillDestoryObj.empty()) ++count.withProps;
            if (brain->KabanTrm && brain->m_MySeat &&
                brain->KabanTrm->Object().Parent() == Ref<SceneObject>(brain->m_MySeat->Object()))
                ++count.bagsDown;
        }
        return count;
    }

    Playthrough play;
    Ref<ChairManager> chairs;
    Ref<StudentManager> roster;
};

TEST_F(ClassDayPlay, TheClassSitsDownPutsItsBagsDownWorksAtItsDesksAndEatsThereAtLunch) {
    // The clock first, and every brain's re-planning done: a jump passes over the task that is running.
    play.SetClock(8, 20);
    play.Wait(4);
    GiveTheClassItsDay();
    play.Wait(12);
    LookIntoTheRoom();
    const Count morning = CountTheClass();
    ASSERT_GT(morning.present, 8);
    EXPECT_EQ(morning.seated, morning.present);
    EXPECT_EQ(morning.bagsDown, morning.present);
    EXPECT_GT(morning.withProps, 0);  // Some write or look at a phone; others doze or listen.
    Shot("class-morning");
    LookAtTheDeskOf(6);
    Shot("class-morning-desk");

    play.SetClock(12, 35);
    play.Wait(12);
    LookIntoTheRoom();
    const Count lunch = CountTheClass();
    EXPECT_EQ(lunch.seated, lunch.present);
    EXPECT_EQ(lunch.withProps, lunch.present);  // Everyone has something to eat or drink.
    Shot("class-lunch");
    LookAtTheDeskOf(6);
    Shot("class-lunch-desk");
}

TEST_F(ClassDayPlay, OnTheWayToTheirChairsTheClassWalksOnTheFloorAndSitsDownOnTheSeats) {
    // The town's own morning, watched from the back of the room: once everyone has re-planned, the class crosses the
    // room to its chairs between the desks.
    const Box kRoom{{50, -1, 88}, {62, 2, 98}};
    play.SetClock(8, 15);
    play.Place({61, 0.05f, 96.2f}, -120);
    float highest = 0;
    std::string who;
    play.Watch([&] {
        for (const Ref<SceneObject>& student : roster->Students1_1) {
            if (!student || !student->IsActive()) continue;
            const Ref<Sit> sit = student->Get<Sit>();
            if (sit && sit->IsSeated()) continue;  // Held on the seat by its pose.
            const Vec3 at = student->transform.Position();
            if (!kRoom.Contains(at)) continue;
            if (at.y > highest) {
                highest = at.y;
                who = student->name;
            }
        }
    });
    play.Wait(12);
    play.Watch({});
    Shot("class-sat-down");
    EXPECT_LT(highest, 0.12f) << who << " walks up over the floor, onto the chairs";
    LookIntoTheRoom();
    const Count sat = CountTheClass();
    EXPECT_GT(sat.present, 8);
    EXPECT_EQ(sat.seated, sat.present);
}

}  // namespace
}  // namespace kiramo
