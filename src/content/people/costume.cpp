#include "content/people/costume.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/kits/solids.h"

namespace kiramo::People::Costume {

namespace {
/// Shades the costumes smoothly, and keeps a rim or a fold sharp.
constexpr float kCrease = 60;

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

/// In the face space of the build's own face (see head.h), scaled by its head: the shell's middle and half sizes.
constexpr Vec3 kHoodMiddle{0, 0.095f, -0.015f};
constexpr Vec3 kHoodHalf{0.168f, 0.24f, 0.172f};
constexpr float kHoodThickness = 0.014f;
/// The opening that the face looks out of, across and up the front of the shell: the boy's face from the chin, and
/// a girl's, which sits 0.067 higher in his suit, to the top of her fringe.
constexpr float kOpeningMiddle = 0.07f;
constexpr Vec2 kOpeningHalf{0.112f, 0.175f};
constexpr int kHoodRound = 14;
/// The suit's neck, which rises inside the hood into the round under either face, that of the boy and that of a
/// girl a little further forward, so that no gap shows under her chin.
constexpr float kNeckBottom = -0.13f, kNeckTop = 0.03f, kNeckRadius = 0.042f, kNeckForward = -0.011f;

/// A point on the shell of half sizes `half`, in the direction `unit` of the unit sphere.
Vec3 OnShell(const Vec3& unit, const Vec3& half) {
    return kHoodMiddle + unit * half;
}

/// Round the great circle from `from` to `to`, a part `t` of the way; beyond 0 or 1 it goes on.
Vec3 RoundToward(const Vec3& from, const Vec3& to, float t) {
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle < 1e-4f) return from;
    return (std::sin((1 - t) * angle) * from + std::sin(t * angle) * to) / std::sin(angle);
}

/// The direction of the opening's edge at `round` (0 at its top, toward +x), on the unit sphere of the shell.
Vec3 OpeningEdge(float round) {
    const float x = kOpeningHalf.x * std::sin(round), y = kOpeningMiddle + kOpeningHalf.y * std::cos(round);
    const Vec2 across{(x - kHoodMiddle.x) / kHoodHalf.x, (y - kHoodMiddle.y) / kHoodHalf.y};
    const float z = std::sqrt(std::max(0.0f, 1 - glm::dot(across, across)));
    return Normalized(Vec3{across, z});
}

/// For a point of the hood in face space: its top turns with the head, and below the chin it stays on the shoulders.
Shares HoodShares(const Vec3& inFace) {
    const float head = Ease(-0.125f, -0.07f, inFace.y);
    return {{BoneIndex(Bone::Head), head},
            {BoneIndex(Bone::Neck), (1 - head) * 0.5f},
            {BoneIndex(Bone::Chest), (1 - head) * 0.5f}};
}

MeshBuilder Shell() {
    // From the lining deep inside, round the rolled edge of the opening, and over the outside to the back.
    const Vec3 inner = kHoodHalf - Vec3{kHoodThickness}, middle = kHoodHalf - Vec3{kHoodThickness / 2};
    const Vec3 back{0, 0, -1};
    struct Ring {
        float along;  ///< From the opening's edge (0) to the back (1).
        Vec3 half;
    };
    const Ring rings[] = {{0.25f, inner},     {0, inner},         {-0.06f, middle},   {0, kHoodHalf},
                          {0.22f, kHoodHalf}, {0.45f, kHoodHalf}, {0.68f, kHoodHalf}, {0.87f, kHoodHalf}};
    std::vector<std::vector<Vec3>> points;
    for (const Ring& ring : rings) {
        std::vector<Vec3>& row = points.emplace_back();
        for (int i = 0; i < kHoodRound; ++i)
            row.push_back(OnShell(RoundToward(OpeningEdge(2 * kPi * i / kHoodRound), back, ring.along), ring.half));
    }
    points.push_back({OnShell(back, kHoodHalf)});
    const Outward outward = [&](int ring, int side, const Vec3& at) -> Vec3 {
        if (ring == 0) return kHoodMiddle - at;  // The lining faces in.
        if (ring == 1 || ring == 2) {
            // The rim faces out of the shell's thickness, toward the opening.
            const std::size_t i = static_cast<std::size_t>(side);
            return points[2][i] - (points[1][i] + points[3][i]) * 0.5f;
        }
        return at - kHoodMiddle;
    };
    MeshBuilder shell = Skin(points, outward);
    shell.Smooth(kCrease);
    return shell;
}

MeshBuilder DogEar(float side) {
    // A soft flap that falls from high on the side of the hood, broad to the front, its tip swinging out a little.
    MeshBuilder ear = Solids::Sphere(1, 7, 4).Scale({0.062f, 0.105f, 0.024f});
    ear.Turn({0, side * -55, side * -15}).Move({side * 0.172f, 0.125f, -0.035f});
    return ear;
}

MeshBuilder SuitNeck() {
    const Vec3 axis{0, 0, kNeckForward};
    return Solids::Loft({Solids::Ring(axis + kUp * kNeckBottom, Vec2{kNeckRadius * 1.2f}, 8),
                         Solids::Ring(axis + kUp * kNeckTop, Vec2{kNeckRadius}, 8)},
                        Solids::Ends::Capped, kCrease);
}

MeshBuilder CatEar(float side, const Color& fur, const Color& inside) {
    // A pointed ear on the top of the hood, with its paler inside facing forward.
    const Vec3 apex{side * 0.135f, 0.4f, -0.02f};
    const Vec3 frontIn{side * 0.05f, 0.3f, 0.02f}, frontOut{side * 0.13f, 0.225f, 0.02f};
    const Vec3 backOut{side * 0.125f, 0.225f, -0.06f}, backIn{side * 0.05f, 0.3f, -0.06f};
    MeshBuilder ear;
    const auto face = [&](std::vector<Vec3> corners, const Color& color) {
        // A face's corners go clockwise as seen from its front; these are listed the other way round.
        std::ranges::reverse(corners);
        MeshBuilder piece;
        piece.AddFace(corners);
        ear.Append(piece.Paint(color));
    };
    face({frontIn, frontOut, apex}, fur);
    face({frontOut, backOut, apex}, fur);
    face({backOut, backIn, apex}, fur);
    face({backIn, frontIn, apex}, fur);
    const Vec3 middle = (frontIn + frontOut + apex) / 3.0f;
    const auto inset = [&](const Vec3& corner) { return Lerp(middle, corner, 0.72f) + Vec3{0, 0, 0.004f}; };
    face({inset(frontIn), inset(frontOut), inset(apex)}, inside);
    return ear;
}

// --- The gown -----------------------------------------------------------------------------------------------------

/// How much a gown's hem moves with the thigh behind it: at the front, at the sides and at the back.
constexpr float kGownFront = 0.55f, kGownSide = 0.3f, kGownBack = 0.45f;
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
    shares.push_back({BoneIndex(Bone::LeftUpperLeg), follows * left});
    shares.push_back({BoneIndex(Bone::RightUpperLeg), follows * (1 - left)});
    return shares;
}
}  // namespace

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
    std::vector<std::vector<Vec3>> rings{RoundTrunk(figure, top, (collar.lift + 0.004f) * k, round)};
    std::vector<Vec3> middle = RoundTrunk(figure, Lerp(top, bottom, 0.45f), (collar.lift + 0.006f) * k, round);
    std::vector<Vec3> edge;
    for (int i = 0; i < round; ++i) {
        // Every other point of a feathered edge is a notch, a little way up.
        const float y = collar.points > 0 && i % 2 == 1 ? Lerp(top, bottom, 0.6f) : bottom;
        edge.push_back(RoundTrunk(figure, y, (collar.lift + 0.008f) * k, round)[static_cast<std::size_t>(i)]);
    }
    rings.push_back(std::move(middle));
    rings.push_back(std::move(edge));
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

