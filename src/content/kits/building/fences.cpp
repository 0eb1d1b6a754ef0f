/*
 * Turns a line of ground points into a fence of chain link, bars, blocks or hedge, and sets a pair
 * of posts for a gate. The points are taken two by two, and each run is built in a frame of its
 * own, with its origin on the first point, x towards the second and z across. What is seen and
 * what stops a body are added to the site separately, so a change to the size of one calls for a
 * matching change to the other. Posts and piers where runs meet belong to the earlier run.
 */
#include <cmath>
#include <stdexcept>

#include "content/kits/building/site.h"
#include "content/kits/painter.h"
#include "content/kits/solids.h"
#include "platform/math/random.h"

namespace kiramo::Building {

namespace {
// The widest gap allowed between posts: a run is divided evenly, so the real gap is often smaller.
constexpr float kPostSpacing = 2.5f;
constexpr float kBlockWall = 0.15f, kCoping = 0.06f, kPier = 0.25f;
constexpr float kHedgeDepth = 0.7f, kHedgeStation = 0.6f;

/// A cut-out texture of wire, to be tinted: diamonds of chain link, or upright bars.
MaterialPtr Wire(bool bars) {
    const char* name = bars ? "Building/Bars" : "Building/Chain link";
    // The texture is drawn only when no material of this name is found, so the names of the two
    // patterns must differ.
    if (MaterialPtr made = Materials::Find(name)) return made;
    constexpr float n = 64;
    // The clear pixels are white as well, so that filtering the texture brings no dark rim to the
    // wire.
    Painter paint(64, 64, kWhite.WithAlpha(0));
    if (bars) {
        paint.Rectangle({{24, -1}, {40, n + 1}}, kWhite);
    } else {
        // The strokes start and end 4 pixels outside the square, so that no line stops short of an
        // edge and the diamonds join up when the texture repeats.
        paint.Stroke({{-4, -4}, {n + 4, n + 4}}, 3.5f, kWhite);
        paint.Stroke({{-4, n + 4}, {n + 4, -4}}, 3.5f, kWhite);
    }
    return Materials::Named(
        name, {.color = kWhite, .texture = paint.ToTexture(), .blend = Material::Blend::CutOut, .twoSided = true});
}

// Runs from a at t = 0 to b at t = 1. The result is opaque whatever the alpha of the two.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}
}  // namespace

void Site::Fence(const std::vector<Vec3>& points, FenceKind kind, float height, const Color& color) {
    if (points.size() < 2 || height <= 0) throw std::invalid_argument("A fence needs two points and a height");
    const Surface plain{color};
    const std::array<Surface, 6> solid = {plain, plain, plain, plain, plain, plain};
    // The seed comes from the first point, so a hedge keeps its shape from one build to the next:
    // a start at x = 2, z = -3 gives |262 - 213| + 1 = 50. The absolute value matters, as a
    // negative float has no defined conversion to an unsigned number.
    RandomSource random(static_cast<std::uint64_t>(std::abs(points[0].x * 131 + points[0].z * 71)) + 1);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        const Vec3 line = to - from;
        // Length and yaw ignore any difference in height, so a run lies level at the height of its
        // first point. Points less than 1 cm apart give no usable direction and are passed over.
        const float length = glm::length(Flat(line));
        if (length < 0.01f) continue;
        // A positive yaw swings +x towards -z, hence the minus sign: a run straight along -z gets
        // atan2(1, 0), or 90 degrees.
        const float yaw = Degrees(std::atan2(-line.z, line.x));
        const Quat turn = FromEuler(0, yaw, 0);
        const auto at = [&](float x, float y, float z) { return from + turn * Vec3{x, y, z}; };
        switch (kind) {
            case FenceKind::ChainLink:
            case FenceKind::Railing: {
                const bool bars = kind == FenceKind::Railing;
                // Rounding up keeps the gaps within the limit: 6 m makes 3 spans of 2 m, with
                // posts at 0, 2, 4 and 6.
                const int spans = std::max(1, static_cast<int>(std::ceil(length / kPostSpacing)));
                const float post = bars ? 0.06f : 0.05f;
                for (int p = 0; p <= spans; ++p) {
                    if (p == 0 && i > 0) continue;  // The last segment's end post serves.
                    const float x = length * p / spans;
                    if (bars)
                        Faces({{x - post / 2, 0, -post / 2}, {x + post / 2, height + 0.04f, post / 2}}, solid, from,
                              yaw);
                    else
                        Mesh(Solids::Cylinder(post / 2, height + 0.03f, 6).Paint(color).Move(at(x, 0, 0)),
                             MaterialFor(plain));
                }
                // Rails along the top, and the bottom for bars; the mesh or the bars between.
                Faces({{0, height - 0.04f, -0.02f}, {length, height, 0.02f}}, solid, from, yaw);
                const float bottom = bars ? 0.08f : 0.03f;
                if (bars) Faces({{0, bottom, -0.02f}, {length, bottom + 0.04f, 0.02f}}, solid, from, yaw);
                // The metres that one repeat of the texture covers. A bar fills 16 of its 64
                // pixels, so at 0.13 m it comes out about 3 cm wide.
                const float tile = bars ? 0.13f : 0.12f;
                MeshBuilder panel;
                // The panel fills the space between the rails: it ends at the underside of the top
                // one and, for bars, starts on the upper side of the bottom one, at 0.12 m.
                const float top = height - 0.04f, low = bars ? bottom + 0.04f : bottom;
                const int corners[4] = {
                    panel.AddVertex({at(0, low, 0), turn * -kForward, {0, low / tile}, Pixel::From(color)}),
                    panel.AddVertex({at(0, top, 0), turn * -kForward, {0, top / tile}, Pixel::From(color)}),
                    panel.AddVertex(
                        {at(length, top, 0), turn * -kForward, {length / tile, top / tile}, Pixel::From(color)}),
                    panel.AddVertex(
                        {at(length, low, 0), turn * -kForward, {length / tile, low / tile}, Pixel::From(color)})};
                // One sheet serves both sides, since the wire material is two-sided. The white
                // texture takes its colour from the corners.
                panel.AddTriangle(corners[0], corners[1], corners[2]);
                panel.AddTriangle(corners[0], corners[2], corners[3]);
                Mesh(panel, Wire(bars));
                // The panel has no thickness, so the whole run is stopped by one box 10 cm deep.
                Solid({{0, 0, -0.05f}, {length, height, 0.05f}}, from, yaw);
                break;
            }
            case FenceKind::BlockWall: {
                // Blocks with a coping, and a pier at each end, a little wider and higher, so that the runs of a
                // turning wall meet inside it.
                const Surface blocks{color, Pattern::Brick, 0.8f};
                const Surface coping{Palette::kConcrete};
                // The coping is part of the height asked for: at 1.2 m the blocks end at 1.14 and
                // the coping fills the rest. Only the piers and their caps rise above it.
                const float wall = height - kCoping;
                Faces({{0, 0, -kBlockWall / 2}, {length, wall, kBlockWall / 2}},
                      {blocks, blocks, coping, blocks, blocks, blocks}, from, yaw);
                MeshBuilder cap = Solids::BevelledCuboid({length, kCoping, kBlockWall + 0.05f}, 0.015f);
                // The order counts: the piece is moved along the unturned run, then turned about
                // the run's start, and only then carried to its place. Turning it last would swing
                // it round the world's origin.
                cap.Paint(coping.color).Move({length / 2, wall + kCoping / 2, 0}).Turn({0, yaw, 0}).Move(from);
                Mesh(cap, MaterialFor(coping));
                for (const float x : {0.0f, length}) {
                    if (x == 0 && i > 0) continue;
                    Faces({{x - kPier / 2, 0, -kPier / 2}, {x + kPier / 2, height + 0.02f, kPier / 2}},
                          {blocks, blocks, blocks, blocks, blocks, blocks}, from, yaw);
                    MeshBuilder pierCap = Solids::BevelledCuboid({kPier + 0.05f, 0.06f, kPier + 0.05f}, 0.015f);
                    // The cap is 0.06 high about its centre, so it sits exactly on the pier's top
                    // at height + 0.02.
                    pierCap.Paint(coping.color).Move({x, height + 0.05f, 0}).Turn({0, yaw, 0}).Move(from);
                    Mesh(pierCap, MaterialFor(coping));
                }
                Solid({{0, 0, -kBlockWall / 2}, {length, height, kBlockWall / 2}}, from, yaw);
                break;
            }
            case FenceKind::Hedge: {
                // Rings of uneven size along the run, lofted and shaded smooth: clipped, but alive. Each run reaches
                // half its depth past its ends, so that corners are full.
                const float reach = kHedgeDepth / 2;
                // A 5 m run is 5.7 m long with its reach, which makes 10 gaps and so 11 rings,
                // 0.57 m apart. The first and last fall exactly on the two ends.
                const int stations = std::max(2, static_cast<int>(std::ceil((length + 2 * reach) / kHedgeStation)) + 1);
                std::vector<std::vector<Vec3>> rings;
                for (int s = 0; s < stations; ++s) {
                    const float x = -reach + (length + 2 * reach) * s / (stations - 1);
                    // Two numbers are drawn for each ring, height first. The runs share the
                    // source, so lengthening one run can reshape those after it.
                    const float h = height * random.Float(0.94f, 1.08f), d = kHedgeDepth / 2 * random.Float(0.9f, 1.1f);
                    const bool end = s == 0 || s == stations - 1;
                    // The end rings are narrower and lower, which rounds the hedge off.
                    const float squeeze = end ? 0.7f : 1.0f;
                    std::vector<Vec3> ring;
                    // One side's foot, over the crown and down to the other foot, in half depths
                    // across and heights up. Every ring has these nine points in the same order.
                    const Vec2 profile[] = {{-0.85f, 0}, {-1.0f, 0.45f}, {-0.92f, 0.85f}, {-0.55f, 1}, {0, 1.04f},
                                            {0.55f, 1},  {0.92f, 0.85f}, {1.0f, 0.45f},   {0.85f, 0}};
                    for (const Vec2& p : profile)
                        ring.push_back(at(x, p.y * h * (end ? 0.92f : 1.0f), p.x * d * squeeze));
                    rings.push_back(ring);
                }
                MeshBuilder hedge = Solids::Loft(rings, Solids::Ends::Capped, 80);
                hedge.Paint([&](const Vec3& p) {
                    // The crown can reach 1.04 * 1.08, or about 1.12 times the height, so the
                    // shade is clamped to 1.
                    const float shade = std::clamp((p.y - from.y) / height, 0.0f, 1.0f);
                    // The waves follow the position in the world and not along the run, so the
                    // flecks carry on unbroken round a corner. The result stays within 0 and 1.
                    const float fleck = 0.5f + 0.5f * std::sin(p.x * 7.1f + p.z * 5.3f) * std::sin(p.y * 9.7f);
                    return Mix(Mix(Palette::kLeavesDark, color, 0.4f + 0.6f * shade), Palette::kLeaves, fleck * 0.25f);
                });
                hedge.TileTexture(TileMetres({color, Pattern::Leaves}));
                Mesh(hedge, MaterialFor({kWhite, Pattern::Leaves}));
                // The collider passes each end by 0.175 m, half as far as the leaves, and ignores
                // the uneven sizes.
                Solid({{-reach * 0.5f, 0, -kHedgeDepth / 2}, {length + reach * 0.5f, height, kHedgeDepth / 2}}, from,
                      yaw);
                break;
            }
        }
    }
}

// The width is the clear way between the posts: for 3 m their centres stand 1.7 m to either side
// of the middle and their inner faces 1.5 m. The caps lie on top of the height given.
Spots Site::GatePosts(const Vec3& middle, float yaw, float width, float height, const Surface& surface) {
    constexpr float kPost = 0.4f;
    const Quat turn = FromEuler(0, yaw, 0);
    const Surface cap{Palette::kConcrete, Pattern::None, 0, surface.indoors};
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 base = middle + turn * Vec3{side * (width / 2 + kPost / 2), 0, 0};
        Block(Box::Around(base + kUp * (height / 2), {kPost, height, kPost}), surface, 0.02f);
        MeshBuilder top = Solids::BevelledCuboid({kPost + 0.08f, 0.1f, kPost + 0.08f}, 0.02f);
        Mesh(top.Paint(cap.color).Move(base + kUp * (height + 0.05f)), MaterialFor(cap));
    }
    Spots spots;
    spots.Add("Gate", {middle, yaw});
    return spots;
}

}  // namespace kiramo::Building
