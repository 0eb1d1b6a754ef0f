/*
 * Runs text scripts against a small made-up scene and checks what reached the game, so the script
 * commands can be tested without the town. The scene's controls and input feed one Meter
 * component, which adds up movement, looking and jump time and keeps the last row chosen. Each
 * test sends commands through Run, then compares the Meter, the shown texts or the thrown
 * PlayError with what the script asked for. Input state and totals carry over from one Run to the
 * next within a test.
 */
#include <sstream>

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/touch_controls.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "play/script.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Adds up what reaches the game.
struct Meter : Component {
    Vec2 walked;  ///< Deflection times seconds.
    // Summed per frame without the frame time, since a drag is a distance: look 90 -30 ends as
    // (90, -30) at any frame rate.
    Vec2 looked;
    float jumpSeconds = 0;
    int chosen = -1;

    void Choose(int row) { chosen = row; }
    // Calls through an empty reference on purpose, to raise the fault that the "tap Broken" case
    // expects to see reported.
    void Break() { Ref<Meter>()->Choose(0); }
    void OnFrame() override {
        walked += Vec2{Input::Axis("Horizontal"), Input::Axis("Vertical")} * Clock::Delta();
        looked += Vec2{Input::Axis("Mouse X"), Input::Axis("Mouse Y")};
        if (Input::Held("Jump")) jumpSeconds += Clock::Delta();
    }
};

void BuildDesk() {
    using namespace Widgets;
    SceneObject& canvas = MakeCanvas(SceneObject::Create("Desk"));
    Meter& meter = canvas.Add<Meter>();
    AddLookPad(canvas, "Pad");
    AddMoveStick(canvas, "Stick");
    Of(AddHudButton(canvas, "Jump", {"Jump", Icon::Jump, "", "Space"})).Dock(Anchor::kBottomRight);
    // Shares the top anchor with the panel added after it, which therefore lies over it and makes
    // it untappable.
    Button& covered = AddButton(canvas, "Covered", "Under the panel");
    Of(covered).Dock(Anchor::kTop, {0, -20});

    SceneObject& panel = AddPanel(canvas, "Panel", {300, 400});
    Of(panel).Dock(Anchor::kTop);
    AddSlider(AddRow(panel, "Row"), "Volume", 0.5f);
    AddTextField(AddRow(panel, "Row"), "Name");
    AddButton(panel, "Broken", "Do not press").clicked.Bind(meter, &Meter::Break);
    SceneObject& list = AddList(panel, "List").content;
    // All twenty rows share one name and differ by label, so a tap on the name takes row 0 and a
    // tap on "Choice 17" must match the label and scroll.
    for (int row = 0; row < 20; ++row)
        AddButton(list, "Choice", "Choice " + std::to_string(row)).clicked.Bind(meter, &Meter::Choose, row);
}

class Harness : public testing::Test {
protected:
    std::string Run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        RunScript(play, input, output);
        return output.str();
    }

    // Must stay declared before meter: members are built in order, and the search for the Meter
    // needs the scene to be up.
    Playthrough play{{.width = 1280, .height = 720, .registerContent = [] { Scenes::Register("Desk", BuildDesk); }}};
    const Meter& meter = *FindFirst<Meter>();
};

TEST_F(Harness, TapFindsAControlByNameOrLabelAndScrollsToIt) {
    Run("# The first of that name.\n\ntap Choice");
    EXPECT_EQ(meter.chosen, 0);
    EXPECT_THAT(play.Texts(), Not(Contains("Choice 17")));
    Run("tap Choice 17");
    EXPECT_EQ(meter.chosen, 17);
    // Leading spaces, quotes and a carriage return at the end must not spoil the match.
    Run("  tap \"Choice 2\"\r");
    EXPECT_EQ(meter.chosen, 2);
}

TEST_F(Harness, FingersAndKeysStayDownAcrossLaterCommands) {
    Run("hold Jump 0.5");
    EXPECT_NEAR(meter.jumpSeconds, 0.5f, 0.04f);
    // Two seconds at (-0.6, 0.8) make (-1.2, 1.6), while Jump adds about 2 s to the earlier 0.5 s.
    Run("press Jump\nstick -0.6 0.8 2\nrelease Jump");
    EXPECT_THAT(meter.walked, IsNear(Vec2(-1.2f, 1.6f), 0.05f));
    EXPECT_NEAR(meter.jumpSeconds, 2.6f, 0.1f);
    // 1.2 s of D cancels the -1.2 walked before; a key left down would add another 1 in the last
    // wait.
    Run("key D down\nwait 1.2\nkey D up\nwait 1");
    EXPECT_NEAR(meter.walked.x, 0, 0.1f);
}

TEST_F(Harness, DragsAreInUnitsAndTypingGoesToTheField) {
    // The slider starts at 0.5, and a pull this far left must stop at 0.
    Run("look 90 -30\ndrag Volume -400 0\ntap Name\ntype 星禾 Seika\ndrag List 0 150\nwait 2");
    EXPECT_THAT(meter.looked, IsNear(Vec2(90, -30), 0.1f));
    EXPECT_EQ(FindFirst<Slider>()->Value(), 0);
    EXPECT_THAT(play.Texts(), Contains("星禾 Seika"));
    EXPECT_NEAR(FindFirst<ScrollView>()->Offset(), 150, 10);
    EXPECT_EQ(meter.chosen, -1) << "a drag on a list is no tap";
}

TEST_F(Harness, WhatCannotBeDoneEndsTheScriptAndNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0\ntap Covered", "line 2, \"tap Covered\": \"Covered\" is covered"},
        {"tap Nothing", "no control \"Nothing\" is shown"},
        {"release Jump", "is not pressed"},
        {"type hello", "no text field has the keyboard"},
        {"key Spacebar down", "there is no key"},
        {"stick 1 2", "something is missing"},
        {"wait soon", "is not a number"},
        {"wait -1", "time does not run backwards"},
        {"shot picture.png", "this run draws nothing"},
        {"dance", "there is no such command"},
        {"tap Broken", "the game met a fault: Meter on \"Desk\""},
    };
    for (const auto& [script, message] : cases)
        EXPECT_THAT([&] { Run(script); }, ThrowsMessage<PlayError>(HasSubstr(message)));
}

TEST_F(Harness, StateIsOneLineAndListsOnlyWhatCanBeTapped) {
    Clock::SetTimeScale(0.01f);
    const std::string state = Run("state");
    EXPECT_THAT(
        state,
        testing::StartsWith(
            R"({"scene":"Desk","day":null,"clock":null,"timeScale":0.01,"money":null,"faults":0,"triangles":0,)"));
    EXPECT_EQ(state.find('\n'), state.size() - 1);
    // Covered was built between Jump and the panel, so its absence here shows that it is skipped.
    EXPECT_THAT(state, HasSubstr(R"("controls":["Pad","Stick","Jump","Volume")"));
    EXPECT_THAT(play.Controls(), Not(Contains("Covered")));
}

TEST_F(Harness, AFaultOnTheWayOutCountsToo) {
    // Throws only while the old scene is torn down, so Restart itself has to report it as a
    // PlayError.
    struct Brittle : Component {
        void OnDestroy() override { throw std::runtime_error("broken"); }
    };
    SceneObject::Create("brittle").Add<Brittle>();
    EXPECT_THROW(play.Restart(), PlayError);
}

}  // namespace
}  // namespace kiramo
