#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "charamake/fitted_to_face.h"
#include "charamake/fitting.h"
#include "content/charamake/piece_kit.h"
#include "content/charamake/pieces.h"
#include "content/kits/solids.h"
#include "content/people/face.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

// Nine frames, each modelled on the girl's face 0 in face space: the lenses before the eyes, the bridge over the top
// of the nose, and the arms back to rest on the ears. The eyes' middles are at x ±0.043 and y 0.031 to 0.039, and the
// face is 0.11 forward there. The rows carry one frame to every face, wider on some heads than on others, so each
// copy is made again for the face it is put on: its lenses stand as far forward on all of them, and its arms, and the
// outer edges of its lenses where they meet them, are fitted to that face.

namespace kiramo::MakerPieces {

namespace {
constexpr int kGirl = 1;
constexpr Vec3 kForwardAxis{0, 0, 1}, kOutward{1, 0, 0};

/// The form of a lens, round its middle.
struct Outline {
    Vec2 half;             ///< Half its width and height.
    float squareness = 2;  ///< 2 is an ellipse; more is squarer.
    float topWider = 0;    ///< How much wider it is over the top than under it, as a share.
    int corners = 0;       ///< Cut to this many straight sides instead, when not 0.
    /// How much further its upper half reaches over its middle than its lower half under it: the girls' single lashes
    /// over the outer end of the eye rise well over its corners, and under a rim as high as it is low they poked out
    /// over it.
    float topTaller = 1;
    /// Or drawn smoothly through these points instead, as shares of `half`, from straight out round over the top.
    std::vector<Vec2> through;
};

/// A cat's eye: its top rising from the nose to the outer corner, which sweeps up and out to a soft point, and its
/// bottom round.
const std::vector<Vec2> kCatEye{{1.05f, 0.25f}, {1.18f, 1.2f},   {0.35f, 0.95f}, {-0.45f, 0.75f},
                                {-1.0f, 0.15f}, {-0.75f, -0.7f}, {0.05f, -1.0f}, {0.75f, -0.75f}};

/// What sets one pair of glasses apart.
struct Frame {
    Outline lens;
    Vec2 middle{0.043f, 0.036f};  ///< Of the +x lens, in face space.
    Vec2 rim{0.0012f, 0.0016f};   ///< Half the rim's breadth across the lens' edge, and half its depth.
    /// The rim runs only over the top, from and to these heights as shares of the lens' half height: a half rim.
    std::optional<float> rimFrom;
    float brow = 0;       ///< How much thicker the rim is over the top, as a share of its breadth.
    float arm = 0.0013f;  ///< Half the arms' height.
    int frameCode;
    int lensCode = 0;  ///< 0 for clear lenses, which are not recoloured.
    float lensAlpha = 0.06f;
};

/// How far back the lenses turn for each metre out from their middles, and more so toward their outer edges, so that
/// they follow the face round to the temples and the far one never stands out past the cheek seen from aside.
constexpr float kWrap = 0.2f, kBow = 13;
constexpr float kTilt = 0.14f;  ///< How far back their lower edges lie for each metre down.
/// The least room between a lens and the face behind it, on the face that the frame comes nearest.
constexpr float kLensClearance = 0.0048f;
/// The arms run back from the hinges at this height to rest on the ears, sunk into them by this share of their
/// height, and turn down behind them to their ends.
constexpr float kArmHeight = 0.045f, kArmOnEar = 0.5f;
/// How far behind the rim's outer edge the hinge is.
constexpr float kEndPiece = 0.011f;
/// The least share of their outer halves that the lenses are drawn in to on a narrow head, the most they are drawn out
/// to for wide eyes, and how far under the rim, as a share of its breadth, the outer ends of the eyes may reach.
constexpr float kLeastOuterShare = 0.6f, kMostOuterShare = 1.15f, kEyeUnderRim = 0.5f;
/// Before the hairline an arm lies this far off the skin of the face it is worn on; behind it, its outer edge keeps
/// this far off the skull, within the hair, which stands further off everywhere.
constexpr float kArmOverSkin = 0.0008f, kArmUnderHair = 0.003f;
/// From where to where along the side of the head an arm goes in under the hair: well before the ears, so that it
/// passes under the girls' side locks that hang in front of them, and not over them.
constexpr float kSkinEndsZ = 0.066f, kHairBeginsZ = 0.04f;
constexpr int kOutlinePoints = 16;

/// A face that wears the frames, and how the row of the frames carries them there from the face they are modelled on.
struct Wearer {
    People::Build build;
    int face;
    Mat4 carry;
};

Wearer WearerOf(int number, int gender, int face) {
    const Mat4 unbaked = glm::inverse(Fitting::GlassesOn(kGirl, 0, number).Matrix());
    return {gender == kGirl ? People::Build::Girl : People::Build::Boy, face,
            Fitting::GlassesOn(gender, face, number).Matrix() * unbaked};
}

std::vector<Wearer> WearersOf(int number) {
    std::vector<Wearer> wearers;
    for (const int gender : {0, kGirl})
        for (int face = 0; face < People::FaceCount(gender == kGirl ? People::Build::Girl : People::Build::Boy); ++face)
            wearers.push_back(WearerOf(number, gender, face));
    return wearers;
}

/// How far a point, as modelled, stands off the wearer's skull.
float OffTheSkull(const Wearer& wearer, const Vec3& modelled) {
    return People::OffSkull(wearer.build, wearer.face, ApplyToPoint(wearer.carry, modelled));
}

/// The point of the +x arm at height `y` and depth `z`: just off the wearer's skin before the hairline, and under the
/// hair behind it.
Vec3 ArmPoint(const Wearer& wearer, float radius, float y, float z) {
    const auto at = [&](float out) { return OutFrom({0, y, z}, kOutward, out); };
    const auto solve = [&](float wanted) {
        float low = -0.04f, high = 0.05f;
        for (int step = 0; step < 24; ++step) {
            const float middle = (low + high) / 2;
            (OffTheSkull(wearer, at(middle)) < wanted ? low : high) = middle;
        }
        return high;
    };
    const float overSkin = solve(radius + kArmOverSkin);
    const float underHair = std::min(overSkin, solve(kArmUnderHair - radius));
    const float hidden = std::clamp(Fraction(kSkinEndsZ, kHairBeginsZ, z), 0.0f, 1.0f);
    return at(Lerp(overSkin, underHair, hidden));
}

/// Where the arms rest on the wearer's ears, as modelled: on the top of them.
struct Rest {
    float y, z;
};
Rest EarRest(const Wearer& wearer) {
    const Vec3 ear = ApplyToPoint(glm::inverse(wearer.carry), People::EarTopOf(wearer.build, wearer.face));
    return {ear.y, ear.z};
}

std::vector<Vec2> LensOutline(const Outline& o) {
    std::vector<Vec2> points;
    if (!o.through.empty()) {
        // Two points for each span between those it is drawn through, on the curve that runs smoothly through them.
        const std::size_t count = o.through.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 before = o.through[(i + count - 1) % count], from = o.through[i],
                       to = o.through[(i + 1) % count], after = o.through[(i + 2) % count];
            points.push_back(from * o.half);
            points.push_back(((from + to) * 0.5625f - (before + after) * 0.0625f) * o.half);
        }
        return points;
    }
    const int count = o.corners > 0 ? o.corners : kOutlinePoints;
    for (int i = 0; i < count; ++i) {
        // From straight out (+x) round over the top.
        const float angle = 2 * kPi * (static_cast<float>(i) + (o.corners > 0 ? 0.5f : 0)) / static_cast<float>(count);
        const float c = std::cos(angle), s = std::sin(angle);
        const float power = 2 / o.squareness;
        Vec2 p{o.half.x * std::copysign(std::pow(std::abs(c), power), c),
               o.half.y * std::copysign(std::pow(std::abs(s), power), s)};
        if (o.corners > 0)
            p = {o.half.x * c / std::max(std::abs(c), std::abs(s) * 0.8f) * 0.8f,
                 o.half.y * s / std::max(std::abs(c) * 0.8f, std::abs(s)) * 0.8f};
        p.x *= 1 + o.topWider * p.y / o.half.y;
        if (p.y > 0) p.y *= o.topTaller;
        points.push_back(p);
    }
    return points;
}

/// Where the lenses lie: their middles `front` forward, and their outer halves drawn in to this share of their width,
/// along the curve of the lenses, for a head narrower at the temples than the frame.
struct Plane {
    float front;
    float outer = 1;
};

/// A point of the +x lens' plane: `at` from its middle.
Vec3 OnLens(const Frame& frame, const Plane& plane, Vec2 at) {
    if (at.x > 0) at.x *= plane.outer;
    return {frame.middle.x + at.x, frame.middle.y + at.y,
            plane.front - kWrap * at.x - kBow * std::pow(std::max(at.x, 0.0f), 2.0f) + kTilt * at.y};
}

/// How far forward the middles of the lenses are, so that on the face they come nearest they keep kLensClearance
/// from it, and lie no further off the others than their rows carry them.
float LensFront(const Frame& frame, const std::vector<Vec2>& outline, const std::vector<Wearer>& wearers) {
    float front = 0.12f;
    for (int pass = 0; pass < 3; ++pass) {
        float nearest = 1;
        for (const Vec2& at : outline)
            for (const float side : {1.0f, -1.0f}) {
                Vec3 point = OnLens(frame, {front}, at);
                point.x *= side;
                for (const Wearer& wearer : wearers) {
                    const Vec3 worn = ApplyToPoint(wearer.carry, point);
                    const People::FaceSpaceShift shift = People::FaceShiftOf(wearer.build, wearer.face);
                    const Vec3 onHead = (worn - shift.offset) / shift.scale;
                    const People::HeadShape head = People::FaceHeadShape(wearer.build, wearer.face);
                    nearest = std::min(nearest, (onHead.z - head.FrontZ(onHead.x, onHead.y)) * shift.scale.z);
                }
            }
        front += kLensClearance - nearest;
    }
    return front;
}

/// How wide the frame is at the outsides of its rims, where the end pieces meet them, for the width of the wearer's
/// head at that height.
float WidthAtTheHinges(const Frame& frame, const Plane& plane, const Vec2& outerEdge, const Wearer& wearer) {
    const Vec3 worn = ApplyToPoint(wearer.carry, OnLens(frame, plane, outerEdge) + kOutward * frame.rim.x);
    const People::FaceSpaceShift shift = People::FaceShiftOf(wearer.build, wearer.face);
    const People::HeadShape head = People::FaceHeadShape(wearer.build, wearer.face);
    return worn.x / (head.At((worn.y - shift.offset.y) / shift.scale.y).halfWidth * shift.scale.x);
}

/// What of the wearer's +x eye its lens must hold, as modelled: the outer corner, and the wing of fuller lashes past
/// it.
std::vector<Vec2> EyeEnds(const Wearer& wearer) {
    const People::FaceStyle::Eye& eye = People::FaceStyleOf(wearer.build, wearer.face).eye;
    std::vector<Vec2> ends{eye.center + Vec2{eye.width / 2, eye.tilt / 2}};
    if (eye.strokes > 1)
        ends.push_back(eye.center + Vec2{eye.width / 2 + 1.5f * eye.lash, eye.tilt / 2 + 0.75f * eye.lash});
    const People::FaceSpaceShift shift = People::FaceShiftOf(wearer.build, wearer.face);
    const Mat4 toModelled = glm::inverse(wearer.carry);
    for (Vec2& end : ends) end = Vec2(ApplyToPoint(toModelled, shift(Vec3{end, 0})));
    return ends;
}

/// Whether `point` lies within `outline`, seen from the front.
bool Within(const std::vector<Vec2>& outline, const Vec2& point) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

/// The lenses at `front` for `wearer`. The rows carry the frames to some heads wider, for their width, than to the
/// face they are modelled on, and there the far lens stood out past the cheek from three-quarters, its end piece over
/// the hair: on those the lenses are drawn in at their outer edges, no further than it takes to make the frame no
/// wider there, for the head, than it is on that face. But the outer end of the eye stays within its lens: where it
/// would not, they are drawn in less, or drawn out a little. On the face they are modelled on they are as modelled.
Plane PlaneFor(const Frame& frame, float front, const std::vector<Vec2>& outline, const Vec2& outerEdge,
               const Wearer& wearer, const Wearer& modelledOn) {
    if (wearer.build == modelledOn.build && wearer.face == modelledOn.face) return {front};
    const float fits = WidthAtTheHinges(frame, {front}, outerEdge, modelledOn);
    const std::vector<Vec2> ends = EyeEnds(wearer);
    const auto fitting = [&](float outer) {
        return WidthAtTheHinges(frame, {front, outer}, outerEdge, wearer) <= fits;
    };
    const auto holding = [&](float outer) {
        return std::ranges::all_of(ends, [&](const Vec2& end) {
            Vec2 at = end - frame.middle;
            at.x -= frame.rim.x * kEyeUnderRim;
            if (at.x > 0) at.x /= outer;
            return Within(outline, at);
        });
    };
    // The share where `test` turns from false to true, searching from `from` toward `to`.
    const auto turning = [](float from, float to, auto&& test) {
        if (test(from)) return from;
        if (!test(to)) return to;
        for (int step = 0; step < 16; ++step) {
            const float middle = (from + to) / 2;
            (test(middle) ? to : from) = middle;
        }
        return to;
    };
    const float fitted = turning(1, kLeastOuterShare, fitting);
    const float held = turning(kLeastOuterShare, kMostOuterShare, holding);
    return {front, std::max(fitted, held)};
}

MeshBuilder Rim(const Frame& frame, const Plane& plane, const std::vector<Vec2>& outline) {
    const int count = static_cast<int>(outline.size());
    const auto kept = [&](int i) {
        return !frame.rimFrom || outline[static_cast<std::size_t>(i % count)].y >= *frame.rimFrom * frame.lens.half.y;
    };
    // A half rim starts at its outer end, so that it runs over the top to the inner one in one piece.
    int first = 0;
    if (frame.rimFrom)
        while (!(kept(first) && !kept(first + count - 1))) ++first;
    std::vector<Vec3> path;
    std::vector<Vec2> radii;
    for (int i = first; i < first + count && kept(i); ++i) {
        const Vec2 at = outline[static_cast<std::size_t>(i % count)];
        const float up = std::max(at.y / frame.lens.half.y, 0.0f);
        path.push_back(OnLens(frame, plane, at));
        radii.push_back({frame.rim.x * (1 + frame.brow * up * up), frame.rim.y});
    }
    return Tube(path, radii, {.sides = 3, .up = kForwardAxis, .closed = !frame.rimFrom});
}

MeshBuilder Lens(const Frame& frame, const Plane& plane, const std::vector<Vec2>& outline) {
    MeshBuilder lens = Solids::Polygon(outline).Scale({1, 1, -1});
    lens.Edit([&](Vertex& vertex) { vertex.position = OnLens(frame, plane, Vec2(vertex.position)); });
    const float alpha = frame.lensAlpha;
    // Under a half rim nothing edges the lens: its tint fades out toward the bottom, so that no pale disc lies on the
    // cheek.
    const float bottom = frame.middle.y - frame.lens.half.y;
    const float fadeFrom = frame.rimFrom ? frame.middle.y + *frame.rimFrom * frame.lens.half.y : bottom;
    return lens.Smooth().Paint([alpha, bottom, fadeFrom](const Vec3& at) {
        const float tint =
            fadeFrom > bottom ? alpha * std::clamp((at.y - bottom) / (fadeFrom - bottom), 0.0f, 1.0f) : alpha;
        // A glint across the upper part, as drawn glasses have.
        const float glint = std::abs(at.y - 0.045f - 0.4f * (at.x - 0.04f)) < 0.004f ? 0.3f : 0;
        return Color{1, 1, 1, std::min(tint + glint, 1.0f)};
    });
}

/// The frame as worn by `wearer`: its lenses as far forward as on every face, their outer edges and its arms fitted to
/// that one.
MeshBuilder FrameOf(const Frame& frame, int number, const Wearer& wearer) {
    const std::vector<Vec2> outline = LensOutline(frame.lens);
    const Vec2 outerEdge{frame.lens.half.x * (1 + frame.lens.topWider * 0.45f), frame.lens.half.y * 0.45f};
    const Plane plane = PlaneFor(frame, LensFront(frame, outline, WearersOf(number)), outline, outerEdge, wearer,
                                 WearerOf(number, kGirl, 0));
    MeshBuilder metal = Rim(frame, plane, outline);
    const Section wire{.up = kForwardAxis};
    const float topY = frame.lens.half.y * 0.45f;
    // The bridge: from the inner edge of the rim, over the nose, to the middle.
    const Vec3 inner = OnLens(frame, plane, {-frame.lens.half.x * (1 - frame.lens.topWider * 0.45f), topY});
    metal.Append(
        Tube({inner, {inner.x * 0.45f, inner.y + 0.003f, inner.z + 0.002f}, {0, inner.y + 0.004f, inner.z + 0.003f}},
             Vec2{frame.rim.x, frame.rim.y}, wire));
    // The end piece, from the outer edge of the rim back to the hinge by the temple, and the arm back along the side
    // of the head, in under the hair, over the ear and down behind it.
    const Vec3 outer = OnLens(frame, plane, outerEdge);
    const float radius = frame.rim.y * 1.2f;
    const Rest rest = EarRest(wearer);
    const float hingeZ = outer.z - kEndPiece, restY = rest.y + frame.arm * kArmOnEar;
    // From the hinge the arm falls evenly to where it rests on the ear.
    const auto arm = [&](float z) {
        const float y = Lerp(kArmHeight + 0.001f, restY, std::clamp(Fraction(hingeZ, rest.z, z), 0.0f, 1.0f));
        return ArmPoint(wearer, radius, y, z);
    };
    // Behind the ear it bends down and in, and ends inside the head, so that no end shows behind the ear or through
    // the hair.
    const auto behind = [&](float down, float back, float in) {
        return ArmPoint(wearer, radius, restY - down, rest.z - back) - kOutward * in;
    };
    metal.Append(Tube({outer, arm(hingeZ), arm((hingeZ + kSkinEndsZ) / 2), arm(kSkinEndsZ), arm(kHairBeginsZ),
                       arm(rest.z), behind(0.006f, 0.012f, 0.001f), behind(0.016f, 0.026f, 0.006f)},
                      Vec2{frame.arm, radius}, {.up = kOutward}));
    metal.Mirror();
    MeshBuilder lenses = Lens(frame, plane, outline).Mirror().SetSection(kLensSection);
    return metal.Paint(kWhite).Append(lenses);
}

const Frame& FrameNumbered(int number) {
    // The lenses' middles sit a little higher or lower by how their rows carry them to the other faces, so that they
    // are as near the eyes on all of them as those rows allow, and all but the thin ovals are large enough that on
    // every face the corners of the eyes and the whole of the irises lie within them: the rows carry the frames higher
    // on the boys than on her, and a rim that crossed an iris or cut off a corner of the eye would read as worn askew.
    // Every lens, the thin ovals among them, reaches out far enough beside the eyes, its middle a little outward,
    // that the wing of the girls' lashes past the outer corner ends within the rim on both her faces: past a thin rim
    // it stuck out through it.
    static const Frame frames[] = {
        // 1: round wire frames, in antique gold.
        {.lens = {.half = {0.034f, 0.0278f}, .topTaller = 1.25f},
         .middle = {0.0445f, 0.0372f},
         .rim = {0.0015f, 0.0017f},
         .arm = 0.0014f,
         .frameCode = 83},
        // 2: square frames, thick and black.
        {.lens = {.half = {0.033f, 0.032f}, .squareness = 5},
         .middle = {0.0475f, 0.034f},
         .rim = {0.0032f, 0.0024f},
         .arm = 0.0024f,
         .frameCode = 1},
        // 3: a half rim: a line of dark grey over the tops of the lenses and down their sides, and nothing under them.
        // It is no bolder over the top than down the sides, so that under the brows it reads as the frame and not as a
        // second pair of brows.
        {.lens = {.half = {0.0345f, 0.032f}, .squareness = 3.2f, .topTaller = 1.1f},
         .middle = {0.048f, 0.034f},
         .rim = {0.0016f, 0.0022f},
         .rimFrom = -0.45f,
         .brow = 0.3f,
         .arm = 0.0018f,
         .frameCode = 2},
        // 4: cat's eyes, in red: flat along the bottom, and swept up to a point at the outer top corners.
        {.lens = {.half = {0.032f, 0.03f}, .through = kCatEye},
         .middle = {0.0445f, 0.031f},
         .rim = {0.0028f, 0.0022f},
         .brow = 0.5f,
         .arm = 0.002f,
         .frameCode = 13},
        // 5: thin ovals, in gunmetal.
        {.lens = {.half = {0.0345f, 0.02f}, .topTaller = 1.6f},
         .middle = {0.046f, 0.0389f},
         .rim = {0.0015f, 0.0017f},
         .arm = 0.0014f,
         .frameCode = 2},
        // 6: bold frames, rounded and wider over the top, in maroon.
        {.lens = {.half = {0.03f, 0.0248f}, .squareness = 3, .topWider = 0.08f, .topTaller = 1.1f},
         .middle = {0.046f, 0.0341f},
         .rim = {0.006f, 0.0034f},
         .brow = 0.35f,
         .arm = 0.0032f,
         .frameCode = 82},
        // 7: soft squares in navy, with lenses of pale blue, tinted faintly enough that the eyes behind keep their
        // colour.
        {.lens = {.half = {0.0335f, 0.025f}, .squareness = 3.6f, .topTaller = 1.25f},
         .middle = {0.0475f, 0.0341f},
         .rim = {0.0026f, 0.0022f},
         .arm = 0.002f,
         .frameCode = 62,
         .lensCode = 65,
         .lensAlpha = 0.12f},
        // 8: eight-sided wire frames, in bronze.
        {.lens = {.half = {0.039f, 0.032f}, .corners = 8, .topTaller = 1.25f},
         .middle = {0.046f, 0.0341f},
         .rim = {0.0015f, 0.0017f},
         .arm = 0.0014f,
         .frameCode = 22},
        // 9: big round frames in pink, with rose lenses: wider and taller than the round wire ones by a third.
        {.lens = {.half = {0.0345f, 0.034f}},
         .middle = {0.0435f, 0.0385f},
         .rim = {0.0028f, 0.0022f},
         .arm = 0.0022f,
         .frameCode = 76,
         .lensCode = 15,
         .lensAlpha = 0.35f},
    };
    return frames[number - 1];
}

/// The frame of `number` worn on that face of that gender, made once a run for each.
MeshPtr FittedFrame(int number, int gender, int face) {
    static std::map<std::tuple<int, int, int>, MeshPtr> made;
    MeshPtr& mesh = made[{number, gender, face}];
    if (!mesh) {
        MeshBuilder frame = FrameOf(FrameNumbered(number), number, WearerOf(number, gender, face));
        mesh = Bake(frame, Fitting::GlassesOn(kGirl, 0, number)).Build();
    }
    return mesh;
}

/// Bends the arms to the head the glasses are put on.
class GlassesFit final : public FittedToFace {
public:
    explicit GlassesFit(int number) : number_(number) {}
    void FitTo(int gender, int face) override {
        const People::Build build = gender == kGirl ? People::Build::Girl : People::Build::Boy;
        if (gender < 0 || gender > kGirl || face < 0 || face >= People::FaceCount(build)) return;
        if (const Ref<Model> model = Object().Get<Model>()) model->SetMesh(FittedFrame(number_, gender, face));
    }

private:
    int number_;
};
}  // namespace

void FurnishGlasses(SceneObject& glasses, int number) {
    const Frame& frame = FrameNumbered(number);
    // The frame is drawn from both faces: its rims turn back round the face and its wires are thin, and seen from the
    // side some of a rim's faces were turned away, so that the near lens showed open where it meets the arm.
    std::vector<Paint> paints{{frame.frameCode, Material::Blend::Opaque, true}};
    std::vector<MaterialPtr> fixed;
    if (frame.lensCode != 0) {
        paints.push_back({frame.lensCode, Material::Blend::Transparent});
    } else {
        fixed.push_back(Materials::Named(
            "Clear lenses", {.shading = Material::Shading::Figure, .blend = Material::Blend::Transparent}));
    }
    // Until it is put on a face, it is shaped for the one it is modelled on.
    Furnish(glasses, FittedFrame(number, kGirl, 0), paints, fixed);
    glasses.Add<GlassesFit>(number);
}

}  // namespace kiramo::MakerPieces
