#include "content/people/hair.h"

#include <cmath>

#include "content/kits/solids.h"

namespace kiramo::People::Hair {

namespace {
/// Between the skull and the cap, and between the cap and the locks laid over it.
constexpr float kCapClearance = 0.0085f, kLockClearance = 0.0095f;
/// Below this height a lock leaves the head and hangs; a tucked one follows the head further down.
constexpr float kWidestHeight = 0.035f;
constexpr int kCapSides = 14, kCapRows = 4, kLockRings = 5, kShortLockRings = 4, kTailRings = 7, kPlaitKnots = 4;
/// The cap's last ring stands this far below the crown.
constexpr float kCapTop = 0.012f;
/// However high the hairline, the cap keeps this much height.
constexpr float kCapLeastDepth = 0.015f;
/// Locks shorter than this need fewer rings to bend.
constexpr float kShortLock = 0.09f;
/// Where the middle of the skull is, for finding "out" from it.
constexpr Vec3 kSkullMiddle{0, 0.05f, -0.005f};
/// Below the shoulders' height, hanging hair keeps outside the body: an upright elliptic column, roughly the
/// chest and shoulders of any build, with a plane clear of the back behind it.
constexpr float kShoulderHeight = -0.1f, kBackPlane = -0.115f;
constexpr Vec2 kBodyRadii{0.175f, 0.11f};

float Bump(float t) {
    return std::sin(kPi * std::clamp(t, 0.0f, 1.0f));
}

/// Hair is lighter where the light catches its crown and darker toward the ends and underneath.
Color Tone(const Vec3& at) {
    const float shine = std::exp(-std::pow((at.y - 0.125f) / 0.014f, 2.0f)) * 0.12f;
    const float depth = Fraction(0.05f, -0.25f, at.y) * 0.14f;
    const float value = std::clamp(0.88f + shine - depth, 0.0f, 1.0f);
    return {value, value, value, 1};
}

Vec3 Outward(const Vec3& at) {
    return Normalized(at - kSkullMiddle);
}

Vec3 ClearOfBody(Vec3 point, bool behind) {
    if (point.y >= kShoulderHeight) return point;
    const float below = kShoulderHeight - point.y;
    if (behind && point.z < 0) point.z = std::min(point.z, kBackPlane - below * 0.12f);
    const Vec2 across{point.x / kBodyRadii.x, point.z / kBodyRadii.y};
    const float measure = glm::length(across);
    // Eased in over the first few centimetres, so that a lock bends over the shoulder instead of kinking.
    const float reach = std::min(1.0f, below / 0.04f);
    if (measure < 1 && measure > 1e-4f) {
        const Vec2 pushed = across / measure * Lerp(measure, 1.0f, reach);
        point.x = pushed.x * kBodyRadii.x;
        point.z = pushed.y * kBodyRadii.y;
    }
    return point;
}

/// A point of a lock's spine, `off` metres out from the head; below the widest height it hangs.
Vec3 SpinePoint(const HeadShape& head, float around, float y, float off, float flare, float tuck) {
    const float widest = kWidestHeight - tuck * 0.06f;
    if (y >= widest) return head.PushedOut(head.Point(y, around), off);
    const Vec3 top = head.PushedOut(head.Point(widest, around), off);
    const float drop = widest - y;
    Vec3 out = Flat(Outward(top));
    out = Normalized(out);
    Vec3 hanging = top + out * (flare * drop) - kUp * drop;
    if (tuck > 0) hanging = Lerp(hanging, head.PushedOut(head.Point(y, around), off), tuck);
    return ClearOfBody(hanging, std::abs(around) > 100);
}

/// A tapering, three-sided strand along the spine, its flat side toward the head.
MeshBuilder Strand(const std::vector<Vec3>& spine, const std::vector<float>& widths, float thickness) {
    std::vector<std::vector<Vec3>> rings;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const Vec3 along = Normalized(spine[std::min(i + 1, spine.size() - 1)] - spine[i == 0 ? 0 : i - 1]);
        Vec3 out = Outward(spine[i]);
        out = Normalized(out - along * glm::dot(out, along));
        const Vec3 side = glm::cross(along, out);
        const float half = widths[i] / 2, deep = thickness * widths[i] / std::max(widths[0], 1e-4f);
        rings.push_back({spine[i] + out * deep, spine[i] + side * half - out * (deep * 0.3f),
                         spine[i] - side * half - out * (deep * 0.3f)});
    }
    return Solids::Loft(rings, Solids::Ends::Capped, 75);
}

MeshBuilder Lock(const HeadShape& head, const Fan& fan, float around, float volume) {
    const float tipAround = around + fan.sweep;
    std::vector<Vec3> spine;
    std::vector<float> widths;
    const int rings = fan.rootY - fan.tipY < kShortLock ? kShortLockRings : kLockRings;
    for (int ring = 0; ring < rings; ++ring) {
        const float s = static_cast<float>(ring) / static_cast<float>(rings - 1);
        const float y = fan.rootY + (fan.tipY - fan.rootY) * s;
        const float off = kLockClearance + volume + fan.thickness * 0.5f + fan.lift * Bump(s * 0.9f);
        Vec3 point = SpinePoint(head, around + (tipAround - around) * s, y, off, fan.flare, fan.tuck);
        point += Outward(point) * (fan.flick * s * s * s);
        spine.push_back(point);
        const float taper = fan.blunt ? 0.15f * s * s : std::pow(s, 3.2f);
        widths.push_back(fan.width * (1 - taper) * (0.9f + 0.25f * Bump(s)));
    }
    return Strand(spine, widths, fan.thickness);
}

MeshBuilder Cap(const HeadShape& head, const Hairline& line, float volume) {
    MeshBuilder cap;
    std::vector<std::vector<int>> grid;
    for (int row = 0; row < kCapRows; ++row) {
        std::vector<int>& points = grid.emplace_back();
        for (int side = 0; side < kCapSides; ++side) {
            const float around = 360.0f * static_cast<float>(side) / kCapSides;
            // The hairline runs from the forehead over the ears to the nape.
            const float c = std::cos(Radians(around));
            const float low = std::min(c >= 0 ? Lerp(line.side, line.front, c) : Lerp(line.side, line.back, -c),
                                       head.Crown() - kCapTop - kCapLeastDepth);
            // The rows close in on the crown, where the skull turns fastest.
            const float t = static_cast<float>(row) / (kCapRows - 1);
            const float y = low + (head.Crown() - kCapTop - low) * std::pow(t, 0.75f);
            points.push_back(
                cap.AddVertex({.position = head.PushedOut(head.Point(y, around), kCapClearance + volume)}));
        }
    }
    const int top = cap.AddVertex({.position = head.PushedOut({0, head.Crown(), -0.005f}, kCapClearance + volume)});
    for (int row = 0; row + 1 < kCapRows; ++row)
        for (int side = 0; side < kCapSides; ++side) {
            const int next = (side + 1) % kCapSides;
            cap.AddTriangle(grid[row][side], grid[row][next], grid[row + 1][next]);
            cap.AddTriangle(grid[row][side], grid[row + 1][next], grid[row + 1][side]);
        }
    for (int side = 0; side < kCapSides; ++side)
        cap.AddTriangle(top, grid.back()[side], grid.back()[(side + 1) % kCapSides]);
    return cap.Smooth(80);
}

MeshBuilder TailPiece(const HeadShape& head, const Tail& tail, float volume) {
    const Vec3 tie = head.PushedOut(head.Point(tail.y, tail.around), kLockClearance + volume + 0.004f);
    const Vec3 out = Outward(tie);
    std::vector<Vec3> spine;
    std::vector<float> widths;
    const Vec3 lean = Normalized(Flat(out));
    const int rings = tail.plaited ? kPlaitKnots + 1 : kTailRings;
    for (int ring = 0; ring < rings; ++ring) {
        const float s = static_cast<float>(ring) / static_cast<float>(rings - 1);
        // Out from the tie, then down, leaning a little away from the head.
        const float fall = tail.length * std::pow(s, 1.2f);
        const float stand = tail.outward * std::min(1.0f, s * 4) + fall * 0.1f;
        Vec3 point = tie + lean * stand - kUp * fall;
        point = head.PushedOut(point, kLockClearance + volume + tail.width * 0.4f);
        spine.push_back(ClearOfBody(point, std::abs(tail.around) > 100));
        widths.push_back(tail.width * (0.55f + 0.7f * Bump(std::pow(s, 0.7f))) * (1 - std::pow(s, 3.0f)));
    }
    MeshBuilder piece;
    if (tail.plaited) {
        // Plaits are knots one below the other, swung from side to side.
        for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
            const Vec3 at = (spine[i] + spine[i + 1]) / 2.0f;
            const float size = widths[i] * 0.45f + 0.004f;
            const float swing = (i % 2 == 0 ? 1.0f : -1.0f) * size * 0.25f;
            piece.Append(Solids::Sphere(1, 5, 3)
                             .Scale({size, glm::distance(spine[i], spine[i + 1]) * 0.62f, size * 0.8f})
                             .Turn({0, 0, swing * 900})
                             .Move(at + glm::cross(kUp, lean) * swing));
        }
    } else {
        piece = Strand(spine, widths, tail.width * 0.45f);
    }
    // The band that ties it, darker than the hair.
    piece.Paint(Tone);
    MeshBuilder band = Solids::Sphere(1, 6, 2).Scale(Vec3{tail.width * 0.42f, 0.007f, tail.width * 0.42f});
    band.Move(spine[1]).Paint(Color{0.3f, 0.3f, 0.32f, 1});
    return piece.Append(band);
}

