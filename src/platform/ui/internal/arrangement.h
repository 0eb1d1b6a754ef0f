#pragma once

#include <optional>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/placement.h"
#include "platform/ui/widget.h"

namespace kiramo {

/// An object that shows something or takes touches. Its components are here only if they are running.
struct Element {
    Placement place;
    int sortOrder;
    Ref<Picture> picture;
    Ref<Label> label;
    Ref<Control> control;
    Ref<Control> owner;  ///< The nearest control at or above it in its canvas.

    bool ShowsPicture() const;
    bool ShowsLabel() const;
};

/// Everything under the running canvases, bottom to top, as it is at one moment. Making one changes nothing.
class Arrangement {
public:
    Arrangement();

    const std::vector<Element>& Elements() const { return elements_; }
    /// Null when the control is not shown.
    const Element* Find(const Control& control) const;
    /// The topmost control or blocking picture there; null when a touch would go through to the world.
    const Element* At(const Vec2& pixel) const;
    std::optional<Vec2> TouchPoint(const Control& control) const;

private:
    void Add(const SceneObject& object, const Placement& place, int sortOrder, Ref<Control> owner);

    std::vector<Element> elements_;
};

/// The running controls above an object in its own canvas, nearest first.
std::vector<Ref<Control>> ControlsAbove(const SceneObject& object);

/// That in which the object is placed: its parent's, or the screen.
Placement PlacementAround(const SceneObject& object);
/// Where a widget's anchors put it, in its parent's local units.
Rect AnchoredRect(const Widget& widget, const Placement& parent);
/// The size that a widget asks for in a layout.
float WidthOf(const Widget& widget);
float HeightOf(const Widget& widget, float width);

}  // namespace kiramo
