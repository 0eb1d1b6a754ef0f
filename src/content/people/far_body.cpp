#include "content/people/far_body.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include <glm/matrix.hpp>

#include "content/kits/simplify.h"
#include "content/people/face.h"
#include "content/people/rig.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// What is drawn on a face fits, piece by piece, in a cube this size: each is much smaller than the skull it lies on.
constexpr float kDrawnPieceSize = 0.09f;

/// The face as the game keeps it at rest.
constexpr const char* kRestShape = "MouthClose";

/// Appends a model's mesh, moved into the body's space by `toBody`, bound whole to the head bone, and tinted: those of
/// its triangles for which `takes` holds, or all of them.
void AppendHeadPart(Mesh& into, const Model& part, const Mat4& toBody, const Color& tint,
                    const std::vector<bool>& takes = {}) {
    const Mesh& mesh = *part.GetMesh();
    const VertexTransform move(toBody);
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    const int rest = part.FindShape(kRestShape);
    std::vector<Vertex> atRest = mesh.vertices;
    if (rest >= 0) {  // At its full weight.
        const BlendShape& shape = mesh.shapes[rest];
        for (std::size_t i = 0; i < shape.offsets.size(); ++i) atRest[shape.VertexOf(i)].position += shape.offsets[i];
    }
    for (Vertex vertex : atRest) {
        vertex = move(vertex);
        vertex.color = Pixel::From(vertex.color.ToColor() * tint);
        into.vertices.push_back(vertex);
        into.skin.push_back({.bones = {static_cast<std::uint8_t>(Bone::Head), 0, 0, 0}});
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (!takes.empty() && !takes[t / 3]) continue;
        const std::array corners{mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        if (move.Mirrors())
            into.indices.insert(into.indices.end(), {first + corners[0], first + corners[2], first + corners[1]});
        else
            into.indices.insert(into.indices.end(), {first + corners[0], first + corners[1], first + corners[2]});
    }
}

/// What a triangle of a face is, for coarsening it.
enum class OnTheFace : std::uint8_t {
    Skin,   ///< The skull, its modelling and the ears: coarsened as the body is.
    Patch,  ///< An eye's white, or a lid over it, in the skin's colour: big enough to keep its shape at a middling
            ///< cell.
    Line,   ///< Drawn darker than the skin: lashes, brows, the line of the nose, the mouth. Thin, and kept at a fine
            ///< cell.
};

int Brightness(const Pixel& pixel) {
    return pixel.r + pixel.g + pixel.b;
}

/// For each triangle of a face's mesh (BuildFaceMesh), what it is. What is drawn on the skin comes in runs of
/// triangles joined by their corners, each of which fits in a cube of kDrawnPieceSize, far smaller than the skull,
/// and either moves with the face's shapes or is not in the skin's colour; the ears come last.
std::vector<OnTheFace> FacePartsOf(const Mesh& face) {
    const auto count = static_cast<std::uint32_t>(face.vertices.size());
    std::vector<std::uint32_t> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](std::uint32_t v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    for (std::size_t t = 0; t + 2 < face.indices.size(); t += 3)
        for (const std::size_t other : {t + 1, t + 2}) parent[root(face.indices[other])] = root(face.indices[t]);

    std::vector<bool> moves(count, false);
    for (const BlendShape& shape : face.shapes)
        for (std::size_t i = 0; i < shape.offsets.size(); ++i)
            if (shape.offsets[i] != Vec3{}) moves[shape.VertexOf(i)] = true;
    const Pixel skin = face.vertices.front().color;
    struct Piece {
        Box extent;
        bool drawn = false;
        bool dark = false;
    };
    std::unordered_map<std::uint32_t, Piece> pieces;
    for (std::uint32_t v = 0; v < count; ++v) {
        const Vertex& vertex = face.vertices[v];
        const auto [entry, isNew] = pieces.try_emplace(root(v), Piece{.extent = {vertex.position, vertex.position}});
        Piece& piece = entry->second;
        piece.extent.Add(vertex.position);
        piece.drawn = piece.drawn || moves[v] || !(vertex.color == skin);
        piece.dark = piece.dark || Brightness(vertex.color) < Brightness(skin) * 9 / 10;
    }
    const std::uint32_t ears = count - std::min(count, EarVertexCount());
    std::vector<OnTheFace> parts;
    for (std::size_t t = 0; t + 2 < face.indices.size(); t += 3) {
        const Piece& piece = pieces.at(root(face.indices[t]));
        const Vec3 span = piece.extent.max - piece.extent.min;
        if (!piece.drawn || face.indices[t] >= ears || std::max({span.x, span.y, span.z}) > kDrawnPieceSize)
            parts.push_back(OnTheFace::Skin);
        else
            parts.push_back(piece.dark ? OnTheFace::Line : OnTheFace::Patch);
    }
    return parts;
}

/// The hair's material carries its colour; the face's and the eyes' colours are in their vertices.
Color TintOf(const Model& part) {
    const Material& material = *part.GetMaterial();
    return material.recolor ? kWhite : material.color;
}

bool OnAFoot(const BoneWeights& skin) {
    const Bone bone = static_cast<Bone>(skin.bones[0]);
    return bone == Bone::LeftFoot || bone == Bone::RightFoot;
}

/// `more` appended to `into`.
void Append(Mesh& into, const Mesh& more) {
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), more.vertices.begin(), more.vertices.end());
    into.skin.insert(into.skin.end(), more.skin.begin(), more.skin.end());
    for (const std::uint32_t index : more.indices) into.indices.push_back(first + index);
}
}  // namespace

