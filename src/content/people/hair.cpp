#include "content/people/hair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "content/kits/solids.h"
#include "content/people/figure.h"
#include "platform/render/skinned_model.h"

namespace kiramo::People::Hair {

namespace {
/// Between the skull and the cap, and between the cap and the locks laid over it.
constexpr float kCapClearance = 0.0085f, kLockClearance = 0.0095f;
/// Between the skin and the cap's edge at the hairline: enough that the cap's straight edges between its points do
/// not cut across the skull where it turns fastest, over the ears, and show the skin through the hair there.
constexpr float kHairlineClearance = 0.0065f;
/// Below this height a lock leaves the head and hangs; a tucked one follows the head further down.
constexpr float kWidestHeight = 0.035f;
constexpr int kLockRings = 5, kShortLockRings = 4, kFrontLockRings = 6, kTailRings = 6, kPlaitRings = 8;
/// Where the cap's points lie round the head, in degrees from the front toward +x: evenly, half a step round from the
/// front, so that one stands just behind each ear, where the hairline turns down toward the nape. The cap's edge
/// comes down there at once, and does not run in one long slant from over the ear to the nape, leaving the side of
/// the skull bare below it.
constexpr float kCapAround[] = {15, 45, 75, 105, 135, 165, 195, 225, 255, 285, 315, 345};
constexpr int kCapSides = static_cast<int>(std::size(kCapAround));
/// How high each of the cap's rings stands, as a part of the way from the hairline to its last ring. They lie close
/// together low down, where at the nape and behind the ears the skull turns in under the hair: with rings further
/// apart there, the cap's faces would cut straight across the skull's round and let it show through from behind.
/// They close in on the crown again, where the skull turns fast as well.
constexpr float kCapRowHeights[] = {0, 0.07f, 0.44f, 0.74f, 1};
constexpr int kCapRows = static_cast<int>(std::size(kCapRowHeights));
/// The cap's last ring stands this far below the crown.
constexpr float kCapTop = 0.012f;
/// Behind the ears, from this ring up, the cap stands further out, close under the locks laid over it: this ring this
/// much, and those above it, under the sunk roots of the locks, less. Lifted as far there, it came out through the
/// edges of the roots across the back of the crown in a row of pale diamonds.
constexpr int kBackCapFrom = 2;
constexpr float kBackCapLift = 0.005f, kUpperBackCapLift = 0.002f;
/// How sharply the hairline comes down to the nape: 1 is evenly from over the ears; less brings it down soon behind
/// them, so that short hair covers the back of the head down to the neck and no skin shows under it in profile.
constexpr float kNapeTaper = 0.3f;
/// However high the hairline, the cap keeps this much height.
constexpr float kCapLeastDepth = 0.015f;
/// Locks and tails shorter than these need fewer rings to bend.
constexpr float kShortLock = 0.09f, kShortTail = 0.15f;
/// Where the middle of the skull is, for finding "out" from it.
constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};
/// Below the shoulders' height, hanging hair keeps outside the body: an upright elliptic column, roughly the
/// chest and shoulders of any build, with a plane clear of the back behind it.
constexpr float kShoulderHeight = -0.1f, kBackPlane = -0.12f;
constexpr Vec2 kBodyRadii{0.185f, 0.11f};
/// Down the back, hair lies round it as it lies round the head: the middle of it stands this much further out than
/// its sides, rather than all of it falling in one flat board. Below the shoulders it leans out this much for each
/// metre that it falls.
constexpr float kBackRound = 0.015f, kBackLean = 0.16f;
/// Locks side by side down the back lie round it further, each flat along the round (FacingOut): rounder, the fall
/// keeps the edges of its locks clear of the back as they swing.
constexpr float kFallRound = 0.045f;
/// How far below the shoulders the shoulder blades reach, past which hair leans out half as much.
constexpr float kBladesBelow = 0.1f;
/// How far below the shoulders hair takes to bend clear of them; and the part of the chest before which a lock may
/// hang in front.
constexpr float kShoulderBend = 0.04f, kChestHalfWidth = 0.085f, kChestFront = 0.05f;
/// The part of that bend that is done above the shoulders, so that hair which falls onto them, as a tail or a side
/// lock does, is already clear of them where they are highest and does not go in through their tops.
constexpr float kBendAbove = 0.75f;
/// Hair behind the ears begins to bend back clear of the shoulders and the back this far above the shoulders, and takes
/// this long to: a gentle curve over the nape.
constexpr float kBackBendAbove = 0.1f, kBackBend = 0.2f;
/// How far below the shoulders' height the ends of hair beside the face may reach and still end on the shoulders,
/// rather than fall over them.
constexpr float kRestsOnTheShoulders = 0.03f;
/// How far above the shoulders' height such ends come to their points: the shoulders rise toward the neck, and ending
/// lower, their points went into them and the locks showed cut off square.
constexpr float kEndsAboveTheShoulders = 0.015f;
/// How the tops of the shoulders rise in toward the neck from this far out, for each metre nearer it.
constexpr float kShoulderOuter = 0.14f, kShoulderRise = 0.35f;
/// How far out from the middle a lock that hangs in front may reach, flicked or not.
constexpr float kFrontReach = 0.105f;

/// Whether a lock at `around` degrees lies behind the ears, whichever way round it is counted.
bool AtTheBack(float around) {
    return std::abs(std::remainder(around, 360.0f)) > 100;
}

float Bump(float t) {
    return std::sin(kPi * std::clamp(t, 0.0f, 1.0f));
}

/// How much further off the skull hair stands at the crown than at the hairline: the volume a drawn head of hair has.
constexpr float kCrownVolume = 0.011f;
/// Degrees between the roots either side of a parting, beyond the locks' own spacing.
constexpr float kPartingGap = 5;
/// How much darker hair hanging down the back is at its sides than down its middle.
constexpr float kRoundShade = 0.16f;
/// How a swept lock's turn gathers toward its tip: 1 is evenly, more is later.
constexpr float kSweepCurve = 1.7f;
/// How high the band of shine lies between the eyes and the crown, and how broad it is.
constexpr float kShineHeight = 0.7f, kShineBreadth = 0.016f;
/// Tones of white for the material to tint. However dark the hair, its tones show its form: the shine is the
/// hair's own colour and the rest a step darker.
constexpr float kBaseTone = 0.82f, kShine = 0.18f, kTowardEnds = 0.14f, kUnderside = 0.72f;
/// How near a bun's winding line a point must be to take its shade, as the sine of the angle from it.
constexpr float kWrapLine = 0.2f;

/// Extra space between skull and hair at a height: none at the eyes, the most at the crown.
float CrownVolume(const HeadShape& head, float y) {
    const float t = Fraction(kWidestHeight, head.Crown(), y);
    return kCrownVolume * std::sqrt(std::clamp(t, 0.0f, 1.0f));
}

/// The tone of hair at a point: the shine across the crown, darker toward the ends; `under` for the sides of the
/// locks that face the head.
Color Tone(const HeadShape& head, const Vec3& at, bool under = false) {
    const float shineY = Lerp(kWidestHeight, head.Crown(), kShineHeight);
    const float shine = under ? 0 : std::exp(-std::pow((at.y - shineY) / kShineBreadth, 2.0f)) * kShine;
    const float depth = Fraction(0.05f, -0.25f, at.y) * kTowardEnds;
    // Hair hanging behind the head darkens toward its sides as it turns away round the back: seen from behind, the
    // fall of it is round, not flat.
    const float round = at.y < kWidestHeight && at.z < 0
                            ? kRoundShade * std::clamp(std::abs(at.x) / kBodyRadii.x, 0.0f, 1.0f) *
                                  std::clamp(Fraction(kWidestHeight, kShoulderHeight, at.y), 0.0f, 1.0f)
                            : 0;
    const float value = std::clamp((kBaseTone + shine - depth - round) * (under ? kUnderside : 1.0f), 0.0f, 1.0f);
    return {value, value, value, 1};
}

Vec3 Outward(const Vec3& at) {
    return Normalized(at - kSkullMiddle);
}

/// Keeps a point of a strand's spine outside the body, `reach` metres clear of it: as far as the strand stands out
/// from its spine toward the body. Where it `restsOnShoulders`, it comes down no further than onto the shoulders, and
/// ends there. Down the back, the middle of the hair stands `rounder` further out than its sides.
Vec3 ClearOfBody(Vec3 point, bool behind, float reach = 0, bool restsOnShoulders = false, float rounder = kBackRound) {
    const float shoulders = kShoulderHeight + reach + kShoulderBend * kBendAbove;
    const bool backOfTheHead = behind && point.z < 0;
    const float backBendsFrom = kShoulderHeight + reach + kBackBendAbove;
    if (point.y >= (backOfTheHead ? backBendsFrom : shoulders)) return point;
    const float below = std::max(0.0f, shoulders - point.y);
    // Eased in over the first few centimetres, so that a lock bends over the shoulder instead of kinking.
    const float ease = std::min(1.0f, below / kShoulderBend);
    // What falls over a shoulder falls behind it, and not down the front of the sleeve: only what hangs before the
    // chest stays in front.
    const bool overShoulder = std::abs(point.x) > kChestHalfWidth && point.z < kChestFront;
    // Beside the neck and before it too, it comes down onto the shoulders and ends there: laid down the chest from
    // there, it jutted forward across the neck in profile.
    if (restsOnShoulders) {
        const float risen = kShoulderRise * std::max(0.0f, kShoulderOuter - std::abs(point.x));
        point.y = std::max(point.y, kShoulderHeight + reach + kEndsAboveTheShoulders + risen);
        return point;
    }
    if (backOfTheHead || overShoulder) {
        const float across = std::min(1.0f, std::abs(point.x) / (kBodyRadii.x + reach));
        const float round = rounder * (1 - across * across);
        // It leans out over the shoulder blades, and below them falls straight down the back.
        const float lean =
            kBackLean * std::min(below, kBladesBelow) + kBackLean * 0.5f * std::max(0.0f, below - kBladesBelow);
        // Hair from behind the ears comes back over the nape in one long, even curve, begun above the shoulders:
        // a tail or a plait tied there bends down the back and does not kink out past it in a step.
        const float backEase = Ease(backBendsFrom, backBendsFrom - kBackBend, point.y);
        point.z = std::min(point.z, Lerp(point.z, kBackPlane - reach - round - lean, backOfTheHead ? backEase : ease));
    }
    const Vec2 radii = kBodyRadii + Vec2{reach};
    const Vec2 across{point.x / radii.x, point.z / radii.y};
    const float measure = glm::length(across);
    if (measure < 1 && !overShoulder && point.z > 0 && std::abs(across.x) < 1) {
        // In front, it lies down the chest, straight forward, and does not slide out onto the sleeve.
        const float chest = radii.y * std::sqrt(1 - across.x * across.x);
        point.z = Lerp(point.z, std::max(point.z, chest), ease);
        point.x = std::copysign(std::min(std::abs(point.x), Lerp(std::abs(point.x), kFrontReach, ease)), point.x);
    } else if (measure < 1 && measure > 1e-4f) {
        const Vec2 pushed = across / measure * Lerp(measure, 1.0f, ease);
        point.x = pushed.x * radii.x;
        point.z = pushed.y * radii.y;
    }
    return point;
}

/// A point of a lock's spine, `off` metres out from the head; below the widest height it hangs.
Vec3 SpinePoint(const HeadShape& head, float around, float y, float off, float flare, float tuck, float follow,
                bool restsOnShoulders = false) {
    const float widest = kWidestHeight - tuck * 0.06f - follow;
    if (y >= widest) return head.PushedOut(head.Point(y, around), off);
    const Vec3 top = head.PushedOut(head.Point(widest, around), off);
    const float drop = widest - y;
    Vec3 out = Flat(Outward(top));
    out = Normalized(out);
    Vec3 hanging = top + out * (flare * drop) - kUp * drop;
    if (tuck > 0) hanging = Lerp(hanging, head.PushedOut(head.Point(y, around), off), tuck);
    return ClearOfBody(hanging, AtTheBack(around), 0, restsOnShoulders, kFallRound);
}

/// How long a pointed lock's rounded end is, in metres and as the least and most of its length.
constexpr float kTipLength = 0.045f, kShortestTip = 0.1f, kLongestTip = 0.3f;
/// How thick a lock stands along its middle, for its fan's thickness.
constexpr float kLockBody = 1.35f;

/// Degrees between two faces of a strand past which its shading breaks: across its ridge it is shaded round, as a lock
/// of hair is, however narrow it grows toward its tip, and only the edges of its flat side toward the head stay sharp.
constexpr float kLockCrease = 110;

/// Down the back, from this far below the shoulders' height to this far, a lock turns from facing out from the skull
/// to facing out from the fall of hair down the back.
constexpr float kFacesTheFallFrom = 0.06f, kFacesTheFallBy = 0.1f;
/// How far it turns to face the fall: most of the way. Turned wholly, the outer edges of the outermost locks reached
/// out past the shoulders, further than a veil over them could fall.
constexpr float kFacesTheFall = 0.8f;

/// Which way the outer side of a lock faces at a point of its spine: over the head, out from the skull; down the back,
/// below the shoulders, out from the round of the fall of hair there (ClearOfBody). Facing out from the skull so far
/// below it, the locks down the back stood turned edgeways to one another, like the slats of a blind, and from
/// three-quarters the outermost hung apart from the rest as square-cut planks.
Vec3 FacingOut(const Vec3& at) {
    const Vec3 skull = Outward(at);
    if (at.z >= 0) return skull;
    const float t = Ease(kShoulderHeight - kFacesTheFallFrom, kShoulderHeight - kFacesTheFallBy, at.y);
    if (t <= 0) return skull;
    // The fall comes forward by kFallRound from its middle to its sides, as (x / radius)^2.
    const Vec3 fall = Normalized(Vec3{2 * kFallRound * at.x / (kBodyRadii.x * kBodyRadii.x), 0, -1});
    return Normalized(Lerp(skull, fall, t * kFacesTheFall));
}

/// How far at most a lock's back edge comes in to the head where the lock stands out over an ear.
constexpr float kMostRearIn = 0.03f;

/// A tapering, three-sided strand along the spine, its flat side toward the head, painted: the shine across the
/// crown on its outer side, and its underside darker. `pushedOut` holds, ring by ring, how far the spine was moved out
/// to clear an ear.
MeshBuilder Strand(const HeadShape& head, const std::vector<Vec3>& spine, const std::vector<float>& widths,
                   float thickness, const std::vector<float>& pushedOut = {}) {
    std::vector<std::vector<Vec3>> rings;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const Vec3 along = Normalized(spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1]);
        Vec3 out = FacingOut(spine[i]);
        out = Normalized(out - along * glm::dot(out, along));
        const Vec3 side = glm::cross(along, out);
        // Thick along its middle, so that it reads as a lock of hair and not a strip of paper, and still a little
        // thick at its end.
        const float half = widths[i] / 2,
                    deep = widths[i] <= 0
                               ? 0
                               : kLockBody * thickness * (0.5f + 0.5f * widths[i] / std::max(widths[0], 1e-4f));
        Vec3 first = spine[i] + side * half - out * (deep * 0.3f),
             second = spine[i] - side * half - out * (deep * 0.3f);
        Vec3 ridge = spine[i] + out * deep;
        // Where it stands out over an ear, its edge toward the back comes in to the head again, so that from behind
        // no sliver of the ear shows between the two.
        if (i < pushedOut.size() && pushedOut[i] > 0) {
            Vec3& rear = first.z < second.z ? first : second;
            const Vec3 in = out * std::clamp(head.Clearance(rear) - kCapClearance, 0.0f, kMostRearIn);
            // A pointed end closes on one point, which comes in with its edge.
            if (widths[i] > 0) {
                rear -= in;
            } else {
                ridge -= in;
                first -= in;
                second -= in;
            }
        }
        rings.push_back({ridge, first, second});
    }
    return Solids::Loft(rings, Solids::Ends::Capped, kLockCrease).Paint([&](const Vec3& at) {
        // Beneath its spine, a point is on the side that faces the head.
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < spine.size(); ++i)
            if (glm::distance(at, spine[i]) < glm::distance(at, spine[nearest])) nearest = i;
        return Tone(head, at, glm::dot(at - spine[nearest], Outward(spine[nearest])) < -1e-4f);
    });
}

