/*
 * Builds the furniture and small things of a home out of boxes, turned profiles, rods and balls. A
 * function fills a PropMaker in the prop's own space with coloured shapes, collision boxes and,
 * where people use the piece, named spots to sit, stand or put things; Finish then places the
 * result under `parent` at `at`. The floor is y 0; pieces meant for a wall have their back near z
 * 0 and face +z, while tables and rugs are centred on the origin. A `variant` picks colours by
 * remainder, and a `seed` starts a RandomSource, so the same number repeats the same prop only
 * while the draws keep their order.
 */
#include "content/props/home.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop_maker.h"
#include "platform/math/random.h"

namespace kiramo::Props {

namespace {
using namespace Palette;

// Shared by the dining table and the study desk, whose item spots and things on top are all
// measured from it.
constexpr float kTableHeight = 0.72f;

// The lower corner comes first, then the upper one. Nothing sorts them, so a caller that works out
// its edges must keep each first value below its second.
Box B(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

// Turns away counts that the layouts below have no places for: zero, negative numbers and anything
// over `most` throw before a shape is made.
void CheckCount(int count, int most, const char* what) {
    if (count < 1 || count > most)
        throw std::invalid_argument(fmt::format("{} must be from 1 to {}, not {}", what, most, count));
}

void AddLegs(PropMaker& prop, const Box& top, float thickness, const Color& color, float inset = 0.02f) {
    for (const float x : {top.min.x + inset, top.max.x - inset - thickness})
        for (const float z : {top.min.z + inset, top.max.z - inset - thickness})
            prop.Add(Post(B(x, 0, z, x + thickness, top.min.y, z + thickness)), color);
}

/// A wooden chair with a slatted back, at the origin, facing +z.
PropMaker DiningChair() {
    // The maker is returned unfinished, so the same chair can be placed alone or included several
    // times in a dining table.
    PropMaker chair("Dining chair", Setting::Indoors);
    const float half = 0.21f;
    const Box seat = B(-half, kSeatHeight - 0.035f, -half, half, kSeatHeight, half);
    chair.Add(Slab(seat, 0.012f), kWoodLight);
    AddLegs(chair, seat, 0.035f, kWoodDark, 0.01f);
    // The second value allows for the post's own width of 0.035, so both posts end 1 cm inside the
    // edges of the seat, at -0.2 and 0.2.
    for (const float x : {-half + 0.01f, half - 0.045f})
        chair.Add(Post(B(x, kSeatHeight, -half + 0.01f, x + 0.035f, 0.9f, -half + 0.045f)), kWoodDark);
    chair.Add(Slab(B(-half + 0.01f, 0.8f, -half + 0.01f, half - 0.01f, 0.9f, -half + 0.04f), 0.01f), kWoodLight);
    chair.Add(Block(B(-half + 0.04f, 0.62f, -half + 0.015f, half - 0.04f, 0.66f, -half + 0.04f)), kWoodLight);
    // Two boxes follow the L of the chair: a full block up to the seat and a thin one for the
    // back. A single box up to 0.9 would fill the space where someone sits.
    chair.Collide(B(-half, 0, -half, half, kSeatHeight, half));
    chair.Collide(B(-half, kSeatHeight, -half, half, 0.9f, -half + 0.05f));
    chair.Spot("Seat", {{0, kSeatHeight, 0}});
    return chair;
}

/// A bowl of rice and a cup, laid at a place.
void LayPlace(PropMaker& table, const Vec3& at) {
    // A profile is a list of radius and height pairs spun round the y axis. It begins and ends at
    // radius 0, which closes the bowl below and above; the flat top at 0.05 stands for the rice.
    table.Solid(Solids::Lathe({{0, 0}, {0.04f, 0}, {0.06f, 0.05f}, {0, 0.05f}}, 8).Move(at + Vec3{-0.06f, 0, 0}),
                kWhite);
    table.Solid(Solids::Cylinder(0.03f, 0.07f, 8).Move(at + Vec3{0.09f, 0, 0.05f}), kRoofBlue);
}

/// Round leaves on a pot, its stems reaching out at angles that `random` picks.
void AddFoliage(PropMaker& plant, RandomSource& random, const Vec3& from, int leaves, float reach, const Color& leaf) {
    for (int i = 0; i < leaves; ++i) {
        // Leaves are spread evenly and then nudged. With eight of them 45 degrees apart, nudges of
        // up to 20 either way still leave neighbours at least 5 degrees apart.
        const float turn = 360.0f * static_cast<float>(i) / static_cast<float>(leaves) + random.Float(-20, 20);
        const float rise = random.Float(0.5f, 1.0f), length = reach * random.Float(0.7f, 1.1f);
        // With `rise` from 0.5 to 1 against a forward 1, stems climb at about 27 to 45 degrees.
        // The vector is normalised, so `length` alone sets the reach and `out.y` is the sine of
        // the climb.
        const Vec3 out = FromEuler(0, turn, 0) * glm::normalize(Vec3{0, rise, 1});
        const Vec3 tip = from + out * length;
        plant.Add(Rod(from, tip, 0.006f, 3), kLeavesDark);
        MeshBuilder blade = Solids::Sphere(1, 4, 3).Scale({0.05f, 0.012f, length * 0.35f});
        // The blade takes half of the stem's climb, so it droops from the tip: a stem at 45
        // degrees carries a blade at 22.5. Alternate leaves are a shade darker, so they stay apart
        // to the eye.
        plant.Add(blade.Turn({-Degrees(std::asin(out.y)) * 0.5f, turn, 0}).Move(tip), i % 2 ? leaf : leaf.Shaded(0.9f));
    }
}
}  // namespace

Prop AddBed(SceneObject& parent, const Spot& at) {
    return AddBed(parent, at, kRoofBlue.Shaded(1.2f));
}

Prop AddBed(SceneObject& parent, const Spot& at, const Color& quilt) {
    PropMaker bed("Bed", Setting::Indoors);
    // The head of the bed is at z 0 and the foot at `kLength`, so whoever places it puts the
    // origin against the wall behind the headboard.
    constexpr float kMattress = 0.48f, kHalf = 0.5f, kLength = 2.0f;
    bed.Add(Slab(B(-kHalf, 0.05f, 0.04f, kHalf, 0.3f, kLength), 0.01f), kWoodLight);
    // The box gives only the footprint, with both heights 0; the height and inset pairs that
    // follow give the rise, here a plinth of 5 cm.
    bed.Add(Stack(B(-kHalf + 0.03f, 0, 0.1f, kHalf - 0.03f, 0, kLength - 0.06f), {{0, 0}, {0.05f, 0}}), kWoodDark);
    bed.Add(Slab(B(-kHalf - 0.02f, 0, 0, kHalf + 0.02f, 0.85f, 0.05f), 0.02f), kWoodLight);  // The headboard.
    bed.Add(Slab(B(-kHalf + 0.02f, 0.3f, 0.06f, kHalf - 0.02f, kMattress - 0.04f, kLength - 0.02f), 0.03f), kWhite);
    // The quilt, folded down from the pillow, and the pillow.
    bed.Add(Slab(B(-kHalf, 0.32f, 0.55f, kHalf, kMattress, kLength), 0.04f), quilt);
    // The folded edge is 1 cm higher than the quilt and half a centimetre narrower on each side,
    // so their faces do not lie in one plane and flicker.
    bed.Add(Slab(B(-kHalf + 0.005f, 0.42f, 0.5f, kHalf - 0.005f, kMattress + 0.01f, 0.7f), 0.03f), kWhite);
    bed.Solid(Slab(B(-0.3f, kMattress - 0.04f, 0.12f, 0.3f, kMattress + 0.08f, 0.45f), 0.05f), kCream);
    bed.Collide(B(-kHalf, 0, 0.05f, kHalf, kMattress, kLength));
    bed.Collide(B(-kHalf - 0.02f, 0, 0, kHalf + 0.02f, 0.85f, 0.05f));
    // The spot lies on top of the mattress, near the middle of its length, and its yaw of 180
    // points back toward the headboard.
    bed.Spot("Bed", {{0, kMattress, 1.05f}, 180});
    return bed.Finish(parent, at);
}

Prop AddDiningChair(SceneObject& parent, const Spot& at) {
    return DiningChair().Finish(parent, at);
}

Prop AddDiningTable(SceneObject& parent, const Spot& at, int chairs) {
    // Checked before anything is built, since the seat arithmetic below yields only four distinct
    // places.
    CheckCount(chairs, 4, "Chairs at a dining table");
    PropMaker table("Dining table", Setting::Indoors);
    const Box top = B(-0.6f, kTableHeight - 0.035f, -0.4f, 0.6f, kTableHeight, 0.4f);
    table.Add(Slab(top, 0.01f), kWoodLight);
    AddLegs(table, top, 0.05f, kWoodDark, 0.04f);
    // The box runs from the floor to the top, not just round the board, so the space between the
    // legs is blocked as well.
    table.Collide({{top.min.x, 0, top.min.z}, top.max});
    const PropMaker chair = DiningChair();
    for (int seat = 0; seat < chairs; ++seat) {
        // Seats 0 and 1 go on the -z side and 2 and 3 on the +z side, even ones to the left at x
        // -0.3. Seat 2, for example, lands at x -0.3, z 0.55 with yaw 180, facing the table. Two
        // chairs therefore share one side.
        const float side = seat < 2 ? -1.0f : 1.0f, x = seat % 2 ? 0.3f : -0.3f;
        const Spot place{{x, 0, side * 0.55f}, side < 0 ? 0.0f : 180.0f};
        table.Include(chair, place);
        // Spot names count from 1, while `seat` counts from 0. Seat and item with the same number
        // belong together and share their yaw, so a diner faces the dish.
        table.Spot(fmt::format("Seat {}", seat + 1), {place.position + kUp * kSeatHeight, place.yaw});
        table.Spot(fmt::format("Item {}", seat + 1), {{x, kTableHeight, side * 0.22f}, place.yaw});
        // The offsets inside follow the table's axes and not the diner's, so the bowl lies toward
        // -x and the cup toward +x on both sides.
        LayPlace(table, {x, kTableHeight, side * 0.22f});
    }
    return table.Finish(parent, at);
}

Prop AddLowTable(SceneObject& parent, const Spot& at) {
    PropMaker table("Low table", Setting::Indoors);
    constexpr float kHeight = 0.36f, kCushion = 0.09f;
    const Box top = B(-0.5f, kHeight - 0.04f, -0.4f, 0.5f, kHeight, 0.4f);
    table.Add(Slab(top, 0.012f), kWoodDark);
    AddLegs(table, top, 0.05f, kWoodDark, 0.03f);
    table.Collide({{top.min.x, 0, top.min.z}, top.max});
    // The lid narrows from 0.06 to 0.03 over the last 3 cm, and the closing point at radius 0
    // keeps the pot from being open on top.
    table.Solid(
        Solids::Lathe({{0, 0}, {0.05f, 0}, {0.06f, 0.08f}, {0.03f, 0.11f}, {0, 0.11f}}, 8).Move({0, kHeight, 0}),
        kCream);  // A teapot, of a sort.
    // Each yaw turns the sitter toward the middle: from -z that is 0, along +z, and from -x it is
    // 90, along +x. This list and `cushions` are read by the same index, so they must stay equally
    // long.
    const Spot places[] = {{{0, 0, -0.7f}, 0}, {{0, 0, 0.7f}, 180}, {{-0.8f, 0, 0}, 90}, {{0.8f, 0, 0}, 270}};
    const Color cushions[] = {kRed, kRoofBlue, kOrange, kRoofGreen};
    for (int seat = 0; seat < 4; ++seat) {
        const Vec3 middle = places[seat].position;
        // Box::Around takes a centre, so the cushion is lifted by half its thickness to rest on
        // the floor.
        table.Solid(Slab(Box::Around(middle + kUp * (kCushion / 2), {0.5f, kCushion, 0.5f}), 0.035f),
                    cushions[seat].Shaded(1.05f));
        table.Spot(fmt::format("Seat {}", seat + 1), {middle + kUp * kCushion, places[seat].yaw});
    }
    table.Spot("Item", {{0.2f, kHeight, 0.1f}});
    return table.Finish(parent, at);
}

Prop AddSofa(SceneObject& parent, const Spot& at, int seats, std::uint64_t variant) {
    CheckCount(seats, 4, "Places on a sofa");
    PropMaker sofa("Sofa", Setting::Indoors);
    const Color colors[] = {kRoofBlue.Shaded(1.15f), kRoofRed.Shaded(1.1f), kRoofGreen.Shaded(1.1f),
                            kCream.Shaded(0.95f)};
    // The remainder makes any variant valid: with four covers, 5 picks the second. Adding a cover
    // changes the colour that existing variants get.
    const Color cover = colors[variant % std::size(colors)];
    constexpr float kPlace = 0.6f, kArm = 0.16f, kDepth = 0.85f, kBase = 0.3f;
    // The width follows the seats: three make 1.8, so `half` is 0.9, and with an arm of 0.16 at
    // each end the sofa is 2.12 wide.
    const float half = kPlace * static_cast<float>(seats) / 2;
    // Kept 1 cm inside the arms and the front, so the darker base is covered by them and shares no
    // face with them.
    sofa.Add(Slab(B(-half - kArm + 0.01f, 0.06f, 0, half + kArm - 0.01f, kBase, kDepth - 0.01f), 0.02f),
             cover.Shaded(0.88f));
    sofa.Add(Slab(B(-half - kArm + 0.01f, 0.06f, 0, half + kArm - 0.01f, 0.85f, 0.22f), 0.06f), cover.Shaded(0.95f));
    for (const float x : {-half - kArm, half})
        sofa.Add(Slab(B(x, 0.06f, 0.05f, x + kArm, 0.62f, kDepth), 0.05f), cover.Shaded(0.95f));
    for (int place = 0; place < seats; ++place) {
        const float x = -half + kPlace * static_cast<float>(place);
        // Each cushion gives up 1 cm on both sides, which shows as a 2 cm gap between neighbours.
        sofa.Add(Slab(B(x + 0.01f, kBase, 0.22f, x + kPlace - 0.01f, kSeatHeight, kDepth), 0.05f), cover);
        sofa.Add(Slab(B(x + 0.03f, kSeatHeight - 0.02f, 0.2f, x + kPlace - 0.03f, 0.78f, 0.34f), 0.05f), cover);
        // Set forward to z 0.56, well clear of the back cushion that ends at 0.34. The height is
        // the seat's surface, not the floor.
        sofa.Spot(fmt::format("Seat {}", place + 1), {{x + kPlace / 2, kSeatHeight, 0.56f}});
    }
    // Both values put the 4 cm feet 3 cm in from the outer sides, the second one allowing for the
    // foot's own width.
    for (const float x : {-half - kArm + 0.03f, half + kArm - 0.07f})
        for (const float z : {0.03f, kDepth - 0.07f})
            sofa.Add(Post(B(x, 0, z, x + 0.04f, 0.06f, z + 0.04f)), kWoodDark);
    sofa.Collide(B(-half - kArm, 0, 0, half + kArm, kSeatHeight, kDepth));
    sofa.Collide(B(-half - kArm, kSeatHeight, 0, half + kArm, 0.85f, 0.34f));
    // The arm boxes begin at z 0.34, where the back's box ends, and stand on the seat's box, so
    // the place between them stays open for a sitter.
    for (const float x : {-half - kArm, half}) sofa.Collide(B(x, kSeatHeight, 0.34f, x + kArm, 0.62f, kDepth));
    return sofa.Finish(parent, at);
}

Prop AddTelevision(SceneObject& parent, const Spot& at) {
    PropMaker tv("Television", Setting::Indoors);
    tv.Add(Slab(B(-0.75f, 0.05f, 0, 0.75f, 0.45f, 0.42f), 0.015f), kWoodLight);
    tv.Add(Post(B(-0.7f, 0, 0.05f, 0.7f, 0.05f, 0.37f)), kWoodDark);
    // Two doors of 0.71, from -0.72 to -0.01 and from 0.01 to 0.72, leave a 2 cm gap in the
    // middle.
    for (const float x : {-0.72f, 0.01f})
        tv.Add(Block(B(x, 0.08f, 0.42f, x + 0.71f, 0.42f, 0.43f)), kWoodLight.Shaded(1.05f));
    tv.Add(Block(B(-0.2f, 0.45f, 0.1f, 0.2f, 0.47f, 0.3f)), kNavy.Shaded(0.4f));
    tv.Add(Post(B(-0.04f, 0.47f, 0.18f, 0.04f, 0.56f, 0.22f)), kNavy.Shaded(0.4f));
    const Box screen = B(-0.62f, 0.54f, 0.16f, 0.62f, 1.26f, 0.21f);
    tv.Add(Slab(screen, 0.01f), kNavy.Shaded(0.4f));
    // The glass stands 3 mm in front of the frame, since a face level with the frame's would fight
    // with it. Its position is taken from `screen`, so it follows if the frame is moved or
    // resized.
    tv.Add(Block(B(screen.min.x + 0.02f, screen.min.y + 0.03f, screen.max.z, screen.max.x - 0.02f, screen.max.y - 0.02f,
                   screen.max.z + 0.003f)),
           kNavy.Shaded(0.7f));
    tv.Collide(B(-0.75f, 0, 0, 0.75f, 0.47f, 0.43f));
    // Deeper than the thin screen itself, from z 0.1 to 0.3, so that it also covers the foot the
    // set stands on.
    tv.Collide(B(-0.62f, 0.47f, 0.1f, 0.62f, 1.26f, 0.3f));
    // A place to stand on the floor a metre before the wall, turned by 180 to look back at the
    // set.
    tv.Spot("Use", {{0.5f, 0, 1.0f}, 180});
    return tv.Finish(parent, at);
}

Prop AddKitchen(SceneObject& parent, const Spot& at) {
    PropMaker kitchen("Kitchen", Setting::Indoors);
    constexpr float kHalf = 1.2f, kDepth = 0.6f, kTop = 0.85f;
    // Two pairs at the same height make a step. Here the carcass is set back 5 cm up to 0.1, as
    // room for the toes, and then jumps out to its full depth under the worktop.
    kitchen.Add(
        Stack(B(-kHalf, 0, 0, kHalf, 0, kDepth - 0.02f), {{0, 0.05f}, {0.1f, 0.05f}, {0.1f, 0}, {kTop - 0.03f, 0}}),
        kWhite);
    kitchen.Add(Slab(B(-kHalf, kTop - 0.03f, 0, kHalf, kTop, kDepth), 0.008f), kMetal.Shaded(1.1f));
    // Four doors at a pitch of 0.6 fill the 2.4 of width exactly. A change to `kHalf` needs a new
    // count or pitch, both here and for the wall cupboards.
    for (int door = 0; door < 4; ++door) {
        const float x = -kHalf + 0.6f * static_cast<float>(door);
        kitchen.Add(Block(B(x + 0.015f, 0.13f, kDepth - 0.02f, x + 0.585f, kTop - 0.06f, kDepth - 0.005f)), kCream);
        kitchen.Add(Block(B(x + 0.2f, kTop - 0.12f, kDepth - 0.005f, x + 0.4f, kTop - 0.1f, kDepth + 0.01f)), kMetal);
    }
    // The sink to the east, the hob to the west.
    kitchen.Add(Block(B(0.3f, kTop, 0.1f, 0.9f, kTop + 0.02f, 0.5f)), kMetal.Shaded(1.15f));
    // There is no hole in the worktop: a dark sheet 3 mm above the metal passes for the basin.
    kitchen.Add(Block(B(0.34f, kTop + 0.02f, 0.14f, 0.86f, kTop + 0.023f, 0.46f)), kMetal.Shaded(0.55f));
    kitchen.Solid(Rod({0.6f, kTop, 0.06f}, {0.6f, kTop + 0.25f, 0.06f}, 0.014f), kMetal);
    kitchen.Solid(Rod({0.6f, kTop + 0.25f, 0.06f}, {0.6f, kTop + 0.22f, 0.22f}, 0.014f), kMetal);
    kitchen.Add(Block(B(-0.95f, kTop, 0.08f, -0.35f, kTop + 0.02f, 0.52f)), kNavy.Shaded(0.35f));
    // The rings are given on the floor plane and raised to the hob's surface, which is 2 cm above
    // the worktop.
    for (const Vec3& ring : {Vec3{-0.8f, 0, 0.3f}, Vec3{-0.5f, 0, 0.3f}})
        kitchen.Add(Solids::Cylinder(0.08f, 0.006f, 8).Move(ring + kUp * (kTop + 0.02f)), kNavy.Shaded(0.6f));
    // The pot stands on the right-hand ring: 0.02 of hob and 0.006 of ring make the 0.026 it is
    // lifted by.
    kitchen.Solid(Solids::Lathe({{0, 0}, {0.1f, 0}, {0.1f, 0.12f}, {0, 0.12f}}, 10).Move({-0.5f, kTop + 0.026f, 0.3f}),
                  kOrange);
    // The wall cupboards and the hood.
    const Box wall = B(-kHalf, 1.45f, 0, kHalf, 2.15f, 0.35f);
    kitchen.Solid(Slab(wall, 0.01f), kWhite);
    for (int door = 0; door < 4; ++door) {
        const float x = -kHalf + 0.6f * static_cast<float>(door);
        kitchen.Add(
            Block(B(x + 0.015f, wall.min.y + 0.02f, wall.max.z, x + 0.585f, wall.max.y - 0.02f, wall.max.z + 0.01f)),
            kCream);
    }
    kitchen.Collide(B(-kHalf, 0, 0, kHalf, kTop + 0.03f, kDepth + 0.01f));
    // The spots stand 0.45 before the worktop, in line with the middle of the hob at x -0.65 and
    // of the sink at 0.6. Move those and the spots must move too.
    kitchen.Spot("Use 1", {{-0.65f, 0, kDepth + 0.45f}, 180});
    kitchen.Spot("Use 2", {{0.6f, 0, kDepth + 0.45f}, 180});
    return kitchen.Finish(parent, at);
}

Prop AddFridge(SceneObject& parent, const Spot& at) {
    PropMaker fridge("Fridge", Setting::Indoors);
    fridge.Solid(
        Stack(B(-0.33f, 0, 0, 0.33f, 0, 0.65f), {{0, 0.02f}, {0.05f, 0.02f}, {0.05f, 0}, {1.75f, 0}, {1.78f, 0.02f}}),
        kWhite);
    fridge.Add(Slab(B(-0.32f, 1.12f, 0.65f, 0.32f, 1.74f, 0.68f), 0.01f), kCream.Shaded(1.03f));
    fridge.Add(Slab(B(-0.32f, 0.08f, 0.65f, 0.32f, 1.09f, 0.68f), 0.01f), kCream.Shaded(1.03f));
    fridge.Add(Block(B(0.24f, 1.16f, 0.68f, 0.27f, 1.4f, 0.71f)), kMetal);
    fridge.Add(Block(B(0.24f, 0.8f, 0.68f, 0.27f, 1.05f, 0.71f)), kMetal);
    fridge.Add(Block(B(-0.2f, 1.45f, 0.68f, -0.1f, 1.53f, 0.685f)), kRed);  // A magnet and a note.
    fridge.Add(Block(B(-0.18f, 1.3f, 0.68f, 0.0f, 1.44f, 0.684f)), kYellow.Shaded(1.1f));
    // This box covers just the layer of doors and handles, from z 0.65 to 0.71; the body went in
    // through Solid and gets no Collide box here.
    fridge.Collide(B(-0.33f, 0, 0.65f, 0.33f, 1.74f, 0.71f));
    fridge.Spot("Use", {{0, 0, 1.2f}, 180});
    return fridge.Finish(parent, at);
}

Prop AddWardrobe(SceneObject& parent, const Spot& at) {
    PropMaker wardrobe("Wardrobe", Setting::Indoors);
    // The second number of a pair is an inset, and a negative one reaches outward: the last two
    // pairs make a cornice that overhangs the body by 2 cm.
    wardrobe.Solid(Stack(B(-0.5f, 0, 0, 0.5f, 0, 0.58f),
                         {{0, 0.03f}, {0.08f, 0.03f}, {0.08f, 0}, {1.85f, 0}, {1.85f, -0.02f}, {1.9f, -0.02f}}),
                   kWoodLight);
    // Each door is 0.485 wide, so they end at -0.005 and start at 0.005, a 1 cm slit between them.
    // The handles further down sit 3 cm to either side of the middle.
    for (const float x : {-0.49f, 0.005f}) {
        wardrobe.Add(Block(B(x, 0.1f, 0.58f, x + 0.485f, 1.83f, 0.6f)), kWoodLight.Shaded(1.04f));
        wardrobe.Add(Block(B(x + 0.04f, 0.25f, 0.6f, x + 0.445f, 1.68f, 0.605f)), kWoodLight.Shaded(0.97f));
    }
    for (const float x : {-0.05f, 0.03f}) wardrobe.Add(Block(B(x, 0.95f, 0.6f, x + 0.02f, 1.15f, 0.63f)), kWoodDark);
    wardrobe.Collide(B(-0.52f, 0, 0.58f, 0.52f, 1.9f, 0.63f));
    wardrobe.Spot("Use", {{0, 0, 1.1f}, 180});
    return wardrobe.Finish(parent, at);
}

Prop AddStudyDesk(SceneObject& parent, const Spot& at) {
    PropMaker desk("Study desk", Setting::Indoors);
    const Box top = B(-0.55f, kTableHeight - 0.03f, 0, 0.55f, kTableHeight, 0.6f);
    desk.Add(Slab(top, 0.008f), kWoodLight);
    desk.Add(Block(B(0.15f, 0, 0.02f, 0.53f, top.min.y, 0.6f)), kWhite);
    // Fronts start at 0.04, 0.25 and 0.46 and are 0.18 high, which leaves 3 cm between them. The
    // top one ends at 0.64, under the desk's board at 0.69.
    for (int drawer = 0; drawer < 3; ++drawer) {
        const float y = 0.04f + 0.21f * static_cast<float>(drawer);
        desk.Add(Block(B(0.17f, y, 0.6f, 0.51f, y + 0.18f, 0.61f)), kRoofBlue.Shaded(1.25f));
    }
    desk.Add(Post(B(-0.53f, 0, 0.02f, -0.49f, top.min.y, 0.6f)), kWhite);
    // A shelf over the back of the desk, with books and a lamp.
    desk.Add(Block(B(-0.55f, kTableHeight, 0, -0.53f, 1.18f, 0.28f)), kWhite);
    desk.Add(Block(B(0.53f, kTableHeight, 0, 0.55f, 1.18f, 0.28f)), kWhite);
    desk.Add(Block(B(-0.55f, 1.18f, 0, 0.55f, 1.2f, 0.28f)), kWhite);
    desk.Add(Block(B(-0.53f, kTableHeight, 0, 0.53f, 1.18f, 0.01f)), kWhite);
    const Color spines[] = {kRed, kBlue, kYellow, kRoofGreen, kOrange};
    // Books are 6 cm thick at a pitch of 7 and alternate between 0.22 and 0.25 in height. The five
    // end at x -0.16, which leaves the rest of the desk free for the lamp.
    for (int book = 0; book < 5; ++book) {
        const float x = -0.5f + 0.07f * static_cast<float>(book);
        desk.Add(Block(B(x, kTableHeight, 0.02f, x + 0.06f, kTableHeight + 0.22f + 0.03f * (book % 2), 0.22f)),
                 spines[book]);
    }
    desk.Add(Solids::Cylinder(0.06f, 0.02f, 8).Move({0.38f, kTableHeight, 0.15f}), kYellow);
    desk.Add(Rod({0.38f, kTableHeight, 0.15f}, {0.34f, 1.05f, 0.2f}, 0.01f, 4), kYellow);
    desk.Add(Solids::Lathe({{0, 0}, {0.08f, 0}, {0.04f, 0.08f}, {0, 0.08f}}, 8).Move({0.3f, 1.0f, 0.26f}), kYellow);
    desk.Collide(B(-0.55f, 0, 0, 0.55f, kTableHeight, 0.6f));
    desk.Collide(B(-0.55f, kTableHeight, 0, 0.55f, 1.2f, 0.28f));
    // Its swivel chair.
    constexpr float kChair = 0.95f;
    // The chair is part of the desk's prop and cannot be moved by itself. It faces the desk, so
    // its back is on the far side, at `kChair` plus 0.2.
    desk.Add(Slab(B(-0.22f, kSeatHeight - 0.07f, kChair - 0.22f, 0.22f, kSeatHeight, kChair + 0.2f), 0.03f), kRed);
    desk.Add(Slab(B(-0.2f, 0.55f, kChair + 0.2f, 0.2f, 0.95f, kChair + 0.26f), 0.03f), kRed);
    desk.Add(Rod({0, 0.05f, kChair}, {0, kSeatHeight - 0.07f, kChair}, 0.025f, 6), kMetal);
    desk.Add(Post(B(-0.015f, kSeatHeight - 0.07f, kChair + 0.18f, 0.015f, 0.56f, kChair + 0.21f)), kMetal);
    // Five feet, 72 degrees apart, reach out 0.26 from the column. Each ends in a castor whose
    // centre is as high as its radius, so it just touches the floor.
    for (int leg = 0; leg < 5; ++leg) {
        const Vec3 out = FromEuler(0, 72.0f * static_cast<float>(leg), 0) * Vec3{0, 0, 0.26f};
        desk.Add(Rod(Vec3{0, 0.05f, kChair}, Vec3{0, 0.025f, kChair} + out, 0.018f, 4), kNavy.Shaded(0.5f));
        desk.Add(Solids::Sphere(0.025f, 5, 3).Move(Vec3{0, 0.025f, kChair} + out), kNavy.Shaded(0.5f));
    }
    desk.Collide(B(-0.26f, 0, kChair - 0.26f, 0.26f, kSeatHeight, kChair + 0.26f));
    desk.Collide(B(-0.2f, kSeatHeight, kChair + 0.2f, 0.2f, 0.95f, kChair + 0.26f));
    desk.Spot("Seat", {{0, kSeatHeight, kChair}, 180});
    // On the desk top toward the seat, to the left of centre, where it is clear of the books,
    // whose front is at z 0.22.
    desk.Spot("Item", {{-0.2f, kTableHeight, 0.42f}, 180});
    return desk.Finish(parent, at);
}

Prop AddBath(SceneObject& parent, const Spot& at) {
    PropMaker bath("Bath", Setting::Indoors);
    constexpr float kRim = 0.55f;
    // A tiled box with a white tub sunk in it: the rim round a pale blue water line.
    bath.Add(Stack(B(-0.6f, 0, 0, 0.6f, 0, 0.75f), {{0, 0}, {kRim, 0}}), kTile);
    // The rim's profile starts where the tiles stop, at `kRim`, and its footprint is 2 cm larger
    // all round, so it caps their edge.
    bath.Add(Stack(B(-0.62f, 0, -0.02f, 0.62f, 0, 0.77f), {{kRim, 0}, {kRim + 0.04f, 0}, {kRim + 0.05f, 0.01f}}),
             kWhite);
    // The water is a flat sheet on top of the rim's 5 cm, raised 3 mm; the tub has no modelled
    // inside.
    bath.Add(Block(B(-0.54f, kRim + 0.05f, 0.06f, 0.54f, kRim + 0.053f, 0.69f)), kPoolTile);
    bath.Solid(Rod({0, 0.9f, 0.0f}, {0, 0.9f, 0.12f}, 0.015f), kMetal);  // The tap, on the wall.
    bath.Collide(B(-0.62f, 0, -0.02f, 0.62f, kRim + 0.05f, 0.77f));
    return bath.Finish(parent, at);
}

Prop AddShelf(SceneObject& parent, const Spot& at) {
    PropMaker shelf("Shelf", Setting::Indoors);
    constexpr float kHalf = 0.45f, kDepth = 0.3f, kHeight = 0.9f, kBoard = 0.02f;
    for (const float x : {-kHalf, kHalf - kBoard})
        shelf.Add(Block(B(x, 0, 0, x + kBoard, kHeight, kDepth)), kWoodLight);
    // The boards lie at 0, 0.44 and 0.88, each 2 cm thick. Things on the middle board therefore
    // start at 0.46, and moving the board means moving them as well.
    for (const float y : {0.0f, 0.44f, kHeight - kBoard})
        shelf.Add(Block(B(-kHalf + kBoard, y, 0, kHalf - kBoard, y + kBoard, kDepth)), kWoodLight);
    shelf.Add(Block(B(-kHalf + kBoard, kBoard, 0, kHalf - kBoard, kHeight - kBoard, 0.01f)), kWoodDark);
    shelf.Add(Block(B(-0.38f, kBoard, 0.05f, -0.1f, 0.3f, 0.26f)), kRoofBlue);  // A box of toys.
    shelf.Add(Block(B(0.0f, kBoard, 0.03f, 0.3f, 0.06f, 0.27f)), kRed);         // Magazines.
    shelf.Add(Solids::Lathe({{0, 0}, {0.06f, 0}, {0.07f, 0.1f}, {0.03f, 0.2f}, {0.035f, 0.23f}, {0, 0.23f}}, 8)
                  .Move({-0.25f, 0.46f, 0.15f}),
              kRoofGreen);
    shelf.Add(Block(B(0.1f, 0.46f, 0.1f, 0.3f, 0.62f, 0.13f)), kYellow);  // A photo frame.
    // Raised by its own radius of 0.07, so that the ball rests on the top board.
    shelf.Solid(Solids::Sphere(0.07f, 8, 5).Move({0.25f, kHeight + 0.07f, 0.15f}), kOrange);
    shelf.Collide(B(-kHalf, 0, 0, kHalf, kHeight, kDepth));
    // On the top board at x -0.15, which keeps a thing put there away from the ball at 0.25.
    shelf.Spot("Item", {{-0.15f, kHeight, 0.15f}, 180});
    return shelf.Finish(parent, at);
}

Prop AddFoldingScreen(SceneObject& parent, const Spot& at, int panels) {
    PropMaker screen("Folding screen", Setting::Indoors);
    constexpr float kWidth = 0.6f, kHeight = 1.7f, kFrame = 0.035f, kFold = 18;
    const Color paper = Color::Hex(0xF3EBD6), frame = kWoodDark, reed = Color::Hex(0xB59A6A);
    // The panels zigzag along x from the origin, each turned a little the other way from the last.
    Vec3 hinge{};
    for (int panel = 0; panel < panels; ++panel) {
        const float turn = panel % 2 == 0 ? kFold : -kFold;
        const Quat facing = FromEuler(0, turn, 0);
        // A panel is built flat, with its hinge edge at x 0, and turned only when complete. Its
        // parts are painted one by one because they go to the maker as a single mesh of several
        // colours.
        MeshBuilder leaf = Block(B(0, 0.04f, -kFrame / 2, kFrame, kHeight, kFrame / 2)).Paint(frame);
        leaf.Append(Block(B(kWidth - kFrame, 0.04f, -kFrame / 2, kWidth, kHeight, kFrame / 2)).Paint(frame));
        for (const float y : {0.04f, kHeight - kFrame, 0.62f})
            leaf.Append(Block(B(kFrame, y, -kFrame / 2, kWidth - kFrame, y + kFrame, kFrame / 2)).Paint(frame));
        // The paper is 12 mm thick and the reed band over it 16 mm, so the reed shows 2 mm proud
        // on both faces.
        leaf.Append(Block(B(kFrame, 0.04f + kFrame, -0.006f, kWidth - kFrame, kHeight - kFrame, 0.006f)).Paint(paper));
        // A band of woven reed across the lower part.
        leaf.Append(Block(B(kFrame, 0.2f, -0.008f, kWidth - kFrame, 0.58f, 0.008f)).Paint(reed));
        for (const float x : {0.0f, kWidth})
            leaf.Append(Block(B(x - 0.02f, 0, -0.025f, x + 0.02f, 0.04f, 0.025f)).Paint(frame));
        screen.Add(leaf.Apply(Compose(hinge, facing)));
        // Collision boxes are turned with their panels. One straight box round the whole screen
        // would also block the hollows of the zigzag.
        screen.Collide(Box::Around(hinge + facing * Vec3{kWidth / 2, kHeight / 2, 0}, {kWidth, kHeight, 0.04f}),
                       facing);
        // Moves the hinge to this panel's far edge. At 18 degrees that is about 0.57 along x and
        // 0.19 sideways, and the next panel brings it back to z 0, so four panels span about 2.28.
        hinge += facing * Vec3{kWidth, 0, 0};
    }
    return screen.Finish(parent, at);
}

Prop AddRug(SceneObject& parent, const Spot& at, const Vec2& size, std::uint64_t variant) {
    struct Colouring {
        Color border, field;
    };
    // Border and field are chosen as a pair, so their colours suit each other for any variant.
    static constexpr Colouring kColourings[] = {{kRoofRed.Shaded(0.9f), kCream},
                                                {kNavy.Shaded(1.4f), Color::Hex(0xC9D8EC)},
                                                {kRoofGreen.Shaded(0.85f), Color::Hex(0xE6EFD8)},
                                                {kBlossom.Shaded(0.85f), Color::Hex(0xFBE9EE)}};
    const Colouring& colouring = kColourings[variant % std::size(kColourings)];
    PropMaker rug("Rug", Setting::Indoors);
    constexpr float kThick = 0.012f, kBorder = 0.12f;
    // `size` is the full width and depth, and its y lies along the prop's z.
    const float x = size.x / 2, z = size.y / 2;
    rug.Add(Slab(B(-x, 0, -z, x, kThick, z), 0.004f), colouring.border);
    // The field leaves a border of 0.12 all round, so both sides of `size` must be over 0.24. A
    // rug of 2 by 1.4 gets a field of 1.76 by 1.16.
    rug.Add(Block(B(-x + kBorder, kThick, -z + kBorder, x - kBorder, kThick + 0.002f, z - kBorder)), colouring.field);
    rug.Collide(B(-x, 0, -z, x, kThick, z));
    return rug.Finish(parent, at);
}

Prop AddWallPicture(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    // The number added at the end differs between the seeded makers here, so props given the same
    // seed still start their random sources from different values. The multiplication is unsigned
    // and simply wraps for huge seeds.
    RandomSource random(seed * 7919 + 11);
    PropMaker picture("Wall picture", Setting::Indoors);
    constexpr float low = 1.2f;
    // The height follows from the width drawn: a half width of 0.4 gives a picture 0.6 high, its
    // lower edge fixed at 1.2.
    const float half = random.Float(0.3f, 0.45f), high = low + half * 1.5f;
    constexpr float kFrame = 0.04f, kDepth = 0.03f;
    picture.Add(Block(B(-half, low, 0, half, high, kDepth)), random.Chance(0.5f) ? kWoodDark : kWhite);
    // Sky, a band of hills and the sun (or a moon in a night sky), a hair proud of the frame's face.
    const bool night = random.Chance(0.25f);
    // The horizon lies 35 to 50 percent of the way up. `face` is 1 mm before the frame's block, so
    // that the painted sheets are not lost in it.
    const float inner = half - kFrame, horizon = low + (high - low) * random.Float(0.35f, 0.5f), face = kDepth + 0.001f;
    picture.Add(FrontFace({{-inner, horizon}, {inner, high - kFrame}}, face),
                night ? kNavy.Shaded(1.3f) : Color::Hex(0xBFE3F5));
    picture.Add(FrontFace({{-inner, low + kFrame}, {inner, horizon}}, face),
                random.Pick(std::array{kRoofGreen, kLeaves, kYellow.Shaded(0.9f), kBlossom}));
    // `sun` is half the sun's width. Keeping its centre one and a half times that from the inner
    // edge leaves a strip of sky beside it.
    const float sun = inner * 0.22f, sunX = random.Float(-inner + sun * 1.5f, inner - sun * 1.5f);
    const float sunY = horizon + (high - kFrame - horizon) * 0.55f;
    picture.Add(FrontFace({{sunX - sun, sunY - sun}, {sunX + sun, sunY + sun}}, face + 0.001f),
                night ? kCream : kOrange);
    picture.Collide(B(-half, low, 0, half, high, kDepth));
    return picture.Finish(parent, at);
}

Prop AddHousePlant(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    PropMaker plant("House plant", Setting::Indoors);
    RandomSource random(seed * 7919 + 17);
    // The profile climbs to the rim at 0.3 and comes back down inside to 0.27, where it closes as
    // a bed of soil. The stems start at that height.
    plant.Solid(Solids::Lathe({{0, 0}, {0.12f, 0}, {0.16f, 0.3f}, {0.15f, 0.3f}, {0.13f, 0.27f}, {0, 0.27f}}, 10),
                kBrick);
    AddFoliage(plant, random, {0, 0.27f, 0}, 8, 0.45f, kLeaves);
    // A second, shorter and lighter ring fills the middle. It goes on drawing from the same
    // source, so changing the first ring's count changes this one too.
    AddFoliage(plant, random, {0, 0.27f, 0}, 4, 0.3f, kLeaves.Shaded(1.08f));
    // Measured only after all the leaves are in, because their reach depends on the seed.
    plant.Collide(plant.Bounds());
    return plant.Finish(parent, at);
}

Prop AddFloorLamp(SceneObject& parent, const Spot& at) {
    PropMaker lamp("Floor lamp", Setting::Indoors);
    constexpr float kShadeFoot = 1.32f, kShadeHeight = 0.28f;
    lamp.Add(Solids::Lathe({{0, 0}, {0.16f, 0}, {0.15f, 0.03f}, {0, 0.04f}}, 10), kWoodDark);
    lamp.Add(Rod({0, 0.03f, 0}, {0, kShadeFoot + 0.1f, 0}, 0.014f, 6), kWoodDark);
    lamp.Glow(Solids::Lathe({{0, 0}, {0.2f, 0}, {0.13f, kShadeHeight}, {0, kShadeHeight}}, 12).Move({0, kShadeFoot, 0}),
              kCream);
    // As wide as the foot, 0.16, and not the shade, 0.2: a person beside the lamp is stopped by
    // what stands on the floor.
    lamp.Collide(B(-0.16f, 0, -0.16f, 0.16f, kShadeFoot + kShadeHeight, 0.16f));
    // Halfway up the shade, at 1.46, as a place for a light.
    lamp.Spot("Bulb", {{0, kShadeFoot + kShadeHeight / 2, 0}});
    return lamp.Finish(parent, at);
}

Prop AddTeaThings(SceneObject& parent, const Spot& at) {
    PropMaker tea("Tea things", Setting::Indoors);
    constexpr float kTray = 0.015f;
    tea.Add(Slab(B(-0.2f, 0, -0.13f, 0.2f, kTray, 0.13f), 0.005f), kWoodDark);
    // The kettle: a round body, its lid's knob, a spout and a handle over the top.
    const Vec3 kettle{-0.07f, kTray, 0};
    tea.Add(Solids::Lathe(
                {{0, 0}, {0.08f, 0}, {0.09f, 0.06f}, {0.06f, 0.13f}, {0.02f, 0.14f}, {0.015f, 0.16f}, {0, 0.16f}}, 10)
                .Move(kettle),
            kRoofGreen.Shaded(0.8f));
    tea.Add(Rod(kettle + Vec3{0.07f, 0.04f, 0}, kettle + Vec3{0.14f, 0.11f, 0}, 0.012f, 5), kRoofGreen.Shaded(0.8f));
    // This rod and the next meet 0.2 above the kettle's base and form the handle as a simple peak.
    tea.Add(Rod(kettle + Vec3{-0.05f, 0.12f, 0}, kettle + Vec3{0, 0.2f, 0}, 0.008f, 4), kMetal);
    tea.Add(Rod(kettle + Vec3{0, 0.2f, 0}, kettle + Vec3{0.05f, 0.12f, 0}, 0.008f, 4), kMetal);
    // Two mugs, one with its handle turned toward the kettle.
    for (const Vec3& mug : {Vec3{0.1f, kTray, -0.05f}, Vec3{0.12f, kTray, 0.06f}}) {
        // The sign of z tells the two mugs apart: the one at -0.05 is cream and the other red. Cup
        // and handle use the same test, so they match.
        tea.Add(Solids::Cylinder(0.035f, 0.08f, 10).Move(mug), mug.z < 0 ? kCream : kRoofRed);
        tea.Add(Rod(mug + Vec3{0, 0.02f, 0.04f}, mug + Vec3{0, 0.06f, 0.04f}, 0.008f, 4),
                mug.z < 0 ? kCream : kRoofRed);
    }
    tea.Collide(B(-0.2f, 0, -0.13f, 0.2f, 0.2f, 0.13f));
    return tea.Finish(parent, at);
}

}  // namespace kiramo::Props

namespace kiramo::Props {

namespace {
using namespace Palette;

// Lower corner first, as with B above. It needs a name of its own because unnamed namespaces
// within one file are a single scope.
Box Bx(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

// Indexed by remainder in several props below, so reordering or adding colours repaints them for
// existing seeds and variants.
constexpr Color kToyColors[] = {kRed, kYellow, kBlue, kRoofGreen, kOrange, kBlossom};
}  // namespace

Prop AddKotatsu(SceneObject& parent, const Spot& at, std::uint64_t variant) {
    PropMaker kotatsu("Kotatsu", Setting::Indoors);
    constexpr Color kQuilts[] = {Color::Hex(0xC75B4A), Color::Hex(0x5A7FB5), Color::Hex(0xD9A441)};
    const Color quilt = kQuilts[variant % std::size(kQuilts)];
    constexpr float kHeight = 0.4f, kCushion = 0.08f;
    // The quilt spreads a little wider at the floor than under the top.
    kotatsu.Add(
        Stack(Bx(-0.55f, 0, -0.48f, 0.55f, 0, 0.48f), {{0, 0}, {0.04f, 0}, {0.04f, 0.06f}, {kHeight - 0.03f, 0.08f}}),
        quilt);
    // The upper layer of quilt ends at 0.41, 1 cm above the underside of the table top, so no gap
    // shows where they meet.
    kotatsu.Add(Slab(Bx(-0.42f, kHeight - 0.03f, -0.36f, 0.42f, kHeight + 0.01f, 0.36f), 0.01f), quilt.Shaded(1.15f));
    kotatsu.Add(Slab(Bx(-0.5f, kHeight, -0.42f, 0.5f, kHeight + 0.03f, 0.42f), 0.01f), kWoodLight);
    // A bowl of mandarins on the top.
    kotatsu.Add(Solids::Lathe({{0, 0}, {0.06f, 0}, {0.1f, 0.05f}, {0, 0.05f}}, 8).Move({-0.1f, kHeight + 0.03f, 0.05f}),
                kCream);
    // Heights are measured from the table top, which `kHeight` plus 0.03 then adds. The third
    // fruit sits highest, on the other two.
    for (const Vec3& orange : {Vec3{-0.12f, 0.06f, 0.04f}, Vec3{-0.07f, 0.07f, 0.07f}, Vec3{-0.1f, 0.1f, 0.05f}})
        kotatsu.Add(Solids::Sphere(0.035f, 6, 4).Move(orange + Vec3{0, kHeight + 0.03f, 0}), kOrange);
    kotatsu.Collide(Bx(-0.55f, 0, -0.48f, 0.55f, kHeight + 0.03f, 0.48f));
    // A box for the bowl alone, 0.1 to each side of its centre. It is high enough for the topmost
    // fruit, which reaches 0.135 above the table.
    kotatsu.Collide(Bx(-0.2f, kHeight + 0.03f, -0.05f, 0.0f, kHeight + 0.17f, 0.15f));
    // Further out than at the low table, because the quilt spreads to 0.55 by 0.48. A cushion
    // reaches 0.25 inward, so its edge at 0.53 or 0.61 stays clear.
    const Spot places[] = {{{0, 0, -0.78f}, 0}, {{0, 0, 0.78f}, 180}, {{-0.86f, 0, 0}, 90}, {{0.86f, 0, 0}, 270}};
    for (int seat = 0; seat < 4; ++seat) {
        const Vec3 middle = places[seat].position;
        kotatsu.Solid(Slab(Box::Around(middle + kUp * (kCushion / 2), {0.5f, kCushion, 0.5f}), 0.035f),
                      seat % 2 ? kCream.Shaded(0.95f) : quilt.Shaded(0.8f));
        kotatsu.Spot(fmt::format("Seat {}", seat + 1), {middle + kUp * kCushion, places[seat].yaw});
    }
    kotatsu.Spot("Item", {{0.2f, kHeight + 0.03f, 0.1f}});
    return kotatsu.Finish(parent, at);
}

Prop AddBeanbag(SceneObject& parent, const Spot& at, std::uint64_t variant) {
    PropMaker bag("Beanbag", Setting::Indoors);
    const Color cover = kToyColors[variant % std::size(kToyColors)].Shaded(1.05f);
    // A squashed ball, slumped lower at the front where one sits in it.
    MeshBuilder body = Solids::Sphere(1, 10, 6).Scale({0.42f, 0.3f, 0.4f});
    // Centred at 0.28 with a half height of 0.3, the ball dips 2 cm below the floor before it is
    // handed to Grounded.
    body.Move({0, 0.28f, 0});
    bag.Add(Grounded(std::move(body)).Paint(cover));
    bag.Add(Solids::Sphere(1, 8, 4).Scale({0.36f, 0.2f, 0.2f}).Move({0, 0.46f, -0.2f}), cover.Shaded(0.92f));
    bag.Collide(Bx(-0.4f, 0, -0.38f, 0.4f, 0.5f, 0.38f));
    // The raised back gets its own box above the seat's, ending at z -0.02, so the seat spot at z
    // 0.1 stays open.
    bag.Collide(Bx(-0.4f, 0.5f, -0.4f, 0.4f, 0.66f, -0.02f));
    bag.Spot("Seat", {{0, 0.5f, 0.1f}});
    return bag.Finish(parent, at);
}

Prop AddToyBox(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 7919 + 23);
    PropMaker box("Toy box", Setting::Indoors);
    const Color paint = random.Pick(std::array{kRoofBlue.Shaded(1.2f), kYellow, kRoofGreen.Shaded(1.2f)});
    box.Add(Stack(Bx(-0.4f, 0, 0.02f, 0.4f, 0, 0.5f), {{0, 0}, {0.45f, 0}}), paint);
    box.Add(Block(Bx(-0.41f, 0.3f, 0.5f, 0.41f, 0.34f, 0.51f)), kWhite);  // A painted band round its front.
    // Its lid stands open against the wall.
    box.Add(Slab(Bx(-0.42f, 0.45f, 0, 0.42f, 0.95f, 0.03f), 0.01f), paint.Shaded(0.9f));
    // The toys heaped in it: a ball, blocks and a bear's head.
    box.Add(Solids::Sphere(0.1f, 8, 6).Move({-0.2f, 0.48f, 0.3f}), random.Pick(std::array{kRed, kOrange}));
    // The toys' centres are close to the box's edge at 0.45, so their lower parts sink into it and
    // they look heaped. The blocks' small random turns keep them from lying in a row.
    for (int block = 0; block < 3; ++block) {
        const float x = -0.02f + 0.12f * static_cast<float>(block);
        // Three neighbouring colours, starting from the seed, so the blocks in one box differ from
        // one another.
        box.Add(Solids::Cuboid({0.09f, 0.09f, 0.09f}).Turn({0, random.Float(-30, 30), 0}).Move({x, 0.47f, 0.18f}),
                kToyColors[(seed + static_cast<std::uint64_t>(block)) % std::size(kToyColors)]);
    }
    box.Add(Solids::Sphere(0.09f, 8, 5).Move({0.25f, 0.5f, 0.32f}), Color::Hex(0xB58355));
    for (const float x : {0.19f, 0.31f})
        box.Add(Solids::Sphere(0.035f, 6, 4).Move({x, 0.58f, 0.32f}), Color::Hex(0xB58355));
    box.Collide(Bx(-0.4f, 0, 0.02f, 0.4f, 0.45f, 0.5f));
    box.Collide(Bx(-0.42f, 0.45f, 0, 0.42f, 0.95f, 0.03f));
    // Covers the heap above the box's edge. The bear's ears are its highest part, at 0.58 plus
    // 0.035, just under 0.62.
    box.Collide(Bx(-0.4f, 0.45f, 0.05f, 0.4f, 0.62f, 0.5f));
    return box.Finish(parent, at);
}

Prop AddBuildingBlocks(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 7919 + 29);
    PropMaker blocks("Building blocks", Setting::Indoors);
    constexpr float kMat = 0.01f, kSide = 0.1f;
    blocks.Add(Slab(Bx(-0.6f, 0, -0.5f, 0.6f, kMat, 0.5f), 0.003f), Color::Hex(0xBFE0C8));
    // Takes the place of a block's underside above the mat, so stacking is whole multiples of
    // `kSide`. Inside it, `at` means this place and hides the prop's own spot.
    const auto block = [&](const Vec3& at, float turn, int color) {
        // The colour number can come from a seed cut down to an int and be negative. Made unsigned
        // first, it still gives a valid index.
        blocks.Add(Solids::Cuboid({kSide, kSide, kSide}).Turn({0, turn, 0}).Move(at + kUp * (kMat + kSide / 2)),
                   kToyColors[static_cast<std::size_t>(color) % std::size(kToyColors)]);
    };
    // A tower of five, a low wall of three and a few strewn about.
    for (int level = 0; level < 5; ++level) block({-0.25f, kSide * static_cast<float>(level), -0.1f}, 0, level);
    for (int brick = 0; brick < 3; ++brick) block({0.05f + 0.1f * static_cast<float>(brick), 0, 0.15f}, 0, brick + 2);
    // One more block on the middle brick of the wall, which is at x 0.15.
    block({0.15f, kSide, 0.15f}, 0, 5);
    // Even blocks fall behind the tower and wall, at z -0.35 to -0.2, and odd ones in front, at
    // 0.15 to 0.3.
    for (int loose = 0; loose < 4; ++loose)
        block({random.Float(-0.45f, 0.45f), 0, random.Float(-0.35f, -0.2f) + 0.5f * static_cast<float>(loose % 2)},
              random.Float(0, 90), loose + static_cast<int>(seed));
    // The whole mat is blocked to two blocks' height, enough for the wall and its extra brick.
    // Only the tower, five blocks high, needs a box of its own.
    blocks.Collide(Bx(-0.6f, 0, -0.5f, 0.6f, kMat + 2 * kSide, 0.5f));
    blocks.Collide(Bx(-0.3f, kMat, -0.15f, -0.2f, kMat + 5 * kSide, -0.05f));
    return blocks.Finish(parent, at);
}

Prop AddGuitar(SceneObject& parent, const Spot& at) {
    PropMaker guitar("Guitar", Setting::Indoors);
    // The stand's feet and its rest, and the guitar leaning back on it toward the wall.
    guitar.Add(Rod({-0.18f, 0.01f, 0.35f}, {0.18f, 0.01f, 0.35f}, 0.012f, 4), kNavy.Shaded(0.5f));
    guitar.Add(Rod({0, 0.01f, 0.35f}, {0, 0.01f, 0.08f}, 0.012f, 4), kNavy.Shaded(0.5f));
    guitar.Add(Rod({0, 0.01f, 0.08f}, {0, 0.75f, 0.12f}, 0.012f, 4), kNavy.Shaded(0.5f));
    MeshBuilder body;
    // A cylinder stands upright by default, so a quarter turn about x makes its flat end the
    // front. At z 0.05 and 0.1 thick it ends at 0.15, and the dark sound hole starts just before
    // that.
    body.Append(Solids::Cylinder(0.19f, 0.1f, 12).Turn({90, 0, 0}).Move({0, 0.24f, 0.05f}).Paint(Color::Hex(0xD7A15E)));
    body.Append(Solids::Cylinder(0.15f, 0.1f, 12).Turn({90, 0, 0}).Move({0, 0.5f, 0.05f}).Paint(Color::Hex(0xD7A15E)));
    body.Append(Solids::Cylinder(0.05f, 0.01f, 10).Turn({90, 0, 0}).Move({0, 0.42f, 0.155f}).Paint(kNavy.Shaded(0.4f)));
    body.Append(Solids::Cuboid({0.06f, 0.5f, 0.03f}).Move({0, 0.85f, 0.1f}).Paint(kWoodDark));
    body.Append(Solids::Cuboid({0.09f, 0.16f, 0.03f}).Move({0, 1.16f, 0.1f}).Paint(kWoodDark.Shaded(0.8f)));
    // The guitar is assembled upright and leaned back as one piece, so its parts keep their places
    // relative to each other. It is moved onto the stand only after the turn.
    guitar.Add(body.Turn({-12, 0, 0}).Move({0, 0.04f, 0.22f}));
    guitar.Collide(Bx(-0.2f, 0, 0.02f, 0.2f, 1.3f, 0.4f));
    return guitar.Finish(parent, at);
}

Prop AddSchoolBag(SceneObject& parent, const Spot& at, std::uint64_t variant) {
    PropMaker bag("School bag", Setting::Indoors);
    constexpr Color kColors[] = {kRed, Color::Hex(0x3A3A48), Color::Hex(0x8A5A9E), kRoofBlue, Color::Hex(0xB5652E)};
    const Color leather = kColors[variant % std::size(kColors)];
    bag.Add(Slab(Bx(-0.15f, 0, -0.1f, 0.15f, 0.34f, 0.1f), 0.03f), leather);
    // Its flap over the top and down the front, with a clasp.
    bag.Add(Slab(Bx(-0.155f, 0.1f, 0.1f, 0.155f, 0.35f, 0.12f), 0.01f), leather.Shaded(0.88f));
    bag.Add(Block(Bx(-0.025f, 0.12f, 0.12f, 0.025f, 0.16f, 0.13f)), kYellow);
    bag.Add(Rod({-0.1f, 0.3f, -0.1f}, {-0.1f, 0.05f, -0.11f}, 0.015f, 4), leather.Shaded(0.7f));
    bag.Add(Rod({0.1f, 0.3f, -0.1f}, {0.1f, 0.05f, -0.11f}, 0.015f, 4), leather.Shaded(0.7f));
    bag.Collide(Bx(-0.15f, 0, -0.1f, 0.15f, 0.34f, 0.12f));
    return bag.Finish(parent, at);
}

Prop AddBicycleHelmet(SceneObject& parent, const Spot& at) {
    PropMaker helmet("Bicycle helmet", Setting::Indoors);
    // The scaling makes the round shell oval: a radius of 0.16 becomes 0.144 across and 0.184 from
    // front to back.
    helmet.Add(Solids::Lathe({{0, 0.17f}, {0.08f, 0.16f}, {0.14f, 0.1f}, {0.16f, 0.02f}, {0.13f, 0}, {0, 0}}, 10)
                   .Scale({0.9f, 1, 1.15f}),
               kRoofBlue.Shaded(1.25f));
    for (const float x : {-0.05f, 0.05f})
        helmet.Add(Block(Bx(x - 0.012f, 0.12f, -0.14f, x + 0.012f, 0.168f, 0.14f)), kNavy.Shaded(0.6f));
    helmet.Collide(Bx(-0.15f, 0, -0.18f, 0.15f, 0.17f, 0.18f));
    return helmet.Finish(parent, at);
}

Prop AddPlantStand(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 7919 + 31);
    PropMaker stand("Plant stand", Setting::Indoors);
    constexpr float kHeights[] = {0.25f, 0.55f, 0.85f};
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is 0.14 further back than the one beneath, and shelves are 0.16 deep, so they
        // overlap by only 2 cm and leave the plants below room to grow.
        const float height = kHeights[tier], front = 0.5f - 0.14f * static_cast<float>(tier);
        stand.Add(Slab(Bx(-0.4f, height - 0.025f, front - 0.16f, 0.4f, height, front), 0.006f), kWoodLight);
        // A pot with leaves on each shelf, greener or in flower.
        const Vec3 pot{random.Float(-0.15f, 0.15f), height, front - 0.08f};
        stand.Add(Solids::Lathe({{0, 0}, {0.05f, 0}, {0.07f, 0.12f}, {0, 0.12f}}, 8).Move(pot), kBrick);
        for (int leaf = 0; leaf < 5; ++leaf) {
            const float turn = 72.0f * static_cast<float>(leaf) + random.Float(-15, 15);
            // The leaf is shaped at the origin, turned, and then pushed 6 cm along the same
            // heading, so the five fan out from the pot instead of crossing in its middle.
            stand.Add(Solids::Sphere(1, 4, 2)
                          .Scale({0.04f, 0.012f, 0.1f})
                          .Turn({-25, turn, 0})
                          .Move(pot + Vec3{0, 0.15f, 0} + FromEuler(0, turn, 0) * Vec3{0, 0, 0.06f}),
                      kLeaves);
        }
        // The lowest pot gets a yellow flower, the top one a pink one, and the middle one stays
        // green.
        if (tier != 1) stand.Add(Solids::Sphere(0.035f, 6, 4).Move(pot + Vec3{0, 0.2f, 0}), tier ? kBlossom : kYellow);
    }
    for (const float x : {-0.38f, 0.35f}) {
        // The front legs carry only the lowest shelf; the back pair runs up to the highest. Front
        // legs of full height would stand before the upper shelves.
        stand.Add(Post(Bx(x, 0, 0.46f, x + 0.03f, kHeights[0], 0.49f)), kWoodDark);
        stand.Add(Post(Bx(x, 0, 0.02f, x + 0.03f, kHeights[2], 0.05f)), kWoodDark);
    }
    stand.Collide(Bx(-0.4f, 0, 0, 0.4f, kHeights[2] + 0.25f, 0.5f));
    return stand.Finish(parent, at);
}

