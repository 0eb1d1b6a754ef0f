#include "platform/animation/skeleton.h"

namespace kiramo {

void Skeleton::SetBone(Bone bone, Transform& transform) {
    bones_[static_cast<int>(bone)] = {transform, transform.LocalPosition()};
    if (bone == Bone::Hips) size_ = GetTransform().PointToLocal(transform.Position()).y / kStandardHipHeight;
}

}  // namespace kiramo
