#pragma once

#include "platform/render/material.h"

namespace kiramo {

class ParticleManager;
class SceneObject;

namespace Props {
/// The town's small effects, one switched-off template of each under `parent`, handed to `manager`: marks that hover
/// over a head (heart, anger, fun note, smiling and angry faces, up and down arrows, sleep's Zs), fire, the blush on
/// the cheeks, steam, the charm's sparkle, the spark of a blow, a sphere burst and a puff of spark smoke. The marks
/// are hung from a head bone at its origin and made to stand a hand's width over the crown from there; they rise
/// and fade in small, flat cartoon pictures that face the camera.
void AddEffectTemplates(SceneObject& parent, ParticleManager& manager);
/// The soft round puff of the town's steam, unlit and see-through, for other smoke and steam.
MaterialPtr PuffMaterial();
/// The same puff, lit from within: it only ever brightens what lies behind it, as flame does.
MaterialPtr FlameMaterial();
}  // namespace Props

}  // namespace kiramo
