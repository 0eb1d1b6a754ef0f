#pragma once

namespace kiramo {

class DeskObjManager;
class SceneObject;

namespace Props {
/// The models of the things people hold and put down, one switched-off template for each of the desk-object maker's
/// kinds, under `parent`, handed to `manager`. Each is a few dozen triangles on the indoor material, made as the thing
/// lies in a hand, on a shoulder or on the desk before a seat, and turned to fit the offset it is hung at. Food and
/// drinks carry an item record, with their plate or saucer as its cover, and hot ones a "YugePos" where steam rises.
void AddDeskObjectTemplates(SceneObject& parent, DeskObjManager& manager);
}  // namespace Props

}  // namespace kiramo
