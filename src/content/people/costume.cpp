#include "content/people/costume.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "content/kits/solids.h"
#include "platform/math/shapes.h"

namespace kiramo::People::Costume {

namespace {
/// Shades the costumes smoothly, and keeps a rim or a fold sharp.
constexpr float kCrease = 60;
/// Shades a plush piece round all over, through its bends too.
constexpr float kSoftCrease = 100;

/// Which way a face at a point of a skin should face, given the ring and the place round it of its first corner.
using Outward = std::function<Vec3(int ring, int side, const Vec3& at)>;

/// Faces between each ring and the next, each turned to face as `outward` says. A ring of one point is a pole. Round
/// the rings, the last point joins the first unless `open`; `skip` leaves a face out.
MeshBuilder Skin(const std::vector<std::vector<Vec3>>& rings, const Outward& outward, bool open = false,
                 const std::function<bool(int ring, int side)>& skip = {}) {
    MeshBuilder skin;
    std::vector<std::vector<int>> indices;
    std::vector<Vec3> positions;
    for (const std::vector<Vec3>& ring : rings) {
        std::vector<int>& row = indices.emplace_back();
        for (const Vec3& point : ring) {
            row.push_back(skin.AddVertex({point}));
            positions.push_back(point);
        }
    }
    const auto triangle = [&](int a, int b, int c, int ring, int side) {
        const Vec3 &pa = positions[a], &pb = positions[b], &pc = positions[c];
        const Vec3 facing = glm::cross(pb - pa, pc - pa);
        if (glm::length(facing) < 1e-10f) return;
        if (glm::dot(facing, outward(ring, side, (pa + pb + pc) / 3.0f)) >= 0)
            skin.AddTriangle(a, b, c);
        else
            skin.AddTriangle(a, c, b);
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const std::vector<int>& here = indices[r];
        const std::vector<int>& next = indices[r + 1];
        const std::size_t round = std::max(here.size(), next.size());
        const std::size_t faces = open ? round - 1 : round;
        for (std::size_t s = 0; s < faces; ++s) {
            const int ring = static_cast<int>(r), side = static_cast<int>(s);
            if (skip && skip(ring, side)) continue;
            const std::size_t t = (s + 1) % round;
            const auto at = [&](const std::vector<int>& row, std::size_t i) { return row[row.size() == 1 ? 0 : i]; };
            if (here.size() > 1) triangle(at(here, s), at(here, t), at(next, t), ring, side);
            if (next.size() > 1) triangle(at(here, s), at(next, t), at(next, s), ring, side);
        }
    }
    return skin;
}

/// A ring round the trunk at height `y`, standing `out` metres off it, of `count` points from the back round by the
/// right.
std::vector<Vec3> RoundTrunk(const Figure& figure, float y, float out, int count) {
    Section section = TrunkAt(figure, y);
    section.halfWidth += out;
    section.front += out;
    section.back += out;
    const Tube tube{.origin = {}, .axis = kUp, .front = kForward};
    std::vector<Vec3> ring;
    for (int i = 0; i < count; ++i) ring.push_back(tube.PointAt(section, 2 * kPi * static_cast<float>(i) / count));
    return ring;
}

Outward AwayFromTheAxis(const Figure& figure) {
    return [&figure](int, int, const Vec3& at) {
        const Section section = TrunkAt(figure, at.y);
        return Vec3{at.x, 0, at.z - section.forward};
    };
}

// --- The hood -----------------------------------------------------------------------------------------------------

// In the hood's space: the face space of the build's own face (see head.h), scaled by its head.

/// The middle that the shell is made round.
constexpr Vec3 kHoodMiddle{0, 0.065f, -0.015f};
/// The least the shell reaches from its middle each way: snug over a short crop.
constexpr Vec3 kHoodLeast{0.118f, 0.135f, 0.13f};
constexpr float kHoodThickness = 0.012f;
/// The plush is shaded round over all its outside: where the shell turns in under the back of the head to the
/// neckline, a crease would shade a hard dark wedge across the nape.
constexpr float kPlushCrease = 120;
/// How far down, as the sine of its slope below level, the plush of a hood's back is shaded as facing at the most.
constexpr float kMostDownward = 0.3f;
/// How far the shell stands clear of the heads that it holds: room for the hair that lies close over a skull. What
/// stands out further is tucked in while it is worn (HoodedHair).
constexpr float kHoodClearance = 0.03f;
/// The opening's edge: at the top over the fringe, far enough forward that its brim reaches over a fringe that lies on
/// the forehead, at the bottom under the chin, and at the sides before the ears, far
/// enough back that the eye, the nose and the mouth show in profile, and far enough forward that the sides of the hood
/// cover the hair that lies down the sides of the head, which would otherwise show in the opening as a dark bar.
constexpr Vec3 kOpeningTop{0, 0.19f, 0.135f}, kOpeningSide{0.128f, 0.045f, 0.02f}, kOpeningBottom{0, -0.1f, 0.07f};
constexpr int kHoodRound = 14;
/// How far down over the suit's neckline the hood comes, in metres for a boy.
constexpr float kHoodOverTheNeckline = 0.012f;
/// The shell's rings, by how far each lies round from the opening's edge (0) to the back (1), where a point ends it.
constexpr float kHoodRings[] = {0, 0.12f, 0.3f, 0.55f, 0.8f};
/// How far out, for its first two rings behind the edge, the shell comes at least: a part of the edge's reach.
constexpr float kHoodSwell[] = {0.96f, 0.88f};
/// How far round from a point of the shell what it holds makes it stand out, in radians.
constexpr float kHoodReach = 0.34f;
/// The suit's inner collar inside the hood, round the neck and up under the chin, in the fur's colour: under a chin
/// that sits higher than the boy's it shows in the opening, and the hood frames the face down under the chin, whose
/// outline stands whole against it.
constexpr float kNeckBottom = -0.13f, kNeckTop = 0.03f, kNeckRadius = 0.042f, kNeckForward = -0.011f;

/// Round the great circle from `from` to `to`, a part `t` of the way; beyond 0 or 1 it goes on.
Vec3 RoundToward(const Vec3& from, const Vec3& to, float t) {
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle < 1e-4f) return from;
    return (std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / std::sin(angle);
}

/// The opening's edge at `round` (0 at its top, toward +x).
Vec3 EdgeAt(float round) {
    const float s = std::sin(round), c = std::cos(round);
    if (c < 0)
        return {kOpeningSide.x * s, Lerp(kOpeningSide.y, kOpeningBottom.y, -c),
                Lerp(kOpeningSide.z, kOpeningBottom.z, c * c)};
    // Broad across the top, over the fringe's sides too.
    return {kOpeningSide.x * s, Lerp(kOpeningSide.y, kOpeningTop.y, std::sqrt(c)),
            Lerp(kOpeningSide.z, kOpeningTop.z, std::pow(c, 0.4f))};
}
/// Its direction from the shell's middle.
Vec3 OpeningEdge(float round) {
    return Normalized(EdgeAt(round) - kHoodMiddle);
}
/// Whether a point of what the hood holds looks out of its opening, seen from the middle.
bool OutOfTheOpening(const Vec3& at) {
    const Vec3 unit = Normalized(at - kHoodMiddle);
    if (unit.z <= 0) return false;
    // Seen from the middle on a plane in front, the edge is a loop round the opening.
    constexpr int kSamples = 48;
    const Vec2 point{unit.x / unit.z, unit.y / unit.z};
    bool inside = false;
    for (int i = 0; i < kSamples; ++i) {
        const Vec3 a = OpeningEdge(2 * kPi * i / kSamples), b = OpeningEdge(2 * kPi * (i + 1) / kSamples);
        const Vec2 p{a.x / a.z, a.y / a.z}, q{b.x / b.z, b.y / b.z};
        if ((p.y > point.y) != (q.y > point.y) && point.x < p.x + (point.y - p.y) * (q.x - p.x) / (q.y - p.y))
            inside = !inside;
    }
    return inside;
}

/// How far the least shell reaches from its middle in the direction `unit`.
float LeastReach(const Vec3& unit) {
    return 1 / glm::length(unit / kHoodLeast);
}

/// The direction from the middle of each point of the shell's outside, ring by ring from the edge.
std::vector<std::vector<Vec3>> ShellDirections() {
    const Vec3 back{0, 0, -1};
    std::vector<std::vector<Vec3>> directions(std::size(kHoodRings));
    for (std::size_t r = 0; r < directions.size(); ++r)
        for (int i = 0; i < kHoodRound; ++i)
            directions[r].push_back(
                Normalized(RoundToward(OpeningEdge(2 * kPi * i / kHoodRound), back, kHoodRings[r])));
    return directions;
}

/// How far the shell reaches from its middle at each point of its outside, ring by ring from the edge: clear of each
/// of the heads `holds` near it, then eased round between.
std::vector<std::vector<float>> ShellReach(const std::vector<Vec3>& holds) {
    const std::vector<std::vector<Vec3>> directions = ShellDirections();
    const std::size_t rings = directions.size();
    std::vector<std::vector<float>> least(rings, std::vector<float>(kHoodRound));
    for (std::size_t r = 0; r < rings; ++r)
        for (std::size_t i = 0; i < kHoodRound; ++i) least[r][i] = LeastReach(directions[r][i]);
    // The edge lies where it is drawn, so that the opening frames the face, unless a head lies just beyond it.
    for (std::size_t i = 0; i < kHoodRound; ++i)
        least[0][i] = glm::length(EdgeAt(2 * kPi * i / kHoodRound) - kHoodMiddle);
    // Just behind the edge the shell swells out to meet it, so that where the edge stands well out from the head, over
    // the fringe, the hood rounds over to it rather than the rim standing off it as a lip.
    for (std::size_t r = 1; r < std::min<std::size_t>(rings, 3); ++r)
        for (std::size_t i = 0; i < kHoodRound; ++i)
            least[r][i] = std::max(least[r][i], least[0][i] * kHoodSwell[r - 1]);
    const float nearby = std::cos(kHoodReach), nearEdge = std::cos(kHoodReach * 0.6f);
    for (const Vec3& at : holds) {
        if (OutOfTheOpening(at)) continue;
        const Vec3 offset = at - kHoodMiddle;
        const float distance = glm::length(offset) + kHoodClearance;
        const Vec3 unit = offset / glm::length(offset);
        for (std::size_t r = 0; r < rings; ++r)
            for (std::size_t i = 0; i < kHoodRound; ++i)
                if (glm::dot(unit, directions[r][i]) > (r == 0 ? nearEdge : nearby))
                    least[r][i] = std::max(least[r][i], distance);
    }
    std::vector<std::vector<float>> reach = least;
    for (int pass = 0; pass < 2; ++pass) {
        const std::vector<std::vector<float>> before = reach;
        for (std::size_t r = 0; r < rings; ++r)
            for (std::size_t i = 0; i < kHoodRound; ++i) {
                const std::size_t left = (i + kHoodRound - 1) % kHoodRound, right = (i + 1) % kHoodRound;
                float sum = before[r][i] * 2 + before[r][left] + before[r][right], weight = 4;
                for (const std::size_t other : {r - 1, r + 1})
                    if (other < rings) {
                        sum += before[other][i];
                        weight += 1;
                    }
                reach[r][i] = r == 0 ? least[r][i] : std::max(least[r][i], sum / weight);
            }
    }
    return reach;
}

/// The hood's shell, in the hood's space, rolled in at the opening's edge: the rim, then the outside. Its inside is
/// its outside's far side.
MeshBuilder Shell(const std::vector<std::vector<float>>& reach, const Color& rimColor, const Color& outsideColor) {
    const Vec3 back{0, 0, -1};
    const std::vector<std::vector<Vec3>> directions = ShellDirections();
    const std::size_t rings = directions.size();
    float pole = LeastReach(back);
    for (std::size_t i = 0; i < kHoodRound; ++i) pole = std::max(pole, reach[rings - 1][i]);
    std::vector<std::vector<Vec3>> points;
    std::vector<Vec3>& rim = points.emplace_back();
    for (std::size_t i = 0; i < kHoodRound; ++i) {
        const Vec3 within = RoundToward(OpeningEdge(2 * kPi * i / kHoodRound), back, 0.06f);
        rim.push_back(kHoodMiddle + Normalized(within) * (reach[0][i] - kHoodThickness));
    }
    for (std::size_t r = 0; r < rings; ++r) {
        std::vector<Vec3>& row = points.emplace_back();
        for (std::size_t i = 0; i < kHoodRound; ++i) row.push_back(kHoodMiddle + directions[r][i] * reach[r][i]);
    }
    points.push_back({kHoodMiddle + back * pole});
    const Outward rolled = [&](int, int side, const Vec3&) {
        // Toward the opening, out of the shell's thickness.
        const std::size_t i = static_cast<std::size_t>(side);
        return points[1][i] + points[0][i] - 2.0f * kHoodMiddle - (points[2][i] - points[1][i]);
    };
    const Outward out = [&](int, int, const Vec3& at) { return at - kHoodMiddle; };
    MeshBuilder shell = Skin({points[0], points[1]}, rolled).Smooth(kCrease).Paint(rimColor);
    // Where the back rounds in under toward the nape, the plush is shaded as though it faced back rather than down:
    // its faces there are turned away from the light, and would darken as a band right across the back of the hood.
    MeshBuilder outside = Skin({points.begin() + 1, points.end()}, out).Smooth(kPlushCrease).Edit([](Vertex& v) {
        if (v.normal.y >= -kMostDownward || v.normal.z >= 0) return;
        const Vec2 level = glm::normalize(Vec2{v.normal.x, v.normal.z}) * std::sqrt(1 - kMostDownward * kMostDownward);
        v.normal = {level.x, -kMostDownward, level.y};
    });
    shell.Append(outside.Paint(outsideColor));
    return shell;
}

/// The outside of the shell toward `unit` from its middle, from the reach of its nearest point.
Vec3 OnShell(const Vec3& unit, const std::vector<std::vector<float>>& reach) {
    const std::vector<std::vector<Vec3>> directions = ShellDirections();
    float best = -2, distance = LeastReach(unit);
    for (std::size_t r = 0; r < directions.size(); ++r)
        for (std::size_t i = 0; i < kHoodRound; ++i)
            if (glm::dot(directions[r][i], unit) > best) {
                best = glm::dot(directions[r][i], unit);
                distance = reach[r][i];
            }
    return kHoodMiddle + unit * distance;
}

/// Where the shell's outside lies toward `unit` from its middle, between its points: the nearest reach of its points
/// stands out above the faces between them, and most of all near the rim, which reaches further than the crown behind
/// it. The reach of the nearest point where no face lies that way.
Vec3 OnShellsFaces(const Vec3& unit, const std::vector<std::vector<float>>& reach, const std::vector<Vec3>& points,
                   const std::vector<std::uint32_t>& triangles) {
    constexpr float kNone = 1e9f;
    const float nearest = AlongTriangles(kHoodMiddle, unit, points, triangles, kNone);
    return nearest < kNone ? kHoodMiddle + unit * nearest : OnShell(unit, reach);
}

/// A hood's shell, built once, for what is laid on its faces: its ears, its animal's face and its back.
struct ShellFaces {
    explicit ShellFaces(const std::vector<std::vector<float>>& reachOf)
        : reach(reachOf), mesh(Shell(reachOf, kWhite, kWhite).Build()) {
        for (const Vertex& vertex : mesh->vertices) points.push_back(vertex.position);
    }
    /// Where its outside lies toward `unit` from its middle, between its points (OnShellsFaces).
    Vec3 Toward(const Vec3& unit) const { return OnShellsFaces(unit, reach, points, mesh->indices); }

