#include "content/people/face.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "charamake/fitting.h"
#include "content/kits/solids.h"
#include "content/people/drawing.h"

namespace kiramo::People {

namespace {
constexpr Color kLash = Color::Hex(0x2E2026), kLowerLash = Color::Hex(0x7A5656), kEyeWhite = Color::Hex(0xFDFDFF),
                kEyeWhiteShade = Color::Hex(0xD9DDEC), kMouth = Color::Hex(0xC76673), kTeeth = Color::Hex(0xFFFFFF),
                kTongue = Color::Hex(0xE2737E), kLipLine = Color::Hex(0x7A3A44);

/// How far over the skin each part is drawn, in metres: what is drawn later covers what is drawn earlier.
namespace Depth {
constexpr float kMouth = 0.0004f, kTeeth = 0.0007f, kLipLine = 0.001f, kWhite = 0.0005f, kIris = 0.0011f,
                kPupil = 0.0014f, kHighlight = 0.0017f, kLid = 0.0032f, kLash = 0.0036f, kBrow = 0.0038f;
}  // namespace Depth

/// Points along each curve of an eye, from the inner corner to the outer, and along a brow or the mouth.
constexpr int kEyeSteps = 6, kBrowSteps = 5, kMouthSteps = 6, kIrisSides = 10, kPupilSides = 6;
/// How far the lids reach beyond the opening, and the whites under them, as shares of the eye's height: far
/// enough to cover the largest iris and the widest stare.
constexpr float kUpperLidReach = 0.5f, kLowerLidReach = 0.32f, kWhiteAbove = 0.26f, kWhiteBelow = 0.12f;

const std::vector<std::string> kFaceShapes{"EyeSmile",    "EyeClose",      "EyeBigOpen",   "Eyeanger",  "MouthSmile",
                                           "MouthOpen",   "MouthClose",    "MouthAfraid",  "MouthGrin", "EyeBrowAnger",
                                           "EyeBrowDown", "EyeBrowAfraid", "EyeBrowAnger2"};
const std::vector<std::string> kPupilShapes{"EyeSmall", "EyeBig", "EyeSlim", "EyeFat"};

// Students' faces, then adults' and the child's. Boys: bright, cool, gentle. Girls: round and sparkling, calm and
// almond-eyed. Men: plain, moustached, sharp. Women: bright, kind, stern. The child: round, and a little mischievous.
// Students and the child have the large eyes of a drawn young face; grown-ups' are narrower and set higher over a
// longer face, with lower, straighter brows. Girls' lashes are fuller, boys' brows heavier.
const FaceStyle kBoyFaces[] = {
    {.eye = {{0.041f, 0.031f}, 0.044f, 0.046f, 0.001f, 0.6f, {0.030f, 0.040f}, 0.0065f, 0, 1},
     .brow = {0.009f, 0.036f, 0.0085f, 0.003f, 0.002f},
     .mouthWidth = 0.028f,
     .mouthHeight = -0.046f,
     .lipCurve = 0.0008f,
     .noseHeight = -0.004f,
     .noseSize = 1,
     .jaw = 1.05f},
    {.eye = {{0.042f, 0.032f}, 0.046f, 0.035f, 0.0065f, 0.68f, {0.027f, 0.033f}, 0.007f, 0, 1},
     .brow = {0.008f, 0.038f, 0.009f, 0.001f, -0.004f},
     .mouthWidth = 0.025f,
     .mouthHeight = -0.047f,
     .lipCurve = -0.0004f,
     .noseHeight = -0.004f,
     .noseSize = 1.1f,
     .jaw = 1.0f},
    {.eye = {{0.041f, 0.031f}, 0.043f, 0.042f, -0.007f, 0.64f, {0.029f, 0.037f}, 0.006f, 0, 1},
     .brow = {0.011f, 0.035f, 0.008f, 0.004f, 0.005f},
     .mouthWidth = 0.029f,
     .mouthHeight = -0.045f,
     .lipCurve = 0.0012f,
     .noseHeight = -0.004f,
     .noseSize = 0.9f,
     .jaw = 1.08f},
};
const FaceStyle kGirlFaces[] = {
    {.eye = {{0.043f, 0.031f}, 0.047f, 0.052f, 0.002f, 0.6f, {0.031f, 0.045f}, 0.0085f, 0.5f, 2},
     .brow = {0.012f, 0.031f, 0.0038f, 0.004f, 0.003f},
     .mouthWidth = 0.025f,
     .mouthHeight = -0.046f,
     .lipCurve = 0.001f,
     .noseHeight = -0.005f,
     .noseSize = 0.8f,
     .jaw = 0.96f},
    {.eye = {{0.043f, 0.031f}, 0.049f, 0.039f, 0.004f, 0.68f, {0.028f, 0.036f}, 0.009f, 0.38f, 2},
     .brow = {0.011f, 0.032f, 0.0036f, 0.003f, 0.002f},
     .mouthWidth = 0.026f,
     .mouthHeight = -0.047f,
     .lipCurve = 0.0003f,
     .noseHeight = -0.005f,
     .noseSize = 0.85f,
     .jaw = 1},
};
const FaceStyle kManFaces[] = {
    {.eye = {{0.040f, 0.035f}, 0.039f, 0.024f, 0.002f, 0.64f, {0.021f, 0.025f}, 0.0048f, 0},
     .brow = {0.006f, 0.036f, 0.0075f, 0.001f, 0.0005f},
     .mouthWidth = 0.031f,
     .mouthHeight = -0.058f,
     .lipCurve = -0.0006f,
     .noseHeight = -0.007f,
     .noseSize = 1.45f,
     .jaw = 1.06f,
     .noseLine = true},
    {.eye = {{0.040f, 0.035f}, 0.037f, 0.021f, -0.002f, 0.64f, {0.019f, 0.022f}, 0.0045f, 0},
     .brow = {0.006f, 0.036f, 0.0078f, 0.0015f, 0.002f},
     .mouthWidth = 0.03f,
     .mouthHeight = -0.06f,
     .lipCurve = 0,
     .noseHeight = -0.008f,
     .noseSize = 1.55f,
     .jaw = 1.1f,
     .moustache = true,
     .noseLine = true,
     .creases = true},
    {.eye = {{0.040f, 0.035f}, 0.040f, 0.02f, 0.004f, 0.7f, {0.019f, 0.021f}, 0.0048f, 0},
     .brow = {0.005f, 0.038f, 0.0068f, 0.0005f, -0.002f},
     .mouthWidth = 0.03f,
     .mouthHeight = -0.059f,
     .lipCurve = -0.0008f,
     .noseHeight = -0.007f,
     .noseSize = 1.4f,
     .jaw = 1.02f,
     .noseLine = true},
};
const FaceStyle kWomanFaces[] = {
    {.eye = {{0.041f, 0.035f}, 0.042f, 0.031f, 0.003f, 0.63f, {0.024f, 0.031f}, 0.0068f, 0.3f, 1},
     .brow = {0.007f, 0.033f, 0.0036f, 0.0015f, 0.001f},
     .mouthWidth = 0.028f,
     .mouthHeight = -0.056f,
     .lipCurve = 0.0008f,
     .noseHeight = -0.006f,
     .noseSize = 1.05f,
     .jaw = 0.97f,
     .noseLine = true},
    {.eye = {{0.041f, 0.035f}, 0.042f, 0.027f, -0.005f, 0.62f, {0.023f, 0.028f}, 0.0065f, 0.3f, 1},
     .brow = {0.008f, 0.033f, 0.0038f, 0.002f, 0.003f},
     .mouthWidth = 0.029f,
     .mouthHeight = -0.056f,
     .lipCurve = 0,
     .noseHeight = -0.006f,
     .noseSize = 1.05f,
     .jaw = 1.02f,
     .noseLine = true},
    {.eye = {{0.041f, 0.035f}, 0.043f, 0.023f, 0.006f, 0.7f, {0.020f, 0.024f}, 0.0065f, 0.25f, 1},
     .brow = {0.006f, 0.035f, 0.004f, 0.001f, -0.001f},
     .mouthWidth = 0.026f,
     .mouthHeight = -0.057f,
     .lipCurve = 0.0005f,
     .noseHeight = -0.006f,
     .noseSize = 1.1f,
     .jaw = 0.99f,
     .noseLine = true},
};
const FaceStyle kChildFaces[] = {
    {.eye = {{0.040f, 0.023f}, 0.044f, 0.052f, 0.001f, 0.6f, {0.032f, 0.046f}, 0.0058f, 0.2f},
     .brow = {0.011f, 0.026f, 0.0036f, 0.004f, 0.002f},
     .mouthWidth = 0.021f,
     .mouthHeight = -0.043f,
     .lipCurve = 0.0012f,
     .noseHeight = -0.008f,
     .noseSize = 0.6f,
     .jaw = 1.04f},
    {.eye = {{0.040f, 0.023f}, 0.043f, 0.047f, 0.004f, 0.62f, {0.030f, 0.041f}, 0.0062f, 0.35f, 1},
     .brow = {0.011f, 0.027f, 0.0034f, 0.003f, -0.001f},
     .mouthWidth = 0.022f,
     .mouthHeight = -0.043f,
     .lipCurve = 0.0004f,
     .noseHeight = -0.008f,
     .noseSize = 0.6f,
     .jaw = 1.0f},
};

std::span<const FaceStyle> FacesOf(Build build) {
    switch (build) {
        case Build::Boy: return kBoyFaces;
        case Build::Girl: return kGirlFaces;
        case Build::Man: return kManFaces;
        case Build::Woman: return kWomanFaces;
        case Build::Child: return kChildFaces;
    }
    return kBoyFaces;
}

float Bump(float t, float power = 1) {
    return std::pow(std::max(std::sin(kPi * t), 0.0f), power);
}

/// One eye's curves, for the +x side: the corners' line, the lids' edges, and where they meet in a smile.
struct EyeCurves {
    const FaceStyle::Eye& eye;