Prop AddPhotoFrames(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 7919 + 37);
    PropMaker frames("Photo frames", Setting::Indoors);
    for (int frame = 0; frame < 3; ++frame) {
        const float x = -0.2f + 0.2f * static_cast<float>(frame), half = random.Float(0.06f, 0.08f);
        // The middle frame is an upright picture and the outer two are squatter. The tallest
        // possible is 0.08 times 2.2, or 0.176, which fits the collision box of 0.18.
        const float high = half * (frame == 1 ? 2.2f : 1.6f);
        MeshBuilder photo = Block(Bx(-half, 0, -0.01f, half, high, 0.01f)).Paint(frame % 2 ? kWhite : kWoodDark);
        // The picture: sky, and a family of round heads against it.
        photo.Append(
            FrontFace({{-half + 0.012f, 0.012f}, {half - 0.012f, high - 0.012f}}, 0.011f).Paint(Color::Hex(0xBFE3F5)));
        // The heads stand at minus half, zero and plus half of `half`, so they spread with the
        // frame. They lie 1 mm before the sky, which is itself 1 mm before the frame.
        for (int head = 0; head < 3; ++head) {
            const float hx = -half * 0.5f + half * 0.5f * static_cast<float>(head);
            photo.Append(FrontFace({{hx - 0.015f, high * 0.3f}, {hx + 0.015f, high * 0.3f + 0.03f}}, 0.012f)
                             .Paint(Color::Hex(0xF3CFB0)));
        }
        // Tilted back by 8 degrees, as if on a strut, with a small random turn so that the row
        // does not look lined up.
        frames.Add(photo.Turn({-8, random.Float(-15, 15), 0}).Move({x, 0, 0}));
    }
    frames.Collide(Bx(-0.3f, 0, -0.04f, 0.3f, 0.18f, 0.04f));
    return frames.Finish(parent, at);
}

