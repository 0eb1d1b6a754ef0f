/*
 * Builds the outdoor plants as procedural meshes with box colliders. Each public function seeds
 * its own RandomSource, draws its variations, shapes the parts, adds them to a PropMaker and
 * finishes that into the scene. The broadleaf and cherry trees share one path, in which GrowTree
 * joins a list of Crown balls to a trunk and Clump turns each ball into lumpy leaves. Draws are
 * taken in sequence from a single source, so adding, removing or reordering one changes what the
 * later draws give for the same seed.
 */
#include "content/props/trees.h"

#include <cmath>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop_maker.h"
#include "platform/math/random.h"

namespace kiramo::Props {

namespace {
using namespace Palette;

/// A number from -1 to 1 that depends only on where a point is, so that the copies of a vertex along a seam move
/// together and the clump stays closed.
float Wobble(const Vec3& point, std::uint64_t seed) {
    // Rounding to thousandths puts copies of a vertex that differ only by float error in the same
    // cell: 0.70710 and 0.70711 both become 707.
    const auto cell = [](float v) { return static_cast<std::int64_t>(std::lround(v * 1000)); };
    std::uint64_t hash = seed * 0x9E3779B97F4A7C15ull;
    for (const std::int64_t part : {cell(point.x), cell(point.y), cell(point.z)}) {
        hash ^= static_cast<std::uint64_t>(part) + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
        hash *= 0xBF58476D1CE4E5B9ull;
    }
    // The top 24 bits fit a float exactly. Divided by 2^24 they give 0 to just under 1, stretched
    // here to -1 to just under 1: 8388608 comes out as 0.
    return static_cast<float>(hash >> 40) / static_cast<float>(1 << 24) * 2 - 1;
}

/// A lumpy clump of leaves: a squashed ball with its surface pushed in and out, light on top and deep beneath.
MeshBuilder Clump(const Vec3& center, const Vec3& radii, std::uint64_t seed, const Color& light, const Color& deep,
                  int sides = 6, int rows = 4) {
    MeshBuilder clump = Solids::Sphere(1, sides, rows);
    clump.Edit([&](Vertex& v) {
        // The noise is read from the unit ball before the next line moves the vertex, so a clump's
        // lumps depend on its seed and not on its place or size. The factor runs from 0.82 to
        // 1.18.
        const float lump = 1 + 0.18f * Wobble(v.position, seed);
        v.position = center + v.position * radii * lump;
    });
    clump.Smooth();
    // The shading range comes from the plain radii, so radii.y must be above 0. A lump can reach
    // past that range, which the clamp catches: with the centre at 4 and a radius of 1, a vertex
    // at 5.18 gives 1.09 and counts as 1.
    const float bottom = center.y - radii.y, height = 2 * radii.y;
    clump.Paint([=](const Vec3& p) {
        const float t = glm::clamp((p.y - bottom) / height, 0.0f, 1.0f);
        return deep + (light - deep) * glm::smoothstep(0.2f, 0.85f, t);
    });
    return clump;
}

/// A trunk that tapers from a flared foot to `top`, bending as it goes.
MeshBuilder Trunk(const std::vector<Vec3>& spine, float footRadius, float topRadius, int sides = 5) {
    // Needs at least two spine points, because the fraction below divides by their count less one.
    std::vector<std::vector<Vec3>> rings;
    for (std::size_t i = 0; i < spine.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(spine.size() - 1);
        // The square root puts most of the narrowing near the foot. With three points, a foot of
        // 0.16 and a top of 0.12, the rings measure 0.216, 0.148 and 0.12.
        const float radius = glm::mix(footRadius * 1.35f, topRadius, std::sqrt(t));
        rings.push_back(Solids::Ring(spine[i], Vec2{radius}, sides));
    }
    return Solids::Loft(rings, Solids::Ends::Capped, 80);
}

// One ball of leaves, placed for an upright tree; GrowTree adds the lean.
struct Crown {
    Vec3 center;
    Vec3 radii;
};

/// A trunk, a branch to each clump, and the clumps: the shape of every broadleaf tree.
Prop GrowTree(SceneObject& parent, const Spot& at, const char* name, RandomSource& random, float forkHeight,
              float trunkRadius, const std::vector<Crown>& crowns, const Color& bark, const Color& light,
              const Color& deep, std::uint64_t seed) {
    PropMaker tree(name, Setting::Outdoors);
    // Callers build their crowns before this body runs, so these two draws come after all of the
    // crown's.
    const Vec3 lean{random.Float(-0.15f, 0.15f), 0, random.Float(-0.15f, 0.15f)};
    const Vec3 fork = Vec3{0, forkHeight, 0} + lean;
    MeshBuilder trunk =
        Trunk({{0, 0, 0}, lean * 0.3f + Vec3{0, forkHeight * 0.4f, 0}, fork}, trunkRadius, trunkRadius * 0.75f);
    // Read before the mesh is moved into the tree on the next line.
    const Box trunkBox = trunk.Bounds();
    tree.Add(std::move(trunk), bark);
    Box crownBox;
    for (std::size_t i = 0; i < crowns.size(); ++i) {
        const Crown& crown = crowns[i];
        const Vec3 center = crown.center + lean * 1.5f;
        if (center.y > fork.y + 0.3f) {
            const Vec3 reach = fork + (center - fork) * 0.7f;
            tree.Add(Rod(fork, reach, trunkRadius * 0.45f, 4), bark);
            tree.CollideRod(fork, reach, trunkRadius * 0.45f);
        }
        MeshBuilder clump = Clump(center, crown.radii, seed * 31 + i, light, deep);
        crownBox.Add(clump.Bounds());
        tree.Add(std::move(clump));
    }
    tree.Collide(trunkBox);
    tree.Collide(crownBox);
    return tree.Finish(parent, at);
}

/// Clumps round a crown: one high in the middle, the rest round it, a little lower.
std::vector<Crown> CrownOf(RandomSource& random, float height, float width, float depth, int clumps) {
    std::vector<Crown> crowns{{{0, height, 0}, {width * 0.55f, depth * 0.6f, width * 0.55f}}};
    const float start = random.Float(0, 360);
    for (int i = 1; i < clumps; ++i) {
        // The side clumps share the circle evenly: with five clumps, four stand 90 degrees apart.
        // A count of 1 skips the loop, so the division by zero never arises.
        const float turn = start + 360.0f * static_cast<float>(i) / static_cast<float>(clumps - 1);
        const Vec3 out = FromEuler(0, turn, 0) * Vec3{0, 0, width * random.Float(0.45f, 0.6f)};
        const float size = random.Float(0.85f, 1.1f);
        crowns.push_back({out + Vec3{0, height - depth * random.Float(0.25f, 0.45f), 0},
                          Vec3{width * 0.42f, depth * 0.45f, width * 0.42f} * size});
    }
    return crowns;
}
}  // namespace

Prop AddBroadleafTree(SceneObject& parent, const Spot& at, Broadleaf shape, std::uint64_t seed) {
    RandomSource random(seed * 6151 + 1);
    const float size = random.Float(0.85f, 1.15f);
    switch (shape) {
        case Broadleaf::Round:
            return GrowTree(parent, at, "Broadleaf tree", random, 2.4f * size, 0.16f * size,
                            CrownOf(random, 4.4f * size, 2.2f * size, 2.0f * size, 5), kBark, kLeaves, kLeavesDark,
                            seed);
        case Broadleaf::Spreading:
            return GrowTree(parent, at, "Broadleaf tree", random, 2.1f * size, 0.2f * size,
                            CrownOf(random, 3.6f * size, 3.0f * size, 1.4f * size, 5), kBark, kLeaves.Shaded(1.05f),
                            kLeavesDark, seed);
        case Broadleaf::Slender: break;
    }
    // Clumps that overlap well as they climb a little way round the trunk, narrowing toward the top.
    std::vector<Crown> crowns;
    const float start = random.Float(0, 360);
    // At size 1 the centres climb from 2.9 to 4.7 in steps of 0.6, less than the half-height of
    // 0.75, so neighbours sink into each other. The half-widths shrink from 0.85 to 0.49.
    for (int i = 0; i < 4; ++i) {
        const float k = static_cast<float>(i);
        const Vec3 out = FromEuler(0, start + 110 * k, 0) * Vec3{0, 0, 0.28f * size};
        crowns.push_back(
            {out + Vec3{0, (2.9f + 0.6f * k) * size, 0}, Vec3{0.85f - 0.12f * k, 0.75f, 0.85f - 0.12f * k} * size});
    }
    return GrowTree(parent, at, "Broadleaf tree", random, 2.3f * size, 0.12f * size, crowns, kBark,
                    kLeaves.Shaded(1.08f), kLeavesDark, seed);
}

Prop AddCherryTree(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 7001 + 5);
    const float size = random.Float(0.85f, 1.1f);
    return GrowTree(parent, at, "Cherry tree", random, 1.9f * size, 0.17f * size,
                    CrownOf(random, 3.5f * size, 2.6f * size, 1.5f * size, 5), kBark.Shaded(0.7f),
                    kBlossom.Shaded(1.08f), kBlossom.Shaded(0.85f), seed);
}

