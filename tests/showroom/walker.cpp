/*
 * Makes a jointed figure out of simple solids and gives it a walk computed from a few angles. The
 * table of joints ties it together: its row numbers are the bone numbers that the mesh is bound
 * to, and the order in which BuildWalker hands the bones to the model. Limbs are modelled on the
 * left and mirrored, the arms stretched sideways, and the clips bring them down. The animation
 * player blends standing and walking by the "Speed" that its user sets.
 */
#include "content/kits/solids.h"
#include "platform/animation/animation_player.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"
#include "showroom/showroom.h"

namespace kiramo {

namespace {
constexpr Color kSuit = Color::Hex(0xE8566C), kTrousers = Color::Hex(0x47558F), kSkin = Color::Hex(0xFFDCC0),
                kHair = Color::Hex(0x6B4536);
// The first three are heights; the elbow is a distance sideways from the middle of the body.
constexpr float kHips = Skeleton::kStandardHipHeight, kKnee = 0.46f, kShoulder = 1.24f, kElbow = 0.4f;

// A parent must stand above its children, for BuildWalker looks it up among the bones already
// made. Positions are measured from the walker's origin, not from the parent.
struct Joint {
    Bone bone;
    int parent;  ///< Its row below.
    Vec3 position;
};
/// The left side's four limb bones, then the right side's in the same order.
const Joint kJoints[] = {
    {Bone::Hips, -1, {0, kHips, 0}},
    {Bone::Head, 0, {0, 1.33f, 0}},
    {Bone::LeftUpperLeg, 0, {-0.08f, kHips, 0}},
    {Bone::LeftLowerLeg, 2, {-0.08f, kKnee, 0}},
    {Bone::LeftUpperArm, 0, {-0.16f, kShoulder, 0}},
    {Bone::LeftLowerArm, 4, {-kElbow, kShoulder, 0}},
    {Bone::RightUpperLeg, 0, {0.08f, kHips, 0}},
    {Bone::RightLowerLeg, 6, {0.08f, kKnee, 0}},
    {Bone::RightUpperArm, 0, {0.16f, kShoulder, 0}},
    {Bone::RightLowerArm, 8, {kElbow, kShoulder, 0}},
};
constexpr int kHipsRow = 0, kHeadRow = 1, kLegRow = 2, kArmRow = 4, kToOtherSide = 4;

/// Between a limb's upper bone and the one after it, blending over the joint.
std::vector<MeshBuilder::BoneShare> AcrossJoint(int upperRow, float metresPastJoint) {
    // At the joint both bones have half. A point 3 cm past it gives 0.75 to the lower bone, and
    // from 6 cm on the lower bone has it all.
    const float lower = Fraction(-0.06f, 0.06f, metresPastJoint);
    return {{upperRow, 1 - lower}, {upperRow + 1, lower}};
}

MeshBuilder Limbs() {
    MeshBuilder leg = Solids::Lathe(
        {{0.045f, 0.07f}, {0.06f, 0.3f}, {0.06f, 0.4f}, {0.063f, kKnee}, {0.068f, 0.52f}, {0.082f, kHips}});
    leg.Paint(kTrousers).Append(Solids::Sphere(1).Scale({0.06f, 0.055f, 0.12f}).Move({0, 0.05f, 0.04f}));
    leg.Move({-0.08f, 0, 0}).Bind([](const Vec3& at) { return AcrossJoint(kLegRow, kKnee - at.y); });

    MeshBuilder arm = Solids::Lathe(
        {{0, 0.1f}, {0.055f, 0.15f}, {0.047f, 0.34f}, {0.045f, kElbow}, {0.044f, 0.46f}, {0.036f, 0.6f}, {0, 0.6f}});
    arm.Paint(kSuit).Append(Solids::Sphere(1).Scale({0.03f, 0.06f, 0.042f}).Move({0, 0.64f, 0}).Paint(kSkin));
    // The quarter turn lays the arm along -x, so what was height 0.4 becomes x = -0.4, the elbow.
    // Binding comes after the move because it reads the final positions.
    arm.Turn({0, 0, 90}).Move({0, kShoulder, 0}).Bind([](const Vec3& at) {
        return AcrossJoint(kArmRow, -at.x - kElbow);
    });
    // Mirrored after binding, so that the copy carries the bones of the other side: row 2 becomes
    // 6, and row 5 becomes 9.
    return leg.Append(arm).Mirror([](int row) { return row + kToOtherSide; });
}

MeshBuilder Head() {
    MeshBuilder eye = Solids::Sphere(1).Scale({0.02f, 0.032f, 0.012f}).Paint(Color::Hex(0x3A2E4A));
    eye.Append(Solids::Sphere(0.008f).Move({0.004f, 0.013f, 0.008f})).Turn({0, 22, 0}).Move({0.055f, -0.005f, 0.125f});
    MeshBuilder head = Solids::Sphere(0.14f, 16, 12).Paint(kSkin).Append(eye.Mirror());
    head.Append(Solids::Sphere(1).Scale({0.022f, 0.009f, 0.01f}).Move({0, -0.068f, 0.118f}).Paint(kSuit));
    head.Append(Solids::Sphere(0.152f, 16, 12).Move({0, 0.03f, -0.028f}).Paint(kHair));
    head.Append(Solids::Sphere(1).Scale({0.13f, 0.06f, 0.09f}).Move({0, 0.095f, 0.06f}).Paint(kHair));
    // Modelled about its own centre and moved last. With a radius of 0.14 its lowest point comes
    // to 1.33, the head bone's height, so it nods from there.
    return head.Move({0, 1.47f, 0}).Bind(kHeadRow);
}

MeshPtr Body() {
    MeshBuilder trunk = Solids::Lathe(
        {{0, 0.78f}, {0.175f, 0.78f}, {0.15f, 1}, {0.165f, 1.22f}, {0.12f, 1.29f}, {0.05f, 1.32f}, {0.05f, 1.36f}}, 14);
    // The trunk is bound before the rest is appended, because the limbs and head bring bindings of
    // their own.
    return trunk.Scale({1, 1, 0.68f}).Paint(kSuit).Bind(kHipsRow).Append(Limbs()).Append(Head()).Build();
}

/// With a `stride` of 0, standing.
ClipPtr Gait(float stride) {
    const auto clip = std::make_shared<Clip>(0.9f, Clip::Ending::Loop);
    const auto cycle = [&](Bone bone, std::vector<Vec3> poses, bool opposite) {
        // Starts half a cycle later: poses a, b, c, d become c, d, a, b. This needs an even number
        // of poses.
        if (opposite) std::rotate(poses.begin(), poses.begin() + std::ssize(poses) / 2, poses.end());
        Clip::Keys keys;
        // Four poses fall at 0, 0.225, 0.45 and 0.675 seconds. None is set at 0.9, where the loop
        // comes round to the first.
        for (const Vec3& pose : poses) keys.push_back({clip->Seconds() * keys.size() / poses.size(), pose});
        clip->Rotate(bone, keys);
    };
    for (const bool right : {false, true}) {
        const auto bone = [right](int row) { return kJoints[row + (right ? kToOtherSide : 0)].bone; };
        const float side = right ? -1 : 1;
        // The 78 degrees bring the outstretched arm down to the side. With no stride the pitch is
        // zero, and all that is left is the hanging arms with slightly bent elbows.
        const Vec3 pitch = kRight * stride, armDown{0, 0, 78 * side};
        cycle(bone(kLegRow), {-30.0f * pitch, -4.0f * pitch, 22.0f * pitch, -18.0f * pitch}, right);
        // The knee bends most, by 62 degrees, as the leg swings back from 22 toward -30, to lift
        // the foot clear of the ground.
        cycle(bone(kLegRow + 1), {6.0f * pitch, 10.0f * pitch, 18.0f * pitch, 62.0f * pitch}, right);
        cycle(bone(kArmRow), {armDown + 26.0f * pitch, armDown - 26.0f * pitch}, right);
        cycle(bone(kArmRow + 1), {{0, 10 * side, 0}, {0, (10 + 25 * stride) * side, 0}}, right);
    }
    return clip;
}
}  // namespace

SceneObject& BuildWalker() {
    SceneObject& walker = SceneObject::Create("Walker");
    Skeleton& skeleton = walker.Add<Skeleton>();
    std::vector<Ref<Transform>> bones;
    for (const Joint& joint : kJoints) {
        Transform& bone = (joint.parent < 0 ? walker : bones[joint.parent]->Object()).AddChild("Bone").transform;
        // Set while the walker still stands unturned at the origin, where the table's positions
        // hold as they are.
        bone.SetPosition(joint.position);
        skeleton.SetBone(joint.bone, bone);
        bones.push_back(bone);
    }
    walker.AddChild("Mesh")
        .Add<SkinnedModel>(Body(), Materials::Make({.shading = Material::Shading::Figure}))
        .SetBones(bones);
    bones[kHipsRow]->Object().Add<BlobShadow>();

    const auto set = std::make_shared<AnimationSet>();
    set->AddParameter("Speed");
    // At speed 0.7 he is halfway between standing and the full stride.
    set->AddBlend(AnimationLayer::Base, "Move", "Speed", {{0, Gait(0)}, {1.4f, Gait(1)}});
    walker.Add<AnimationPlayer>(set);
    return walker;
}

}  // namespace kiramo
