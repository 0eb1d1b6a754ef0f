#include <algorithm>
#include <cmath>
#include <optional>

#include "charamake/fitting.h"
#include "content/charamake/piece_kit.h"
#include "content/charamake/pieces.h"
#include "content/kits/solids.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

// Nine frames, each modelled on the girl's face 0 in face space: the lenses before the eyes, the bridge over the top
// of the nose, and the arms back over the ears. The eyes' middles are at x ±0.043 and y 0.031 to 0.039, and the face
// is 0.11 forward there.

namespace kiramo::MakerPieces {

namespace {
constexpr int kGirl = 1;
constexpr Vec3 kForwardAxis{0, 0, 1}, kOutward{1, 0, 0};

/// The form of a lens, round its middle.
struct Outline {
    Vec2 half;             ///< Half its width and height.
    float squareness = 2;  ///< 2 is an ellipse; more is squarer.
    float catEye = 0;      ///< How far its outer top corner sweeps up, as a share of its height.
    float topWider = 0;    ///< How much wider it is over the top than under it, as a share.
    float innerDrop = 0;   ///< How far its inner lower part hangs down, as a share of its height: a teardrop.
    int corners = 0;       ///< Cut to this many straight sides instead, when not 0.
};

/// What sets one pair of glasses apart.
struct Frame {
    Outline lens;
    Vec2 middle{0.043f, 0.036f};  ///< Of the +x lens, in face space.
    float front = 0.12f;          ///< How far forward the middle of the lenses is.
    Vec2 rim{0.0012f, 0.0016f};   ///< Half the rim's breadth across the lens' edge, and half its depth.
    /// The rim runs only over the top, from and to these heights as shares of the lens' half height: a half rim.
    std::optional<float> rimFrom;
    float brow = 0;       ///< How much thicker the rim is over the top, as a share of its breadth.
    float arm = 0.0013f;  ///< Half the arms' height.
    /// How far out the arms run past the ears. The rows that carry a frame to other faces widen some more than
    /// the faces, and those frames may lie closer on the face they are modelled on.
    float armOut = 0.106f;
    int frameCode;
    int lensCode = 0;  ///< 0 for clear lenses, which are not recoloured.
    float lensAlpha = 0.12f;
};

/// How far back the lenses turn for each metre out from their middles, and more so toward their outer edges, so that
/// they follow the face round to the temples and the far one never stands out past the cheek seen from aside.
constexpr float kWrap = 0.2f, kBow = 8;
constexpr float kTilt = 0.14f;  ///< How far back their lower edges lie for each metre down.
/// The arms run back from the hinges over the ears at this height, and turn down behind them to their ends; from the
/// temples on they lie close along the side of the head, under the hair, so that no part of them stands out of it.
/// They stand a little further off toward their ends, where the larger faces are fuller behind the ears, but still
/// under the locks over the cap.
constexpr float kArmHeight = 0.045f, kHingeZ = 0.094f, kArmEndZ = -0.045f, kArmEndDrop = 0.014f, kArmClearance = 0.006f,
                kArmEndClearance = 0.013f;

/// The point of an arm at height `y` and depth `z`, `clearance` beside the +x side of the head.
Vec3 BesideTheHead(float y, float z, float clearance = kArmClearance) {
    return OutFrom({0, y, z}, {1, 0, 0}, clearance);
}
constexpr int kOutlinePoints = 12;

std::vector<Vec2> LensOutline(const Outline& o) {
    std::vector<Vec2> points;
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
        const float up = p.y / o.half.y, out = p.x / o.half.x;
        p.x *= 1 + o.topWider * up;
        if (out > 0 && up > 0) p.y += o.catEye * o.half.y * out * up * 2;
        if (out < 0.3f && up < 0) p.y -= o.innerDrop * o.half.y * (0.3f - out) / 1.3f * -up;
        points.push_back(p);
    }
    return points;
}

/// A point of the +x lens' plane: `at` from its middle.
Vec3 OnLens(const Frame& frame, const Vec2& at) {
    return {frame.middle.x + at.x, frame.middle.y + at.y,
            frame.front - kWrap * at.x - kBow * std::pow(std::max(at.x, 0.0f), 2.0f) + kTilt * at.y};
}

MeshBuilder Rim(const Frame& frame, const std::vector<Vec2>& outline) {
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
        path.push_back(OnLens(frame, at));
        radii.push_back({frame.rim.x * (1 + frame.brow * up * up), frame.rim.y});
    }
    return Tube(path, radii, {.sides = 3, .up = kForwardAxis, .closed = !frame.rimFrom});
}

MeshBuilder Lens(const Frame& frame, const std::vector<Vec2>& outline) {
    MeshBuilder lens = Solids::Polygon(outline).Scale({1, 1, -1});
    lens.Edit([&](Vertex& vertex) { vertex.position = OnLens(frame, Vec2(vertex.position)); });
    const float alpha = frame.lensAlpha;
    return lens.Smooth().Paint([alpha](const Vec3& at) {
        // A glint across the upper part, as drawn glasses have.
        const float glint = std::abs(at.y - 0.045f - 0.4f * (at.x - 0.04f)) < 0.004f ? 0.3f : 0;
        return Color{1, 1, 1, std::min(alpha + glint, 1.0f)};
    });
}

