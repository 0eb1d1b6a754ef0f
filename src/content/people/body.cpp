#include "content/people/body.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>

#include "content/people/figure.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"

namespace kiramo::People {

namespace {
/// The crown's height in face space, as head.h gives it.
constexpr float kCrownHigh = 0.19f, kCrownLow = 0.17f;
/// Metres across the patch of shade under a boy; other builds scale it.
constexpr float kShadowSize = 0.62f;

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

}  // namespace

void BindToRig(SkinnedModel& model, const Skeleton& skeleton) {
    std::vector<Ref<Transform>> bones;
    for (int bone = 0; bone < kBoneCount; ++bone) bones.push_back(skeleton.Find(static_cast<Bone>(bone)));
    Transform& left = *skeleton.Find(Bone::LeftUpperArm);
    Transform& right = *skeleton.Find(Bone::RightUpperArm);
    left.SetLocalEuler({0, 0, Figure::kArmDrop});
    right.SetLocalEuler({0, 0, -Figure::kArmDrop});
    model.SetBones(std::move(bones));
    left.SetLocalRotation({});
    right.SetLocalRotation({});
}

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

    body.transform.SetLocalScale(Vec3{look.height});
    const Skeleton& skeleton = BuildRig(body, look.build);
    auto& model = body.AddChild("Mesh").Add<SkinnedModel>(
        mesh, Materials::Named("People", {.shading = Material::Shading::Figure}));
    BindToRig(model, skeleton);
    BlobShadow& shadow = skeleton.Find(Bone::Hips)->Object().Add<BlobShadow>();
    shadow.size = Vec2{kShadowSize * skeleton.Size()};
}

}  // namespace kiramo::People
