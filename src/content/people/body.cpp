#include "content/people/body.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "content/people/figure.h"
#include "content/people/skirt_bones.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"

namespace kiramo::People {

namespace {
/// The crown's height in face space, as head.h gives it.
constexpr float kCrownHigh = 0.19f, kCrownLow = 0.17f;
/// Metres across the patch of shade under a boy; other builds scale it.

MeshBuilder BuildFigure(const Figure& figure) {
    MeshBuilder mesh = BuildTrunk(figure);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(BuildArm(figure, side)).Append(BuildHand(figure, side));
        mesh.Append(BuildLeg(figure, side)).Append(BuildShoe(figure, side));
    }
    return mesh.Append(BuildSkirt(figure)).Append(BuildTrimmings(figure));
}

/// Bodies that look alike share one mesh, made the first time it is wanted in a run.
using MeshKey = std::tuple<Build, std::string, std::uint32_t>;
PerRun<std::map<MeshKey, MeshPtr>> madeMeshes;

MeshPtr MeshFor(const BodyLook& look, const Outfit& outfit) {
    const Pixel skin = Pixel::From(look.skin);
    const MeshKey key{look.build, outfit.key, skin.r << 24 | skin.g << 16 | skin.b << 8 | skin.a};
    MeshPtr& mesh = (*madeMeshes)[key];
    if (!mesh) mesh = BuildFigure(Figure(look.build, outfit, look.skin)).Build();
    return mesh;
}

/// A dyed garment drawn in this instead shows which vertices are its.
constexpr Color kProbe = kBlack;
/// Of a printed band's height, kept clear at its top and bottom, so that the bands beside it do not bleed in.
constexpr float kPrintMargin = 0.03f;

MeshBuilder BuildMade(const MadeBodyLook& look, const Outfit& outfit, bool withPieces) {
    const Figure figure(look.build, outfit, look.skin);
    MeshBuilder mesh = BuildFigure(figure);
    if (withPieces && look.pieces) mesh.Append(look.pieces(figure));
    return mesh;
}

/// Which vertices of the mesh of `outfit` change when `garment` is drawn in another colour: those that are of it.
std::vector<bool> VerticesOf(const MadeBodyLook& look, const Outfit& outfit, Garment garment, const Mesh& mesh,
                             bool withPieces) {
    Outfit probe = outfit;
    ColorOf(probe, garment) = kProbe;
    const MeshPtr probed = BuildMade(look, probe, withPieces).Build();
    std::vector<bool> of(mesh.vertices.size());
    for (std::size_t i = 0; i < of.size(); ++i) of[i] = probed->vertices.at(i).color != mesh.vertices[i].color;
    return of;
}

/// The garments that stand off the body: each of their vertices moves out along its normal.
void Loosen(const MadeBodyLook& look, const Outfit& outfit, MeshBuilder& mesh) {
    const MeshPtr built = mesh.Build();
    std::vector<float> out(built->vertices.size());
    for (const Dye& dye : look.dyes) {
        if (dye.loose <= 0) continue;
        const std::vector<bool> of = VerticesOf(look, outfit, dye.garment, *built, false);
        for (std::size_t i = 0; i < of.size(); ++i)
            if (of[i]) out[i] = std::max(out[i], dye.loose);
    }
    const float scale = ProportionsOf(look.build).hip / ProportionsOf(Build::Boy).hip;
    std::size_t next = 0;
    mesh.Edit([&](Vertex& vertex) { vertex.position += vertex.normal * out[next++] * scale; });
}

/// Gives a printed garment's triangles corners of their own, with the print laid on them from the side that each
/// faces most: round the garment it repeats, and up it spans one band.
void LayPrint(Mesh& mesh, std::vector<std::array<std::uint32_t, 3>>& triangles, const Print& print) {
    float bottom = 1e9f, top = -1e9f;
    for (const auto& corners : triangles)
        for (const std::uint32_t corner : corners) {
            bottom = std::min(bottom, mesh.vertices[corner].position.y);
            top = std::max(top, mesh.vertices[corner].position.y);
        }
    const float height = std::max(top - bottom, 1e-3f), across = height * print.aspect;
    const auto patterns = static_cast<float>(print.patterns);
    for (auto& corners : triangles) {
        const Vec3 a = mesh.vertices[corners[0]].position, b = mesh.vertices[corners[1]].position,
                   c = mesh.vertices[corners[2]].position;
        const Vec3 facing = glm::cross(b - a, c - a);
        const bool sideways = std::abs(facing.x) > std::abs(facing.z);
        for (std::uint32_t& corner : corners) {
            Vertex vertex = mesh.vertices[corner];
            const Vec3& at = vertex.position;
            const float round = sideways ? (facing.x > 0 ? -at.z : at.z) : (facing.z > 0 ? at.x : -at.x);
            const float up = kPrintMargin + (1 - 2 * kPrintMargin) * (at.y - bottom) / height;
            vertex.uv = {round / across, up / patterns};
            mesh.vertices.push_back(vertex);
            if (!mesh.skin.empty()) mesh.skin.push_back(mesh.skin[corner]);
            corner = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
        }
    }
}

/// The mesh of a made body, in a section for each dye's material and one for all else.
MeshPtr MadeMesh(const MadeBodyLook& look, std::vector<MaterialPtr>& materials) {
    Outfit white = look.outfit;
    for (const Dye& dye : look.dyes) ColorOf(white, dye.garment) = kWhite;
    MeshBuilder builder = BuildMade(look, white, false);
    Loosen(look, white, builder);
    if (look.pieces) builder.Append(look.pieces(Figure(look.build, white, look.skin)));
    Mesh mesh = *builder.Build();

    // Each vertex goes with the first dye whose garment it is of. A triangle is drawn by the material of most of its
    // corners, and by a dye's wherever any corner is dyed: drawn by the rest, a dyed corner would show the white the
    // garment is built in, as a pale seam along its edge.
    for (const Dye& dye : look.dyes)
        if (std::ranges::find(materials, dye.material) == materials.end()) materials.push_back(dye.material);
    if (materials.size() > 3) throw std::invalid_argument("a body has three dyed materials at most");
    const auto rest = static_cast<int>(materials.size());
    std::vector<int> sectionOf(mesh.vertices.size(), rest);
    for (const Dye& dye : look.dyes) {
        const auto section = static_cast<int>(std::ranges::find(materials, dye.material) - materials.begin());
        const std::vector<bool> of = VerticesOf(look, white, dye.garment, mesh, true);
        for (std::size_t i = 0; i < of.size(); ++i)
            if (of[i] && sectionOf[i] == rest) sectionOf[i] = section;
    }
    std::vector<std::vector<std::array<std::uint32_t, 3>>> sections(materials.size() + 1);
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::array corners{mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]};
        const int a = sectionOf[corners[0]], b = sectionOf[corners[1]], c = sectionOf[corners[2]];
        int section = b == c ? b : a;
        for (const int dyed : {a, b, c})
            if (section == rest) section = dyed;
        sections[static_cast<std::size_t>(section)].push_back(corners);
    }
    for (const Dye& dye : look.dyes)
        if (dye.print)
            LayPrint(mesh,
                     sections[static_cast<std::size_t>(std::ranges::find(materials, dye.material) - materials.begin())],
                     *dye.print);

    mesh.indices.clear();
    mesh.sections.clear();
    for (const auto& section : sections) {
        mesh.sections.push_back(
            {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(section.size() * 3)});
        for (const auto& corners : section) mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
    }
    materials.push_back(Materials::Named("People", {.shading = Material::Shading::Figure}));
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