    const std::vector<std::vector<float>>& reach;
    MeshPtr mesh;
    std::vector<Vec3> points;
};

/// How deep a dog's ear is shaded along its middle, facing out, and at its edges and underneath: a shade deeper than
/// the hood, as a puppy's ears are, so that they read against it from every side.
constexpr float kEarRidgeShade = 0.9f, kEarEdgeShade = 0.66f;
/// How pale its fold over the crown is; and how far out from the widest of the hood its end hangs, in metres for a
/// boy, where it turns out a little, so that seen aside its underside shows below it as a darker crescent.
constexpr float kEarFoldShade = 1.04f, kEarEndOut = 0.048f;

MeshBuilder DogEar(float side, const ShellFaces& shell, const Color& fur) {
    // A soft ear that flops: sewn into the crown high on the side of the hood, it folds over outward there and hangs
    // down beside the hood, behind the opening, to about the mouth, broadest low down and rounded off at its end, as a
    // beagle's does. Toward its end it sweeps back and out, as a soft ear falls, so that seen aside its end swings out
    // past the hood's outline behind: hanging straight down, or within that outline, it lay flat on the hood seen
    // aside, as a patch or a slab. It is a lobe of felt a finger thick with rounded edges, so that its
    // shading turns across it; where the hood narrows below the widest of the head it hangs clear of it, so that from
    // aside and from in front its edge shows. Its root is sunk in the plush, so that no gap shows between them from
    // behind, and where nothing shows it is left open.
    constexpr int kAround = 6;
    const auto onShell = [&](const Vec3& toward) { return shell.Toward(Normalized(toward)); };
    const Vec3 root = onShell({side * 0.5f, 0.85f, -0.1f});
    const Vec3 fold = onShell({side * 0.85f, 0.5f, -0.18f});
    const Vec3 widest = onShell({side, 0.02f, -0.24f});
    // Through the ear, from the middle of its root to its end: sunk in the crown, proud over the fold, then hanging
    // a little off the side of the hood and falling further clear of it as the hood narrows below.
    const std::vector<Vec3> line{
        root - Normalized(root - kHoodMiddle) * 0.004f,    fold + Normalized(fold - kHoodMiddle) * 0.02f,
        widest + Vec3{side * 0.022f, 0.015f, 0},           widest + Vec3{side * 0.032f, -0.055f, -0.03f},
        widest + Vec3{side * kEarEndOut, -0.12f, -0.085f},
    };
    // Across and through it, from its root to its end: narrow where it is sewn on, broadest low down, a finger thick.
    constexpr float kWidth[] = {0.028f, 0.036f, 0.04f, 0.047f, 0.04f};
    constexpr float kThick[] = {0.013f, 0.016f, 0.015f, 0.015f, 0.012f};
    std::vector<std::vector<Vec3>> rings;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec3 along = Normalized(line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1]);
        Vec3 out = Normalized(line[i] - kHoodMiddle);
        out = Normalized(out - along * glm::dot(out, along));
        const Vec3 across = glm::cross(along, out);
        rings.push_back(
            Solids::Ring(line[i], Vec2{kWidth[i], kThick[i]}, kAround, glm::quat_cast(glm::mat3(across, along, out))));
    }
    // Its end rounds off a little beyond its last ring.
    rings.push_back(std::vector<Vec3>(kAround, line.back() + Normalized(line.back() - line[line.size() - 2]) * 0.018f));
    // Shaded round all over, as a plump felt lobe is, with no edge along it, and its fur deepening from its middle to
    // its edges and round underneath, as a soft, thick lobe darkens where it turns away: seen aside, where the light
    // falls on it as on the hood behind, it reads as rounded and not as a flat flap.
    MeshBuilder ear = Solids::Loft(rings, Solids::Ends::Open, kSoftCrease);
    // Where it folds over the crown it is a shade paler, as the top of a roll catches the light: seen aside, where the
    // ear lies against the hood, the fold reads as its top turning over and not as the flat end of a patch.
    ear.Edit([&](Vertex& vertex) {
        const float facing = std::clamp(glm::dot(vertex.normal, Normalized(vertex.position - kHoodMiddle)), 0.0f, 1.0f);
        const float fold = Ease(line[2].y, line[1].y, vertex.position.y);
        vertex.color =
            Pixel::From(fur.Shaded(Lerp(kEarEdgeShade, Lerp(kEarRidgeShade, kEarFoldShade, fold), facing * facing)));
    });
    return ear;
}

