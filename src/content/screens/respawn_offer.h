#pragma once

namespace kiramo {

class SceneObject;

/// Makes `object` the town's offer to a knocked-out player: get up again at once, or go back to the
/// title. It starts hidden; the hub opens it over hidden controls.
void BuildRespawnOffer(SceneObject& object);

/// Makes `object` the game menu's dialog that unlocks a playable character that is still locked. It starts hidden;
/// a locked character's button opens it.
void BuildCharaUnlockDialog(SceneObject& object);

}  // namespace kiramo
