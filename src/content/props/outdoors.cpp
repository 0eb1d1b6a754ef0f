/*
 * Builds the props of parks, shrines, chapels, beaches, harbours and streets out of simple solids.
 * Each function fills a PropMaker with coloured meshes, plain boxes to collide with and named
 * spots for people or things, and Finish then places the result under the parent. Sizes are in
 * metres, with y up and the prop's own origin at ground level, or at the water line for the boat
 * and the buoy. What is drawn and what is solid are mostly given separately, so a change to a mesh
 * usually needs the same change in its Collide box and its spots. The seesaw alone makes a second
 * prop, its board, as a child of the first.
 */
#include "content/props/outdoors.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop_maker.h"
#include "platform/math/random.h"

namespace kiramo::Props {

namespace {
using namespace Palette;

/// The shrine's vermilion, between the palette's red and orange.
const Color kVermilion = kRed * 0.45f + kOrange * 0.55f;
const Color kIron = kNavy.Shaded(0.45f);
const Color kStone = kConcrete.Shaded(0.88f);

// The smaller corner comes first, then the larger. Where the box goes to Stack, both heights are
// 0, because the layers listed beside it give the heights.
Box B(float x0, float y0, float z0, float x1, float y1, float z1) {
    return {{x0, y0, z0}, {x1, y1, z1}};
}

/// Lays a flat outline drawn in (z, y) along x, `width` thick and centred on `x`: the side of a bench, a ladder.
MeshBuilder SideProfile(const std::vector<Vec2>& outline, float width, float x) {
    // The matrix swaps x and z and then shifts along x. An outline point (0.25, 0) with x = 0.75
    // ends up at z = 0.25 on the ground, in the plane x = 0.75, and the thickness runs along x.
    return Solids::Extrude(outline, width, 0)
        .Apply(Mat4(Vec4{0, 0, 1, 0}, Vec4{0, 1, 0, 0}, Vec4{1, 0, 0, 0}, Vec4{x, 0, 0, 1}));
}

/// A ladder of two rails and rungs between two points on the ground and up high.
void AddLadder(PropMaker& prop, const Vec3& foot, const Vec3& top, float halfWidth, int rungs, const Color& color) {
    // The ladder is only drawn. Each caller adds its own Collide box over it.
    for (const float side : {-halfWidth, halfWidth})
        prop.Add(Grounded(Rod(foot + Vec3{side, 0, 0}, top + Vec3{side, 0, 0}, 0.025f, 5)), color);
    for (int rung = 1; rung <= rungs; ++rung) {
        // Divided by one more than the count, so no rung falls on the foot or the top. Four rungs
        // up to a deck of 1.4 m come at 0.28, 0.56, 0.84 and 1.12 m.
        const Vec3 at = glm::mix(foot, top, static_cast<float>(rung) / static_cast<float>(rungs + 1));
        prop.Add(Rod(at - Vec3{halfWidth, 0, 0}, at + Vec3{halfWidth, 0, 0}, 0.018f, 4), color);
    }
}
}  // namespace

Prop AddParkBench(SceneObject& parent, const Spot& at) {
    PropMaker bench("Park bench", Setting::Outdoors);
    constexpr float kHalf = 0.8f;
    // The iron ends: a front leg, a back leg that rises into the back's support, and an arm.
    const std::vector<Vec2> end = {{0.25f, 0},    {0.3f, 0},      {0.26f, 0.4f},   {0.28f, 0.62f},  {0.24f, 0.64f},
                                   {0.2f, 0.42f}, {-0.16f, 0.4f}, {-0.24f, 0.85f}, {-0.29f, 0.85f}, {-0.22f, 0.4f},
                                   {-0.26f, 0},   {-0.21f, 0},    {-0.17f, 0.36f}, {0.21f, 0.36f}};
    for (const float x : {-kHalf + 0.05f, kHalf - 0.05f}) bench.Add(SideProfile(end, 0.05f, x), kIron);
    // The slats are 9.5 cm deep and start every 11.5 cm, which leaves gaps of 2 cm. The last ends
    // at z = 0.24, within the iron ends.
    for (int slat = 0; slat < 4; ++slat) {
        const float z = -0.2f + 0.115f * static_cast<float>(slat);
        bench.Add(Slab(B(-kHalf, kSeatHeight - 0.035f, z, kHalf, kSeatHeight, z + 0.095f), 0.008f), kWoodLight);
    }
    for (int slat = 0; slat < 2; ++slat) {
        // Made about its own middle and tilted there before it is moved. Turned after the move, it
        // would swing round the bench's origin and leave its support. The negative angle leans the
        // top toward -z, the back of the bench.
        MeshBuilder back = Slab(B(-kHalf, -0.05f, -0.015f, kHalf, 0.05f, 0.015f), 0.008f);
        bench.Add(back.Turn({-12, 0, 0}).Move({0, 0.58f + 0.16f * static_cast<float>(slat), -0.22f - 0.03f * slat}),
                  kWoodLight);
    }
    // Solid from the ground up to the seat, so nobody can pass beneath the slats. The back has a
    // thinner box of its own, which leaves the seat free above.
    bench.Collide(B(-kHalf, 0, -0.26f, kHalf, kSeatHeight, 0.3f));
    bench.Collide(B(-kHalf, kSeatHeight, -0.3f, kHalf, 0.85f, -0.18f));
    for (const float x : {-kHalf + 0.05f, kHalf - 0.05f})
        bench.Collide(B(x - 0.025f, kSeatHeight, -0.2f, x + 0.025f, 0.65f, 0.3f));  // The arms.
    for (int seat = 0; seat < 3; ++seat)
        bench.Spot(fmt::format("Seat {}", seat + 1), {{-0.5f + 0.5f * static_cast<float>(seat), kSeatHeight, 0.0f}});
    return bench.Finish(parent, at);
}

Prop AddSlide(SceneObject& parent, const Spot& at) {
    PropMaker slide("Slide", Setting::Outdoors);
    constexpr float kDeck = 1.4f, kHalf = 0.3f, kDeckThickness = 0.06f;
    const Box deck = B(-kHalf - 0.05f, kDeck - kDeckThickness, -0.55f, kHalf + 0.05f, kDeck, 0.1f);
    slide.Solid(Slab(deck, 0.01f), kYellow);
    for (const float x : {-kHalf, kHalf - 0.05f})
        for (const float z : {-0.55f, 0.05f}) slide.Add(Post(B(x, 0, z, x + 0.05f, kDeck + 0.6f, z + 0.05f)), kBlue);
    for (const float x : {-kHalf - 0.05f, kHalf + 0.02f})
        slide.Add(Block(B(x, kDeck + 0.5f, -0.55f, x + 0.03f, kDeck + 0.56f, 0.1f)), kBlue);  // The hand rails.
    // One block stands for the whole tower, from the ground to the rails at 2.0 m. The spot "Seat"
    // lies inside it, at the front of the deck.
    slide.Collide(B(-kHalf - 0.05f, 0, -0.55f, kHalf + 0.05f, kDeck + 0.6f, 0.1f));
    AddLadder(slide, {0, 0, -1.15f}, {0, kDeck, -0.55f}, kHalf - 0.05f, 4, kBlue);
    slide.Collide(B(-kHalf, 0, -1.17f, kHalf, kDeck, -0.55f));
    // The chute: a slope of yellow between raised sides, running out flat at the bottom.
    const Vec3 top{0, kDeck, 0.1f}, bottom{0, 0.35f, 2.6f};
    const float length = glm::distance(top, bottom);
    // The fall is 1.05 m over a run of 2.5 m, which gives about 22.8 degrees and a length of about
    // 2.71 m. Both follow from the two end points, so moving either point refits the chute and its
    // collider.
    const float slope = Degrees(std::atan2(top.y - bottom.y, bottom.z - top.z));
    // Modelled lying flat, its sliding surface at y = 0 and its upper end at the origin. The turn
    // then tips the far end down about that upper end, and the move sets it on the edge of the
    // deck. The order matters: turn first, then move.
    MeshBuilder chute = Slab(B(-kHalf, -0.04f, 0, kHalf, 0, length), 0.01f).Paint(kRed);
    chute.Append(Block(B(-kHalf - 0.04f, -0.04f, 0, -kHalf, 0.15f, length)).Paint(kRed.Shaded(0.9f)));
    chute.Append(Block(B(kHalf, -0.04f, 0, kHalf + 0.04f, 0.15f, length)).Paint(kRed.Shaded(0.9f)));
    slide.Add(chute.Turn({slope, 0, 0}).Move(top));
    // Its top is at 0.35, the height of the chute's lower end, so the slide goes on without a
    // step.
    const Box runOut = B(-kHalf - 0.04f, 0.31f, bottom.z, kHalf + 0.04f, 0.35f, bottom.z + 0.5f);
    slide.Add(Slab(runOut, 0.01f), kRed);
    for (const float x : {-kHalf, kHalf - 0.05f})
        slide.Add(Post(B(x, 0, bottom.z + 0.4f, x + 0.05f, 0.31f, bottom.z + 0.45f)), kBlue);
    // The chute reaches from 0.04 below its surface to 0.15 above it at the sides: 0.19 in all,
    // with its middle 0.055 up. The box is therefore level with the tops of the sides and fills
    // the space between them.
    slide.Collide(Box::Around((top + bottom) / 2.0f + Vec3{0, 0.055f, 0}, {2 * kHalf + 0.08f, 0.19f, length}),
                  FromEuler(slope, 0, 0));
    // Taken down to the ground, so that nothing can get in under the run-out.
    slide.Collide({{runOut.min.x, 0, runOut.min.z}, runOut.max});
    slide.Spot("Use", {{0, 0, -1.5f}});
    slide.Spot("Seat", {{0, kDeck, -0.1f}});
    return slide.Finish(parent, at);
}

Prop AddSeesaw(SceneObject& parent, const Spot& at) {
    PropMaker seesaw("Seesaw", Setting::Outdoors);
    // Each pair is a height and how far the sides are drawn in there. The stand is 0.4 by 0.3 m at
    // the ground and 0.2 by 0.1 m at the top.
    seesaw.Solid(Stack(B(-0.2f, 0, -0.15f, 0.2f, 0, 0.15f), {{0, 0}, {kSeesawPivot - 0.05f, 0.1f}}), kBlue);
    seesaw.Add(Rod({-0.22f, kSeesawPivot - 0.05f, 0}, {0.22f, kSeesawPivot - 0.05f, 0}, 0.05f, 8), kMetal);
    // A tyre set in the ground under each end, for the end that comes down to land on.
    for (const float z : {kSeesawHalfLength - 0.12f, -(kSeesawHalfLength - 0.12f)})
        seesaw.Solid(Solids::Lathe({{0, 0}, {0.16f, 0}, {0.2f, 0.05f}, {0.16f, 0.1f}, {0, 0.1f}}, 10).Move({0, 0, z}),
                     kIron);
    // Where the riders' feet come down, beside each end.
    const float seatAlong = kSeesawHalfLength - 0.2f;
    // The angles turn each rider to face the middle: 180 looks toward -z from the +z end, and 0
    // looks toward +z from the other.
    seesaw.Spot("End 1", {{0, 0, seatAlong + 0.5f}, 180});
    seesaw.Spot("End 2", {{0, 0, -seatAlong - 0.5f}, 0});
    // The stand is finished before the board is begun, because the board is made as a child of the
    // object that this returns.
    Prop prop = seesaw.Finish(parent, at);

    // The board, on the rod: its own object, turned so that its forward runs along the rod, about which it tips. Its
    // length runs along its x, the +z end of the seesaw at its -x.
    PropMaker board(std::string(kSeesawBoard), Setting::Outdoors);
    MeshBuilder plank = Slab(
        B(-kSeesawHalfLength, -kSeesawThickness / 2, -0.14f, kSeesawHalfLength, kSeesawThickness / 2, 0.14f), 0.01f);
    plank.Paint(kYellow);
    // The handles are 0.3 m nearer the middle than the riders' places, so each rider faces a
    // handle within reach.
    const float handle = kSeesawHalfLength - 0.5f;
    for (const float x : {-handle, handle}) {
        plank.Append(Rod({x, 0, -0.14f}, {x, 0.3f, -0.14f}, 0.02f, 5).Paint(kRed));
        plank.Append(Rod({x, 0, 0.14f}, {x, 0.3f, 0.14f}, 0.02f, 5).Paint(kRed));
        plank.Append(Rod({x, 0.3f, -0.16f}, {x, 0.3f, 0.16f}, 0.02f, 5).Paint(kRed));
    }
    board.Add(plank);
    board.Collide(Box::Around({}, {2 * kSeesawHalfLength, kSeesawThickness, 0.32f}));
    for (const float x : {-handle, handle}) board.Collide(Box::Around({x, 0.17f, 0}, {0.05f, 0.3f, 0.36f}));
    // The quarter turn lays the board's x along the seesaw's length and its z along the rod. The
    // rest tilt is multiplied on the right, so it acts about the board's own z, which is the rod.
    // On the left it would act about the stand's z and roll the board sideways.
    Prop made = board.Finish(prop.object, {{0, kSeesawPivot, 0}, 90});
    // At rest with its +z end down on the tyre.
    made.object.transform.SetLocalRotation(made.object.transform.LocalRotation() * FromEuler(0, 0, SeesawRestTilt()));
    // Children of the board and not of the stand, so the places tip with it. Place 1 is at -x, the
    // +z end where "End 1" is, and each place is turned toward the middle.
    made.object.AddChild("Place 1", {-seatAlong, kSeesawThickness / 2, 0}, FromEuler(0, 90, 0));
    made.object.AddChild("Place 2", {seatAlong, kSeesawThickness / 2, 0}, FromEuler(0, -90, 0));
    return prop;
}

// The angle at which one end has dropped from the pivot's height to its resting height, with the
// half length as the long side of the triangle. A drop of a quarter of the half length would give
// about 14.5 degrees. The drop must not exceed the half length, or the arcsine has no value.
float SeesawRestTilt() {
    return Degrees(std::asin((kSeesawPivot - kSeesawLowEnd) / kSeesawHalfLength));
}

Prop AddSwings(SceneObject& parent, const Spot& at) {
    PropMaker swings("Swings", Setting::Outdoors);
    constexpr float kHigh = 2.3f, kHalf = 1.4f, kSpread = 0.7f;
    // Each end is an A of two legs, 1.4 m apart on the ground and meeting at the top bar. One thin
    // box fills the whole A, so nobody can walk between its legs.
    for (const float x : {-kHalf, kHalf}) {
        for (const float z : {-kSpread, kSpread}) swings.Add(Grounded(Rod({x, 0, z}, {x, kHigh, 0}, 0.05f, 6)), kBlue);
        swings.Collide(B(x - 0.06f, 0, -kSpread - 0.05f, x + 0.06f, kHigh, kSpread + 0.05f));
    }
    swings.Add(Rod({-kHalf - 0.08f, kHigh, 0}, {kHalf + 0.08f, kHigh, 0}, 0.055f, 8), kYellow);
    swings.Collide(B(-kHalf - 0.08f, kHigh - 0.06f, -0.06f, kHalf + 0.08f, kHigh + 0.06f, 0.06f));
    for (int seat = 0; seat < 2; ++seat) {
        const float x = seat == 0 ? -0.6f : 0.6f;
        const Box board = B(x - 0.24f, kSeatHeight - 0.04f, -0.1f, x + 0.24f, kSeatHeight, 0.1f);
        // The boards and their ropes belong to the frame's own prop, not to separate objects as
        // the seesaw's board does. There is 0.72 m between the two boards and 0.5 m from each to
        // the box at its end.
        swings.Solid(Slab(board, 0.015f), kRed);
        for (const float side : {-0.2f, 0.2f})
            swings.Add(Rod({x + side, kSeatHeight, 0}, {x + side, kHigh, 0}, 0.008f, 3), kMetal);
        swings.Spot(fmt::format("Seat {}", seat + 1), {{x, kSeatHeight, 0}});
    }
    return swings.Finish(parent, at);
}

Prop AddClimbingFrame(SceneObject& parent, const Spot& at) {
    PropMaker frame("Climbing frame", Setting::Outdoors);
    constexpr float kBay = 0.7f, kBays = 3, kHalf = kBay * kBays / 2, kDeck = 1.4f, kBar = 0.035f;
    const Color colours[] = {kRed, kYellow, kBlue};
    // Sixteen crossings, but posts just at the twelve on the outside. The comparison counts as 1
    // or 0, so the four corner posts rise another 0.7 m, to 2.1, and carry the rail, while the
    // rest stop at the deck.
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j) {
            const float x = -kHalf + kBay * static_cast<float>(i), z = -kHalf + kBay * static_cast<float>(j);
            if (i == 0 || i == 3 || j == 0 || j == 3)
                frame.Add(Rod({x, 0, z}, {x, kDeck + 0.7f * (i % 3 == 0 && j % 3 == 0), z}, kBar, 6), kBlue);
        }
    // Counted on through both directions and both heights, so the colours keep rotating instead of
    // starting again with red in each row.
    int colour = 0;
    for (const float y : {0.7f, kDeck})
        for (int k = 0; k <= 3; ++k) {
            const float along = -kHalf + kBay * static_cast<float>(k);
            frame.Add(Rod({-kHalf, y, along}, {kHalf, y, along}, kBar * 0.8f, 5), colours[colour++ % 3]);
            frame.Add(Rod({along, y, -kHalf}, {along, y, kHalf}, kBar * 0.8f, 5), colours[colour++ % 3]);
        }
    // The deck on top, a rail round it, and a ladder's rungs up one side.
    frame.Add(Slab(B(-kHalf, kDeck, -kHalf, kHalf, kDeck + 0.06f, kHalf), 0.01f), kWoodLight);
    // At 2.1 m, the height of the corner posts, so the rails meet their tops.
    for (const float x : {-kHalf, kHalf})
        frame.Add(Rod({x, kDeck + 0.7f, -kHalf}, {x, kDeck + 0.7f, kHalf}, kBar, 5), kRed);
    for (const float z : {-kHalf, kHalf})
        frame.Add(Rod({-kHalf, kDeck + 0.7f, z}, {kHalf, kDeck + 0.7f, z}, kBar, 5), kRed);
    // One block round it all: the bays are too close for anyone to walk through.
    frame.Collide(B(-kHalf - 0.05f, 0, -kHalf - 0.05f, kHalf + 0.05f, kDeck + 0.75f, kHalf + 0.05f));
    return frame.Finish(parent, at);
}

