#pragma once

#include "platform/character/character_ability.h"
#include "platform/scene/signal.h"

namespace kiramo {

class ItemPickup;

/// Lets the body take what ItemPickups hold when it walks into them. While it is switched off the body takes
/// nothing, and `refused` tells of each pickup that it passed by, for a game to say why.
class PickUpAbility : public CharacterAbility {
public:
    Signal<Ref<ItemPickup>> took;
    Signal<Ref<ItemPickup>> refused;

    bool IsConcurrent() const override { return true; }
    /// It is never started: it takes at the moment of touching.
    bool CanStart() override { return false; }
};

}  // namespace kiramo
