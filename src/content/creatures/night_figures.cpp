#include "content/creatures/night_figures.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "content/kits/solids.h"
#include "content/people/body.h"
#include "content/people/figure.h"
#include "content/people/motions.h"
#include "platform/animation/animation_player.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"

// The figures are modelled in the rig's rest space, with the arms hanging as the people's are (see figure.h), and
// bound rigidly, piece by piece, to the bone each piece belongs to.

namespace kiramo::Creatures {

namespace {
using People::BoneIndex;
using People::Build;
using People::Figure;

constexpr Build kSkeletonBuild = Build::Boy, kStatueBuild = Build::Man;
constexpr float kShadowSize = 0.62f;

struct BoneColors {
    Color bone;   ///< The bones themselves.
    Color shade;  ///< The joints' knobs and the teeth's gaps, a little darker.
    Color eyes;   ///< The little lights deep in the sockets.
};
BoneColors FinishOf(SkeletonFinish finish) {
    switch (finish) {
        case SkeletonFinish::Silver: return {Color::Hex(0xD3D8E0), Color::Hex(0xA9B1BE), Color::Hex(0x8FE3FF)};
        case SkeletonFinish::Gold: return {Color::Hex(0xF0C95A), Color::Hex(0xC99A2E), Color::Hex(0xFFF1A8)};
        case SkeletonFinish::Plain: break;
    }
    return {Color::Hex(0xF4EEDC), Color::Hex(0xD9CFB4), Color::Hex(0xFFD36B)};
}
const Color kSocket = Color::Hex(0x2B2540);

/// A bone's shaft from one joint to the next, round and thin; a long bone has a rounded knob at each end.
MeshBuilder Shaft(const Vec3& from, const Vec3& to, float radius, const Color& color, const Color& knobs,
                  bool knobbed = true) {
    const Vec3 way = to - from;
    const float length = glm::length(way);
    MeshBuilder shaft = Solids::Cylinder(radius, length, knobbed ? 6 : 4).Paint(color);
    shaft.Apply(Compose(from, RotationBetween(kUp, way / length)));
    if (knobbed)
        for (const Vec3& end : {from, to}) shaft.Append(Solids::Sphere(radius * 1.7f, 5, 3).Move(end).Paint(knobs));
    return shaft;
}

/// A ring round the body's axis, as a rib: a thin tube along an ellipse `radii` across, at `center`, open at the
/// back where the spine runs.
MeshBuilder Rib(const Vec3& center, const Vec2& radii, float thickness, const Color& color) {
    constexpr int kSegments = 12, kSides = 5;
    constexpr float kGap = 0.5f;  // Radians left open at the back.
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= kSegments; ++i) {
        const float a = kGap + (2 * 3.14159265f - 2 * kGap) * static_cast<float>(i) / kSegments;
        // From the back (-z) round by the side to the front and on.
        const Vec3 at = center + Vec3{std::sin(a) * radii.x, 0, -std::cos(a) * radii.y};
        const Vec3 tangent = Normalized(Vec3{std::cos(a) * radii.x, 0, std::sin(a) * radii.y});
        rings.push_back(Solids::Ring(at, {thickness, thickness}, kSides, RotationBetween(kUp, tangent)));
    }
    return Solids::Loft(rings, Solids::Ends::Capped).Paint(color);
}

/// A round, friendly skull: a big cranium, two large dark sockets with a light in each, a heart-shaped nose hole
/// and a wide grin of teeth, in the head bone's rest place.
MeshBuilder Skull(const Vec3& head, const BoneColors& finish, float k) {
    const Vec3 middle = head + Vec3{0, 0.1f, 0.01f} * k;
    MeshBuilder skull = Solids::Sphere(1, 12, 8).Scale(Vec3{0.1f, 0.105f, 0.105f} * k).Move(middle).Paint(finish.bone);
    // The jaw and cheeks, a little narrower under the cranium.
    skull.Append(Solids::BevelledCuboid(Vec3{0.13f, 0.07f, 0.11f} * k, 0.025f * k)
                     .Move(middle + Vec3{0, -0.07f, 0.025f} * k)
                     .Paint(finish.bone));
    const float front = 0.1f * k;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 socket = middle + Vec3{side * 0.038f, 0.005f, 0} * k + Vec3{0, 0, front * 0.86f};
        skull.Append(Solids::Sphere(1, 8, 5).Scale(Vec3{0.03f, 0.034f, 0.016f} * k).Move(socket).Paint(kSocket));
        skull.Append(Solids::Sphere(0.009f * k, 6, 4)
                         .Move(socket + Vec3{side * -0.004f, 0.004f, 0.012f} * k)
                         .Paint(finish.eyes));
    }
    skull.Append(Solids::Sphere(1, 6, 4)
                     .Scale(Vec3{0.012f, 0.011f, 0.008f} * k)
                     .Move(middle + Vec3{0, -0.035f, 0.1f} * k)
                     .Paint(kSocket));
    // The grin: a dark band across the jaw's front with white teeth over it.
    const Vec3 mouth = middle + Vec3{0, -0.075f, 0.081f} * k;
    skull.Append(Solids::Cuboid(Vec3{0.085f, 0.022f, 0.004f} * k).Move(mouth).Paint(finish.shade));
    for (int tooth = 0; tooth < 6; ++tooth) {
        const float x = (-0.035f + 0.014f * static_cast<float>(tooth)) * k;
        skull.Append(
            Solids::Cuboid(Vec3{0.011f, 0.018f, 0.006f} * k).Move(mouth + Vec3{x, 0, 0.002f * k}).Paint(finish.bone));
    }
    return skull.Bind(BoneIndex(Bone::Head));
}

