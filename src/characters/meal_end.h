#pragma once

#include "platform/scene/ref.h"

namespace kiramo {

class CharacterStatus;
class SceneObject;

/// Sees that a meal begun with `item` in the hand ends, whatever becomes of its motion. The eating and drinking
/// clips end it themselves ("DeleteEquipItem", then "EatEnd" or "DrinkEnd"), but a clip that a seat or a task's own
/// motion takes over, or that stands still on a body off screen, never gets there: a potion would then do nothing
/// and the cup stay in the hand. So the end comes as long after the start as the clip lasts, at the latest, unless
/// it has come already or another meal is under way.
void EndMealAtTheLatest(CharacterStatus& eater, Ref<SceneObject> item, bool drink);

}  // namespace kiramo
