/*
 * Moves bodies in and out of doorways and checks the doors' counts, the places of their leaves and
 * the slots they hold in the shared DoorTable. A body's entry raises a door's count and puts the
 * door in the table, whose step then moves the leaves; once shut and still, the door gives its
 * slot back. Bodies start far away and get a couple of frames there, so that stepping into the
 * doorway is a fresh contact.
 */
#include "world/doors/door_open.h"

#include "core/game_layers.h"
#include "core/hub/door_table.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/find.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class DoorOpenTest : public EngineTest {
protected:
    DoorOpenTest() {
        SceneObject::Create("Hub").Add<DoorTable>();
        table = FindFirst<DoorTable>();
    }

    /// A doorway at `at` with a trigger 2 m deep through it, and a leaf on either side.
    DoorOpen& AddDoor(const Vec3& at, DoorOpen::OpenType type = DoorOpen::OpenType::Slide,
                      const Vec3& rightEuler = {}) {
        Assembly assembly;
        SceneObject& door = SceneObject::Create("Door", at);
        door.Add<Collider>(BoxShape{{2, 2, 2}}, Vec3{0, 1, 0}).SetTrigger(true);
        DoorOpen& open = door.Add<DoorOpen>();
        open.openType = type;
        open.moveXYZ = type == DoorOpen::OpenType::Slide ? DoorOpen::XYZ::X : DoorOpen::XYZ::Y;
        // Shut, the leaves rest at -0.5 and 0.5 along x. LeftOffset and the checks on the right
        // leaf count from these places.
        open.DoorL = door.AddChild("Left", {-0.5f, 0, 0});
        open.DoorR = door.AddChild("Right", {0.5f, 0, 0}, FromEuler(rightEuler));
        return open;
    }

    /// A body on a layer of characters, standing `x` metres east of the door.
    static SceneObject& AddBody(const Vec3& at, std::string tag = "Character 1") {
        SceneObject& body = SceneObject::Create("Body", at);
        body.tag = std::move(tag);
        body.SetLayer(GameLayers::kPlayer);
        body.Add<PhysicsBody>().SetKinematic(true);
        body.Add<Collider>(CapsuleShape{0.3f, 1.6f}, Vec3{0, 0.8f, 0});
        return body;
    }

    // 0 when shut and 1 when fully open: the left leaf slides from -0.5 to 0.5.
    static float LeftOffset(const DoorOpen& door) { return door.DoorL->transform.LocalPosition().x + 0.5f; }
    // Counts the filled slots of the table. A door standing fully open keeps its slot, so it is
    // counted although its leaves are still.
    int Moving() const {
        return static_cast<int>(
            std::ranges::count_if(table->DoorAnimeObj, [](const auto& slot) { return bool(slot); }));
    }

    static constexpr Vec3 kFar{40, 0, 0};
    Ref<DoorTable> table;
};

TEST_F(DoorOpenTest, ASlidingDoorStaysOpenUntilTheLastOfTwoBodiesHasLeftAndThenStopsCosting) {
    DoorOpen& door = AddDoor({});
    SceneObject& a = AddBody(kFar);
    SceneObject& b = AddBody(kFar + Vec3{0, 0, 5});
    RunFrames(2);
    a.transform.SetPosition({});
    // Half a metre along z is still inside the trigger, which reaches 1 m each way.
    b.transform.SetPosition({0, 0, 0.5f});
    RunSeconds(1);
    EXPECT_EQ(door.HitCnt, 2);
    EXPECT_FLOAT_EQ(LeftOffset(door), 1);  // Fully open after 0.625 s.
    EXPECT_FLOAT_EQ(door.DoorR->transform.LocalPosition().x, -0.5f);
    EXPECT_EQ(Moving(), 1);

    // One of two bodies leaves, so the count stays above zero and the door must not begin to
    // close.
    a.transform.SetPosition(kFar);
    RunSeconds(1);
    EXPECT_TRUE(door.Open);
    EXPECT_FLOAT_EQ(LeftOffset(door), 1);

    b.transform.SetPosition(kFar + Vec3{0, 0, 5});
    RunSeconds(1);
    EXPECT_FALSE(door.Open);
    EXPECT_FLOAT_EQ(LeftOffset(door), 0);
    EXPECT_EQ(Moving(), 0);
}

TEST_F(DoorOpenTest, OnlyBodiesOfCharactersAndCarsOpenADoorAndNotWhileItIsSwitchedOff) {
    DoorOpen& door = AddDoor({});
    // Each of these two fails on one point: the stranger is solid but has the wrong tag, the
    // sensor has a good tag but is a trigger.
    SceneObject& stranger = AddBody(kFar, "Untagged");
    SceneObject& sensor = AddBody(kFar + Vec3{0, 0, 5}, "Player");
    sensor.Get<Collider>()->SetTrigger(true);
    SceneObject& car = AddBody(kFar + Vec3{0, 0, 10}, "Car");
    RunFrames(2);
    stranger.transform.SetPosition({});
    sensor.transform.SetPosition({});
    RunSeconds(0.5f);
    EXPECT_EQ(door.HitCnt, 0);
    EXPECT_EQ(Moving(), 0);

    door.SetEnabled(false);
    car.transform.SetPosition({});
    RunSeconds(0.5f);
    EXPECT_EQ(door.HitCnt, 0);
    door.SetEnabled(true);
    // Taken out and brought back, so that the hit comes from a new entry with the door switched
    // on. Leaving must not lower the count for a body that was never counted: from -1 the entry
    // would give 0 instead of 1.
    car.transform.SetPosition(kFar);
    RunFrames(2);
    car.transform.SetPosition({});
    RunSeconds(0.5f);
    EXPECT_EQ(door.HitCnt, 1);
}