MeshBuilder BunPiece(const HeadShape& head, const Bun& bun, float volume) {
    const Vec3 root = head.PushedOut(head.Point(bun.y, bun.around), kLockClearance + volume);
    const Vec3 at = root + Outward(root) * bun.radius;
    return Solids::Sphere(bun.radius, 8, 4).Scale({1, 0.92f, 1}).Move(at);
}

MeshBuilder Tuft(const HeadShape& head, float volume) {
    std::vector<Vec3> spine;
    std::vector<float> widths;
    const Vec3 root = head.PushedOut({0, head.Crown(), 0.02f}, kLockClearance + volume);
    for (int ring = 0; ring < 5; ++ring) {
        const float s = static_cast<float>(ring) / 4;
        spine.push_back(root + Vec3{0, 0.035f * std::sin(s * 2.2f), 0.03f * s - 0.012f * s * s * 4});
        widths.push_back(0.012f * (1 - s * s));
    }
    return Strand(spine, widths, 0.004f);
}
}  // namespace

MeshBuilder Grow(const HeadShape& head, const Style& plain) {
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
    MeshBuilder hair = Cap(head, style.hairline, style.volume).Paint([](const Vec3& at) {
        return Tone(at).Shaded(0.9f).WithAlpha(1);
    });
    for (const Fan& fan : style.fans)
        for (int i = 0; i < fan.count; ++i) {
            const float share = fan.count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(fan.count - 1);
            // Every other lock a little shorter, so that an edge of hair is never a row of equal teeth.
            Fan varied = fan;
            if (!fan.blunt)
                varied.tipY += (i % 2 == 0 ? 0.0f : 0.22f) * (fan.rootY - fan.tipY) * (i % 4 == 1 ? 0.6f : 1.0f);
            hair.Append(Lock(head, varied, fan.from + (fan.to - fan.from) * share, style.volume).Paint(Tone));
        }
    for (const Tail& tail : style.tails) hair.Append(TailPiece(head, tail, style.volume));
    for (const Bun& bun : style.buns) hair.Append(BunPiece(head, bun, style.volume).Paint(Tone));
    if (style.tuft) hair.Append(Tuft(head, style.volume).Paint(Tone));
    return hair;
}

}  // namespace kiramo::People::Hair
