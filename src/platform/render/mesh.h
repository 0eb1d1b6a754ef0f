#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"

namespace kiramo {

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv{};
    Pixel color{};
};

/// Triangles. The front of triangle a, b, c is the side toward which cross(b - a, c - a) points: from there its
/// corners run clockwise.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle.
};

/// A mesh is shared, between models and colliders too, and does not change once it is.
using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace kiramo