Prop AddSpringRider(SceneObject& parent, const Spot& at) {
    PropMaker rider("Spring rider", Setting::Outdoors);
    // The spring: a stack of rings on a round foot.
    rider.Add(Solids::Cylinder(0.25f, 0.04f, 10), kConcrete);
    // Rings 4 cm thick set every 7 cm, so 3 cm of the darker core shows between them and the stack
    // looks like a coil.
    for (int ring = 0; ring < 6; ++ring)
        rider.Add(Solids::Cylinder(0.09f, 0.04f, 8).Move({0, 0.06f + 0.07f * static_cast<float>(ring), 0}), kMetal);
    rider.Add(Solids::Cylinder(0.05f, 0.45f, 6).Move({0, 0.04f, 0}), kMetal.Shaded(0.8f));
    MeshBuilder body = Solids::Sphere(0.35f, 12, 6);
    // Squashed before it is lifted. The ball of 0.35 m becomes 0.56 m wide, 0.385 m high and 0.7 m
    // long, with its top just above 0.81, the height of the seat.
    body.Scale({0.8f, 0.55f, 1}).Move({0, 0.62f, 0});
    rider.Add(body, kRed);
    rider.Add(Solids::Sphere(0.16f, 8, 5).Move({0, 0.72f, 0.33f}), kNavy);  // Its head.
    for (const Vec3& spot :
         {Vec3{-0.15f, 0.8f, 0.05f}, Vec3{0.15f, 0.8f, -0.1f}, Vec3{0.1f, 0.81f, 0.15f}, Vec3{-0.12f, 0.8f, -0.18f}})
        rider.Add(Solids::Sphere(0.05f, 6, 3).Scale({1, 0.4f, 1}).Move(spot), kNavy);
    for (const float x : {-0.12f, 0.12f})
        rider.Add(Rod({x, 0.8f, 0.3f}, {x, 0.95f, 0.38f}, 0.02f, 4), kYellow);  // Its handles.
    rider.Collide(B(-0.3f, 0, -0.36f, 0.3f, 0.81f, 0.5f));
    // A second box for the head and the handles, from z = 0.17 forward. The rider's place at z =
    // -0.05 stays clear behind it.
    rider.Collide(B(-0.16f, 0.81f, 0.17f, 0.16f, 0.97f, 0.5f));
    rider.Spot("Seat", {{0, 0.81f, -0.05f}});
    return rider.Finish(parent, at);
}