Prop AddPineTree(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 4099 + 7);
    PropMaker tree("Pine tree", Setting::Outdoors);
    const float size = random.Float(0.85f, 1.2f), height = 6.5f * size;
    // The trunk stops at 0.9 of the height, inside the top tier, which spans about 0.79 to 1.09 of
    // it, so the cut end stays hidden.
    tree.Add(Trunk({{0, 0, 0}, {0, height * 0.5f, 0}, {0, height * 0.9f, 0}}, 0.15f * size, 0.05f), kBark);
    constexpr int kTiers = 4;
    Box crown;
    for (int tier = 0; tier < kTiers; ++tier) {
        const float t = static_cast<float>(tier) / kTiers;
        // Tiers start at 0.28, 0.45, 0.62 and 0.79 of the height and rise 0.3 of it, so each
        // overlaps the next by about 0.13 and no bare trunk shows between them.
        const float foot = height * (0.28f + 0.17f * static_cast<float>(tier));
        const float radius = 1.8f * size * (1 - t * 0.62f), rise = height * 0.3f;
        // The tier's rim droops below where it joins the trunk, and a fold halfway up gives it a shoulder.
        MeshBuilder needles =
            Solids::Lathe({{0, 0.12f}, {radius, 0}, {radius * 0.55f, rise * 0.35f}, {0, rise}}, 7, 60);
        // Scales about the tier's own origin, so it must come before the move: at the final height
        // the same factor would also shift the whole tier up or down.
        needles.Edit([&](Vertex& v) { v.position *= 1 + 0.12f * Wobble(v.position, seed + tier); });
        needles.Smooth(60);
        needles.Turn({0, random.Float(0, 360), 0}).Move({0, foot, 0});
        needles.Paint([&](const Vec3& p) {
            const float k = glm::clamp((p.y - foot) / rise, 0.0f, 1.0f);
            return kLeavesDark.Shaded(0.8f) + (kLeavesDark.Shaded(1.15f) - kLeavesDark.Shaded(0.8f)) * k;
        });
        crown.Add(needles.Bounds());
        tree.Add(std::move(needles));
    }
    // The 1.35 repeats the foot's flare in Trunk and has to change with it.
    const float trunk = 0.15f * size * 1.35f;
    tree.Collide({{-trunk, 0, -trunk}, {trunk, crown.min.y, trunk}});
    tree.Collide(crown);
    return tree.Finish(parent, at);
}