    Vec2 Corners(float t) const { return eye.center + Vec2{(t - 0.5f) * eye.width, (t - 0.5f) * eye.tilt}; }
    /// The upper lid rises steeply from the inner corner and falls gently to the outer one.
    Vec2 Top(float t) const {
        return Corners(t) + Vec2{0, eye.height * eye.upperShare * Bump(std::pow(t, 0.8f), 0.7f)};
    }
    Vec2 Bottom(float t) const { return Corners(t) - Vec2{0, eye.height * (1 - eye.upperShare) * Bump(t, 0.8f)}; }
    /// A closed, happy eye: an arch over the middle of the opening.
    Vec2 Smile(float t) const { return Corners(t) + Vec2{0, eye.height * (0.3f * Bump(t, 0.9f) - 0.06f)}; }
    /// Bold over the outer two thirds, finer toward the inner corner, as a drawn lash line is.
    float LashThickness(float t) const { return eye.lash * (0.35f + 0.65f * std::pow(t, 0.9f)); }
    /// The wing of the lash line past the outer corner.
    Vec2 Flick() const { return Top(1) + Vec2{eye.lash * 1.5f, eye.lash * 0.75f}; }
    /// The tip of a single lash over the part of the line from `from` to `to`: short, and no further out than the
    /// line's own wing. Where the face turns away, at the outer end of the eye, lashes reaching out past it would show
    /// from aside as a comb of spikes behind the eye, and the eye as a scribble rather than one swept line.
    Vec2 Stroke(float from, float to) const {
        const float t = (from + to) / 2;
        return Top(t) + Vec2{eye.lash * 0.6f, LashThickness(t) + eye.lash * 0.45f};
    }
};

std::vector<float> Steps(int count) {
    std::vector<float> steps;
    for (int i = 0; i <= count; ++i) steps.push_back(static_cast<float>(i) / static_cast<float>(count));
    return steps;
}

/// Moves the upper lid's edge (and what rides on it) for every eye shape.
void MoveUpperEdge(Drawing& drawing, int point, const EyeCurves& curves, float t) {
    const float h = curves.eye.height;
    drawing.Move("EyeClose", point, curves.Bottom(t) - curves.Top(t));
    drawing.Move("EyeSmile", point, curves.Smile(t) - curves.Top(t));
    drawing.Move("EyeBigOpen", point, {0, 0.22f * h * Bump(t, 0.5f)});
    drawing.Move("Eyeanger", point, {0, -0.4f * h * (1 - t) * Bump(std::sqrt(t), 0.4f) - 0.08f * h * t});
}

void MoveLowerEdge(Drawing& drawing, int point, const EyeCurves& curves, float t) {
    const float h = curves.eye.height;
    drawing.Move("EyeSmile", point, curves.Smile(t) - curves.Bottom(t));
    drawing.Move("EyeBigOpen", point, {0, -0.1f * h * Bump(t)});
    drawing.Move("Eyeanger", point, {0, 0.08f * h * Bump(t)});
}

void DrawEye(Drawing& drawing, const FaceStyle::Eye& eye, const Color& skin) {
    const EyeCurves curves{eye};
    const float h = eye.height;
    std::vector<int> whiteLow, whiteHigh, upperEdge, upperReach, lowerEdge, lowerReach, lashLow, lashHigh;
    for (const float t : Steps(kEyeSteps)) {
        const Vec2 top = curves.Top(t), bottom = curves.Bottom(t);
        // The white, shaded under the lashes; it reaches under the lids, which cover it at rest.
        const int low = drawing.AddPoint(bottom - Vec2{0, kWhiteBelow * h}, Depth::kWhite, kEyeWhite);
        const int high = drawing.AddPoint(top + Vec2{0, kWhiteAbove * h}, Depth::kWhite, kEyeWhiteShade);
        whiteLow.push_back(low);
        whiteHigh.push_back(high);
        drawing.Move("EyeBigOpen", high, {0, 0.22f * h * Bump(t, 0.5f)});
        drawing.Move("EyeBigOpen", low, {0, -0.1f * h * Bump(t)});

        // The lids are skin over the white, their edges at the opening; shutting the eye slides them over it.
        upperEdge.push_back(drawing.AddPoint(top, Depth::kLid, skin));
        MoveUpperEdge(drawing, upperEdge.back(), curves, t);
        upperReach.push_back(drawing.AddPoint(top + Vec2{0, kUpperLidReach * h}, Depth::kLid, skin));
        lowerEdge.push_back(drawing.AddPoint(bottom, Depth::kLid, skin));
        MoveLowerEdge(drawing, lowerEdge.back(), curves, t);
        lowerReach.push_back(drawing.AddPoint(bottom - Vec2{0, kLowerLidReach * h}, Depth::kLid, skin));

        // The lash line rides on the upper lid's edge, and so becomes the line of the shut eye.
        lashLow.push_back(drawing.AddPoint(top - Vec2{0, 0.0006f}, Depth::kLash, kLash));
        lashHigh.push_back(drawing.AddPoint(top + Vec2{0, curves.LashThickness(t)}, Depth::kLash, kLash));
        MoveUpperEdge(drawing, lashLow.back(), curves, t);
        MoveUpperEdge(drawing, lashHigh.back(), curves, t);
    }
    drawing.AddStrip(whiteLow, whiteHigh, 1);
    drawing.AddStrip(upperEdge, upperReach, 1);
    drawing.AddStrip(lowerReach, lowerEdge, 1);
    drawing.AddStrip(lashLow, lashHigh);
    // A flick past the outer corner.
    const int flick = drawing.AddPoint(curves.Flick(), Depth::kLash, kLash);
    MoveUpperEdge(drawing, flick, curves, 1);
    drawing.AddTriangle(lashLow.back(), flick, lashHigh.back());
    // Fuller lashes have a few single ones springing up over the outer end.
    for (int stroke = 0; stroke < eye.strokes; ++stroke) {
        const int last = kEyeSteps - stroke;
        const float from = static_cast<float>(last - 1) / kEyeSteps, to = static_cast<float>(last) / kEyeSteps;
        const int tip = drawing.AddPoint(curves.Stroke(from, to), Depth::kLash, kLash);
        MoveUpperEdge(drawing, tip, curves, (from + to) / 2);
        drawing.AddTriangle(lashHigh[last - 1], lashHigh[last], tip);
    }

    if (eye.lowerLash > 0) {
        std::vector<int> low, high;
        for (const float s : Steps(3)) {
            const float t = 1 - eye.lowerLash * (1 - s);
            const float thickness = 0.0016f * (0.3f + 0.7f * s);
            const Vec2 at = curves.Bottom(t);
            low.push_back(drawing.AddPoint(at - Vec2{0, thickness}, Depth::kLash, kLowerLash));
            high.push_back(drawing.AddPoint(at, Depth::kLash, kLowerLash));
            MoveLowerEdge(drawing, low.back(), curves, t);
            MoveLowerEdge(drawing, high.back(), curves, t);
        }
        drawing.AddStrip(low, high);
    }
}

void DrawBrow(Drawing& drawing, const FaceStyle& face, const Color& color) {
    const FaceStyle::Brow& brow = face.brow;
    const EyeCurves curves{face.eye};
    const Vec2 start = curves.Top(0.5f) + Vec2{-brow.length * 0.5f, brow.above + brow.slope * 0.5f};
    std::vector<int> low, high;
    for (const float s : Steps(kBrowSteps)) {
        const Vec2 at = start + Vec2{s * brow.length, brow.arch * Bump(s * 0.85f + 0.1f) - brow.slope * s};
        const float thickness = brow.thickness * (1 - 0.6f * s * s);
        for (const bool upper : {false, true}) {
            const int point = drawing.AddPoint(at + Vec2{0, (upper ? 0.5f : -0.5f) * thickness}, Depth::kBrow, color);
            (upper ? high : low).push_back(point);
            const float inner = 1 - s;
            // Anger and worry tilt the brows by more than twenty degrees, to be read from across a room.
            drawing.Move("EyeBrowAnger", point, {0.002f * inner, -0.012f * inner * inner + 0.004f * s});
            drawing.Move("EyeBrowDown", point, {0, -0.006f - brow.arch * Bump(s * 0.85f + 0.1f) * 0.8f});
            drawing.Move("EyeBrowAfraid", point, {0.001f * inner, 0.012f * inner * std::sqrt(inner) - 0.004f * s});
            drawing.Move("EyeBrowAnger2", point, {0.003f * inner, -0.014f * inner + 0.006f * s});
        }
    }
    drawing.AddStrip(low, high);
}

void DrawMouth(Drawing& drawing, const FaceStyle& face) {
    const float width = face.mouthWidth;
    const auto top = [&](float t) {
        const float edge = (2 * t - 1) * (2 * t - 1);
        return Vec2{(t - 0.5f) * width, face.mouthHeight + 0.0012f * Bump(t) + face.lipCurve * edge};
    };
    // At rest the mouth is a little open: MouthClose shuts it, as the game keeps it, and MouthOpen opens it wide.
    const auto bottom = [&](float t) { return top(t) - Vec2{0, 0.005f * Bump(t, 0.7f)}; };
    const auto moveArcs = [&](int point, float t, float share) {
        const float edge = (2 * t - 1) * (2 * t - 1);
        const Vec2 x{(t - 0.5f) * width, 0};
        drawing.Move("MouthClose", point, (top(t) - bottom(t)) * share);
        drawing.Move("MouthOpen", point, x * 0.3f + Vec2{0, 0.003f * Bump(t) - 0.03f * Bump(t, 0.8f) * share});
        drawing.Move("MouthSmile", point, x * 0.5f + Vec2{0, 0.01f * edge - 0.005f * Bump(t) * share});
        drawing.Move("MouthGrin", point, x * 0.8f + Vec2{0, 0.006f * edge - 0.02f * Bump(t, 0.6f) * share});
        drawing.Move("MouthAfraid", point,
                     x * 0.4f + Vec2{0, -0.007f * edge + 0.0018f * std::sin(3 * kPi * t) - 0.012f * Bump(t) * share});
    };
    const auto row = [&](float share, float from, float to, float depth, const Color& color, int steps = kMouthSteps) {
        std::vector<int> points;
        for (const float s : Steps(steps)) {
            const float t = from + (to - from) * s;
            points.push_back(drawing.AddPoint(Lerp(top(t), bottom(t), share), depth, color));
            moveArcs(points.back(), t, share);
        }
        return points;
    };
    drawing.AddStrip(row(1, 0, 1, Depth::kMouth, kMouth), row(0, 0, 1, Depth::kMouth, kMouth));
    // Teeth and tongue are small enough to need fewer points.
    constexpr int kInsideSteps = 3;
    drawing.AddStrip(row(0.3f, 0.12f, 0.88f, Depth::kTeeth, kTeeth, kInsideSteps),
                     row(0, 0.12f, 0.88f, Depth::kTeeth, kTeeth, kInsideSteps));
    drawing.AddStrip(row(1, 0.25f, 0.75f, Depth::kTeeth, kTongue, kInsideSteps),
                     row(0.7f, 0.25f, 0.75f, Depth::kTeeth, kTongue, kInsideSteps));
    // The line of the lips, which is all there is of a shut mouth.
    std::vector<int> low, high;
    for (const float t : Steps(kMouthSteps)) {
        // Bold enough to be read across a room, fine at the corners.
        const float half = 0.0006f + 0.0016f * Bump(t, 0.5f);
        low.push_back(drawing.AddPoint(top(t) - Vec2{0, half}, Depth::kLipLine, kLipLine));
        high.push_back(drawing.AddPoint(top(t) + Vec2{0, half}, Depth::kLipLine, kLipLine));
        moveArcs(low.back(), t, 0);
        moveArcs(high.back(), t, 0);
    }
    drawing.AddStrip(low, high);
}

void DrawMoustache(Drawing& drawing, const FaceStyle& face, const Color& color) {
    std::vector<int> low, high;
    const float width = face.mouthWidth * 1.5f, y = (face.mouthHeight + face.noseHeight) / 2;
    for (const float t : Steps(6)) {
        const Vec2 at{(t - 0.5f) * width, y + 0.002f * Bump(t) - 0.003f * (2 * t - 1) * (2 * t - 1)};
        const float thickness = 0.0055f * Bump(t, 0.4f) + 0.001f;
        low.push_back(drawing.AddPoint(at - Vec2{0, thickness * 0.6f}, Depth::kBrow, color));
        high.push_back(drawing.AddPoint(at + Vec2{0, thickness * 0.4f}, Depth::kBrow, color));
        drawing.Move("MouthSmile", low.back(), {0, 0.0015f * (2 * t - 1) * (2 * t - 1)});
        drawing.Move("MouthSmile", high.back(), {0, 0.0015f * (2 * t - 1) * (2 * t - 1)});
    }
    drawing.AddStrip(low, high);
}

/// A thin line through `points`, drawn over the skin and moving with no shape but those given.
std::vector<int> DrawLine(Drawing& drawing, const std::vector<Vec2>& points, float thickness, const Color& color) {
    std::vector<int> low, high;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 along = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        const Vec2 across = Vec2{-along.y, along.x} / std::max(glm::length(along), 1e-6f);
        // Fine at the ends, as a drawn line is.
        const float half = thickness * (0.3f + 0.7f * Bump(static_cast<float>(i) / (points.size() - 1), 0.5f)) / 2;
        low.push_back(drawing.AddPoint(points[i] - across * half, Depth::kLipLine, color));
        high.push_back(drawing.AddPoint(points[i] + across * half, Depth::kLipLine, color));
    }
    drawing.AddStrip(low, high);
    low.insert(low.end(), high.begin(), high.end());
    return low;
}

/// The ridge of a grown-up's nose, down the side away from the light.
void DrawNoseLine(Drawing& drawing, const FaceStyle& face, const Color& skin) {
    const float size = face.noseSize, tip = face.noseHeight;
    DrawLine(drawing,
             {{-0.0032f * size, tip + 0.02f * size},
              {-0.0038f * size, tip + 0.011f * size},
              {-0.0034f * size, tip + 0.0035f}},
             0.0011f, skin.Shaded(0.72f).WithAlpha(1));
}

/// A tiny stroke under the tip of a young nose, which is all a drawn one shows of it from the front: low enough that
/// the tip standing out over it does not hide it.
void DrawNoseTip(Drawing& drawing, const FaceStyle& face, const Color& skin) {
    const float size = face.noseSize, y = face.noseHeight - 0.0025f * face.noseSize;
    DrawLine(drawing, {{-0.0028f * size, y + 0.0004f}, {0, y}, {0.0022f * size, y + 0.0006f}}, 0.0011f,
             skin.Shaded(0.74f).WithAlpha(1));
}

/// An older face's creases: two over the brows' inner ends, and one from each side of the nose toward the mouth.
/// Drawn on one side, for the face's mirror image to give the other.
void DrawCreases(Drawing& drawing, const FaceStyle& face, const Color& skin) {
    const Color crease = skin.Shaded(0.8f).WithAlpha(1);
    const float browY = face.eye.center.y + face.eye.height * face.eye.upperShare + face.brow.above;
    for (const float up : {0.011f, 0.017f})
        DrawLine(drawing, {{0.004f, browY + up}, {0.011f, browY + up + 0.0012f}, {0.018f, browY + up}}, 0.0009f,
                 crease);
    const float mouthCorner = face.mouthWidth / 2;
    const std::vector<int> cheek = DrawLine(drawing,
                                            {{0.017f, face.noseHeight + 0.001f},
                                             {mouthCorner + 0.01f, face.noseHeight - 0.014f},
                                             {mouthCorner + 0.008f, face.mouthHeight - 0.004f}},
                                            0.001f, crease);
    // A smile deepens them outward.
    for (const int point : cheek) drawing.Move("MouthSmile", point, {0.002f, 0.001f});
}

/// From 1 at 0 down to nothing at `half` either way, straight.
float Tent(float along, float half) {
    return std::max(0.0f, 1 - std::abs(along) / half);
}

/// What the face's outline shows from aside, over the bare rings: a brow between the eyes, a bridge down to the nose,
/// and the chin with the lower lip. The eyes lie beside brow and bridge, set back from the outline and not on it. From
/// in front the modelling is lit as the face it stands on (FaceReliefMesh), so that there it is not seen at all; and it
/// stands out no further than hair stands off, so that a fringe over the brow lies clear of it.
///
/// It runs straight between the rows and columns of the skin laid over it, so that that skin, a few flat faces, lies on
/// it exactly: what is drawn on the face lies on it as it lay on the bare face.
namespace Modelling {
/// Down the middle: from under the nose the bridge rises to where the nose stands out of it (kNoseFromBridge over the
/// tip, for a nose of size 1), far enough over the eyes' inner corners, which lie nearly as far forward as the middle
/// of the face, that in profile they lie back behind it, and so it goes on up to over the lashes; from there it falls
/// back as the brow over the top of the lids, and into the forehead above where the brow goes in surprise. All of it is
/// within kBridgeHalfWidth of the middle, between the eyes and the inner ends of the brows.
constexpr float kBridgeUnderTip = 0.006f, kNoseFromBridge = 0.016f, kBridgeAtNose = 0.014f;
constexpr float kBrowRises = 0.012f, kBrowFalls = 0.012f, kBridgeHalfWidth = 0.011f;
/// The bridge stands out nearly as far up to over the tops of the lashes (so many times the lash line's thickness
/// over the eyes' tops): the eyes' inner corners lie nearly as far forward as the middle of the face, and with the
/// lashes drawn over them they would otherwise come up to the outline in profile, and their tips poke past it.
constexpr float kBridgeOverTheLashes = 0.013f, kOverTheLashes = 1.6f;
/// The chin, and the lower lip over it; so far out, at so far over the point of the chin and under the mouth. Between
/// them the face goes back in a little, so that in profile lip and chin are two soft rounds and not one slope.
constexpr float kChinOut = 0.0065f, kChinAbove = 0.013f, kChinFrom = 0.003f, kUnderTheLip = 0.0022f;
constexpr float kLowerLipOut = 0.0048f, kLowerLipUnder = 0.0055f, kLowerHalfWidth = 0.02f, kLowerEnds = 0.012f;
/// The upper lip stands out over the line of the mouth, from its corners up toward the nose.
constexpr float kUpperLipOut = 0.0055f, kUpperLipOver = 0.0045f, kUpperLipTop = 0.011f, kUpperLipHalfWidth = 0.013f;
}  // namespace Modelling

/// Heights, each with how far out the modelling is there, between which it runs straight.
struct Row {
    float y, out;
};
float Along(const std::vector<Row>& rows, float y) {
    for (std::size_t row = 0; row + 1 < rows.size(); ++row)
        if (y >= rows[row].y && y <= rows[row + 1].y)
            return Lerp(rows[row].out, rows[row + 1].out, Fraction(rows[row].y, rows[row + 1].y, y));
    return 0;
}
std::vector<Row> MiddleRowsOf(const FaceStyle& face) {
    using namespace Modelling;
    const float top = face.eye.center.y + face.eye.height * face.eye.upperShare;
    const float lid = top + kUpperLidReach * face.eye.height;
    const float browTop = top + face.brow.above + face.brow.arch + face.brow.thickness;
    const float lashes = top + face.eye.lash * kOverTheLashes;
    return {{face.noseHeight - kBridgeUnderTip, 0},
            {face.noseHeight + kNoseFromBridge * face.noseSize, kBridgeAtNose},
            {lashes, kBridgeOverTheLashes},
            {std::max(browTop, lid) + kBrowRises + kBrowFalls, 0}};
}
std::vector<Row> LowerRowsOf(const FaceStyle& face, float chin) {
    using namespace Modelling;
    const float chinTop = chin + kChinAbove, lip = face.mouthHeight - kLowerLipUnder;
    return {{chin + kChinFrom, 0},
            {chinTop, kChinOut},
            {(chinTop + lip) / 2, kUnderTheLip},
            {lip, kLowerLipOut},
            {face.mouthHeight + kLowerEnds, 0}};
}

float FaceRelief(const FaceStyle& face, float chin, float x, float y) {
    using namespace Modelling;
    return Tent(x, kBridgeHalfWidth) * Along(MiddleRowsOf(face), y) +
           Tent(x, kLowerHalfWidth) * Along(LowerRowsOf(face, chin), y);
}

/// The build's head with the face's modelling on its front, which everything drawn on the face is laid on.
HeadShape FaceSurface(Build build, int face) {
    HeadShape head = FaceHeadShape(build, face);
    const FaceStyle& style = FaceStyleOf(build, face);
    head.SetRelief([&style, chin = head.Chin()](float x, float y) { return FaceRelief(style, chin, x, y); });
    return head;
}

/// The skin over the modelling: a grid through the columns at `across` and the rows at `heights`, on the front, that
/// lies on the bare rings along its edges. Lit as the egg of the head is (HeadShape::SmoothNormal), turned by
/// `shading` of the modelling's own slope: at 0 it shows only in the outline, and from in front it is the face itself.
MeshBuilder ReliefPatch(const HeadShape& head, const std::vector<float>& across, const std::vector<float>& heights,
                        float shading) {
    MeshBuilder patch;
    constexpr float kStep = 0.001f;
    const int columns = static_cast<int>(across.size()) - 1, rows = static_cast<int>(heights.size()) - 1;
    std::vector<int> grid;
    for (const float y : heights)
        for (const float x : across) {
            const Vec3 at{x, y, head.FrontZ(x, y)};
            const Vec2 slope{(head.Relief(x + kStep, y) - head.Relief(x - kStep, y)) / (2 * kStep),
                             (head.Relief(x, y + kStep) - head.Relief(x, y - kStep)) / (2 * kStep)};
            const Vec3 normal = glm::normalize(head.SmoothNormal(at) - Vec3{slope, 0} * shading);
            grid.push_back(patch.AddVertex({.position = at, .normal = normal}));
        }
    const auto corner = [&](int row, int column) {
        return grid[static_cast<std::size_t>(row * (columns + 1) + column)];
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Wound as the skull's are, facing forward.
            patch.AddTriangle(corner(row, column), corner(row + 1, column + 1), corner(row + 1, column));
            patch.AddTriangle(corner(row, column), corner(row, column + 1), corner(row + 1, column + 1));
        }
    return patch;
}

/// How far a nose's tip stands out from the face, for a nose of size 1: far enough that in profile it breaks the line
/// of the face as a drawn nose does, while from in front it is all but hidden. A larger nose stands out less than in
/// proportion, or a grown-up's would jut.
constexpr float kNoseTipOut = 0.022f;
/// How far the nose's shading follows the face's own, rather than its flanks': lit as its own little wedge, it stood
/// out of the shaded edge of a profile as a pale spike; lit as the face, it is of a piece with it, and only the shade
/// under its tip marks it.
constexpr float kNoseLitAsTheFace = 0.85f;
/// How deep the skin under the nose's tip is: lit as the face, the nose is marked from in front by that.
constexpr float kUnderTheNose = 0.8f;
/// And how deep its flank on the side away from the light, which from in front is the nose's mark beside its tip.
constexpr float kNoseFlank = 0.84f;

/// A small, soft nose: from the bridge its line comes down to a blunt tip and turns back under it toward the lip,
/// shaded underneath, so that from in front its flank away from the light is a small mark, and from aside its outline
/// is a small rounded nose and not a spike. It stands on the bridge that the face's modelling raises (FaceRelief), and
/// reaches out from the bare face as far as ever.
MeshBuilder Nose(const HeadShape& head, const FaceStyle& face, const Color& skin) {
    const float size = face.noseSize, y = face.noseHeight, reach = kNoseTipOut * std::sqrt(size);
    const auto on = [&](float x, float atY, float out) { return Vec3{x, atY, head.FrontZ(x, atY) + out}; };
    // So far out of the bare face, rather than out of the bridge under it.
    const auto outOfTheFace = [&](float atY, float out) { return on(0, atY, out - head.Relief(0, atY)); };
    const Vec3 bridge = on(0, y + Modelling::kNoseFromBridge * size, 0),
               left = on(-0.0055f * std::sqrt(size), y + 0.0015f, 0),
               right = on(0.0055f * std::sqrt(size), y + 0.0015f, 0), tip = outOfTheFace(y - 0.0005f * size, reach),
               underTip = outOfTheFace(y - 0.0038f * size, reach * 0.5f);
    const Vec3 inside{0, y, head.FrontZ(0, y) - 0.03f};
    const auto faces = [&](std::initializer_list<std::array<Vec3, 3>> triangles, const Color& color) {
        MeshBuilder piece;
        for (std::array<Vec3, 3> corners : triangles) {
            const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
            if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), middle - inside) < 0)
                std::swap(corners[1], corners[2]);
            piece.AddFace({corners[0], corners[1], corners[2]});
        }
        return piece.Paint(color);
    };
    MeshBuilder nose = faces({{bridge, left, tip}}, skin.Shaded(kNoseFlank).WithAlpha(1));
    nose.Append(faces({{bridge, tip, right}}, skin));
    nose.Append(faces({{left, underTip, tip}, {right, tip, underTip}, {left, right, underTip}},
                      skin.Shaded(kUnderTheNose).WithAlpha(1)));
    return nose.Smooth(70).Edit([&](Vertex& vertex) {
        const Vec3 onFace{vertex.position.x, vertex.position.y, head.FrontZ(vertex.position.x, vertex.position.y)};
        vertex.normal = glm::normalize(Lerp(vertex.normal, head.SmoothNormal(onFace), kNoseLitAsTheFace));
    });
}

