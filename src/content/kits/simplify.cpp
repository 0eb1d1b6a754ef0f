/*
 * Thins a mesh by snapping its vertices to a grid of cells. Simplified first has the union-find in
 * Pieces label what hangs together, then gathers the vertices into places keyed by piece and cell,
 * and last rebuilds the triangles on the averages of those places. The passes depend on their
 * order, since an average is right only once all its vertices have been added.
 */
#include "content/kits/simplify.h"

#include <cmath>
#include <numeric>
#include <unordered_map>

namespace kiramo {

namespace {
/// Corners closer than this are one corner for telling pieces apart.
constexpr float kWeld = 1e-4f;

// Serves both maps in Simplified: piece and packed cell in one, place and packed colour in the
// other.
struct Key {
    std::int64_t a, b;
    bool operator==(const Key&) const = default;
};
struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<std::int64_t>{}(key.a * 0x9E3779B97F4A7C15 ^ key.b);
    }
};

// Gives each axis 20 bits, shifted by half the span so that negatives fit. Keys stay distinct
// while each coordinate lies in -524288 to 524287, which in steps of kWeld is about 52 m either
// side of the origin.
std::int64_t Pack(const glm::ivec3& cell) {
    constexpr std::int64_t kSpan = 1 << 20;
    return ((cell.x + kSpan / 2) * kSpan + (cell.y + kSpan / 2)) * kSpan + (cell.z + kSpan / 2);
}

std::uint32_t Packed(const Pixel& pixel) {
    return std::uint32_t{pixel.r} << 24 | std::uint32_t{pixel.g} << 16 | std::uint32_t{pixel.b} << 8 | pixel.a;
}

/// Joined sets of vertices.
class Pieces {
public:
    explicit Pieces(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0); }
    // Hangs each vertex it passes on its grandparent while climbing, so that later calls have a
    // shorter way; hence it is not const.
    std::uint32_t Of(std::uint32_t v) {
        while (parent_[v] != v) v = parent_[v] = parent_[parent_[v]];
        return v;
    }
    void Join(std::uint32_t a, std::uint32_t b) { parent_[Of(a)] = Of(b); }

private:
    std::vector<std::uint32_t> parent_;
};

Pieces FindPieces(const Mesh& mesh) {
    Pieces pieces(mesh.vertices.size());
    std::unordered_map<std::int64_t, std::uint32_t> welded;
    for (std::uint32_t v = 0; v < mesh.vertices.size(); ++v) {
        const glm::ivec3 spot = glm::round(mesh.vertices[v].position / kWeld);
        const auto [at, isNew] = welded.try_emplace(Pack(spot), v);
        if (!isNew) pieces.Join(v, at->second);
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        pieces.Join(mesh.indices[t], mesh.indices[t + 1]);
        pieces.Join(mesh.indices[t], mesh.indices[t + 2]);
    }
    return pieces;
}

/// The vertices of one piece in one cell: they all move to where their average lies.
struct Place {
    Vec3 sum{};
    int count = 0;
    std::uint32_t nearest = 0;
    Vec3 Middle() const { return sum / static_cast<float>(count); }
};
}  // namespace

MeshPtr Simplified(const Mesh& mesh, float cell) {
    Pieces pieces = FindPieces(mesh);
    const bool skinned = !mesh.skin.empty();

    // Where each vertex goes, and where its colour is kept.
    std::unordered_map<Key, std::uint32_t, KeyHash> placeOf;
    std::vector<Place> places;
    std::vector<std::uint32_t> vertexPlace(mesh.vertices.size());
    for (std::uint32_t v = 0; v < mesh.vertices.size(); ++v) {
        // Floor keeps the cells around zero as wide as the rest: with a cell of 0.5, x = -0.2
        // falls in -1 and x = 0.2 in 0, where a plain cast would put both in 0.
        const glm::ivec3 at = glm::floor(mesh.vertices[v].position / cell);
        const auto [entry, isNew] =
            placeOf.try_emplace({pieces.Of(v), Pack(at)}, static_cast<std::uint32_t>(places.size()));
        if (isNew) places.push_back({.nearest = v});
        places[entry->second].sum += mesh.vertices[v].position;
        ++places[entry->second].count;
        vertexPlace[v] = entry->second;
    }
    for (std::uint32_t v = 0; v < mesh.vertices.size(); ++v) {
        Place& place = places[vertexPlace[v]];
        const Vec3 middle = place.Middle();
        if (glm::distance(mesh.vertices[v].position, middle) <
            glm::distance(mesh.vertices[place.nearest].position, middle))
            place.nearest = v;
    }

    Mesh coarse;
    std::unordered_map<Key, std::uint32_t, KeyHash> vertexOf;
    std::vector<Vec3> normals;
    const auto vertex = [&](std::uint32_t v) {
        const std::uint32_t place = vertexPlace[v];
        // Corners of one colour in a place share a vertex, and another colour gets its own at the
        // same position. What is not merged here comes from the first corner to arrive.
        const auto [entry, isNew] = vertexOf.try_emplace({place, Packed(mesh.vertices[v].color)},
                                                         static_cast<std::uint32_t>(coarse.vertices.size()));
        if (isNew) {
            Vertex merged = mesh.vertices[v];
            merged.position = places[place].Middle();
            coarse.vertices.push_back(merged);
            normals.emplace_back();
            if (skinned) coarse.skin.push_back(mesh.skin[places[place].nearest]);
        }
        // Added per triangle corner, so a normal weighs as much as the surviving triangles that
        // use it.
        normals[entry->second] += mesh.vertices[v].normal;
        return entry->second;
    };
    for (int section = 0; section < mesh.SectionCount(); ++section) {
        const Mesh::IndexRange range = mesh.Section(section);
        const auto first = static_cast<std::uint32_t>(coarse.indices.size());
        for (std::uint32_t t = range.first; t + 2 < range.first + range.count; t += 3) {
            const std::uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
            // Two corners in one place leave no area. Vertices are made only past this test, so a
            // vanished piece leaves none behind.
            if (vertexPlace[a] == vertexPlace[b] || vertexPlace[b] == vertexPlace[c] ||
                vertexPlace[a] == vertexPlace[c])
                continue;
            for (const std::uint32_t corner : {a, b, c}) coarse.indices.push_back(vertex(corner));
        }
        // A section that lost all its triangles is still listed, with a count of 0, so that the
        // later ones keep their numbers.
        if (!mesh.sections.empty())
            coarse.sections.push_back({first, static_cast<std::uint32_t>(coarse.indices.size()) - first});
    }
    // Opposed normals can cancel out; the first corner's normal then stays, as a zero vector
    // cannot be normalized.
    for (std::size_t v = 0; v < coarse.vertices.size(); ++v)
        if (glm::length(normals[v]) > 0) coarse.vertices[v].normal = glm::normalize(normals[v]);
    return std::make_shared<Mesh>(std::move(coarse));
}

}  // namespace kiramo
