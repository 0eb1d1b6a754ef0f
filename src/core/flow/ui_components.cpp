/*
 * Mostly independent components that adjust the widget, picture, canvas or scroll bar on their own
 * object, some once at the start and others every frame. Each looks its neighbour up and leaves
 * things alone if there is none. InputManager also reaches beyond its object, handing the typed
 * name to the character maker.
 */
#include "core/flow/ui_components.h"

#include <algorithm>
#include <cmath>

#include "charamake/chara_make_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/system/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_field.h"
#include "platform/ui/visual.h"
#include "platform/ui/widget.h"

namespace kiramo {

namespace {
constexpr float kFullTurn = 360;
}

void SafeAreaBounds::OnWake() {
    target = Object().Get<Widget>();
    if (!target) return;
    const Vec2 screen = Screen::Size();
    // A zero size would turn the divisions below into infinities or NaN and put them in the
    // anchors.
    if (screen.x <= 0 || screen.y <= 0) return;
    const Rect safe = Screen::SafeArea();
    // The safe area as fractions of the screen: on a screen 2000 wide with a safe area from 100 to
    // 1900, x is held between 0.05 and 0.95. An anchor at 0 moves to 0.05, and one at 0.5 stays.
    const Vec2 low = safe.min / screen;
    const Vec2 high = safe.max / screen;
    for (Vec2* anchor : {&target->anchorMin, &target->anchorMax})
        *anchor = {std::clamp(anchor->x, low.x, high.x), std::clamp(anchor->y, low.y, high.y)};
}

void UIHue::OnFrame() {
    if (!img) img = Object().Get<Visual>();
    if (img) img->hueShift = hue;
}

void UIHue::ChangeHue(float val) {
    // The remainder takes the sign of the sum: 350 + 20 gives 10, and -350 - 20 gives -10.
    hue = std::fmod(hue + val, kFullTurn);
}

void UIAnimation::OnFrame() {
    if (!ColorAnime) return;
    // The value before the decrement is tested, so a loop of 3 ends on the third frame with 0
    // left.
    if (loop-- == 1) {
        ColorAnime = false;
        SetEnabled(false);
    }
}

void UIAnimation::ColorAnimeStart(float /*r*/, float /*g*/, float /*b*/, float /*a*/, float /*speed*/, int /*loop*/) {
    if (const Ref<Visual> image = Object().Get<Visual>()) {
        rm = image->color.r;
        gm = image->color.g;
        bm = image->color.b;
        am = image->color.a;
    }
    ColorAnime = true;
    SetEnabled(true);
}

void ScrollBarReset::OnFirstFrame() {
    if (const Ref<ScrollBar> bar = Object().Get<ScrollBar>()) bar->SetValue(0);
}

void CanvasObjRotate::OnFirstFrame() {
    myRectTfm = Object().transform;
}

void CanvasObjRotate::OnFrame() {
    if (const Ref<Camera> camera = Camera::Main(); camera && myRectTfm)
        myRectTfm->LookAt(camera->Object().transform.Position());
}

void CanvasSortNum::OnFirstFrame() {
    if (const Ref<Canvas> canvas = Object().Get<Canvas>()) canvas->sortOrder = sortnum;
}

void Input_SlideOnImage::OnMove(const Finger& finger) {
    m_delta = finger.step * m_scale;
}

void Input_SlideOnImage::OnRelease() {
    m_delta = {0, 0};
}

void Input_SlideOnImage::OnFrame() {
    const Vec2 pointer = Input::PointerPosition();
    const Vec3 position{pointer.x, pointer.y, 0};
    // A finger held still may bring no new move, which would leave its last step in m_delta; a
    // pointer exactly where it was last frame clears it.
    if (position == m_mousePos) m_delta = {0, 0};
    m_mousePos = position;
}

void InputManager::OnWake() {
    Instance = Ref<InputManager>(*this);
    inputField = Object().Get<TextField>();
}

void InputManager::OnDestroy() {
    // Another instance may have taken the place by now, so only the current holder empties it.
    if (Instance.Get() == this) Instance = {};
}

void InputManager::InputName() {
    if (const Ref<CharaMakeManager> maker = CharaMakeManager::Instance; maker && inputField)
        maker->SetName(inputField->Text());
}

}  // namespace kiramo