std::vector<float> HeightsOf(const std::vector<Row>& rows) {
    std::vector<float> heights;
    for (const Row& row : rows) heights.push_back(row.y);
    return heights;
}

/// The upper lip: a little roof over the line of the mouth, standing out at its lower edge and running back into the
/// face toward the nose. It lies above all that the mouth does but open wide, and is lit as the face is.
MeshBuilder UpperLip(const HeadShape& head, const FaceStyle& face) {
    using namespace Modelling;
    const float low = face.mouthHeight + kUpperLipOver;
    const auto on = [&](float x, float y, float out) {
        const Vec3 at{x, y, head.FrontZ(x, y) + out};
        return Vertex{.position = at, .normal = head.SmoothNormal(at)};
    };
    MeshBuilder lip;
    const int top = lip.AddVertex(on(0, face.mouthHeight + kUpperLipTop, 0));
    const int left = lip.AddVertex(on(-kUpperLipHalfWidth, low, 0));
    const int right = lip.AddVertex(on(kUpperLipHalfWidth, low, 0));
    const int edge = lip.AddVertex(on(0, low, kUpperLipOut));
    lip.AddTriangle(top, left, edge);
    lip.AddTriangle(top, edge, right);
    lip.AddTriangle(left, right, edge);
    return lip;
}