/// How much of its width a tapered lock keeps where its point begins.
constexpr float kTaperedEnd = 0.45f;

/// A lock's width along it: full soon after the root, and nearly so until its end; a `tapered` one narrows on from
/// its middle to a soft point.
float LockWidth(float s, bool blunt, bool tapered = false) {
    // A blunt cut keeps its width to the end, so that neighbours meet along the edge and no skin shows between.
    if (blunt) return 0.95f + 0.2f * Bump(s) + 0.1f * s;
    constexpr float kFullAt = 0.45f;
    // Narrow at the root, where the locks gather, so that their ends do not stand out of the cap in a star.
    if (s < kFullAt) return 0.6f + 0.4f * std::sin(kPi / 2 * s / kFullAt);
    return 1 - (tapered ? 1 - kTaperedEnd : 0.25f) * Fraction(kFullAt, 1, s);
}

/// How far along a lock `length` metres long each of its rings lies. A pointed lock closes in its last ring, which
/// lies only its tip's few centimetres past the one before: its end is rounded off, and a long lock does not dwindle
/// into a needle.
std::vector<float> RingSteps(int rings, bool blunt, float length) {
    const float tip = blunt ? 1.0f / static_cast<float>(rings - 1)
                            : std::clamp(kTipLength / std::max(length, 1e-3f), kShortestTip, kLongestTip);
    std::vector<float> steps;
    for (int ring = 0; ring + 1 < rings; ++ring)
        steps.push_back((1 - tip) * static_cast<float>(ring) / static_cast<float>(rings - 2));
    steps.push_back(1);
    return steps;
}