MeshBuilder PlushHood(const Figure& figure, Animal animal) {
    const Color& fur = figure.outfit.topColor;
    const Color& lining = figure.outfit.trimColor;
    MeshBuilder hood = Shell();
    // The lining is what lies inside the rolled edge.
    hood.Paint([&](const Vec3& at) {
        const Vec3 unit = (at - kHoodMiddle) / kHoodHalf;
        return glm::length(unit) < 1 - kHoodThickness * 0.6f / kHoodHalf.z ? lining : fur;
    });
    for (const float side : {-1.0f, 1.0f})
        hood.Append(animal == Animal::Dog ? DogEar(side).Paint(fur) : CatEar(side, fur, lining));
    hood.Append(SuitNeck().Paint(fur));
    const float scale = figure.joints.headScale;
    const Vec3 face{0, figure.FaceHeight(), figure.joints.face.z};
    hood.Bind(HoodShares);
    hood.Scale(Vec3{scale}).Move(face);
    return hood;
}

MeshBuilder PlushTail(const Figure& figure, Animal animal, float lift) {
    const Proportions& j = figure.joints;
    const float k = figure.scale, seat = j.hip - 0.04f * k;
    const float back = TrunkAt(figure, seat).back + lift * k;
    // Along the tail from its root in the seat, in (height above the root, distance behind the body's middle).
    const std::vector<Vec2> dog{{0, back - 0.01f}, {0.05f, back + 0.045f}, {0.1f, back + 0.07f}};
    const std::vector<Vec2> cat{{0, back - 0.01f},      {-0.07f, back + 0.05f}, {-0.05f, back + 0.11f},
                                {0.04f, back + 0.125f}, {0.13f, back + 0.1f},   {0.17f, back + 0.06f}};
    const std::vector<Vec2>& line = animal == Animal::Dog ? dog : cat;
    const float thick = (animal == Animal::Dog ? 0.03f : 0.022f) * k,
                tip = (animal == Animal::Dog ? 0.012f : 0.015f) * k;
    std::vector<std::vector<Vec3>> rings;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec3 at{0, seat + line[i].x * k, -line[i].y};
        const Vec2 before = line[i == 0 ? 0 : i - 1], after = line[std::min(i + 1, line.size() - 1)];
        const Vec3 along = Normalized(Vec3{0, (after.x - before.x) * k, -(after.y - before.y)});
        const float t = static_cast<float>(i) / static_cast<float>(line.size() - 1);
        rings.push_back(Solids::Ring(at, Vec2{Lerp(thick, tip, t)}, 6, RotationBetween(kUp, along)));
    }
    MeshBuilder tail = Solids::Loft(rings, Solids::Ends::Capped, kCrease).Paint(figure.outfit.topColor);
    tail.Bind(BoneIndex(Bone::Hips));
    return tail;
}

