#pragma once

#include <optional>
#include <vector>

#include "platform/input/internal/input_state.h"
#include "platform/scene/internal/roll.h"
#include "platform/system/per_run.h"
#include "platform/ui/internal/arrangement.h"

namespace kiramo {

/// Takes the queued events to the controls they are meant for, and brings what Input reports up to date.
class InputRouter {
public:
    float dragThreshold = 10;

    void RunFrame();

    void Enlist(Control& control);
    void Dismiss(Control& control);
    Ref<Control> Hovered() const { return hovered_; }
    Ref<Control> Selected() const { return selected_; }
    bool CanReach(const Control& control) { return Shown().TouchPoint(control).has_value(); }
    bool FirstPointerBeganOnUi() const { return firstBeganOnUi_; }

private:
    struct Pointer {
        int id;
        Finger finger;
        bool beganOnUi;
        Ref<Control> control;  ///< What it came down on, or what has taken its drag since.

        bool Holds() const { return control && control->grip_->pointer == id; }
    };

    void Handle(const InputEvent& event);
    void PointerDown(int id, const Vec2& pixel);
    void PointerMove(Pointer& pointer, const Vec2& pixel);
    void PointerUp(int id);
    void Grab(Pointer& pointer);
    void LetGo(const Pointer& pointer);
    void OfferDrag(Pointer& pointer);
    void Wheel(const Vec2& pixel, float notches);
    void KeyDown(const std::string& key);
    void KeyUp(const std::string& key);
    void ReleaseAll();
    void Select(Ref<Control> control);
    /// Lets go of the controls that can no longer be used though they are still running.
    void DropUnusable();
    void NoteFirstPointer();

    Pointer* FindPointer(int id);
    bool IsTyping() const { return selected_ && selected_->TakesKeyboard(); }
    /// Kept until a handler may have changed the screen.
    const Arrangement& Shown();

    InputState& input_ = Service<InputState>();
    Roll<Control> controls_;
    std::vector<Pointer> pointers_;  ///< Oldest first.
    std::optional<Arrangement> shown_;
    std::optional<Vec2> hoverPixel_;
    Ref<Control> hovered_;
    Ref<Control> selected_;
    bool firstBeganOnUi_ = false;
};

}  // namespace kiramo