Prop AddDrawingsBoard(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 7919 + 41);
    PropMaker board("Drawings board", Setting::Indoors);
    constexpr float kLow = 1.0f, kHigh = 1.9f, kHalf = 0.9f, kDepth = 0.02f;
    board.Add(Block(Bx(-kHalf, kLow, 0, kHalf, kHigh, kDepth)), kWoodLight);
    board.Add(FrontFace({{-kHalf + 0.04f, kLow + 0.04f}, {kHalf - 0.04f, kHigh - 0.04f}}, kDepth + 0.001f),
              Color::Hex(0xC99A66));
    // Two rows of drawings: a sun, a house, a stick family, each on paper of its own colour.
    constexpr Color kPapers[] = {kWhite, Color::Hex(0xFFF4C2), Color::Hex(0xDDEFFF), Color::Hex(0xFFE0E8)};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column) {
            // Drawings are 0.26 wide at a pitch of 0.35. Two neighbours shifted 0.03 toward each
            // other still have 0.03 between them, so the paper never overlaps.
            const float x = -kHalf + 0.2f + 0.35f * static_cast<float>(column) + random.Float(-0.03f, 0.03f);
            const float y = kLow + 0.1f + 0.4f * static_cast<float>(row) + random.Float(-0.02f, 0.02f);
            const float face = kDepth + 0.002f + 0.001f * static_cast<float>(column % 2);
            // Adding the row shifts the colours by one, so a drawing differs from those beside,
            // above and below it.
            board.Add(FrontFace({{x - 0.13f, y}, {x + 0.13f, y + 0.3f}}, face),
                      kPapers[(column + row) % std::size(kPapers)]);
            const Color crayon = random.Pick(kToyColors);
            board.Add(FrontFace({{x - 0.07f, y + 0.05f}, {x + 0.05f, y + 0.15f}}, face + 0.001f), crayon);
            board.Add(FrontFace({{x + 0.04f, y + 0.19f}, {x + 0.1f, y + 0.25f}}, face + 0.001f),
                      random.Chance(0.5f) ? kOrange : kYellow);
            board.Add(FrontFace({{x - 0.12f, y + 0.01f}, {x + 0.12f, y + 0.04f}}, face + 0.001f), kRoofGreen);
        }
    board.Collide(Bx(-kHalf, kLow, 0, kHalf, kHigh, kDepth));
    return board.Finish(parent, at);
}