Prop AddSandpit(SceneObject& parent, const Spot& at) {
    PropMaker pit("Sandpit", Setting::Outdoors);
    constexpr float kHalf = 1.25f, kKerb = 0.25f, kWall = 0.12f, kSandTop = 0.16f;
    // The two sides along z are shortened by the wall's thickness at each end, so the four meet at
    // the corners without overlapping.
    const Box sides[] = {B(-kHalf, 0, -kHalf, kHalf, kKerb, -kHalf + kWall),
                         B(-kHalf, 0, kHalf - kWall, kHalf, kKerb, kHalf),
                         B(-kHalf, 0, -kHalf + kWall, -kHalf + kWall, kKerb, kHalf - kWall),
                         B(kHalf - kWall, 0, -kHalf + kWall, kHalf, kKerb, kHalf - kWall)};
    for (const Box& side : sides) pit.Solid(Slab(side, 0.02f), kWoodLight);
    pit.Solid(Block(B(-kHalf + kWall, 0, -kHalf + kWall, kHalf - kWall, kSandTop, kHalf - kWall)), kSand);
    MeshBuilder mound = Solids::Sphere(1, 7, 4);
    // A unit ball is scaled to the mound's size and every point below its middle is then pulled up
    // to y = 0, which gives it a flat base. This must come before the move, while the middle is
    // still at 0. Set 1 cm into the sand, the mound rises to 0.33 m.
    mound.Scale({0.45f, 0.18f, 0.35f}).Edit([](Vertex& v) { v.position.y = std::max(v.position.y, 0.0f); });
    pit.Solid(mound.Move({0.3f, kSandTop - 0.01f, 0.25f}), kSand.Shaded(0.96f));
    // The outline climbs the outside, crosses the rim and comes down the inside to 2 cm, so the
    // bucket is hollow and has a floor.
    pit.Solid(Solids::Lathe({{0, 0}, {0.08f, 0}, {0.11f, 0.16f}, {0.1f, 0.16f}, {0.07f, 0.02f}, {0, 0.02f}}, 8)
                  .Move({-0.5f, kSandTop, -0.3f}),
              kRed);
    pit.Solid(Rod({-0.2f, kSandTop + 0.02f, -0.5f}, {0.05f, kSandTop + 0.1f, -0.45f}, 0.012f, 4), kYellow);
    pit.Add(Slab(B(-0.3f, kSandTop, -0.55f, -0.18f, kSandTop + 0.02f, -0.44f), 0.005f), kBlue);
    pit.Spot("Seat", {{0, kKerb, -kHalf + kWall / 2}});
    return pit.Finish(parent, at);
}

Prop AddRubbishBin(SceneObject& parent, const Spot& at) {
    PropMaker bin("Rubbish bin", Setting::Outdoors);
    // The outline turns in over the rim at 0.76 and drops to 0.72, leaving a recess 4 cm deep. The
    // dark disc added next rises 5 mm at its middle to show over that floor.
    bin.Solid(Solids::Lathe({{0, 0},
                             {0.22f, 0},
                             {0.25f, 0.7f},
                             {0.27f, 0.72f},
                             {0.27f, 0.76f},
                             {0.2f, 0.76f},
                             {0.2f, 0.72f},
                             {0, 0.72f}},
                            10),
              kRoofGreen);
    bin.Add(Solids::Lathe({{0, 0.72f}, {0.2f, 0.72f}, {0, 0.725f}}, 10), kIron);
    bin.Add(Block(B(-0.1f, 0.45f, 0.235f, 0.1f, 0.55f, 0.25f)), kWhite);  // Its label.
    return bin.Finish(parent, at);
}

Prop AddBollard(SceneObject& parent, const Spot& at) {
    PropMaker bollard("Bollard", Setting::Outdoors);
    // A band of reflecting yellow round its top, between rings close enough for a sharp edge.
    MeshBuilder post = Solids::Lathe({{0, 0},
                                      {0.1f, 0},
                                      {0.093f, 0.56f},
                                      {0.093f, 0.565f},
                                      {0.091f, 0.685f},
                                      {0.091f, 0.69f},
                                      {0.09f, 0.72f},
                                      {0.07f, 0.8f},
                                      {0, 0.82f}},
                                     8, 60);
    // The limits fall inside the two narrow gaps between rings, 0.56 to 0.565 and 0.685 to 0.69.
    // The colour thus changes within 5 mm instead of fading over a long side. If the rings are
    // moved, these limits must move with them.
    post.Paint([](const Vec3& p) { return p.y > 0.562f && p.y < 0.688f ? kYellow : kRoofGrey; });
    // Read before the mesh is moved into the bollard on the next line, after which its bounds
    // could no longer be relied on.
    bollard.Collide(post.Bounds());
    bollard.Add(std::move(post));
    return bollard.Finish(parent, at);
}

Prop AddPostBox(SceneObject& parent, const Spot& at) {
    PropMaker box("Post box", Setting::Outdoors);
    box.Add(Solids::Lathe({{0, 0}, {0.22f, 0}, {0.22f, 0.12f}, {0, 0.12f}}, 10), kIron);
    box.Add(
        Solids::Lathe(
            {{0, 0.12f}, {0.2f, 0.12f}, {0.2f, 1.05f}, {0.22f, 1.08f}, {0.18f, 1.2f}, {0.06f, 1.26f}, {0, 1.26f}}, 12),
        kRed);
    // The body's radius here is 0.2, so the block comes 1 cm out of the curved front and can be
    // seen.
    box.Add(Block(B(-0.1f, 0.95f, 0.18f, 0.1f, 0.98f, 0.21f)), kIron);  // The slot.
    box.Add(Block(B(-0.08f, 0.55f, 0.185f, 0.08f, 0.75f, 0.205f)), kWhite);
    box.Collide(B(-0.22f, 0, -0.22f, 0.22f, 1.26f, 0.22f));
    box.Spot("Use", {{0, 0, 0.65f}, 180});
    return box.Finish(parent, at);
}

