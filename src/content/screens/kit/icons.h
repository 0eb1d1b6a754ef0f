/*
 * Names the icons and gives the sprite of each.
 */
#pragma once

#include <string_view>

#include "platform/ui/sprite.h"

namespace kiramo {

enum class Icon {
    Menu,
    Radar,
    Trophy,
    Help,
    Talk,
    Action,
    Jump,
    Punch,
    Fire,
    Zoom,
    Crouch,
    Throw,
    Reload,
    Weapon,
    JetPack,
    Dive,
    Buy,
    Camera,
    Item,
    Save,
    Put,
    TimePlus,
    Money,
    Siren,
    WaterJet,
    CarLight,
    CarCamera,
    Gas,
    Brake,
    Close,
    Check,
    Left,
    Right,
    Up,
    Down,
    Plus,
    Minus,
    Lock,
    Heart,
    Play,
};
// Holds only while Play stays last and no entry is given a value of its own, since SpriteOf counts
// through the icons from 0.
inline constexpr int kIconCount = static_cast<int>(Icon::Play) + 1;

/// Square and white, to be coloured by its Picture.
SpritePtr SpriteOf(Icon icon);

}  // namespace kiramo
