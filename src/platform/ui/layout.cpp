/*
 * Measures and places the members of a row, column or grid. `Sized` gathers them and settles
 * widths before heights, because wrapped text is as high as its width makes it. Until `Arrange`
 * places a slot, its rectangle starts at zero and `max` holds its size, which the helpers rely on.
 * `ContentWidth` and `ContentHeight` sum up such sizes without placing anything.
 */
#include "platform/ui/layout.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/internal/arrangement.h"

namespace kiramo {

namespace {
constexpr int kAcross = 0;
constexpr int kDown = 1;

float LeastWidth(const Layout::Slot& slot) {
    return std::max(0.0f, slot.widget->size.x);
}

float Largest(const std::vector<Layout::Slot>& slots, int axis) {
    float largest = 0;
    for (const Layout::Slot& slot : slots) largest = std::max(largest, slot.rect.max[axis]);
    return largest;
}
}  // namespace

std::vector<Layout::Slot> Layout::Members() const {
    std::vector<Slot> slots;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        const Ref<Widget> widget = child.IsActiveSelf() ? child.Get<Widget>() : nullptr;
        if (widget && !widget->ignoresLayout) slots.push_back({widget, {}});
    }
    return slots;
}

int Layout::GridColumns(float width) const {
    constexpr float kRoundingSlack = 0.01f;
    // N cells have only N - 1 gaps, so one spacing is added to the width. With cells of 100 and a
    // spacing of 10, 320 gives 330 / 110 = 3 columns, and the slack keeps an exact fit from
    // rounding down to 2.
    return std::max(1, static_cast<int>((width + spacing + kRoundingSlack) / std::max(1.0f, cellSize.x + spacing)));
}

float Layout::Length(const std::vector<Slot>& slots, int axis) const {
    // Starts one gap short, as the loop adds a gap after the last slot too.
    float length = slots.empty() ? 0 : -spacing;
    for (const Slot& slot : slots) length += slot.rect.max[axis] + spacing;
    return length;
}

void Layout::Grow(std::vector<Slot>& slots, int axis, float room) const {
    float shares = 0;
    for (const Slot& slot : slots) shares += slot.widget->grow;
    const float spare = room - Length(slots, axis);
    if (shares <= 0 || spare <= 0) return;
    for (Slot& slot : slots) slot.rect.max[axis] += spare * slot.widget->grow / shares;
}

void Layout::Squeeze(std::vector<Slot>& slots, float room) const {
    float give = 0;
    for (const Slot& slot : slots) give += slot.rect.max.x - LeastWidth(slot);
    // Everyone gives the same share of what they have above their least width, not the same number
    // of units.
    const float share = Fraction(0, give, Length(slots, kAcross) - room);
    for (Slot& slot : slots) slot.rect.max.x = Lerp(slot.rect.max.x, LeastWidth(slot), share);
}

std::vector<Layout::Slot> Layout::Sized(float width) const {
    std::vector<Slot> slots = Members();
    if (flow == Flow::Grid) {
        // Three columns with a spacing of 10 in 350 get cells of 360 / 3 - 10 = 110.
        const Vec2 cell{(width + spacing) / GridColumns(width) - spacing, cellSize.y};
        for (Slot& slot : slots) slot.rect.max = cell;
        return slots;
    }
    for (Slot& slot : slots) slot.rect.max.x = flow == Flow::Column && stretch ? width : WidthOf(*slot.widget);
    if (flow == Flow::Row) {
        // Growing members start from their least width, so that `Grow` shares out all the room the
        // others leave.
        for (Slot& slot : slots)
            if (slot.widget->grow > 0) slot.rect.max.x = LeastWidth(slot);
        Squeeze(slots, width);
        Grow(slots, kAcross, width);
    }
    for (Slot& slot : slots) slot.rect.max.y = HeightOf(*slot.widget, slot.rect.max.x);
    return slots;
}

float Layout::ContentWidth() const {
    std::vector<Slot> slots = Members();
    for (Slot& slot : slots) slot.rect.max.x = flow == Flow::Grid ? cellSize.x : WidthOf(*slot.widget);
    return padding.Total().x + (flow == Flow::Column ? Largest(slots, kAcross) : Length(slots, kAcross));
}

float Layout::ContentHeight(float width) const {
    const float inside = width - padding.Total().x;
    std::vector<Slot> slots = Sized(inside);
    // Cells are equally high, so one slot for each row is enough to sum: 7 slots in 3 columns
    // leave 3.
    if (flow == Flow::Grid) slots.resize((slots.size() + GridColumns(inside) - 1) / GridColumns(inside));
    return padding.Total().y + (flow == Flow::Row ? Largest(slots, kDown) : Length(slots, kDown));
}

std::vector<Layout::Slot> Layout::Arrange(const Vec2& size) const {
    const Vec2 inside = size - padding.Total();
    std::vector<Slot> slots = Sized(inside.x);
    // `offset` runs right and down from the top left of the inside.
    const auto put = [&](Slot& slot, const Vec2& offset) {
        const Vec2 corner{padding.left + offset.x, size.y - padding.top - offset.y - slot.rect.max.y};
        slot.rect = {corner, corner + slot.rect.max};
    };

    if (flow == Flow::Grid) {
        const int columns = GridColumns(inside.x);
        for (int i = 0; i < std::ssize(slots); ++i)
            put(slots[i], Vec2(i % columns, i / columns) * (slots[i].rect.max + spacing));
        return slots;
    }

    const int along = flow == Flow::Row ? kAcross : kDown;
    const int other = 1 - along;
    // A row has already grown in `Sized`, where the heights depended on it.
    if (flow == Flow::Column) Grow(slots, along, inside[along]);
    Vec2 offset;
    offset[along] = (inside[along] - Length(slots, along)) * justify;
    for (Slot& slot : slots) {
        if (stretch) slot.rect.max[other] = inside[other];
        offset[other] = (inside[other] - slot.rect.max[other]) / 2;
        put(slot, offset);
        // `put` has turned `max` into a corner, so the size is now the difference of the two.
        offset[along] += slot.rect.Size()[along] + spacing;
    }
    return slots;
}

}  // namespace kiramo
