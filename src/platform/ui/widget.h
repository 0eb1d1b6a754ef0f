#pragma once

#include <limits>

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Room left free inside the edges of a rectangle, in units.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Sides(float across, float upAndDown) { return {across, upAndDown, across, upAndDown}; }
    Vec2 Total() const { return {left + right, bottom + top}; }
};

/// The rectangle of an object under a Canvas, in which its picture, label and control lie. An object without one has
/// its parent's. Of the transform, only the local scale and the turn about z count, both about the pivot.
class Widget : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    /// What the anchors are fractions of.
    enum class Area { Parent, Screen, SafeArea };

    Area area = Area::Parent;
    /// Together they pin the widget to a point; apart, it stretches with the span between them.
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 position;        ///< Of the pivot, from the anchors.
    Vec2 size{100, 100};  ///< Added to the span between the anchors.
    bool staysOnScreen = false;

    /// Grows beyond `size` to hold the object's Layout or Label.
    bool fitWidth = false;
    bool fitHeight = false;
    float maxWidth = std::numeric_limits<float>::max();  ///< Where fitWidth stops and text starts to wrap.

    /// In a row or a column: its share of the room that is left over, on top of `size`.
    float grow = 0;
    /// Keeps to its anchors even though its parent has a Layout.
    bool ignoresLayout = false;

    /// Puts its middle at `offset` from a point of the parent.
    Widget& Pin(const Vec2& anchor, const Vec2& offset);
    /// Puts its own `anchor` point at `offset` from the parent's: corner into corner, or edge against edge.
    Widget& Dock(const Vec2& anchor, const Vec2& offset = {});
    /// Stretches it over the parent.
    Widget& Fill(const Insets& insets = {});
    Widget& Resize(const Vec2& newSize);

    /// Changes `position` so that the pivot lies on a pixel, such as one from Camera::WorldToScreen.
    void MoveToPixel(const Vec2& pixel);
};

}  // namespace kiramo