/// A face of a piece, turned so that it faces away from `inside`.
void AddFacing(MeshBuilder& piece, std::vector<Vec3> corners, const Vec3& inside, const Color& color) {
    const Vec3 facing = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
    if (glm::dot(facing, middle - inside) < 0) std::ranges::reverse(corners);
    MeshBuilder face;
    face.AddFace(corners);
    piece.Append(face.Paint(color));
}

/// How far forward or back each of a kitten hood's ears leans, toward its tip, and is set on the crown: the left a
/// little forward and the right a little back, as a kitten pricks one ear, so that in profile the far one shows beside
/// the near. Metres, at the tip.
constexpr float kCatEarLean = 0.02f;

/// How deep the fur of the patch on a puppy hood's back is, over its crown and down toward the nape, as a puppy's
/// coat has a darker saddle there.
constexpr float kSaddleShade = 0.8f;
/// How deep a kitten hood's tabby stripes are, and the fur of the backs of its ears.
constexpr float kTabbyShade = 0.72f, kEarBackShade = 0.9f;

MeshBuilder CatEar(float side, const std::vector<std::vector<float>>& reach, const Color& fur, const Color& inside) {
    // A soft, rounded ear on the top of the hood, thick at its foot and tapering to a blunt tip, its front cupped and
    // paler inside, its foot sunk into the shell: from every side it reads as an ear with body, not as a flat spike.
    const float lean = side < 0 ? kCatEarLean : -kCatEarLean;
    const Vec3 foot = OnShell(Normalized(Vec3{side * 0.5f, 0.85f, 0.05f + lean * 0.5f}), reach) - Vec3{0, 0.02f, 0};
    const Vec3 apex = foot + Vec3{side * 0.04f, 0.11f, lean - 0.015f};
    const Vec3 axis = Normalized(apex - foot);
    // Across the ear, toward its outer side, and through it, toward its front.
    const Vec3 front = Normalized(Vec3{0, 0, 1} - axis * axis.z);
    const Vec3 outward = glm::cross(axis, front) * side;
    // Round each ring from the middle of its cupped front, by its outer side and its rounded back, to its inner side.
    constexpr int kAround = 5;
    constexpr float kRing[kAround][2] = {{0, 0.35f}, {1, 0.85f}, {0.55f, -1}, {-0.55f, -1}, {-1, 0.85f}};
    // How far up it each ring lies, how broad it is there and how deep from front to back.
    constexpr float kUpIt[] = {0, 0.5f, 0.85f}, kBroad[] = {0.05f, 0.034f, 0.016f}, kDeep[] = {0.045f, 0.03f, 0.014f};
    std::vector<std::vector<Vec3>> rings;
    for (std::size_t r = 0; r < std::size(kUpIt); ++r) {
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const auto& [x, z] : kRing)
            ring.push_back(Lerp(foot, apex, kUpIt[r]) + outward * (x * kBroad[r]) + front * (z * kDeep[r]));
    }
    rings.push_back(std::vector<Vec3>(kAround, apex));
    MeshBuilder ear = Solids::Loft(rings, Solids::Ends::Open, kSoftCrease).Paint(fur);
    // The middle of its cupped front is lined in the trim's colour, above the plush it is sunk in, fading out to its
    // edges and its tip. Its back is a shade deeper, so that from behind it reads against the hood.
    const Pixel lining = Pixel::From(inside), back = Pixel::From(fur.Shaded(kEarBackShade));
    ear.Edit([&](Vertex& vertex) {
        const Vec3 from = vertex.position - foot;
        const float up = glm::dot(from, axis) / glm::length(apex - foot);
        if (up > 0.3f && up < 0.95f && glm::dot(from, front) > 0 && std::abs(glm::dot(from, outward)) < 0.003f)
            vertex.color = lining;
        else if (glm::dot(from, front) < -0.5f * kDeep[0] * (1 - up))
            vertex.color = back;
    });
    return ear;
}

/// Toward a point of the shell from its middle: `round` radians round from the back toward +x, `up` radians above
/// level.
Vec3 Backward(float round, float up) {
    return Normalized(Vec3{std::sin(round) * std::cos(up), std::sin(up), -std::cos(round) * std::cos(up)});
}

/// How far a strip of felt lies over the shell's points at the least.
constexpr float kFeltOverThePoints = 0.0015f;

/// A strip of felt laid along the shell through `path`, directions from its middle, `widths` across at each, `proud`
/// off it: each corner lies on the shell's faces, so that it bends round the hood with them.
MeshBuilder FeltStrip(const std::vector<Vec3>& path, const std::vector<float>& widths, float proud,
                      const ShellFaces& shell, const Color& color) {
    const auto onFaces = [&](const Vec3& toward) {
        const Vec3 way = Normalized(toward - kHoodMiddle);
        return shell.Toward(way) + way * proud;
    };
    std::vector<Vec3> placed;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 at = onFaces(kHoodMiddle + path[i]);
        const Vec3 along = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]);
        const Vec3 across = Normalized(glm::cross(path[i], along)) * (widths[i] / 2);
        for (const Vec3& corner : {onFaces(at + across), onFaces(at - across)}) placed.push_back(corner);
    }
    std::vector<std::array<std::size_t, 3>> triangles;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const std::size_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        triangles.push_back({a, b, d});
        triangles.push_back({a, d, c});
    }
    // The shell is flat between its points, and so is each face of the strip between its corners: where a point or an
    // edge of the shell stood up under a face of the strip, it showed through it as a pale fleck. The corners of such a
    // face are raised over it, a little at a time, until none does.
    std::vector<Vec3> ridges = shell.points;
    const std::vector<std::uint32_t>& shellTriangles = shell.mesh->indices;
    for (std::size_t t = 0; t + 2 < shellTriangles.size(); t += 3)
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec3 &from = shell.points[shellTriangles[t + corner]],
                       &to = shell.points[shellTriangles[t + (corner + 1) % 3]];
            for (const float along : {0.25f, 0.5f, 0.75f}) ridges.push_back(Lerp(from, to, along));
        }
    constexpr int kRaisings = 3;
    for (int raising = 0; raising < kRaisings; ++raising) {
        std::vector<float> lifts(placed.size(), 0.0f);
        for (const Vec3& point : ridges) {
            const float far = glm::length(point - kHoodMiddle);
            const Vec3 way = (point - kHoodMiddle) / far;
            for (const auto& [a, b, c] : triangles) {
                const std::optional<float> along = RayMeetsTriangle(kHoodMiddle, way, placed[a], placed[b], placed[c]);
                if (!along || *along >= far + kFeltOverThePoints) continue;
                for (const std::size_t corner : {a, b, c})
                    lifts[corner] = std::max(lifts[corner], far + kFeltOverThePoints - *along);
            }
        }
        for (std::size_t corner = 0; corner < placed.size(); ++corner)
            placed[corner] += Normalized(placed[corner] - kHoodMiddle) * lifts[corner];
    }
    MeshBuilder strip;
    for (const Vec3& corner : placed) strip.AddVertex({corner});
    for (const auto& [a, b, c] : triangles) {
        const Vec3 &pa = placed[a], &pb = placed[b], &pc = placed[c];
        const auto corner = [](std::size_t index) { return static_cast<int>(index); };
        if (glm::dot(glm::cross(pb - pa, pc - pa), (pa + pb + pc) / 3.0f - kHoodMiddle) >= 0)
            strip.AddTriangle(corner(a), corner(b), corner(c));
        else
            strip.AddTriangle(corner(a), corner(c), corner(b));
    }
    return strip.Smooth(kSoftCrease).Paint(color);
}

