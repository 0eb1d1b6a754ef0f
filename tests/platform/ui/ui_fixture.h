/*
 * Gives the UI tests an engine, an empty canvas, a listener that records signals as text, and
 * fingers and keys to play with. Input helpers queue raw events and run frames so that the widgets
 * react. A test then reads what was heard, or asks for rectangles in pixels.
 */
#pragma once

#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/touch_controls.h"
#include "platform/input/raw_input.h"
#include "platform/scene/clock.h"
#include "platform/system/screen.h"
#include "platform/ui/inspect.h"
#include "support/fixtures.h"

namespace kiramo {

/// Writes down the signals that are bound to it.
struct Listener : Component {
    std::vector<std::string> heard;

    void Hear(const std::string& what) { heard.push_back(what); }
    template <class Value>
    void HearValue(Value value) {
        heard.push_back(fmt::format("{}", value));
    }
};

/// A paused game with an empty canvas, on a screen of two pixels to the unit.
class UiTest : public EngineTest {
protected:
    explicit UiTest(EngineSettings::Output output = EngineSettings::Output::None) : EngineTest(output) {
        Clock::SetTimeScale(0);
        // Twice 960 x 540, hence two pixels to the unit. Tests that draw set a size of their own.
        if (!engine->CanDraw()) Screen::SetSize(1920, 1080);
    }

    static Vec2 Middle(const Control& control) { return Ui::ScreenRect(control).Center(); }
    static Rect RectOf(const SceneObject& object) { return PlacementOf(object).Bounds(); }

    /// A button whose clicks are heard as its name.
    Button& AddButton(SceneObject& parent, const std::string& name) {
        Button& button = Widgets::AddButton(parent, name, name);
        button.clicked.Bind(listener, &Listener::Hear, name);
        return button;
    }
    // Takes the signals out, so the next call returns only newer ones.
    std::vector<std::string> Heard() { return std::exchange(listener.heard, {}); }

    void Tap(const Vec2& pixel) {
        // Press and release get a frame each, so widgets see the button held in between.
        RawInput::PointerDown(0, pixel);
        RunFrames();
        RawInput::PointerUp(0);
        RunFrames();
    }
    void Tap(const Control& control) { Tap(Middle(control)); }
    /// Leaves the finger down.
    void Drag(const Vec2& from, const Vec2& by, int frames = 4) {
        RawInput::PointerDown(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            // The factor 1.0f keeps the division from being done in whole numbers: 40 pixels over
            // 4 frames give 10, 20, 30 and 40.
            RawInput::PointerMove(0, from + by * (1.0f * frame / frames));
            RunFrames();
        }
    }
    void Lift() {
        RawInput::PointerUp(0);
        RunFrames();
    }
    void Strike(std::string_view key) {
        // Down and up fall into the same frame, and the key must still count.
        RawInput::KeyDown(key);
        RawInput::KeyUp(key);
        RunFrames();
    }

    // Members are built after the EngineTest base, so the engine is there before the first object
    // is created.
    SceneObject& canvas = Widgets::MakeCanvas(SceneObject::Create("canvas"));
    Listener& listener = SceneObject::Create("listener").Add<Listener>();
};

MATCHER_P2(IsRect, min, max, "") {
    *result_listener << testing::PrintToString(arg.min) << " to " << testing::PrintToString(arg.max);
    // Adds up the errors of both corners, in pixels.
    return glm::distance(arg.min, min) + glm::distance(arg.max, max) < 0.1f;
}

}  // namespace kiramo
