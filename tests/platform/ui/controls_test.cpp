/*
 * Plays touches, keys, typed text and the wheel into buttons, toggles, sliders, dropdowns, text
 * fields, drag areas and lists, and checks what they signal and show. Raw input is queued and
 * takes effect when frames run, which the fixture's Tap, Drag, Lift and Strike see to. Signals
 * gather in the shared listener, and Heard empties it, so each check covers what came since the
 * one before. A Drag leaves the finger down until Lift.
 */
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/pointers.h"
#include "platform/ui/ui_fixture.h"

namespace kiramo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Widgets::Of;

using Buttons = UiTest;

TEST_F(Buttons, OnlyAPressThatEndsOnAPressableButtonClicksIt) {
    Button& button = AddButton(canvas, "ok");
    Tap(button);
    // This ends 40 pixels from the middle, still on the button, and counts as a click. The 400
    // pixels further down end beside it and do not.
    Drag(Middle(button), {40, 0});
    Lift();
    EXPECT_THAT(Heard(), ElementsAre("ok", "ok"));

    Drag(Middle(button), {400, 0});
    Lift();
    Drag(Middle(button) + Vec2{400, 0}, {-400, 0});
    Lift();
    RawInput::PointerDown(0, Middle(button));
    // Drops the press without a click, so the lift that follows has nothing left to finish.
    RawInput::ReleaseAll();
    Lift();
    button.pressable = false;
    Tap(button);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Ui::TouchPoint(button));
}

TEST_F(Buttons, TouchesAndKeysGoToWhatIsOnTop) {
    SceneObject& upper = Widgets::MakeCanvas(SceneObject::Create("upper"), 2);
    Button& low = AddButton(canvas, "low");
    Button& high = AddButton(upper, "high");
    low.keys = high.keys = {"Escape"};
    // 40 units are 80 pixels, so "high" still covers the middle of "low" but leaves a strip of it
    // bare. A tap on the middle reaches "high"; TouchPoint finds the strip.
    Of(high).position.x = 40;
    Tap(low);
    Strike("Escape");
    Tap(Ui::TouchPoint(low).value());
    EXPECT_THAT(Heard(), ElementsAre("high", "high", "low"));

    upper.Get<Canvas>()->sortOrder = -1;
    Tap(low);
    EXPECT_THAT(Heard(), ElementsAre("low"));

    // The backdrop comes after "low" in the same canvas and so lies above both buttons. It must
    // hold back the key as well as the touch.
    Widgets::AddBackdrop(canvas);
    Tap(low);
    Strike("Escape");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Ui::TouchPoint(low));
}

TEST_F(Buttons, AHandlerMayHideCloneAndDestroyItsOwnScreenOrThrow) {
    Button& button = AddButton(canvas, "again");
    Ref<SceneObject> copy;
    button.clicked.Listen(listener, [&] {
        canvas.SetActive(false);
        canvas.SetActive(true);
        copy = Clone(canvas);
        Destroy(canvas);
        throw std::runtime_error("oops");
    });
    Tap(button);
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("oops")));
    // The binding to Hear goes along with the copy, so this tap gives the second "again" although
    // the first canvas is destroyed.
    Tap(*copy->GetInChildren<Button>());
    EXPECT_THAT(Heard(), ElementsAre("again", "again"));
}

TEST_F(Buttons, ClicksComeBeforeEveryOnFrame) {
    struct Hub : Listener {
        void OnFrame() override { Hear("frame"); }
    };
    Hub& hub = canvas.Add<Hub>();
    Button& button = Widgets::AddButton(canvas, "ok", "OK");
    button.clicked.Bind(hub, &Hub::Hear, "click");
    Tap(button);
    // Tap runs one frame for the press and one for the release; the click is handled before the
    // OnFrame of the second.
    EXPECT_THAT(hub.heard, ElementsAre("frame", "click", "frame"));
}

using Controls = UiTest;

TEST_F(Controls, AToggleSignalsEveryChangeWhoeverMakesIt) {
    Toggle& toggle = Widgets::AddToggle(canvas, "fog", "Fog");
    toggle.changed.Bind(listener, &Listener::HearValue<bool>);
    Widgets::AddLabel(*toggle.onMark, "state", "on");
    Tap(toggle);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Fog", "on"));
    // The tap has already switched it on, so this is no change and gives no signal.
    toggle.SetOn(true);
    toggle.SetOn(false);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Fog"));
    EXPECT_THAT(Heard(), ElementsAre("true", "false"));
}