MeshBuilder FaceReliefMesh(const HeadShape& head, const FaceStyle& face, const Color& skin) {
    using namespace Modelling;
    // The bridge's sides turn a little from the light, so that from three quarters the nose reads above its tip.
    MeshBuilder relief =
        ReliefPatch(head, {-kBridgeHalfWidth, 0, kBridgeHalfWidth}, HeightsOf(MiddleRowsOf(face)), 0.25f);
    relief.Append(
        ReliefPatch(head, {-kLowerHalfWidth, 0, kLowerHalfWidth}, HeightsOf(LowerRowsOf(face, head.Chin())), 0));
    relief.Append(UpperLip(head, face));
    return relief.Paint(skin);
}

/// Where the +x ear sits on a head: a shell from the height of the eyes down to below the nose, just behind the
/// middle of the side, leaning back a little and its back edge turned out from the head as an ear's is.
struct EarPlace {
    Vec3 middle;
    Vec3 degrees;
};
constexpr Vec3 kEarRadii{0.0045f, 0.024f, 0.014f};
/// How far the ear's middle stands off the skin. Its top, which the hair's cap comes down over, stands no further
/// off than the cap lies at the hairline, so that hair over it is not pushed out of shape; below the hairline its
/// rim and lobe turn out further, so that where the hair is cut short above it the ear reads as an ear in profile
/// and from in front, and not as a nub.
constexpr float kEarOffSkin = 0.0012f, kEarHeight = 0.009f, kLobeOut = 0.0055f;

