#pragma once

#include "platform/render/mesh.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::People {

/// Metres from the camera to a person's feet beyond which the person is drawn at the far level. Seen from even a
/// metre away the far body differs from the near one only in the facets of its hair and the softness of its eyes;
/// at this distance a person is about a quarter of the view's height at 1024x576, and the switch hardly shows. It is
/// as near as that so that a full classroom, seen from its front, stays within a view's budget.
inline constexpr float kFarBeyond = 6;
/// The size of the far body's cells: what lies closer together than this within one piece becomes one point.
inline constexpr float kFarCell = 0.05f;
/// The same for what is drawn on a face: its lashes, brows and mouth, thin lines that a coarser cell would close up,
/// and the whites of its eyes with the lids over them. The skull that they lie on, most of it under the hair, takes
/// coarser cells than the body's, to pay for them.
inline constexpr float kFarLineCell = 0.005f, kFarPatchCell = 0.02f, kFarSkullCell = 0.08f;
/// The same for the pupils, fine enough to keep the irises.
inline constexpr float kFarIrisCell = 0.008f;

/// Body, face, eyes and hair of a built person (BuildPerson) as one mesh in the body's space and material, at a
/// fraction of the triangles: the head's parts bound to the head bone, the hair's colour and the face at rest laid
/// into its vertices. The face keeps its eyes, lashes, brows and mouth, so that across a classroom it is still a face.
MeshPtr FarPersonMesh(const SceneObject& person);

/// Gives a built person its far level, drawn in one call in place of four, and has all its parts choose their level
/// together by where the person stands. The parts are also zoned (Model::SetZoned), so that walls and floors that
/// the town knows of hide them.
void AddFarLevel(SceneObject& person);

}  // namespace kiramo::People