/// A lock longer than this falls from the crown down the back.
constexpr float kLongLock = 0.3f;

/// A lock whose tip falls below this, past the shoulders, ends in a short, wide point rather than a long one: broad
/// locks side by side down the back end in a soft, scalloped line, where long points would cut a row of teeth. Its
/// point is this part of its width long.
constexpr float kShortPointBelow = -0.1f, kShortPoint = 0.08f;

/// Beyond this many degrees round from the front, a lock falls down the middle of the back, well behind the ears.
constexpr float kDownTheBack = 125;

/// Puts the second ring of a long lock down the middle of the back over the round of the back of the head, halfway to
/// where the lock leaves the head, where it would otherwise run on to below the ears: in profile the hair then
/// follows the head round before it falls, rather than running in one straight slab from the crown. Those nearer the
/// ears keep the straighter run, which covers the nape behind them.
void FollowTheBackOfTheHead(std::vector<float>& steps, const Fan& fan, float around) {
    const float length = fan.rootY - fan.tipY;
    if (length <= kLongLock || steps.size() < 3 || fan.rootY <= kWidestHeight) return;
    if (std::abs(std::remainder(around, 360.0f)) < kDownTheBack) return;
    const float leaves = (fan.rootY - kWidestHeight) / length;
    if (leaves < steps[2]) steps[1] = leaves / 2;
}

/// Within this many degrees of the front, a lock hangs before the ear, beside the face.
constexpr float kBesideTheFace = 85;

/// How near, as a part of a lock's length, a ring must already lie to where it bends over the shoulders for none to
/// be added there.
constexpr float kNearABend = 0.03f;
/// Hair down the back that ends above this bends in under the nape and out over the top of the back; longer hair
/// falls from the nape down the back in one long run.
constexpr float kShoulderLength = -0.15f;

