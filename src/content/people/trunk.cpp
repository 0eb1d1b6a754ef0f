#include <array>
#include <cmath>

#include "content/kits/solids.h"
#include "content/people/figure.h"
#include "content/people/skirt_bones.h"

// The trunk and neck in one tube, and the skirt that hangs from its waist.

namespace kiramo::People {

namespace {
/// A jacket stands this far out from what it covers at its hem, and a shirt this far.
constexpr float kJacketHang = 0.012f, kShirtHang = 0.005f;  // Metres, for a boy.
/// How much of the way from the seat back to what it covers a jacket's back comes in by its hem.
constexpr float kJacketBackFallsIn = 0.6f;
/// A skirt is as boxy as the trunk it hangs round, so that the trunk's corners stay inside it.
constexpr float kSkirtSquareness = 2.4f;
/// A pleated skirt is cut into knife pleats, each folded the same way round and each hanging on a column of its own.
constexpr int kPleats = SkirtBones::kColumns;
/// A plain skirt is cut into this many strips round.
constexpr int kPlainSides = 18;
/// The part of a pleat's width taken by the step where it folds under the next.
constexpr float kPleatStep = 0.06f;
/// Where two faces of a pleated skirt meet at more than this many degrees, each keeps its own light. Rounded together
/// across a sharper bend, a corner of a pleat's face can take the light of the face beside it, and as the columns
/// swing in the stride it turns from the light and shows as a dark wedge on the lit cloth.
constexpr float kPleatCrease = 20;
/// How much darker a pleat's face is where it tucks under, and its step.
constexpr float kTuckShade = 0.8f, kStepShade = 0.66f;
/// How far down, as the sine of its slope below level, the seat of a one-piece suit is shaded as facing at the most.
constexpr float kMostDownward = 0.3f;
/// How far a pleat's fold tucks in under the next, as a part of the radius, at the hips and at the hem.
constexpr float kFoldAtHips = 0.04f, kFoldAtHem = 0.09f;
/// How far a skirt's hem follows the thigh behind it, at the front, the sides and the back. The sides go far enough
/// that on a lap they lie toward the knees rather than standing out from the hips as a sheet. The back follows less: a
/// thigh swung back turns what follows it up behind, and a back that went with it all the way would ride up over the
/// knee and stretch back with the leg into a wedge, where a skirt's back hangs and is only pushed out by the leg.
constexpr float kFrontFollows = 0.97f, kSideFollows = 0.65f, kBackFollows = 0.65f;
/// How much longer than at the front a skirt hangs at the middle of its back, in metres for a boy: over the seat it
/// hangs a little lower, which leaves it room to ride up as a thigh swings back and still cover the back of the knee.
constexpr float kBackHemDrop = 0.012f;
/// How much of the front's hem, where it reaches the knees, goes with the shins.
constexpr float kHemOverKnee = 0.45f, kHemBetweenKnees = 0.9f;
/// How much of the front's hem between the knees hangs from the hips.
constexpr float kHemHangsBetweenKnees = 0.4f;
/// The part of a skirt's length, from the waist, over which it comes to follow the thighs.
constexpr float kWaistband = 0.3f;
/// How much shorter that is in the middle of the front.
constexpr float kLapDrape = 0.7f;
/// How much less the middle of the front follows the thighs.
constexpr float kLapSag = 0;
/// How far a skirt stands out from the trunk at its waistband.
constexpr float kSkirtLift = 0.01f;  // Metres, for a boy.
/// Below its waistband a skirt is this much wider than the hips, and at the hem this much wider still.
constexpr float kSkirtHipEase = 1.12f, kPleatedFlare = 1.32f, kStraightFlare = 1.2f;
/// How much further a skirt stands off the seat than off the rest of the trunk, between the waist and the hips, in
/// metres for a boy: the seat rounds out there, and the pleats tuck in toward it.
constexpr float kOverSeat = 0.015f;
/// What a skirt covers keeps at least this far inside it, in metres for a boy.
constexpr float kUnderSkirt = 0.006f;
/// A jacket worn over a skirt stands this far out from it, and comes onto it from this far above its waistband, in
/// so many steps.
constexpr float kOverSkirt = 0.005f, kJacketEasesIn = 0.07f;  // Metres, for a boy.
constexpr int kJacketEaseSteps = 2;
/// A column that swings forward or back with a thigh in the stride tips whatever of its cloth faces that way toward the
/// ground, by as much of the thigh's swing as it follows: most at the sides, where a pleat's face or its step can face
/// well forward or back. Its light is worked out as though it faced up by at least that much of a stride's widest
/// swing, so that a face tipped no more than that does not drop into the shade in a wedge.
constexpr float kWidestStride = Radians(30);
/// How far in from a skirt its lining lies, as a part of the way out to it, at the hips and at the hem.
constexpr float kLiningInAtHips = 0.9f, kLiningInAtHem = 0.96f;
/// How dark the skirt's cloth is where it is sat on, under the seat.
constexpr float kSatOnShade = 0.75f;
/// How much further in every other pleat's edge, or a plain skirt's seam, draws the lining.
constexpr float kLiningFoldIn = 0.94f;
/// How dark a skirt's inside is, as a part of its cloth's colour, up at the hips and down at the hem.
constexpr float kLiningShadeAtHips = 0.42f, kLiningShadeAtHem = 0.7f;

bool IsJacket(Outfit::Top top) {
    using enum Outfit::Top;
    return top == Blazer || top == Suit || top == HighCollar || top == Police;
}

/// Where a skirt hangs: its waistband, the hips below which it falls free, and its hem.
struct SkirtLine {
    float waist, hips, hem;
    float Fold() const { return Lerp(waist, hem, SkirtBones::kFoldDown); }
};
SkirtLine SkirtLineOf(const Figure& figure) {
    const Proportions& j = figure.joints;
    const float k = figure.scale;
    return {j.spine - 0.005f * k, j.hip - 0.02f * k, j.knee - 0.01f * k};
}

/// The outside of a skirt at a height, to the tips of its pleats: close round the bare waist, eased over the hips,
/// then flaring to the hem. Its middle stands where the trunk's does.
Section SkirtOutside(const Figure& figure, float y) {
    const BodyShape& s = figure.shape;
    const SkirtLine line = SkirtLineOf(figure);
    const float lift = kSkirtLift * figure.scale;
    const Section top = SectionAt(TrunkSections(figure), line.waist);
    const float flare = figure.outfit.bottom == Outfit::Bottom::PleatedSkirt ? kPleatedFlare : kStraightFlare;
    const Vec2 atWaist{top.halfWidth + lift, (top.front + top.back) / 2 + lift};
    const Vec2 atHips{s.hips * kSkirtHipEase + lift, s.hipDepth * kSkirtHipEase + lift};
    const Vec2 atHem{s.hips * kSkirtHipEase * flare, s.hipDepth * kSkirtHipEase * flare * 1.1f};
    const bool aboveHips = y > line.hips && line.waist > line.hips + 0.01f * figure.scale;
    const Vec2 size = aboveHips ? Lerp(atHips, atWaist, Fraction(line.hips, line.waist, y))
                                : Lerp(atHips, atHem, Fraction(line.hips, line.hem, y));
    if (!aboveHips) return {y, size.x, size.y, size.y, top.forward, kSkirtSquareness};
    // Between the waist and the hips the seat rounds out faster than a straight run from one to the other: there the
    // skirt keeps its lift off the trunk, so that the shorts beneath do not show through between its pleats.
    const Section under = SectionAt(TrunkSections(figure), y);
    const float pleats = figure.outfit.bottom == Outfit::Bottom::PleatedSkirt ? 1 / (1 - kFoldAtHips) : 1;
    const float back =
        std::max(size.y, (under.back + top.forward - under.forward + lift) * pleats + kOverSeat * figure.scale);
    const float front = std::max(size.y, (under.front + under.forward - top.forward + lift) * pleats);
    return {y, std::max(size.x, (under.halfWidth + lift) * pleats), front, back, top.forward, kSkirtSquareness};
}

/// A point on a skirt's outside, at `round` turns from the middle of its back through its right side; `in` of 1 is
/// out at the tips of the pleats.
Vec3 SkirtPoint(const Figure& figure, float y, float round, float in = 1) {
    const Section outside = SkirtOutside(figure, y);
    const float angle = 2 * kPi * round, s = std::sin(angle), c = std::cos(angle), power = 2 / kSkirtSquareness;
    return {outside.halfWidth * in * std::copysign(std::pow(std::abs(s), power), s), y,
            outside.forward - outside.back * in * std::copysign(std::pow(std::abs(c), power), c)};
}
/// How much lower than at the front a skirt's hem hangs at `round`, and its fold in proportion.
float BackDrop(const Figure& figure, float round) {
    // Broadly across the back, so that seen from the side its middle does not hang down to a point.
    return kBackHemDrop * figure.scale * std::sqrt(std::max(std::cos(2 * kPi * round), 0.0f));
}
float DropAt(const Figure& figure, float y, float round) {
    const SkirtLine line = SkirtLineOf(figure);
    return BackDrop(figure, round) * std::clamp(Fraction(line.hips, line.hem, y), 0.0f, 1.0f);
}

/// How a point `round` turns round a skirt or an apron follows its columns (skirt_bones.h): `onColumns` of it goes
/// over to the upper or `lower` bones of the columns either side of it, and the rest stays with the trunk at the
/// height that the waistband, `waist`, or the seat allows.
Shares ColumnShares(const Figure& figure, const Vec3& at, float round, float onColumns, bool lower, float waist) {
    const float column = Wrap(round, 1) * SkirtBones::kColumns;
    const int first = static_cast<int>(column) % SkirtBones::kColumns, second = (first + 1) % SkirtBones::kColumns;
    const float t = column - std::floor(column);
    const auto bone = [&](int n) { return SkirtBoneIndex(n, lower); };
    Shares shares =
        TrunkShares(figure, {at.x, std::max(std::min(at.y, waist), figure.joints.hip + 0.02f * figure.scale), at.z});
    for (MeshBuilder::BoneShare& share : shares) share.weight *= 1 - onColumns;
    shares.push_back({bone(first), onColumns * (1 - t)});
    shares.push_back({bone(second), onColumns * t});
    return shares;
}

/// How a point of a skirt follows its columns: the waistband stays with the trunk, and below it the cloth goes over
/// to the upper bones of the columns either side of it by the hips, and to their lower bones at the fold.
Shares SkirtColumnShares(const Figure& figure, const Vec3& at) {
    const SkirtLine line = SkirtLineOf(figure);
    const Section outside = SkirtOutside(figure, std::clamp(at.y, line.hem, line.waist));
    const float power = kSkirtSquareness / 2;
    const float x = at.x / outside.halfWidth, z = (outside.forward - at.z) / outside.back;
    const float angle =
        std::atan2(std::copysign(std::pow(std::abs(x), power), x), std::copysign(std::pow(std::abs(z), power), z));
    return ColumnShares(figure, at, angle / (2 * kPi), Ease(line.waist, line.hips, at.y), at.y <= line.Fold() + 1e-4f,
                        line.waist);
}

}  // namespace

Shares ApronColumnShares(const Figure& figure, const Vec3& at, float round, float down) {
    // As a skirt's, but for its waist, which is the apron's own, tied over the shirt.
    const float waist = figure.joints.spine;
    return ColumnShares(figure, at, round, Ease(waist, SkirtLineOf(figure).hips, at.y),
                        down >= SkirtBones::kFoldDown - 1e-4f, waist);
}

std::vector<SkirtBones::Column> SkirtColumnsOf(const Figure& figure) {
    if (!figure.outfit.HasSkirt())
        return figure.outfit.top == Outfit::Top::Apron ? ApronColumnsOf(figure) : std::vector<SkirtBones::Column>{};
    const SkirtLine line = SkirtLineOf(figure);
    std::vector<SkirtBones::Column> columns;
    for (int n = 0; n < SkirtBones::kColumns; ++n) {
        const float round = static_cast<float>(n) / SkirtBones::kColumns;
        const auto at = [&](float y) { return SkirtPoint(figure, y, round) - kUp * DropAt(figure, y, round); };
        columns.push_back({at(line.waist), at(line.Fold()), at(line.hem)});
    }
    return columns;
}

SkirtBones::Leg SkirtLegOf(const Figure& figure) {
    // As far as the thigh and the knee stand out anywhere round them (LegSections), the knee in front.
    const BodyShape& s = figure.shape;
    return {s.thigh * 1.05f, s.knee * 1.06f, s.calf};
}

Shares SkirtShares(const Figure& figure, const Vec3& at, float waist, float hem, float between) {
    const Vec2 across{at.x, at.z - TrunkAt(figure, at.y).forward};
    // The front covers a thigh that lifts; the back, left to hang, does not rise as the thigh swings back.
    const float facing = glm::length(across) > 0 ? glm::normalize(across).y : 0;
    // Only the waistband stays with the trunk; below it the cloth drapes over a lifted thigh. In front it lies on
    // the lap from just under the waistband, so that a seated girl's skirt covers her thighs to the knees.
    const float band = kWaistband * (1 - kLapDrape * std::max(facing, 0.0f));
    const float down = Ease(0, band, Fraction(waist, hem, at.y));
    // Between the thighs the front sags a little, so that on a lap it dips into a fold rather than lying flat.
    const float sag = kLapSag * std::max(facing, 0.0f) * Ease(between * figure.scale * 3, 0, std::abs(at.x));
    float withThighs =
        down * (1 - sag) *
        (facing > 0 ? Lerp(kSideFollows, kFrontFollows, facing) : Lerp(kSideFollows, kBackFollows, -facing));
    const float left = Ease(between * figure.scale, -between * figure.scale, at.x);
    // Above the hips it bends with the trunk inside it, and below them it hangs from the hips.
    const float above = std::max(std::min(at.y, waist), figure.joints.hip + 0.02f * figure.scale);
    Shares shares = TrunkShares(figure, {at.x, above, at.z});
    for (MeshBuilder::BoneShare& share : shares) share.weight *= 1 - withThighs;
    // Over the knees the front's hem falls a little with the shins, so that a lifted knee draws it down in front
    // rather than holding it out level with the thigh.
    const float knee = figure.joints.knee, k = figure.scale;
    // Between the knees it falls further, and hangs down between them like cloth over a lap.
    const float middle = Ease(0.06f * k, 0.0f, std::abs(at.x));
    const float overKnee = Lerp(kHemOverKnee, kHemBetweenKnees, middle) * std::max(facing, 0.0f) *
                           Ease(knee + 0.1f * k, knee - 0.01f * k, at.y);
    // Between the knees the hem hangs partly from the hips, so that over a lap it falls down between them and closes
    // the gap there. Across the middle pleat alone, in metres whatever the build, so that the small child's has it too;
    // any wider and a knee lifted in the stride would come through beside it.
    const float hang = kHemHangsBetweenKnees * Ease(0.045f, 0.015f, std::abs(at.x)) * std::max(facing, 0.0f) *
                       Ease(knee + 0.12f * k, knee - 0.01f * k, at.y);
    std::ranges::find(shares, BoneIndex(Bone::Hips), &MeshBuilder::BoneShare::bone)->weight += withThighs * hang;
    withThighs *= 1 - hang;
    shares.push_back({BoneIndex(Bone::LeftUpperLeg), withThighs * left * (1 - overKnee)});
    shares.push_back({BoneIndex(Bone::RightUpperLeg), withThighs * (1 - left) * (1 - overKnee)});
    shares.push_back({BoneIndex(Bone::LeftLowerLeg), withThighs * left * overKnee});
    shares.push_back({BoneIndex(Bone::RightLowerLeg), withThighs * (1 - left) * overKnee});
    return shares;
}
std::vector<Section> ClothedTrunkSections(const Figure& figure) {
    const Outfit& outfit = figure.outfit;
    const Proportions& j = figure.joints;
    const float k = figure.scale, hem = figure.TopHem();
    std::vector<Section> sections = TrunkSections(figure);
    // Under a hood, which stands for the neck, the trunk stops at the neckline.
    if (outfit.Has(Outfit::Hood))
        std::erase_if(sections, [&](const Section& s) { return s.at > NeckBase(figure) + 0.001f; });
    if (outfit.Has(Outfit::Belt) || outfit.Has(Outfit::OnePiece)) return sections;  // Tucked in, or all one.
    if (outfit.HasSkirt()) {
        // Under a skirt the seat keeps within the cloth, which runs straight from its waistband to the hips, in at the
        // folds of its pleats: rounding out past that run, the seat would show between them, most where the skirt's
        // back hangs over it on a chair.
        const SkirtLine line = SkirtLineOf(figure);
        const float tuck = outfit.bottom == Outfit::Bottom::PleatedSkirt ? 1 - kFoldAtHips : 1;
        const Section waist = SkirtOutside(figure, line.waist), hips = SkirtOutside(figure, line.hips);
        for (Section& section : sections) {
            if (section.at <= line.hips || section.at >= line.waist) continue;
            const float inside = Lerp(hips.back * tuck, waist.back, Fraction(line.hips, line.waist, section.at));
            section.back = std::min(section.back, inside + section.forward - waist.forward - kUnderSkirt * k);
        }
    }
    const bool jacket = IsJacket(outfit.top);
    if (jacket && outfit.HasSkirt()) {
        // A short jacket lies over the top of the skirt, following it round the hips, and eases back onto the body
        // above the waistband: gradually, over the small of the back, so that it does not step out over the skirt's
        // top in a flap.
        const float waist = SkirtLineOf(figure).waist, over = kOverSkirt * k, easedIn = waist + kJacketEasesIn * k;
        for (int step = 0; step < kJacketEaseSteps; ++step) {
            const float y = Lerp(easedIn, waist, static_cast<float>(step) / kJacketEaseSteps);
            const Section ease = SectionAt(sections, y);
            sections.insert(std::ranges::upper_bound(sections, y, {}, &Section::at), ease);
        }
        AddHem(sections, hem, kShirtHang * k, false);
        for (Section& section : sections) {
            if (section.at <= hem || section.at >= easedIn) continue;
            const Section skirt = SkirtOutside(figure, std::min(section.at, waist));
            const float onto = Ease(easedIn, waist, section.at);
            section.halfWidth = std::max(section.halfWidth, Lerp(section.halfWidth, skirt.halfWidth + over, onto));
            section.front = std::max(section.front, Lerp(section.front, skirt.front + over, onto));
            section.back = std::max(section.back, Lerp(section.back, skirt.back + over, onto));
        }
        // Its back hangs straight from the shoulder blades to the hem, across the small of the back, rather than
        // coming in there and out again over the seat.
        const Section chest = SectionAt(sections, j.chest), atHem = SectionAt(sections, hem + 0.01f * k);
        for (Section& section : sections)
            if (section.at > hem && section.at < j.chest)
                section.back = std::max(section.back, Lerp(atHem.back, chest.back, Fraction(hem, j.chest, section.at)));
        return sections;
    }
    const float hang = (jacket ? kJacketHang : kShirtHang) * k;
    AddHem(sections, hem, hang, false);
    if (outfit.HasSkirt()) return sections;  // Tucked into the skirt.
    // A jacket or shirt hangs straight down from the hips rather than following them in toward the crotch, and a
    // loose shirt falls straight from the chest to the hips, across the waist and the small of the back.
    const Section seat = SectionAt(sections, j.hip + 0.02f * k);
    if (!jacket) {
        const Section chest = SectionAt(sections, j.chest);
        for (Section& section : sections) {
            if (section.at <= hem || section.at >= j.chest) continue;
            const float up = Fraction(j.hip + 0.02f * k, j.chest, section.at);
            section.halfWidth = std::max(section.halfWidth, Lerp(seat.halfWidth, chest.halfWidth, up));
            section.back = std::max(section.back, Lerp(seat.back, chest.back, up));
        }
    }
    for (Section& section : sections) {
        if (section.at <= hem || section.at >= j.spine) continue;
        const float hangs = section.at < j.hip + 0.02f * k ? 1 : Fraction(j.spine, j.hip + 0.02f * k, section.at);
        // Below the seat a jacket's back falls in a little toward the hem, as cloth does under the curve it hangs
        // from, so that in profile the hem meets the legs in a slope and not a ledge.
        const float backHangs =
            hangs * (jacket ? 1 - kJacketBackFallsIn * Fraction(j.hip + 0.02f * k, hem, section.at) : 1);
        section.halfWidth = std::max(section.halfWidth, Lerp(section.halfWidth, seat.halfWidth + hang, hangs));
        section.front = std::max(section.front, Lerp(section.front, seat.front + hang, hangs));
        section.back = std::max(section.back, Lerp(section.back, seat.back + hang, backHangs));
    }
    return sections;
}

MeshBuilder BuildTrunk(const Figure& figure) {
    const Outfit& outfit = figure.outfit;
    const float k = figure.scale, hem = figure.TopHem();
    const std::vector<Section> sections = ClothedTrunkSections(figure);
    const Color below = outfit.HasSkirt() ? outfit.bottomColor.Shaded(0.55f) : outfit.bottomColor;
    const Color body = outfit.top == Outfit::Top::Apron ? outfit.shirtColor : outfit.topColor;
    std::vector<Band> bands{{hem, below}, {NeckBase(figure) - 0.006f * k, body}, {1e3f, figure.skin}};
    // Under a short jacket the skirt's own cloth comes up to the waist, so that where the jacket rides up as the
    // body bends, it shows skirt rather than the shorts beneath.
    const float hips = SkirtLineOf(figure).hips;
    if (IsJacket(outfit.top) && outfit.HasSkirt() && hem > hips) {
        bands.front().color = outfit.bottomColor;
        bands.insert(bands.begin(), Band{hips, below});
    }
    const Tube tube{.origin = {}, .axis = kUp, .front = kForward, .sections = sections, .bands = bands, .sides = 12};
    MeshBuilder trunk = tube.Build();
    if (outfit.Has(Outfit::OnePiece)) {
        // All one from the chest to the legs, the cloth under the seat is shaded as though it faced back rather than
        // down: turned from the light, it would shade as a ledge across the seat, where the suit has no hem.
        const float seat = figure.joints.hip;
        trunk.Edit([&](Vertex& v) {
            if (v.position.y > seat || v.normal.y >= -kMostDownward) return;
            Vec2 level{v.normal.x, v.normal.z};
            if (glm::length(level) < 0.2f) level = {v.position.x, v.position.z - TrunkAt(figure, v.position.y).forward};
            if (glm::length(level) < 1e-6f) return;
            level = glm::normalize(level) * std::sqrt(1 - kMostDownward * kMostDownward);
            v.normal = {level.x, -kMostDownward, level.y};
        });
    }
    if (outfit.HasSkirt()) {
        // The seat is sat on the skirt's back: on a chair, where the back lies forward under the thighs, what shows of
        // the seat below it behind and from aside is that cloth drawn under, and not a dark ledge.
        const float under = std::min(hem, SkirtLineOf(figure).waist);
        trunk.Edit([&](Vertex& vertex) {
            const Vec3& at = vertex.position;
            if (at.y < under && at.z < TrunkAt(figure, at.y).forward)
                vertex.color = Pixel::From(outfit.bottomColor.Shaded(kSatOnShade));
        });
    }
    trunk.Bind([&](const Vec3& at) { return TrunkShares(figure, at); });
    return trunk;
}

MeshBuilder BuildSkirt(const Figure& figure) {
    const Outfit& outfit = figure.outfit;
    if (!outfit.HasSkirt()) return {};
    const SkirtLine line = SkirtLineOf(figure);
    const bool pleated = outfit.bottom == Outfit::Bottom::PleatedSkirt;
    // Where each point lies round the skirt, as a part of a turn, and how far across its pleat's face. A pleat's face,
    // or a plain skirt's strip, lies across the middle of the back and of the front.
    struct Cut {
        float round, across;
    };
    std::vector<Cut> cuts;
    const int faces = pleated ? kPleats : kPlainSides;
    for (int face = 0; face < faces; ++face) {
        const float width = pleated ? 1 - kPleatStep : 1, start = static_cast<float>(face) - 0.5f * width;
        cuts.push_back({start / static_cast<float>(faces), 0});
        if (pleated) cuts.push_back({(start + width) / static_cast<float>(faces), 1});
    }

    // Each ring is a rounded box round the trunk. A pleated one is a saw-tooth: each pleat's face leans out to its
    // edge, then steps back in under the next pleat.
    // Lower at the back, toward its middle: the hem, and the fold in proportion.
    const auto ring = [&](float y, float fold) {
        std::vector<Vec3> points;
        for (const Cut& cut : cuts) {
            const float in = pleated ? 1 - fold * (1 - cut.across) : 1;
            points.push_back(SkirtPoint(figure, y, cut.round, in) - kUp * DropAt(figure, y, cut.round));
        }
        return points;
    };
    const float foldAt = line.Fold();
    const float foldDepth = Lerp(kFoldAtHips, kFoldAtHem, Fraction(line.hips, line.hem, foldAt));
    std::vector<std::vector<Vec3>> rings{ring(line.waist, 0)};
    if (line.waist > line.hips + 0.01f * figure.scale) rings.push_back(ring(line.hips, pleated ? kFoldAtHips : 0));
    // Where the columns fold, which on a lap is over the knees.
    rings.push_back(ring(foldAt, pleated ? foldDepth : 0));
    rings.push_back(ring(line.hem, pleated ? kFoldAtHem : 0));
    const Color cloth = outfit.bottomColor, fold = cloth.Shaded(kStepShade);
    MeshBuilder skirt = Solids::Loft(rings, Solids::Ends::Open, pleated ? kPleatCrease : 70);
    if (pleated) {
        // Each pleat's face darkens toward the fold tucked under its neighbour, and the step where it folds is in
        // shadow, so that the pleats read from afar.
        const float power = kSkirtSquareness / 2, pleatAngle = 2 * kPi / kPleats;
        skirt.Edit([&](Vertex& vertex) {
            const Section outside = SkirtOutside(figure, vertex.position.y);
            const float x = vertex.position.x / outside.halfWidth;
            const float z = (outside.forward - vertex.position.z) / outside.back;
            const float angle = std::atan2(std::copysign(std::pow(std::abs(x), power), x),
                                           std::copysign(std::pow(std::abs(z), power), z));
            const float across = Wrap(angle / pleatAngle + 0.5f * (1 - kPleatStep), 1) / (1 - kPleatStep);
            const Vec2 out = glm::normalize(Vec2{x, -z}), facing{vertex.normal.x, vertex.normal.z};
            const bool step = glm::length(facing) < 1e-4f || std::abs(glm::dot(out, glm::normalize(facing))) < 0.5f;
            vertex.color = Pixel::From(Lerp(cloth.Shaded(kTuckShade), cloth, across));
            if (step) {
                // A step shades from the edge of the pleat over it, in the cloth's own colour, into the shadow where it
                // tucks under, and is lit as though it faced straight out, as the skirt round it does: seen edge-on it
                // is thinner than a pixel, and all in shadow, or shaded as turned from the eye, it would break up into
                // a dashed dark line down the skirt.
                const float in =
                    std::pow(std::pow(std::abs(x), kSkirtSquareness) + std::pow(std::abs(z), kSkirtSquareness),
                             1 / kSkirtSquareness);
                vertex.color = Pixel::From(in > 1 - kFoldAtHips / 2 ? cloth : fold);
                vertex.normal = Vec3{out.x, 0, out.y};
            }
            // Facing forward it tips down as the thigh swings back, and facing back as the thigh lifts forward.
            const float follows = SkirtBones::StrideFollows(angle / (2 * kPi), vertex.normal.z < 0);
            const float tipped = std::abs(vertex.normal.z) * std::sin(follows * kWidestStride);
            if (vertex.normal.y < tipped) vertex.normal = Normalized({vertex.normal.x, tipped, vertex.normal.z});
        });
    } else {
        skirt.Paint(cloth);
    }
    // A lining from the hips to the hem, so that a lifted hem shows cloth inside, and not the far side's back through
    // it. It runs straight between the two, inside the skirt, where only what shows through the hem is seen of it;
    // through the pleats' edges alone, or a plain skirt's seams, which is enough for what shows of it. Every other edge
    // or seam lies further in, so that it folds: smooth round, what shows of it under a front kicked up over the thigh
    // would read as a dark board.
    std::vector<std::vector<Vec3>> edges(2);
    std::vector<bool> foldedIn;
    for (std::size_t point = 0; point < cuts.size(); ++point) {
        if (pleated && cuts[point].across < 1) continue;
        edges[0].push_back(rings[1][point]);
        edges[1].push_back(rings.back()[point]);
        foldedIn.push_back((pleated ? point / 2 : point) % 2 == 1);
    }
    for (std::vector<Vec3>& edge : edges)
        for (std::size_t point = 0; point < edge.size(); ++point)
            if (foldedIn[point]) {
                const float forward = SkirtOutside(figure, edge[point].y).forward;
                edge[point].x *= kLiningFoldIn;
                edge[point].z = forward + (edge[point].z - forward) * kLiningFoldIn;
            }
    MeshBuilder lining = Solids::Loft(edges, Solids::Ends::Open, kPleatCrease);
    // Drawn in toward the hips, so that where the skirt bends out at the fold, as a knee carries its hem before it,
    // the lining still lies within it there.
    const float liningTop = edges.front().front().y, liningBottom = edges.back().front().y;
    lining.Edit([&](Vertex& vertex) {
        const float in = Lerp(kLiningInAtHips, kLiningInAtHem, Fraction(liningTop, liningBottom, vertex.position.y));
        vertex.position.x *= in;
        vertex.position.z *= in;
    });
    // In shadow, deepest up toward the hips, so that what shows of it under a lifted hem reads as the inside of the
    // cloth, lit from below where it comes out, and not as a flat panel.
    lining.TurnInsideOut().Paint([&](const Vec3& at) {
        return cloth.Shaded(Lerp(kLiningShadeAtHips, kLiningShadeAtHem, Fraction(liningTop, liningBottom, at.y)));
    });
    skirt.Append(lining);
    skirt.Bind([&](const Vec3& at) { return SkirtColumnShares(figure, at); });
    return skirt;
}

}  // namespace kiramo::People