MeshBuilder FrameOf(const Frame& frame) {
    const std::vector<Vec2> outline = LensOutline(frame.lens);
    MeshBuilder metal = Rim(frame, outline);
    const Section wire{.up = kForwardAxis};
    const float topY = frame.lens.half.y * 0.45f;
    // The bridge: from the inner edge of the rim, over the nose, to the middle.
    const Vec3 inner = OnLens(frame, {-frame.lens.half.x * (1 - frame.lens.topWider * 0.45f), topY});
    metal.Append(
        Tube({inner, {inner.x * 0.45f, inner.y + 0.003f, inner.z + 0.002f}, {0, inner.y + 0.004f, inner.z + 0.003f}},
             Vec2{frame.rim.x, frame.rim.y}, wire));
    // The end piece, from the outer edge of the rim back to the hinge, and the arm back over the ear, turning down
    // behind it.
    const Vec3 outer = OnLens(frame, {frame.lens.half.x * (1 + frame.lens.topWider * 0.45f), topY});
    const float armOut = frame.armOut;
    const Vec3 hinge{armOut - 0.003f, kArmHeight + 0.001f, kHingeZ};
    const Section arm{.up = kOutward};
    metal.Append(Tube({outer, {outer.x + 0.007f, outer.y + 0.0005f, outer.z - 0.005f}, hinge},
                      Vec2{frame.arm, frame.rim.y * 1.2f}, arm));
    metal.Append(Tube({hinge, BesideTheHead(kArmHeight, 0.035f), BesideTheHead(kArmHeight - 0.002f, -0.01f),
                       BesideTheHead(kArmHeight - kArmEndDrop, kArmEndZ, kArmEndClearance)},
                      Vec2{frame.arm, 0.0009f}, arm));
    metal.Mirror();
    MeshBuilder lenses = Lens(frame, outline).Mirror().SetSection(kLensSection);
    return metal.Paint(kWhite).Append(lenses);
}

const Frame& FrameNumbered(int number) {
    // The lenses' middles sit a little higher or lower by how their rows carry them to the other faces, so that they
    // are as near the eyes on all of them as those rows allow.
    static const Frame frames[] = {
        // 1: round wire frames, in antique gold.
        {.lens = {.half = {0.026f, 0.025f}},
         .middle = {0.041f, 0.0405f},
         .rim = {0.0013f, 0.0016f},
         .arm = 0.0014f,
         .armOut = 0.1f,
         .frameCode = 83},
        // 2: square frames, thick and black.
        {.lens = {.half = {0.027f, 0.026f}, .squareness = 5},
         .middle = {0.042f, 0.034f},
         .rim = {0.0032f, 0.0024f},
         .arm = 0.0024f,
         .frameCode = 1},
        // 3: a half rim: a bold line of dark grey along the brows, and nothing under the lenses.
        {.lens = {.half = {0.027f, 0.026f}, .squareness = 3.2f},
         .middle = {0.042f, 0.034f},
         .rim = {0.0018f, 0.0024f},
         .rimFrom = -0.15f,
         .brow = 1.8f,
         .arm = 0.0018f,
         .frameCode = 2},
        // 4: cat's eyes, in red.
        {.lens = {.half = {0.027f, 0.024f}, .squareness = 2.6f, .catEye = 0.45f, .topWider = 0.1f},
         .middle = {0.042f, 0.0295f},
         .rim = {0.0028f, 0.0022f},
         .arm = 0.002f,
         .frameCode = 13},
        // 5: thin ovals, in silver.
        {.lens = {.half = {0.027f, 0.02f}}, .middle = {0.042f, 0.0389f}, .rim = {0.0012f, 0.0015f}, .frameCode = 3},
        // 6: rounded and wider over the top, in brown.
        {.lens = {.half = {0.0265f, 0.023f}, .squareness = 3, .topWider = 0.1f},
         .middle = {0.042f, 0.0389f},
         .rim = {0.003f, 0.0024f},
         .arm = 0.0022f,
         .frameCode = 82},
        // 7: soft squares in navy, with lenses of pale blue.
        {.lens = {.half = {0.027f, 0.022f}, .squareness = 3.6f},
         .middle = {0.042f, 0.0389f},
         .rim = {0.0026f, 0.0022f},
         .arm = 0.002f,
         .frameCode = 62,
         .lensCode = 65,
         .lensAlpha = 0.3f},
        // 8: eight-sided wire frames, in rose gold.
        {.lens = {.half = {0.0265f, 0.025f}, .corners = 8},
         .middle = {0.042f, 0.0389f},
         .rim = {0.0013f, 0.0016f},
         .frameCode = 77},
        // 9: big round frames in pink, with rose lenses.
        {.lens = {.half = {0.027f, 0.027f}, .squareness = 2.2f},
         .middle = {0.041f, 0.0405f},
         .rim = {0.0028f, 0.0022f},
         .arm = 0.0022f,
         .armOut = 0.1f,
         .frameCode = 76,
         .lensCode = 15,
         .lensAlpha = 0.35f},
    };
    return frames[number - 1];
}
}  // namespace

void FurnishGlasses(SceneObject& glasses, int number) {
    const Frame& frame = FrameNumbered(number);
    MeshBuilder mesh = FrameOf(frame);
    Bake(mesh, Fitting::GlassesOn(kGirl, 0, number));
    std::vector<Paint> paints{{frame.frameCode}};
    std::vector<MaterialPtr> fixed;
    if (frame.lensCode != 0) {
        paints.push_back({frame.lensCode, Material::Blend::Transparent});
    } else {
        fixed.push_back(Materials::Named(
            "Clear lenses", {.shading = Material::Shading::Figure, .blend = Material::Blend::Transparent}));
    }
    Furnish(glasses, mesh, paints, fixed);
}

}  // namespace kiramo::MakerPieces