Color& ColorOf(Outfit& outfit, Garment garment) {
    switch (garment) {
        case Garment::Top: return outfit.topColor;
        case Garment::Shirt: return outfit.shirtColor;
        case Garment::Trim: return outfit.trimColor;
        case Garment::Neck: return outfit.neckColor;
        case Garment::Bottom: return outfit.bottomColor;
        case Garment::Socks: return outfit.sockColor;
        case Garment::Shoes: return outfit.shoeColor;
    }
    return outfit.topColor;
}

void BindToRig(SkinnedModel& model, const Skeleton& skeleton) {
    std::vector<Ref<Transform>> bones;
    for (int bone = 0; bone < kBoneCount; ++bone) bones.push_back(skeleton.Find(static_cast<Bone>(bone)));
    // A skirt's columns come after the rig's bones, bound as they hang at rest.
    if (const Ref<SkirtBones> skirt = skeleton.Object().Get<SkirtBones>()) {
        skirt->PutAtRest();
        for (Ref<Transform>& bone : skirt->Bones()) bones.push_back(std::move(bone));
    }
    Transform& left = *skeleton.Find(Bone::LeftUpperArm);
    Transform& right = *skeleton.Find(Bone::RightUpperArm);
    left.SetLocalEuler({0, 0, Figure::kArmDrop});
    right.SetLocalEuler({0, 0, -Figure::kArmDrop});
    model.SetBones(std::move(bones));
    left.SetLocalRotation({});
    right.SetLocalRotation({});
}

