/*
 * Feeds raw key and pointer events to on-screen controls and reads the result through the named
 * buttons and axes a game would ask for. Raw events are gathered and take effect when a frame
 * runs, so the order is events first, then a frame, then the checks. Keys and fingers can work the
 * same control, and the control itself must be showing and usable for its name to report anything.
 * The device-level queries bypass the controls.
 */
#include "platform/input/input.h"

#include "platform/ui/canvas.h"
#include "platform/ui/pointers.h"
#include "platform/ui/ui_fixture.h"

namespace kiramo {
namespace {

using Widgets::Of;

/// The letters of Pressed, Held and Released that are true.
std::string StateOf(std::string_view button) {
    // The letters come in a fixed order, so a press and release within one frame reads "PHR" and
    // an idle button reads "".
    return std::string(Input::Pressed(button) ? "P" : "") + (Input::Held(button) ? "H" : "") +
           (Input::Released(button) ? "R" : "");
}

Vec2 Axes(std::string_view x = "Horizontal", std::string_view y = "Vertical") {
    return {Input::Axis(x), Input::Axis(y)};
}

class TouchInput : public UiTest {
protected:
    // Edges last for a single frame, so the state has to be read straight after the frame runs.
    std::string JumpNextFrame() {
        RunFrames();
        return StateOf("Jump");
    }