/// Fingers as three short sticks from a small palm, hanging from the wrist along the arm.
MeshBuilder Hand(const Figure& figure, float side, const BoneColors& finish) {
    const float k = figure.scale;
    const Vec3 axis = figure.ArmAxis(side), wrist = figure.Wrist(side);
    MeshBuilder hand = Solids::Sphere(1, 6, 4).Scale(Vec3{0.028f, 0.03f, 0.014f} * k).Paint(finish.bone);
    hand.Apply(Compose(wrist + axis * 0.03f * k, RotationBetween(kUp, -axis)));
    for (const float spread : {-0.016f, 0.0f, 0.016f}) {
        const Vec3 from = wrist + axis * 0.05f * k + Vec3{0, 0, spread * k};
        hand.Append(Shaft(from, from + axis * 0.045f * k, 0.0045f * k, finish.bone, finish.shade, false));
    }
    return hand.Bind(BoneIndex(side < 0 ? Bone::LeftHand : Bone::RightHand));
}

MeshBuilder SkeletonMesh(const Figure& figure, const Skeleton& rig, const BoneColors& finish) {
    const float k = figure.scale;
    const auto at = [&](Bone bone) { return rig.Find(bone)->Position(); };
    MeshBuilder mesh;

    // The spine from the pelvis to the skull, bone by bone.
    const Bone column[] = {Bone::Hips, Bone::Spine, Bone::Chest, Bone::Neck, Bone::Head};
    for (std::size_t i = 0; i + 1 < std::size(column); ++i)
        mesh.Append(
            Shaft(at(column[i]), at(column[i + 1]), 0.014f * k, finish.bone, finish.shade).Bind(BoneIndex(column[i])));

    // Three ribs, smaller toward the waist, and the breastbone down their front.
    const Vec3 chest = at(Bone::Chest);
    for (int rib = 0; rib < 3; ++rib) {
        const float drop = 0.06f * static_cast<float>(rib) * k;
        const float width = (0.12f - 0.012f * static_cast<float>(rib)) * k;
        mesh.Append(Rib(chest + Vec3{0, 0.1f * k - drop, 0.015f * k}, {width, 0.085f * k}, 0.009f * k, finish.bone)
                        .Bind(BoneIndex(Bone::Chest)));
    }
    mesh.Append(Solids::BevelledCuboid(Vec3{0.025f, 0.15f, 0.015f} * k, 0.006f * k)
                    .Move(chest + Vec3{0, 0.04f, 0.1f} * k)
                    .Paint(finish.bone)
                    .Bind(BoneIndex(Bone::Chest)));

    // Collar bones out to the shoulders.
    const Vec3 collar = chest + Vec3{0, 0.16f, 0.03f} * k;
    for (const float side : {-1.0f, 1.0f})
        mesh.Append(Shaft(collar, figure.Shoulder(side), 0.008f * k, finish.bone, finish.shade, false)
                        .Bind(BoneIndex(Bone::Chest)));

    // The pelvis: a wide rounded bowl with a blade to each side.
    const Vec3 hips = at(Bone::Hips);
    mesh.Append(Solids::Sphere(1, 10, 6)
                    .Scale(Vec3{0.1f, 0.055f, 0.06f} * k)
                    .Move(hips + Vec3{0, 0.02f, 0} * k)
                    .Paint(finish.bone)
                    .Bind(BoneIndex(Bone::Hips)));

    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        // Arms, hanging as modelled.
        mesh.Append(Shaft(figure.Shoulder(side), figure.Elbow(side), 0.011f * k, finish.bone, finish.shade)
                        .Bind(BoneIndex(left ? Bone::LeftUpperArm : Bone::RightUpperArm)));
        mesh.Append(Shaft(figure.Elbow(side), figure.Wrist(side), 0.009f * k, finish.bone, finish.shade)
                        .Bind(BoneIndex(left ? Bone::LeftLowerArm : Bone::RightLowerArm)));
        mesh.Append(Hand(figure, side, finish));
        // Legs, and feet that reach the floor.
        const Bone thigh = left ? Bone::LeftUpperLeg : Bone::RightUpperLeg;
        const Bone shin = left ? Bone::LeftLowerLeg : Bone::RightLowerLeg;
        const Bone foot = left ? Bone::LeftFoot : Bone::RightFoot;
        mesh.Append(Shaft(at(thigh), at(shin), 0.015f * k, finish.bone, finish.shade).Bind(BoneIndex(thigh)));
        mesh.Append(Shaft(at(shin), at(foot), 0.012f * k, finish.bone, finish.shade).Bind(BoneIndex(shin)));
        const Vec3 ankle = at(foot);
        mesh.Append(Solids::BevelledCuboid(Vec3{0.06f, 0.03f, 0.17f} * k, 0.012f * k)
                        .Move({ankle.x, 0.015f * k, ankle.z + 0.05f * k})
                        .Paint(finish.bone)
                        .Bind(BoneIndex(foot)));
    }
    mesh.Append(Skull(at(Bone::Head), finish, k));
    return mesh;
}