EarPlace EarOn(const HeadShape& head) {
    const HeadShape::Ring ring = head.At(kEarHeight);
    return {{ring.halfWidth + kEarOffSkin, kEarHeight, (ring.front + ring.back) / 2 - 0.007f}, {-8, -9, 0}};
}

MeshBuilder Ears(const HeadShape& head, const Color& skin) {
    // A shell: its rim stands off the head all round, and its face dips from the rim to a hollow in shadow, with a
    // fold across it; behind the rim it closes on a point within the head.
    constexpr int kRim = 10;
    constexpr float kHollow = 0.35f;
    const EarPlace place = EarOn(head);
    MeshBuilder ear;
    std::vector<Vec3> points;
    const auto add = [&](const Vec3& at) {
        points.push_back(at);
        return ear.AddVertex({.position = at});
    };
    std::vector<int> rim;
    for (int i = 0; i < kRim; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRim;
        const float up = std::cos(angle), back = -std::sin(angle);
        // The lower half and the back edge turn out from the head.
        const float low = std::clamp((0.5f - up) / 1.1f, 0.0f, 1.0f);
        const float out = kLobeOut * low * low * (3 - 2 * low) * (0.6f + 0.4f * std::max(back, 0.0f));
        rim.push_back(add({kEarRadii.x + out, kEarRadii.y * up, kEarRadii.z * std::sin(angle)}));
    }
    const int hollow = add({kEarRadii.x * kHollow, -0.003f, 0.002f});
    const int root = add({-kEarRadii.x, 0, 0});
    // Each face turned away from the middle of the shell, wound as the skull's are.
    const auto face = [&](int a, int b, int c, const Vec3& inside) {
        const Vec3 pa = points[static_cast<std::size_t>(a)], pb = points[static_cast<std::size_t>(b)],
                   pc = points[static_cast<std::size_t>(c)];
        if (glm::dot(glm::cross(pb - pa, pc - pa), (pa + pb + pc) / 3.0f - inside) >= 0)
            ear.AddTriangle(a, b, c);
        else
            ear.AddTriangle(a, c, b);
    };
    for (int i = 0; i < kRim; ++i) {
        const int a = rim[static_cast<std::size_t>(i)], b = rim[static_cast<std::size_t>((i + 1) % kRim)];
        face(a, b, hollow, {-1, 0, 0});
        face(a, b, root, {0, 0, 0});
    }
    // The rim a little warmer and deeper than the cheek, for an ear seen beside the face, turned to the light, would
    // otherwise come out paler than the face and read as a gap in the hair; the hollow within it darker still, as a
    // drawn ear's inner line is.
    const float rimAt = kEarRadii.x * 0.92f;
    const Color rimColor = Color{skin.r * 0.93f, skin.g * 0.84f, skin.b * 0.8f, 1};
    const Color hollowColor = Color{skin.r * 0.8f, skin.g * 0.64f, skin.b * 0.6f, 1};
    ear.Paint([&](const Vec3& at) {
        const float within = glm::length(Vec2{at.y / kEarRadii.y, at.z / kEarRadii.z});
        return at.x > 0 && at.x < rimAt && within < 0.8f ? hollowColor : rimColor;
    });
    ear.Smooth(70).Turn(place.degrees).Move(place.middle);
    return ear.Mirror();
}

