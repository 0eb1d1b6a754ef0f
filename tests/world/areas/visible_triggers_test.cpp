/*
 * Tests two ways of switching objects on and off: by the player's distance, looked at on one slot
 * of a shared frame counter, and by a car passing through a zone. The first fixture sets the hub's
 * position and counter by hand and runs single frames. The second moves a car in and out of the
 * zone and looks at the object afterwards.
 */
#include "world/areas/visible_triggers.h"

#include "core/hub/system_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class DistanceHider : public EngineTest {
protected:
    DistanceHider() {
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        RunFrames(1);
        hider = SceneObject::Create("Far thing", {0, 0, 30}).Add<DistanceCheckUnvisible>();
    }
    // The counter is written just before the frame runs, so the test decides whether the hider
    // looks in that frame.
    void FrameOnSlot(int slot) {
        *SystemManager::FrameCnt = slot;
        RunFrames(1);
    }
    Ref<SystemManager> hub;
    Ref<DistanceCheckUnvisible> hider;
};

TEST_F(DistanceHider, ItGoesForGoodOnceThePlayerIsFarButLooksOnlyOnItsSlot) {
    // The distance is taken from the hub's `cPos`, so no player is needed. The two positions lie
    // 10 cm apart, on either side of the limit.
    hub->cPos = {0, 0, 30 - 22.3f};  // 497 square metres: near enough.
    FrameOnSlot(2);
    EXPECT_TRUE(hider->Object().IsActiveSelf());

    hub->cPos = {0, 0, 30 - 22.4f};  // 501.8.
    FrameOnSlot(3);
    EXPECT_TRUE(hider->Object().IsActiveSelf()) << "not its slot";
    FrameOnSlot(2);
    EXPECT_FALSE(hider->Object().IsActiveSelf());

    hub->cPos = {0, 0, 30};
    FrameOnSlot(2);
    EXPECT_FALSE(hider->Object().IsActiveSelf()) << "nothing here brings it back";
}

class CarShownTrigger : public EngineTest {
protected:
    // No frame runs here, so that a test can still change the trigger's settings before the first
    // frame applies them.
    CarShownTrigger() {
        SceneObject& zone = SceneObject::Create("Car zone");
        zone.Add<Collider>(BoxShape{{10, 4, 10}}).SetTrigger(true);
        shown = SceneObject::Create("Shown for cars");
        trigger = zone.Add<EnterVisibleTriggerCar>();
        trigger->Obj = shown;
    }
    /// A car driving in from far off: its body, tagged "Car", is a child of the object with its controller.
    Ref<CarController> DriveInACar(bool running, const std::string& tag = "Car") {
        SceneObject& car = SceneObject::Create("Car", {0, 0.5f, 40});
        car.Add<PhysicsBody>().SetKinematic(true);
        const Ref<CarController> controller = car.Add<CarController>();
        // The enabled controller is what tells a driven car from a parked one.
        controller->SetEnabled(running);
        SceneObject& body = car.AddChild("Body");
        body.tag = tag;
        body.Add<Collider>(BoxShape{{1.7f, 1.4f, 4.2f}});
        // The zone reaches 5 m each way and the stops at 40 m lie well outside it. The frames at
        // each stop let the entry and then the exit be noticed; without them the car would jump
        // past unseen.
        RunFrames(2);
        car.transform.SetPosition({0, 0.5f, 0});
        RunFrames(3);
        car.transform.SetPosition({0, 0.5f, -40});
        RunFrames(3);
        return controller;
    }
    Ref<SceneObject> shown;
    Ref<EnterVisibleTriggerCar> trigger;
};

TEST_F(CarShownTrigger, ADrivenCarShowsItForGoodAndAParkedOneOrAPersonChangesNothing) {
    RunFrames(1);
    EXPECT_FALSE(shown->IsActiveSelf()) << "hidden from the start";
    // The cars that must change nothing come first, because once the object is shown it stays so
    // and would hide a wrong reaction.
    DriveInACar(false);
    EXPECT_FALSE(shown->IsActiveSelf()) << "a parked car";
    DriveInACar(true, "Player");
    EXPECT_FALSE(shown->IsActiveSelf()) << "not a car";
    DriveInACar(true);
    EXPECT_TRUE(shown->IsActiveSelf()) << "shown, and still so after the car has gone";
}

TEST_F(CarShownTrigger, TheOtherWayAboutACarHidesWhatWasLeftShown) {
    // Both flags must be set before the first frame, which decides whether the object starts
    // hidden.
    trigger->OnStartVisible = true;
    trigger->UnVisible = true;
    RunFrames(1);
    EXPECT_TRUE(shown->IsActiveSelf());
    DriveInACar(true);
    EXPECT_FALSE(shown->IsActiveSelf());
}

TEST_F(CarShownTrigger, WithNothingToShowACarDoesNoHarm) {
    trigger->Obj = nullptr;
    RunFrames(1);
    DriveInACar(true);
    EXPECT_TRUE(shown->IsActiveSelf()) << "nothing was hidden at the start either";
}

}  // namespace
}  // namespace kiramo