/// The back of the hood, which a player sees most of the time: it wears a little of its animal, lying on the shell,
/// within its outline, and nothing stands out of it, which from aside would read as a spike. A puppy's has a darker
/// patch of felt over the back of its head, sewn on with a clean edge: the coat shaded deeper there by degrees read
/// from behind as a blurred smudge on a plain dome. A kitten's back is striped as a tabby's, from the crown down.
MeshBuilder AnimalBack(Animal animal, const ShellFaces& shell, const Color& fur) {
    MeshBuilder back;
    if (animal == Animal::Dog) {
        std::vector<Vec3> path;
        for (const float up : {1.02f, 0.82f, 0.62f, 0.42f, 0.22f}) path.push_back(Backward(0, up));
        return FeltStrip(path, {0.03f, 0.062f, 0.07f, 0.062f, 0.032f}, 0.003f, shell, fur.Shaded(kSaddleShade));
    }
    // Three stripes down the back of the head from the crown toward the nape, one down the middle and one to either
    // side, each tapering at its ends, as a tabby's run back over its head.
    for (const float round : {-0.42f, 0.0f, 0.42f}) {
        std::vector<Vec3> path;
        for (const float up : {1.05f, 0.8f, 0.55f, 0.3f, 0.08f})
            path.push_back(Backward(round * (1.3f - up * 0.3f), up));
        back.Append(FeltStrip(path, {0.005f, 0.018f, 0.022f, 0.017f, 0.005f}, 0.004f, shell, fur.Shaded(kTabbyShade)));
    }
    return back;
}

MeshBuilder SuitNeck() {
    // Shaded as the suit's front below it, in its colour: seen under the chin it reads as the suit going on up to it,
    // and not as a block of a shade of its own with edges down its sides.
    const Vec3 axis{0, 0, kNeckForward};
    return Solids::Loft({Solids::Ring(axis + kUp * kNeckBottom, Vec2{kNeckRadius * 1.2f}, 6),
                         Solids::Ring(axis + kUp * kNeckTop, Vec2{kNeckRadius}, 6)},
                        Solids::Ends::Open, kSoftCrease)
        .Edit([](Vertex& vertex) { vertex.normal = kForward; });
}

/// The shadowed inside of the hood behind the locks down each side of the head: with the ears tucked away under it,
/// nothing lies behind those locks, and between them, and between the face's edge and the nearest of them, the far
/// side of the shell would show lit, as pale slits. A panel across the hood on either side of the skull, behind the
/// temples, in the fur's colour deep in shade, from the cheeks to over the eyes, out to just within the shell.
constexpr float kLiningFrom = 0.08f, kLiningBottom = -0.01f, kLiningTop = 0.12f, kLiningZ = -0.02f;
constexpr float kLiningShade = 0.7f, kLiningLow = 0.95f, kLiningWithin = 0.004f;

MeshBuilder SideLinings(const MeshBuilder& shell, const Color& fur) {
    const MeshPtr built = shell.Build();
    std::vector<Vec3> points;
    for (const Vertex& vertex : built->vertices) points.push_back(vertex.position);
    MeshBuilder linings;
    for (const float side : {-1.0f, 1.0f}) {
        // Where the shell is not met, which a shell round the head never is, the panel has no breadth.
        const auto outTo = [&](float y) {
            const float shell = AlongTriangles({0, y, kLiningZ}, kRight * side, points, built->indices, 1.0f);
            return shell < 1.0f ? std::max(shell - kLiningWithin, kLiningFrom) : kLiningFrom;
        };
        std::vector<Vec3> corners{{side * kLiningFrom, kLiningBottom, kLiningZ},
                                  {side * outTo(kLiningBottom), kLiningBottom, kLiningZ},
                                  {side * outTo(kLiningTop), kLiningTop, kLiningZ},
                                  {side * kLiningFrom, kLiningTop, kLiningZ}};
        if (side < 0) std::ranges::reverse(corners);
        linings.AddFace(corners);
    }
    // Deepest high up, under the hood's top; toward the cheeks it fades to the shell's own shade, so that it shows no
    // edge where the opening widens below.
    return linings.Edit([](Vertex& vertex) { vertex.normal = kForward; }).Paint([&](const Vec3& at) {
        return fur.Shaded(Lerp(kLiningLow, kLiningShade, Ease(kLiningBottom, kLiningTop, at.y)));
    });
}

/// The animal's face on the brow of the hood, above the opening, as a plush hood wears its animal's over its wearer's:
/// round dark button eyes, each with a spark of light, set well apart where the hood faces the front as well as up,
/// and between and below them a nose. A puppy's nose is big and black, at the top of a pale pad of muzzle just over
/// the rim, with a pink tongue peeping under it; a kitten's is small and pink, between two pale puffs of cheek, with
/// whiskers out to either side. Each is a felt piece lying on the shell, barely proud of it, facing out from it, so
/// that in profile none of it stands out of the hood's outline; and big enough to read as a face from a few steps
/// away, not as a band of beads along the hairline. Crowded together high on the crown, the features would be seen at
/// a slant and read as one dark smudge.
/// How many times a corner of the felt over the brow is drawn halfway in toward its middle, at the most, to lie on the
/// brim.
constexpr int kIntoTheBrim = 5;

MeshBuilder AnimalFace(Animal animal, const ShellFaces& shell, const Color& pale) {
    const std::vector<std::vector<float>>& reach = shell.reach;
    constexpr Color kBead = Color::Hex(0x2A2326), kSpark = Color::Hex(0xFFFFFF), kTongue = Color::Hex(0xF08A9A),
                    kKittenNose = Color::Hex(0xD9667F);
    const Vec3 brow = OpeningEdge(0);
    // Where on the shell, from its middle: round from the top of the opening toward the crown.
    const auto on = [&](float up, float across) {
        const Vec3 unit = Normalized(RoundToward(brow, kUp, up) + Vec3{across, 0, 0});
        return std::pair{OnShell(unit, reach), unit};
    };
    // A flat piece of felt of `sides` corners round an oval, facing out from the shell, `proud` off it, turned by
    // `tilt` degrees. A piece that `hugs` has each corner laid on the shell's faces between its points, so that it
    // bends round the hood with them: a whisker or a cheek laid flat on the curve of the brow would stand out of the
    // hood's outline in profile.
    const auto piece = [&](float up, float across, const Vec2& size, float proud, const Color& color, int sides = 8,
                           float tilt = 0, bool hugs = false) {
        auto [at, unit] = on(up, across);
        const auto onFaces = [&](const Vec3& toward) {
            const Vec3 way = Normalized(toward - kHoodMiddle);
            return shell.Toward(way) + way * proud;
        };
        if (hugs) at = onFaces(at) - unit * proud;
        const Vec3 side = Normalized(glm::cross(kUp, unit)), upward = glm::cross(unit, side);
        const float turn = glm::radians(tilt);
        const Vec3 along = side * std::cos(turn) + upward * std::sin(turn),
                   over = upward * std::cos(turn) - side * std::sin(turn);
        std::vector<Vec3> corners;
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
            Vec3 corner = at + unit * proud + along * (size.x * std::cos(angle)) + over * (size.y * std::sin(angle));
            // What would reach down past the top of the opening is drawn in to lie on the brim: beyond it there is no
            // hood, and it would stand out over the brow in profile.
            for (int pass = 0; hugs && pass < kIntoTheBrim && OutOfTheOpening(corner); ++pass)
                corner = Lerp(corner, at + unit * proud, 0.5f);
            corners.push_back(hugs ? onFaces(corner) : corner);
        }
        MeshBuilder felt;
        AddFacing(felt, corners, at - unit, color);
        return felt;
    };
    MeshBuilder face;
    for (const float side : {-1.0f, 1.0f}) {
        face.Append(piece(0.15f, side * 0.4f, {0.024f, 0.032f}, 0.002f, kBead));
        face.Append(piece(0.18f, side * 0.4f - 0.035f, {0.007f, 0.01f}, 0.003f, kSpark, 4));
    }
    if (animal == Animal::Dog) {
        face.Append(piece(0.07f, 0, {0.055f, 0.045f}, 0.001f, pale, 10));
        face.Append(piece(0.1f, 0, {0.028f, 0.02f}, 0.002f, kBead));
        face.Append(piece(0.03f, 0, {0.013f, 0.014f}, 0.002f, kTongue, 6));
        return face;
    }
    for (const float side : {-1.0f, 1.0f}) {
        face.Append(piece(0.08f, side * 0.1f, {0.03f, 0.035f}, 0.001f, pale, 6, 0, true));
        // Three whiskers, fanning out from the cheek.
        for (const float fan : {-14.0f, 0.0f, 14.0f})
            face.Append(
                piece(0.08f + fan * 0.004f, side * 0.24f, {0.032f, 0.003f}, 0.002f, kBead, 4, side * fan, true));
    }
    face.Append(piece(0.1f, 0, {0.016f, 0.016f}, 0.002f, kKittenNose, 3, -90, true));
    return face;
}

