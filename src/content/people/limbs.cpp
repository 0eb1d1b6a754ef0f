#include <cmath>

#include "content/people/figure.h"

// Arms, hands, legs and shoes. Each limb starts in a ball round its top joint, hidden in the trunk, so that it turns
// there without opening a gap, and blends from bone to bone across its other joints.

namespace kiramo::People {

namespace {
Bone Sided(float side, Bone left, Bone right) {
    return side < 0 ? left : right;
}

/// Degrees by which a relaxed hand bends in toward the body.
constexpr float kWristBend = 14;

Section Round(float at, float radius, float forward = 0) {
    return {at, radius, radius, radius, forward};
}
}  // namespace

MeshBuilder BuildArm(const Figure& figure, float side) {
    const Outfit& outfit = figure.outfit;
    const BodyShape& s = figure.shape;
    const float k = figure.scale, upper = figure.joints.upperArm, reach = upper + figure.joints.lowerArm;
    const float ball = s.upperArm;
    std::vector<Section> sections{
        Round(-ball * 0.55f, ball * 0.84f),         Round(0.02f * k, ball),
        Round(upper * 0.45f, s.upperArm),           Round(upper - 0.02f * k, s.elbow * 1.06f),
        Round(upper + 0.02f * k, s.elbow),          Round(upper + figure.joints.lowerArm * 0.35f, s.elbow * 1.1f),
        Round(reach + 0.018f * k, s.wrist * 0.75f),
    };
    const bool longSleeves = outfit.sleeves == Outfit::Sleeves::Long;
    const float sleeveEnd = longSleeves ? reach - 0.02f * k : upper * 0.5f;
    const Color sleeve = outfit.top == Outfit::Top::Apron ? outfit.shirtColor : outfit.topColor;
    AddHem(sections, sleeveEnd, 0.005f * k, true);
    std::vector<Band> bands;
    if (outfit.Has(Outfit::Cuffs)) bands.push_back({sleeveEnd - 0.022f * k, sleeve});
    bands.push_back({sleeveEnd, outfit.Has(Outfit::Cuffs) ? outfit.trimColor : sleeve});
    bands.push_back({1e3f, figure.skin});

    const Tube tube{.origin = figure.Shoulder(side),
                    .axis = figure.ArmAxis(side),
                    .front = kForward,
                    .sections = sections,
                    .bands = bands,
                    .sides = 8};
    MeshBuilder arm = tube.Build();
    arm.Bind([&](const Vec3& at) -> Shares {
        const float t = tube.Along(at);
        const float fromShoulder = Ease(-0.045f * k, 0.02f * k, t),
                    elbow = Ease(upper - 0.035f * k, upper + 0.035f * k, t);
        const float wrist = Ease(reach - 0.025f * k, reach + 0.01f * k, t);
        return {{BoneIndex(Sided(side, Bone::LeftShoulder, Bone::RightShoulder)), 1 - fromShoulder},
                {BoneIndex(Sided(side, Bone::LeftUpperArm, Bone::RightUpperArm)), fromShoulder * (1 - elbow)},
                {BoneIndex(Sided(side, Bone::LeftLowerArm, Bone::RightLowerArm)), fromShoulder * elbow * (1 - wrist)},
                {BoneIndex(Sided(side, Bone::LeftHand, Bone::RightHand)), fromShoulder * elbow * wrist}};
    });
    return arm;
}

MeshBuilder BuildHand(const Figure& figure, float side) {
    const BodyShape& s = figure.shape;
    const float k = figure.scale, length = s.hand, breadth = length * 0.22f, thickness = length * 0.1f;
    // A relaxed hand bends in a little at the wrist, and the fingers, as one piece, curl toward the palm.
    const Vec3 arm = figure.ArmAxis(side), inward = side * glm::cross(arm, kForward);
    const float bend = Radians(kWristBend);
    const Vec3 axis = arm * std::cos(bend) + inward * std::sin(bend),
               palm = inward * std::cos(bend) - arm * std::sin(bend);
    const Tube hand{
        .origin = figure.Wrist(side),
        .axis = axis,
        .front = palm,
        .sections = {{-0.02f * k, s.wrist * 1.02f, s.wrist * 0.9f, s.wrist * 0.9f},
                     {length * 0.3f, breadth, thickness, thickness * 0.95f, 0, 2.6f},
                     {length * 0.5f, breadth, thickness * 0.82f, thickness * 0.85f, thickness * 0.1f, 2.6f},
                     {length * 0.76f, breadth * 0.92f, thickness * 0.68f, thickness * 0.68f, thickness * 0.55f, 2.4f},
                     {length * 0.94f, breadth * 0.62f, thickness * 0.5f, thickness * 0.5f, thickness * 1.1f},
                     {length, breadth * 0.2f, thickness * 0.2f, thickness * 0.2f, thickness * 1.3f}},
        .bands = {{1e3f, figure.skin}},
        .sides = 6};
    MeshBuilder built = hand.Build();

    const Vec3 thumbAxis = Normalized(axis * 0.75f + kForward * 0.45f + palm * 0.45f);
    const float thumb = length * 0.4f, radius = thickness * 0.75f;
    const Tube thumbTube{.origin = figure.Wrist(side) + axis * (length * 0.12f) + kForward * (breadth * 0.6f) +
                                   palm * (thickness * 0.3f),
                         .axis = thumbAxis,
                         .front = Normalized(glm::cross(glm::cross(thumbAxis, palm), thumbAxis)),
                         .sections = {Round(-0.01f * k, radius * 0.9f), Round(thumb * 0.65f, radius * 0.9f),
                                      Round(thumb, radius * 0.35f)},
                         .bands = {{1e3f, figure.skin}},
                         .sides = 5};
    built.Append(thumbTube.Build());
    built.Bind([&](const Vec3& at) -> Shares {
        const float wrist = Ease(-0.025f * k, 0.01f * k, hand.Along(at));
        return {{BoneIndex(Sided(side, Bone::LeftLowerArm, Bone::RightLowerArm)), 1 - wrist},
                {BoneIndex(Sided(side, Bone::LeftHand, Bone::RightHand)), wrist}};
    });
    return built;
}

std::vector<Section> LegSections(const Figure& figure) {
    const Proportions& j = figure.joints;
    const BodyShape& s = figure.shape;
    const float k = figure.scale, thigh = j.hip - j.knee, shin = j.knee - j.ankle, reach = j.hip - j.ankle;
    return {
        Round(-0.05f * k, s.thigh * 0.75f),
        {0.03f * k, s.thigh, s.thigh, s.thigh * 1.05f},
        Round(thigh * 0.82f, s.knee * 1.1f),
        Round(thigh + 0.01f * k, s.knee * 1.02f),
        {thigh + shin * 0.3f, s.calf, s.calf * 0.92f, s.calf * 1.12f},
        Round(thigh + shin * 0.78f, s.ankle * 1.15f),
        Round(reach, s.ankle),
        Round(reach + 0.045f * k, s.ankle * 0.9f),
    };
}

Shares LegShares(const Figure& figure, float side, float belowHip) {
    const Proportions& j = figure.joints;
    const float k = figure.scale, t = belowHip, thigh = j.hip - j.knee, reach = j.hip - j.ankle;
    const float fromHips = Ease(-0.02f * k, 0.07f * k, t);
    const float knee = Ease(thigh - 0.04f * k, thigh + 0.04f * k, t), ankle = Ease(reach - 0.035f * k, reach, t);
    return {{BoneIndex(Bone::Hips), 1 - fromHips},
            {BoneIndex(Sided(side, Bone::LeftUpperLeg, Bone::RightUpperLeg)), fromHips * (1 - knee)},
            {BoneIndex(Sided(side, Bone::LeftLowerLeg, Bone::RightLowerLeg)), fromHips * knee * (1 - ankle)},
            {BoneIndex(Sided(side, Bone::LeftFoot, Bone::RightFoot)), fromHips * knee * ankle}};
}

MeshBuilder BuildLeg(const Figure& figure, float side) {
    const Proportions& j = figure.joints;
    const Outfit& outfit = figure.outfit;
    const float k = figure.scale, thigh = j.hip - j.knee, reach = j.hip - j.ankle;
    std::vector<Section> sections = LegSections(figure);

    // From the top down: the trousers or shorts, bare skin, then socks; the shoe covers the foot.
    const bool skirt = outfit.HasSkirt();
    float hem = reach - 0.02f * k;
    if (outfit.bottom == Outfit::Bottom::KneeShorts) hem = thigh - 0.05f * k;
    if (skirt) hem = thigh * 0.38f;
    const Color shorts = skirt ? outfit.bottomColor.Shaded(0.55f) : outfit.bottomColor;
    float sockTop = reach - 0.05f * k;
    if (outfit.socks == Outfit::Socks::Knee) sockTop = thigh + 0.06f * k;
    if (outfit.socks == Outfit::Socks::Tights) sockTop = hem;
    std::vector<Band> bands{{hem, shorts}};
    if (sockTop > hem) bands.push_back({sockTop, figure.skin});
    bands.push_back({1e3f, outfit.sockColor});
    if (!skirt) AddHem(sections, hem, 0.006f * k, true);

    const Tube tube{
        .origin = figure.Hip(side), .axis = -kUp, .front = kForward, .sections = sections, .bands = bands, .sides = 8};
    MeshBuilder leg = tube.Build();
    leg.Bind([&](const Vec3& at) { return LegShares(figure, side, tube.Along(at)); });
    return leg;
}

MeshBuilder BuildShoe(const Figure& figure, float side) {
    const float k = figure.scale, length = figure.shape.foot, heel = -0.24f * length;
    const auto at = [&](float fraction, float halfWidth, float middle, float top) {
        return Section{heel + fraction * length, halfWidth * k, top * k, middle * k, middle * k, 2.6f};
    };
    // Along the foot from heel to toe; each ring's middle is as high as its lowest point is deep, so the sole is flat.
    const Tube tube{
        .origin = {side * figure.joints.legApart, 0, 0},
        .axis = kForward,
        .front = kUp,
        .sections = {at(0, 0.024f, 0.04f, 0.03f), at(0.22f, 0.042f, 0.052f, 0.055f), at(0.42f, 0.045f, 0.042f, 0.038f),
                     at(0.68f, 0.048f, 0.03f, 0.026f), at(0.9f, 0.04f, 0.025f, 0.019f), at(1, 0.014f, 0.02f, 0.006f)},
        .bands = {{1e3f, figure.outfit.shoeColor}},
        .sides = 8};
    const Color sole = figure.outfit.shoeColor.Shaded(0.62f);
    const float soleTop = 0.012f * k, ankle = figure.joints.ankle;
    MeshBuilder shoe = tube.Build();
    shoe.Paint([&](const Vec3& p) { return p.y < soleTop ? sole : figure.outfit.shoeColor; });
    shoe.Bind([&](const Vec3& p) -> Shares {
        const float shin = 0.6f * Ease(ankle - 0.01f * k, ankle + 0.03f * k, p.y);
        return {{BoneIndex(Sided(side, Bone::LeftLowerLeg, Bone::RightLowerLeg)), shin},
                {BoneIndex(Sided(side, Bone::LeftFoot, Bone::RightFoot)), 1 - shin}};
    });
    return shoe;
}

}  // namespace kiramo::People
