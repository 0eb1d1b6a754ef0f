/*
 * Holds the measures of the five builds and makes a body's tree of bones from them. ProportionsOf
 * picks the measures, and BuildRig turns their heights and half-widths, taken from the body's
 * origin, into offsets from parent to child, adding one object for each joint and entering it in
 * the Skeleton. The trunk is made first, since the arms hang from its chest and the legs from its
 * groove. The face origin and head scale are kept here too, but the rig does not use them.
 */
#include "content/people/rig.h"

#include <fmt/format.h>

#include "platform/scene/scene_object.h"

namespace kiramo::People {

namespace {
// Students are about six heads tall; the face origins are at the height of the nose.
// The boy's shoulders and the base of his neck sit low enough under his chin that his neck shows between them, as
// the girl's does.
const Proportions kBoy{.hip = 0.85f,
                       .spine = 0.96f,
                       .chest = 1.12f,
                       .neck = 1.338f,
                       .head = 1.51f,
                       .legApart = 0.085f,
                       .knee = 0.47f,
                       .ankle = 0.075f,
                       .shoulderApart = 0.165f,
                       .collarApart = 0.03f,
                       .shoulder = 1.323f,
                       .upperArm = 0.25f,
                       .lowerArm = 0.23f,
                       .chestForward = 0.0f,
                       .face = {0, -0.03f, -0.007f},
                       .headScale = 1};
// In each build the heights must rise from ankle to knee, hip, spine, chest, neck and head, as
// BuildRig subtracts neighbours: a spine below the hip would turn the trunk's first step downward.
const Proportions kGirl{.hip = 0.8f,
                        .spine = 0.9f,
                        .chest = 1.03f,
                        .neck = 1.27f,
                        .head = 1.363f,
                        .legApart = 0.08f,
                        .knee = 0.44f,
                        .ankle = 0.07f,
                        .shoulderApart = 0.145f,
                        .collarApart = 0.03f,
                        .shoulder = 1.255f,
                        .upperArm = 0.23f,
                        .lowerArm = 0.21f,
                        .chestForward = 0.0f,
                        .face = {0, 0.037f, 0.0121f},
                        .headScale = 1.05f};
// Measured out from the middle, a wrist lies at shoulderApart + upperArm + lowerArm: 0.19 + 0.28 +
// 0.26 = 0.73 m here, against 0.645 m for the boy.
const Proportions kMan{.hip = 0.92f,
                       .spine = 1.04f,
                       .chest = 1.22f,
                       .neck = 1.48f,
                       .head = 1.62f,
                       .legApart = 0.095f,
                       .knee = 0.51f,
                       .ankle = 0.08f,
                       .shoulderApart = 0.19f,
                       .collarApart = 0.035f,
                       .shoulder = 1.46f,
                       .upperArm = 0.28f,
                       .lowerArm = 0.26f,
                       .chestForward = 0.0f,
                       .face = {0, -0.03f, -0.007f},
                       .headScale = 1.02f};
// Legs and arms are nearly the boy's, with the hip 1 cm higher and the shoulders narrower; the
// face offset and head scale are the girl's.
const Proportions kWoman{.hip = 0.86f,
                         .spine = 0.97f,
                         .chest = 1.11f,
                         .neck = 1.36f,
                         .head = 1.46f,
                         .legApart = 0.085f,
                         .knee = 0.47f,
                         .ankle = 0.075f,
                         .shoulderApart = 0.155f,
                         .collarApart = 0.03f,
                         .shoulder = 1.34f,
                         .upperArm = 0.25f,
                         .lowerArm = 0.23f,
                         .chestForward = 0.0f,
                         .face = {0, 0.037f, 0.0121f},
                         .headScale = 1.05f};
const Proportions kChild{.hip = 0.56f,
                         .spine = 0.64f,
                         .chest = 0.76f,
                         .neck = 0.91f,
                         .head = 1.045f,
                         .legApart = 0.065f,
                         .knee = 0.31f,
                         .ankle = 0.055f,
                         .shoulderApart = 0.12f,
                         .collarApart = 0.025f,
                         .shoulder = 0.90f,
                         .upperArm = 0.17f,
                         .lowerArm = 0.15f,
                         .chestForward = 0.0f,
                         .face = {0, -0.03f, -0.007f},
                         .headScale = 0.93f};

// A negative side is the left: "arm" with -1 gives "arm_L", with 1 "arm_R". BuildRig's `left`
// makes the same test, so that an object's name and its bone agree.
std::string Sided(std::string_view name, float side) {
    return fmt::format("{}_{}", name, side < 0 ? 'L' : 'R');
}
}  // namespace

// These names are also the words that the `builds` field of the outfits table is matched against,
// so changing one here makes rows that use it fail.
std::string_view BuildName(Build build) {
    switch (build) {
        case Build::Boy: return "Boy";
        case Build::Girl: return "Girl";
        case Build::Man: return "Man";
        case Build::Woman: return "Woman";
        case Build::Child: return "Child";
    }
    return "?";
}

// The reference is to a constant of this file, so it may be kept. A value outside the enumerators
// falls through to the boy's measures.
const Proportions& ProportionsOf(Build build) {
    switch (build) {
        case Build::Boy: return kBoy;
        case Build::Girl: return kGirl;
        case Build::Man: return kMan;
        case Build::Woman: return kWoman;
        case Build::Child: return kChild;
    }
    return kBoy;
}

// Call it once for a body, as each call adds a whole set of bones.
Skeleton& BuildRig(SceneObject& body, Build build) {
    using namespace RigNames;
    const Proportions& p = ProportionsOf(build);
    Skeleton& skeleton = body.Add<Skeleton>();
    // Every joint keeps the body's axes, so each is placed by how far it stands from its parent.
    SceneObject& root = body.AddChild(std::string(kRoot));
    SceneObject& hips = root.AddChild(std::string(kHips), {0, p.hip, 0});
    // The groove stands exactly at the hips, and both the spine and the legs hang from it, so
    // turning it carries the whole figure. Like the root, it has no entry in the Skeleton.
    SceneObject& groove = hips.AddChild(std::string(kGroove));
    // For the boy, 0.96 - 0.85 puts the waist 0.11 m above the hips.
    SceneObject& spine = groove.AddChild(std::string(kSpine), {0, p.spine - p.hip, 0});
    // chestForward is given once, since the neck and head inherit it from the chest; adding it to
    // them again would push them out twice.
    SceneObject& chest = spine.AddChild(std::string(kChest), {0, p.chest - p.spine, p.chestForward});
    SceneObject& neck = chest.AddChild(std::string(kNeck), {0, p.neck - p.chest, 0});
    SceneObject& head = neck.AddChild(std::string(kHead), {0, p.head - p.neck, 0});

    skeleton.SetBone(Bone::Hips, hips.transform);
    skeleton.SetBone(Bone::Spine, spine.transform);
    skeleton.SetBone(Bone::Chest, chest.transform);
    skeleton.SetBone(Bone::Neck, neck.transform);
    skeleton.SetBone(Bone::Head, head.transform);

    // The left side lies toward -x. Only sideways offsets are multiplied by `side`; heights are
    // the same on both sides.
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side < 0;
        SceneObject& collar = chest.AddChild(Sided(kShoulder, side), {side * p.collarApart, p.shoulder - p.chest, 0});
        // The collar already stands collarApart out, so only the rest is added: 0.165 - 0.03 =
        // 0.135 m for the boy. From here to the wrist the height does not change, so the arms rest
        // held out level.
        SceneObject& upperArm =
            collar.AddChild(Sided(kUpperArm, side), {side * (p.shoulderApart - p.collarApart), 0, 0});
        SceneObject& lowerArm = upperArm.AddChild(Sided(kLowerArm, side), {side * p.upperArm, 0, 0});
        SceneObject& hand = lowerArm.AddChild(Sided(kHand, side), {side * p.lowerArm, 0, 0});
        SceneObject& upperLeg = groove.AddChild(Sided(kUpperLeg, side), {side * p.legApart, 0, 0});
        // The knee is below the hip, so the offset is negative: 0.47 - 0.85 = -0.38 m for the boy.
        // The thigh itself needs no height, as the groove is at the hips.
        SceneObject& lowerLeg = upperLeg.AddChild(Sided(kLowerLeg, side), {0, p.knee - p.hip, 0});
        SceneObject& foot = lowerLeg.AddChild(Sided(kFoot, side), {0, p.ankle - p.knee, 0});
        // The Skeleton's shoulder bone is the collar, near the middle of the chest; the joint
        // where the arm turns is the upper arm's own.
        skeleton.SetBone(left ? Bone::LeftShoulder : Bone::RightShoulder, collar.transform);
        skeleton.SetBone(left ? Bone::LeftUpperArm : Bone::RightUpperArm, upperArm.transform);
        skeleton.SetBone(left ? Bone::LeftLowerArm : Bone::RightLowerArm, lowerArm.transform);
        skeleton.SetBone(left ? Bone::LeftHand : Bone::RightHand, hand.transform);
        skeleton.SetBone(left ? Bone::LeftUpperLeg : Bone::RightUpperLeg, upperLeg.transform);
        skeleton.SetBone(left ? Bone::LeftLowerLeg : Bone::RightLowerLeg, lowerLeg.transform);
        skeleton.SetBone(left ? Bone::LeftFoot : Bone::RightFoot, foot.transform);
    }
    return skeleton;
}

}  // namespace kiramo::People