Color BrowColor(const Color& hair) {
    return (hair.Shaded(0.62f) + Color::Hex(0x2A1E1E) * 0.25f).WithAlpha(1);
}

/// The ears go last, after what is drawn on the face, so that a hood can leave them out (EarVertexCount). They move
/// in none of the face's blend shapes.
void AppendEars(Mesh& mesh, const Mesh& ears) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), ears.vertices.begin(), ears.vertices.end());
    for (const std::uint32_t corner : ears.indices) mesh.indices.push_back(first + corner);
    if (!mesh.sections.empty())
        mesh.sections.back().count = static_cast<std::uint32_t>(mesh.indices.size()) - mesh.sections.back().first;
    for (BlendShape& shape : mesh.shapes) shape.offsets.resize(mesh.vertices.size());
}

void Shift(Mesh& mesh, const FaceSpaceShift& shift) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = shift(vertex.position);
        vertex.normal = glm::normalize(vertex.normal / shift.scale);
    }
    for (BlendShape& shape : mesh.shapes)
        for (Vec3& offset : shape.offsets) offset *= shift.scale;
}

/// Every person holds a face and its pupils for as long as the town stands: they keep no room to grow, and their
/// shapes only the vertices that they move.
MeshPtr Finished(Mesh mesh) {
    mesh.KeepOnlyMovedVertices();
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    for (BlendShape& shape : mesh.shapes) shape.offsets.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}
}  // namespace