TEST_F(Controls, ASlidersHandleFollowsTheFingerWithinItsRange) {
    Slider& slider = Widgets::AddSlider(canvas, "volume");
    slider.changed.Bind(listener, &Listener::HearValue<float>);
    slider.SetRange(0, 10);
    Tap(slider);
    // The tap has set 5, the middle of 0 to 10, so pressing there again changes nothing. The
    // single step far to the left stops at 0, and the finger's height does not matter.
    Drag(Middle(slider), {-900, 300}, 1);
    EXPECT_THAT(Heard(), ElementsAre("5", "0"));
    RawInput::PointerMove(0, Middle(slider) + Vec2{70, 300});
    Lift();
    EXPECT_NEAR(RectOf(*slider.handle).Center().x, Middle(slider).x + 70, 0.1f);

    Slider& gauge = Widgets::AddGauge(canvas, "health", {104, 12});
    gauge.SetValue(0.25f);
    // A quarter of 100, the gauge's width of 104 less a rim of 4 in all.
    EXPECT_NEAR(PlacementOf(*gauge.fill).size.x, 25, 0.01f);
    // A gauge is a Slider too, yet it must not be listed as a control.
    EXPECT_THAT(Ui::ShownControls(), ElementsAre(Ref<Control>(slider)));
}

TEST_F(Controls, ACloneOfADropdownOpensOverAClippingListAndStaysOnScreen) {
    const Widgets::List list = Widgets::AddList(canvas, "list", {300, 50});
    Of(list.view).Dock(Anchor::kBottom);
    Dropdown& original = Widgets::AddDropdown(list.content, "far", {"a", "b", "c", "d", "e", "f", "g"});
    original.changed.Bind(listener, &Listener::HearValue<int>);
    Dropdown& dropdown = *Clone(original.Object(), list.content).Get<Dropdown>();
    original.Object().SetActive(false);

    Tap(dropdown);
    const Button& last = *dropdown.list->FindDescendant("g")->Get<Button>();
    // True because the list had to scroll to bring the row into view.
    EXPECT_TRUE(Ui::ScrollIntoView(last));
    Tap(Ui::TouchPoint(last).value());
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("g"));
    EXPECT_EQ(original.Chosen(), 0);

    Tap(dropdown);
    // Opened again, the list already shows the chosen row without being scrolled by the test. The
    // tap near the screen's edge then closes it, and "6", the index of "g", stays the one signal.
    EXPECT_TRUE(Ui::TouchPoint(last));
    Tap({5, 1000});
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("g"));
    EXPECT_THAT(Heard(), ElementsAre("6"));
}

TEST_F(Controls, ATextFieldEditsByCharacterAndKeepsTheKeysToItself) {
    TextField& field = Widgets::AddTextField(canvas, "name", "Your name");
    field.edited.Bind(listener, &Listener::HearValue<std::string>);
    field.maxCharacters = 4;
    Button& close = AddButton(canvas, "close");
    Of(close).position.y = 100;
    close.keys = {"Escape"};
    Widgets::AddMoveStick(canvas, "stick");
    EXPECT_THAT(Ui::VisibleTexts(), Contains("Your name"));
    field.SetText("さくら");
    // Nothing is being edited yet, so this text must be dropped.
    RawInput::Text("not yet");

    Tap(field);
    RawInput::KeyDown("Backspace");
    // Both presses wait for the frame that the next Strike runs, and each still makes its own edit
    // and signal.
    RawInput::KeyDown("Backspace");
    Strike("Left");
    Strike("Backspace");
    RawInput::KeyDown("W");
    // The caret stands before the one character left, and Backspace had nothing to delete there.
    // The line feed is dropped, and with a limit of 4 there is room for three characters, so the
    // last two are lost.
    RawInput::Text("w\n小林さん");
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("さく", "さ", "w小林さ"));
    EXPECT_THAT(Ui::VisibleTexts(), Not(Contains("Your name")));
    // W is still down here, so a field that let its keys through would move the axis.
    EXPECT_EQ(Input::Axis("Vertical"), 0);
    EXPECT_FALSE(Input::KeyHeld("W"));

    // The field uses up this Escape to end the editing, so "close" is not heard. Hiding the field
    // ends the editing as well, and after that the key gets through.
    Strike("Escape");
    EXPECT_FALSE(field.IsEditing());
    EXPECT_THAT(Heard(), IsEmpty());
    Tap(field);
    field.Object().SetActive(false);
    Strike("Escape");
    EXPECT_THAT(Heard(), ElementsAre("close"));
}

TEST_F(Controls, ADragAreaReportsStepsOncePastTheThreshold) {
    DragArea& area = Widgets::AddBox(canvas, "area", {200, 200}).Add<DragArea>();
    area.pressed.Bind(listener, &Listener::Hear, "down");
    area.dragged.Listen(listener, [&](Vec2 step) { listener.HearValue(step.x); });
    area.released.Bind(listener, &Listener::Hear, "up");
    Ui::SetDragThreshold(25);
    Drag(Middle(area), {40, 0});
    Lift();
    // The finger reaches 10, 20, 30 and 40 pixels. It passes 25 at the third frame, which reports
    // its own step of 10 and not the 30 gathered so far.
    EXPECT_THAT(Heard(), ElementsAre("down", "10", "10", "up"));
}