Prop AddNoticeBoard(SceneObject& parent, const Spot& at) {
    PropMaker board("Notice board", Setting::Outdoors);
    constexpr float kHalf = 0.65f, kHigh = 2.1f;
    for (const float x : {-kHalf, kHalf - 0.07f}) board.Add(Post(B(x, 0, -0.05f, x + 0.07f, kHigh, 0.05f)), kWoodDark);
    board.Add(Block(B(-kHalf + 0.07f, 0.8f, -0.04f, kHalf - 0.07f, 1.9f, 0.03f)), kWoodLight);
    const Color posters[] = {kBlossom, kYellow, kGlass, kWhite, kOrange};
    const Rect places[] = {{{-0.5f, 1.35f}, {-0.15f, 1.82f}},
                           {{-0.1f, 1.45f}, {0.5f, 1.82f}},
                           {{-0.5f, 0.88f}, {-0.05f, 1.28f}},
                           {{0.02f, 0.9f}, {0.3f, 1.38f}},
                           {{0.34f, 0.95f}, {0.52f, 1.2f}}};
    // The two arrays above are matched by position and must both have five entries. The layers are
    // stacked along z: the board ends at 0.03, the sheets at 0.035 and the headlines at 0.038, so
    // that no two share a face.
    for (int poster = 0; poster < 5; ++poster) {
        const Rect& r = places[poster];
        board.Add(Block(B(r.min.x, r.min.y, 0.03f, r.max.x, r.max.y, 0.035f)), posters[poster]);
        board.Add(Block(B(r.min.x + 0.04f, r.max.y - 0.1f, 0.035f, r.max.x - 0.04f, r.max.y - 0.06f, 0.038f)),
                  kNavy.Shaded(1.3f));  // A headline.
    }
    board.Add(Block(B(-kHalf + 0.07f, 0.8f, 0.05f, kHalf - 0.07f, 0.83f, 0.08f)), kGlass);  // The glass's frame.
    board.Add(Block(B(-kHalf + 0.07f, 1.87f, 0.05f, kHalf - 0.07f, 1.9f, 0.08f)), kGlass);
    MeshBuilder roof = Slab(B(-kHalf - 0.1f, -0.03f, -0.25f, kHalf + 0.1f, 0.03f, 0.25f), 0.015f);
    // Tilted about its own middle before it is lifted. The front edge comes up by about 4 cm, so
    // the roof slopes down toward the back.
    board.Add(roof.Turn({-10, 0, 0}).Move({0, kHigh + 0.02f, 0.04f}), kRoofGreen);
    board.Collide(B(-kHalf, 0, -0.05f, kHalf, kHigh, 0.08f));
    board.Collide(B(-kHalf - 0.1f, kHigh - 0.05f, -0.22f, kHalf + 0.1f, kHigh + 0.1f, 0.3f));
    board.Spot("Use", {{0, 0, 0.6f}, 180});
    return board.Finish(parent, at);
}

Prop AddToriiGate(SceneObject& parent, const Spot& at) {
    PropMaker gate("Torii gate", Setting::Outdoors);
    constexpr float kHalf = 2.0f, kHigh = 3.9f, kPillar = 0.2f;
    for (const float side : {-1.0f, 1.0f}) {
        // The half width is measured to the pillars' inner faces, which leaves 4.0 m between them.
        // The wider feet, and the boxes that follow the feet all the way up, narrow the way
        // through to 3.84 m.
        const float x = side * (kHalf + kPillar);
        gate.Add(Solids::Lathe({{0, 0}, {0.28f, 0}, {0.28f, 0.35f}, {0, 0.35f}}, 10).Move({x, 0, 0}), kIron);
        gate.Add(Rod({x, 0.3f, 0}, {x, kHigh, 0}, kPillar, 10), kVermilion);
        gate.Collide(B(x - 0.28f, 0, -0.28f, x + 0.28f, kHigh, 0.28f));
    }
    // The lower beam through the pillars, the plaque, and the upswept top beam capped in black.
    constexpr float kNuki = 3.0f;
    gate.Add(Block(B(-kHalf - 0.75f, kNuki, -0.1f, kHalf + 0.75f, kNuki + 0.24f, 0.1f)), kVermilion);
    // Ends at the underside of the top beam's middle, where the beam has no lift.
    gate.Add(Block(B(-0.12f, kNuki + 0.24f, -0.09f, 0.12f, kHigh - 0.15f, 0.09f)), kVermilion);
    gate.Add(Block(B(-0.3f, kNuki + 0.3f, 0.09f, 0.3f, kNuki + 0.58f, 0.12f)), kIron);  // The name plaque.
    const auto beam = [](float span, float bottom, float thick, float lift) {
        std::vector<Vec2> outline;
        constexpr int kSteps = 6;
        // The underside from left to right. The lift grows with the power 2.5 of the distance from
        // the middle, so the beam stays almost flat and curls at the tips: with a span of 3 and a
        // lift of 0.28, it is 0.018 at x = 1 and the full 0.28 at x = 3.
        for (int i = 0; i <= kSteps; ++i) {
            const float x = -span + 2 * span * static_cast<float>(i) / kSteps;
            outline.push_back({x, bottom + lift * std::pow(std::abs(x) / span, 2.5f)});
        }
        // The upper side is walked back from right to left, so the outline closes without crossing
        // itself. It is 3 per cent shorter than the underside, which slants the ends.
        for (int i = kSteps; i >= 0; --i) {
            const float x = -span * 0.97f + 2 * span * 0.97f * static_cast<float>(i) / kSteps;
            outline.push_back({x, bottom + thick + lift * std::pow(std::abs(x) / span, 2.5f)});
        }
        return outline;
    };
    gate.Add(Solids::Extrude(beam(kHalf + 1.0f, kHigh - 0.15f, 0.22f, 0.28f), 0.34f, 40), kVermilion);
    // Starts at the height where the red beam's top lies in the middle, and reaches 0.1 m further
    // at each end, so it covers the red beam like a lid.
    gate.Add(Solids::Extrude(beam(kHalf + 1.1f, kHigh + 0.07f, 0.13f, 0.32f), 0.42f, 40), kIron);
    // One box from the lower beam to above the raised tips, which fills the opening around the
    // plaque. It leaves 3.0 m of headroom.
    gate.Collide(B(-kHalf - 1.1f, kNuki, -0.21f, kHalf + 1.1f, kHigh + 0.52f, 0.21f));
    return gate.Finish(parent, at);
}

Prop AddOfferingBox(SceneObject& parent, const Spot& at) {
    PropMaker box("Offering box", Setting::Outdoors);
    box.Add(Slab(B(-0.85f, 0, -0.42f, 0.85f, 0.12f, 0.42f), 0.02f), kStone);
    // A negative inset pushes the sides out: at 0.72 the box widens by 3 cm all round, which makes
    // the lip of the lid.
    box.Add(Stack(B(-0.75f, 0, -0.32f, 0.75f, 0, 0.32f), {{0.12f, 0}, {0.72f, 0}, {0.72f, -0.03f}, {0.76f, -0.03f}}),
            kWoodDark);
    // Bars 5 cm wide set every 9 cm leave slots of 4 cm. They are built from 0 and lifted to 0.74,
    // so they are sunk 2 cm into the lid and their tops come to 0.8, where the collider ends.
    for (int bar = 0; bar < 7; ++bar) {
        const float z = -0.27f + 0.09f * static_cast<float>(bar);
        MeshBuilder slat = Stack(B(-0.75f, 0, z, 0.75f, 0, z + 0.05f), {{0, 0}, {0.04f, 0.0f}, {0.06f, 0.02f}});
        box.Add(slat.Move({0, 0.74f, 0}), kWoodLight);
    }
    box.Add(Block(B(-0.5f, 0.34f, 0.33f, 0.5f, 0.48f, 0.335f)), kYellow);  // Its gilt plate.
    box.Collide(B(-0.85f, 0, -0.42f, 0.85f, 0.12f, 0.42f));
    box.Collide(B(-0.78f, 0.12f, -0.35f, 0.78f, 0.8f, 0.35f));
    box.Spot("Use", {{0, 0, 0.9f}, 180});
    return box.Finish(parent, at);
}