MeshBuilder PlushBelly(const Figure& figure, float lift) {
    const Proportions& j = figure.joints;
    const float k = figure.scale, top = j.chest + 0.05f * k, bottom = j.hip + 0.01f * k;
    const float half = figure.shape.waist * 0.55f;
    const auto place = [&](float u, float v) {
        const float y = Lerp(top, bottom, v), width = half * std::sqrt(std::sin(kPi * Lerp(0.08f, 0.92f, v)));
        return OnTrunk(figure, Lerp(-width, width, u), y, (lift + 0.004f) * k);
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
    const auto ring = [&](float y, float halfWidth, float front, float back) {
        const Section section{y, halfWidth, front, back, forward, 2.2f};
        const Tube tube{.origin = {}, .axis = kUp, .front = kForward};
        std::vector<Vec3> points;
        for (int i = 0; i < kGownRound; ++i) points.push_back(tube.PointAt(section, 2 * kPi * i / kGownRound));
        return points;
    };
    const Section atWaist = TrunkAt(figure, waist);
    const float hips = j.hip - 0.02f * k, hem = 0.012f;
    std::vector<std::vector<Vec3>> rings{
        ring(waist, atWaist.halfWidth + 0.008f * k, atWaist.front + 0.008f * k, atWaist.back + 0.008f * k),
        ring(hips, s.hips * 1.15f + 0.015f * k, s.hipDepth * 1.2f + 0.012f * k, s.hipDepth * 1.25f + 0.015f * k),
        ring(j.knee, 0.22f * k, 0.22f * k, 0.24f * k),
        ring(hem, 0.285f * k, 0.285f * k, 0.32f * k),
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

MeshBuilder Tutu(const Figure& figure) {
    const Proportions& j = figure.joints;
    const BodyShape& s = figure.shape;
    const float k = figure.scale, waist = j.spine - 0.005f * k, hips = j.hip - 0.02f * k;
    const Section atWaist = TrunkAt(figure, waist);
    const Tube tube{.origin = {}, .axis = kUp, .front = kForward};
    const auto ring = [&](float y, float halfWidth, float depth, bool scalloped) {
        const Section section{y, halfWidth, depth, depth, atWaist.forward, 2.2f};
        std::vector<Vec3> points;
        for (int i = 0; i < kGownRound; ++i) {
            Vec3 point = tube.PointAt(section, 2 * kPi * i / kGownRound);
            if (scalloped && i % 2 == 1) point.y += 0.018f * k;
            points.push_back(point);
        }
        return points;
    };
    const Outward out = [&](int, int, const Vec3& at) { return Vec3{at.x, 0, at.z - atWaist.forward}; };
    const Outward in = [&](int, int, const Vec3& at) { return Vec3{-at.x, 0, atWaist.forward - at.z}; };
    MeshBuilder tutu;
    // Two layers of soft net, the outer one shorter and fuller, each falling to a scalloped hem.
    struct Layer {
        float hem, hemWidth, lift, shade;
    };
    for (const Layer& layer :
         {Layer{j.knee + 0.02f * k, 1.7f, 0.006f, 0.92f}, Layer{j.knee + 0.1f * k, 1.8f, 0.012f, 1}}) {
        const float lift = layer.lift * k;
        std::vector<std::vector<Vec3>> rings{
            ring(waist, atWaist.halfWidth + lift, (atWaist.front + atWaist.back) / 2 + lift, false),
            ring(hips, s.hips * 1.14f + lift, s.hipDepth * 1.2f + lift, false),
            ring(layer.hem, s.hips * layer.hemWidth, s.hipDepth * layer.hemWidth * 1.1f, true),
        };
        const Color color = figure.outfit.bottomColor.Shaded(layer.shade);
        tutu.Append(Skin(rings, out).Smooth(70).Paint(color));
        std::vector<std::vector<Vec3>> inside{rings[1], rings[2]};
        for (std::vector<Vec3>& row : inside)
            for (Vec3& point : row)
                point = Vec3{point.x * 0.985f, point.y, atWaist.forward + (point.z - atWaist.forward) * 0.985f};
        tutu.Append(Skin(inside, in).Smooth(70).Paint(color.Shaded(0.85f)));
    }
    const float hem = j.knee + 0.02f * k;
    tutu.Bind([&](const Vec3& at) { return SkirtShares(figure, at, waist, hem); });
    return tutu;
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