class Lists : public UiTest {
protected:
    Lists() {
        for (int row = 0; row < 20; ++row) rows.push_back(AddButton(list.content, std::to_string(row)));
    }

    // Must stay a member: it is built before the constructor's body runs, and the body fills it
    // with the rows.
    const Widgets::List list = Widgets::AddList(canvas, "list", {300, 200});
    std::vector<Ref<Button>> rows;
};

TEST_F(Lists, TheDragThresholdTellsATapFromAScrollAndAFlickCoasts) {
    Ui::SetDragThreshold(25);
    Drag(Middle(*rows[2]), {0, 20});
    Lift();
    EXPECT_THAT(Heard(), ElementsAre("2"));
    EXPECT_EQ(list.view.Offset(), 0);

    Ui::SetDragThreshold(5);
    Drag(Middle(*rows[2]), {0, 40});
    // 40 pixels are 20 units, with nothing taken off for the threshold. Holding still before the
    // lift leaves no speed to coast on.
    EXPECT_FLOAT_EQ(list.view.Offset(), 20);
    RunSeconds(0.3f);
    Lift();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(list.view.Offset(), 20);

    rows[3]->pressable = false;
    Drag(Middle(*rows[3]), {0, 120});
    Lift();
    RunSeconds(2);
    const float rest = list.view.Offset();
    // The finger itself brings the offset from 20 to 80 units; what lies beyond is coasting, which
    // goes on although the fixture has stopped the clock's time scale.
    EXPECT_GT(rest, 150);
    RunFrames();
    EXPECT_EQ(list.view.Offset(), rest);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Lists, AListThatItsRowsCoverCanStillBeDragged) {
    list.content.Get<Layout>()->spacing = 0;
    Drag(Ui::TouchPoint(list.view).value(), {0, 100});
    EXPECT_FLOAT_EQ(list.view.Offset(), 50);
}

TEST_F(Lists, RowsOutOfViewAreListedButNeitherSeenNorTouched) {
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("0", "1", "2", "3"));
    EXPECT_THAT(Ui::ShownControls(), Contains(Ref<Control>(rows[19])));
    EXPECT_EQ(Ui::CaptionOf(*rows[19]), "19");
    EXPECT_EQ(Ui::CaptionOf(list.view), "");
    EXPECT_FALSE(Ui::TouchPoint(*rows[5]));
    // The row's middle lies outside the view, so this tap must reach nothing.
    Tap(*rows[5]);

    for (const int row : {19, 5}) {
        // The first call has to scroll and says so; the second finds the row in view and returns
        // false.
        EXPECT_TRUE(Ui::ScrollIntoView(*rows[row]));
        EXPECT_FALSE(Ui::ScrollIntoView(*rows[row]));
        Tap(Ui::TouchPoint(*rows[row]).value());
    }
    EXPECT_THAT(Heard(), ElementsAre("19", "5"));
}

TEST_F(Lists, WheelAndBarStopAtTheEndsAndAShortenedListComesBack) {
    RawInput::Wheel(Middle(*rows[1]), -100);
    RunFrames();
    EXPECT_EQ(list.bar.Value(), 1);
    EXPECT_NEAR(Ui::ScreenRect(*rows[19]).min.y, Ui::ScreenRect(list.view).min.y, 0.1f);

    const Vec2 thumb = RectOf(*list.bar.thumb).Center();
    // Grabbed 10 pixels above its centre, the thumb must keep that gap and move by the same 100
    // pixels, not jump to the finger.
    Drag(thumb + Vec2{0, 10}, {0, 100});
    Lift();
    EXPECT_THAT(RectOf(*list.bar.thumb).Center(), IsNear(thumb + Vec2{0, 100}, 0.1f));

    // Two rows no longer fill the view, so the offset must come back from the end for them to be
    // seen.
    for (int row = 2; row < 20; ++row) rows[row]->Object().SetActive(false);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("0", "1"));
}

TEST_F(Lists, ASliderInAListTakesOnlySidewaysDrags) {
    Slider& slider = Widgets::AddSlider(list.content, "slider", 0.1f);
    Ui::ScrollIntoView(slider);
    // Mostly sideways, so the slider takes it and the list stays at its end despite the 40 pixels
    // downwards.
    Drag(Middle(slider), {200, -40});
    Lift();
    const float value = slider.Value();
    EXPECT_GT(value, 0.8f);
    EXPECT_FLOAT_EQ(list.bar.Value(), 1);

    // Mostly upright, so the list takes it. The press on the slider's middle must not have moved
    // its value either.
    Drag(Middle(slider), {-40, -200});
    Lift();
    EXPECT_EQ(slider.Value(), value);
    EXPECT_LT(list.bar.Value(), 0.95f);
}

}  // namespace
}  // namespace kiramo