/// Adds a ring at the shoulders' height to a lock that hangs on past them and bends back over them there: beside the
/// neck, so that it falls close by the neck to the shoulder rather than in one straight slant from beside the ear to
/// behind it, across the neck in profile; and down the middle of the back, for hair cut to the top of it, halfway
/// down the curve over the nape, so that it does not stand out behind the neck in a wedge. A lock before the ear hangs
/// before the shoulder, and does not bend; those behind the ears but for the middle of the back cover the nape beside
/// it in their straighter run.
///
/// Gives the height of the ring that it adds beside the neck, from which the lock hangs free: above it the lock lies
/// by the neck, and swung from higher, it swung into the back as she turned.
std::optional<float> BendOverTheShoulders(std::vector<float>& steps, const Fan& fan, float around) {
    const float length = fan.rootY - fan.tipY, round = std::abs(std::remainder(around, 360.0f));
    if (fan.blunt || fan.rings > 0 || steps.size() < 3 || length <= 0 || round < kBesideTheFace) return std::nullopt;
    const bool back = AtTheBack(around);
    if (back && (round < kDownTheBack || fan.tipY >= kShoulderHeight || fan.tipY < kShoulderLength))
        return std::nullopt;
    if (!back && fan.tipY >= kShoulderHeight - kShoulderBend) return std::nullopt;
    // Beside the neck it falls straight down by it to where it begins to bend back over the shoulder: from a ring at
    // the shoulders, it slanted back in one straight run from under the ear.
    const float y = back ? kShoulderHeight : kShoulderHeight + kShoulderBend * kBendAbove;
    const float s = (fan.rootY - y) / length;
    if (s <= steps[1] || s >= steps[steps.size() - 2]) return std::nullopt;
    if (std::ranges::any_of(steps, [&](float step) { return std::abs(step - s) < kNearABend; })) return std::nullopt;
    steps.insert(std::ranges::upper_bound(steps, s), s);
    return back ? std::nullopt : std::optional(y);
}

/// Below this, a lock over the ear of a row that follows the head falls toward the shoulders.
constexpr float kFollowsOverTheEarBelow = -0.07f;

/// A piece of hair lofted along a spine, and the point of the spine from which it hangs clear of the head: none for
/// one that lies on the head or is tucked in under it.
struct Piece {
    MeshBuilder mesh;
    std::vector<Vec3> spine;
    std::optional<Vec3> hangsFrom;
    float halfThickness = 0;
};

/// Where a spine first comes down through `height`, between the two points that lie either side of it.
std::optional<Vec3> FirstBelow(const std::vector<Vec3>& spine, float height) {
    for (std::size_t i = 1; i < spine.size(); ++i)
        if (spine[i].y < height && spine[i - 1].y >= height)
            return Lerp(spine[i - 1], spine[i], Fraction(spine[i - 1].y, spine[i].y, height));
    return std::nullopt;
}

/// How far a lock's root lies below where the rest of it lies, in the cap.
constexpr float kRootSink = 0.004f;
/// From this much tuck on, a lock follows the head in under it and does not hang free.
constexpr float kTucked = 0.5f;

/// The part of the push out over an ear that the rings beside the pushed ones take.
constexpr float kSwellsRound = 0.5f;
/// How far clear of the ear's outer side the lock's inner side stays. Metres.
constexpr float kClearOfTheEar = 0.0015f;

/// Moves a lock out from the side of the head as far as keeps the ears under it: along each stretch between two of
/// its rings, the ear's points that lie within the lock's breadth stay inside its inner side, which lies `inner`
/// metres in from the spine; both rings of a stretch go out together, so that the lock bends out over the ear.
/// Gives, ring by ring, how far each was moved out to clear the ear itself, not counting the rings beside them.
std::vector<float> ClearOfEars(std::vector<Vec3>& spine, const std::vector<float>& halfWidths,
                               const std::vector<Vec3>& ears, float inner) {
    std::vector<float> pushes(spine.size(), 0.0f);
    for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
        const Vec3 a = spine[i], b = spine[i + 1];
        float most = 0;
        for (const Vec3& ear : ears) {
            const float t = std::abs(a.y - b.y) < 1e-6f ? 0.5f : (ear.y - a.y) / (b.y - a.y);
            if (t < 0 || t > 1) continue;
            const Vec3 at = Lerp(a, b, t);
            // The other ear is this one's mirror, at the same height and depth.
            if (std::abs(ear.z - at.z) >= Lerp(halfWidths[i], halfWidths[i + 1], t)) continue;
            most = std::max(most, ear.x + inner + kClearOfTheEar - std::abs(at.x));
        }
        if (most <= 0) continue;
        pushes[i] = std::max(pushes[i], most);
        pushes[i + 1] = std::max(pushes[i + 1], most);
    }
    // The rings either side of those pushed out go out part of the way, so that the lock swells round over the ear:
    // moved out alone, a stretch of it stood beside the head as a flat slab with a corner above and below, a box.
    std::vector<float> eased = pushes;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        if (i > 0) eased[i] = std::max(eased[i], pushes[i - 1] * kSwellsRound);
        if (i + 1 < spine.size()) eased[i] = std::max(eased[i], pushes[i + 1] * kSwellsRound);
    }
    for (std::size_t ring = 0; ring < spine.size(); ++ring) spine[ring].x += std::copysign(eased[ring], spine[ring].x);
    return pushes;
}