TEST_F(DoorOpenTest, ADoorWhoseBodyWasDestroyedInsideClosesAfterTheBodyCheck) {
    DoorOpen& door = AddDoor({});
    SceneObject& body = AddBody(kFar);
    RunFrames(2);
    body.transform.SetPosition({});
    RunSeconds(1);
    Destroy(body);
    RunFrames(5);
    EXPECT_TRUE(door.Open);  // No exit comes for a body that is gone.
    // 200 frames fully open, counted from 0.625 s after the contact.
    RunFrames(170);
    EXPECT_TRUE(door.Open);
    // At 60 frames a second, the 0.375 s open before the body went are about 22 frames; with 5 and
    // 170 that makes 197, just short of 200. These 20 go past it.
    RunFrames(20);
    EXPECT_FALSE(door.Open);
    EXPECT_EQ(door.HitCnt, 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(LeftOffset(door), 0);
    EXPECT_EQ(Moving(), 0);
}

TEST_F(DoorOpenTest, TheBodyCheckKeepsTheDoorOpenForSomeoneStandingInIt) {
    DoorOpen& door = AddDoor({});
    SceneObject& body = AddBody(kFar);
    RunFrames(2);
    body.transform.SetPosition({0, 0, 0.3f});
    // Ten seconds are far more than 200 frames at 60 a second, so the check has come round. It
    // finds the body and starts its count again, which keeps the count below 200.
    RunSeconds(10);
    EXPECT_TRUE(door.Open);
    EXPECT_LT(door.OpenedWaitCnt, 200);
}

TEST_F(DoorOpenTest, ATurningPairOpensEachLeafFromItsOwnStartAndSnapsShutWhenSealed) {
    // The right leaf starts turned by 180 degrees, so the two open in opposite senses: the left
    // goes from 0 to 95, the right from 180 back to 85.
    DoorOpen& door = AddDoor({}, DoorOpen::OpenType::Rotate, {0, 180, 0});
    SceneObject& body = AddBody(kFar);
    RunFrames(2);
    body.transform.SetPosition({});
    RunSeconds(1);
    EXPECT_FLOAT_EQ(door.Rotate.y, 95);
    // A quaternion and its negative are the same turn, hence the absolute value. The limit lets
    // through a difference of about 1.6 degrees.
    const auto sameTurn = [](const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 0.9999f; };
    EXPECT_TRUE(sameTurn(door.DoorL->transform.LocalRotation(), FromEuler(0, 95, 0)));
    EXPECT_TRUE(sameTurn(door.DoorR->transform.LocalRotation(), FromEuler(0, 85, 0)));

    // The body still stands in the doorway, and a single frame is too short for the usual closing
    // motion, so this shows the leaves jump shut.
    door.DoorCloseInstant();
    RunFrames(1);
    EXPECT_TRUE(sameTurn(door.DoorL->transform.LocalRotation(), FromEuler(0, 0, 0)));
    EXPECT_TRUE(sameTurn(door.DoorR->transform.LocalRotation(), FromEuler(0, 180, 0)));
}

TEST_F(DoorOpenTest, TheTableKeepsItsDoorsInOrderWithoutGapsAndRefusesATwentyFirst) {
    std::vector<Ref<DoorOpen>> doors;
    // One door more than there are slots, ten metres apart so that their triggers do not overlap.
    for (int i = 0; i < DoorTable::kSlots + 1; ++i) doors.push_back(AddDoor({10.0f * i, 0, 100}));
    RunFrames(1);
    for (int i = 0; i < DoorTable::kSlots; ++i) EXPECT_TRUE(table->DoorAnimeObjSet(*doors[i]));
    EXPECT_TRUE(table->DoorAnimeObjSet(*doors[3]));  // In already: nothing changes.
    EXPECT_FALSE(table->DoorAnimeObjSet(*doors.back()));
    EXPECT_EQ(Moving(), DoorTable::kSlots);

    // Taking out slot 1 moves each later door down by one: door 2 goes to slot 1, door 19 to slot
    // 18, and slot 19 falls empty.
    table->DoorAnimeObjDestory(*doors[1]);
    EXPECT_EQ(table->DoorAnimeObj[0], doors[0]);
    EXPECT_EQ(table->DoorAnimeObj[1], doors[2]);
    EXPECT_EQ(table->DoorAnimeObj[18], doors[19]);
    EXPECT_FALSE(table->DoorAnimeObj[19]);

    // The step takes out each door that is shut and still, and moves those behind it too.
    RunFrames(1);
    // The doors were put in without being opened, so a single step has to clear them all. Going on
    // to the next slot after a removal would skip the door that had just moved into the freed one.
    EXPECT_EQ(Moving(), 0);
}

TEST_F(DoorOpenTest, ADoorDestroyedWhileMovingDoesNotHoldUpThoseBehindIt) {
    DoorOpen& first = AddDoor({0, 0, 0});
    DoorOpen& second = AddDoor({20, 0, 0});
    SceneObject& a = AddBody(kFar + Vec3{0, 0, 20});
    SceneObject& b = AddBody(kFar + Vec3{0, 0, 30});
    RunFrames(2);
    a.transform.SetPosition({0, 0, 0});
    b.transform.SetPosition({20, 0, 0});
    RunFrames(3);
    // Three frames into an opening that takes 0.625 s, the door goes while it is still in the
    // table. The step must get past its slot for the second door to open fully.
    Destroy(first.Object());
    RunSeconds(1);
    EXPECT_FLOAT_EQ(LeftOffset(second), 1);
}

}  // namespace
}  // namespace kiramo
