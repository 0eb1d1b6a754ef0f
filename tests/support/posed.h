#pragma once

#include <vector>

#include "platform/render/skinned_model.h"

namespace kiramo {

/// Where each vertex of `mesh` lies in the world, skinned by the body's bones as they stand now, or which way it
/// faces.
inline std::vector<Vec3> Posed(const SkinnedModel& model, const Mesh& mesh, bool normals = false) {
    const std::vector<Mat4> matrices = model.BoneMatrices();
    std::vector<Vec3> posed;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 at{0};
        for (std::size_t slot = 0; slot < 4; ++slot) {
            const float weight = mesh.skin[i].weights[slot];
            const Mat4& matrix = matrices.at(mesh.skin[i].bones[slot]);
            if (weight <= 0) continue;
            at += weight * (normals ? glm::mat3(matrix) * mesh.vertices[i].normal
                                    : ApplyToPoint(matrix, mesh.vertices[i].position));
        }
        posed.push_back(normals ? Normalized(at) : at);
    }
    return posed;
}

}  // namespace kiramo