Piece Lock(const HeadShape& head, const Fan& fan, float around, float tipAround, float volume,
           const std::vector<Vec3>& ears) {
    std::vector<Vec3> spine;
    std::vector<float> widths;
    int rings = fan.rings > 0 ? fan.rings : fan.rootY - fan.tipY < kShortLock ? kShortLockRings : kLockRings;
    // A long lock beside the face bends where it meets the shoulder: with rings enough to show the bend it hangs down
    // by the cheek and the jaw and then lies over the shoulder, rather than running from the cheek to the chest in
    // one straight slant that stands off the head.
    if (fan.rings == 0 && std::abs(std::remainder(around, 360.0f)) < kBesideTheFace && fan.tipY < kShoulderHeight)
        rings = kFrontLockRings;
    const float length = fan.rootY - fan.tipY;
    // Only a lock before the ear follows the head further down; one over the ear stands out over it (ClearOfEars),
    // unless it hangs on toward the shoulders beside the one before it: then it follows as well, and comes in under
    // the ear to the jaw with it, or a wedge of sky opened between the two below the ear.
    const bool beside = std::abs(std::remainder(around, 360.0f)) < kBesideTheFace;
    const float follow = beside || (!AtTheBack(around) && fan.tipY < kFollowsOverTheEarBelow) ? fan.follow : 0.0f;
    // Beside the face a long lock tapers to a soft point, and does not end square as the broad locks down the back
    // do, side by side.
    const bool tapered = beside && !fan.blunt && fan.tipY < kShortPointBelow;
    const bool shortPoint = !fan.blunt && !tapered && fan.tipY < kShortPointBelow;
    std::vector<float> steps = RingSteps(rings, fan.blunt, length);
    if (shortPoint) {
        // The same rings, the one before the point where the point begins.
        const float end = std::clamp(fan.width * kShortPoint / length, 0.02f, kLongestTip);
        const float stretch = (1 - end) / steps[steps.size() - 2];
        for (std::size_t ring = 0; ring + 1 < steps.size(); ++ring) steps[ring] *= stretch;
    }
    FollowTheBackOfTheHead(steps, fan, around);
    const std::optional<float> byTheNeck = BendOverTheShoulders(steps, fan, around);
    // Beside the face, hair cut to the shoulders ends on them: swung back behind them as longer hair is, it slanted
    // back from beside the jaw and opened a wedge of sky between the cheek and the hair.
    const bool restsOnShoulders = !AtTheBack(around) && fan.tipY >= kShoulderHeight - kRestsOnTheShoulders;
    for (std::size_t ring = 0; ring < steps.size(); ++ring) {
        const float s = steps[ring];
        const float y = fan.rootY + (fan.tipY - fan.rootY) * s;
        // The root is sunk into the cap, so that where the head turns away, over the back of the crown, it does not
        // stand off it as the end of a plate.
        const float sunk = kRootSink * (1 - std::min(s * 4, 1.0f));
        const float off = kLockClearance + volume + CrownVolume(head, y) + fan.thickness * 0.5f +
                          fan.lift * Bump(s * 0.9f) - sunk - fan.endsIn * s * s;
        // A lock falls first and turns toward its tip's side below, so that a swept one curves.
        const float turned = std::pow(s, kSweepCurve);
        Vec3 point = SpinePoint(head, around + (tipAround - around) * turned, y, off, fan.flare, fan.tuck, follow,
                                restsOnShoulders);
        point = ClearOfBody(point + Outward(point) * (fan.flick * s * s * s), AtTheBack(around), 0, restsOnShoulders,
                            kFallRound);
        spine.push_back(point);
        const bool closes = !fan.blunt && ring + 1 == steps.size();
        widths.push_back(closes ? 0 : fan.width * LockWidth(s, fan.blunt, tapered));
    }
    std::vector<float> pushedOut;
    if (!ears.empty()) {
        // Its inner side, toward the head, lies this far in from its spine (Strand); toward its closed end it still
        // has some breadth.
        std::vector<float> halfWidths;
        for (const float width : widths) halfWidths.push_back(std::max(width, fan.width * 0.5f) / 2);
        // Only where it stands out over the ear does its back edge come in to the head (Strand): beside the ear,
        // brought in to the head the hair is grown on, it went into a larger face's skull.
        pushedOut = ClearOfEars(spine, halfWidths, ears, kLockBody * fan.thickness * 0.3f);
    }
    const float leaves = std::min(kWidestHeight - fan.tuck * 0.06f - follow, byTheNeck.value_or(kWidestHeight));
    const std::optional<Vec3> hangs = fan.tuck < kTucked ? FirstBelow(spine, leaves) : std::nullopt;
    return {Strand(head, spine, widths, fan.thickness, pushedOut), spine, hangs, kLockBody * fan.thickness / 2};
}

/// The cap over `head`: behind the ears and over the crown, over `scalp`, which holds every skull that the hair is
/// worn on, so that none comes out through it between the locks there. Before the ears, under the fringe and the
/// locks beside the face, it keeps to the head itself.
MeshBuilder Cap(const HeadShape& head, const HeadShape& scalp, const Hairline& line, float volume) {
    MeshBuilder cap;
    std::vector<std::vector<int>> grid;
    for (int row = 0; row < kCapRows; ++row) {
        std::vector<int>& points = grid.emplace_back();
        for (int side = 0; side < kCapSides; ++side) {
            const float around = kCapAround[static_cast<std::size_t>(side)];
            // The hairline runs from the forehead over the ears to the nape.
            const float c = std::cos(Radians(around));
            const HeadShape& under = c < 0 ? scalp : head;
            // Behind the ears it comes down soon to the nape, so that the back of the head is never bare from behind
            // or in profile.
            const float low =
                std::min(c >= 0 ? Lerp(line.side, line.front, c) : Lerp(line.side, line.back, std::pow(-c, kNapeTaper)),
                         under.Crown() - kCapTop - kCapLeastDepth);
            // The ring that lies close above the hairline is wanted only behind the ears: before them the skull
            // turns gently under the hairline, and that ring is the hairline's own.
            if (row == 1 && c > -0.01f) {
                points.push_back(grid[0][static_cast<std::size_t>(side)]);
                continue;
            }
            const float y = low + (under.Crown() - kCapTop - low) * kCapRowHeights[static_cast<std::size_t>(row)];
            // At the hairline the cap comes down onto the skin, so that no gap shows under its edge at the temples.
            // Behind the ears, over the round of the back of the head, it stands out under the locks: seen from aside,
            // the sky showed in a slit between it and a lock whose middle stood off it there.
            const float behind =
                c < 0 && row >= kBackCapFrom ? (row == kBackCapFrom ? kBackCapLift : kUpperBackCapLift) : 0;
            const float clearance =
                row == 0 ? kHairlineClearance + volume : kCapClearance + volume + CrownVolume(head, y) + behind;
            points.push_back(cap.AddVertex({.position = under.PushedOut(under.Point(y, around), clearance)}));
        }
    }
    const int top = cap.AddVertex(
        {.position = scalp.PushedOut({0, scalp.Crown(), -0.005f}, kCapClearance + volume + kCrownVolume)});
    for (int row = 0; row + 1 < kCapRows; ++row)
        for (int side = 0; side < kCapSides; ++side) {
            const int next = (side + 1) % kCapSides;
            const auto face = [&](int a, int b, int c) {
                if (a != b && b != c && c != a) cap.AddTriangle(a, b, c);
            };
            face(grid[row][side], grid[row][next], grid[row + 1][next]);
            face(grid[row][side], grid[row + 1][next], grid[row + 1][side]);
        }
    for (int side = 0; side < kCapSides; ++side)
        cap.AddTriangle(top, grid.back()[side], grid.back()[(side + 1) % kCapSides]);
    return cap.Smooth(80);
}

float SpineLength(const std::vector<Vec3>& spine);
float DistanceAlong(const std::vector<Vec3>& spine, const Vec3& at);
Vec3 PointAlong(const std::vector<Vec3>& spine, float along);

