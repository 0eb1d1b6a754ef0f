/*
 * Gathers vertices and triangles into one growing mesh, changes them in place, and turns the
 * result into a shared mesh. A triangle names its vertices by index. The skin is either empty or
 * as long as the vertex list, and a blend shape has an offset for each vertex, so a step that
 * changes the number of vertices must bring both along. Build sorts the triangles by section and
 * passes the result to a store, which returns an equal mesh if one is still held.
 */
#include "content/kits/mesh_builder.h"

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/render/skinned_model.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
/// The meshes built in this run, by what they hold: the town builds many things alike, each desk and lamp post and
/// tree by itself, and those that come out the same share one mesh.
class BuiltMeshes {
public:
    MeshPtr Share(Mesh mesh) {
        const std::size_t key = HashOf(mesh);
        // The hash only narrows the search: different meshes can have one key, so Same has the
        // last word. Locking the weak pointer keeps a candidate alive while it is compared.
        for (auto [at, end] = byContent_.equal_range(key); at != end; ++at)
            if (const MeshPtr known = at->second.lock(); known && Same(*known, mesh)) return known;
        auto made = std::make_shared<const Mesh>(std::move(mesh));
        byContent_.emplace(key, made);
        // What has gone is forgotten now and then, so that a long run of scenes does not pile up empty entries.
        if (byContent_.size() > 2 * tidiedSize_) {
            // The first sweep comes at entry 2049. If 1500 meshes are still held then, the next
            // waits for entry 3001, so sweeps stay rare however many meshes live.
            std::erase_if(byContent_, [](const auto& entry) { return entry.second.expired(); });
            tidiedSize_ = std::max<std::size_t>(byContent_.size(), kLeastTidied);
        }
        return made;
    }

private:
    static constexpr std::size_t kLeastTidied = 1024;

    template <class T>
    static std::string_view Bytes(const std::vector<T>& values) {
        return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
    }
    static std::size_t HashOf(const Mesh& mesh) {
        const std::hash<std::string_view> hash;
        // Skin, sections and shapes are left out, so meshes that differ in those alone get one key
        // and are told apart by Same.
        return hash(Bytes(mesh.vertices)) ^ (hash(Bytes(mesh.indices)) * 31);
    }
    static bool Same(const Mesh& a, const Mesh& b) {
        const auto sameSections = [](const Mesh::IndexRange& x, const Mesh::IndexRange& y) {
            return x.first == y.first && x.count == y.count;
        };
        const auto sameShape = [](const BlendShape& x, const BlendShape& y) {
            return x.name == y.name && Bytes(x.offsets) == Bytes(y.offsets) && x.moved == y.moved;
        };
        const auto sameSkin = [](const BoneWeights& x, const BoneWeights& y) {
            return x.bones == y.bones && x.weights == y.weights;
        };
        // A field added to Mesh must be compared here too, or two meshes that differ in it alone
        // would be taken for one.
        return Bytes(a.vertices) == Bytes(b.vertices) && a.indices == b.indices && a.onlyDrawn == b.onlyDrawn &&
               std::ranges::equal(a.sections, b.sections, sameSections) &&
               std::ranges::equal(a.skin, b.skin, sameSkin) && std::ranges::equal(a.shapes, b.shapes, sameShape);
    }

    std::unordered_multimap<std::size_t, std::weak_ptr<const Mesh>> byContent_;
    std::size_t tidiedSize_ = kLeastTidied;
};

constexpr float kSamePlace = 1e-4f;  // Metres.
/// The cosine between two normals that count as one.
constexpr float kSameDirection = 0.9999f;

/// Unlike Normalized, it has no trouble with the tiny cross products of an eyelash's triangles.
Vec3 DirectionOf(const Vec3& v) {
    const float length = glm::length(v);
    return length > 0 ? v / length : Vec3{};
}

