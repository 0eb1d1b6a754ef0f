/*
 * Answers questions about the screen by building a fresh Arrangement, or a single placement, for
 * each call. Nothing is kept between calls, so an answer holds until the scene next changes.
 */
#include "platform/ui/inspect.h"

#include "platform/scene/scene_object.h"
#include "platform/system/screen.h"
#include "platform/ui/internal/arrangement.h"
#include "platform/ui/internal/typesetter.h"
#include "platform/ui/scroll_view.h"

namespace kiramo::Ui {

namespace {
bool Fits(const Label& label, const Placement& place) {
    // Fit works in units, the screen in pixels: a line of 500 units at 4 pixels per unit takes
    // 2000 and is too wide for a screen of 1920.
    const TextBlock& block = label.Typeset().Fit(place.size);
    return block.fits && block.bounds.Size().x * place.PixelsPerUnit() <= Screen::Size().x;
}

std::string FirstText(const SceneObject& object) {
    // Depth first, the object's own label before its children's. An empty or disabled label does
    // not end the search.
    if (const Ref<Label> label = object.Get<Label>(); label && label->IsEnabled() && !label->text.empty())
        return label->text;
    for (const Ref<SceneObject>& child : object.Children()) {
        if (!child->IsActiveSelf() || child->Get<Control>()) continue;
        if (std::string text = FirstText(*child); !text.empty()) return text;
    }
    return {};
}
}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    // Elements returns a reference into the arrangement, so that is named here to outlive the
    // loop.
    for (const Arrangement shown; const Element& element : shown.Elements())
        if (element.ShowsLabel()) texts.push_back(element.label->text);
    return texts;
}

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> texts;
    for (const Arrangement shown; const Element& element : shown.Elements())
        if (element.ShowsLabel() && !Fits(*element.label, element.place)) texts.push_back(element.label->text);
    return texts;
}

std::vector<Ref<Control>> ShownControls() {
    std::vector<Ref<Control>> controls;
    for (const Arrangement shown; const Element& element : shown.Elements())
        if (element.control) controls.push_back(element.control);
    return controls;
}

std::string CaptionOf(const Control& control) {
    // Text inside a scroll view is its content, not its caption.
    return control.Object().Get<ScrollView>() ? "" : FirstText(control.Object());
}

std::optional<Vec2> TouchPoint(const Control& control) {
    return Arrangement().TouchPoint(control);
}

bool ScrollIntoView(const Control& control) {
    bool moved = false;
    // Inner views move before outer ones. With |=, Reveal runs on each view even after one has
    // moved.
    for (const Ref<Control>& above : ControlsAbove(control.Object()))
        if (const Ref<ScrollView> view = above->Object().Get<ScrollView>()) moved |= view->Reveal(control.Object());
    return moved;
}

Rect ScreenRect(const Control& control) {
    return ScreenRect(control.Object());
}

Rect ScreenRect(const SceneObject& object) {
    // This climbs through the parents without asking whether they are active, so a hidden object
    // has a rectangle too.
    return PlacementOf(object).Bounds();
}

float PixelsPerUnit(const Control& control) {
    return PlacementOf(control.Object()).PixelsPerUnit();
}

}  // namespace kiramo::Ui