Prop AddStoneLantern(SceneObject& parent, const Spot& at) {
    PropMaker lantern("Stone lantern", Setting::Outdoors);
    lantern.Add(Solids::Lathe({{0, 0}, {0.32f, 0}, {0.3f, 0.12f}, {0.16f, 0.22f}, {0, 0.22f}}, 6, 30), kStone);
    lantern.Add(Solids::Lathe({{0, 0.2f}, {0.1f, 0.2f}, {0.09f, 0.85f}, {0, 0.85f}}, 8), kStone);
    lantern.Add(Solids::Lathe({{0, 0.85f}, {0.14f, 0.85f}, {0.26f, 0.95f}, {0, 0.95f}}, 6, 30), kStone);
    lantern.Add(Stack(B(-0.17f, 0, -0.17f, 0.17f, 0, 0.17f), {{0.95f, 0}, {1.25f, 0}}), kStone);
    // A pane is 4 mm thick and is given by its lower edge, so the two starts are not mirror
    // images. The panes cover -0.172 to -0.168 and 0.168 to 0.172, and each stands 2 mm out of the
    // stone at 0.17.
    for (const float z : {-0.172f, 0.168f}) lantern.Glow(Block(B(-0.09f, 1.0f, z, 0.09f, 1.2f, z + 0.004f)), kCream);
    for (const float x : {-0.172f, 0.168f}) lantern.Glow(Block(B(x, 1.0f, -0.09f, x + 0.004f, 1.2f, 0.09f)), kCream);
    lantern.Add(
        Solids::Lathe({{0, 1.25f}, {0.4f, 1.25f}, {0.42f, 1.3f}, {0.12f, 1.45f}, {0, 1.48f}}, 6, 30).Turn({0, 30, 0}),
        kStone.Shaded(0.92f));
    lantern.Add(Solids::Lathe({{0, 1.46f}, {0.06f, 1.46f}, {0.08f, 1.53f}, {0.03f, 1.62f}, {0, 1.64f}}, 6), kStone);
    // Kept narrower than the roof's box above, so one can stand close to the shaft beneath the
    // eaves.
    lantern.Collide(B(-0.32f, 0, -0.32f, 0.32f, 1.25f, 0.32f));
    lantern.Collide(B(-0.42f, 1.25f, -0.42f, 0.42f, 1.64f, 0.42f));
    return lantern.Finish(parent, at);
}

Prop AddChapelCross(SceneObject& parent, const Spot& at) {
    PropMaker cross("Chapel cross", Setting::Outdoors);
    cross.Add(Stack(B(-0.4f, 0, -0.4f, 0.4f, 0, 0.4f), {{0, 0}, {0.25f, 0}, {0.3f, 0.05f}, {0.5f, 0.12f}}), kStone);
    // Starts at 0.45, inside the base that ends at 0.5, so no gap shows at the foot.
    cross.Add(Slab(B(-0.07f, 0.45f, -0.07f, 0.07f, 2.3f, 0.07f), 0.02f), kWhite);
    // 1 cm thinner than the upright on each face, so the two do not share a surface where they
    // cross.
    cross.Add(Slab(B(-0.45f, 1.65f, -0.06f, 0.45f, 1.79f, 0.06f), 0.02f), kWhite);
    cross.Collide(B(-0.4f, 0, -0.4f, 0.4f, 0.5f, 0.4f));
    cross.Collide(B(-0.07f, 0.5f, -0.07f, 0.07f, 2.3f, 0.07f));
    cross.Collide(B(-0.45f, 1.65f, -0.07f, 0.45f, 1.79f, 0.07f));
    return cross.Finish(parent, at);
}

Prop AddChapelBell(SceneObject& parent, const Spot& at) {
    PropMaker bell("Chapel bell", Setting::Outdoors);
    constexpr float kHalf = 0.8f, kHigh = 3.0f, kBellTop = kHigh - 1.3f;
    // x is the left edge of a post, not its middle. The second value is therefore less by the
    // post's width of 0.14, and the posts end at -0.8 and 0.8.
    for (const float x : {-kHalf, kHalf - 0.14f}) {
        bell.Add(Slab(B(x - 0.06f, 0, -0.2f, x + 0.2f, 0.25f, 0.2f), 0.02f), kStone);
        bell.Add(Post(B(x, 0.25f, -0.07f, x + 0.14f, kHigh, 0.07f)), kWoodDark);
        // A brace from each post up to the beam.
        const float inner = x < 0 ? x + 0.14f : x;
        const float toward = x < 0 ? 1.0f : -1.0f;
        // Runs from the post's inner face up and in toward the middle. For the left post that is
        // from x = -0.66 to -0.26, ending at the underside of the beam.
        bell.Add(Rod({inner, kHigh - 0.75f, 0}, {inner + toward * 0.4f, kHigh - 0.2f, 0}, 0.04f, 4), kWoodDark);
    }
    bell.Add(Block(B(-kHalf - 0.1f, kHigh - 0.2f, -0.08f, kHalf + 0.1f, kHigh - 0.04f, 0.08f)), kWoodDark);
    // A little gable roof over the beam.
    bell.Add(SideProfile({{-0.6f, -0.04f}, {-0.6f, 0.02f}, {0, 0.38f}, {0.6f, 0.02f}, {0.6f, -0.04f}, {0, 0.32f}},
                         2 * kHalf + 0.5f, 0)
                 .Move({0, kHigh - 0.04f, 0}),
             kRoofBlue);
    // A thin triangle in the middle of the roof, which fills the gable below the sloping boards.
    bell.Add(SideProfile({{-0.52f, 0}, {0, 0.3f}, {0.52f, 0}}, 0.06f, 0).Move({0, kHigh - 0.04f, 0}), kWoodDark);
    // The yoke the bell hangs from, long enough to bring it within reach. The bell itself is a thing of its own,
    // which may be knocked down: it hangs at the spot "Bell".
    bell.Add(Block(B(-0.08f, kBellTop, -0.05f, 0.08f, kHigh - 0.2f, 0.05f)), kWoodDark);
    // The posts, and the roof: the bell hangs clear between them.
    for (const float x : {-kHalf, kHalf - 0.14f}) bell.Collide(B(x - 0.06f, 0, -0.2f, x + 0.2f, kHigh, 0.2f));
    // The beam with its braces, and the yoke, stopping just short of the bell, which must not start out touching it.
    bell.Collide(B(-kHalf - 0.06f, kHigh - 0.8f, -0.25f, kHalf + 0.06f, kHigh, 0.25f));
    bell.Collide(B(-0.08f, kBellTop + 0.05f, -0.05f, 0.08f, kHigh - 0.8f, 0.05f));
    // A flat box over the gable, as wide and deep as the roof. The slopes themselves are not
    // followed.
    bell.Collide(B(-kHalf - 0.25f, kHigh - 0.08f, -0.6f, kHalf + 0.25f, kHigh + 0.3f, 0.6f));
    bell.Spot("Use", {{0.15f, 0, 0.6f}, 180});
    bell.Spot("Bell", {{0, kBellTop, 0}, 0});
    return bell.Finish(parent, at);
}

Prop AddBeachParasol(SceneObject& parent, const Spot& at, std::uint64_t variant) {
    PropMaker parasol("Beach parasol", Setting::Outdoors);
    const Color stripes[][2] = {{kRed, kWhite}, {kBlue, kYellow}, {kRoofGreen, kWhite}, {kOrange, kCream}};
    // The remainder lets the caller pass any number, such as a seed: variant 6 gives the same pair
    // as variant 2.
    const auto& colors = stripes[variant % std::size(stripes)];
    constexpr float kRadius = 1.1f, kRim = 1.95f, kApex = 2.35f;
    parasol.Add(Rod({0, -0.001f, 0}, {0, kApex + 0.08f, 0}, 0.025f, 6), kWhite);
    constexpr int kGores = 10;
    const Vec3 apex{0, kApex, 0};
    // The number of gores must stay even. The colours alternate round the circle, and with an odd
    // number the last gore would have the same colour as the first, which it touches.
    for (int gore = 0; gore < kGores; ++gore) {
        const auto rim = [&](int i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kGores;
            return Vec3{kRadius * std::sin(angle), kRim, kRadius * std::cos(angle)};
        };
        // The rim point after the last gore is a full turn on and falls on the first, so the
        // canopy closes.
        const Vec3 a = rim(gore), b = rim(gore + 1), lift{0, 0.015f, 0};
        MeshBuilder cloth;
        // Two faces with their corners in opposite order, 1.5 cm apart, so the cloth has a side
        // for those above it and one for those beneath.
        cloth.AddFace({apex + lift, b + lift, a + lift});
        cloth.AddFace({apex, a, b});
        parasol.Add(cloth.Paint(colors[gore % 2]));
    }
    // A thin box for the pole and a flat one from the rim at 1.95 up, so one can walk and lie
    // beneath the canopy.
    parasol.Collide(B(-0.05f, 0, -0.05f, 0.05f, kRim, 0.05f));
    parasol.Collide(B(-kRadius, kRim, -kRadius, kRadius, kApex + 0.08f, kRadius));
    return parasol.Finish(parent, at);
}

