#pragma once

#include <cstdint>

#include "content/people/rig.h"
#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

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
    /// One of the two playable characters. Their pupils share a material per sex that no one in town shares, so
    /// that the maker can recolour their eyes alone.
    bool playable = false;
};

/// Boys 3, girls 2, men 3, women 3, the child 2.
int FaceCount(Build build);
/// Boys 9, girls 18, men 12 (the boys' and three of their own), women 20 (the girls' and two of their own), the
/// child 5.
int HairStyleCount(Build build);

/// Where a face sits on the head bone of the build's base body, and its scale.
struct FacePlace {
    Vec3 position;
    float scale;
};
/// ProportionsOf(build).face and headScale, except for the students' faces that are modelled off face space (see
/// BuildHead), which the game places by rows of their own.
FacePlace BaseFacePlace(Build build, int face);

/// Builds a head as the child "face" of `headBone`, placed by BaseFacePlace. Face, pupils and hair together come to
/// at most 1,250 triangles, and take three draw calls.
///
/// Face space: the origin lies inside the skull at the height of the nose, y up and z forward. The eyes' line is at
/// y 0.035, the front of the face at z 0.11, the chin at y -0.08, the crown at y 0.17 for a boy or man and 0.19 for
/// a girl or woman; the head is 0.10 wide each way. Below, the head closes round a neck that comes up into it: every
/// point with x² + (z + 0.02)² ≤ 0.05² and y from -0.06 to 0 is inside.
///
/// The child's chin is at y -0.078 and its cheeks are fuller; a man's chin is at -0.097 and a woman's at -0.09.
///
/// Face 0 of each student build, and every face of the adults and the child, is modelled in face space. The game
/// fits hair and glasses to the other students' faces by fixed offsets, and those faces are modelled to suit them:
/// boy face 1 is 10% wider and deeper and 7% taller, and lies 0.005 lower; boy face 2 lies 0.004 higher; girl face 1
/// is 3% larger, and lies 0.021 higher and 0.022 further back.
///
/// "face" holds the model with the blend shapes EyeSmile, EyeClose, EyeBigOpen, Eyeanger, MouthSmile, MouthOpen,
/// MouthClose, MouthAfraid, MouthGrin, EyeBrowAnger, EyeBrowDown, EyeBrowAfraid and EyeBrowAnger2; its child
/// "pupil" holds the pupils, with EyeSmall, EyeBig, EyeSlim and EyeFat; its child "hair" holds the hair.
///
/// MouthClose at 100 is the face at rest; at 0 the mouth is a little open. The lids close over the eyes' whites
/// and pupils, so EyeClose shuts the eyes whatever the pupils do, and hiding "pupil" leaves white eyes. The pupils'
/// material recolours the irises by its hue, saturation and value; all heads of one sex share it, the playable
/// characters' apart from the town's. Each head's hair has a material of its own, whose colour is the hair's: set
/// it to recolour that one person's hair. "hair" stands where the game's fixed offsets for that style and face put
/// it (Hair::PlacementOf), and its mesh is made to land on the head from there. The playable characters' hair sways:
/// its long locks, tails and plaits hang on sway bones (hair_sway.h), at no cost in triangles or draw calls; the
/// town's stands still. Hair, like the face, is coloured
/// through the vertices in tones of white for its material to tint, and brows take a darker shade of the hair.
///
/// The playable characters' irises are painted at half their tone under a value of 2, so that the maker can set the
/// value to 1 for a deep colour or 2 for a bright one, and never wash them out to white.
///
/// Throws std::out_of_range for a face or hair that the build does not have.
SceneObject& BuildHead(SceneObject& headBone, const HeadLook& look);

/// What BuildHead puts on "face" itself: the face's model and its child "pupil", but no hair.
void FurnishFace(SceneObject& face, const HeadLook& look);
/// An animal's face on a head bone, for the costumed creatures: the build's face `face` in `fur`, its brows `brows`
/// and its irises `iris`, with `features` (a muzzle, a nose, whiskers) laid over it as the face's child
/// `featuresName`, all in the faces' material. Hands back the face.
SceneObject& BuildAnimalFace(SceneObject& headBone, Build build, int face, const Color& fur, const Color& brows,
                             const Color& iris, MeshPtr features, const char* featuresName);
/// What BuildHead puts on "hair": the style's locks, made for face 0 of the build, swaying for a playable character,
/// and a material of its own in the hair's colour, which it returns. Standing at Hair::PlacementOf(build, style, face)
/// under a face, it lands on it.
MaterialPtr GrowHair(SceneObject& hair, const HeadLook& look);

}  // namespace kiramo::People