/// The hood's shell round `heads`, points in the body's space, in the hood's space: the figure's own face space
/// scaled by its head.
struct HoodFrame {
    Vec3 face;
    float scale;
    Vec3 ToHood(const Vec3& inBody) const { return (inBody - face) / scale; }
    Vec3 ToBody(const Vec3& inHood) const { return inHood * scale + face; }
};
HoodFrame FrameOf(const Figure& figure, const HoodFit& fit) {
    return {Vec3{0, figure.FaceHeight(), figure.joints.face.z} + fit.offset, figure.joints.headScale * fit.scale};
}
std::vector<std::vector<float>> ReachRound(const Figure& figure, const std::vector<Vec3>& heads, const HoodFit& fit) {
    const HoodFrame frame = FrameOf(figure, fit);
    const float neck = NeckBase(figure);
    std::vector<Vec3> held;
    for (const Vec3& at : heads)
        if (at.y > neck) held.push_back(frame.ToHood(at));
    // It comes down all round to the suit's neckline, whatever the height of the head in it.
    for (const Vec3& at : RoundTrunk(figure, neck - kHoodOverTheNeckline * figure.scale, 0, 16))
        held.push_back(frame.ToHood(at));
    return ShellReach(held);
}

// --- The gown -----------------------------------------------------------------------------------------------------

/// How much a gown's hem moves with the thigh behind it: at the front, at the sides and at the back.
constexpr float kGownFront = 0.45f, kGownSide = 0.3f, kGownBack = 0.3f;
/// How much of that its hem takes from the shin, in front and behind: in front it goes with the shin, which keeps the
/// foot under it; behind it takes little from the shin that swings back, which would flick the hem up behind her.
constexpr float kGownShin = 0.5f, kGownShinBehind = 0.15f;
constexpr int kGownRound = 20;

Shares GownShares(const Figure& figure, const Vec3& at, float waist) {
    const Proportions& j = figure.joints;
    const float k = figure.scale;
    const Section trunk = TrunkAt(figure, std::min(at.y, waist));
    const Vec2 across{at.x, at.z - trunk.forward};
    const float facing = glm::length(across) > 0 ? glm::normalize(across).y : 0;
    const float most = facing > 0 ? Lerp(kGownSide, kGownFront, facing) : Lerp(kGownSide, kGownBack, -facing);
    const float follows = most * Ease(waist, j.knee, at.y);
    const float left = Ease(0.06f * k, -0.06f * k, at.x);
    Shares shares = TrunkShares(figure, {at.x, std::max(std::min(at.y, waist), j.hip + 0.02f * k), at.z});
    for (MeshBuilder::BoneShare& share : shares) share.weight *= 1 - follows;
    // Below the knees it goes partly with the shins too, and so with the feet, which stay under it.
    const float shin = Lerp(kGownShinBehind, kGownShin, Ease(-0.3f, 0.3f, facing)) * Ease(j.knee, 0, at.y);
    shares.push_back({BoneIndex(Bone::LeftUpperLeg), follows * left * (1 - shin)});
    shares.push_back({BoneIndex(Bone::RightUpperLeg), follows * (1 - left) * (1 - shin)});
    shares.push_back({BoneIndex(Bone::LeftLowerLeg), follows * left * shin});
    shares.push_back({BoneIndex(Bone::RightLowerLeg), follows * (1 - left) * shin});
    return shares;
}
}  // namespace

float AlongTriangles(const Vec3& from, const Vec3& unit, const std::vector<Vec3>& points,
                     const std::vector<std::uint32_t>& triangles, float most) {
    float nearest = most;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        if (const std::optional<float> along =
                RayMeetsTriangle(from, unit, points[triangles[t]], points[triangles[t + 1]], points[triangles[t + 2]]))
            nearest = std::min(nearest, *along);
    return nearest;
}

MeshBuilder SmockSkirt(const Figure& figure) {
    Outfit skirt = figure.outfit;
    skirt.bottom = Outfit::Bottom::StraightSkirt;
    skirt.bottomColor = figure.outfit.topColor;
    return BuildSkirt(Figure(figure.build, skirt, figure.skin));
}

MeshBuilder ShoulderCollar(const Figure& figure, const Collar& collar) {
    const float k = figure.scale, neck = NeckBase(figure);
    const int round = collar.points > 0 ? collar.points * 2 : 16;
    const float top = neck - 0.002f * k, bottom = neck - collar.reach * k;
    // Each point of a ring at height `y`, `out` off the trunk, and further over the shoulders, whose tops stand
    // higher than the trunk.
    const auto ringAt = [&](int i, float y, float out) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(round), side = std::sin(angle);
        const float over = (collar.lift + out + 0.014f * side * side) * k;
        return RoundTrunk(figure, y, over, round)[static_cast<std::size_t>(i)];
    };
    // A feathered collar lies out over the shoulders, as a cape collar does, and sits lower round the back of the neck,
    // so that seen aside it does not stand up behind the neck as a flat plate. Over the chest and the back it lies
    // close, as a collar on them does: standing out as far as over the shoulders, it showed aside as a slab jutting off
    // the chest, and behind the shoulders it came out through long hair.
    const bool feathered = collar.points > 0;
    constexpr float kShoulderSpread = 2.2f, kChestSpread = 0.6f;
    std::vector<std::vector<Vec3>> rings(3);
    for (int i = 0; i < round; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(round), side = std::sin(angle);
        const float spread = feathered ? Lerp(kChestSpread, kShoulderSpread, std::pow(side, 8.0f)) : 1;
        const float behind = std::max(std::cos(angle), 0.0f);
        const float ringTop = feathered ? top - 0.012f * k * behind * behind : top;
        rings[0].push_back(ringAt(i, ringTop, 0.005f));
        rings[1].push_back(ringAt(i, Lerp(ringTop, bottom, 0.45f), 0.008f * spread));
        // Every other point of a feathered edge is a shallow notch, a little way up.
        rings[2].push_back(ringAt(i, feathered && i % 2 == 1 ? Lerp(ringTop, bottom, 0.8f) : bottom, 0.011f * spread));
    }
    const auto skip = [&](int, int side) {
        if (!collar.parted) return false;
        // The faces either side of the front, which is half way round from the back.
        return side == round / 2 - 1 || side == round / 2;
    };
    MeshBuilder built = Skin(rings, AwayFromTheAxis(figure), false, skip).Smooth(kCrease);
    built.Paint(figure.outfit.trimColor);
    built.Bind([&](const Vec3& at) { return TrunkShares(figure, at); });
    return built;
}

MeshBuilder PlushHood(const Figure& figure, Animal animal, const std::vector<Vec3>& heads, const HoodFit& fit) {
    const Color& fur = figure.outfit.topColor;
    const Color& lining = figure.outfit.trimColor;
    const HoodFrame frame = FrameOf(figure, fit);
    const std::vector<std::vector<float>> reach = ReachRound(figure, heads, fit);
    // The rolled edge round the opening is the trim's.
    MeshBuilder hood = Shell(reach, lining, fur);
    // What is laid on it finds its faces in one copy of it.
    const ShellFaces faces(reach);
    for (const float side : {-1.0f, 1.0f})
        hood.Append(animal == Animal::Dog ? DogEar(side, faces, fur) : CatEar(side, reach, fur, lining));
    hood.Append(SideLinings(hood, fur));
    hood.Append(AnimalFace(animal, faces, lining));
    hood.Append(AnimalBack(animal, faces, fur));
    hood.Append(SuitNeck().Paint(fur));
    hood.Scale(Vec3{frame.scale}).Move(frame.face);
    hood.Bind([&](const Vec3& at) {
        const float head = Ease(-0.1f, -0.045f, frame.ToHood(at).y);
        Shares shares = TrunkShares(figure, at);
        for (MeshBuilder::BoneShare& share : shares) share.weight *= 1 - head;
        shares.push_back({BoneIndex(Bone::Head), head});
        return shares;
    });
    return hood;
}

