#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/placement.h"
#include "platform/ui/sprite.h"

namespace kiramo {

class Visual;

/// A finger, or the mouse, that is holding a control. In screen pixels.
struct Finger {
    Vec2 start;
    Vec2 pixel;
    Vec2 step;              ///< Since the last event.
    bool dragging = false;  ///< It has passed the drag threshold, and the control has taken the drag.
};

/// The keys that work a control as a finger moving over it would. Any may be left empty.
struct DirectionKeys {
    std::string left, right, down, up;
};

/// The base of everything that can be touched; an object has at most one. It takes touches all over its widget, one
/// pointer at a time, in real time and before any OnFrame. A control that is hidden while held lets go. A disabled one
/// is mere decoration, as a slider is that shows health.
///
/// The "parts" that a control moves or hides, such as a slider's handle, must be its object's direct children.
class Control : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    /// While off, it is greyed and does nothing, but still covers what lies beneath.
    bool pressable = true;
    /// Each of these taps the control as it goes down and holds it until it comes up, provided that a finger could
    /// reach it and no text field has the keyboard. Only the topmost control with a key gets it.
    std::vector<std::string> keys;

    bool IsHeld() const { return grip_->pointer || !grip_->key.empty(); }

    void OnEnable() final;
    void OnDisable() final;

    // For the engine, and for new kinds of control.

    /// How the control's state shows on a picture or label at or below it.
    struct Look {
        SpritePtr sprite{};  ///< In place of the picture's own.
        Color tint{};
        bool sunk = false;
        bool faded = false;
    };
    virtual Look LookOf(const Visual& /*visual*/) const { return {.faded = !pressable}; }
    /// Where a child goes, given where it would be otherwise; nothing hides it.
    virtual std::optional<Rect> ArrangePart(const SceneObject& /*child*/, const Rect& rect,
                                            const Placement& /*own*/) const {
        return rect;
    }
    virtual bool ClipsChildren() const { return false; }

protected:
    /// IsHeld has changed.
    virtual void OnHeld(bool /*held*/) {}
    virtual void OnPress(const Finger& /*finger*/) {}
    /// A control somewhere below this one has been touched.
    virtual void OnPressWithin() {}
    virtual void OnMove(const Finger& /*finger*/) {}
    /// The pointer has gone, in whatever way.
    virtual void OnRelease() {}
    /// The pointer came up on the control without having dragged, or one of `keys` went down.
    virtual void OnTap(const Finger& /*finger*/) {}
    /// A drag that a control does not take is offered to those above it.
    virtual bool TakesDrag(const Vec2& /*travel*/) const { return false; }
    /// False passes it on to the controls above.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Once a frame, after the events.
    virtual void OnInputFrame() {}

    /// While it answers true, the control that was touched last gets keys and text, and nothing else does.
    virtual bool TakesKeyboard() const { return false; }
    virtual void OnKey(std::string_view /*key*/) {}
    virtual void OnText(std::string_view /*text*/) {}
    /// Something else has been touched, or the control has been hidden.
    virtual void OnDeselect() {}

    bool IsTouched() const { return grip_->pointer.has_value(); }
    bool IsHovered() const;
    bool IsSelected() const;
    /// Darker and sunk while held, a little darker under the mouse, greyed when not pressable.
    Look PushLook() const;
    /// -1, 0 or 1 each way; zero when a finger could not reach the control.
    Vec2 KeyDirection(const DirectionKeys& directions) const;
    /// In OnInputFrame: adds to what Input::Axis reads in this frame.
    static void FeedAxis(const std::string& axis, float value);

private:
    friend class InputRouter;

    struct Grip {
        std::optional<int> pointer;
        std::string key;
    };
    void SetGrip(const Grip& grip);

    NotCloned<Grip> grip_;
};

}  // namespace kiramo