int FaceCount(Build build) {
    return static_cast<int>(FacesOf(build).size());
}

const FaceStyle& FaceStyleOf(Build build, int face) {
    return FacesOf(build)[face];
}

FaceSpaceShift FaceShiftOf(Build build, int face) {
    // The students' faces are the maker's, which the maker's fitting table says how to fit.
    if (build != Build::Boy && build != Build::Girl) return {};
    const Fitting::FaceShift shift = Fitting::FaceShiftOf(build == Build::Boy ? 0 : 1, face);
    return {shift.scale, shift.offset};
}

HeadShape FaceHeadShape(Build build, int face) {
    HeadShape head = HeadShape::Of(build);
    head.NarrowJaw(0.0f, FaceStyleOf(build, face).jaw);
    return head;
}

float OffSkull(Build build, int face, const Vec3& point) {
    const FaceSpaceShift shift = FaceShiftOf(build, face);
    return FaceHeadShape(build, face).Clearance((point - shift.offset) / shift.scale) * shift.scale.x;
}

MeshPtr BuildFaceMesh(Build build, int face, const Color& skin, const Color& hair) {
    constexpr int kSkullSides = 14;
    const FaceStyle& style = FaceStyleOf(build, face);
    const HeadShape head = FaceSurface(build, face);
    MeshBuilder solid = head.BuildMesh(kSkullSides).Paint(skin);
    solid.Append(FaceReliefMesh(head, style, skin));
    solid.Append(Nose(head, style, skin));
    Mesh mesh = *solid.Build();

    Drawing drawing(kFaceShapes);
    DrawEye(drawing, style.eye, skin);
    DrawBrow(drawing, style, BrowColor(hair));
    if (style.creases) DrawCreases(drawing, style, skin);
    drawing.Mirror();
    if (style.noseLine)
        DrawNoseLine(drawing, style, skin);
    else
        DrawNoseTip(drawing, style, skin);
    DrawMouth(drawing, style);
    if (style.moustache) DrawMoustache(drawing, style, BrowColor(hair));
    drawing.LayOn(head, mesh);
    AppendEars(mesh, *Ears(head, skin).Build());
    Shift(mesh, FaceShiftOf(build, face));
    return Finished(std::move(mesh));
}

