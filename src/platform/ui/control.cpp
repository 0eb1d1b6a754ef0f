/*
 * Links a control to the InputRouter, which learns of it while it is enabled and hands it its
 * grip. The protected helpers read that grip and the router's hovered and selected controls.
 */
#include "platform/ui/control.h"

#include "platform/input/input.h"
#include "platform/system/per_run.h"
#include "platform/ui/internal/input_router.h"

namespace kiramo {

namespace {
constexpr Color kHeldTint{0.8f, 0.8f, 0.86f};
constexpr Color kHoveredTint{0.95f, 0.95f, 0.98f};
}  // namespace

void Control::OnEnable() {
    Service<InputRouter>().Enlist(*this);
}

void Control::OnDisable() {
    Service<InputRouter>().Dismiss(*this);
}

void Control::SetGrip(const Grip& grip) {
    // The old state is read before the grip changes, and the callbacks run after, so they see the
    // new one. Passing from a key to a pointer calls neither.
    const bool wasHeld = IsHeld(), wasTouched = IsTouched();
    *grip_ = grip;
    if (IsHeld() != wasHeld) OnHeld(!wasHeld);
    if (wasTouched && !IsTouched()) OnRelease();
}

bool Control::IsHovered() const {
    return Service<InputRouter>().Hovered().Get() == this;
}

bool Control::IsSelected() const {
    return Service<InputRouter>().Selected().Get() == this;
}

Control::Look Control::PushLook() const {
    if (!pressable) return {.faded = true};
    if (IsHeld()) return {.tint = kHeldTint, .sunk = true};
    return {.tint = IsHovered() ? kHoveredTint : kWhite};
}

Vec2 Control::KeyDirection(const DirectionKeys& directions) const {
    const auto held = [](const std::string& key) { return Input::KeyHeld(key) ? 1 : 0; };
    // Opposite keys cancel out.
    const Vec2 direction(held(directions.right) - held(directions.left), held(directions.up) - held(directions.down));
    // Reach is checked last, once a direction is known to be held.
    return direction != Vec2{} && Service<InputRouter>().CanReach(*this) ? direction : Vec2{};
}

void Control::FeedAxis(const std::string& axis, float value) {
    // Adding lets several controls feed one axis.
    if (value != 0) Service<InputState>().axes[axis].value += value;
}

}  // namespace kiramo
