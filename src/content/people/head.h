#pragma once

#include <cstdint>

#include "content/people/rig.h"
#include "platform/math/color.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::People {

/// All that tells one head from another.
struct HeadLook {
    Build build = Build::Boy;
    int face = 0;  ///< Below FaceCount(build).
    int hair = 0;  ///< Below HairStyleCount(build).
    Color skin = Color::Hex(0xFFE0C8);
    Color hairColor = Color::Hex(0x4A3328);
    Color eyes = Color::Hex(0x5B4636);  ///< The iris.
};

int FaceCount(Build build);
int HairStyleCount(Build build);

/// Builds a head as the child "face" of `headBone`, placed by ProportionsOf(build).face and headScale.
///
/// Face space: the origin lies inside the skull at the height of the nose, y up and z forward. The eyes' line is at
/// y 0.035, the front of the face at z 0.11, the chin at y -0.08, the crown at y 0.17 for a boy or man and 0.19 for
/// a girl or woman; the head is 0.10 wide each way. Below, the head closes round a neck that comes up into it: every
/// point with x² + (z + 0.02)² ≤ 0.05² and y from -0.06 to 0 is inside.
///
/// "face" holds the model with the blend shapes EyeSmile, EyeClose, EyeBigOpen, Eyeanger, MouthSmile, MouthOpen,
/// MouthClose, MouthAfraid, MouthGrin, EyeBrowAnger, EyeBrowDown, EyeBrowAfraid and EyeBrowAnger2; its child
/// "pupil" holds the pupils, with EyeSmall, EyeBig, EyeSlim and EyeFat; its child "hair" holds the hair.
SceneObject& BuildHead(SceneObject& headBone, const HeadLook& look);

}  // namespace kiramo::People