    LookPad& pad = Widgets::AddLookPad(canvas, "pad");
    TouchStick& stick = Widgets::AddMoveStick(canvas, "stick");
    TouchButton& jump = Widgets::AddHudButton(canvas, "jump", {"Jump", Icon::Jump, "Jump", "Space"});
};

TEST_F(TouchInput, ANamedButtonReportsEachEdgeOnceEvenForATapWithinAFrame) {
    RawInput::PointerDown(0, Middle(jump));
    // The finger is down, but no frame has taken it in yet.
    EXPECT_EQ(StateOf("Jump"), "");
    EXPECT_EQ(JumpNextFrame(), "PH");
    // The key takes over from the finger within one frame. The button has one holder throughout,
    // so neither a release nor a second press shows.
    RawInput::KeyDown("Space");
    RawInput::PointerUp(0);
    EXPECT_EQ(JumpNextFrame(), "H");
    RawInput::KeyUp("Space");
    EXPECT_EQ(JumpNextFrame(), "R");

    RawInput::PointerDown(0, Middle(jump));
    RawInput::PointerUp(0);
    EXPECT_EQ(JumpNextFrame(), "PHR");
    EXPECT_EQ(JumpNextFrame(), "");
}

// Each way of losing a control must release the button and centre the stick at once. When the
// control comes back, the key and finger that stayed down must not count again until they are
// lifted and pressed anew.
TEST_F(TouchInput, WhatIsHeldLetsGoHoweverItIsTakenAway) {
    Ref<Picture> cover;
    const std::pair<const char*, std::function<void(bool)>> ways[] = {
        {"hidden", [&](bool gone) { canvas.SetActive(!gone); }},
        {"canvas off", [&](bool gone) { canvas.Get<Canvas>()->SetEnabled(!gone); }},
        {"greyed", [&](bool gone) { jump.pressable = stick.pressable = !gone; }},
        {"covered", [&](bool gone) { gone ? void(cover = Widgets::AddBackdrop(canvas)) : cover->SetEnabled(false); }},
        {"focus lost", [&](bool gone) { gone ? RawInput::ReleaseAll() : void(); }},
    };
    for (const auto& [way, takeAway] : ways) {
        SCOPED_TRACE(way);
        RawInput::KeyDown("Space");
        RawInput::PointerDown(1, stick.PixelAt({1, 0}));
        EXPECT_EQ(JumpNextFrame(), "PH");
        EXPECT_NEAR(Axes().x, 1, 1e-4f);
        takeAway(true);
        EXPECT_EQ(JumpNextFrame(), "R");
        EXPECT_EQ(Axes(), Vec2{});
        takeAway(false);
        // The finger is still down and moves to full forward, yet the stick has let go of it and
        // stays centred.
        RawInput::PointerMove(1, stick.PixelAt({0, 1}));
        EXPECT_EQ(JumpNextFrame(), "");
        EXPECT_EQ(Axes(), Vec2{});
        // Lifting both here gives the next way a clean start.
        RawInput::KeyUp("Space");
        RawInput::PointerUp(1);
    }
}

TEST_F(TouchInput, ThreeFingersMoveLookAndJumpAtOnce) {
    Input::SetAxisScale("Mouse X", 0.1f);
    RawInput::PointerDown(7, stick.PixelAt({0.3f, -0.4f}));
    RawInput::PointerDown(8, {1500, 800});
    RawInput::PointerDown(9, Middle(jump));
    RawInput::PointerMove(8, {1560, 780});
    // A second finger on a stick already held is ignored, and lifting it later does not disturb
    // the first.
    RawInput::PointerDown(10, stick.PixelAt({-1, 0}));
    EXPECT_EQ(JumpNextFrame(), "PH");
    EXPECT_THAT(Axes(), IsNear(Vec2{0.3f, -0.4f}, 1e-3f));
    // The look finger moved (60, -20) pixels. X carries the 0.1 scale set above and Y does not,
    // hence 3 against -10.
    EXPECT_THAT(Axes("Mouse X", "Mouse Y"), IsNear(Vec2{3, -10}, 1e-3f));

    RawInput::PointerUp(10);
    // Five times the stick's reach is held to a length of 1.
    RawInput::PointerMove(7, stick.PixelAt({0, 5}));
    EXPECT_EQ(JumpNextFrame(), "H");
    EXPECT_THAT(Axes(), IsNear(Vec2{0, 1}, 1e-3f));
    // The look finger is still down but did not move this frame, so there is no look.
    EXPECT_EQ(Axes("Mouse X", "Mouse Y"), Vec2{});

    // The same step in half the time is twice the speed.
    RawInput::PointerMove(8, {1620, 780});
    engine->RunFrame(1.0 / 60);
    EXPECT_NEAR(Input::Axis("Mouse X"), 6, 1e-3f);
}

TEST_F(TouchInput, KeysWorkOnlyTheControlsThatAreShown) {
    canvas.SetActive(false);
    for (const char* key : {"W", "D", "Left", "Space"}) RawInput::KeyDown(key);
    EXPECT_EQ(JumpNextFrame(), "");
    EXPECT_EQ(Axes(), Vec2{});
    // Device queries see the W key although no control is shown to pass it on.
    EXPECT_EQ(Input::DeviceAxis(Input::Device::Vertical), 1);
    EXPECT_TRUE(Input::KeyPressed("W"));

    // Walking goes on when a menu closes, but a key that merely repeats presses nothing.
    canvas.SetActive(true);
    RawInput::KeyDown("Space");
    EXPECT_EQ(JumpNextFrame(), "");
    // W and D together are held to length 1, so each axis gives about 0.707 rather than 1.
    EXPECT_THAT(Axes(), IsNear(Vec2{0.707f}, 1e-2f));
    EXPECT_LT(Input::Axis("Mouse X"), 0);

    EXPECT_TRUE(RawInput::IsKeyName("Left Shift"));
    // Key names are matched by case: "W" is a key and "w" is not.
    for (const char* name : {"w", "Banana", ""}) EXPECT_FALSE(RawInput::IsKeyName(name)) << name;
}

using DrivingInput = UiTest;

TEST_F(DrivingInput, TheWheelTurnsByRimHubOrKeyAndSwingsBack) {
    SteeringWheel& wheel = Widgets::AddSteeringWheel(canvas, "wheel");
    Pedal& gas = Widgets::AddGasPedal(canvas, "gas");
    Of(Widgets::AddBrakePedal(canvas, "brake")).position.x = 200;
    const float radius = Ui::ScreenRect(wheel).Size().x / 2;

    RawInput::PointerDown(1, Middle(gas));
    // The drag runs from straight above the hub to an equal distance right of it, an eighth of a
    // turn, so the axis is 45 degrees over the lock angle.
    Drag(Middle(wheel) + Vec2{0, radius * 0.8f}, {radius * 0.8f, 0});
    EXPECT_THAT(Axes(), IsNear(Vec2{45 / wheel.lockDegrees, 1}, 1e-3f));
    RawInput::PointerUp(1);
    Lift();
    RunSeconds(0.2f);
    EXPECT_EQ(Axes(), Vec2{});

    // A drag that begins on the hub steers by sideways distance instead of angle: half the radius
    // to the left gives -0.5.
    Drag(Middle(wheel), {-radius / 2, 0});
    EXPECT_NEAR(Axes().x, -0.5f, 1e-3f);
    Lift();
    RawInput::KeyDown("D");
    RawInput::KeyDown("S");
    RunSeconds(0.6f);
    EXPECT_EQ(Axes(), Vec2(1, -1));

    canvas.SetActive(false);
    // S stays down, yet the pedal does not take it up again when the canvas returns, and the wheel
    // is centred at once instead of swinging back.
    RawInput::KeyUp("D");
    RunFrames();
    canvas.SetActive(true);
    RunFrames();
    EXPECT_EQ(Axes(), Vec2{});
}

using PointerInput = UiTest;

TEST_F(PointerInput, TheFirstPointerIsReportedAndRemembersBeginningOnAControl) {
    const Button& button = AddButton(canvas, "ok");
    RawInput::Hover({50, 60});
    RunFrames();
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 60));
    EXPECT_FALSE(Input::PointerHeld());

    RawInput::PointerDown(0, {100, 100});
    RawInput::PointerDown(1, Middle(button));
    RawInput::PointerMove(0, {130, 100});
    RawInput::PointerMove(1, {5, 5});
    RunFrames();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(130, 100));
    // Thirty pixels read as 3. The move of the second pointer, far larger, is left out.
    EXPECT_EQ(Input::DeviceAxis(Input::Device::PointerX), 3);
    EXPECT_FALSE(Ui::PointerOverControl());

    // The second pointer now becomes the one reported. The jump from x = 130 to 5 is a change of
    // pointer, not a movement, so the axis stays 0; and it counts as over a control because it
    // went down on the button, though it has since left.
    Lift();
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5));
    EXPECT_EQ(Input::DeviceAxis(Input::Device::PointerX), 0);
    EXPECT_TRUE(Ui::PointerOverControl());
    RawInput::PointerUp(1);
    RunFrames();
    EXPECT_FALSE(Input::PointerHeld());
}

}  // namespace
}  // namespace kiramo
