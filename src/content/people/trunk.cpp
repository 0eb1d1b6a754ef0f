#include <cmath>

#include "content/kits/solids.h"
#include "content/people/figure.h"

// The trunk and neck in one tube, and the skirt that hangs from its waist.

namespace kiramo::People {

namespace {
/// A jacket stands this far out from what it covers at its hem, and a shirt this far.
constexpr float kJacketHang = 0.012f, kShirtHang = 0.005f;  // Metres, for a boy.
/// A skirt is as boxy as the trunk it hangs round, so that the trunk's corners stay inside it.
constexpr float kSkirtSquareness = 2.4f;
/// A skirt's rings are cut into this many pleats.
constexpr int kPleats = 10;
/// Below its waistband a skirt is this much wider than the hips, and at the hem this much wider still.
/// How far a skirt's hem follows the thigh behind it, at the front, the sides and the back.
constexpr float kFrontFollows = 0.97f, kSideFollows = 0.5f, kBackFollows = 0.85f;
/// The part of a skirt's length, from the waist, over which it comes to follow the thighs.
constexpr float kWaistband = 0.3f;
/// How far a skirt stands out from the trunk at its waistband and hips.
constexpr float kSkirtLift = 0.01f, kOverPleats = 0.012f;  // Metres, for a boy.
constexpr float kSkirtHipEase = 1.12f, kPleatedFlare = 1.32f, kStraightFlare = 1.2f;

bool IsJacket(Outfit::Top top) {
    using enum Outfit::Top;
    return top == Blazer || top == Suit || top == HighCollar || top == Police;
}

}  // namespace

Shares SkirtShares(const Figure& figure, const Vec3& at, float waist, float hem) {
    // Only the waistband stays with the trunk; below it the cloth drapes over a lifted thigh.
    const float down = Ease(0, kWaistband, Fraction(waist, hem, at.y));
    const Vec2 across{at.x, at.z - TrunkAt(figure, at.y).forward};
    // The front covers a thigh that lifts; the back, left to hang, does not rise as the thigh swings back.
    const float facing = glm::length(across) > 0 ? glm::normalize(across).y : 0;
    const float withThighs =
        down * (facing > 0 ? Lerp(kSideFollows, kFrontFollows, facing) : Lerp(kSideFollows, kBackFollows, -facing));
    const float left = Ease(0.025f * figure.scale, -0.025f * figure.scale, at.x);
    // Above the hips it bends with the trunk inside it, and below them it hangs from the hips.
    const float above = std::max(std::min(at.y, waist), figure.joints.hip + 0.02f * figure.scale);
    Shares shares = TrunkShares(figure, {at.x, above, at.z});
    for (MeshBuilder::BoneShare& share : shares) share.weight *= 1 - withThighs;
    shares.push_back({BoneIndex(Bone::LeftUpperLeg), withThighs * left});
    shares.push_back({BoneIndex(Bone::RightUpperLeg), withThighs * (1 - left)});
    return shares;
}
std::vector<Section> ClothedTrunkSections(const Figure& figure) {
    const Outfit& outfit = figure.outfit;
    const Proportions& j = figure.joints;
    const float k = figure.scale, hem = figure.TopHem();
    std::vector<Section> sections = TrunkSections(figure);
    if (outfit.Has(Outfit::Belt)) return sections;  // Tucked in.
    const bool jacket = IsJacket(outfit.top);
    const float hang = (jacket ? kJacketHang : kShirtHang) * k;
    AddHem(sections, hem, hang, false);
    // A jacket or shirt hangs straight down from the hips rather than following them in toward the crotch, and a
    // jacket over the top of a skirt.
    Section seat = SectionAt(sections, j.hip + 0.02f * k);
    if (jacket && outfit.HasSkirt()) {
        // Clear of the tips of the pleats, which stand out as the skirt flares.
        const float over = (kSkirtLift + kOverPleats) * k;
        seat.halfWidth = std::max(seat.halfWidth, figure.shape.hips * kSkirtHipEase + over);
        seat.front = seat.back = std::max(seat.front, figure.shape.hipDepth * kSkirtHipEase + over);
    }
    for (Section& section : sections) {
        if (section.at <= hem || section.at >= j.spine) continue;
        const float hangs = section.at < j.hip + 0.02f * k ? 1 : Fraction(j.spine, j.hip + 0.02f * k, section.at);
        section.halfWidth = std::max(section.halfWidth, Lerp(section.halfWidth, seat.halfWidth + hang, hangs));
        section.front = std::max(section.front, Lerp(section.front, seat.front + hang, hangs));
        section.back = std::max(section.back, Lerp(section.back, seat.back + hang, hangs));
    }
    return sections;
}

MeshBuilder BuildTrunk(const Figure& figure) {
    const Outfit& outfit = figure.outfit;
    const float k = figure.scale, hem = figure.TopHem();
    const std::vector<Section> sections = ClothedTrunkSections(figure);
    const Color below = outfit.HasSkirt() ? outfit.bottomColor.Shaded(0.55f) : outfit.bottomColor;
    const Color body = outfit.top == Outfit::Top::Apron ? outfit.shirtColor : outfit.topColor;
    const Tube tube{.origin = {},
                    .axis = kUp,
                    .front = kForward,
                    .sections = sections,
                    .bands = {{hem, below}, {NeckBase(figure) - 0.006f * k, body}, {1e3f, figure.skin}},
                    .sides = 12};
    MeshBuilder trunk = tube.Build();
    trunk.Bind([&](const Vec3& at) { return TrunkShares(figure, at); });
    return trunk;
}

MeshBuilder BuildSkirt(const Figure& figure) {
    const Outfit& outfit = figure.outfit;
    if (!outfit.HasSkirt()) return {};
    const Proportions& j = figure.joints;
    const BodyShape& s = figure.shape;
    const float k = figure.scale, hips = j.hip - 0.02f * k, hem = j.knee - 0.01f * k;
    const float waist = j.spine - 0.005f * k;
    const bool pleated = outfit.bottom == Outfit::Bottom::PleatedSkirt;
    const float flare = pleated ? kPleatedFlare : kStraightFlare;
    const int sides = pleated ? 2 * kPleats : 20;

    // Each ring is an ellipse round the trunk; a pleated one folds in at every other point.
    const auto ring = [&](float y, float halfWidth, float depth, float fold) {
        const float forward = TrunkAt(figure, y).forward;
        std::vector<Vec3> points;
        for (int side = 0; side < sides; ++side) {
            // Half a step round, so that no point sits on the middle of the front and each follows one thigh.
            const float angle = 2 * kPi * (side + 0.5f) / static_cast<float>(sides), in = side % 2 == 1 ? 1 - fold : 1;
            const float s = std::sin(angle), c = std::cos(angle), power = 2 / kSkirtSquareness;
            points.push_back({halfWidth * in * std::copysign(std::pow(std::abs(s), power), s), y,
                              forward - depth * in * std::copysign(std::pow(std::abs(c), power), c)});
        }
        return points;
    };
    const Section top = TrunkAt(figure, waist);
    const float lift = kSkirtLift * k;
    std::vector<std::vector<Vec3>> rings{ring(waist, top.halfWidth + lift, (top.front + top.back) / 2 + lift, 0)};
    if (waist > hips + 0.01f * k)
        rings.push_back(
            ring(hips, s.hips * kSkirtHipEase + lift, s.hipDepth * kSkirtHipEase + lift, pleated ? 0.04f : 0));
    rings.push_back(
        ring(hem, s.hips * kSkirtHipEase * flare, s.hipDepth * kSkirtHipEase * flare * 1.1f, pleated ? 0.07f : 0));
    const Color cloth = outfit.bottomColor, fold = cloth.Shaded(0.82f);
    MeshBuilder skirt = Solids::Loft(rings, Solids::Ends::Open, pleated ? 25 : 70);
    skirt.Paint([&](const Vec3& at) {
        // Which point of its ring a vertex came from, by its angle round the middle from the back.
        const float angle = std::atan2(at.x / s.hips, -(at.z - TrunkAt(figure, at.y).forward) / s.hipDepth);
        const long point = std::lround(angle / (2 * kPi / static_cast<float>(sides)) - 0.5f);
        return pleated && point % 2 != 0 ? fold : cloth;
    });
    // A lining in the lower half, so that a lifted hem shows cloth inside.
    MeshBuilder lining = Solids::Loft({rings[rings.size() - 2], rings.back()}, Solids::Ends::Open, 70);
    lining.Scale({0.985f, 1, 0.985f}).TurnInsideOut().Paint(fold.Shaded(0.8f));
    skirt.Append(lining);
    skirt.Bind([&](const Vec3& at) { return SkirtShares(figure, at, waist, hem); });
    return skirt;
}

}  // namespace kiramo::People