namespace {
/// As RigAndSkin, with the columns of `skirt`'s skirt, if it names a figure, hung on the rig before the mesh is bound.
const Skeleton& RigSkirtAndSkin(SceneObject& body, Build build, float scale, MeshPtr mesh, float shadowSize,
                                const Figure* skirt) {
    body.transform.SetLocalScale(Vec3{scale});
    const Skeleton& skeleton = BuildRig(body, build);
    auto& model = body.AddChild("Mesh").Add<SkinnedModel>(
        std::move(mesh), Materials::Named("People", {.shading = Material::Shading::Figure}));
    if (skirt) AddSkirtBones(body, *skirt);
    BindToRig(model, skeleton);
    BlobShadow& shadow = skeleton.Find(Bone::Hips)->Object().Add<BlobShadow>();
    shadow.size = Vec2{shadowSize * skeleton.Size()};
    return skeleton;
}
}  // namespace

float StandingHeight(Build build) {
    const Proportions& p = ProportionsOf(build);
    return p.head + p.face.y + (IsFemale(build) ? kCrownHigh : kCrownLow) * p.headScale;
}

SceneObject& BuildBody(const BodyLook& look, std::string name) {
    SceneObject& body = SceneObject::Create(std::move(name));
    FurnishBody(body, look);
    return body;
}

void FurnishBody(SceneObject& body, const BodyLook& look) {
    const Outfit& outfit = FindOutfit(look.outfit);
    if (!outfit.Fits(look.build))
        throw std::invalid_argument(fmt::format("a {} cannot wear \"{}\"", BuildName(look.build), look.outfit));
    const MeshPtr mesh = MeshFor(look, outfit);

    // An apron rides on columns as a skirt does.
    if (outfit.HasSkirt() || outfit.top == Outfit::Top::Apron) {
        const Figure figure(look.build, outfit, look.skin);
        RigSkirtAndSkin(body, look.build, look.height, mesh, kBodyShadowSize, &figure);
    } else {
        RigAndSkin(body, look.build, look.height, mesh);
    }
}

const Skeleton& RigAndSkin(SceneObject& body, Build build, float scale, MeshPtr mesh, float shadowSize) {
    return RigSkirtAndSkin(body, build, scale, std::move(mesh), shadowSize, nullptr);
}

void FurnishMadeBody(SceneObject& body, const MadeBodyLook& look) {
    std::vector<MaterialPtr> materials;
    const MeshPtr mesh = MadeMesh(look, materials);
    const Skeleton& skeleton = BuildRig(body, look.build);
    auto& model = body.AddChild("Mesh").Add<SkinnedModel>(mesh, std::move(materials));
    // A costume's pieces may bring a plain skirt of their own, hung on the same columns.
    const bool skirted = std::ranges::any_of(mesh->skin, [](const BoneWeights& skin) {
        return std::ranges::any_of(skin.bones, [](std::uint8_t bone) { return bone >= kBoneCount; });
    });
    if (skirted) {
        Outfit outfit = look.outfit;
        if (!outfit.HasSkirt()) outfit.bottom = Outfit::Bottom::StraightSkirt;
        AddSkirtBones(body, Figure(look.build, outfit, look.skin));
    }
    BindToRig(model, skeleton);
    BlobShadow& shadow = skeleton.Find(Bone::Hips)->Object().Add<BlobShadow>();
    shadow.size = Vec2{kBodyShadowSize * skeleton.Size()};
}

}  // namespace kiramo::People
