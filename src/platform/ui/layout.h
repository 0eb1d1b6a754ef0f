#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace kiramo {

/// Lines up the active widgets directly below its object, whatever their anchors. Set Widget::fitWidth or fitHeight on
/// the object to have it grow with them.
class Layout : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    enum class Flow {
        Row,     ///< Left to right.
        Column,  ///< Top to bottom.
        Grid,    ///< Row by row, in equal cells.
    };

    explicit Layout(Flow flow = Flow::Column, float spacing = 0, const Insets& padding = {})
        : flow(flow), spacing(spacing), padding(padding) {}

    Flow flow;
    float spacing;
    Insets padding;
    /// Where a row or column that does not fill its room lies: 0 at the start, 0.5 in the middle, 1 at the end.
    float justify = 0;
    /// Children are as wide as their column or as high as their row. Otherwise they keep their size and are centred.
    bool stretch = true;
    /// A grid has as many columns as fit, and widens the cells to use the rest.
    Vec2 cellSize{100, 44};

    // For the engine.

    struct Slot {
        Ref<Widget> widget;
        Rect rect;
    };
    std::vector<Slot> Arrange(const Vec2& size) const;
    float ContentWidth() const;
    float ContentHeight(float width) const;

private:
    std::vector<Slot> Members() const;
    /// Each member's rectangle with its size only, as it is when the inside of the layout is `width` wide.
    std::vector<Slot> Sized(float width) const;
    int GridColumns(float width) const;
    float Length(const std::vector<Slot>& slots, int axis) const;
    /// Shares what is left of `room` among the members that grow.
    void Grow(std::vector<Slot>& slots, int axis, float room) const;
    /// In a row that is too full, narrows the members that are fitted to their text, which then wraps.
    void Squeeze(std::vector<Slot>& slots, float room) const;
};

}  // namespace kiramo