Prop AddLifeguardChair(SceneObject& parent, const Spot& at) {
    PropMaker chair("Lifeguard chair", Setting::Outdoors);
    constexpr float kDeck = 1.8f, kHalf = 0.45f;
    for (const float x : {-kHalf, kHalf})
        for (const float z : {-kHalf, kHalf}) {
            // The legs stand 1.4 times as far out at the foot as at the deck. Their boxes are
            // upright, so each is centred halfway, at 1.2 times, and is wide enough to hold the
            // whole slant.
            chair.Add(Grounded(Rod({x * 1.4f, 0, z * 1.4f}, {x, kDeck, z}, 0.04f, 6)), kWhite);
            chair.Collide(Box::Around({x * 1.2f, kDeck / 2, z * 1.2f}, {0.28f, kDeck, 0.28f}));
        }
    for (const float y : {0.6f, 1.2f})
        for (const float z : {-1.0f, 1.0f}) {
            // Finds how far out the legs are at this height, so the bars end on them: 0.57 m at a
            // height of 0.6, and 0.51 m at 1.2. The two factors must match the slant of the legs
            // above.
            const float spread = glm::mix(1.4f, 1.0f, y / kDeck) * kHalf;
            chair.Add(Rod({-spread, y, z * spread}, {spread, y, z * spread}, 0.025f, 5), kWhite);
        }
    const Box deck = B(-kHalf - 0.05f, kDeck - 0.06f, -kHalf - 0.05f, kHalf + 0.05f, kDeck, kHalf + 0.05f);
    chair.Solid(Slab(deck, 0.01f), kWoodLight);
    const float seat = kDeck + kSeatHeight;
    // A seat on an open frame, with a slatted back.
    chair.Add(Slab(B(-0.3f, seat - 0.06f, -0.25f, 0.3f, seat, 0.25f), 0.02f), kRed);
    for (const float x : {-0.28f, 0.24f})
        for (const float z : {-0.25f, 0.21f})
            chair.Add(Post(B(x, kDeck, z, x + 0.04f, seat - 0.06f, z + 0.04f)), kWhite);
    for (const float x : {-0.28f, 0.24f}) chair.Add(Post(B(x, seat, -0.3f, x + 0.04f, seat + 0.6f, -0.26f)), kWhite);
    for (const float y : {0.2f, 0.4f})
        chair.Add(Slab(B(-0.3f, seat + y, -0.31f, 0.3f, seat + y + 0.12f, -0.27f), 0.01f), kRed);
    chair.Collide(B(-0.3f, kDeck, -0.31f, 0.3f, seat, 0.25f));
    chair.Collide(B(-0.3f, seat, -0.31f, 0.3f, seat + 0.6f, -0.26f));
    AddLadder(chair, {0, 0, -1.2f}, {0, kDeck, -kHalf - 0.05f}, 0.22f, 5, kWhite);
    // A solid box over the whole ladder. The spot "Use" is before it on the ground, and "Seat" is
    // given apart, up on the chair.
    chair.Collide(B(-0.25f, 0, -1.22f, 0.25f, kDeck, -kHalf));
    chair.Spot("Seat", {{0, seat, 0}});
    chair.Spot("Use", {{0, 0, -1.5f}});
    return chair.Finish(parent, at);
}

Prop AddBoat(SceneObject& parent, const Spot& at) {
    PropMaker boat("Boat", Setting::Outdoors);
    constexpr float kDeck = 0.5f, kLength = 6.0f, kBeam = 1.1f;
    // The hull, lofted from a broad transom at the stern to a sharp, raised bow.
    std::vector<std::vector<Vec3>> rings;
    constexpr int kStations = 6;
    for (int i = 0; i <= kStations; ++i) {
        // Runs from 0 at the stern to 1 at the bow. The keel, the deck and the width all follow
        // from it.
        const float t = static_cast<float>(i) / kStations;
        const float z = -kLength / 2 + kLength * t;
        // Nearly even as far as 0.6, then a quarter of an ellipse that closes at the bow: at 5/6
        // the half width is about 0.89 m, and at 1 it is 0. The inner maximum keeps a rounding
        // error from putting a negative number under the root.
        const float width = kBeam * (t < 0.6f ? 1 - 0.15f * (0.6f - t)
                                              : std::sqrt(std::max(0.0f, 1 - std::pow((t - 0.6f) / 0.4f, 2.0f))));
        // The cube lifts the keel late, near the bow, and the square lifts the deck sooner. Both
        // gain 0.25 m by the tip, so the deck's edge there is at 0.75.
        const float keel = -kBoatDraught + 0.25f * t * t * t, deck = kDeck + 0.25f * t * t;
        // Keeps the bow 4 cm wide, so the points of its last ring do not fall on one line.
        const float w = std::max(width, 0.02f);
        // Each side has its gunwale stripe and its water line between close pairs of points, for sharp edges.
        const float stripe = deck - 0.1f;
        // Goes from one gunwale down under the keel and up to the other. The rings all have the
        // same thirteen points in the same order, so each point has its partner in the next ring
        // when they are lofted.
        rings.push_back({{-w, deck, z},
                         {-w, stripe, z},
                         {-w * 0.99f, stripe - 0.01f, z},
                         {-w * 0.905f, 0.02f, z},
                         {-w * 0.9f, 0.0f, z},
                         {-w * 0.45f, keel + 0.08f, z},
                         {0, keel, z},
                         {w * 0.45f, keel + 0.08f, z},
                         {w * 0.9f, 0.0f, z},
                         {w * 0.905f, 0.02f, z},
                         {w * 0.99f, stripe - 0.01f, z},
                         {w, stripe, z},
                         {w, deck, z}});
    }
    MeshBuilder hull = Solids::Loft(rings, Solids::Ends::Capped, 45);
    hull.Paint([](const Vec3& p) {
        // Works back from a point's z to its place along the hull and repeats the deck's curve, so
        // the blue stripe follows the rising edge. The curve must stay the same as the one used
        // for the rings. The limits fall between the close pairs of points: 0.01 between 0 and
        // 0.02, and 0.105 between 0.1 and 0.11 below the deck.
        const float along = std::clamp(p.z / kLength + 0.5f, 0.0f, 1.0f);
        const float deckHere = kDeck + 0.25f * along * along;
        return p.y < 0.01f ? kRed : p.y > deckHere - 0.105f ? kBlue : kWhite;
    });
    boat.Add(std::move(hull));
    boat.Add(Block(B(-kBeam + 0.12f, kDeck, -kLength / 2 + 0.1f, kBeam - 0.12f, kDeck + 0.03f, 1.4f)), kWoodLight);
    // The cabin: a wheelhouse open at its back, with windows round the front.
    const float floor = kDeck + 0.03f, roof = floor + 1.9f;
    // The walls, the glass and the colliders are all measured from this box. It is not itself made
    // solid, because one must be able to walk in from the stern.
    const Box cabin = B(-0.75f, floor, -0.4f, 0.75f, roof, 0.9f);
    boat.Add(Block(B(cabin.min.x, floor, cabin.max.z - 0.06f, cabin.max.x, floor + 1.0f, cabin.max.z)), kWhite);
    boat.Add(Block(B(cabin.min.x, floor + 1.5f, cabin.max.z - 0.06f, cabin.max.x, roof, cabin.max.z)), kWhite);
    boat.Add(Block(B(cabin.min.x, floor + 1.0f, cabin.max.z - 0.04f, cabin.max.x, floor + 1.5f, cabin.max.z - 0.02f)),
             kGlass);
    // Each side is a low wall, a narrow post at the back, a pane set in the middle of the wall's
    // thickness and a strip above. One collider covers all four, so the window is solid too.
    for (const float x : {cabin.min.x, cabin.max.x - 0.06f}) {
        boat.Add(Block(B(x, floor, cabin.min.z, x + 0.06f, floor + 1.0f, cabin.max.z - 0.06f)), kWhite);
        boat.Add(Block(B(x, floor + 1.0f, cabin.min.z, x + 0.06f, floor + 1.5f, cabin.min.z + 0.08f)), kWhite);
        boat.Add(Block(B(x + 0.02f, floor + 1.0f, cabin.min.z + 0.08f, x + 0.04f, floor + 1.5f, cabin.max.z - 0.06f)),
                 kGlass);
        boat.Add(Block(B(x, floor + 1.5f, cabin.min.z, x + 0.06f, roof, cabin.max.z - 0.06f)), kWhite);
        boat.Collide(B(x, floor, cabin.min.z, x + 0.06f, roof, cabin.max.z));
    }
    boat.Add(
        Slab(B(cabin.min.x - 0.08f, roof, cabin.min.z - 0.1f, cabin.max.x + 0.08f, roof + 0.08f, cabin.max.z + 0.1f),
             0.02f),
        kBlue);
    boat.Collide(B(cabin.min.x, floor, cabin.max.z - 0.06f, cabin.max.x, roof, cabin.max.z));
    boat.Collide(
        B(cabin.min.x - 0.08f, roof, cabin.min.z - 0.1f, cabin.max.x + 0.08f, roof + 0.08f, cabin.max.z + 0.1f));
    // The helm's seat and wheel.
    const Box helm = B(-0.45f, floor, 0.0f, -0.05f, floor + kSeatHeight, 0.35f);
    boat.Solid(Slab(helm, 0.02f), kCream);
    boat.Add(Block(B(-0.4f, floor, 0.6f, 0.0f, floor + 0.9f, 0.84f)), kWoodDark);
    // The disc is made lying flat and turned to face along z before it is set at the top of the
    // console.
    boat.Solid(Solids::Cylinder(0.16f, 0.03f, 8).Turn({90, 0, 0}).Move({-0.2f, floor + 1.0f, 0.58f}), kIron);
    boat.Collide(B(-0.4f, floor, 0.6f, 0.0f, floor + 0.9f, 0.84f));
    // The hull's collider stops at the deck, which one walks on; the bow rises higher.
    boat.Collide(B(-kBeam, -kBoatDraught, -kLength / 2, kBeam, kDeck + 0.03f, kLength / 2));
    // A lower bound for the raised bow: 0.8 of the beam wide, and up to 0.75, the height of the
    // deck's edge at the tip.
    boat.Collide(B(-kBeam * 0.8f, kDeck + 0.03f, 1.4f, kBeam * 0.8f, kDeck + 0.25f, kLength / 2));
    boat.Spot("Seat", {{-0.25f, floor + kSeatHeight, 0.17f}});
    boat.Spot("Use", {{0, floor, -2.2f}});
    return boat.Finish(parent, at);
}

