/*
 * Builds the furnishings of shops, a cafe, an office, a ward, a theatre and a games room from
 * simple painted solids. Each public function fills a PropMaker with meshes, collision boxes and
 * named spots, all in metres about the prop's own origin, and Finish then sets the result under
 * the parent at the given spot. Yaw 0 faces +z and 180 faces back toward -z; pieces made for a
 * wall have their back at z = 0 and grow toward +z. What varies comes in as arguments: a seed, a
 * variant, or a count that is checked before any building starts. Private helpers make the parts
 * that recur, such as packs, bottles and chairs.
 */
#include "content/props/shops.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop_maker.h"
#include "platform/math/random.h"

namespace kiramo::Props {

namespace {
using namespace Palette;

constexpr float kCounterHeight = 0.95f, kTableHeight = 0.72f;

// The lower corner comes first. Nothing here sorts the two corners, and Pack and the office desk
// read min and max directly, so swapped values would turn their faces or insets the wrong way.
Box B(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

// `most` is itself allowed, and `what` opens the message: 7 stools give "Stools at a sushi counter
// must be from 1 to 6, not 7". Callers run this first, so a bad count throws before any part is
// made, and a count of zero never reaches the division that spaces the stools.
void CheckCount(int count, int most, const char* what) {
    if (count < 1 || count > most)
        throw std::invalid_argument(fmt::format("{} must be from 1 to {}, not {}", what, most, count));
}

// Shared by the goods shelf, the drinks fridge and the vending machine. The last two step through
// it by arithmetic on its length, so adding or removing a colour rearranges their bottles and
// cans, and changes what the shelf draws for a given seed.
const Color kPackColors[] = {kRed, kBlue, kYellow, kOrange, kRoofGreen, kBlossom, kGlass, kWhite, kRoofRed};

/// A pack on a shelf: its front, top and ends, for its back and its bottom are never seen. 8 triangles.
MeshBuilder Pack(const Box& box) {
    const float x0 = box.min.x, x1 = box.max.x, y0 = box.min.y, y1 = box.max.y, z0 = box.min.z, z1 = box.max.z;
    MeshBuilder pack;
    // The corners of each face run counterclockwise as seen from outside, so that by the
    // right-hand rule its normal points outward. Keep that order when changing a face. With its
    // back and bottom open, a pack has to stand on something and face +z.
    pack.AddFace({{x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y0, z1}});
    pack.AddFace({{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}});
    pack.AddFace({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}});
    pack.AddFace({{x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, {x0, y0, z0}});
    return pack;
}

/// A bottle or can standing on a shelf, without the bottom that no one sees.
MeshBuilder Bottle(float radius, float body, float neck) {
    // The profile starts at the radius and not on the axis, which is what leaves the bottom open.
    // It rises straight to `body`, then slopes to a point, so the whole height is `body + neck`
    // and the foot is at y = 0, ready to be moved onto a shelf.
    return Solids::Lathe({{radius, 0}, {radius, body}, {0, body + neck}}, 5);
}

/// A swivel chair at the origin, facing +z, its seat a little above `seat`.
PropMaker SwivelChair(const Color& cover, float seat = kSeatHeight, bool back = true) {
    // The maker is returned unfinished, so that the caller decides where the chair goes. Without
    // `back` the same base and cushion make a stool, with a single collision box.
    PropMaker chair("Office chair", Setting::Indoors);
    chair.Add(Slab(B(-0.23f, seat - 0.07f, -0.22f, 0.23f, seat, 0.22f), 0.03f), cover);
    chair.Add(Rod({0, 0.05f, 0}, {0, seat - 0.07f, 0}, 0.025f, 6), kMetal);
    for (int leg = 0; leg < 5; ++leg) {
        // The feet stand 72 degrees apart, starting at 36: 36, 108, 180, 252 and 324. The third
        // therefore points straight back, under the backrest, and the gap between the first and
        // the last is centred on +z, where the sitter's feet go.
        const Vec3 out = FromEuler(0, 72.0f * static_cast<float>(leg) + 36, 0) * Vec3{0, 0, 0.27f};
        chair.Add(Rod(Vec3{0, 0.05f, 0}, Vec3{0, 0.025f, 0} + out, 0.018f, 4), kNavy.Shaded(0.5f));
        chair.Add(Solids::Sphere(0.025f, 5, 3).Move(Vec3{0, 0.025f, 0} + out), kNavy.Shaded(0.5f));
    }
    // One box from the floor to the cushion's top stands for the column and all five legs; its
    // half width of 0.27 is the legs' reach.
    chair.Collide(B(-0.27f, 0, -0.27f, 0.27f, seat, 0.27f));
    if (back) {
        chair.Add(Post(B(-0.015f, seat - 0.07f, -0.24f, 0.015f, seat + 0.12f, -0.21f)), kMetal);
        chair.Add(Slab(B(-0.21f, seat + 0.1f, -0.27f, 0.21f, seat + 0.55f, -0.2f), 0.03f), cover);
        chair.Collide(B(-0.21f, seat, -0.27f, 0.21f, seat + 0.55f, -0.2f));
    }
    chair.Spot("Seat", {{0, seat, 0}});
    return chair;
}

/// A chair with a round seat and a hooped back, as a cafe has.
PropMaker CafeChair() {
    // This maker has no spots of its own. AddCafeTable includes the same chair twice and names
    // "Seat 1" and "Seat 2" itself, where a spot named here would come in twice under one name.
    PropMaker chair("Cafe chair", Setting::Indoors);
    chair.Add(Solids::Lathe({{0, -0.03f}, {0.2f, -0.03f}, {0.21f, 0}, {0, 0}}, 8).Move({0, kSeatHeight, 0}),
              kWoodLight);
    for (int leg = 0; leg < 4; ++leg) {
        // A unit vector along a diagonal: 45, 135, 225 and 315 degrees. The leg's foot lies 0.2 m
        // out along it and its top 0.14 m, so the legs splay outward while staying inside the
        // collision box, 0.21 m to a side.
        const Vec3 out = FromEuler(0, 90.0f * static_cast<float>(leg) + 45, 0) * Vec3{0, 0, 1};
        chair.Add(Grounded(Rod(out * 0.2f, out * 0.14f + kUp * (kSeatHeight - 0.03f), 0.012f, 4)), kNavy.Shaded(0.5f));
    }
    chair.Add(Rod({-0.16f, kSeatHeight, -0.14f}, {-0.14f, 0.85f, -0.17f}, 0.012f, 4), kNavy.Shaded(0.5f));
    chair.Add(Rod({0.16f, kSeatHeight, -0.14f}, {0.14f, 0.85f, -0.17f}, 0.012f, 4), kNavy.Shaded(0.5f));
    chair.Add(Slab(B(-0.17f, 0.72f, -0.19f, 0.17f, 0.86f, -0.16f), 0.01f), kWoodLight);
    chair.Collide(B(-0.21f, 0, -0.21f, 0.21f, kSeatHeight, 0.21f));
    chair.Collide(B(-0.17f, kSeatHeight, -0.21f, 0.17f, 0.86f, -0.14f));
    return chair;
}
}  // namespace

Prop AddShopCounter(SceneObject& parent, const Spot& at) {
    PropMaker counter("Shop counter", Setting::Indoors);
    constexpr float kHalf = 0.8f, kDepth = 0.3f;
    // The box gives only the footprint, for both its heights are 0; the pairs that follow are a
    // height and an inset. Two pairs at the same height make a step: here the foot is set back 4
    // cm up to 8 cm, then the body is full width up to the underside of the top.
    counter.Add(Stack(B(-kHalf, 0, -kDepth + 0.03f, kHalf, 0, kDepth),
                      {{0, 0.04f}, {0.08f, 0.04f}, {0.08f, 0}, {kCounterHeight - 0.04f, 0}}),
                kWoodLight);
    // It stands 5 mm proud of the front. Lying in the same plane, the two faces would flicker
    // against each other.
    counter.Add(Block(B(-kHalf + 0.05f, 0.15f, kDepth, kHalf - 0.05f, 0.35f, kDepth + 0.005f)), kOrange);  // A band.
    counter.Add(
        Slab(B(-kHalf - 0.03f, kCounterHeight - 0.04f, -kDepth, kHalf + 0.03f, kCounterHeight, kDepth + 0.03f), 0.01f),
        kCream);
    // The till: a base, a drawer, a screen toward the clerk and a little one toward the customer.
    const float x = 0.35f, y = kCounterHeight;
    counter.Add(Slab(B(x - 0.18f, y, -0.2f, x + 0.18f, y + 0.1f, 0.12f), 0.01f), kNavy.Shaded(0.7f));
    counter.Add(Slab(B(x - 0.15f, y + 0.1f, -0.17f, x + 0.15f, y + 0.13f, 0.02f), 0.01f), kConcrete);
    MeshBuilder screen = Slab(B(-0.14f, -0.1f, -0.015f, 0.14f, 0.1f, 0.015f), 0.005f);
    // The screen is made about the origin, tilted there, and only then moved. Moved first, it
    // would swing round the counter's origin instead of tilting about its own middle.
    counter.Add(screen.Turn({15, 0, 0}).Move({x, y + 0.26f, 0.06f}), kNavy.Shaded(0.7f));
    counter.Add(Block(B(x - 0.12f, y + 0.17f, 0.023f, x + 0.12f, y + 0.34f, 0.028f)).Turn({0, 0, 0}),
                kGlass.Shaded(0.8f));
    counter.Add(Post(B(x - 0.02f, y + 0.13f, 0.05f, x + 0.02f, y + 0.18f, 0.08f)), kNavy.Shaded(0.7f));
    counter.Solid(Block(B(-0.5f, y, 0.05f, -0.3f, y + 0.12f, 0.2f)), kRed);  // Sweets by the till.
    counter.Solid(Block(B(-0.5f, y + 0.12f, 0.07f, -0.3f, y + 0.14f, 0.18f)), kYellow);
    counter.Collide(B(-kHalf - 0.03f, 0, -kDepth, kHalf + 0.03f, kCounterHeight, kDepth + 0.03f));
    // The till has its own box, since the counter's ends at the top. It reaches 0.38 m up to take
    // in the tilted screen, whose middle is at 0.26 m and whose half height is 0.1 m.
    counter.Collide(B(x - 0.18f, y, -0.2f, x + 0.18f, y + 0.38f, 0.12f));
    counter.Spot("Clerk", {{0.2f, 0, -0.7f}});
    counter.Spot("Customer", {{0.2f, 0, 0.75f}, 180});
    // This is the clear stretch of the top: the sweets end at x = -0.3 and the till begins at 0.35
    // - 0.18 = 0.17. Goods put down here miss both if they are not too wide.
    counter.Spot("Item", {{-0.05f, kCounterHeight, 0.05f}});
    return counter.Finish(parent, at);
}

Prop AddGoodsShelf(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    PropMaker shelf("Goods shelf", Setting::Indoors);
    // The seed is unsigned, so the multiplication wraps for a very large one and does not fail.
    // The goods depend on nothing but this source: the same seed fills the shelf in the same way.
    RandomSource random(seed * 104729 + 3);
    constexpr float kHalf = 0.6f, kDepth = 0.45f, kHeight = 1.6f;
    constexpr int kLevels = 4;
    shelf.Add(Block(B(-kHalf, 0, 0, kHalf, kHeight - 0.02f, 0.03f)), kWhite);
    for (const float x : {-kHalf, kHalf - 0.03f})
        shelf.Add(Block(B(x, 0, 0, x + 0.03f, kHeight - 0.02f, kDepth)), kWhite);
    shelf.Add(Block(B(-kHalf + 0.03f, 0, 0.03f, kHalf - 0.03f, 0.1f, kDepth)), kConcrete);
    // The space above the plinth in equal parts: (1.6 - 0.1) / 4 = 0.375 m, which puts the levels
    // at 0.1, 0.475, 0.85 and 1.225 m.
    const float step = (kHeight - 0.1f) / kLevels;
    for (int level = 0; level < kLevels; ++level) {
        const float y = 0.1f + step * static_cast<float>(level);
        // The lowest goods stand on the plinth, whose top is already at 0.1 m, so only the levels
        // above need a board.
        if (level > 0)
            shelf.Add(Block(B(-kHalf + 0.03f, y - 0.02f, 0.03f, kHalf - 0.03f, y, kDepth - 0.02f)),
                      kMetal.Shaded(1.1f));
        // A red strip along the front edge of each level. The boards stop 2 cm short of the full
        // depth to leave room for it, so the two meet without overlapping.
        shelf.Add(Block(B(-kHalf + 0.03f, y - 0.05f, kDepth - 0.02f, kHalf - 0.03f, y, kDepth)), kRed.Shaded(1.1f));
        // Packs of one kind stand in runs, faced to the front.
        float x = -kHalf + 0.05f;
        // The limit is the narrowest run, 0.12 m, plus the 0.05 m left free at the end. A run that
        // starts just under x = 0.43 is cut off at 0.55 and still has about 0.12 m, so no sliver
        // is ever made. Each pass moves x on by about 0.14 m or more, so the loop ends.
        while (x < kHalf - 0.17f) {
            // The order of the draws is part of the result: one more or one fewer, or two
            // exchanged, changes all the goods that follow for every seed. The height is 0.15 to
            // 0.3 m, and the tallest pack stays under the red strip of the next level, which hangs
            // down to 0.325 m above this one.
            const float width = random.Float(0.12f, 0.3f), height = step * random.Float(0.4f, 0.8f);
            const float end = std::min(x + width, kHalf - 0.05f);
            const Color color = random.Pick(kPackColors);
            const bool round = random.Chance(0.3f);
            if (round) {
                // Bottles 0.07 m wide stand 0.08 m apart. A run of 0.12 m holds one, at x + 0.04;
                // a run of 0.3 m holds three, at 0.04, 0.12 and 0.2, for a fourth at 0.28 would be
                // past the limit of 0.27.
                for (float cx = x + 0.04f; cx < end - 0.03f; cx += 0.08f)
                    shelf.Add(Bottle(0.035f, height * 0.85f, height * 0.15f).Move({cx, y, kDepth - 0.08f}), color);
            } else {
                shelf.Add(Pack(B(x, y, 0.1f, end, y + height, kDepth - 0.04f)), color);
                shelf.Add(
                    FrontFace({{x + 0.02f, y + height * 0.4f}, {end - 0.02f, y + height * 0.7f}}, kDepth - 0.038f),
                    kWhite);  // A label on the front.
            }
            x = end + 0.02f;
        }
    }
    shelf.Add(Block(B(-kHalf, kHeight - 0.02f, 0, kHalf, kHeight, kDepth)), kWhite);
    // One box covers the whole shelf, goods and gaps alike, so nothing can reach in between the
    // levels. The separate packs cost no collision shapes.
    shelf.Collide(B(-kHalf, 0, 0, kHalf, kHeight, kDepth));
    shelf.Spot("Use", {{0, 0, kDepth + 0.5f}, 180});
    return shelf.Finish(parent, at);
}

Prop AddDrinksFridge(SceneObject& parent, const Spot& at) {
    PropMaker fridge("Drinks fridge", Setting::Indoors);
    constexpr float kHalf = 0.35f, kDepth = 0.65f, kHeight = 1.9f;
    // A cabinet open at the front, so that the bottles show through where its glass would be.
    fridge.Add(Block(B(-kHalf, 0, 0, kHalf, kHeight, 0.04f)), kWhite);
    for (const float x : {-kHalf, kHalf - 0.03f}) fridge.Add(Block(B(x, 0, 0.04f, x + 0.03f, kHeight, kDepth)), kWhite);
    fridge.Add(Block(B(-kHalf + 0.03f, kHeight - 0.25f, 0.04f, kHalf - 0.03f, kHeight, kDepth)), kWhite);
    fridge.Add(Block(B(-kHalf + 0.03f, 0, 0.04f, kHalf - 0.03f, 0.08f, kDepth)), kWhite);
    fridge.Add(Block(B(-kHalf, kHeight - 0.25f, kDepth, kHalf, kHeight - 0.02f, kDepth + 0.02f)), kBlue);
    // Behind the glass: shelves of bottles, in the glowing section so that they show at night.
    for (int level = 0; level < 4; ++level) {
        // The shelves are at 0.18, 0.54, 0.9 and 1.26 m. A bottle is 0.18 + 0.07 = 0.25 m high, so
        // the top row ends at 1.51 m, under the header, whose lower edge is at 1.9 - 0.25 = 1.65
        // m.
        const float y = 0.18f + 0.36f * static_cast<float>(level);
        fridge.Glow(Block(B(-kHalf + 0.04f, y - 0.015f, 0.05f, kHalf - 0.04f, y, kDepth - 0.05f)), kWhite);
        for (int bottle = 0; bottle < 5; ++bottle) {
            // Five bottles 0.125 m apart run from x = -0.25 to 0.25, centred in the cabinet.
            // Another width or number needs both figures changed together.
            const float x = -kHalf + 0.1f + 0.125f * static_cast<float>(bottle);
            fridge.Glow(Bottle(0.035f, 0.18f, 0.07f).Move({x, y, kDepth - 0.12f}),
                        kPackColors[(level * 5 + bottle) % std::size(kPackColors)]);
        }
    }
    // Although it has the colour of glass, this panel is behind the bottles: at z = 0.041 it lies
    // 1 mm before the back sheet and gives them a lit background. At the front it would hide them.
    fridge.Glow(FrontFace({{-kHalf + 0.03f, 0.08f}, {kHalf - 0.03f, kHeight - 0.25f}}, 0.041f), kGlass.Shaded(1.15f));
    fridge.Add(Block(B(-kHalf, 0, kDepth, kHalf, 0.08f, kDepth + 0.02f)), kNavy.Shaded(0.6f));
    for (const float x : {-kHalf, kHalf - 0.04f})
        fridge.Add(Block(B(x, 0.08f, kDepth, x + 0.04f, kHeight - 0.25f, kDepth + 0.02f)), kMetal);
    fridge.Add(Block(B(kHalf - 0.09f, 0.7f, kDepth + 0.02f, kHalf - 0.07f, 1.2f, kDepth + 0.05f)), kMetal);
    // The extra 5 cm of depth takes in the door handle, which stands out farthest.
    fridge.Collide(B(-kHalf, 0, 0, kHalf, kHeight, kDepth + 0.05f));
    fridge.Spot("Use", {{0, 0, kDepth + 0.55f}, 180});
    return fridge.Finish(parent, at);
}

Prop AddCafeTable(SceneObject& parent, const Spot& at) {
    PropMaker table("Cafe table", Setting::Indoors);
    table.Add(Solids::Lathe({{0, 0}, {0.22f, 0}, {0.2f, 0.02f}, {0.035f, 0.05f}}, 10), kNavy.Shaded(0.5f));
    table.Add(Rod({0, 0.04f, 0}, {0, kTableHeight - 0.03f, 0}, 0.03f, 6), kNavy.Shaded(0.5f));
    table.Add(Solids::Lathe({{0, kTableHeight - 0.03f},
                             {0.34f, kTableHeight - 0.03f},
                             {0.35f, kTableHeight - 0.01f},
                             {0.34f, kTableHeight},
                             {0, kTableHeight}},
                            12),
              kWhite);
    table.Collide(B(-0.35f, 0, -0.35f, 0.35f, kTableHeight, 0.35f));
    // The chair is built once and included twice; each inclusion places it by its own spot.
    const PropMaker chair = CafeChair();
    for (int seat = 0; seat < 2; ++seat) {
        const float side = seat == 0 ? -1.0f : 1.0f;
        // The chair at -x is turned by 90 degrees to face +x, the one at +x by 270 to face -x, so
        // both look at the table. At 0.6 m from the middle a seat of radius 0.21 begins at 0.39,
        // which leaves 4 cm to the edge of the top.
        const Spot place{{side * 0.6f, 0, 0}, side < 0 ? 90.0f : 270.0f};
        table.Include(chair, place);
        table.Spot(fmt::format("Seat {}", seat + 1), {place.position + kUp * kSeatHeight, place.yaw});
        // The item lies straight in front of the sitter, at z = 0. The cup and saucer are at the
        // same x but 8 cm along z, to the side, so that the place itself stays free.
        table.Spot(fmt::format("Item {}", seat + 1), {{side * 0.18f, kTableHeight, 0}, place.yaw});
        // A cup on a saucer at each place.
        table.Solid(Solids::Cylinder(0.07f, 0.01f, 8).Move({side * 0.18f, kTableHeight, 0.08f}), kWhite);
        table.Solid(Solids::Lathe({{0, 0}, {0.03f, 0}, {0.04f, 0.07f}, {0, 0.07f}}, 8)
                        .Move({side * 0.18f, kTableHeight + 0.01f, 0.08f}),
                    seat == 0 ? kBlossom : kGlass);
    }
    return table.Finish(parent, at);
}

Prop AddCakeCase(SceneObject& parent, const Spot& at) {
    PropMaker cases("Cake case", Setting::Indoors);
    constexpr float kHalf = 0.7f, kBase = 0.8f, kTop = 1.3f, kDepth = 0.3f;
    cases.Add(Stack(B(-kHalf, 0, -kDepth, kHalf, 0, kDepth), {{0, 0.04f}, {0.08f, 0.04f}, {0.08f, 0}, {kBase, 0}}),
              kCream);
    cases.Add(Block(B(-kHalf + 0.05f, 0.2f, kDepth, kHalf - 0.05f, 0.3f, kDepth + 0.005f)), kBlossom);
    // The glass box: a frame and pale panes round shelves of cakes, which show through.
    cases.Add(Block(B(-kHalf, kBase, -kDepth, kHalf, kBase + 0.02f, kDepth)), kWhite);
    cases.Add(Block(B(-kHalf, kTop - 0.02f, -kDepth, kHalf, kTop, kDepth)), kWhite);
    for (const float x : {-kHalf, kHalf - 0.03f})
        for (const float z : {-kDepth, kDepth - 0.03f})
            cases.Add(Post(B(x, kBase + 0.02f, z, x + 0.03f, kTop - 0.02f, z + 0.03f)), kWhite);
    cases.Add(Block(B(-kHalf + 0.03f, 1.05f, -kDepth + 0.03f, kHalf - 0.03f, 1.06f, kDepth - 0.03f)), kGlass);
    const Color creams[] = {kBlossom, kWhite, kCream, kOrange, kRed, kYellow};
    for (int cake = 0; cake < 10; ++cake) {
        // Two rows of five, the first five on the floor of the case at 0.82 m and the rest on the
        // glass shelf at 1.06 m. The remainder by 5 restarts x for the second row: from -0.56 to
        // 0.56 in steps of 0.28.
        const float x = -kHalf + 0.14f + 0.28f * static_cast<float>(cake % 5);
        const float y = cake < 5 ? kBase + 0.02f : 1.06f;
        const Color top = creams[cake % std::size(creams)];
        // Cakes 0, 3, 6 and 9 are whole, with a cherry; the others are slices. As a row has five
        // and not a multiple of three, the whole ones stand at places 1 and 4 below but 2 and 5
        // above, and do not line up.
        if (cake % 3 == 0) {
            cases.Add(Solids::Lathe({{0, 0}, {0.08f, 0}, {0.08f, 0.07f}, {0, 0.08f}}, 10).Move({x, y, 0.02f}), top);
            cases.Add(Solids::Sphere(0.015f, 5, 3).Move({x, y + 0.09f, 0.02f}), kRed);
        } else {
            // A slice, its point toward the customer: a wedge of sponge under its cream.
            const auto wedge = [&](float bottom, float height) {
                // The outline is drawn in x and y and extruded along z. The matrix exchanges y and
                // z, so the outline lies flat with its point at +z and the extrusion becomes the
                // height. The extrusion is centred on zero, so half the height is added to bring
                // its underside to `bottom`: the sponge fills 0 to 0.065 m and the cream goes on
                // from there to 0.085.
                return Solids::Extrude({{-0.045f, -0.05f}, {0.045f, -0.05f}, {0, 0.06f}}, height, 0)
                    .Apply(Mat4(Vec4{1, 0, 0, 0}, Vec4{0, 0, 1, 0}, Vec4{0, 1, 0, 0},
                                Vec4{x, y + bottom + height / 2, 0, 1}));
            };
            cases.Add(wedge(0, 0.065f), kCream);
            cases.Add(wedge(0.065f, 0.02f), top);
        }
    }
    // The glass is the gleam along its edges: a pane in the one opaque material would hide the cakes.
    cases.Add(Block(B(-kHalf + 0.03f, kBase + 0.02f, kDepth - 0.02f, kHalf - 0.03f, kBase + 0.05f, kDepth)), kGlass);
    cases.Collide(B(-kHalf, 0, -kDepth, kHalf, kTop, kDepth + 0.005f));
    cases.Spot("Clerk", {{0, 0, -0.7f}});
    cases.Spot("Customer", {{0, 0, 0.75f}, 180});
    return cases.Finish(parent, at);
}

Prop AddSushiCounter(SceneObject& parent, const Spot& at, int stools) {
    CheckCount(stools, 6, "Stools at a sushi counter");
    PropMaker bar("Sushi counter", Setting::Indoors);
    constexpr float kHalf = 1.5f, kHigh = 0.95f, kStool = 0.65f;
    // The bar: a plain wooden front, a top with a raised shelf, and the glass case of fish along it.
    bar.Add(Stack(B(-kHalf, 0, -0.25f, kHalf, 0, 0.3f), {{0, 0.03f}, {0.08f, 0.03f}, {0.08f, 0}, {kHigh - 0.04f, 0}}),
            kWoodLight);
    bar.Add(Slab(B(-kHalf - 0.03f, kHigh - 0.04f, -0.25f, kHalf + 0.03f, kHigh, 0.4f), 0.012f),
            kWoodLight.Shaded(1.06f));
    bar.Add(Slab(B(-kHalf, kHigh, -0.25f, kHalf, kHigh + 0.16f, 0.05f), 0.01f), kWoodLight);
    bar.Add(Block(B(-kHalf + 0.05f, kHigh + 0.16f, -0.2f, kHalf - 0.05f, kHigh + 0.18f, 0.0f)), kGlass);
    const Color fish[] = {kRed, kOrange, kWhite, kBlossom};
    for (int piece = 0; piece < 12; ++piece) {
        const float x = -kHalf + 0.2f + 0.22f * static_cast<float>(piece);
        bar.Add(Block(B(x - 0.07f, kHigh + 0.18f, -0.15f, x + 0.07f, kHigh + 0.21f, -0.05f)),
                fish[piece % std::size(fish)]);
    }
    bar.Add(Block(B(-kHalf, 0, -1.0f, kHalf, kHigh - 0.05f, -0.75f)), kMetal.Shaded(1.1f));  // The chef's bench.
    bar.Collide(B(-kHalf - 0.03f, 0, -0.25f, kHalf + 0.03f, kHigh, 0.4f));
    // The raised shelf's box reaches 0.22 m above the bar to take in the fish, which end at 0.21.
    bar.Collide(B(-kHalf, kHigh, -0.25f, kHalf, kHigh + 0.22f, 0.05f));
    bar.Collide(B(-kHalf, 0, -1.0f, kHalf, kHigh - 0.05f, -0.75f));
    // The chef stands in the middle of the aisle, which runs from the back of the bar at z = -0.25
    // to the front of the bench at -0.75.
    bar.Spot("Clerk", {{0, 0, -0.5f}});
    // The stools, round and red-topped, and a plate before each.
    const float spacing = 2 * kHalf / static_cast<float>(stools);
    for (int stool = 0; stool < stools; ++stool) {
        const float x = -kHalf + spacing * (static_cast<float>(stool) + 0.5f);
        bar.Add(Solids::Lathe({{0, 0}, {0.18f, 0}, {0.03f, 0.05f}}, 8).Move({x, 0, 0.75f}), kMetal);
        bar.Add(Rod({x, 0.04f, 0.75f}, {x, kStool - 0.06f, 0.75f}, 0.025f, 6), kMetal);
        bar.Add(
            Solids::Lathe(
                {{0, kStool - 0.07f}, {0.17f, kStool - 0.07f}, {0.18f, kStool - 0.03f}, {0.16f, kStool}, {0, kStool}},
                8)
                .Move({x, 0, 0.75f}),
            kRed);
        bar.Collide(B(x - 0.18f, 0, 0.57f, x + 0.18f, kStool, 0.93f));
        bar.Spot(fmt::format("Seat {}", stool + 1), {{x, kStool, 0.75f}, 180});
        // The place to eat is the front strip of the bar, between the raised shelf, which ends at
        // z = 0.05, and the edge at 0.4. The plate is centred on the same point.
        bar.Spot(fmt::format("Item {}", stool + 1), {{x, kHigh, 0.25f}, 180});
        bar.Add(Slab(B(x - 0.1f, kHigh, 0.18f, x + 0.1f, kHigh + 0.015f, 0.32f), 0.005f), kWoodDark);
    }
    return bar.Finish(parent, at);
}

Prop AddOfficeDesk(SceneObject& parent, const Spot& at) {
    PropMaker desk("Office desk", Setting::Indoors);
    const Box top = B(-0.7f, kTableHeight - 0.03f, -0.35f, 0.7f, kTableHeight, 0.35f);
    desk.Add(Slab(top, 0.008f), kWoodLight.Shaded(1.05f));
    // The side panels end at the underside of the top, taken from its box, so they still meet it
    // if its thickness is changed.
    for (const float x : {-0.68f, 0.64f}) desk.Add(Block(B(x, 0, -0.33f, x + 0.04f, top.min.y, 0.33f)), kConcrete);
    desk.Add(Block(B(-0.64f, 0.25f, 0.3f, 0.64f, top.min.y, 0.32f)), kConcrete);
    desk.Add(Block(B(-0.1f, kTableHeight, 0.12f, 0.1f, kTableHeight + 0.012f, 0.24f)), kNavy.Shaded(0.5f));
    desk.Add(Post(B(-0.02f, kTableHeight, 0.18f, 0.02f, kTableHeight + 0.12f, 0.21f)), kNavy.Shaded(0.5f));
    const Box screen = B(-0.3f, kTableHeight + 0.1f, 0.15f, 0.3f, kTableHeight + 0.45f, 0.18f);
    desk.Add(Slab(screen, 0.008f), kNavy.Shaded(0.5f));
    // The picture is worked out from the casing's box, 15 mm in from each edge and 3 mm before its
    // -z face, so it follows when the screen is moved or resized. It is on the -z side because the
    // sitter is there.
    desk.Add(Block(B(screen.min.x + 0.015f, screen.min.y + 0.015f, screen.min.z - 0.003f, screen.max.x - 0.015f,
                     screen.max.y - 0.015f, screen.min.z)),
             kBlue.Shaded(0.8f));
    desk.Add(Slab(B(-0.22f, kTableHeight, -0.22f, 0.22f, kTableHeight + 0.02f, -0.07f), 0.005f), kConcrete);
    desk.Add(Block(B(0.4f, kTableHeight, -0.1f, 0.62f, kTableHeight + 0.05f, 0.2f)), kWhite);  // Papers.
    desk.Collide(B(-0.7f, 0, -0.35f, 0.7f, kTableHeight, 0.35f));
    // Only the monitor is given a box above the desk top; the keyboard and the papers have none.
    desk.Collide(B(-0.3f, kTableHeight, 0.12f, 0.3f, kTableHeight + 0.45f, 0.24f));
    desk.Spot("Chair", {{0, 0, -0.6f}});
    desk.Spot("Item", {{-0.45f, kTableHeight, -0.05f}});
    return desk.Finish(parent, at);
}

Prop AddOfficeChair(SceneObject& parent, const Spot& at) {
    return SwivelChair(kNavy.Shaded(1.2f)).Finish(parent, at);
}

Prop AddHospitalBed(SceneObject& parent, const Spot& at) {
    PropMaker bed("Hospital bed", Setting::Indoors);
    constexpr float kMattress = 0.62f, kHalf = 0.47f, kLength = 1.05f;
    const Box frame = B(-kHalf, 0.45f, -kLength, kHalf, 0.5f, kLength);
    bed.Add(Block(frame), kMetal);
    bed.Add(Block(B(-0.3f, 0.12f, -0.8f, 0.3f, 0.45f, 0.8f)), kConcrete);  // The lifting gear.
    for (const float x : {-kHalf + 0.05f, kHalf - 0.05f})
        for (const float z : {-kLength + 0.08f, kLength - 0.08f}) {
            bed.Add(Post(B(x - 0.02f, 0.1f, z - 0.02f, x + 0.02f, 0.45f, z + 0.02f)), kMetal);
            // The cylinder is made standing on its base. The quarter turn about z lays its axis
            // along x, with its length running toward -x, so it is moved to x + 0.02 to centre its
            // 4 cm width under the leg. At a height equal to its radius it just touches the floor.
            bed.Add(Solids::Cylinder(0.05f, 0.04f, 8).Turn({0, 0, 90}).Move({x + 0.02f, 0.05f, z}), kNavy);
        }
    bed.Add(Slab(B(-kHalf + 0.02f, 0.5f, -kLength + 0.02f, kHalf - 0.02f, kMattress, 0.2f), 0.03f), kWhite);
    // The raised head, a slab tilted up toward +z, with the pillow on it.
    const Quat raised = FromEuler(-25, 0, 0);
    // The hinge is at half the thickness of the mattress, 6 cm below its top, because the raised
    // slab is drawn 6 cm to either side of it. It lies 2 cm inside the end of the flat part, at z
    // = 0.2, so that the bend shows no gap.
    const Vec3 hinge{0, kMattress - 0.06f, 0.18f};
    const Mat4 head = Compose(hinge, raised);
    bed.Add(Slab(B(-kHalf + 0.02f, -0.06f, 0, kHalf - 0.02f, 0.06f, 0.85f), 0.03f).Apply(head), kWhite);
    bed.Add(Slab(B(-kHalf, 0.52f, -kLength, kHalf, kMattress + 0.04f, 0.1f), 0.04f), kPoolTile.Shaded(1.05f));
    // The pillow is drawn in the frame of the raised slab and goes through the same matrix, so it
    // tilts with the head if the angle is changed.
    bed.Add(Slab(B(-0.3f, 0.08f, 0.3f, 0.3f, 0.2f, 0.65f), 0.05f).Apply(head), kWhite);
    for (const float z : {-kLength, kLength - 0.04f})
        bed.Add(Slab(B(-kHalf - 0.01f, 0.45f, z, kHalf + 0.01f, z > 0 ? 1.15f : 0.9f, z + 0.04f), 0.015f),
                kRoofBlue.Shaded(1.25f));
    for (const float x : {-kHalf - 0.03f, kHalf})
        bed.Add(Block(B(x, 0.75f, -0.5f, x + 0.03f, 0.8f, 0.6f)), kMetal);  // The side rails.
    bed.Collide(B(-kHalf - 0.03f, 0, -kLength, kHalf + 0.03f, kMattress, kLength));
    bed.Collide(B(-kHalf, kMattress, kLength - 0.04f, kHalf, 1.15f, kLength));
    bed.Collide(B(-kHalf, kMattress, -kLength, kHalf, 0.9f, -kLength + 0.04f));
    // The boxes start at the mattress, though the rails themselves start at 0.75 m, so nothing
    // passes through the gap below them.
    for (const float x : {-kHalf - 0.03f, kHalf}) bed.Collide(B(x, kMattress, -0.5f, x + 0.03f, 0.8f, 0.6f));
    // This box covers the raised slab and its pillow together. In the hinge's frame they reach
    // from -0.06 to 0.2 in height, so the box is 0.26 high about 0.07, and its 0.85 m of length is
    // centred on 0.425. The middle has to be carried through the tilt by hand, for the turn given
    // beside it only sets the box's slant.
    bed.Collide(Box::Around(hinge + raised * Vec3{0, 0.07f, 0.425f}, {2 * kHalf - 0.04f, 0.26f, 0.85f}), raised);
    bed.Spot("Bed", {{0, kMattress, -0.2f}});
    return bed.Finish(parent, at);
}

Prop AddWaitingBench(SceneObject& parent, const Spot& at, int seats) {
    CheckCount(seats, 5, "Places on a waiting bench");
    PropMaker bench("Waiting bench", Setting::Indoors);
    constexpr float kPlace = 0.55f;
    // The bench is centred on its spot whatever its length. Three places give a half width of
    // 0.825 m and seats at x = -0.55, 0 and 0.55.
    const float half = kPlace * static_cast<float>(seats) / 2;
    bench.Add(Block(B(-half, 0.3f, -0.05f, half, 0.34f, 0.0f)), kMetal);
    // There are two supports for any number of places, set 0.1 m in from the ends; the second
    // offset is 0.14 because x is the post's left side and the post is 4 cm wide.
    for (const float x : {-half + 0.1f, half - 0.14f}) {
        bench.Add(Post(B(x, 0, -0.2f, x + 0.04f, 0.34f, 0.2f)), kMetal);
        bench.Add(Post(B(x, 0.34f, -0.26f, x + 0.04f, 0.8f, -0.22f)), kMetal);
    }
    for (int place = 0; place < seats; ++place) {
        const float x = -half + kPlace * static_cast<float>(place);
        bench.Add(Slab(B(x + 0.02f, 0.34f, -0.22f, x + kPlace - 0.02f, kSeatHeight, 0.22f), 0.03f),
                  kRoofGreen.Shaded(1.1f));
        bench.Add(Slab(B(x + 0.03f, 0.55f, -0.27f, x + kPlace - 0.03f, 0.85f, -0.21f), 0.025f),
                  kRoofGreen.Shaded(1.1f));
        bench.Spot(fmt::format("Seat {}", place + 1), {{x + kPlace / 2, kSeatHeight, 0.0f}});
    }
    bench.Collide(B(-half, 0, -0.22f, half, kSeatHeight, 0.22f));
    bench.Collide(B(-half, 0.34f, -0.27f, half, 0.85f, -0.21f));
    return bench.Finish(parent, at);
}

Prop AddTheatreSeats(SceneObject& parent, const Spot& at, int seats, std::uint64_t variant) {
    CheckCount(seats, 9, "Seats in a theatre row");
    PropMaker row("Theatre seats", Setting::Indoors);
    constexpr float kPlace = 0.6f, kArm = 0.06f;
    // The backs come up to a seated pupil's shoulder blades: from the row behind, her head and shoulders show.
    constexpr float kBackTop = 0.82f;
    // There are three shades, 0.8, 0.85 and 0.9 of the red, and they repeat: variants 0 and 3 look
    // the same.
    const Color plush = kRed.Shaded(0.8f + 0.05f * static_cast<float>(variant % 3));
    const float half = kPlace * static_cast<float>(seats) / 2;
    // Neighbours share an armrest, so there is one more than there are seats: hence `<=`. Each is
    // centred on the line between two places, which is why the cushions start half an arm's width
    // in.
    for (int arm = 0; arm <= seats; ++arm) {
        const float x = -half + kPlace * static_cast<float>(arm);
        row.Solid(Slab(B(x - kArm / 2, 0, -0.3f, x + kArm / 2, 0.64f, 0.22f), 0.02f), kWoodDark);
    }
    for (int place = 0; place < seats; ++place) {
        const float x = -half + kPlace * static_cast<float>(place);
        row.Add(Slab(B(x + kArm / 2, 0.34f, -0.2f, x + kPlace - kArm / 2, kSeatHeight, 0.22f), 0.04f), plush);
        row.Add(Slab(B(x + kArm / 2 + 0.02f, 0.42f, -0.32f, x + kPlace - kArm / 2 - 0.02f, kBackTop, -0.22f), 0.04f),
                plush);
        row.Spot(fmt::format("Seat {}", place + 1), {{x + kPlace / 2, kSeatHeight, 0.0f}});
    }
    row.Add(Block(B(-half, kBackTop, -0.33f, half, kBackTop + 0.04f, -0.2f)), kWoodDark);
    // The two boxes run the whole length of the row, half an armrest past the outer lines on
    // either side, one for the seats and one for the backs.
    row.Collide(B(-half - kArm / 2, 0, -0.2f, half + kArm / 2, kSeatHeight, 0.22f));
    row.Collide(B(-half - kArm / 2, 0, -0.33f, half + kArm / 2, kBackTop + 0.04f, -0.2f));
    return row.Finish(parent, at);
}

Prop AddBearCutOut(SceneObject& parent, const Spot& at) {
    PropMaker bear("Bear cut-out", Setting::Indoors);
    const Color fur = Color::Hex(0xB07A4A), light = Color::Hex(0xE8C9A0), dark = Color::Hex(0x3A2A22);
    // The board stands on a plinth, high enough to be seen over a row of seats in front of it.
    constexpr float kPlinth = 0.45f;
    // Makes an upright round plate. The cylinder stands on its base, so it is first lowered by
    // half its depth to centre it, then turned to face along z, then moved; in another order the
    // plate would end up off its middle. Heights are given from `kPlinth`, which is added here, so
    // raising the plinth lifts the whole bear.
    const auto disc = [](float radius, const Vec3& middle, float depth, int sides) {
        return Solids::Cylinder(radius, depth, sides)
            .Move({0, -depth / 2, 0})
            .Turn({90, 0, 0})
            .Move(middle + Vec3{0, kPlinth, 0});
    };
    constexpr float kBoard = 0.04f;
    bear.Add(disc(0.42f, {0, 0.62f, 0}, kBoard, 14), fur);       // The body.
    // The thin discs are layered by depth. The board's front is at z = 0.02, and a disc 0.01 deep
    // centred at 0.025 sits right on it. The nose is centred at 0.035 because it lies on the
    // muzzle, not on the board.
    bear.Add(disc(0.26f, {0, 0.6f, 0.025f}, 0.01f, 12), light);  // Its tummy.
    bear.Add(disc(0.3f, {0, 1.25f, 0}, kBoard, 14), fur);        // The head.
    for (const float x : {-0.23f, 0.23f}) {
        bear.Add(disc(0.11f, {x, 1.5f, 0}, kBoard, 10), fur);
        bear.Add(disc(0.06f, {x, 1.5f, 0.025f}, 0.01f, 8), light);
        bear.Add(disc(0.035f, {x * 0.45f, 1.3f, 0.025f}, 0.01f, 8), dark);  // Eyes.
        bear.Add(disc(0.1f, {x * 1.5f, 0.2f, 0}, kBoard, 10), fur);         // Feet.
    }
    bear.Add(disc(0.12f, {0, 1.17f, 0.025f}, 0.01f, 10), light);  // Its muzzle and nose.
    bear.Add(disc(0.04f, {0, 1.2f, 0.035f}, 0.01f, 8), dark);
    bear.Add(disc(0.1f, {-0.42f, 0.85f, 0}, kBoard, 10), fur);  // One paw down, one waving.
    bear.Add(disc(0.1f, {0.45f, 1.05f, 0}, kBoard, 10), fur);
    bear.Add(Block(B(-0.12f, kPlinth + 0.9f, 0.02f, 0.12f, kPlinth + 0.98f, 0.035f)), kRed);  // A bow tie.
    // The strut behind, and the plinth, its top edged in gold.
    bear.Add(Rod({0, kPlinth + 0.1f, -0.3f}, {0, kPlinth + 0.9f, -0.03f}, 0.025f, 4), kWoodDark);
    bear.Add(Block(B(-0.5f, 0, -0.4f, 0.5f, kPlinth - 0.04f, 0.12f)), kWoodDark);
    // The gold top ends 0.1 m above `kPlinth`, and so meets the feet, whose discs of radius 0.1
    // are centred at 0.2, and the foot of the strut.
    bear.Add(Slab(B(-0.52f, kPlinth - 0.04f, -0.42f, 0.52f, kPlinth + 0.1f, 0.14f), 0.02f), kYellow);
    // The box goes 1.63 m above `kPlinth` to clear the ears, which end at 1.5 + 0.11 = 1.61, and
    // reaches farther on the +x side, where the raised paw ends at 0.55.
    bear.Collide(B(-0.55f, 0, -0.42f, 0.58f, kPlinth + 1.63f, 0.14f));
    return bear.Finish(parent, at);
}

Prop AddVendingMachine(SceneObject& parent, const Spot& at) {
    PropMaker machine("Vending machine", Setting::Outdoors);
    constexpr float kHalf = 0.5f, kDepth = 0.75f, kHeight = 1.85f;
    machine.Solid(Stack(B(-kHalf, 0, 0, kHalf, 0, kDepth), {{0, 0}, {kHeight - 0.03f, 0}, {kHeight, 0.03f}}), kRed);
    // The lit window of dummy cans, with a row of buttons under each.
    machine.Glow(Block(B(-kHalf + 0.06f, 0.95f, kDepth, kHalf - 0.06f, 1.7f, kDepth + 0.01f)), kWhite);
    for (int row = 0; row < 3; ++row)
        for (int can = 0; can < 6; ++can) {
            const float x = -kHalf + 0.14f + 0.145f * static_cast<float>(can),
                        y = 1.0f + 0.24f * static_cast<float>(row);
            // Steps of 5 through nine colours do not repeat within a row: the bottom one takes 0,
            // 5, 1, 6, 2 and 7, and the next starts at 6. With ten colours in the table a row
            // would only alternate between two.
            machine.Glow(Block(B(x - 0.04f, y, kDepth + 0.01f, x + 0.04f, y + 0.15f, kDepth + 0.04f)),
                         kPackColors[(row * 6 + can * 5) % std::size(kPackColors)]);
            // Each button belongs to the can above it and ends 1 cm under it. The lowest ones
            // start at 0.965 m, still inside the window, which begins at 0.95.
            machine.Add(Block(B(x - 0.03f, y - 0.035f, kDepth + 0.01f, x + 0.03f, y - 0.01f, kDepth + 0.02f)), kYellow);
        }
    machine.Add(Block(B(-kHalf + 0.06f, 0.55f, kDepth, kHalf - 0.06f, 0.85f, kDepth + 0.01f)), kWhite);
    machine.Add(Block(B(0.15f, 0.62f, kDepth + 0.01f, 0.3f, 0.8f, kDepth + 0.02f)), kNavy);  // The coin panel.
    machine.Add(Block(B(-kHalf + 0.12f, 0.12f, kDepth, kHalf - 0.25f, 0.3f, kDepth + 0.01f)), kNavy.Shaded(0.4f));
    // This covers only the 4 cm by which the cans stand out from the front; the cabinet itself was
    // added with Solid.
    machine.Collide(B(-kHalf, 0, kDepth, kHalf, kHeight - 0.1f, kDepth + 0.04f));
    machine.Spot("Use", {{0, 0, kDepth + 0.55f}, 180});
    return machine.Finish(parent, at);
}

Prop AddPoolTable(SceneObject& parent, const Spot& at) {
    PropMaker table("Pool table", Setting::Indoors);
    constexpr float kHalfLong = 1.25f, kHalfWide = 0.7f, kRail = 0.12f, kBed = 0.78f, kRailTop = 0.84f;
    const Color felt = Color::Hex(0x2E8B57), wood = kWoodDark.Shaded(0.85f);
    // The heavy body on four square legs, the felt bed sunk inside its cushioned rails.
    table.Add(Block(B(-kHalfWide, 0.55f, -kHalfLong, kHalfWide, kBed, kHalfLong)), wood);
    for (const float x : {-kHalfWide + 0.06f, kHalfWide - 0.18f})
        for (const float z : {-kHalfLong + 0.06f, kHalfLong - 0.18f})
            table.Add(Post(B(x, 0, z, x + 0.12f, 0.55f, z + 0.12f)), wood);
    table.Add(
        Block(B(-kHalfWide + kRail, kBed, -kHalfLong + kRail, kHalfWide - kRail, kBed + 0.01f, kHalfLong - kRail)),
        felt);
    for (const float side : {-1.0f, 1.0f}) {
        // One pass lays a long rail and a short one on the same side of the middle. The long rails
        // run the full length and the short ones fit between them, so the corners do not overlap.
        const float x = side * (kHalfWide - kRail / 2), z = side * (kHalfLong - kRail / 2);
        table.Add(Slab(B(x - kRail / 2, kBed, -kHalfLong, x + kRail / 2, kRailTop, kHalfLong), 0.02f), wood);
        table.Add(Slab(B(-kHalfWide + kRail, kBed, z - kRail / 2, kHalfWide - kRail, kRailTop, z + kRail / 2), 0.02f),
                  wood);
    }
    // Six pockets: dark mouths at the corners and half way along the long sides.
    for (const float x : {-kHalfWide + kRail, kHalfWide - kRail})
        for (const float z : {-kHalfLong + kRail, 0.0f, kHalfLong - kRail})
            table.Add(Block(B(x - 0.05f, kBed, z - 0.05f, x + 0.05f, kBed + 0.015f, z + 0.05f)), kNavy.Shaded(0.3f));
    // The balls racked at one end, the white one at the other, and a cue lying across.
    const Color balls[] = {kYellow, kBlue, kRed, kOrange, kRoofGreen, kBlossom};
    int ball = 0;
    for (int row = 0; row < 3; ++row)
        for (int place = 0; place <= row; ++place) {
            // Row 0 has one ball, row 1 two and row 2 three, six in all, each row centred on x =
            // 0: the last has them at -0.06, 0 and 0.06. The balls are 0.058 m across, so
            // neighbours in a row are 2 mm apart.
            const float x = (static_cast<float>(place) - static_cast<float>(row) / 2) * 0.06f;
            // The height is the felt's thickness, 0.01, plus the ball's radius, 0.029, so the
            // balls rest on the cloth. Rows are 0.052 m apart, the height of a triangle with sides
            // of 0.06, which packs them closely.
            table.Add(Solids::Sphere(0.029f, 6, 3).Move({x, kBed + 0.039f, 0.55f + static_cast<float>(row) * 0.052f}),
                      balls[ball++ % std::size(balls)]);
        }
    table.Add(Solids::Sphere(0.029f, 6, 3).Move({0.1f, kBed + 0.039f, -0.6f}), kWhite);
    table.Add(Rod({-0.45f, kBed + 0.03f, -0.9f}, {0.35f, kBed + 0.03f, 0.45f}, 0.012f), kWoodLight);
    table.Collide(B(-kHalfWide, 0, -kHalfLong, kHalfWide, kRailTop, kHalfLong));
    table.Spot("Player 1", {{-kHalfWide - 0.5f, 0, 0}, 90});
    table.Spot("Player 2", {{kHalfWide + 0.5f, 0, 0}, -90});
    return table.Finish(parent, at);
}

namespace {
/// The outlines of the weapon shop's goods, in x and y, muzzle toward +x, centred on their grips: drawn round and
/// chunky, as toys are.
const std::vector<Vec2> kPistolOutline = {{-0.12f, -0.07f}, {-0.05f, -0.07f}, {-0.03f, 0.02f},
                                          {0.15f, 0.02f},   {0.15f, 0.08f},   {-0.13f, 0.08f}};
// Past x = 0.28 the outline narrows to the 3 cm of the barrel. AddGunRack paints everything beyond
// 0.27 as the tip, just before these points, so that figure has to move along with them.
const std::vector<Vec2> kRifleOutline = {{-0.45f, -0.03f}, {-0.45f, 0.07f}, {-0.3f, 0.09f}, {0.28f, 0.09f},
                                         {0.28f, 0.07f},   {0.45f, 0.07f},  {0.45f, 0.04f}, {0.28f, 0.04f},
                                         {0.28f, 0.02f},   {0.02f, 0.02f},  {0.0f, -0.1f},  {-0.07f, -0.1f},
                                         {-0.09f, -0.01f}, {-0.3f, -0.01f}};
const std::vector<Vec2> kShotgunOutline = {{-0.42f, -0.04f}, {-0.42f, 0.06f}, {-0.28f, 0.07f},  {0.42f, 0.07f},
                                           {0.42f, 0.03f},   {0.16f, 0.03f},  {0.16f, 0.0f},    {-0.02f, 0.0f},
                                           {-0.02f, 0.03f},  {-0.18f, 0.03f}, {-0.22f, -0.07f}, {-0.27f, -0.07f},
                                           {-0.27f, 0.0f}};

/// A silhouette `thick` deep standing out from a board at depth `z`, its far end toward +x painted `tip`.
MeshBuilder Silhouette(const std::vector<Vec2>& outline, const Vec3& at, const Color& body, const Color& tip,
                       float tipFrom) {
    constexpr float kThick = 0.04f;
    MeshBuilder shape = Solids::Extrude(outline, kThick, 40);
    // The painting is done before the move, so `tipFrom` is measured from the grip in the
    // outline's own x and not along the rack: both rifles pass 0.27, though they hang 0.84 m
    // apart.
    shape.Paint([&](const Vec3& p) { return p.x > tipFrom ? tip : body; });
    // The extrusion is centred on its own z = 0, so half its thickness is added to bring its back
    // flush with the board and leave all of it standing out.
    return shape.Move(at + Vec3{0, 0, kThick / 2});
}
}  // namespace

Prop AddGunRack(SceneObject& parent, const Spot& at) {
    PropMaker rack("Gun rack", Setting::Indoors);
    constexpr float kHalf = 0.9f, kCabinetTop = 0.85f, kDepth = 0.45f, kBoardTop = 2.35f, kBoard = 0.03f;
    // The cabinet: drawers of dark wood under a light top.
    rack.Add(
        Stack(B(-kHalf, 0, 0, kHalf, 0, kDepth), {{0, 0.03f}, {0.08f, 0.03f}, {0.08f, 0}, {kCabinetTop - 0.03f, 0}}),
        kWoodDark);
    rack.Add(Slab(B(-kHalf - 0.02f, kCabinetTop - 0.03f, 0, kHalf + 0.02f, kCabinetTop, kDepth + 0.02f), 0.01f),
             kWoodLight);
    for (const float x : {-0.45f, 0.45f})
        rack.Add(Block(B(x - 0.38f, 0.2f, kDepth, x + 0.38f, 0.74f, kDepth + 0.01f)), kWoodDark.Shaded(0.8f));
    for (const float x : {-0.45f, 0.45f})
        rack.Add(Block(B(x - 0.08f, 0.58f, kDepth + 0.01f, x + 0.08f, 0.61f, kDepth + 0.03f)), kMetal);
    rack.Collide(B(-kHalf - 0.02f, 0, 0, kHalf + 0.02f, kCabinetTop, kDepth + 0.02f));
    // The pegboard, framed, with the goods on it.
    rack.Add(Block(B(-kHalf, kCabinetTop, 0, kHalf, kBoardTop, kBoard)), Color::Hex(0x9CC3B4));
    for (const float x : {-kHalf - 0.03f, kHalf})
        rack.Add(Block(B(x, kCabinetTop, 0, x + 0.03f, kBoardTop + 0.03f, kBoard + 0.02f)), kWoodDark);
    rack.Add(Block(B(-kHalf, kBoardTop, 0, kHalf, kBoardTop + 0.03f, kBoard + 0.02f)), kWoodDark);
    const float z = kBoard;
    const Color dark = kNavy.Shaded(0.55f);
    rack.Add(Silhouette(kRifleOutline, {-0.42f, 2.08f, z}, dark, kOrange, 0.27f));
    rack.Add(Silhouette(kRifleOutline, {0.42f, 2.08f, z}, kRoofGreen.Shaded(0.7f), kOrange, 0.27f));
    rack.Add(Block(B(0.3f, 2.18f, z, 0.52f, 2.23f, z + 0.05f)), kNavy);  // A telescopic sight on the second.
    rack.Add(Silhouette(kShotgunOutline, {-0.4f, 1.68f, z}, kWoodDark, kOrange, 0.38f));
    // A practice sword: a pale blade, a red guard and a wrapped grip.
    rack.Add(Block(B(0.1f, 1.66f, z, 0.72f, 1.71f, z + 0.03f)), kConcrete.Shaded(1.05f));
    rack.Add(Block(B(0.07f, 1.62f, z, 0.1f, 1.75f, z + 0.05f)), kRed);
    rack.Add(Block(B(-0.12f, 1.655f, z, 0.07f, 1.715f, z + 0.04f)), kNavy);
    for (int i = 0; i < 3; ++i) {
        const float x = -0.55f + 0.55f * static_cast<float>(i);
        const Color body = i == 1 ? kBlue : dark;
        rack.Add(Silhouette(kPistolOutline, {x, 1.22f, z}, body, kOrange, 0.12f));
    }
    // Pegs under every piece.
    for (const Vec2& peg : {Vec2{-0.62f, 2.02f}, Vec2{-0.22f, 2.02f}, Vec2{0.22f, 2.02f}, Vec2{0.62f, 2.02f},
                            Vec2{-0.6f, 1.62f}, Vec2{-0.2f, 1.62f}, Vec2{0.3f, 1.62f}, Vec2{0.6f, 1.62f},
                            Vec2{-0.55f, 1.17f}, Vec2{0.0f, 1.17f}, Vec2{0.55f, 1.17f}})
        rack.Add(Block(B(peg.x - 0.01f, peg.y - 0.02f, z, peg.x + 0.01f, peg.y, z + 0.07f)), kMetal);
    // The box is 0.12 m deep to take in the goods, whose silhouettes end at z = 0.07, and the
    // pegs, which end at 0.1. It begins where the cabinet's box stops.
    rack.Collide(B(-kHalf, kCabinetTop, 0, kHalf, kBoardTop + 0.03f, 0.12f));
    rack.Spot("Use", {{0, 0, kDepth + 0.5f}, 180});
    return rack.Finish(parent, at);
}

Prop AddAmmoBox(SceneObject& parent, const Spot& at) {
    PropMaker box("Ammo box", Setting::Indoors);
    constexpr float kHalfX = 0.25f, kHalfZ = 0.16f, kHigh = 0.2f, kWall = 0.02f;
    const Color olive = kRoofGreen.Shaded(0.6f);
    // An open box: a floor and four sides, a yellow stripe round it.
    box.Add(Block(B(-kHalfX, 0, -kHalfZ, kHalfX, 0.03f, kHalfZ)), olive);
    // The two long sides run the full width and the short ones fit between them, all starting on
    // top of the floor, so that no two boards share a volume.
    box.Add(Block(B(-kHalfX, 0.03f, -kHalfZ, kHalfX, kHigh, -kHalfZ + kWall)), olive);
    box.Add(Block(B(-kHalfX, 0.03f, kHalfZ - kWall, kHalfX, kHigh, kHalfZ)), olive);
    for (const float x : {-kHalfX, kHalfX - kWall})
        box.Add(Block(B(x, 0.03f, -kHalfZ + kWall, x + kWall, kHigh, kHalfZ - kWall)), olive);
    box.Add(Block(B(-kHalfX + 0.04f, 0.08f, kHalfZ, kHalfX - 0.04f, 0.13f, kHalfZ + 0.005f)), kYellow);
    // The box is solid up to the rim, though it is drawn open: nothing can be dropped inside. The
    // tips of the rounds stand above it and have no collision.
    box.Collide(B(-kHalfX, 0, -kHalfZ, kHalfX, kHigh, kHalfZ));
    // The rounds: brass cases with copper noses, standing in rows.
    MeshBuilder rounds;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            // Four columns from x = -0.15 to 0.15 and three rows from z = -0.08 to 0.08, with each
            // foot on the floor's top at 0.03 m. A round is 0.215 m high, so its tip is at 0.245,
            // 4.5 cm above the rim.
            const Vec3 foot{-0.15f + 0.1f * static_cast<float>(column), 0.03f,
                            -0.08f + 0.08f * static_cast<float>(row)};
            // The colour is chosen before the move, while y is still measured from the round's own
            // foot: the case ends at 0.17 and what lies above is the nose. After the move the same
            // test would start the copper 3 cm too low.
            rounds.Append(Solids::Lathe({{0, 0}, {0.022f, 0}, {0.022f, 0.17f}, {0.012f, 0.21f}, {0, 0.215f}}, 5, 60)
                              .Paint([](const Vec3& p) { return p.y > 0.17f ? kOrange.Shaded(0.8f) : kYellow; })
                              .Move(foot));
        }
    box.Add(std::move(rounds));
    box.Spot("Item", {{0, kHigh, 0}});
    return box.Finish(parent, at);
}

}  // namespace kiramo::Props