/// How far back, against how far out, a tail tied behind the ears leans as it falls.
constexpr float kTailLeansBack = 1.0f;
/// How far off the skull a tail sunk into the hair still stays. Metres.
constexpr float kSunkTailClearance = 0.003f;
/// How much fuller a tail is than a flat lock of the same width, and how narrow it is gathered at its root.
constexpr float kTailFullness = 1.6f, kTailRoot = 0.45f;

/// The radius of a tail whose width is `width`: fuller than a flat lock of the same width, as hair gathered round is.
float TailRadius(float width) {
    return width * kTailFullness / 2;
}

/// Five sides, smoothed, are round enough for a long tail to read as gathered hair from any side, and a plait's knots
/// shape it besides. A short bunch stands out from the side of the head, where its outline is seen broadside from in
/// front and from three-quarters: with five it showed there as a box, and it is given more.
constexpr int kTailSides = 5, kBunchSides = 6;
/// A short tail tied within this many degrees of the front is a bunch at the side of the head; behind it, one falls
/// down the back of the neck.
constexpr float kBunchAround = 150;
/// How full a bunch is at its middle, for its width, and how soon it rounds out from its ends: less is sooner.
constexpr float kBunchFullness = 1.1f, kBunchRound = 0.6f;

/// A round tail of hair along the spine, `widths` across, closed where a width is none, in `sides` round. It twists
/// as it falls; a plait is wound of three strands that cross down it, each knot a shade apart from the next. Both are
/// smooth.
MeshBuilder Tube(const HeadShape& head, const std::vector<Vec3>& spine, const std::vector<float>& widths, bool plaited,
                 int sides = kTailSides) {
    // Degrees of twist from the tie to the tip, the knots of a plait along it, how far it pinches in between them
    // and how darkly the strands' crossings are shaded.
    constexpr float kTwist = 70, kPlaitTwist = 180, kKnots = 4, kPinch = 0.1f, kCrossing = 0.8f;
    std::vector<std::vector<Vec3>> rings;
    Vec3 side = glm::cross(Normalized(spine[1] - spine[0]), Outward(spine[0]));
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(spine.size() - 1);
        const Vec3 along = Normalized(spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1]);
        // Carried down the spine without turning about it, then twisted.
        side = Normalized(side - along * glm::dot(side, along));
        const Vec3 other = glm::cross(along, side);
        const float twist = Radians((plaited ? kPlaitTwist : kTwist) * s);
        float radius = TailRadius(widths[i]);
        if (plaited) radius *= 1 - kPinch * std::pow(std::cos(kPi * kKnots * s), 2.0f);
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int k = 0; k < sides; ++k) {
            const float angle = twist + 2 * kPi * static_cast<float>(k) / static_cast<float>(sides);
            ring.push_back(spine[i] + (side * std::cos(angle) + other * std::sin(angle)) * radius);
        }
    }
    // Closed at both ends, it needs no caps.
    const bool pointed = widths.front() <= 0 && widths.back() <= 0;
    MeshBuilder tube = Solids::Loft(rings, pointed ? Solids::Ends::Open : Solids::Ends::Capped, 80);
    if (!plaited) return tube.Paint([&](const Vec3& at) { return Tone(head, at); });
    const float length = SpineLength(spine);
    return tube.Paint([&](const Vec3& at) {
        // Where along it the point lies, in knots, and which way round: the strands cross on a slant, so that the
        // knots read as a plait's and not as beads on a string.
        const float knot = DistanceAlong(spine, at) / length * kKnots;
        const Vec3 middle = PointAlong(spine, DistanceAlong(spine, at));
        const float turn = glm::dot(Normalized(at - middle), Outward(middle));
        const float slant = std::fmod(knot + 0.25f * turn + 4, 1.0f);
        const Color tone = Tone(head, at);
        return slant < 0.3f ? tone.Shaded(kCrossing).WithAlpha(1) : tone;
    });
}

Piece TailPiece(const HeadShape& head, const Tail& tail, float volume) {
    const Vec3 tie =
        head.PushedOut(head.Point(tail.y, tail.around), kLockClearance + volume + CrownVolume(head, tail.y) + 0.004f);
    const Vec3 out = Outward(tie);
    std::vector<Vec3> spine;
    std::vector<float> widths;
    // A tail tied behind the ear leans back as well as out, so that it falls behind the shoulder and down the back,
    // and does not splay out sideways past the shoulders.
    const Vec3 lean = Normalized(Flat(out) - (AtTheBack(tail.around) ? kForward * kTailLeansBack : Vec3{0}));
    const bool bunch =
        !tail.plaited && tail.length < kShortTail && std::abs(std::remainder(tail.around, 360.0f)) < kBunchAround;
    const int rings = tail.plaited ? kPlaitRings : bunch ? kTailRings - 1 : kTailRings;
    // Like a lock, it closes in a short, rounded end and is not drawn out into a point.
    // A bunch's rings lie evenly along it, for its round ends.
    std::vector<float> steps = RingSteps(rings, false, tail.length);
    if (bunch)
        for (std::size_t ring = 0; ring < steps.size(); ++ring)
            steps[ring] = static_cast<float>(ring) / static_cast<float>(steps.size() - 1);
    for (std::size_t ring = 0; ring < steps.size(); ++ring) {
        const float s = steps[ring];
        // Out from the tie, then down, leaning a little away from the head.
        const float fall = tail.length * std::pow(s, 1.2f);
        const float stand = tail.outward * std::min(1.0f, s * 4) + fall * 0.1f;
        // Full soon after the tie and nearly so to its end, which rounds off: a tail of gathered hair, not a blade.
        // A bunch closes round its tie as well, and is round along its length, fullest at its middle: a soft puff
        // that rounds off into the hair, and not a box with a flat end standing out of it.
        const float width =
            ring + 1 == steps.size() ? 0
            : bunch                  ? tail.width * kBunchFullness * std::pow(Bump(s), kBunchRound)
            : ring == 0              ? tail.width * kTailRoot
                        : tail.width * (0.72f + 0.36f * Bump(std::pow(s, 0.7f))) * (1 - 0.45f * std::pow(s, 4.0f));
        // Clear of the head by the whole of its round; the root is gathered small into the tie, so that it does not
        // stand off the head in a flat-topped knob.
        const float radius = ring == 0 ? 0 : std::max(TailRadius(width), tail.width * 0.4f);
        Vec3 point = tie + lean * stand - kUp * fall;
        // Sunk into the hair under it as far as the style asks, but never so far that it goes into the skull.
        const float clearance = kLockClearance + volume + CrownVolume(head, point.y);
        const float sunk = std::min(tail.sink * radius, std::max(0.0f, clearance - kSunkTailClearance));
        point = head.PushedOut(point, clearance + radius - sunk);
        spine.push_back(ClearOfBody(point, AtTheBack(tail.around), radius));
        widths.push_back(width);
    }
    MeshBuilder piece = Tube(head, spine, widths, tail.plaited, bunch ? kBunchSides : kTailSides);
    // The band that ties it, darker than the hair: a short sleeve that hugs the tail where it comes out of the hair,
    // just proud of it all round, so that from any side it lies on the hair and never stands off it. It sits close to
    // the head, where the tail is gathered, and not out where the tail turns down, where it would show as a bar.
    constexpr int kBandSides = 6;
    constexpr float kBandAt = 0.4f, kBandLength = 0.011f, kBandProud = 1.12f;
    const Vec3 along = Normalized(spine[1] - spine[0]);
    const float segment = glm::distance(spine[0], spine[1]);
    const Vec3 side = Normalized(glm::cross(along, std::abs(along.y) > 0.9f ? Vec3{1, 0, 0} : kUp)),
               other = glm::cross(along, side);
    std::vector<std::vector<Vec3>> bandRings;
    for (const float offset : {-kBandLength / 2, kBandLength / 2}) {
        const float t = std::clamp(kBandAt + offset / std::max(segment, 1e-3f), 0.0f, 1.0f);
        const Vec3 at = Lerp(spine[0], spine[1], t);
        const float radius = TailRadius(Lerp(widths[0], widths[1], t)) * kBandProud;
        std::vector<Vec3>& ring = bandRings.emplace_back();
        for (int k = 0; k < kBandSides; ++k) {
            const float angle = 2 * kPi * static_cast<float>(k) / kBandSides;
            ring.push_back(at + (side * std::cos(angle) + other * std::sin(angle)) * radius);
        }
    }
    // Open at its ends, which lie within the tail.
    piece.Append(Solids::Loft(bandRings, Solids::Ends::Open, 80).Paint(Color{0.3f, 0.3f, 0.32f, 1}));
    // All of it swings from the tie. Toward its end it is about as round as it is wide.
    return {std::move(piece), spine, spine.front(), tail.width / 2};
}

