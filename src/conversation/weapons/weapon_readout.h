#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Label;
class SceneObject;

/// On the HUD, while the controlled character holds a weapon: its name and, for a gun, the rounds loaded and those in
/// reserve ("Pistol  9 / 24"). It sits on the holder that the touch control sets show and hide, and shows its
/// `strip` only while a weapon is in hand.
class WeaponReadout : public Component {
public:
    Ref<SceneObject> strip;
    Ref<Label> text;

    void OnFrame() override;
};

}  // namespace kiramo
