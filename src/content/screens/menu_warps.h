#pragma once

namespace kiramo {

class CanvasGameSettingManager;
class SceneObject;

/// Fills `container` (a grid or a column of the game menu) with a button for each of the 26 places that the game
/// menu warps to, by the names a player knows them by, in the menu's order. Each is named "Warp" and the hub's name
/// for its place: "WarpSchlGate" says "School gate".
void FillWarpButtons(SceneObject& container);

/// Fills `container` with a button for each playable character: the boy, the girl, the child and the cat butler, and
/// gives `menu` their marks: a "KO" badge on a knocked-out character's button, and a padlock on the child's and the
/// cat's until each is unlocked. A locked one opens the unlock dialog instead of being played.
void FillCharacterButtons(SceneObject& container, CanvasGameSettingManager& menu);

}  // namespace kiramo