MeshPtr FarPersonMesh(const SceneObject& person) {
    const Ref<SceneObject> bodyObject = person.FindChild("Mesh");
    const Model& body = *bodyObject->Get<SkinnedModel>();
    // What is drawn on the face is coarsened less than the rest: at the body's cell, each line and iris smaller than
    // it, the lashes, brows and mouth would vanish and leave a blank face with two dots for eyes. The irises keep
    // their roundness at a cell of their own.
    Mesh whole{body.GetMesh()->vertices, body.GetMesh()->indices, {}, body.GetMesh()->skin}, skull, patches, lines,
        irises;
    const Mat4 toBody = glm::inverse(bodyObject->transform.LocalToWorld());
    for (const Ref<Model>& part : person.GetAllInChildren<Model>(Search::IncludeInactive)) {
        if (part.Get() == &body || !part->GetMesh()) continue;
        const Mat4 toPart = toBody * part->GetTransform().LocalToWorld();
        const std::string& name = part->Object().name;
        if (name == "pupil") {
            AppendHeadPart(irises, *part, toPart, TintOf(*part));
        } else if (name == "face") {
            const std::vector<OnTheFace> parts = FacePartsOf(*part->GetMesh());
            const auto Of = [&](OnTheFace kind) {
                std::vector<bool> takes;
                for (const OnTheFace each : parts) takes.push_back(each == kind);
                return takes;
            };
            AppendHeadPart(skull, *part, toPart, TintOf(*part), Of(OnTheFace::Skin));
            AppendHeadPart(patches, *part, toPart, TintOf(*part), Of(OnTheFace::Patch));
            AppendHeadPart(lines, *part, toPart, TintOf(*part), Of(OnTheFace::Line));
        } else {
            AppendHeadPart(whole, *part, toPart, TintOf(*part));
        }
    }
    Mesh far = *Simplified(whole, kFarCell);
    // Merging lifts what lay at the bottom of a cell: the soles are put back down on the ground, where the near
    // body's stand, so that the far body's feet do not float.
    float sole = 1e9f;
    for (std::size_t i = 0; i < whole.vertices.size(); ++i)
        if (OnAFoot(whole.skin[i])) sole = std::min(sole, whole.vertices[i].position.y);
    for (std::size_t i = 0; i < far.vertices.size(); ++i)
        if (OnAFoot(far.skin[i]) && far.vertices[i].position.y < sole + kFarCell / 2) far.vertices[i].position.y = sole;
    Append(far, *Simplified(skull, kFarSkullCell));
    Append(far, *Simplified(patches, kFarPatchCell));
    Append(far, *Simplified(lines, kFarLineCell));
    Append(far, *Simplified(irises, kFarIrisCell));
    far.vertices.shrink_to_fit();
    far.indices.shrink_to_fit();
    far.skin.shrink_to_fit();
    far.onlyDrawn = true;
    return std::make_shared<Mesh>(std::move(far));
}

void AddFarLevel(SceneObject& person) {
    const MeshPtr far = FarPersonMesh(person);
    const Ref<SkinnedModel> body = person.FindChild("Mesh")->Get<SkinnedModel>();
    for (const Ref<Model>& part : person.GetAllInChildren<Model>(Search::IncludeInactive)) {
        part->SetFarLevel(part == Ref<Model>(body.Get()) ? far : MeshPtr{}, kFarBeyond);
        part->SetAnchor(person.transform);
        part->SetZoned(true);
    }
}

}  // namespace kiramo::People