MeshBuilder BunPiece(const HeadShape& head, const Bun& bun, float volume) {
    const Vec3 root = head.PushedOut(head.Point(bun.y, bun.around), kLockClearance + volume + CrownVolume(head, bun.y));
    // A smooth ball, with the line where the hair was wound round shaded across it.
    constexpr int kSides = 8, kRows = 4;
    MeshBuilder ball = Solids::Sphere(bun.radius, kSides, kRows).Scale({1, 0.92f, 1});
    // Sunk well into the hair it is pinned to, as a knot wound from that hair is, and not a ball set on top; but where
    // the head turns away under it, as at the nape, only so far that none of it goes into the skull.
    constexpr float kStandsOut = 0.55f, kStep = 0.002f;
    const auto clear = [&](float out) {
        bool inside = false;
        MeshBuilder(ball).Move(root + Outward(root) * out).Edit([&](Vertex& v) {
            inside = inside || head.Contains(v.position);
        });
        return !inside;
    };
    float out = bun.radius * kStandsOut;
    while (out < bun.radius && !clear(out)) out += kStep;
    const Vec3 at = root + Outward(root) * out;
    const Vec3 wound = Normalized(Vec3{0.3f, 1, 0.2f});
    return ball
        .Paint([&](const Vec3& local) {
            const float acrossLine = std::abs(glm::dot(Normalized(local), wound));
            const Color tone = Tone(head, at + local);
            return acrossLine < kWrapLine ? tone.Shaded(kUnderside).WithAlpha(1) : tone;
        })
        .Move(at);
}

/// A broad lock that springs up out of the crown and arches over forward, its end curling down toward the fringe: it
/// grows from the hair and stands over it, rather than hovering over the head in a thin arc, and it is broader than it
/// is tall, so that it does not read as an antenna.
MeshBuilder Tuft(const HeadShape& head, float volume) {
    // The radius of its arch, how far round the arch it turns before its end, how far it leans forward as it
    // rises, and how far into the hair its root is sunk, so that from the side it comes up out of it.
    constexpr float kArch = 0.02f, kTurn = 150, kLean = 0.25f, kSunk = 0.002f;
    constexpr float kWidth = 0.03f, kThickness = 0.006f;
    constexpr int kRings = 6;
    std::vector<Vec3> spine;
    std::vector<float> widths;
    const Vec3 root = head.PushedOut({0, head.Crown(), 0.02f}, kLockClearance + volume + kCrownVolume - kSunk);
    for (int ring = 0; ring < kRings; ++ring) {
        const float s = static_cast<float>(ring) / (kRings - 1);
        const float angle = Radians(kTurn * s);
        spine.push_back(root + Vec3{0, kArch * std::sin(angle), kArch * (1 - std::cos(angle) + kLean * s)});
        widths.push_back(kWidth * (1 - s * s));
    }
    return Strand(head, spine, widths, kThickness);
}
/// Below this, hair down the back is long; every other lock of it lies over its neighbours, its end turned out this
/// far, and is this much deeper in tone.
constexpr float kLongBack = -0.15f, kLayeredFlick = 0.012f, kLayeredShade = 0.9f;
/// The lengths of the locks along a row, as shares of the row's: no two neighbours alike, and never a row of teeth.
/// They rise and fall along the row a little at a time, so that the ends run in a soft, uneven line; long and short
/// in turn, they would cut a saw's edge.
constexpr float kRaggedLengths[] = {1.0f, 0.9f, 0.78f, 0.86f, 0.96f, 0.84f, 0.74f, 0.88f};
/// The longest row that is ragged by the whole of those shares; longer ones, by the same centimetre or so, so that
/// long hair ends together.
constexpr float kMostRaggedness = 0.05f;
/// And widths, in a pattern of their own, so that no two neighbours are the same lock twice.
constexpr float kWidths[] = {1.0f, 0.86f, 1.08f, 0.92f, 0.8f, 1.04f, 0.9f};

/// How much of a strand must hang free to be given bones, and from how long it is given three instead of two.
constexpr float kLeastSway = 0.07f, kLongSway = 0.18f;

float SpineLength(const std::vector<Vec3>& spine) {
    float length = 0;
    for (std::size_t i = 1; i < spine.size(); ++i) length += glm::distance(spine[i - 1], spine[i]);
    return length;
}