// Weights 4, 3, 2, 1 and 1 lose the last of them and become 0.4, 0.3, 0.2 and 0.1; the stable sort
// lets the share named first win a tie.
BoneWeights Heaviest(std::vector<MeshBuilder::BoneShare> shares) {
    BoneWeights result{.weights = {}};
    std::erase_if(shares, [](const auto& share) { return share.weight <= 0; });
    if (shares.empty()) throw std::invalid_argument("a vertex is bound to no bone");
    std::ranges::stable_sort(shares, std::greater{}, &MeshBuilder::BoneShare::weight);
    shares.resize(std::min(shares.size(), result.bones.size()));
    float total = 0;
    for (const auto& share : shares) total += share.weight;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        // Checked before the cast to eight bits, which would quietly turn bone 300 into bone 44.
        if (shares[i].bone < 0 || shares[i].bone >= SkinnedModel::kMaxBones)
            throw std::out_of_range("there can be no bone " + std::to_string(shares[i].bone));
        result.bones[i] = static_cast<std::uint8_t>(shares[i].bone);
        result.weights[i] = shares[i].weight / total;
    }
    return result;
}

template <class T>
void KeepInOrder(std::vector<T>& values, const std::vector<std::uint32_t>& order) {
    if (values.empty()) return;
    std::vector<T> kept;
    kept.reserve(order.size());
    for (const std::uint32_t index : order) kept.push_back(values[index]);
    values = std::move(kept);
}
}  // namespace

int MeshBuilder::AddVertex(const Vertex& vertex) {
    mesh_.vertices.push_back(vertex);
    Pad();
    return static_cast<int>(mesh_.vertices.size()) - 1;
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= std::ssize(mesh_.vertices))
        throw std::out_of_range("a triangle names a vertex that is not there");
    triangles_.push_back({{std::uint32_t(a), std::uint32_t(b), std::uint32_t(c)}});
}