std::uint32_t EarVertexCount() {
    static const auto count =
        static_cast<std::uint32_t>(Ears(HeadShape::Of(Build::Boy), kWhite).Build()->vertices.size());
    return count;
}

MeshPtr BuildPupilMesh(Build build, int face, const Color& iris, float tone) {
    const FaceStyle& style = FaceStyleOf(build, face);
    const FaceStyle::Eye& eye = style.eye;
    const HeadShape head = FaceSurface(build, face);
    // The iris stands a little high, under the lashes, as drawn eyes do.
    const Vec2 middle = eye.center + Vec2{0.02f * eye.width, 0.06f * eye.height};
    const Vec2 radii = eye.iris / 2.0f;
    const Color rim = (iris.Shaded(0.38f * tone)).WithAlpha(1), deep = iris.Shaded(0.5f * tone).WithAlpha(1),
                light = (iris * 0.62f + kWhite * 0.38f).Shaded(tone).WithAlpha(1),
                pupil = (iris.Shaded(0.16f * tone)).WithAlpha(1);

    Drawing drawing(kPupilShapes);
    const auto ring = [&](const Vec2& center, const Vec2& size, int sides, float depth, auto colorAt) {
        std::vector<int> points;
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
            const Vec2 along{std::cos(angle), std::sin(angle)};
            points.push_back(drawing.AddPoint(center + along * size, depth, colorAt(along.y)));
        }
        return points;
    };
    // Dark over the top, where the lashes shade it, and clear and light over the lower half.
    const auto shaded = [&](float up) { return Lerp(light, deep, std::clamp(up * 0.9f + 0.55f, 0.0f, 1.0f)); };
    std::vector<int> outer = ring(middle, radii, kIrisSides, Depth::kIris, [&](float) { return rim; });
    std::vector<int> inner = ring(middle, radii * 0.84f, kIrisSides, Depth::kIris, shaded);
    outer.push_back(outer.front());
    inner.push_back(inner.front());
    for (std::size_t i = 0; i + 1 < outer.size(); ++i) {
        drawing.AddTriangle(outer[i], outer[i + 1], inner[i + 1]);
        drawing.AddTriangle(outer[i], inner[i + 1], inner[i]);
    }
    inner.pop_back();
    drawing.AddFan(drawing.AddPoint(middle, Depth::kIris, shaded(-0.2f)), inner);
    const Vec2 pupilMiddle = middle + Vec2{0, 0.05f * radii.y};
    drawing.AddFan(
        drawing.AddPoint(pupilMiddle, Depth::kPupil, pupil),
        ring(pupilMiddle, radii * Vec2{0.4f, 0.45f}, kPupilSides, Depth::kPupil, [&](float) { return pupil; }));
    const auto highlight = [&](const Vec2& at, const Vec2& size, int sides) {
        drawing.AddFan(drawing.AddPoint(at, Depth::kHighlight, kWhite),
                       ring(at, size, sides, Depth::kHighlight, [](float) { return kWhite; }));
    };
    highlight(middle + radii * Vec2{0.32f, 0.4f}, radii * Vec2{0.36f, 0.3f}, 5);
    highlight(middle + radii * Vec2{-0.38f, -0.46f}, radii * Vec2{0.15f, 0.13f}, 3);

    for (int point = 0; point < drawing.PointCount(); ++point) {
        const Vec2 from = drawing.At(point) - middle;
        // Small, but still an iris: never the blank white of hidden pupils.
        drawing.Move("EyeSmall", point, -from * 0.3f);
        drawing.Move("EyeBig", point, from * 0.18f);
        drawing.Move("EyeSlim", point, {-from.x * 0.3f, from.y * 0.04f});
        drawing.Move("EyeFat", point, {from.x * 0.25f, 0});
    }
    drawing.Mirror();
    Mesh mesh;
    drawing.LayOn(head, mesh);
    Shift(mesh, FaceShiftOf(build, face));
    return Finished(std::move(mesh));
}

Vec3 EarTopOf(Build build, int face) {
    const EarPlace place = EarOn(FaceHeadShape(build, face));
    return FaceShiftOf(build, face)(place.middle + FromEuler(place.degrees) * Vec3{0, kEarRadii.y, 0});
}

std::vector<Vec3> EarPointsOf(Build build, int face) {
    const FaceSpaceShift shift = FaceShiftOf(build, face);
    std::vector<Vec3> points;
    const MeshPtr ears = Ears(FaceHeadShape(build, face), kWhite).Build();
    for (const Vertex& vertex : ears->vertices)
        if (vertex.position.x > 0) points.push_back(shift(vertex.position));
    return points;
}

EyeRegion EyeRegionOf(Build build, int face) {
    const FaceStyle::Eye& eye = FaceStyleOf(build, face).eye;
    const EyeCurves curves{eye};
    const float outer = curves.Flick().x;
    float top = curves.Flick().y;
    for (const float t : Steps(kEyeSteps)) top = std::max(top, curves.Top(t).y + curves.LashThickness(t));
    for (int stroke = 0; stroke < eye.strokes; ++stroke)
        top =
            std::max(top, curves.Stroke(1 - (stroke + 1.0f) / kEyeSteps, 1 - static_cast<float>(stroke) / kEyeSteps).y);
    const float bottom = curves.Bottom(0.5f).y;
    const FaceSpaceShift shift = FaceShiftOf(build, face);
    const Vec3 low = shift({-outer, bottom, 0}), high = shift({outer, top, 0});
    const HeadShape head = FaceHeadShape(build, face);
    return {{{low.x, low.y}, {high.x, high.y}}, shift({0, 0, head.FrontZ(outer, eye.center.y) - 0.01f}).z};
}

}  // namespace kiramo::People
