#pragma once

#include <string_view>

#include "content/kits/mesh_builder.h"
#include "platform/render/material.h"

/// The town's weapons as models: each held at its grip, on the origin, with the muzzle or the blade's point toward
/// +z and the top toward +y. The guns are painted in tones of white and grey, so that the material a gun wears gives
/// it its colour: its type's, or the pink one.
namespace kiramo {
class SceneObject;
}

namespace kiramo::Props {

enum class WeaponModel { Pistol, ShotGun, AssaultRifle, SniperRifle, RocketLauncher, Katana, Slingshot };

MeshBuilder WeaponMesh(WeaponModel model);
/// Where shots leave each gun, from its grip.
Vec3 MuzzleOf(WeaponModel model);
/// A small box of rounds, its lid open on a row of cartridges, lying on the origin; 0.26 m long.
MeshBuilder RoundsBoxMesh(const Color& box);

/// A cartoon blast on `blast`: a white ball of cloud with lumps of cream, about 1.8 m across, that knocks over and
/// hurts what is within 3.5 m, and goes back to its pool `lingerSeconds` later.
void MakeBlast(SceneObject& blast, float lingerSeconds);

/// The run's materials of the guns' looks, by type, and the pink one.
MaterialPtr WeaponMaterial(WeaponModel model);
MaterialPtr PinkWeaponMaterial();
/// The katana and the slingshot are painted in their own colours and wear this.
MaterialPtr PaintedWeaponMaterial();

}  // namespace kiramo::Props