/// A stone head: smooth and blank-eyed as statues are, with a straight nose, ears, and a cap of curls or combed
/// hair, all in the one material's colour.
MeshBuilder StatueHead(const Vec3& head, StatueKind kind, float k) {
    const Vec3 middle = head + Vec3{0, 0.11f, 0.015f} * k;
    MeshBuilder mesh = Solids::Sphere(1, 12, 8).Scale(Vec3{0.085f, 0.11f, 0.095f} * k).Move(middle);
    mesh.Append(Solids::BevelledCuboid(Vec3{0.012f, 0.04f, 0.022f} * k, 0.005f * k)
                    .Move(middle + Vec3{0, -0.005f, 0.095f} * k));
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(Solids::Sphere(1, 6, 4)
                        .Scale(Vec3{0.012f, 0.026f, 0.018f} * k)
                        .Move(middle + Vec3{side * 0.085f, 0, 0} * k));
        // Brows carved over the eyes.
        mesh.Append(Solids::BevelledCuboid(Vec3{0.03f, 0.008f, 0.01f} * k, 0.003f * k)
                        .Move(middle + Vec3{side * 0.032f, 0.03f, 0.085f} * k));
    }
    if (kind == StatueKind::Plaster) {
        // Curls over the crown and round the back.
        for (int row = 0; row < 2; ++row)
            for (int curl = 0; curl < 9; ++curl) {
                const float a = (static_cast<float>(curl) / 9.0f) * 2 * 3.14159265f;
                const float lift = 0.05f + 0.035f * static_cast<float>(row);
                const float reach = 0.08f - 0.03f * static_cast<float>(row);
                if (row == 0 && std::cos(a) > 0.55f) continue;  // The forehead stays clear.
                mesh.Append(Solids::Sphere(0.028f * k, 6, 3)
                                .Move(middle + Vec3{std::sin(a) * reach, lift, std::cos(a) * reach} * k));
            }
    } else {
        // Combed back: a smooth cap over the crown, swept behind.
        mesh.Append(
            Solids::Sphere(1, 10, 6).Scale(Vec3{0.092f, 0.07f, 0.1f} * k).Move(middle + Vec3{0, 0.045f, -0.012f} * k));
    }
    return mesh.Bind(BoneIndex(Bone::Head));
}