Prop AddPalmTree(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 3001 + 11);
    PropMaker tree("Palm tree", Setting::Outdoors);
    const float height = 5.5f * random.Float(0.85f, 1.15f), lean = random.Float(0.6f, 1.3f);
    const float leanTurn = random.Float(0, 360);
    const Vec3 away = FromEuler(0, leanTurn, 0) * kForward;
    // A curving trunk of rough rings, each a little narrower.
    constexpr int kRings = 8;
    std::vector<std::vector<Vec3>> rings;
    std::vector<Vec3> spine;
    for (int i = 0; i <= kRings; ++i) {
        const float t = static_cast<float>(i) / kRings;
        // Squaring t keeps the foot upright and bends the top: with a lean of 1 the trunk is only
        // 0.25 out at half height.
        const Vec3 point = Vec3{0, height * t, 0} + away * (lean * t * t);
        spine.push_back(point);
        const float radius = glm::mix(0.2f, 0.12f, t) * (i % 2 ? 0.92f : 1.0f);
        rings.push_back(Solids::Ring(point, Vec2{radius}, 5));
    }
    MeshBuilder trunk = Solids::Loft(rings, Solids::Ends::Capped, 80);
    // Picks the colour by the nearest ring, bark for odd ones and soil for even ones. The 0.5 puts
    // each ring in the middle of its band, so float error can't flip its colour.
    trunk.Paint([&](const Vec3& p) { return static_cast<int>(p.y / (height / kRings) + 0.5f) % 2 ? kBark : kSoil; });
    tree.Add(std::move(trunk));
    const Vec3 crown = spine.back();
    constexpr int kFronds = 8;
    Box leaves;
    for (int frond = 0; frond < kFronds; ++frond) {
        const float turn = 360.0f * static_cast<float>(frond) / kFronds + random.Float(-15, 15);
        const Quat facing = FromEuler(0, turn, 0);
        // Every other frond rises higher and reaches less far, so that the crown is full and not a flat star.
        const bool upper = frond % 2 == 1;
        const float length = upper ? random.Float(1.7f, 2.2f) : random.Float(2.3f, 2.9f);
        const float droop = upper ? random.Float(0.4f, 0.7f) : random.Float(1.0f, 1.5f);
        std::vector<std::vector<Vec3>> frondRings;
        constexpr int kSteps = 4;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            // Half the leaf's width: 0.02 at the stem, about 0.51 halfway and 0.02 again at the
            // tip. The min stops the sine at pi, since going past it would turn the width negative
            // and swap the edges; the added 0.02 keeps the end rings from shrinking to a line.
            const float width = 0.5f * std::sin(kPi * std::min(1.0f, t * 1.1f)) + 0.02f;
            // The linear part lifts the frond and the squared part pulls it down. A low frond with
            // a droop of 1.2 peaks about a fifth of the way out and ends 0.7 below the crown,
            // while an upper one ends above it.
            const Vec3 along = facing * Vec3{0, (upper ? 0.9f : 0.5f) * t - droop * t * t, length * t};
            const Vec3 side = facing * Vec3{width, 0, 0};
            frondRings.push_back(
                {crown + along - side + kUp * 0.04f, crown + along - kUp * 0.03f, crown + along + side + kUp * 0.04f});
        }
        MeshBuilder leaf = Solids::Loft(frondRings, Solids::Ends::Capped, 60);
        leaf.Paint([&](const Vec3& p) {
            const float t = glm::clamp(glm::distance(p, crown) / length, 0.0f, 1.0f);
            return kLeaves + (kLeavesDark - kLeaves) * t;
        });
        leaves.Add(leaf.Bounds());
        tree.Add(std::move(leaf));
    }
    for (int nut = 0; nut < 3; ++nut)
        tree.Add(Solids::Sphere(0.1f, 5, 3).Move(crown + FromEuler(0, 120.0f * nut, 0) * Vec3{0, -0.12f, 0.14f}),
                 kBark.Shaded(0.75f));
    // The trunk's box follows its lean as far as the crown.
    Box trunkBox;
    for (const Vec3& point : spine) trunkBox.Add(Box::Around(point, {0.3f, 0, 0.3f}));
    tree.Collide({{trunkBox.min.x, 0, trunkBox.min.z}, {trunkBox.max.x, leaves.min.y, trunkBox.max.z}});
    tree.Collide(leaves);
    return tree.Finish(parent, at);
}