HoodShell ShellOfHood(const Figure& figure, const std::vector<Vec3>& heads, const HoodFit& fit) {
    const HoodFrame frame = FrameOf(figure, fit);
    const MeshPtr shell =
        Shell(ReachRound(figure, heads, fit), kWhite, kWhite).Scale(Vec3{frame.scale}).Move(frame.face).Build();
    HoodShell built{.points = {},
                    .triangles = shell->indices,
                    .middle = frame.ToBody(kHoodMiddle),
                    .brow = frame.ToBody(kOpeningTop)};
    for (const Vertex& vertex : shell->vertices) built.points.push_back(vertex.position);
    return built;
}

/// How much deeper a plush tail's fur is than the suit's; and how deep a dog's is underneath, where it faces down.
constexpr float kTailShade = 0.86f, kTailUnderside = 0.98f;
/// How far the fur of a dog's tail stands out in tufts round it, and how far in between them, as a part of its
/// thickness: the tufts of each ring lie between those of the next, so that its outline is soft, as fur is, from
/// every side.
constexpr float kTailTufts = 0.14f;

MeshBuilder PlushTail(const Figure& figure, Animal animal, float lift) {
    const Proportions& j = figure.joints;
    const float k = figure.scale;
    // A dog's tail grows from the small of the back, above the seat, and a cat's from just above it.
    const float root = animal == Animal::Dog ? Lerp(j.hip, j.spine, 0.6f) : j.hip - 0.04f * k;
    const float back = TrunkAt(figure, root).back + lift * k;
    // Along the tail from its root, in (height above the root, distance behind the body's middle, distance to the
    // right). The dog's springs out behind and sweeps up in an easy curve, leaning a little to one side, its tip
    // curling up and over toward the back, as a happy puppy's does: seen aside it is a curl with a rounded tip, and
    // from behind it rises out to one side of the spine, its curl showing against the suit beside it: rising close by
    // the spine, it hid end-on as a blob on the seat. The cat's swings out behind and to one side in
    // one long, easy curve that rises toward its tip, with no elbow in it. Both are drawn through their points in an
    // even curve, twice as finely, so that they bend smoothly and are no row of stubs.
    const std::vector<Vec3> dog{{0, back - 0.016f, 0},
                                {0.03f, back + 0.05f, 0.016f},
                                {0.1f, back + 0.1f, 0.055f},
                                {0.175f, back + 0.105f, 0.09f},
                                {0.215f, back + 0.07f, 0.105f}};
    const std::vector<Vec3> cat{{0, back - 0.01f, 0},           {-0.03f, back + 0.05f, 0.01f},
                                {-0.035f, back + 0.1f, 0.03f},  {-0.015f, back + 0.145f, 0.055f},
                                {0.025f, back + 0.175f, 0.08f}, {0.075f, back + 0.19f, 0.1f}};
    const std::vector<Vec3>& drawn = animal == Animal::Dog ? dog : cat;
    std::vector<Vec3> line;
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
        const Vec3 &p0 = drawn[i == 0 ? 0 : i - 1], &p1 = drawn[i], &p2 = drawn[i + 1],
                   &p3 = drawn[std::min(i + 2, drawn.size() - 1)];
        line.push_back(p1);
        // The dog's short one needs no point between its root, which lies in the suit, and the next, nor along the
        // straight of its rise.
        if (animal == Animal::Dog && i < 2) continue;
        line.push_back(0.5f * (p1 + p2) + (p1 + p2 - p0 - p3) / 16.0f);
    }
    line.push_back(drawn.back());
    const auto place = [&](const Vec3& point) { return Vec3{point.z * k, root + point.x * k, -point.y}; };
    // Eight round the dog's full brush, for its tufts, and six round the cat's slimmer one: the fur's smooth shading
    // rounds them.
    const int round = animal == Animal::Dog ? 8 : 6;
    // How thick each is along it: the dog's fullest a little way out from its root, as a furry tail is, then tapering
    // to a rounded tip; the cat's slimming evenly.
    const auto thickness = [&](float t) {
        if (animal == Animal::Cat) return Lerp(0.028f, 0.02f, t) * k;
        return (0.036f + 0.014f * std::sin(kPi * std::min(t * 1.5f, 1.0f)) - 0.02f * t * t) * k;
    };
    std::vector<std::vector<Vec3>> rings;
    // Each ring is set square to the tail and carried on from the one before, so that the rings do not twist round
    // the bends and pinch it.
    Vec3 across = kRight;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec3 before = place(line[i == 0 ? 0 : i - 1]), after = place(line[std::min(i + 1, line.size() - 1)]);
        const Vec3 along = Normalized(after - before);
        across = Normalized(across - along * glm::dot(across, along));
        const Vec3 over = glm::cross(along, across);
        const float t = static_cast<float>(i) / static_cast<float>(line.size() - 1);
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < round; ++side) {
            const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(round);
            const float tuft =
                animal == Animal::Dog && i > 0 ? 1 + kTailTufts * ((side + static_cast<int>(i)) % 2 == 0 ? 1 : -1) : 1;
            ring.push_back(place(line[i]) +
                           (across * std::cos(angle) + over * std::sin(angle)) * (thickness(t) * tuft));
        }
    }
    // The tip rounds off in the fur, as a plush tail's does: a tip in another colour would stand out beside the suit
    // as a stray finger. The fur of the tail is a shade deeper than the suit's, so that from behind it reads against
    // the suit. The root is in the suit, where nothing shows.
    const Vec3 end = place(line.back()), last = place(line[line.size() - 2]);
    const Vec3 onward = Normalized(end - last);
    const float tip = animal == Animal::Dog ? 0.6f * thickness(1) : 0.02f * k;
    rings.push_back(std::vector<Vec3>(round, end + onward * tip));
    const Color fur = figure.outfit.topColor.Shaded(kTailShade);
    // Shaded round through its bends, so that it reads as soft fur and not as faceted joints.
    MeshBuilder tail = Solids::Loft(rings, Solids::Ends::Open, kSoftCrease).Paint(fur);
    // A dog's brush pales evenly round it to its underside, as a furry tail does: a pale side cut off sharp along it
    // would read as a flat tab of two colours.
    if (animal == Animal::Dog)
        tail.Edit([&](Vertex& vertex) {
            const float down = std::clamp(-vertex.normal.y, 0.0f, 1.0f);
            vertex.color = Pixel::From(figure.outfit.topColor.Shaded(Lerp(kTailShade, kTailUnderside, down)));
        });
    tail.Bind(BoneIndex(Bone::Hips));
    return tail;
}

MeshBuilder PlushBelly(const Figure& figure, float lift) {
    const Proportions& j = figure.joints;
    // A panel of the suit's front from high on the chest to the hips, as a plush suit's is sewn in, and not an oval
    // over the middle alone, which would read as a bare tummy. It lies as close on the suit as keeps its flat faces
    // clear of the suit's: from aside, standing further off, its edge showed down the front as a pale streak.
    const float k = figure.scale, top = j.chest + 0.12f * k, bottom = j.hip + 0.01f * k;
    const float half = figure.shape.waist * 0.55f;
    constexpr float kOnTheSuit = 0.007f;
    const auto place = [&](float u, float v) {
        const float y = Lerp(top, bottom, v), width = half * std::sqrt(std::sin(kPi * Lerp(0.08f, 0.92f, v)));
        return OnTrunk(figure, Lerp(-width, width, u), y, (lift + kOnTheSuit) * k);
    };
    MeshBuilder belly = Sheet(place, 3, 4, kForward, figure.outfit.trimColor);
    belly.Bind([&](const Vec3& at) { return TrunkShares(figure, at); });
    return belly;
}

MeshBuilder GownSkirt(const Figure& figure) {
    const Proportions& j = figure.joints;
    const BodyShape& s = figure.shape;
    const float k = figure.scale, waist = j.spine - 0.005f * k;
    const float forward = TrunkAt(figure, waist).forward;
    // Below the hips it falls in soft folds, deepening toward the hem: every other point of a ring stands out. It
    // flares out to the floor, and furthest behind, in a short train, so that a heel lifting behind in the stride stays
    // in it.
    const auto ring = [&](float y, float halfWidth, float front, float back, float folds = 0) {
        const Section section{y, halfWidth, front, back, forward, 2.2f};
        const Tube tube{.origin = {}, .axis = kUp, .front = kForward};
        std::vector<Vec3> points;
        for (int i = 0; i < kGownRound; ++i) {
            const Vec3 point = tube.PointAt(section, 2 * kPi * i / kGownRound);
            const float out = 1 + folds * (i % 2 == 0 ? 1.0f : -0.6f);
            points.push_back(Vec3{point.x * out, point.y, forward + (point.z - forward) * out});
        }
        return points;
    };
    const Section atWaist = TrunkAt(figure, waist);
    const float hips = j.hip - 0.02f * k, hem = 0.004f;
    std::vector<std::vector<Vec3>> rings{
        ring(waist, atWaist.halfWidth + 0.008f * k, atWaist.front + 0.008f * k, atWaist.back + 0.008f * k),
        ring(hips, s.hips * 1.15f + 0.015f * k, s.hipDepth * 1.2f + 0.012f * k, s.hipDepth * 1.25f + 0.015f * k),
        ring(j.knee, 0.23f * k, 0.24f * k, 0.28f * k, 0.035f),
        ring(hem, 0.3f * k, 0.31f * k, 0.42f * k, 0.06f),
    };
    const Outward out = [&](int, int, const Vec3& at) { return Vec3{at.x, 0, at.z - forward}; };
    MeshBuilder skirt = Skin(rings, out).Smooth(70).Paint(figure.outfit.topColor);
    // A lining round the lower part, so that a lifted hem shows cloth inside.
    std::vector<std::vector<Vec3>> inside{rings[2], rings[3]};
    for (std::vector<Vec3>& row : inside)
        for (Vec3& point : row) point = Vec3{point.x * 0.985f, point.y, forward + (point.z - forward) * 0.985f};
    const Outward in = [&](int, int, const Vec3& at) { return Vec3{-at.x, 0, forward - at.z}; };
    skirt.Append(Skin(inside, in).Smooth(70).Paint(figure.outfit.topColor.Shaded(0.8f)));
    skirt.Bind([&](const Vec3& at) { return GownShares(figure, at, waist); });
    return skirt;
}