/// How far along the spine, in metres from its root, the point of it nearest to `at` lies.
float DistanceAlong(const std::vector<Vec3>& spine, const Vec3& at) {
    float best = std::numeric_limits<float>::max(), along = 0, walked = 0;
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const Vec3 segment = spine[i] - spine[i - 1];
        const float length = glm::length(segment);
        const float t =
            length > 0 ? std::clamp(glm::dot(at - spine[i - 1], segment) / (length * length), 0.0f, 1.0f) : 0;
        const float distance = glm::distance(at, spine[i - 1] + segment * t);
        if (distance < best) {
            best = distance;
            along = walked + length * t;
        }
        walked += length;
    }
    return along;
}

Vec3 PointAlong(const std::vector<Vec3>& spine, float along) {
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const float length = glm::distance(spine[i - 1], spine[i]);
        if (along <= length) return Lerp(spine[i - 1], spine[i], length > 0 ? along / length : 0);
        along -= length;
    }
    return spine.back();
}

/// Whatever is grown, and the bones of the strands that sway when it is grown for them.
struct Growth {
    bool sway = false;
    MeshBuilder mesh;
    std::vector<SwayStrand> strands;
    int bones = 1;

    void Add(Piece piece) {
        if (sway && piece.hangsFrom) Rig(piece);
        mesh.Append(piece.mesh);
    }

    /// Binds the part of the piece that hangs to a short chain of bones along its spine, each point by how far along
    /// it lies: across each joint the two bones either side share it, so that the strand bends there smoothly, and
    /// the first shares it with the head where the strand leaves it.
    void Rig(Piece& piece) {
        const float total = SpineLength(piece.spine);
        const float start = DistanceAlong(piece.spine, *piece.hangsFrom);
        const float hanging = total - start;
        if (hanging < kLeastSway) return;
        const int count = hanging >= kLongSway ? 3 : 2;
        if (bones + count > SkinnedModel::kMaxBones) return;
        SwayStrand strand{.firstBone = bones, .tipRadius = piece.halfThickness};
        for (int joint = 0; joint <= count; ++joint)
            strand.joints.push_back(PointAlong(piece.spine, start + hanging * static_cast<float>(joint) / count));
        const float step = hanging / static_cast<float>(count);
        const int first = bones;
        piece.mesh.Bind([&](const Vec3& at) -> std::vector<MeshBuilder::BoneShare> {
            const float along = (DistanceAlong(piece.spine, at) - start) / step;
            if (along <= -0.5f) return {{0, 1}};
            if (along < 0) return {{0, 0.5f - along}, {first, 0.5f + along}};
            const int segment = std::min(static_cast<int>(along), count - 1);
            const float t = along - static_cast<float>(segment);
            const int bone = first + segment;
            if (t < 0.5f) return {{bone, 0.5f + t}, {segment == 0 ? 0 : bone - 1, 0.5f - t}};
            if (segment + 1 < count) return {{bone, 1.5f - t}, {bone + 1, t - 0.5f}};
            return {{bone, 1}};
        });
        bones += count;
        strands.push_back(std::move(strand));
    }
};

void Row(Growth& growth, const HeadShape& head, const Fan& fan, float volume, const std::vector<Vec3>& ears) {
    for (int i = 0; i < fan.count; ++i) {
        const float share = fan.count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(fan.count - 1);
        float around = fan.from + (fan.to - fan.from) * share;
        float sweep = fan.sweep;
        if (fan.partSweep != 0) {
            // Away from the parting, the nearest locks most; a gap at the parting shows the line of it.
            const float side = around >= fan.parting ? 1.0f : -1.0f;
            const float reach = std::max(std::abs(fan.from - fan.parting), std::abs(fan.to - fan.parting));
            const float nearness = 1 - std::min(std::abs(around - fan.parting) / std::max(reach, 1.0f), 1.0f);
            around += side * kPartingGap * nearness;
            sweep += side * fan.partSweep * (0.4f + 0.6f * nearness);
        }
        Fan lock = fan;
        if (!fan.blunt) {
            const float drop = fan.rootY - fan.tipY;
            float length = 1;
            if (drop > 0) {
                // However long the hair, its ends are uneven by a few centimetres at most.
                const float shortfall = 1 - kRaggedLengths[static_cast<std::size_t>(i) % std::size(kRaggedLengths)];
                length = 1 - shortfall * std::min(1.0f, kMostRaggedness / drop);
            }
            lock.tipY = fan.rootY - drop * length;
            lock.width *= kWidths[static_cast<std::size_t>(i) % std::size(kWidths)];
        }
        // Down the back, long hair falls in locks that lie a little over and under one another, every other one's end
        // turned out a touch and a shade deeper, so that from behind it reads as locks of hair and not as a curtain.
        const bool layered = fan.tipY < kLongBack && AtTheBack(around) && i % 2 == 1;
        if (layered) lock.flick += kLayeredFlick;
        Piece piece = Lock(head, lock, around, around + sweep, volume, ears);
        if (layered)
            piece.mesh.Edit(
                [](Vertex& v) { v.color = Pixel::From(v.color.ToColor().Shaded(kLayeredShade).WithAlpha(1)); });
        growth.Add(std::move(piece));
    }
}

Growth GrowHair(const HeadShape& head, const Style& plain, bool sway) {
    // Styles are drawn for a boy's head; a taller crown lifts all that is above the eyes.
    constexpr float kEyeLine = 0.035f, kBoyCrown = 0.17f;
    const float stretch = (head.Crown() - kEyeLine) / (kBoyCrown - kEyeLine);
    const auto up = [&](float& y) {
        if (y > kEyeLine) y = kEyeLine + (y - kEyeLine) * stretch;
    };
    Style style = plain;
    up(style.hairline.front);
    up(style.hairline.side);
    for (Fan& fan : style.fans) {
        up(fan.rootY);
        up(fan.tipY);
    }
    for (Tail& tail : style.tails) up(tail.y);
    for (Bun& bun : style.buns) up(bun.y);
    Growth hair{.sway = sway};
    hair.mesh = Cap(head, style.scalp ? *style.scalp : head, style.hairline, style.volume).Paint([&](const Vec3& at) {
        return Tone(head, at).Shaded(0.9f).WithAlpha(1);
    });
    for (const Fan& fan : style.fans) Row(hair, head, fan, style.volume, style.ears);
    for (const Tail& tail : style.tails) hair.Add(TailPiece(head, tail, style.volume));
    for (const Bun& bun : style.buns) hair.mesh.Append(BunPiece(head, bun, style.volume));
    if (style.tuft) hair.mesh.Append(Tuft(head, style.volume));
    return hair;
}
}  // namespace

MeshBuilder Grow(const HeadShape& head, const Style& style) {
    return GrowHair(head, style, false).mesh;
}

SwayingHair GrowSwaying(const HeadShape& head, const Style& style) {
    Growth grown = GrowHair(head, style, true);
    return {std::move(grown.mesh), std::move(grown.strands)};
}

}  // namespace kiramo::People::Hair
