#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/visual.h"

namespace kiramo {

/// Fills its widget with a sprite times its colour, or with the plain colour when it has no sprite.
class Picture : public Visual {
public:
    explicit Picture(SpritePtr sprite = {}, const Color& tint = kWhite) : sprite(std::move(sprite)) { color = tint; }

    SpritePtr sprite;
    /// As large as fits in the middle of the widget, rather than stretched over it.
    bool keepsProportions = false;
    /// What lies beneath cannot be touched, nor worked by its keys: for panels and backdrops.
    bool blocksTouches = false;
};

}  // namespace kiramo
