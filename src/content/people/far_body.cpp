#include "content/people/far_body.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "content/kits/simplify.h"
#include "content/people/rig.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
/// The face as the game keeps it at rest.
constexpr const char* kRestShape = "MouthClose";

/// Appends a model's mesh, moved into the body's space by `toBody`, bound whole to the head bone, and tinted.
void AppendHeadPart(Mesh& into, const Model& part, const Mat4& toBody, const Color& tint) {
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
        const std::array corners{mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        if (move.Mirrors())
            into.indices.insert(into.indices.end(), {first + corners[0], first + corners[2], first + corners[1]});
        else
            into.indices.insert(into.indices.end(), {first + corners[0], first + corners[1], first + corners[2]});
    }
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
    // The irises are coarsened less than the rest: at the body's cell, each smaller than it, they would vanish and
    // leave blank white eyes.
    Mesh whole{body.GetMesh()->vertices, body.GetMesh()->indices, {}, body.GetMesh()->skin}, irises;
    const Mat4 toBody = glm::inverse(bodyObject->transform.LocalToWorld());
    for (const Ref<Model>& part : person.GetAllInChildren<Model>(Search::IncludeInactive)) {
        if (part.Get() == &body || !part->GetMesh()) continue;
        const bool pupils = part->Object().name == "pupil";
        AppendHeadPart(pupils ? irises : whole, *part, toBody * part->GetTransform().LocalToWorld(), TintOf(*part));
    }
    Mesh far = *Simplified(whole, kFarCell);
    // Merging lifts what lay at the bottom of a cell: the soles are put back down on the ground, where the near
    // body's stand, so that the far body's feet do not float.
    float sole = 1e9f;
    for (std::size_t i = 0; i < whole.vertices.size(); ++i)
        if (OnAFoot(whole.skin[i])) sole = std::min(sole, whole.vertices[i].position.y);
    for (std::size_t i = 0; i < far.vertices.size(); ++i)
        if (OnAFoot(far.skin[i]) && far.vertices[i].position.y < sole + kFarCell / 2) far.vertices[i].position.y = sole;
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
