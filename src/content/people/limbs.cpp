#include <cmath>

#include "content/people/figure.h"

// Arms, hands, legs and shoes. Each limb starts in a ball round its top joint, hidden in the trunk, so that it turns
// there without opening a gap, and blends from bone to bone across its other joints.

namespace kiramo::People {

namespace {
Bone Sided(float side, Bone left, Bone right) {
    return side < 0 ? left : right;
}

/// Degrees by which a relaxed hand bends in toward the body, and by which its palm turns from the body toward the
/// back.
constexpr float kWristBend = 14, kPalmTurn = 28;

/// How far along a hand its knuckles lie, and its fingers start, inside the palm; how much they curl toward the palm.
constexpr float kKnuckles = 0.6f, kFingersFrom = 0.52f, kFingerCurl = 0.12f;
/// How far along a finger or the thumb its tip begins to round off, and how far the tip rises past there, as a part of
/// its width: low, for a blunt tip.
constexpr float kFingertip = 0.92f, kTipRise = 0.8f;
/// Each finger, from the first, beside the thumb, to the little one: how far across the hand from its middle, as a
/// part of its breadth, and how long, as a part of the longest.
struct Finger {
    float across, length;
};
constexpr Finger kFingers[] = {{0.6f, 0.93f}, {0.2f, 1}, {-0.2f, 0.94f}, {-0.6f, 0.8f}};

Section Round(float at, float radius, float forward = 0) {
    return {at, radius, radius, radius, forward};
}

/// A tube through the sections of `tube`, open at its root, which lies in the palm, and closed beyond its last ring by
/// a low point `beyond` past it: a finger or a thumb that ends in a blunt, rounded tip, neither open nor pointed. Its
/// corners are shared, so that it shades round.
MeshBuilder Tipped(const Tube& tube, float beyond) {
    MeshBuilder built;
    std::vector<Vec3> at;
    const auto add = [&](const Vec3& point) {
        at.push_back(point);
        return built.AddVertex({.position = point});
    };
    const auto sides = static_cast<std::size_t>(tube.sides);
    std::vector<std::vector<int>> rings;
    for (const Section& section : tube.sections) {
        std::vector<int>& ring = rings.emplace_back();
        for (std::size_t side = 0; side < sides; ++side)
            ring.push_back(add(tube.PointAt(section, 2 * kPi * static_cast<float>(side) / static_cast<float>(sides))));
    }
    const int point = add(tube.origin + tube.axis * (tube.sections.back().at + beyond));
    // Each face wound to face out, away from the axis.
    const auto face = [&](int a, int b, int c) {
        const Vec3 pa = at[static_cast<std::size_t>(a)], pb = at[static_cast<std::size_t>(b)],
                   pc = at[static_cast<std::size_t>(c)];
        const Vec3 middle = (pa + pb + pc) / 3.0f;
        const Vec3 axis = tube.origin + tube.axis * glm::dot(middle - tube.origin, tube.axis);
        if (glm::dot(glm::cross(pb - pa, pc - pa), middle - axis) >= 0)
            built.AddTriangle(a, b, c);
        else
            built.AddTriangle(a, c, b);
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (std::size_t side = 0; side < sides; ++side) {
            const std::size_t next = (side + 1) % sides;
            face(rings[r][side], rings[r][next], rings[r + 1][next]);
            face(rings[r][side], rings[r + 1][next], rings[r + 1][side]);
        }
    for (std::size_t side = 0; side < sides; ++side) face(rings.back()[side], rings.back()[(side + 1) % sides], point);
    const Color skin = tube.bands.empty() ? kWhite : tube.bands.back().color;
    return built.Smooth(180).Paint(skin);
}
}  // namespace

std::vector<Section> ArmSections(const Figure& figure) {
    const BodyShape& s = figure.shape;
    const float k = figure.scale, upper = figure.joints.upperArm, reach = upper + figure.joints.lowerArm;
    const float ball = s.upperArm;
    // The top of the arm is a dome that tucks into the trunk, so that the sleeve rounds over the shoulder rather than
    // standing out of it at a corner.
    return {
        Round(-ball * 0.55f, ball * 0.45f),
        Round(-ball * 0.25f, ball * 0.9f),
        Round(0.02f * k, ball),
        Round(upper - 0.02f * k, s.elbow * 1.06f),
        Round(upper + 0.02f * k, s.elbow),
        Round(upper + figure.joints.lowerArm * 0.35f, s.elbow * 1.1f),
        Round(reach + 0.018f * k, s.wrist * 0.75f),
    };
}

MeshBuilder PawOnWrist(const Tube& paw, float side, float scale) {
    MeshBuilder built = paw.Build();
    const Bone lower = side < 0 ? Bone::LeftLowerArm : Bone::RightLowerArm;
    const Bone hand = side < 0 ? Bone::LeftHand : Bone::RightHand;
    built.Bind([&](const Vec3& at) -> Shares {
        const float onHand = Ease(-0.02f * scale, 0.01f * scale, paw.Along(at));
        return {{BoneIndex(lower), 1 - onHand}, {BoneIndex(hand), onHand}};
    });
    return built;
}

Shares ArmShares(const Figure& figure, float side, float along) {
    const float k = figure.scale, upper = figure.joints.upperArm, reach = upper + figure.joints.lowerArm;
    const float fromShoulder = Ease(-0.045f * k, 0.02f * k, along),
                elbow = Ease(upper - 0.035f * k, upper + 0.035f * k, along);
    const float wrist = Ease(reach - 0.025f * k, reach + 0.01f * k, along);
    return {{BoneIndex(Sided(side, Bone::LeftShoulder, Bone::RightShoulder)), 1 - fromShoulder},
            {BoneIndex(Sided(side, Bone::LeftUpperArm, Bone::RightUpperArm)), fromShoulder * (1 - elbow)},
            {BoneIndex(Sided(side, Bone::LeftLowerArm, Bone::RightLowerArm)), fromShoulder * elbow * (1 - wrist)},
            {BoneIndex(Sided(side, Bone::LeftHand, Bone::RightHand)), fromShoulder * elbow * wrist}};
}

MeshBuilder BuildArm(const Figure& figure, float side) {
    const Outfit& outfit = figure.outfit;
    const float k = figure.scale, upper = figure.joints.upperArm, reach = upper + figure.joints.lowerArm;
    std::vector<Section> sections = ArmSections(figure);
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
    arm.Bind([&](const Vec3& at) { return ArmShares(figure, side, tube.Along(at)); });
    return arm;
}

MeshBuilder BuildHand(const Figure& figure, float side) {
    const BodyShape& s = figure.shape;
    const float k = figure.scale, length = s.hand, breadth = length * 0.25f, thickness = length * 0.12f;
    // The back of the hand is drawn fuller than life, as a drawn hand is: seen edge-on, hanging at the side or
    // swinging past the camera, it still reads as a hand and not as a sliver. The palm, toward the body, is not.
    const float back = thickness * 1.6f;
    // A relaxed hand bends in a little at the wrist; the fingers lie together and curl gently toward the palm.
    const Vec3 arm = figure.ArmAxis(side), inward = side * glm::cross(arm, kForward);
    const float bend = Radians(kWristBend);
    const Vec3 axis = arm * std::cos(bend) + inward * std::sin(bend);
    // The palm faces the thigh and turns a little toward the back, as a hanging hand's does: from in front the back
    // of the hand shows in part, and not only its edge.
    const Vec3 palm =
        glm::angleAxis(Radians(side * kPalmTurn), axis) * (inward * std::cos(bend) - arm * std::sin(bend));
    // The palm, to the knuckles, and four fingers from there that lie side by side, a little apart, and curl in a
    // little toward the palm: a hand, and not a mitten. Each finger is a three-sided taper, shaded round, that closes
    // in a rounded tip; its root is in the palm.
    const Tube hand{
        .origin = figure.Wrist(side),
        .axis = axis,
        .front = palm,
        .sections = {{-0.02f * k, s.wrist * 1.02f, s.wrist * 0.9f, s.wrist * 0.9f},
                     {length * 0.32f, breadth, thickness, back * 0.9f, 0, 2.6f},
                     {length * kKnuckles, breadth * 0.96f, thickness * 0.82f, back * 0.82f, thickness * 0.3f, 2.5f}},
        .bands = {{1e3f, figure.skin}},
        .sides = 6};
    MeshBuilder built = hand.Build();
    Vec3 across = Normalized(glm::cross(axis, palm));
    if (glm::dot(across, kForward) < 0) across = -across;
    for (const Finger& finger : kFingers) {
        const float reach = (1 - kFingersFrom) * length * finger.length;
        const Vec3 along = Normalized(axis + palm * kFingerCurl);
        const float tipWidth = breadth * 0.2f;  // Where the tip begins to round off.
        const Tube tube{.origin = figure.Wrist(side) + axis * (length * kFingersFrom) + palm * (thickness * 0.3f) +
                                  across * (breadth * finger.across),
                        .axis = along,
                        .front = Normalized(palm - along * glm::dot(palm, along)),
                        .sections = {{0, breadth * 0.25f, thickness * 0.62f, back * 0.62f},
                                     {reach * kFingertip, tipWidth, thickness * 0.46f, back * 0.42f}},
                        .bands = {{1e3f, figure.skin}},
                        .sides = 3,
                        .capped = false};
        built.Append(Tipped(tube, tipWidth * kTipRise));
    }

    // The thumb lies along the front of the palm, tucked in beside the first finger.
    const Vec3 thumbAxis = Normalized(axis * 0.88f + kForward * 0.2f + palm * 0.32f);
    const float thumb = length * 0.42f, radius = thickness * 0.62f;
    const Tube thumbTube{.origin = figure.Wrist(side) + axis * (length * 0.1f) + kForward * (breadth * 0.55f) +
                                   palm * (thickness * 0.35f),
                         .axis = thumbAxis,
                         .front = Normalized(glm::cross(glm::cross(thumbAxis, palm), thumbAxis)),
                         .sections = {Round(-0.01f * k, radius), Round(thumb * kFingertip, radius * 0.8f)},
                         .bands = {{1e3f, figure.skin}},
                         .sides = 4,
                         .capped = false};
    built.Append(Tipped(thumbTube, radius * 0.8f * kTipRise));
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
    // The knee in front and the calf behind give the leg its shape from the side.
    return {
        Round(-0.05f * k, s.thigh * 0.75f),
        {0.03f * k, s.thigh, s.thigh * 1.04f, s.thigh * 1.05f},
        Round(thigh * 0.84f, s.knee * 1.08f),
        {thigh + 0.01f * k, s.knee * 1.02f, s.knee * 1.12f, s.knee * 0.92f},
        {thigh + shin * 0.3f, s.calf, s.calf * 0.9f, s.calf * 1.25f},
        Round(thigh + shin * 0.82f, s.ankle * 1.1f),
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

/// How far down the thigh the shorts beneath a skirt reach: nearly to the knee, so that a hem lifted by a running
/// stride shows them, and not the thigh.
constexpr float kShortsUnderSkirt = 0.85f;

MeshBuilder BuildLeg(const Figure& figure, float side) {
    const Proportions& j = figure.joints;
    const Outfit& outfit = figure.outfit;
    const float k = figure.scale, thigh = j.hip - j.knee, reach = j.hip - j.ankle;
    std::vector<Section> sections = LegSections(figure);

    // From the top down: the trousers or shorts, bare skin, then socks; the shoe covers the foot.
    const bool skirt = outfit.HasSkirt();
    float hem = reach - 0.02f * k;
    if (outfit.bottom == Outfit::Bottom::KneeShorts) hem = thigh - 0.05f * k;
    // A swimsuit's legs cover the knees.
    if (outfit.bottom == Outfit::Bottom::SwimShorts) hem = thigh + 0.035f * k;
    if (skirt) hem = thigh * kShortsUnderSkirt;
    // Under a skirt they are its own cloth in shadow, so that a glimpse of them reads as more skirt.
    const Color shorts = skirt ? outfit.bottomColor.Shaded(0.35f) : outfit.bottomColor;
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

/// Where a slipper's satin comes over the foot, as a part of the foot's length from the heel; and how high it comes
/// up the sides behind that, in metres for a boy.
constexpr float kSlipperToes = 0.6f, kSlipperSides = 0.016f;
constexpr float kSlipperSoleShade = 0.88f;

MeshBuilder BuildShoe(const Figure& figure, float side) {
    const float k = figure.scale, length = figure.shape.foot, heel = -0.24f * length;
    const auto at = [&](float fraction, float halfWidth, float middle, float top, float squareness = 2.6f) {
        return Section{heel + fraction * length, halfWidth * k, top * k, middle * k, middle * k, squareness};
    };
    // A school shoe, along the foot from heel to toe: a heel rounded off behind, a collar that rises round the heel and
    // the ankle and dips over the instep, and a full, high, round toe that turns up a touch off the floor, as a drawn
    // shoe's does: with a toe half as high as the instep, it read from aside as a long flat slab. Each ring's middle is
    // as high as its lowest point is deep, so that the sole is flat, but for the toe's.
    Section toe = at(1, 0.03f, 0.022f, 0.015f, 2.1f);
    toe.back = 0.018f * k;
    const Tube tube{.origin = {side * figure.joints.legApart, 0, 0},
                    .axis = kForward,
                    .front = kUp,
                    .sections = {at(0, 0.025f, 0.028f, 0.015f, 2.2f), at(0.1f, 0.036f, 0.034f, 0.032f),
                                 at(0.38f, 0.041f, 0.036f, 0.034f), at(0.64f, 0.046f, 0.03f, 0.025f),
                                 at(0.86f, 0.044f, 0.028f, 0.024f, 2.3f), toe},
                    .bands = {{1e3f, figure.outfit.shoeColor}},
                    .sides = 8};
    const Color sole = figure.outfit.shoeColor.Shaded(0.62f);
    const float soleTop = 0.008f * k, ankle = figure.joints.ankle;
    MeshBuilder shoe = tube.Build();
    // The sole is thin, and thicker under the heel.
    const float heelTop = 0.02f * k, heelEnd = heel + 0.22f * length;
    // A slipper has no heel, and is cut low: over the instep and up round the heel the tights show, and the satin
    // covers the toes and comes up the sides only so far. From in front, a heel lifted in the stride then shows the
    // tights down the top of the foot to a cap over the toes, and not a tall block of satin up to the ankle.
    const bool slipper = figure.outfit.Has(Outfit::Slippers);
    const float toes = heel + kSlipperToes * length, sides = kSlipperSides * k;
    shoe.Paint([&](const Vec3& p) {
        if (slipper) {
            // Its sole is soft, and hardly darker than the satin.
            if (p.y < soleTop) return figure.outfit.shoeColor.Shaded(kSlipperSoleShade);
            return p.z < toes && p.y > sides ? figure.outfit.sockColor : figure.outfit.shoeColor;
        }
        return p.y < soleTop || (p.y < heelTop && p.z < heelEnd) ? sole : figure.outfit.shoeColor;
    });
    shoe.Bind([&](const Vec3& p) -> Shares {
        const float shin = 0.6f * Ease(ankle - 0.01f * k, ankle + 0.03f * k, p.y);
        return {{BoneIndex(Sided(side, Bone::LeftLowerLeg, Bone::RightLowerLeg)), shin},
                {BoneIndex(Sided(side, Bone::LeftFoot, Bone::RightFoot)), 1 - shin}};
    });
    return shoe;
}

}  // namespace kiramo::People