Prop AddChoreChart(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 7919 + 43);
    PropMaker chart("Chore chart", Setting::Indoors);
    constexpr float kLow = 1.05f, kHigh = 1.75f, kHalf = 0.4f, kDepth = 0.01f;
    chart.Add(Block(Bx(-kHalf, kLow, 0, kHalf, kHigh, kDepth)), kWhite);
    chart.Add(FrontFace({{-kHalf + 0.02f, kHigh - 0.12f}, {kHalf - 0.02f, kHigh - 0.02f}}, kDepth + 0.001f), kRoofBlue);
    // A row for each child, a column for each day, a sticker where a chore is done.
    constexpr int kRows = 6, kDays = 7;
    for (int row = 0; row < kRows; ++row) {
        // Rows climb from the bottom. The sixth ends at 1.565, below the blue heading that starts
        // at 1.63, so another row would need new spacing.
        const float y = kLow + 0.03f + 0.085f * static_cast<float>(row);
        chart.Add(FrontFace({{-kHalf + 0.03f, y}, {-kHalf + 0.16f, y + 0.06f}}, kDepth + 0.001f),
                  kToyColors[static_cast<std::size_t>(row) % std::size(kToyColors)].Shaded(1.2f));
        for (int day = 0; day < kDays; ++day) {
            // About two days in five stay empty. A skipped day also skips the draw for the
            // sticker's colour, so each result shifts what later days draw.
            if (!random.Chance(0.6f)) continue;
            // The seventh sticker ends at 0.345, inside the chart's edge at 0.4.
            const float x = -kHalf + 0.22f + 0.08f * static_cast<float>(day);
            chart.Add(FrontFace({{x, y + 0.01f}, {x + 0.045f, y + 0.055f}}, kDepth + 0.001f),
                      random.Chance(0.5f) ? kYellow : kRed);
        }
    }
    chart.Collide(Bx(-kHalf, kLow, 0, kHalf, kHigh, kDepth));
    return chart.Finish(parent, at);
}