namespace {
/// One layer of a tunic's skirt from the waist: it lies over the hips, then stands out to `hem`, `width`
/// times as wide as the hips, where its edge is cut into `points` feathers.
struct Flare {
    float hem;
    float width;
    float lift;  ///< Metres, for a boy, that it stands off what is under it.
    int points;
    float shade;
};
/// It follows the thighs as a skirt does.
MeshBuilder Flared(const Figure& figure, const std::vector<Flare>& layers, const Color& color) {
    const Proportions& j = figure.joints;
    const BodyShape& s = figure.shape;
    const float k = figure.scale, waist = j.spine - 0.005f * k, hips = j.hip - 0.02f * k;
    const Section atWaist = TrunkAt(figure, waist);
    const Tube tube{.origin = {}, .axis = kUp, .front = kForward};
    const Outward out = [&](int, int, const Vec3& at) { return Vec3{at.x, 0, at.z - atWaist.forward}; };
    const Outward in = [&](int, int, const Vec3& at) { return Vec3{-at.x, 0, atWaist.forward - at.z}; };
    MeshBuilder skirt;
    float lowest = waist;
    for (const Flare& layer : layers) {
        const int round = layer.points * 2;
        const auto ring = [&](float y, float halfWidth, float depth, bool feathered) {
            const Section section{y, halfWidth, depth, depth, atWaist.forward, 2.2f};
            std::vector<Vec3> points;
            for (int i = 0; i < round; ++i) {
                Vec3 point = tube.PointAt(section, 2 * kPi * i / round);
                // Every other point of the edge is a notch between two feathers, a little way in.
                if (feathered && i % 2 == 1)
                    point = Vec3{Lerp(0.0f, point.x, 0.9f), point.y + 0.012f * k, Lerp(atWaist.forward, point.z, 0.9f)};
                points.push_back(point);
            }
            return points;
        };
        const float lift = layer.lift * k;
        // Only the first layer comes up to the waist: the rest start where they stand out, under the top.
        std::vector<std::vector<Vec3>> rings;
        if (&layer == &layers.front())
            rings.push_back(ring(waist, atWaist.halfWidth + lift, (atWaist.front + atWaist.back) / 2 + lift, false));
        rings.push_back(ring(hips, s.hips * 1.08f + lift, s.hipDepth * 1.12f + lift, false));
        rings.push_back(ring(layer.hem, s.hips * layer.width, s.hipDepth * layer.width * 1.05f, true));
        const Color shade = color.Shaded(layer.shade);
        skirt.Append(Skin(rings, out).Smooth(kCrease).Paint(shade));
        std::vector<std::vector<Vec3>> inside{rings[rings.size() - 2], rings.back()};
        for (std::vector<Vec3>& row : inside)
            for (Vec3& point : row)
                point =
                    Vec3{point.x * 0.985f, point.y + 0.002f, atWaist.forward + (point.z - atWaist.forward) * 0.985f};
        skirt.Append(Skin(inside, in).Smooth(kCrease).Paint(shade.Shaded(0.88f)));
        lowest = std::min(lowest, layer.hem);
    }
    skirt.Bind([&](const Vec3& at) { return SkirtShares(figure, at, waist, lowest); });
    return skirt;
}
}  // namespace

/// How much of a thigh's swing a tutu's edge takes, at its front and back; none at its sides.
constexpr float kTutuFollows = 0.12f;

MeshBuilder Tutu(const Figure& figure) {
    // Two tiers that stand out from the hips, each with body: a top that falls from the hips to a soft, rolled edge,
    // and an underside back in to the hips. Round the lower tier's edge the net gathers into ruffles that rise and
    // dip, reach out and fall back, none quite like its neighbour; the upper tier is of feathers, its edge cut into
    // their tips. The lower tier reaches a little less far and droops more, so that the two round down like a bell:
    // from the side they read as feathers over a frill of net, and not as a stack of thin plates. Over each tier's top
    // a shorter layer of net ends in a soft ridge of its own, its ruffles between those of the edge, so that from above
    // and aside the tulle reads as layered.
    const Proportions& j = figure.joints;
    const BodyShape& s = figure.shape;
    const float k = figure.scale, hip = j.hip, hips = hip - 0.02f * k;
    const float forward = TrunkAt(figure, hips).forward;
    const Tube tube{.origin = {}, .axis = kUp, .front = kForward};
    const Color& color = figure.outfit.bottomColor;
    struct Tier {
        float at, width, droop, shade;
    };
    // Each ruffle is drawn with four points round the edge, so that it swells out and falls back in a curve: with
    // fewer, the edge would run in a zigzag, and the tutu read as a jagged ring. Five of them leave room for the layer
    // over each tier's top.
    constexpr int kRuffles = 5, kPerRuffle = 4, kRound = kRuffles * kPerRuffle;
    // How far a tier's ruffles rise and dip, in metres for a boy, and how far, as a part of its reach, they come in:
    // more up and down than in and out, so that the edge rolls softly, as gathered net does, and is no saw's edge.
    constexpr float kRuffle = 0.018f, kFallBack = 0.05f;
    // How much the reach wanders round the edge, and how much one ruffle rises more than the next, so that the edge is
    // soft and a little uneven, as net is, rather than machined.
    constexpr float kUneven = 0.015f, kUnevenRise = 0.25f;
    // How far above and below the edge its roll reaches, in metres for a boy.
    constexpr float kRoll = 0.018f;
    // How far out the layer over a tier's top reaches, as a part of the way from the hips to the edge, and how far it
    // stands over a straight run from one to the other, in metres for a boy.
    constexpr float kLayerReach = 0.62f, kLayerLift = 0.008f;
    MeshBuilder tutu;
    int tier = 0;
    // How far a feather's tip on the upper tier's edge reaches out and droops, and the notch between two comes in and
    // rises, as parts of the reach and in metres for a boy. A notch cut further in opened over the paler net below
    // and showed from in front as a pale streak across the feathers.
    constexpr float kFeatherTip = 0.03f, kFeatherNotch = 0.045f, kFeatherDroop = 0.006f, kNotchRise = 0.002f;
    for (const Tier& layer : {Tier{-0.09f, 1.85f, 0.08f, 0.88f}, Tier{-0.046f, 1.95f, 0.055f, 1}}) {
        // The upper tier's edge is cut into feathers, as a swan's plumage lies, over the ruffled net of the lower:
        // seen aside, the two read as layers, and from above and in front the tutu is a swan's.
        const bool feathered = tier == 1;
        const float y = hip + layer.at * k;
        // A ring at height `height`, `reach` times as far out as the hips; on the edge the ruffles rise and dip.
        const auto ring = [&](float height, float reach, float ruffle, float shift = 0) {
            const Section section{
                height, s.hips * reach, s.hipDepth * reach * 1.05f, s.hipDepth * reach * 1.05f, forward, 2.2f};
            std::vector<Vec3> points;
            for (int i = 0; i < kRound; ++i) {
                // Each tier's ruffles fall between those of the tier above.
                const float step =
                    static_cast<float>(i) + 0.5f * static_cast<float>(kPerRuffle * (tier % 2)) + shift * kPerRuffle;
                const float angle = 2 * kPi * step / kRound, phase = 2 * kPi * step / kPerRuffle;
                Vec3 point = tube.PointAt(section, angle);
                const float wave = std::cos(phase), dip = 0.5f - 0.5f * wave;
                const float uneven =
                    ruffle > 0 ? kUneven * (0.6f * std::sin(3 * angle + tier * 1.3f) + 0.4f * std::sin(5 * angle)) : 0;
                float in = (1 - kFallBack * dip) * (1 + uneven);
                float rise = ruffle * wave *
                             (1 + 0.4f * std::cos(2 * angle + tier * 0.7f) +
                              kUnevenRise * std::sin(7 * angle + tier * 2.1f) * std::sin(3 * angle + 0.4f));
                if (feathered && ruffle > 0 && shift == 0) {
                    const bool tip = i % 2 == 0;
                    in = (tip ? 1 + kFeatherTip : 1 - kFeatherNotch) * (1 + uneven * 0.5f);
                    rise = tip ? -kFeatherDroop : kNotchRise;
                }
                point = Vec3{point.x * in, point.y + rise * k, forward + (point.z - forward) * in};
                points.push_back(point);
            }
            return points;
        };
        // From the hips over the top out to the edge, and back in under it: the ruffles give the edge its body. The
        // edge is rolled, a finger thick, as net gathered in many layers is: seen aside each tier reads as a soft frill
        // with body, and not as a thin plate.
        const float edge = y - layer.droop * k;
        const float top = y + 0.026f * k;
        const std::vector<std::vector<Vec3>> rings{
            ring(top, 1.1f, 0),
            ring(Lerp(top, edge + kRoll * k, kLayerReach) + kLayerLift * k, Lerp(1.1f, layer.width, kLayerReach),
                 kRuffle * 0.5f, 0.5f),
            ring(edge + kRoll * k, layer.width, kRuffle),
            ring(edge - kRoll * k, layer.width * 0.97f, kRuffle * 0.8f),
            ring(y - 0.03f * k, 1.04f, 0),
        };
        // The top faces up, the roll out and the underside down.
        const Outward out = [&](int r, int, const Vec3& at) {
            if (r == 2) return Vec3{at.x, 0, at.z - forward};
            return r < 2 ? kUp : -kUp;
        };
        const float layerReach = Lerp(1.1f, layer.width, kLayerReach) / layer.width;
        tutu.Append(Skin(rings, out).Smooth(kCrease).Paint([&](const Vec3& at) {
            // The net is paler toward its edge, where it is thinnest, and its underside is in shadow.
            const float reach = glm::length(Vec2{at.x, at.z - forward}) / (s.hips * layer.width);
            const float under = at.y < edge - 0.01f * k ? 0.94f : 1.0f;
            // The layer's edge catches the light, and the net beyond it starts in its shadow.
            const float layered = std::abs(reach - layerReach) < 0.05f ? 1.04f : 1.0f;
            const Color& net = feathered ? figure.outfit.trimColor : color;
            return net.Shaded(layer.shade * under * layered * Lerp(0.86f, 1.0f, std::clamp(reach, 0.0f, 1.0f)));
        }));
        ++tier;
    }
    // It stays with the hips as the legs step, but for its edge, which a thigh swinging forward or back under it
    // lifts or lowers a little, so that the net bobs with the stride and does not ride on the hips as a rigid plate.
    const float reachOf = s.hips * 1.1f;
    tutu.Bind([&](const Vec3& at) {
        // On the hips alone, above where the trunk's skin begins to go with the thighs: it does not tip as the seat
        // follows a thigh.
        Shares shares = TrunkShares(figure, {at.x, std::max(at.y, hip + 0.03f * k), at.z});
        const Vec2 across{at.x, at.z - forward};
        const float out = Ease(reachOf, s.hips * 2.2f, glm::length(across));
        const float facing = glm::length(across) > 0 ? std::abs(glm::normalize(across).y) : 0;
        const float follows = kTutuFollows * out * facing;
        for (MeshBuilder::BoneShare& share : shares) share.weight *= 1 - follows;
        const float left = Ease(0.03f * k, -0.03f * k, at.x);
        shares.push_back({BoneIndex(Bone::LeftUpperLeg), follows * left});
        shares.push_back({BoneIndex(Bone::RightUpperLeg), follows * (1 - left)});
        return shares;
    });
    return tutu;
}

