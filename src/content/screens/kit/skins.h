#pragma once

#include "platform/ui/sprite.h"

/// The shapes that widgets are made of. They are white, to be coloured by their Picture, unless it says otherwise.
namespace kiramo::Skins {

SpritePtr Panel();
/// The top of a panel: round above and square below.
SpritePtr TitleBar();
/// A soft ring around a panel. Its picture reaches kShadowReach beyond the panel on every side.
SpritePtr PanelShadow();
inline constexpr float kShadowReach = 14;

/// Gently rounded, for what is set into a panel.
SpritePtr Card();
SpritePtr CardEdge();
/// A card with a darker lip below, for what can be pushed.
SpritePtr Key();
/// Round at both ends, at any height up to 48.
SpritePtr Pill();

SpritePtr Disc();
/// A disc with a shadow in its margin.
SpritePtr Knob();
/// A disc that is a little darker below.
SpritePtr RoundFace();

// In their own colours.
SpritePtr StickBase();
SpritePtr SteeringWheel();

}  // namespace kiramo::Skins