Prop AddBush(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 2003 + 13);
    PropMaker bush("Bush", Setting::Outdoors);
    const float size = random.Float(0.8f, 1.2f);
    Box box;
    for (int i = 0; i < 3; ++i) {
        const Vec3 out = FromEuler(0, 120.0f * i + random.Float(0, 60), 0) * Vec3{0, 0, 0.3f * size};
        const Vec3 radii = Vec3{0.55f, 0.5f, 0.55f} * size * random.Float(0.8f, 1.05f);
        MeshBuilder clump =
            Clump(out + Vec3{0, radii.y * 0.85f, 0}, radii, seed * 17 + i, kHedge.Shaded(1.12f), kHedge.Shaded(0.75f));
        // A bush sits on the ground, not on a point: its underside is pressed flat.
        clump.Edit([](Vertex& v) { v.position.y = std::max(v.position.y, 0.0f); });
        // Measured after the flattening, so the collider starts no lower than the ground.
        box.Add(clump.Bounds());
        bush.Add(std::move(clump));
    }
    bush.Collide(box);
    return bush.Finish(parent, at);
}

Prop AddFlowerBed(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 5003 + 19);
    PropMaker bed("Flower bed", Setting::Outdoors);
    constexpr float kHalfX = 0.9f, kHalfZ = 0.4f, kKerb = 0.25f, kWall = 0.08f;
    const Box outer{{-kHalfX, 0, -kHalfZ}, {kHalfX, kKerb, kHalfZ}};  // The flowers stand above it.
    bed.Add(Slab({{-kHalfX, 0, -kHalfZ}, {kHalfX, kKerb, -kHalfZ + kWall}}, 0.01f), kBrick);
    bed.Add(Slab({{-kHalfX, 0, kHalfZ - kWall}, {kHalfX, kKerb, kHalfZ}}, 0.01f), kBrick);
    bed.Add(Slab({{-kHalfX, 0, -kHalfZ + kWall}, {-kHalfX + kWall, kKerb, kHalfZ - kWall}}, 0.01f), kBrick);
    bed.Add(Slab({{kHalfX - kWall, 0, -kHalfZ + kWall}, {kHalfX, kKerb, kHalfZ - kWall}}, 0.01f), kBrick);
    bed.Add(Block({{-kHalfX + kWall, 0, -kHalfZ + kWall}, {kHalfX - kWall, kKerb - 0.04f, kHalfZ - kWall}}),
            kSoil.Shaded(0.8f));
    const Color flowers[] = {kRed, kYellow, kWhite, kBlossom, kOrange};
    const Color kind = random.Pick(flowers), other = random.Pick(flowers);
    constexpr int kTufts = 6;
    for (int tuft = 0; tuft < kTufts; ++tuft) {
        const float x = -kHalfX + 0.22f + 0.27f * static_cast<float>(tuft);
        const float z = (tuft % 2 ? 0.1f : -0.1f) + random.Float(-0.05f, 0.05f);
        const Vec3 base{x, kKerb - 0.04f, z};
        bed.Add(Clump(base + Vec3{0, 0.08f, 0}, {0.14f, 0.12f, 0.14f}, seed + tuft, kLeaves, kLeavesDark, 5, 3));
        for (int bloom = 0; bloom < 2; ++bloom) {
            // Braces evaluate left to right, so x, y and z take their draws in a fixed order. The
            // blooms sit 0.2 to 0.25 above the soil, at about the top of the tuft.
            const Vec3 at2 =
                base + Vec3{random.Float(-0.08f, 0.08f), 0.2f + random.Float(0, 0.05f), random.Float(-0.08f, 0.08f)};
            bed.Add(Solids::Sphere(0.045f, 4, 3).Scale({1, 0.6f, 1}).Move(at2), bloom ? kind : other);
        }
    }
    // The bounds are read once everything has been added: they give the top of the highest bloom,
    // while the lower corner stays at the kerb's.
    bed.Collide({outer.min, bed.Bounds().max});
    return bed.Finish(parent, at);
}

}  // namespace kiramo::Props
