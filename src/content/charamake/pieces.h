#pragma once

namespace kiramo {
class SceneObject;
}

namespace kiramo::MakerPieces {

/// Glasses have their frame in section 0 of their mesh, whose material comes first in their
/// MaterialChangeColorInfo, and their lenses in this one.
inline constexpr int kLensSection = 1;

/// Glasses `number`, 1 to 9.
void FurnishGlasses(SceneObject& glasses, int number);
/// The hair accessory that the object's name says.
void FurnishAccessory(SceneObject& accessory);

}  // namespace kiramo::MakerPieces