MeshBuilder TunicSkirt(const Figure& figure) {
    const float k = figure.scale, hip = figure.joints.hip;
    // Feathers in the trim's colour, under a shorter layer of them in the top's.
    return Flared(figure, {{hip - 0.13f * k, 1.3f, 0.014f, 11, 1}}, figure.outfit.trimColor)
        .Append(Flared(figure, {{hip - 0.075f * k, 1.25f, 0.022f, 10, 1}}, figure.outfit.topColor));
}

MeshBuilder TrackJacketFront(const Figure& figure) {
    const Proportions& j = figure.joints;
    const float k = figure.scale, neck = NeckBase(figure), hem = figure.TopHem() + 0.01f * k;
    MeshBuilder front;
    // The zip, then its pull just under the collar.
    const auto zip = [&](float u, float v) {
        return OnTrunk(figure, Lerp(-0.004f, 0.004f, u) * k, Lerp(neck - 0.02f * k, hem, v), 0.006f * k);
    };
    front.Append(Sheet(zip, 1, 6, kForward, figure.outfit.trimColor));
    front.Append(Solids::Cuboid({0.012f * k, 0.02f * k, 0.004f * k})
                     .Move(OnTrunk(figure, 0, neck - 0.045f * k, 0.009f * k))
                     .Paint(figure.outfit.trimColor.Shaded(0.8f)));
    front.Bind([&](const Vec3& at) { return TrunkShares(figure, at); });
    // A stripe down the outside of each sleeve, as down each leg, from the shoulder to above the cuff.
    const float reach = j.upperArm + j.lowerArm;
    const std::vector<Section> arm = ArmSections(figure);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 axis = figure.ArmAxis(side);
        Vec3 out = Normalized(Vec3{-axis.y, axis.x, 0});
        if (out.x * side < 0) out = -out;
        const auto place = [&](float u, float v) {
            const float along = Lerp(0.02f * k, reach - 0.05f * k, v);
            const float radius = SectionAt(arm, along).halfWidth;
            return figure.Shoulder(side) + axis * along + out * (radius + 0.004f * k) +
                   kForward * (Lerp(-0.009f, 0.009f, u) * k);
        };
        MeshBuilder stripe = Sheet(place, 1, 8, out, figure.outfit.trimColor);
        stripe.Bind(
            [&](const Vec3& at) { return ArmShares(figure, side, glm::dot(at - figure.Shoulder(side), axis)); });
        front.Append(stripe);
    }
    return front.Append(HighNeck(figure));
}

MeshBuilder Sash(const Figure& figure) {
    const float k = figure.scale, y = figure.joints.spine + 0.01f * k, half = 0.016f * k;
    std::vector<Section> sections;
    for (const float at : {y - half, y + half}) {
        Section section = TrunkAt(figure, at);
        section.at = at;
        section.halfWidth += 0.004f * k;
        section.front += 0.004f * k;
        section.back += 0.004f * k;
        sections.push_back(section);
    }
    const Color color = figure.outfit.topColor.Shaded(0.9f);
    const Tube tube{.origin = {},
                    .axis = kUp,
                    .front = kForward,
                    .sections = sections,
                    .bands = {{1e3f, color}},
                    .sides = 12,
                    .capped = false};
    MeshBuilder sash = tube.Build();
    // A bow at the back: two loops and two tails.
    const Section back = TrunkAt(figure, y);
    const float behind = back.forward - back.back - 0.012f * k;
    for (const float side : {-1.0f, 1.0f}) {
        sash.Append(Solids::Sphere(1, 5, 3)
                        .Scale(Vec3{0.045f, 0.026f, 0.012f} * k)
                        .Turn({0, 0, side * 12})
                        .Move({side * 0.042f * k, y + 0.004f * k, behind})
                        .Paint(color));
        sash.Append(Solids::Sphere(1, 4, 3)
                        .Scale(Vec3{0.016f, 0.07f, 0.006f} * k)
                        .Turn({0, 0, side * -14})
                        .Move({side * 0.025f * k, y - 0.07f * k, behind + 0.004f * k})
                        .Paint(color.Shaded(0.95f)));
    }
    sash.Bind([&](const Vec3& at) { return TrunkShares(figure, {at.x, std::max(at.y, y - half), at.z}); });
    return sash;
}

MeshBuilder HighNeck(const Figure& figure) {
    const float k = figure.scale, neck = NeckBase(figure);
    const float bottom = neck - 0.012f * k, top = neck + 0.03f * k;
    std::vector<Section> sections;
    for (const auto& [y, out] : {std::pair{bottom, 0.006f * k}, std::pair{top, 0.002f * k}}) {
        Section section = TrunkAt(figure, y);
        section.at = y;
        section.halfWidth += out;
        section.front += out;
        section.back += out;
        sections.push_back(section);
    }
    const Tube tube{.origin = {},
                    .axis = kUp,
                    .front = kForward,
                    .sections = sections,
                    .bands = {{1e3f, figure.outfit.topColor}},
                    .sides = 12,
                    .capped = false};
    MeshBuilder collar = tube.Build();
    collar.Bind([&](const Vec3& at) { return TrunkShares(figure, at); });
    return collar;
}

}  // namespace kiramo::People::Costume
