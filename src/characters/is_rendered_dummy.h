#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Marks a stand-in body of the dummy pool (CharacterPointManager), a place a far townsperson could be handed to.
/// The town hands no one over, so a dummy stays switched off where the pool made it.
class IsRenderedDummy : public Component {};

}  // namespace kiramo
