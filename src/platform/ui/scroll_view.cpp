/*
 * Turns drags, wheel notches and flicks into one offset, which `ArrangePart` adds to the content's
 * place. During a drag `OnMove` scrolls at once and adds up the distance; `OnInputFrame` then
 * makes a speed of it, and after release lets the content coast on that speed. The offset is
 * limited both when set and when read, since the content may shrink in between.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr float kUnitsPerNotch = 60;
constexpr float kFlickDecayPerSecond = 4;
constexpr float kLeastFlickSpeed = 20;
constexpr float kMaxFlickSpeed = 3000;
/// How much of the speed at release comes from the latest frame.
constexpr float kSpeedSmoothing = 0.6f;
constexpr float kNegligibleUnits = 0.01f;
}  // namespace

float ScrollView::Range() const {
    const float excess = content ? PlacementOf(*content).size[Axis()] - PlacementOf(Object()).size[Axis()] : 0;
    return excess > kNegligibleUnits ? excess : 0;
}

void ScrollView::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, Range());
    *flick_ = {};
}

float ScrollView::MoveBy(float units) {
    const float before = Offset();
    offset_ = std::clamp(before + units, 0.0f, Range());
    return offset_ - before;
}

bool ScrollView::Reveal(const SceneObject& object) {
    *flick_ = {};
    if (!content || !object.IsWithin(*content)) return false;
    const Placement own = PlacementOf(Object());
    const Rect rect = own.ToLocal(PlacementOf(object).Bounds());
    // An object reaching 30 units below the view has `min.y` = -30, which gives a shift of 30 up.
    const Vec2 shift = glm::max(-rect.min, 0.0f) + glm::min(own.size - rect.max, 0.0f);
    return std::abs(MoveBy(glm::dot(shift, Forward()))) > kNegligibleUnits;
}

std::optional<Rect> ScrollView::ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const {
    if (&child != content.Get()) return rect;
    const Vec2 shift = Forward() * std::min(offset_, std::max(0.0f, (rect.Size() - own.size)[Axis()]));
    return Rect{rect.min + shift, rect.max + shift};
}

bool ScrollView::TakesDrag(const Vec2& travel) const {
    return std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]) && Range() > 0;
}

void ScrollView::OnMove(const Finger& finger) {
    if (!finger.dragging) return;
    const Placement own = PlacementOf(Object());
    // Only the distance really covered counts, so pulling against an end builds up no speed.
    flick_->dragged += MoveBy(glm::dot(own.ToLocal(finger.pixel) - own.ToLocal(finger.pixel - finger.step), Forward()));
}

bool ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kUnitsPerNotch);
    return Range() > 0;
}

void ScrollView::OnInputFrame() {
    const float seconds = Clock::RealDelta();
    const float dragged = std::exchange(flick_->dragged, 0);
    float& speed = flick_->speed;
    if (seconds <= 0) return;
    if (IsTouched() || dragged != 0) {
        // A finger that rests leaves `dragged` at 0, so the speed shrinks to 40% with each frame
        // and little flick remains.
        speed = Lerp(speed, std::clamp(dragged / seconds, -kMaxFlickSpeed, kMaxFlickSpeed), kSpeedSmoothing);
    } else if (std::abs(speed) > kLeastFlickSpeed && MoveBy(speed * seconds) != 0) {
        // Exponential decay makes the slowing independent of how the time is cut into frames; a
        // quarter of a second leaves about 37%.
        speed *= std::exp(-kFlickDecayPerSecond * seconds);
    } else {
        speed = 0;
    }
}

}  // namespace kiramo
