#pragma once

#include <string>

namespace kiramo {
class SceneObject;
}

/// The school's night figures: the science room's skeletons and the two statues that come alive after dark. Each is
/// made on a person's rig and measures, so that it walks, sits, fights and falls as the people do, and stands on its
/// origin facing +z with the rig, its Skeleton, a child "Mesh" with the skinned body, a BlobShadow on the hips and the
/// AnimationPlayer of the human motions. They are friendly-spooky: round skulls with big dark eye sockets and a grin,
/// no gore.
namespace kiramo::Creatures {

/// The skeletons' finishes: the science room's bone-white one, and the rarer silver and gold ones.
enum class SkeletonFinish { Plain, Silver, Gold };

SceneObject& BuildSkeletonFigure(std::string name, SkeletonFinish finish);
/// The same on an object of the caller's, such as a template's.
void FurnishSkeletonFigure(SceneObject& body, SkeletonFinish finish);

/// The art room's white plaster statue, in a buttoned tunic with curly hair, and the bronze statue of the school's
/// founder in a suit and tie.
enum class StatueKind { Plaster, Bronze };

SceneObject& BuildStatueFigure(std::string name, StatueKind kind);

}  // namespace kiramo::Creatures
