#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/control.h"
#include "platform/ui/picture.h"

namespace kiramo {

/// What a button's picture shows in place of its own sprite. Where one is empty, shading shows that state.
struct ButtonSprites {
    SpritePtr highlighted;  ///< Under the mouse.
    SpritePtr pressed;
    SpritePtr selected;  ///< The last thing touched.
    SpritePtr disabled;
};

/// Clicks when a pointer that came down on it comes up on it, unless a list has taken the drag.
class Button : public Control {
public:
    Signal<> clicked;

    Ref<Picture> picture;  ///< Its face, to which the next two apply.
    ButtonSprites sprites;
    Color tint;

    Look LookOf(const Visual& visual) const override;

private:
    void OnTap(const Finger&) override { clicked.Emit(); }
    SpritePtr StateSprite() const;
};

}  // namespace kiramo