Prop AddBuoy(SceneObject& parent, const Spot& at) {
    PropMaker buoy("Buoy", Setting::Outdoors);
    MeshBuilder body = Solids::Lathe(
        {{0, -kBuoyDraught}, {0.3f, -kBuoyDraught + 0.1f}, {0.45f, 0.05f}, {0.42f, 0.3f}, {0.2f, 0.4f}, {0, 0.4f}}, 10,
        40);
    body.Paint([](const Vec3& p) { return p.y > 0.15f ? kWhite : kRed; });
    buoy.Add(std::move(body));
    for (int bar = 0; bar < 3; ++bar) {
        // Swings one foot point round the upright axis, 120 degrees for each bar. The bars all
        // lean in to the same point at 1.2 m, where the yellow ball is.
        const Vec3 foot = FromEuler(0, 120.0f * bar, 0) * Vec3{0, 0.38f, 0.16f};
        buoy.Add(Rod(foot, {0, 1.2f, 0}, 0.02f, 4), kRed);
    }
    buoy.Add(Solids::Sphere(0.08f, 6, 4).Move({0, 1.25f, 0}), kYellow);
    buoy.Collide(B(-0.45f, -kBuoyDraught, -0.45f, 0.45f, 0.4f, 0.45f));
    buoy.Collide(B(-0.18f, 0.4f, -0.18f, 0.18f, 1.33f, 0.18f));
    return buoy.Finish(parent, at);
}

Prop AddCrate(SceneObject& parent, const Spot& at) {
    PropMaker crate("Crate", Setting::Outdoors);
    constexpr float kHalf = 0.3f, kHigh = 0.6f;
    crate.Solid(Slab(B(-kHalf, 0, -kHalf, kHalf, kHigh, kHalf), 0.015f), kWoodLight);
    // Battens round its middle and along its edges.
    for (const float y : {0.04f, kHigh / 2, kHigh - 0.04f}) {
        // A whole slab through the crate that shows just where it stands out, 1 cm on each side.
        // The highest ends at 0.59, below the top at 0.6, so things put at "Item" rest on the
        // crate itself.
        crate.Add(Block(B(-kHalf - 0.01f, y - 0.03f, -kHalf - 0.01f, kHalf + 0.01f, y + 0.03f, kHalf + 0.01f)),
                  kWoodDark);
    }
    crate.Spot("Item", {{0, kHigh, 0}});
    return crate.Finish(parent, at);
}

Prop AddBarrel(SceneObject& parent, const Spot& at) {
    PropMaker barrel("Barrel", Setting::Outdoors);
    // The two ribs come from single wider points at 0.3 and 0.57. The lid sinks from 0.87 at the
    // rim to 0.86 at the middle, which is the height of "Item".
    MeshBuilder drum = Solids::Lathe({{0, 0},
                                      {0.28f, 0},
                                      {0.29f, 0.02f},
                                      {0.29f, 0.04f},
                                      {0.28f, 0.05f},
                                      {0.28f, 0.28f},
                                      {0.295f, 0.3f},
                                      {0.28f, 0.32f},
                                      {0.28f, 0.55f},
                                      {0.295f, 0.57f},
                                      {0.28f, 0.59f},
                                      {0.28f, 0.83f},
                                      {0.29f, 0.85f},
                                      {0.27f, 0.87f},
                                      {0, 0.86f}},
                                     12, 40);
    barrel.Solid(std::move(drum), kBlue);
    barrel.Add(Solids::Cylinder(0.03f, 0.015f, 6).Move({0.15f, 0.86f, 0.05f}), kMetal);
    barrel.Spot("Item", {{0, 0.86f, 0}});
    return barrel.Finish(parent, at);
}

Prop AddLifebuoyStand(SceneObject& parent, const Spot& at) {
    PropMaker stand("Lifebuoy stand", Setting::Outdoors);
    constexpr float kRing = 0.3f, kTube = 0.065f, kMiddle = 1.05f;
    stand.Solid(Block(B(-0.05f, 0, -0.05f, 0.05f, 1.5f, 0.05f)), kWhite);
    stand.Add(Block(B(-0.38f, 0.7f, 0.05f, 0.38f, 1.42f, 0.08f)), kRed.Shaded(0.85f));
    std::vector<Vec2> tube;
    // The outer half of the tube's round section, from -90 to 90 degrees, at radii from 0.3 out
    // toward 0.365.
    for (int i = 0; i <= 5; ++i) {
        const float angle = -1.5708f + 3.14159f * static_cast<float>(i) / 5;
        tube.push_back({kRing + kTube * std::cos(angle), kTube * std::sin(angle)});
    }
    // The inner half starts at 1, because point 0 would repeat the last one above. It ends where
    // the outer half began, which closes the section.
    for (int i = 1; i <= 5; ++i) {
        const float angle = 1.5708f + 3.14159f * static_cast<float>(i) / 5;
        tube.push_back({kRing + kTube * std::cos(angle), kTube * std::sin(angle)});
    }
    MeshBuilder ring = Solids::Lathe(tube, 14, 80);
    ring.Paint([](const Vec3& p) {
        // Counts quarter turns from -2 to 2. Adding 2.5 keeps the number positive, so the
        // remainder is never negative, and centres the bands on the axes. The results 0 and 4 are
        // the two halves of the band where atan2 jumps, and both are even, so that band is one
        // red.
        const float quarter = std::atan2(p.z, p.x) / 1.5708f;
        return static_cast<int>(std::floor(quarter + 2.5f)) % 2 == 0 ? kRed : kWhite;
    });
    // Painted while it lies flat, since the bands are found from x and z, and then stood up. It is
    // placed one tube's radius before the board, so its back just touches it.
    stand.Add(ring.Turn({90, 0, 0}).Move({0, kMiddle, 0.08f + kTube}));
    stand.Collide(B(-kRing - kTube, kMiddle - kRing - kTube, 0.05f, kRing + kTube, kMiddle + kRing + kTube, 0.22f));
    stand.Spot("Use", {{0, 0, 0.7f}, 180});
    return stand.Finish(parent, at);
}

Prop AddNetPile(SceneObject& parent, const Spot& at) {
    PropMaker pile("Net pile", Setting::Outdoors);
    const std::vector<Vec2> heap = {{0, 0}, {0.9f, 0}, {0.82f, 0.16f}, {0.55f, 0.32f}, {0.2f, 0.4f}, {0, 0.42f}};
    pile.Add(Solids::Lathe(heap, 10, 70).Scale({0.95f, 0.92f, 0.62f}), kRoofGreen.Shaded(0.62f));
    // The same outline a little larger than the heap in every direction, so the net lies over the
    // solid shape and not in its surface.
    pile.Net(Solids::Lathe(heap, 10, 70).Scale({1.0f, 1.0f, 0.68f}), 0.1f);
    // A fixed seed, so every net pile has its floats in the same places.
    RandomSource random(77);
    for (int i = 0; i < 6; ++i) {
        const float angle = random.Float(0, 6.2832f), out = random.Float(0.15f, 0.7f);
        // Follows a dome that falls from 0.42 at the middle to 0 at the heap's radius of 0.9,
        // whose square is 0.81, plus 3 cm. At 0.15 out the float is at about 0.44, and at 0.7
        // about 0.2. The z is narrowed in the next statement because the heap is.
        const float height = 0.42f * (1 - out * out / 0.81f) + 0.03f;
        pile.Add(Solids::Sphere(0.07f, 6, 4).Move({std::cos(angle) * out, height, std::sin(angle) * out * 0.66f}),
                 kOrange);
    }
    pile.Collide(B(-0.92f, 0, -0.62f, 0.92f, 0.45f, 0.62f));
    return pile.Finish(parent, at);
}

