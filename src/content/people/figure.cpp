#include "content/people/figure.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/kits/solids.h"

namespace kiramo::People {

namespace {
// Slim and youthful; the grown-ups broader, the girls and women narrower in the shoulder and fuller in the hip.
const BodyShape kBoyShape{.hips = 0.150f,
                          .hipDepth = 0.103f,
                          .waist = 0.132f,
                          .waistDepth = 0.094f,
                          .chest = 0.150f,
                          .chestDepth = 0.110f,
                          .shoulders = 0.158f,
                          .neck = 0.047f,
                          .thigh = 0.074f,
                          .knee = 0.050f,
                          .calf = 0.053f,
                          .ankle = 0.034f,
                          .upperArm = 0.044f,
                          .elbow = 0.036f,
                          .wrist = 0.029f,
                          .hand = 0.138f,
                          .foot = 0.245f};
const BodyShape kGirlShape{.hips = 0.148f,
                           .hipDepth = 0.105f,
                           .waist = 0.112f,
                           .waistDepth = 0.087f,
                           .chest = 0.128f,
                           .chestDepth = 0.099f,
                           .shoulders = 0.136f,
                           .neck = 0.042f,
                           .thigh = 0.070f,
                           .knee = 0.046f,
                           .calf = 0.049f,
                           .ankle = 0.031f,
                           .upperArm = 0.038f,
                           .elbow = 0.032f,
                           .wrist = 0.026f,
                           .hand = 0.125f,
                           .foot = 0.225f};
const BodyShape kManShape{.hips = 0.165f,
                          .hipDepth = 0.116f,
                          .waist = 0.155f,
                          .waistDepth = 0.112f,
                          .chest = 0.178f,
                          .chestDepth = 0.125f,
                          .shoulders = 0.183f,
                          .neck = 0.049f,
                          .thigh = 0.082f,
                          .knee = 0.055f,
                          .calf = 0.058f,
                          .ankle = 0.038f,
                          .upperArm = 0.050f,
                          .elbow = 0.041f,
                          .wrist = 0.033f,
                          .hand = 0.154f,
                          .foot = 0.270f};
const BodyShape kWomanShape{.hips = 0.160f,
                            .hipDepth = 0.112f,
                            .waist = 0.122f,
                            .waistDepth = 0.094f,
                            .chest = 0.140f,
                            .chestDepth = 0.105f,
                            .shoulders = 0.146f,
                            .neck = 0.044f,
                            .thigh = 0.074f,
                            .knee = 0.048f,
                            .calf = 0.051f,
                            .ankle = 0.033f,
                            .upperArm = 0.040f,
                            .elbow = 0.034f,
                            .wrist = 0.027f,
                            .hand = 0.133f,
                            .foot = 0.235f};
const BodyShape kChildShape{.hips = 0.118f,
                            .hipDepth = 0.094f,
                            .waist = 0.116f,
                            .waistDepth = 0.096f,
                            .chest = 0.118f,
                            .chestDepth = 0.092f,
                            .shoulders = 0.114f,
                            .neck = 0.036f,
                            .thigh = 0.057f,
                            .knee = 0.040f,
                            .calf = 0.041f,
                            .ankle = 0.028f,
                            .upperArm = 0.032f,
                            .elbow = 0.028f,
                            .wrist = 0.023f,
                            .hand = 0.094f,
                            .foot = 0.170f};

/// How far either side of a hem the cloth steps out over what it covers.
constexpr float kHemLip = 0.0015f;  // Metres.
/// Two rings this far apart, along a tube, mark a sharp change of colour.
constexpr float kSeam = 0.001f;  // Metres.
/// A ring closer than this to an edge of colour is moved onto it.
constexpr float kSnap = 0.01f;  // Metres.
/// The least distance kept between one ring of the trunk and the next.
constexpr float kLeastRise = 0.004f;
/// A jacket worn over a skirt ends this far below the waist, covering the skirt's waistband.
constexpr float kShortJacketDrop = 0.045f;  // Metres, for a boy.
/// Shades the tubes smoothly over all but the sharpest bends.
constexpr float kCreaseDegrees = 75;
/// How much of the trunk below the hips goes with a thigh: behind, and in front, which this far forward of the middle
/// is wholly in front, in metres for a boy.
constexpr float kSeatFollows = 0.5f, kLapFollows = 0.9f, kFrontOfTheHips = 0.06f;

Section Between(const Section& a, const Section& b, float at) {
    const float t = a.at == b.at ? 0 : (at - a.at) / (b.at - a.at);
    return {at,
            Lerp(a.halfWidth, b.halfWidth, t),
            Lerp(a.front, b.front, t),
            Lerp(a.back, b.back, t),
            Lerp(a.forward, b.forward, t),
            Lerp(a.squareness, b.squareness, t)};
}

float Superellipse(float fraction, float squareness) {
    return std::pow(1 - std::pow(std::min(std::abs(fraction), 0.98f), squareness), 1 / squareness);
}
}  // namespace

Section SectionAt(const std::vector<Section>& sections, float at) {
    if (at <= sections.front().at) return sections.front();
    if (at >= sections.back().at) return sections.back();
    const auto next = std::ranges::find_if(sections, [&](const Section& s) { return s.at > at; });
    return Between(*(next - 1), *next, at);
}

void AddHem(std::vector<Section>& sections, float at, float extra, bool clothBefore) {
    Section cloth = SectionAt(sections, clothBefore ? at - kHemLip : at + kHemLip);
    const Section under = SectionAt(sections, clothBefore ? at + kHemLip : at - kHemLip);
    cloth.halfWidth += extra;
    cloth.front += extra;
    cloth.back += extra;
    std::erase_if(sections, [&](const Section& s) { return std::abs(s.at - at) <= kHemLip; });
    const auto place = std::ranges::upper_bound(sections, at, {}, &Section::at);
    const std::array pair = clothBefore ? std::array{cloth, under} : std::array{under, cloth};
    sections.insert(place, pair.begin(), pair.end());
}

const BodyShape& ShapeOf(Build build) {
    switch (build) {
        case Build::Boy: return kBoyShape;
        case Build::Girl: return kGirlShape;
        case Build::Man: return kManShape;
        case Build::Woman: return kWomanShape;
        case Build::Child: return kChildShape;
    }
    return kBoyShape;
}

float Ease(float from, float to, float value) {
    const float t = Fraction(from, to, value);
    return t * t * (3 - 2 * t);
}

Figure::Figure(Build build, const Outfit& outfit, const Color& skin)
    : build(build),
      joints(ProportionsOf(build)),
      shape(ShapeOf(build)),
      outfit(outfit),
      skin(skin),
      scale(joints.hip / ProportionsOf(Build::Boy).hip) {}

Vec3 Figure::ArmAxis(float side) const {
    const float drop = Radians(kArmDrop);
    return {side * std::cos(drop), -std::sin(drop), 0};
}

float Figure::TopHem() const {
    using enum Outfit::Top;
    if (outfit.Has(Outfit::Belt)) return joints.hip + 0.035f * scale;  // Tucked in.
    switch (outfit.top) {
        case Blazer:
        case Suit:
        case HighCollar:
        case Police:
            // Over a skirt a jacket is cut short, just past the waistband.
            return outfit.HasSkirt() ? joints.spine - kShortJacketDrop * scale : joints.hip - 0.065f * scale;
        case Sailor: return joints.spine - 0.02f * scale;
        case TShirt:
            // A track top comes down over the hips.
            if (outfit.bottom == Outfit::Bottom::TrackTrousers) return joints.hip - 0.055f * scale;
            [[fallthrough]];
        case Polo:
        case Apron:
            // Tucked into a skirt, which covers its hem.
            return outfit.HasSkirt() ? joints.spine - 0.02f * scale : joints.hip - 0.03f * scale;
    }
    return joints.hip;
}

Vec3 Tube::PointAt(const Section& section, float radians) const {
    const float s = std::sin(radians), c = std::cos(radians), power = 2 / section.squareness;
    const float x = section.halfWidth * std::copysign(std::pow(std::abs(s), power), s);
    const float z = section.forward + (c > 0 ? -section.back : section.front) * std::pow(std::abs(c), power);
    return origin + axis * section.at + glm::cross(axis, front) * x + front * z;
}

MeshBuilder Tube::Build() const {
    std::vector<Section> rings = sections;
    for (std::size_t band = 0; band + 1 < bands.size(); ++band) {
        const float edge = bands[band].until;
        if (edge <= rings.front().at || edge >= rings.back().at) continue;
        // A ring just beside the edge moves onto it, rather than three rings crowding together.
        const auto nearest =
            std::ranges::min_element(rings, {}, [&](const Section& s) { return std::abs(s.at - edge); });
        if (nearest != rings.begin() && nearest + 1 != rings.end() && std::abs(nearest->at - edge) < kSnap &&
            std::abs(nearest->at - edge) >= kSeam) {
            const float onEdge = nearest->at < edge ? edge - kSeam : edge + kSeam;
            *nearest = SectionAt(rings, onEdge);
            nearest->at = onEdge;
        }
        for (const float at : {edge - kSeam, edge + kSeam}) {
            const bool near = std::ranges::any_of(rings, [&](const Section& s) { return std::abs(s.at - at) < kSeam; });
            if (near) continue;
            const Section ring = SectionAt(rings, at);
            rings.insert(std::ranges::upper_bound(rings, at, {}, &Section::at), ring);
        }
    }
    std::vector<std::vector<Vec3>> points;
    for (const Section& ring : rings) {
        std::vector<Vec3>& row = points.emplace_back();
        for (int side = 0; side < sides; ++side)
            row.push_back(PointAt(ring, 2 * kPi * side / static_cast<float>(sides)));
    }
    MeshBuilder tube = Solids::Loft(points, capped ? Solids::Ends::Capped : Solids::Ends::Open, kCreaseDegrees);
    tube.Paint([&](const Vec3& at) {
        const float along = Along(at);
        for (const Band& band : bands)
            if (along < band.until) return band.color;
        return bands.empty() ? kWhite : bands.back().color;
    });
    return tube;
}

float NeckBase(const Figure& figure) {
    // Below where the head closes round the neck.
    const float underHead = figure.FaceHeight() - 0.065f * figure.joints.headScale;
    return std::min(std::max(figure.joints.neck, figure.joints.shoulder) + 0.045f * figure.scale, underHead);
}

std::vector<Section> TrunkSections(const Figure& figure) {
    const Proportions& j = figure.joints;
    const BodyShape& s = figure.shape;
    const float k = figure.scale, neckBase = NeckBase(figure);
    const float neckTop = figure.FaceHeight() - 0.025f * j.headScale, neckForward = figure.NeckForward();
    const Section waist{j.spine, s.waist, s.waistDepth, s.waistDepth * 0.86f};
    // Fuller in profile than across: the chest rounds out in front and the shoulder blades behind, so that from aside a
    // body is a body and not a board.
    const Section chest{j.chest, s.chest, s.chestDepth * 1.14f, s.chestDepth * 0.98f};
    // In profile: a seat behind the hips, the small of the back, the chest in front and the shoulder blades behind.
    // Across, the shoulders slope from the neck and round over onto the arms.
    std::vector<Section> wanted{
        {j.hip - 0.085f * k, s.hips * 0.82f, s.hipDepth * 0.8f, s.hipDepth * 0.85f},
        {j.hip - 0.04f * k, s.hips * 0.97f, s.hipDepth * 0.88f, s.hipDepth * 1.02f},
        {j.hip + 0.02f * k, s.hips, s.hipDepth * 0.9f, s.hipDepth * 1.08f},
        waist,
        chest,
        {Lerp(j.chest, j.shoulder, 0.55f), Lerp(s.chest, s.shoulders, 0.6f), s.chestDepth * 1.02f,
         s.chestDepth * 1.04f},
        {j.shoulder - 0.015f * k, s.shoulders * 0.98f, s.chestDepth * 0.78f, s.chestDepth * 0.8f},
        {j.shoulder + 0.025f * k, j.shoulderApart * 0.95f, s.chestDepth * 0.66f, s.chestDepth * 0.66f,
         neckForward * 0.15f},
        {j.shoulder + 0.045f * k, j.shoulderApart * 0.62f, s.chestDepth * 0.55f, s.chestDepth * 0.55f,
         neckForward * 0.3f},
        {neckBase, s.neck * 1.2f, s.neck * 1.12f, s.neck * 1.12f, neckForward * 0.6f},
        {neckBase + 0.025f * k, s.neck, s.neck, s.neck, neckForward},
        {neckTop, s.neck * 0.6f, s.neck * 0.6f, s.neck * 0.6f, neckForward},
    };
    std::vector<Section> sections;
    for (Section section : wanted) {
        // Short necks squeeze the top rings together; keep them in order.
        if (!sections.empty()) section.at = std::max(section.at, sections.back().at + kLeastRise);
        section.squareness = section.at < neckBase ? 2.4f : 2;
        sections.push_back(section);
    }
    return sections;
}

Section TrunkAt(const Figure& figure, float y) {
    return SectionAt(ClothedTrunkSections(figure), y);
}

Vec3 OnTrunk(const Figure& figure, float x, float y, float lift, bool back) {
    const Section s = TrunkAt(figure, y);
    const float depth = (back ? s.back : s.front) * Superellipse(x / s.halfWidth, s.squareness) + lift;
    return {x, y, s.forward + (back ? -depth : depth)};
}

Shares TrunkShares(const Figure& figure, const Vec3& at) {
    const Proportions& j = figure.joints;
    const float k = figure.scale, y = at.y, side = at.x < 0 ? -1.0f : 1.0f;
    const float up1 = Ease(j.hip + 0.02f * k, j.spine + 0.04f * k, y);
    const float up2 = Ease(j.spine + 0.02f * k, j.chest + 0.02f * k, y);
    const float up3 = Ease(j.neck, j.neck + 0.045f * k, y);
    const float up4 = Ease(figure.FaceHeight() - 0.075f * j.headScale, figure.FaceHeight() - 0.04f * j.headScale, y);
    // The seat follows the thighs a little, and the tops of the shoulders the arms. In front, what lies below the hips
    // (a jacket's hem, the top of the trousers) goes with a thigh that lifts much further, so that a knee raised in a
    // stride carries the hem up with it rather than coming through it.
    const float front = Ease(0.0f, kFrontOfTheHips * k, at.z);
    const float leg = Lerp(
        kSeatFollows * Ease(j.hip + 0.01f * k, j.hip - 0.09f * k, y) * Ease(0.01f, j.legApart, std::abs(at.x)),
        kLapFollows * Ease(j.hip + 0.03f * k, j.hip - 0.05f * k, y) * Ease(0.0f, j.legApart * 0.6f, std::abs(at.x)),
        front);
    const float arm = 0.45f * Ease(0.11f * k, 0.03f * k, glm::distance(at, figure.Shoulder(side))) *
                      Ease(figure.shape.shoulders * 0.5f, figure.shape.shoulders * 0.9f, std::abs(at.x));
    const float trunk = 1 - leg - arm;
    const bool left = side < 0;
    return {
        {BoneIndex(Bone::Hips), trunk * (1 - up1)},
        {BoneIndex(Bone::Spine), trunk * up1 * (1 - up2)},
        {BoneIndex(Bone::Chest), trunk * up1 * up2 * (1 - up3)},
        {BoneIndex(Bone::Neck), trunk * up1 * up2 * up3 * (1 - up4)},
        {BoneIndex(Bone::Head), trunk * up1 * up2 * up3 * up4},
        {BoneIndex(left ? Bone::LeftUpperLeg : Bone::RightUpperLeg), leg},
        {BoneIndex(left ? Bone::LeftUpperArm : Bone::RightUpperArm), arm},
    };
}

MeshBuilder Sheet(const std::function<Vec3(float u, float v)>& place, int across, int down, const Vec3& outward,
                  const Color& color) {
    MeshBuilder sheet;
    for (int row = 0; row <= down; ++row)
        for (int column = 0; column <= across; ++column)
            sheet.AddVertex({place(column / static_cast<float>(across), row / static_cast<float>(down)), outward});
    const Vec3 du = place(0.6f, 0.5f) - place(0.4f, 0.5f), dv = place(0.5f, 0.6f) - place(0.5f, 0.4f);
    const bool flip = glm::dot(glm::cross(du, dv), outward) < 0;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            const int a = row * (across + 1) + column, b = a + 1, c = a + across + 1, d = c + 1;
            if (flip) {
                sheet.AddTriangle(a, c, b);
                sheet.AddTriangle(b, c, d);
            } else {
                sheet.AddTriangle(a, b, c);
                sheet.AddTriangle(b, d, c);
            }
        }
    }
    return sheet.Smooth(60).Paint(color);
}

}  // namespace kiramo::People
