#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/navigation/walk_settings.h"

namespace kiramo::Navigation::detail {

/// Faces the way of cross(b - a, c - a).
struct WalkTriangle {
    Vec3 a, b, c;

    Box Bounds() const { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }
    Vec3 Normal() const { return Normalized(glm::cross(b - a, c - a)); }
    /// Nothing when the point is neither over nor under the triangle.
    std::optional<float> HeightAt(const Vec3& point) const;
};

/// The squares that a mesh is baked in, numbered row by row from the south-west.
class TileGrid {
public:
    static constexpr float kCellSize = 0.1f;
    static constexpr float kCellHeight = 0.05f;
    static constexpr int kCellsPerSide = 192;
    static constexpr float kSide = kCellsPerSide * kCellSize;

    /// Covers the triangles. Throws when they are too far apart for any mesh.
    TileGrid(const std::vector<WalkTriangle>& solids, const WalkSettings& settings);

    const Box& Bounds() const { return bounds_; }
    int Count() const { return size_.x * size_.y; }
    glm::ivec2 PlaceOf(int tile) const { return {tile % size_.x, tile / size_.x}; }
    int TileAt(const Vec3& point) const { return IndexOf(PlaceAt(point)); }
    /// How many cells beyond its edge a tile must see, to meet its neighbours exactly.
    int BorderCells() const { return borderCells_; }
    /// The tiles that see something of `box`.
    std::vector<int> TilesSeeing(const Box& box) const;
    /// The indices of the triangles that a tile sees.
    const std::vector<int>& SolidsOf(int tile) const { return solidsOf_[tile]; }

private:
    glm::ivec2 PlaceAt(const Vec3& point) const;
    int IndexOf(const glm::ivec2& place) const { return place.y * size_.x + place.x; }

    Box bounds_;
    glm::ivec2 size_;
    int borderCells_;
    std::vector<std::vector<int>> solidsOf_;
};

/// A baked mesh. It keeps what it was baked from, for exact floor heights and for baking round a barrier.
struct WalkData {
    WalkSettings settings;
    std::vector<WalkTriangle> solids;
    std::vector<std::string> tiles;  ///< In the grid's order; empty where nothing can be walked on.

    std::string ToBytes() const;
    /// Nothing when the bytes are damaged or of another version.
    static std::optional<WalkData> FromBytes(std::string_view bytes);
};

}  // namespace kiramo::Navigation::detail
