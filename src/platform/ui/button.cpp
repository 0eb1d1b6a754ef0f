/*
 * Picks a button picture's sprite, tint and shading from its state.
 */
#include "platform/ui/button.h"

namespace kiramo {

SpritePtr Button::StateSprite() const {
    if (!pressable) return sprites.disabled;
    if (IsHeld()) return sprites.pressed;
    if (IsHovered()) return sprites.highlighted;
    return IsSelected() ? sprites.selected : nullptr;
}

Control::Look Button::LookOf(const Visual& visual) const {
    Look look = PushLook();
    if (&visual != picture.Get()) return look;
    // The sprite takes the place of the push tint and the fading; just the sinking carries over.
    if (SpritePtr sprite = StateSprite()) look = {.sprite = std::move(sprite), .sunk = look.sunk};
    look.tint = look.tint * tint;
    return look;
}

}  // namespace kiramo