const People::Outfit& StatueOutfit(StatueKind kind) {
    static const People::Outfit tunic{
        .key = "plaster statue's tunic",
        .builds = {kStatueBuild},
        .top = People::Outfit::Top::HighCollar,
        .sleeves = People::Outfit::Sleeves::Long,
        .bottom = People::Outfit::Bottom::Trousers,
        .details = People::Outfit::Collar | People::Outfit::Buttons | People::Outfit::Belt,
    };
    static const People::Outfit suit{
        .key = "bronze statue's suit",
        .builds = {kStatueBuild},
        .top = People::Outfit::Top::Suit,
        .sleeves = People::Outfit::Sleeves::Long,
        .bottom = People::Outfit::Bottom::Trousers,
        .details = People::Outfit::Collar | People::Outfit::Lapels | People::Outfit::Tie | People::Outfit::Buttons,
    };
    return kind == StatueKind::Plaster ? tunic : suit;
}

SceneObject& FinishFigure(SceneObject& body, const Skeleton& rig, MeshBuilder mesh) {
    auto& model = body.AddChild("Mesh").Add<SkinnedModel>(
        mesh.Build(), Materials::Named("People", {.shading = Material::Shading::Figure}));
    People::BindToRig(model, rig);
    BlobShadow& shadow = rig.Find(Bone::Hips)->Object().Add<BlobShadow>();
    shadow.size = Vec2{kShadowSize * rig.Size()};
    body.Add<AnimationPlayer>(People::HumanMotions());
    return body;
}
}  // namespace

SceneObject& BuildSkeletonFigure(std::string name, SkeletonFinish finish) {
    SceneObject& body = SceneObject::Create(std::move(name));
    FurnishSkeletonFigure(body, finish);
    return body;
}

void FurnishSkeletonFigure(SceneObject& body, SkeletonFinish finish) {
    const People::Outfit& any = StatueOutfit(StatueKind::Plaster);
    const BoneColors colors = FinishOf(finish);
    People::Outfit bare = any;
    bare.builds = {kSkeletonBuild};
    const Figure figure(kSkeletonBuild, bare, colors.bone);
    const Skeleton& rig = People::BuildRig(body, kSkeletonBuild);
    FinishFigure(body, rig, SkeletonMesh(figure, rig, colors));
}

SceneObject& BuildStatueFigure(std::string name, StatueKind kind) {
    const Color stone = kind == StatueKind::Plaster ? Color::Hex(0xF2F0EA) : Color::Hex(0xA8743E);
    const People::Outfit& outfit = StatueOutfit(kind);
    const Figure figure(kStatueBuild, outfit, stone);
    SceneObject& body = SceneObject::Create(std::move(name));
    const Skeleton& rig = People::BuildRig(body, kStatueBuild);
    MeshBuilder mesh = People::BuildTrunk(figure);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Append(People::BuildArm(figure, side)).Append(People::BuildHand(figure, side));
        mesh.Append(People::BuildLeg(figure, side)).Append(People::BuildShoe(figure, side));
    }
    mesh.Append(People::BuildTrimmings(figure));
    mesh.Append(StatueHead(rig.Find(Bone::Head)->Position(), kind, figure.scale));
    // Cast in one piece: every part of it is the stone's colour, and the light alone shapes it.
    mesh.Paint(stone);
    return FinishFigure(body, rig, std::move(mesh));
}

}  // namespace kiramo::Creatures
