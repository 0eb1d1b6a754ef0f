/*
 * Sets anchors, pivot, position and size together for common placements, and returns the widget so
 * that calls chain.
 */
#include "platform/ui/widget.h"

#include "platform/ui/internal/arrangement.h"

namespace kiramo {

Widget& Widget::Pin(const Vec2& anchor, const Vec2& offset) {
    Dock(anchor, offset);
    pivot = Anchor::kCenter;
    return *this;
}

Widget& Widget::Dock(const Vec2& anchor, const Vec2& offset) {
    anchorMin = anchorMax = pivot = anchor;
    position = offset;
    return *this;
}

Widget& Widget::Fill(const Insets& insets) {
    anchorMin = Anchor::kBottomLeft;
    anchorMax = Anchor::kTopRight;
    pivot = Anchor::kCenter;
    position = Vec2{insets.left - insets.right, insets.bottom - insets.top} / 2.0f;
    // Negative, as it adds to the parent's span: insets of 10 left and 20 right narrow it by 30
    // and move its middle by -5.
    size = -insets.Total();
    return *this;
}

Widget& Widget::Resize(const Vec2& newSize) {
    size = newSize;
    return *this;
}

void Widget::MoveToPixel(const Vec2& pixel) {
    const Placement parent = PlacementAround(Object());
    const Rect rect = AnchoredRect(*this, parent);
    position += parent.ToLocal(pixel) - (rect.min + rect.Size() * pivot);
}

}  // namespace kiramo