Prop AddRopeCoil(SceneObject& parent, const Spot& at) {
    PropMaker coil("Rope coil", Setting::Outdoors);
    const Color rope = kCream.Shaded(0.85f);
    // Three turns, each a little smaller and higher than the one beneath.
    for (int turn = 0; turn < 3; ++turn) {
        // Radii of 0.26, 0.22 and 0.18, each turn 4.5 cm above the last. The rope is 6 cm thick,
        // so the turns overlap and no gap shows.
        const float radius = 0.26f - 0.04f * static_cast<float>(turn), y = 0.03f + 0.045f * static_cast<float>(turn);
        std::vector<Vec2> tube;
        for (int i = 0; i <= 4; ++i) {
            // Four quarter steps from the bottom of the section. The fifth point falls on the
            // first and closes it, so the rope is square in section, standing on a corner.
            const float angle = 3.14159f * 2 * static_cast<float>(i) / 4 - 1.5708f;
            tube.push_back({radius + 0.03f * std::cos(angle), y + 0.03f * std::sin(angle)});
        }
        coil.Add(Solids::Lathe(tube, 10, 80), turn % 2 == 0 ? rope : rope.Shaded(0.9f));
    }
    coil.Collide(B(-0.29f, 0, -0.29f, 0.29f, 0.15f, 0.29f));
    return coil.Finish(parent, at);
}

Prop AddFishBox(SceneObject& parent, const Spot& at) {
    PropMaker box("Fish box", Setting::Outdoors);
    constexpr float kHalfX = 0.3f, kHalfZ = 0.2f, kHigh = 0.16f;
    const Color plastic = kBlue.Shaded(0.95f);
    box.Add(Block(B(-kHalfX, 0, -kHalfZ, kHalfX, 0.03f, kHalfZ)), plastic);
    box.Add(Block(B(-kHalfX, 0.03f, -kHalfZ, kHalfX, kHigh, -kHalfZ + 0.02f)), plastic);
    box.Add(Block(B(-kHalfX, 0.03f, kHalfZ - 0.02f, kHalfX, kHigh, kHalfZ)), plastic);
    for (const float x : {-kHalfX, kHalfX - 0.02f})
        box.Add(Block(B(x, 0.03f, -kHalfZ + 0.02f, x + 0.02f, kHigh, kHalfZ - 0.02f)), plastic);
    // The ice fills the box to 4 cm below its rim.
    box.Add(Block(B(-kHalfX + 0.02f, 0.03f, -kHalfZ + 0.02f, kHalfX - 0.02f, kHigh - 0.04f, kHalfZ - 0.02f)),
            kWhite.Shaded(0.97f));
    // Silver fish lying head to tail on the ice, each with a tail fin.
    for (int i = 0; i < 3; ++i) {
        // The sign turns every second fish round: its body is shifted the other way and its tail
        // goes to the other end.
        const float z = -0.11f + 0.11f * static_cast<float>(i), flip = i % 2 == 0 ? 1.0f : -1.0f;
        box.Add(Solids::Sphere(0.045f, 6, 4).Scale({4.2f, 0.8f, 1}).Move({0.02f * flip, kHigh - 0.01f, z}),
                kConcrete.Shaded(i == 1 ? 0.8f : 1.0f));
        box.Add(Block(B(-0.04f, -0.025f, -0.005f, 0.0f, 0.025f, 0.005f)).Move({(0.02f - 0.21f) * flip, kHigh, z}),
                kNavy.Shaded(0.8f));
    }
    box.Collide(B(-kHalfX, 0, -kHalfZ, kHalfX, kHigh, kHalfZ));
    box.Spot("Item", {{0, kHigh, 0}});
    return box.Finish(parent, at);
}

Prop AddParkedCar(SceneObject& parent, const Spot& at, std::uint64_t variant) {
    PropMaker car("Parked car", Setting::Outdoors);
    const Color paints[] = {kWhite.Shaded(0.93f), kRed, kBlue, Color::Hex(0xE8D9B0), Color::Hex(0x9AA3AE)};
    const Color paint = paints[variant % std::size(paints)];
    // kHalf and kLength are both half sizes, so the body is 1.68 m wide and 4.2 m long. The axles
    // are 1.35 m before and behind the middle.
    constexpr float kHalf = 0.84f, kLength = 2.1f, kWheel = 0.31f, kTyre = 0.22f, kAxle = 1.35f;
    constexpr float kSill = 0.32f, kBelt = 0.92f, kRoof = 1.42f;
    // The body, its edges rounded, and over it the cabin: the glass slopes back from the bonnet and down to the boot.
    car.Add(Solids::BevelledCuboid({2 * kHalf, kBelt - kSill, 2 * kLength}, 0.13f).Move({0, (kSill + kBelt) / 2, 0}),
            paint);
    // Two rings of four corners, the lower at the belt and the upper at the roof. The front glass
    // leans back 0.49 m over its height and the rear 0.32 m. The four corners must keep the same
    // order in both rings.
    car.Add(Solids::Loft({{{-kHalf + 0.06f, kBelt, -1.3f},
                           {kHalf - 0.06f, kBelt, -1.3f},
                           {kHalf - 0.06f, kBelt, 0.85f},
                           {-kHalf + 0.06f, kBelt, 0.85f}},
                          {{-kHalf + 0.2f, kRoof, -0.98f},
                           {kHalf - 0.2f, kRoof, -0.98f},
                           {kHalf - 0.2f, kRoof, 0.36f},
                           {-kHalf + 0.2f, kRoof, 0.36f}}}),
            Color::Hex(0x4A607C));
    car.Add(Slab(B(-kHalf + 0.19f, kRoof, -1.0f, kHalf - 0.19f, kRoof + 0.07f, 0.38f), 0.03f), paint);
    // The wheels under their arches, each tyre with a silver hub on its outer face.
    MeshBuilder arches, hubs;
    constexpr int kArch = 6, kHub = 8;
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {-kAxle, kAxle}) {
            // Just outside the body, so the dark arch shows on its side. The height is 1 cm less
            // than the wheel's radius, so the corners of the ten-sided tyre reach a little into
            // the ground.
            const Vec3 middle{side * (kHalf + 0.004f), kWheel - 0.01f, z};
            const auto arch = [&](int i) {
                const float angle = kPi * static_cast<float>(i) / kArch;
                return middle + Vec3{0, std::sin(angle) * (kWheel + 0.1f), std::cos(angle) * (kWheel + 0.1f)};
            };
            const auto hub = [&](int i) {
                const float angle = 2 * kPi * static_cast<float>(i) / kHub;
                return middle + Vec3{side * 0.018f, std::sin(angle) * 0.17f, std::cos(angle) * 0.17f};
            };
            // The corners are taken in the opposite order on each side of the car, so the faces
            // look outward on both. The hubs below do the same.
            for (int i = 0; i < kArch; ++i)
                if (side < 0)
                    arches.AddFace({middle, arch(i), arch(i + 1)});
                else
                    arches.AddFace({middle, arch(i + 1), arch(i)});
            for (int i = 0; i < kHub; ++i)
                if (side < 0)
                    hubs.AddFace({middle + Vec3{side * 0.018f, 0, 0}, hub(i), hub(i + 1)});
                else
                    hubs.AddFace({middle + Vec3{side * 0.018f, 0, 0}, hub(i + 1), hub(i)});
            // The cylinder starts at its base, so once it is laid on its side it has to be shifted
            // by half its width to be centred. Its outer face is then at 0.855, beyond the arch at
            // 0.844 and behind the hub at 0.862, which gives the order in which they are seen.
            car.Add(Solids::Cylinder(kWheel, kTyre, 10)
                        .Turn({0, 0, 90})
                        .Move({side * (kHalf - 0.095f) + kTyre / 2, kWheel - 0.01f, z}),
                    Color::Hex(0x34363C));
        }
    car.Add(std::move(arches), Color::Hex(0x222428));
    car.Add(std::move(hubs), kMetal.Shaded(1.15f));
    // Bumpers, the lamps and the grille at the front (+z), the red lamps at the back.
    for (const float z : {-kLength - 0.05f, kLength - 0.07f})
        car.Add(Block(B(-kHalf + 0.03f, kSill - 0.04f, z, kHalf - 0.03f, kSill + 0.12f, z + 0.12f)),
                kMetal.Shaded(0.65f));
    for (const float x : {-0.6f, 0.36f}) {
        car.Add(FrontFace({{x, 0.6f}, {x + 0.24f, 0.74f}}, kLength + 0.002f), kCream.Shaded(1.05f));
        // Made at the front and turned half round to the back. That also swaps left and right, but
        // the two lamps reach from 0.36 to 0.6 on either side, so they still land in matching
        // places.
        car.Add(FrontFace({{x, 0.6f}, {x + 0.24f, 0.72f}}, kLength + 0.002f).Turn({0, 180, 0}), kRed.Shaded(0.85f));
    }
    car.Add(FrontFace({{-0.3f, 0.5f}, {0.3f, 0.66f}}, kLength + 0.002f), Color::Hex(0x2A2C32));
    // One box round the whole car, with the bumpers that stand out 5 cm at each end. The bonnet is
    // not followed, so the space above it is solid up to the roof.
    car.Collide(B(-kHalf, 0, -kLength - 0.05f, kHalf, kRoof + 0.07f, kLength + 0.05f));
    return car.Finish(parent, at);
}

}  // namespace kiramo::Props