Prop AddShoeRack(SceneObject& parent, const Spot& at, std::uint64_t seed) {
    RandomSource random(seed * 7919 + 47);
    PropMaker rack("Shoe rack", Setting::Indoors);
    constexpr float kHalf = 0.6f, kDepth = 0.32f;
    for (const float height : {0.12f, 0.42f})
        rack.Add(Slab(Bx(-kHalf, height - 0.025f, 0, kHalf, height, kDepth), 0.005f), kWoodLight);
    for (const float x : {-kHalf, kHalf - 0.03f})
        rack.Add(Post(Bx(x, 0, 0.01f, x + 0.03f, 0.42f, kDepth - 0.01f)), kWoodDark);
    // Pairs of shoes on both shelves, and a few left on the floor before it, small ones and big.
    const auto pair = [&](float x, float height, float z, float size, float turn) {
        // Drawn once before the loop, so the left and right shoe match.
        const Color color = random.Pick(std::array{kRed, kRoofBlue, kWhite, kYellow, kNavy, kBlossom});
        for (const float side : {-1.0f, 1.0f}) {
            MeshBuilder shoe = Slab(Bx(-0.04f * size, 0, -0.1f * size, 0.04f * size, 0.06f * size, 0.1f * size), 0.02f);
            // `size` scales the shoes and the space between them alike: at 1 they are 0.08 wide
            // with centres 0.11 apart, which leaves a gap of 0.03.
            rack.Add(shoe.Turn({0, turn, 0}).Move({x + side * 0.055f * size, height, z}), color);
        }
    };
    for (int shoe = 0; shoe < 4; ++shoe) {
        const float x = -0.42f + 0.28f * static_cast<float>(shoe);
        pair(x, 0.42f, 0.16f, random.Float(0.7f, 1.0f), 0);
        // The lower row is shifted by 5 cm, so its pairs do not stand exactly beneath those above.
        pair(x + 0.05f, 0.12f, 0.16f, random.Float(0.8f, 1.15f), 0);
    }
    for (int shoe = 0; shoe < 3; ++shoe)
        pair(-0.4f + 0.4f * static_cast<float>(shoe), 0, 0.55f, random.Float(0.7f, 1.1f), random.Float(-20, 20));
    // Reaches over the shoes on the top shelf, which stand at most 0.06 high on a board at 0.42.
    rack.Collide(Bx(-kHalf, 0, 0, kHalf, 0.5f, kDepth));
    // A low box for the shoes on the floor. The largest, at size 1.1, is 0.066 high, just under
    // its 0.07.
    rack.Collide(Bx(-0.7f, 0, kDepth, 0.7f, 0.07f, 0.75f));
    return rack.Finish(parent, at);
}

}  // namespace kiramo::Props