MeshBuilder& MeshBuilder::AddFace(const std::vector<Vec3>& corners) {
    const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int first = static_cast<int>(mesh_.vertices.size()), count = static_cast<int>(corners.size());
    Vec3 normal;
    // Each cross product is as long as twice its triangle's area, so the sum still finds the
    // normal if the first three corners lie in a line. Corners (0, 0, 0), (0, 1, 0) and (1, 1, 0)
    // give (0, 0, -1).
    for (int i = 2; i < count; ++i) normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    for (int i = 0; i < count; ++i) AddVertex({corners[i], DirectionOf(normal), uvs[i % std::size(uvs)]});
    // A fan from the first corner: four corners give 0, 1, 2 and 0, 2, 3, which is why the face
    // must be convex.
    for (int i = 2; i < count; ++i) AddTriangle(first, first + i - 1, first + i);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const MeshBuilder& other) {
    // Growing a list while copying from it would invalidate what is being read, so a builder
    // appended to itself is copied first.
    if (&other == this) return Append(MeshBuilder(other));
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), other.mesh_.vertices.begin(), other.mesh_.vertices.end());
    // When only the other builder has a skin, this gives the older vertices default entries. Pad
    // covers the opposite case.
    if (!other.mesh_.skin.empty()) mesh_.skin.resize(mesh_.vertices.size());
    Pad();
    if (!mesh_.skin.empty()) std::ranges::copy(other.mesh_.skin, mesh_.skin.begin() + base);
    for (const BlendShape& shape : other.mesh_.shapes)
        std::ranges::copy(shape.offsets, ShapeNamed(shape.name).offsets.begin() + base);
    for (Triangle triangle : other.triangles_) {
        for (std::uint32_t& corner : triangle.corners) corner += base;
        triangles_.push_back(triangle);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Apply(const Mat4& matrix) {
    const VertexTransform transform(matrix);
    for (Vertex& vertex : mesh_.vertices) vertex = transform(vertex);
    // Offsets are differences between positions, so they turn and scale but do not move: the 3 by
    // 3 part leaves the translation out.
    for (BlendShape& shape : mesh_.shapes)
        for (Vec3& offset : shape.offsets) offset = glm::mat3(matrix) * offset;
    if (transform.Mirrors()) ReverseTriangles();
    return *this;
}

MeshBuilder& MeshBuilder::Mirror(const std::function<int(int)>& otherSide) {
    MeshBuilder image = MeshBuilder(*this).Scale({-1, 1, 1});
    // Heaviest serves here only for its range check and cast. Weights are in falling order with
    // zeros last, so the loop may stop at the first 0. A bad bone throws before anything is
    // appended.
    for (BoneWeights& vertex : image.mesh_.skin)
        for (std::size_t i = 0; otherSide && i < vertex.bones.size() && vertex.weights[i] > 0; ++i)
            vertex.bones[i] = Heaviest({{otherSide(vertex.bones[i])}}).bones[0];
    return Append(image);
}

MeshBuilder& MeshBuilder::TurnInsideOut() {
    ReverseTriangles();
    return Edit([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : mesh_.vertices) change(vertex);
    return *this;
}

// Each corner looks for a copy of its vertex with nearly its own normal and makes one if there is
// none, so a box of 8 shared vertices has 24 after Facet and still 8 after Smooth at 180 degrees.
// Vertices of no triangle are dropped. Separate vertices in one place are not joined, though their
// normals may come out alike.
MeshBuilder& MeshBuilder::Smooth(float creaseDegrees) {
    struct Copy {
        Vec3 normal;
        std::uint32_t index;
    };
    const std::vector<Vec3> normals = CornerNormals(creaseDegrees);
    std::vector<std::vector<Copy>> copiesOf(mesh_.vertices.size());
    std::vector<std::uint32_t> sources;
    for (std::size_t i = 0; i < normals.size(); ++i) {
        std::uint32_t& corner = triangles_[i / 3].corners[i % 3];
        std::vector<Copy>& copies = copiesOf[corner];
        auto copy = std::ranges::find_if(
            copies, [&](const Copy& known) { return glm::dot(known.normal, normals[i]) >= kSameDirection; });
        if (copy == copies.end()) {
            copy = copies.insert(copy, {normals[i], static_cast<std::uint32_t>(sources.size())});
            sources.push_back(corner);
        }
        corner = copy->index;
    }
    KeepInOrder(mesh_.vertices, sources);
    KeepInOrder(mesh_.skin, sources);
    for (BlendShape& shape : mesh_.shapes) KeepInOrder(shape.offsets, sources);
    // This has to follow the reordering, since the copies' indices count in the new vertex list.
    for (const std::vector<Copy>& copies : copiesOf)
        for (const Copy& copy : copies) mesh_.vertices[copy.index].normal = copy.normal;
    return *this;
}

std::vector<Vec3> MeshBuilder::CornerNormals(float creaseDegrees) const {
    struct Corner {
        std::array<int, 3> place;
        std::size_t index;
        Vec3 faceNormal;
        float angle;  // Weighing by it gives the same normal however a face is cut into triangles.
    };
    std::vector<Corner> corners;
    for (const Triangle& triangle : triangles_) {
        const auto at = [&](int corner) { return mesh_.vertices[triangle.corners[corner % 3]].position; };
        const Vec3 faceNormal = DirectionOf(glm::cross(at(1) - at(0), at(2) - at(0)));
        for (int i = 0; i < 3; ++i) {
            const glm::ivec3 place = glm::round(at(i) / kSamePlace);
            const float angle = AngleBetween(at(i + 1) - at(i), at(i + 2) - at(i));
            corners.push_back({{place.x, place.y, place.z}, corners.size(), faceNormal, angle});
        }
    }
    // Brings corners in one place together, whichever vertices they belong to. Each keeps its
    // index, by which its normal goes back into triangle order.
    std::ranges::stable_sort(corners, {}, &Corner::place);

    // The slack lets faces in one plane join at 0 degrees despite rounding: the limit there is
    // 0.9999, not 1.
    const float leastCosine = std::cos(Radians(creaseDegrees)) - (1 - kSameDirection);
    std::vector<Vec3> normals(corners.size());
    for (auto first = corners.begin(), last = first; first != corners.end(); first = last) {
        last = std::find_if(first, corners.end(), [&](const Corner& corner) { return corner.place != first->place; });
        for (const Corner& corner : std::span(first, last)) {
            Vec3 sum;
            // Faces are measured against the corner's own, not along a chain. With a crease of 40
            // degrees and faces at 0, 30 and 60, the middle one blends all three and the outer
            // ones two each.
            for (const Corner& other : std::span(first, last))
                if (glm::dot(corner.faceNormal, other.faceNormal) >= leastCosine) sum += other.faceNormal * other.angle;
            // Two faces back to back cancel out.
            normals[corner.index] = glm::length(sum) > 1e-2f ? glm::normalize(sum) : corner.faceNormal;
        }
    }
    return normals;
}

MeshBuilder& MeshBuilder::Paint(const Color& color) {
    return Edit([pixel = Pixel::From(color)](Vertex& vertex) { vertex.color = pixel; });
}

MeshBuilder& MeshBuilder::Paint(const std::function<Color(const Vec3&)>& colorAt) {
    return Edit([&](Vertex& vertex) { vertex.color = Pixel::From(colorAt(vertex.position)); });
}

MeshBuilder& MeshBuilder::TileTexture(float metresPerTile) {
    return Edit([&](Vertex& vertex) {
        // The normal picks the axis vertex by vertex, so it must be up to date, and the signs keep
        // the pattern from being mirrored on opposite walls. At 2 metres a tile, (3, 1, 0) facing
        // -z gets (1.5, 0.5). The tile size must not be 0.
        const Vec3 at = vertex.position / metresPerTile, lean = glm::abs(vertex.normal);
        if (lean.y >= std::max(lean.x, lean.z))
            vertex.uv = {at.x, at.z};
        else if (lean.x > lean.z)
            vertex.uv = {vertex.normal.x > 0 ? at.z : -at.z, at.y};
        else
            vertex.uv = {vertex.normal.z > 0 ? -at.x : at.x, at.y};
    });
}

MeshBuilder& MeshBuilder::FitTexture(const Rect& area) {
    return Edit([&](Vertex& vertex) { vertex.uv = area.min + vertex.uv * area.Size(); });
}

MeshBuilder& MeshBuilder::SetSection(int section) {
    if (section < 0) throw std::out_of_range("sections are numbered from 0");
    // This also overwrites the sections of parts appended earlier, so number each part before
    // appending it.
    for (Triangle& triangle : triangles_) triangle.section = section;
    return *this;
}

MeshBuilder& MeshBuilder::Bind(int bone) {
    mesh_.skin.assign(mesh_.vertices.size(), Heaviest({{bone}}));
    return *this;
}

MeshBuilder& MeshBuilder::Bind(const std::function<std::vector<BoneShare>(const Vec3&)>& sharesAt) {
    mesh_.skin.resize(mesh_.vertices.size());
    for (std::size_t i = 0; i < mesh_.skin.size(); ++i) mesh_.skin[i] = Heaviest(sharesAt(mesh_.vertices[i].position));
    return *this;
}

MeshBuilder& MeshBuilder::AddShape(const std::string& name, const std::function<Vec3(const Vertex&)>& offsetOf) {
    std::vector<Vec3>& offsets = ShapeNamed(name).offsets;
    for (std::size_t i = 0; i < offsets.size(); ++i) offsets[i] += offsetOf(mesh_.vertices[i]);
    return *this;
}

MeshPtr MeshBuilder::Build() const {
    Mesh mesh = mesh_;
    std::vector<Triangle> triangles = triangles_;
    std::ranges::stable_sort(triangles, {}, &Triangle::section);
    mesh.indices.reserve(3 * triangles.size());
    for (const Triangle& triangle : triangles) {
        // Sections that no triangle uses become empty ranges: two triangles in section 0 and one
        // in section 2 give (0, 6), (6, 0) and (6, 3). Without the sort, a lower section would cut
        // the list short.
        mesh.sections.resize(triangle.section + 1, {static_cast<std::uint32_t>(mesh.indices.size()), 0});
        mesh.sections.back().count += 3;
        mesh.indices.insert(mesh.indices.end(), triangle.corners.begin(), triangle.corners.end());
    }
    return Service<BuiltMeshes>().Share(std::move(mesh));
}

void MeshBuilder::ReverseTriangles() {
    for (Triangle& triangle : triangles_) std::swap(triangle.corners[1], triangle.corners[2]);
}

void MeshBuilder::Pad() {
    if (!mesh_.skin.empty()) mesh_.skin.resize(mesh_.vertices.size());
    for (BlendShape& shape : mesh_.shapes) shape.offsets.resize(mesh_.vertices.size());
}

// The reference holds only until another shape is added, which may move the list. A new shape is
// sized by the vertices present, so Append inserts those first.
BlendShape& MeshBuilder::ShapeNamed(const std::string& name) {
    const auto known = std::ranges::find(mesh_.shapes, name, &BlendShape::name);
    if (known != mesh_.shapes.end()) return *known;
    return mesh_.shapes.emplace_back(BlendShape{name, std::vector<Vec3>(mesh_.vertices.size())});
}

}  // namespace kiramo
