#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/control.h"

namespace kiramo {

class Canvas;
class ScrollBar;
class Transform;
class TextField;
class Visual;
class Widget;

/// Keeps a widget's anchors inside the part of the screen that no notch hides. Fitted once, when it wakes.
class SafeAreaBounds : public Component {
public:
    Ref<Widget> target;  ///< Its own.

    void OnWake() override;
};

/// Turns a picture's or a caption's colours round the colour wheel.
class UIHue : public Component {
public:
    Ref<Visual> img;  ///< Its own, taken on first use.
    float hue = 0;    ///< Degrees.

    void OnFrame() override;
    /// Adds `val` degrees; a turn past 360 either way starts again, keeping its sign.
    void ChangeHue(float val);
};

/// Counts down a number of frames once started, then switches itself off.
class UIAnimation : public Component {
public:
    bool ColorAnime = false;
    float rm = 0, gm = 0, bm = 0, am = 0;  ///< The picture's colour when it started.
    int loop = 0;                          ///< Frames left.

    void OnFrame() override;
    /// Records the colour and starts. The arguments are not used.
    void ColorAnimeStart(float r, float g, float b, float a, float speed, int loop);
};

/// Starts its list at the top.
class ScrollBarReset : public Component {
public:
    void OnFirstFrame() override;
};

/// Turns a widget in the world to face the main camera.
class CanvasObjRotate : public Component {
public:
    Ref<Transform> myRectTfm;  ///< Its own, from its first frame.

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Puts its canvas at a drawing order of its own.
class CanvasSortNum : public Component {
public:
    int sortnum = 2;

    void OnFirstFrame() override;
};

/// An area that notes how far a finger drags over it. Only the movement of frames in which the pointer moved counts.
class Input_SlideOnImage : public Control {
public:
    Vec2 m_delta{};     ///< The last drag's movement, scaled.
    float m_scale = 1;  ///< Set by the scene.
    Vec3 m_mousePos{};  ///< The pointer seen last frame.

    void OnFrame() override;

protected:
    void OnMove(const Finger& finger) override;
    void OnRelease() override;
    bool TakesDrag(const Vec2& /*travel*/) const override { return true; }
};

/// The maker's name field: what the player types there becomes the shown character's name.
class InputManager : public Component {
public:
    static inline Ref<InputManager> Instance;

    Ref<TextField> inputField;  ///< Its own, taken when it wakes.

    void OnWake() override;
    void OnDestroy() override;
    /// The field's edit event.
    void InputName();
};

}  // namespace kiramo
