#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "charamake/fitting.h"
#include "content/people/face.h"
#include "content/people/hair.h"

namespace kiramo::People::Hair {

namespace {
/// Bangs: a row of locks across the forehead from the crown, their tips at `tipY`. Without a sweep they part in the
/// middle and fall away to either side; with one they part off to the side they sweep from, and all but the few
/// beyond the parting lie over the way they sweep.
Fan Bangs(int count, float spread, float tipY, float sweep = 0, float width = 0.044f) {
    constexpr float kHighFringe = 0.097f;
    constexpr float kMiddleParting = 18, kSideParting = 0.45f;
    Fan bangs{.count = count,
              .from = -spread,
              .to = spread,
              .rootY = 0.158f,
              .tipY = tipY,
              .width = width,
              .thickness = 0.007f,
              .lift = 0.004f,
              // A short fringe high on the forehead bends enough in fewer rings.
              .rings = tipY > kHighFringe ? 4 : 5};
    if (sweep == 0) {
        bangs.partSweep = kMiddleParting;
    } else {
        bangs.parting = -std::copysign(spread * kSideParting, sweep);
        bangs.sweep = sweep * 0.6f;
        bangs.partSweep = std::abs(sweep) * 0.4f;
    }
    return bangs;
}
/// The same bangs all swept one way, with no parting between them.
Fan Unparted(Fan bangs) {
    bangs.parting = 0;
    bangs.partSweep = 0;
    return bangs;
}
/// The same locks in fewer rings, for a style whose plaits, tails or temples leave them less to spare.
Fan InFewerRings(Fan locks) {
    locks.rings = 4;
    return locks;
}
/// The same bangs lying close over the brow, for curtains swept apart: lifted off it, those beside the parting showed
/// the sky between them and the head in profile.
Fan Close(Fan bangs) {
    bangs.lift = 0;
    return bangs;
}
/// The same of side locks, which stood off the temples far enough to show the sky beside the cheeks from in front.
std::vector<Fan> Close(std::vector<Fan> fans) {
    for (Fan& fan : fans) fan.lift = 0;
    return fans;
}
/// Bangs cut straight across.
Fan BluntBangs(int count, float spread, float tipY) {
    Fan bangs = Bangs(count, spread, tipY, 0, 0.05f);
    bangs.blunt = true;
    bangs.partSweep = 0;
    bangs.rings = 0;
    return bangs;
}
/// The same bangs, their cut edge brought in onto the brow: a full cut stands as far off the forehead there as over
/// the crown, and showed in profile as a visor.
Fan OntoTheBrow(Fan bangs) {
    constexpr float kOntoTheBrow = 0.016f;
    bangs.endsIn = kOntoTheBrow;
    return bangs;
}
/// The same of any row of locks.
std::vector<Fan> Blunt(std::vector<Fan> fans) {
    for (Fan& fan : fans) fan.blunt = true;
    return fans;
}
/// Locks down one side, from `from` to `to` degrees, and the same down the other.
std::vector<Fan> Sides(int count, float from, float to, float tipY, float flick = 0, float tuck = 0) {
    const Fan right{.count = count,
                    .from = from,
                    .to = to,
                    .rootY = 0.13f,
                    .tipY = tipY,
                    .width = 0.034f,
                    .thickness = 0.008f,
                    .lift = 0.002f,
                    .flare = 0.06f,
                    .flick = flick,
                    .tuck = tuck};
    Fan left = right;
    left.from = -from;
    left.to = -to;
    return {right, left};
}
/// Below this, hair down the back is long, and its locks are cut thicker: seen from the side, a long fall of hair has
/// body, and is no thin panel. They are a little broader too, as they lie round the back further out than the head.
constexpr float kLongBack = -0.15f, kBackThickness = 0.009f, kLongBackThickness = 0.012f, kLongBackBreadth = 1.1f;

/// Locks round the back, from one side to the other.
Fan Back(int count, float tipY, float spread = 70, float flick = 0, float tuck = 0, float width = 0.045f) {
    return {.count = count,
            .from = 180 - spread,
            .to = 180 + spread,
            .rootY = 0.15f,
            .tipY = tipY,
            .width = tipY < kLongBack ? width * kLongBackBreadth : width,
            .thickness = tipY < kLongBack ? kLongBackThickness : kBackThickness,
            .lift = 0.003f,
            // Long hair falls straight down the back, and does not fan out wider than the shoulders.
            .flare = tipY < kLongBack ? 0.0f : 0.05f,
            .flick = flick,
            .tuck = tuck};
}
/// Short locks round the back, tucked in under the head, for hair tied in two: an even number of them, so that none
/// lies down the middle of the back between the tails, where, alone at the crown's round, one would stand off the
/// cap in profile; in fewer rings, as they have less to spare.
Fan TiedBack(float tipY, float spread, float tuck, float width) {
    Fan back = Back(6, tipY, spread, 0, tuck, width);
    back.rings = 4;
    return back;
}
/// Short locks that stand out: spikes.
Fan Spikes(int count, float from, float to, float rootY, float tipY, float flick) {
    return {.count = count,
            .from = from,
            .to = to,
            .rootY = rootY,
            .tipY = tipY,
            .width = 0.03f,
            .thickness = 0.008f,
            .lift = 0.008f,
            .flick = flick};
}

/// The same locks, standing `lift` off the head at their middles. The crew cut's spikes lie closer over the brow
/// than spikes do, and reach round to the temples, its last ones unflicked: standing off it and flicked out, the
/// last showed the sky between its tip and the temple.
Fan Lifted(Fan locks, float lift) {
    locks.lift = lift;
    return locks;
}

/// How far below the widest point of the head long side locks follow it down before they hang.
constexpr float kFollowsPastTheEars = 0.04f;
/// The same locks, falling close down the side of the head before the ears before they hang, so that from in front
/// no edge of an ear shows between them and the cheek.
std::vector<Fan> Following(std::vector<Fan> fans) {
    for (Fan& fan : fans) fan.follow = kFollowsPastTheEars;
    return fans;
}

/// One lock a side for long hair, falling close down the side of the head before the ear and ending on the
/// shoulder before it: longer, it went on down the front of the chest, and in profile stood forward past the jaw as a
/// thin blade. Its end is not flicked out, which would show the ear behind it from in front.
std::vector<Fan> BeforeTheShoulders(float around = 72) {
    constexpr float kOnTheShoulder = -0.08f;
    // In as many rings as when it fell further, so that it still follows the head close past the ear.
    constexpr int kRings = 6;
    std::vector<Fan> sides = Following(Sides(1, around, around, kOnTheShoulder));
    for (Fan& side : sides) side.rings = kRings;
    return sides;
}

/// Side locks broad enough that no ear shows between them, three to a side from the temple back.
std::vector<Fan> OverTheEars(float tipY, float flick = 0, float tuck = 0) {
    constexpr float kBroad = 0.044f;
    std::vector<Fan> sides = Sides(3, 74, 98, tipY, flick, tuck);
    for (Fan& side : sides) side.width = kBroad;
    return sides;
}
/// Side locks tucked in a little and falling to the jaw, in fewer rings, for hair tied back or up, which has less to
/// spare: the fewer to a side, the broader each.
std::vector<Fan> TuckedOverTheEars(int perSide, float fromDegrees, float toDegrees, float width) {
    std::vector<Fan> sides = Sides(perSide, fromDegrees, toDegrees, -0.06f, 0, 0.3f);
    for (Fan& side : sides) {
        side.width = width;
        side.rings = 4;
    }
    return sides;
}
/// For hair tied back or up: two to a side.
std::vector<Fan> OverTheEars() {
    return TuckedOverTheEars(2, 76, 96, 0.058f);
}
/// For hair tied in two, whose tails leave less to spare: two to a side as well, a little broader, the front one
/// falling close down the side of the head before the ear, so that from in front no edge of it shows beside the cheek.
std::vector<Fan> TiedInTwoOverTheEars() {
    return Following(TuckedOverTheEars(2, 72, 96, 0.062f));
}

/// Where a lock at each temple ends, how far round the head it lies and how broad it is.
struct Sideburn {
    float tipY, around, width;
};
/// The boys' come down past their ears, a little further back and broader than the girls': ending at the middle of
/// the ear, they left the front of it to show from in front in slivers between themselves, the cheek and the locks
/// behind. The girls' lie under the locks that come down beside their faces.
constexpr Sideburn kBoysSideburn{.tipY = -0.035f, .around = 76, .width = 0.06f},
    kGirlsSideburn{.tipY = -0.005f, .around = 78, .width = 0.05f};

/// A broad, short lock at each temple, between the fringe and the locks over the ears, that lies close down the side
/// of the head before the ear, as a sideburn: without it the hair's edge ran in one slant from the fringe back to the
/// ear, and the temple showed bare in profile.
std::vector<Fan> Temples(const Sideburn& sideburn) {
    // Rooted under the fringe, low enough that it lies round the head in three rings.
    constexpr float kRoot = 0.1f;
    constexpr int kRings = 3;
    std::vector<Fan> temples = Sides(1, sideburn.around, sideburn.around, sideburn.tipY, 0, 1);
    for (Fan& temple : temples) {
        temple.rootY = kRoot;
        temple.width = sideburn.width;
        temple.lift = 0;
        temple.rings = kRings;
    }
    return temples;
}

template <class... Lists>
std::vector<Fan> Join(const Lists&... lists) {
    std::vector<Fan> all;
    (all.insert(all.end(), std::begin(lists), std::end(lists)), ...);
    return all;
}
std::vector<Fan> One(const Fan& fan) {
    return {fan};
}

constexpr Hairline kBoyLine{.front = 0.125f, .side = 0.02f, .back = -0.066f};
constexpr Hairline kGirlLine{.front = 0.125f, .side = 0.0f, .back = -0.066f};

struct Row {
    Style style;
};

/// The same styles, each with locks at its temples.
std::vector<Row> WithTemples(std::vector<Row> rows, const Sideburn& sideburn) {
    for (Row& row : rows) row.style.fans = Join(row.style.fans, Temples(sideburn));
    return rows;
}
std::vector<Row> WithBoysTemples(std::vector<Row> rows) {
    return WithTemples(std::move(rows), kBoysSideburn);
}
std::vector<Row> WithGirlsTemples(std::vector<Row> rows) {
    return WithTemples(std::move(rows), kGirlsSideburn);
}

// The boys' styles: neat, spiky, side parted, shaggy, crew cut, curtained, long with a tail, swept back, bowl cut.
std::vector<Row> BoyRows() {
    return WithBoysTemples({
        {.style = {.hairline = kBoyLine,
                   .fans = Join(One(Bangs(7, 62, 0.088f)), Close(Sides(2, 78, 100, 0.02f, 0, 1)),
                                One(Back(6, -0.056f, 81, 0, 0.7f)))}},
        // Its front spikes stop short of the temple on the +x side, where the feather lies along the hair clear of
        // them.
        {.style = {.hairline = kBoyLine,
                   .fans = Join(One(Spikes(5, -55, 33, 0.16f, 0.092f, 0.012f)),
                                One(Spikes(7, 90, 270, 0.165f, 0.06f, 0.022f)), Sides(2, 80, 105, 0.03f, 0.012f, 1),
                                // Over the crown, lying close on the rest: flicked out further, they stood off it
                                // as a flat lid, and arched off it, they showed the sky under them in profile.
                                One(Lifted(Spikes(4, -40, 40, 0.172f, 0.15f, 0.01f), 0))),
                   .volume = 0.004f}},
        {.style = {.hairline = kBoyLine,
                   .fans = Join(One(Bangs(6, 55, 0.095f, 28)), Sides(2, 80, 100, 0.025f, 0, 1),
                                One(Back(6, -0.054f, 81, 0, 0.7f)))}},
        {.style = {.hairline = kBoyLine,
                   .fans = Join(One(InFewerRings(Bangs(5, 60, 0.082f, -8))), One(Bangs(3, 40, 0.1f, 12, 0.03f)),
                                Sides(2, 75, 105, 0.005f, 0.008f, 1), One(Back(7, -0.06f, 80, 0.012f, 0.5f))),
                   .volume = 0.003f}},
        {.style = {.hairline = {.front = 0.135f, .side = 0.03f, .back = -0.066f},
                   .fans = Join(One(Lifted(Spikes(5, -50, 50, 0.168f, 0.115f, 0.0f), 0.004f)),
                                One(Lifted(Spikes(2, -66, 66, 0.16f, 0.095f, 0.0f), 0.002f)),
                                One(Back(7, 0.02f, 72, 0, 0.9f, 0.03f)))}},
        {.style = {.hairline = kBoyLine,
                   .fans = Join(One(Close(Bangs(3, 50, 0.09f, 35))), One(Close(Bangs(3, 50, 0.09f, -35))),
                                Sides(2, 78, 100, 0.0f, 0, 1), One(Back(6, -0.056f, 81, 0, 0.7f)))}},
        {.style = {.hairline = kBoyLine,
                   .fans = Join(One(InFewerRings(Bangs(6, 58, 0.085f, 10))), Sides(2, 78, 102, -0.05f, 0.01f, 1),
                                One(Back(6, -0.07f, 77, 0.015f))),
                   // Long enough to fall clear below the hair round it: shorter, it showed as a nub at the nape.
                   .tails = {{.around = 180, .y = 0.0f, .length = 0.12f, .width = 0.028f, .outward = 0.01f}}}},
        {.style = {.hairline = {.front = 0.12f, .side = 0.02f, .back = -0.066f},
                   // A short fringe, high on the forehead, of locks from under the tuft whose pointed ends flick
                   // up off the brow: cut the other way, from the brow up, their roots stood in a row of blocks.
                   .fans = Join(One(Fan{.count = 6,
                                        .from = -40,
                                        .to = 40,
                                        .rootY = 0.168f,
                                        .tipY = 0.118f,
                                        .width = 0.042f,
                                        .thickness = 0.009f,
                                        .lift = 0.006f,
                                        .flick = 0.006f}),
                                Sides(2, 80, 100, 0.03f, 0, 1), One(Back(6, -0.052f, 80, 0, 0.7f))),
                   .tuft = true,
                   .volume = 0.003f}},
        {.style = {.hairline = kBoyLine,
                   // Its fringe lies close over the brow, and its edge comes in onto it: it does not stand off it
                   // in a visor.
                   .fans = Join(One(OntoTheBrow(Close(BluntBangs(9, 80, 0.092f)))), Sides(2, 95, 120, 0.03f, 0, 1),
                                One(InFewerRings(Back(6, -0.03f, 60, 0, 0.75f)))),
                   .volume = 0.004f}},
    });
}

// The girls' styles: long straight, bob, ponytail, twin tails, pixie, side ponytail, hime cut, twin buns, top
// knot, twin plaits, long with flicked ends, layered to the shoulders, side swept, high ponytail, low bunches,
// one plait, half up, short bunches.
std::vector<Row> GirlRows() {
    return WithGirlsTemples({
        // Long straight hair, as the long hair with flicked ends and the long hair with a bun: one lock a side falls
        // before the shoulder, and the back reaches round over the ears. A second lock over the ear fell behind the
        // shoulder in a slab that slanted across the hair down the back.
        {.style = {.hairline = kGirlLine,
                   .fans =
                       Join(One(Bangs(7, 60, 0.08f)), BeforeTheShoulders(), One(Back(7, -0.36f, 87, 0, 0, 0.08f)))}},
        {.style = {.hairline = kGirlLine,
                   // Only the fringe is cut straight: the ends round the back and sides curl under to soft tips,
                   // so that the bob rounds off below and is not a block with a flat bottom.
                   .fans = Join(One(BluntBangs(7, 62, 0.082f)), Sides(2, 72, 95, -0.065f, 0, 0.45f),
                                One(Back(6, -0.06f, 85, 0, 0.35f, 0.062f)))}},
        {.style = {.hairline = kGirlLine,
                   // The fringe sweeps a little to one side without parting: a parting so low on the forehead
                   // showed the skin in a square notch.
                   .fans =
                       Join(One(Unparted(Bangs(6, 58, 0.08f, 12))), OverTheEars(), One(Back(6, -0.02f, 86, 0, 0.7f))),
                   .tails = {{.around = 180, .y = 0.09f, .length = 0.3f, .width = 0.045f}}}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(InFewerRings(Bangs(7, 62, 0.084f))), TiedInTwoOverTheEars(),
                                One(TiedBack(-0.03f, 75, 0.6f, 0.05f))),
                   // Tied low enough that a hat's brim comes down over the ties, and they do not come up through it.
                   .tails = {{.around = 118, .y = 0.1f, .length = 0.32f, .width = 0.042f},
                             {.around = -118, .y = 0.1f, .length = 0.32f, .width = 0.042f}},
                   .volume = 0.003f}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(Bangs(5, 56, 0.094f, 32)), Sides(2, 75, 100, 0.0f, 0.006f, 0.3f),
                                One(Back(6, -0.02f, 80, 0, 0.75f))),
                   .tuft = true}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(Bangs(6, 60, 0.08f, -15)), OverTheEars(), One(Back(6, -0.02f, 86, 0, 0.7f))),
                   // Tied behind the ear rather than over it, so that from behind the tail falls by the neck and does
                   // not stand out from the side of the head.
                   .tails = {{.around = 130, .y = 0.06f, .length = 0.26f, .width = 0.045f, .outward = 0.012f}}}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(BluntBangs(7, 62, 0.08f)), Blunt(Sides(2, 66, 80, -0.07f, 0, 0)),
                                One(Back(7, -0.38f, 90, 0, 0, 0.084f)))}},
        {.style = {.hairline = kGirlLine,
                   .fans =
                       Join(One(InFewerRings(Bangs(6, 58, 0.086f))), OverTheEars(), One(Back(6, -0.03f, 86, 0, 0.6f))),
                   .buns = {{.around = 135, .y = 0.15f, .radius = 0.032f},
                            {.around = -135, .y = 0.15f, .radius = 0.032f}}}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(Bangs(6, 55, 0.085f, 18)), OverTheEars(), One(Back(6, 0.0f, 86, 0, 0.8f))),
                   .buns = {{.around = 180, .y = 0.165f, .radius = 0.04f}}}},
        {.style =
             {.hairline = kGirlLine,
              .fans = Join(
                  One(InFewerRings(Bangs(6, 60, 0.076f))), TiedInTwoOverTheEars(),
                  One(TiedBack(-0.02f, 76, 0.8f, 0.048f))),
              .tails =
                  {{.around = 108, .y = 0.01f, .length = 0.24f, .width = 0.034f, .outward = 0.01f, .plaited = true},
                   {.around = -108, .y = 0.01f, .length = 0.24f, .width = 0.034f, .outward = 0.01f, .plaited = true}},
              .volume = 0.005f}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(Bangs(7, 62, 0.082f, 8)), BeforeTheShoulders(70),
                                One(Back(7, -0.32f, 86, 0.04f, 0, 0.086f))),
                   .volume = 0.003f}},
        {.style = {.hairline = kGirlLine,
                   // Nine round the back, one down its middle, broad and close enough that no skin shows between them
                   // at the nape or down the back.
                   .fans = Join(One(InFewerRings(Bangs(5, 58, 0.074f))), Following(OverTheEars(-0.09f, 0.015f)),
                                One(Back(9, -0.12f, 85, 0.02f, 0, 0.062f)))}},
        {.style = {.hairline = kGirlLine,
                   // Its locks round the back are broad and close enough that no slit shows the back between them.
                   .fans = Join(One(InFewerRings(Bangs(6, 62, 0.085f, 40))), OverTheEars(-0.12f, 0, 0.3f),
                                One(Back(7, -0.2f, 76, 0, 0, 0.073f)))}},
        {.style =
             {.hairline = kGirlLine,
              .fans = Join(One(Bangs(6, 60, 0.082f, -20)), OverTheEars(), One(Back(6, 0.02f, 86, 0, 0.8f))),
              .tails =
                  {{.around = 180, .y = 0.155f, .length = 0.3f, .width = 0.042f, .outward = 0.025f, .sink = 0.45f}}}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(InFewerRings(Bangs(7, 60, 0.08f))), TiedInTwoOverTheEars(),
                                One(TiedBack(-0.03f, 80, 0.7f, 0.052f))),
                   .tails = {{.around = 122, .y = 0.035f, .length = 0.2f, .width = 0.038f, .outward = 0.016f},
                             {.around = -122, .y = 0.035f, .length = 0.2f, .width = 0.038f, .outward = 0.016f}}}},
        {.style =
             {.hairline = kGirlLine,
              .fans = Join(One(Bangs(6, 58, 0.08f, -10)), OverTheEars(), One(Back(6, -0.02f, 86, 0, 0.7f))),
              .tails =
                  {{.around = 180, .y = 0.03f, .length = 0.3f, .width = 0.04f, .outward = 0.012f, .plaited = true}}}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(InFewerRings(Bangs(7, 60, 0.08f))), BeforeTheShoulders(),
                                One(Back(7, -0.3f, 91, 0, 0, 0.09f))),
                   .buns = {{.around = 180, .y = 0.125f, .radius = 0.03f}}}},
        {.style = {.hairline = kGirlLine,
                   .fans = Join(One(Bangs(7, 60, 0.082f, 6)), TiedInTwoOverTheEars(),
                                One(TiedBack(-0.02f, 86, 0.7f, 0.045f))),
                   // Tied low enough that a hat's brim comes down over the ties, and they do not come up through it.
                   .tails = {{.around = 102, .y = 0.09f, .length = 0.14f, .width = 0.04f, .outward = 0.02f},
                             {.around = -102, .y = 0.09f, .length = 0.14f, .width = 0.04f, .outward = 0.02f}}}},
    });
}

/// Men wear the boys' styles, and three of their own: thinning and combed over, slicked back, and cropped close
/// under a hairline that has receded far
/// round the sides.
std::vector<Row> ManRows() {
    std::vector<Row> all;
    for (Row row : BoyRows()) all.push_back({.style = row.style});
    all.push_back({.style = {.hairline = {.front = 0.15f, .side = 0.05f, .back = -0.055f},
                             .fans = Join(One(Bangs(3, 30, 0.13f, 10, 0.028f)), Sides(2, 80, 110, 0.03f, 0, 0.6f),
                                          One(Back(6, -0.03f, 80, 0, 0.6f)))}});
    all.push_back({.style = {.hairline = {.front = 0.13f, .side = 0.05f, .back = -0.055f},
                             .fans = Join(One(Fan{.count = 6,
                                                  .from = -50,
                                                  .to = 50,
                                                  .rootY = 0.13f,
                                                  .tipY = 0.16f,
                                                  .width = 0.036f,
                                                  .thickness = 0.006f,
                                                  .lift = 0.003f}),
                                          Sides(2, 80, 100, 0.03f, 0, 0.7f), One(Back(6, -0.02f, 80, 0, 0.7f)))}});
    Style cropped{.hairline = {.front = 0.152f, .side = 0.04f, .back = -0.053f}};
    cropped.fans = Join(Sides(2, 80, 115, 0.02f, 0, 0.8f), One(Back(5, -0.02f, 60, 0, 0.8f)));
    all.push_back({.style = cropped});
    return all;
}

/// Women wear the girls' styles, and two of their own: a low bun and a short, full perm.
std::vector<Row> WomanRows() {
    std::vector<Row> all;
    for (Row row : GirlRows()) all.push_back({.style = row.style});
    all.push_back({.style = {.hairline = kGirlLine,
                             .fans = Join(One(Bangs(5, 55, 0.1f, 30)), Sides(1, 76, 76, 0.0f, 0, 0.6f),
                                          One(Back(6, 0.0f, 80, 0, 0.8f))),
                             .buns = {{.around = 180, .y = 0.02f, .radius = 0.038f}}}});
    all.push_back({.style = {.hairline = kGirlLine,
                             .fans = Join(One(Spikes(7, -60, 60, 0.16f, 0.095f, 0.01f)),
                                          One(Spikes(8, 80, 280, 0.16f, -0.02f, 0.014f))),
                             .volume = 0.01f}});
    return all;
}

/// Where the hairline comes to at the middle of the child's nape.
constexpr float kChildNape = -0.052f;

/// The child's: short, a bob with a clip-straight fringe, bunches, spiky, a little ponytail.
std::vector<Row> ChildRows() {
    std::vector<Row> rows{
        {.style = BoyRows()[0].style}, {.style = GirlRows()[1].style}, {.style = GirlRows()[17].style},
        {.style = BoyRows()[1].style}, {.style = GirlRows()[2].style},
    };
    // The child's skull turns in under the back of the head sooner, so the nape is higher.
    for (Row& row : rows) row.style.hairline.back = std::max(row.style.hairline.back, kChildNape);
    return rows;
}

std::vector<Row> RowsOf(Build build) {
    switch (build) {
        case Build::Boy: return BoyRows();
        case Build::Girl: return GirlRows();
        case Build::Man: return ManRows();
        case Build::Woman: return WomanRows();
        case Build::Child: return ChildRows();
    }
    return BoyRows();
}
}  // namespace

namespace {
/// The +x ear of every face of the build, where it lands in the space that the style is grown in: a hair grown once is
/// placed on each face by its own row.
/// From the space of `face`, where the style is placed on it, to the space where the style is grown (on face 0).
Mat4 ToGrown(Build build, int style, int face) {
    return PlacementOf(build, style, 0).Matrix() * glm::inverse(PlacementOf(build, style, face).Matrix());
}

std::vector<Vec3> EarsUnder(Build build, int style) {
    std::vector<Vec3> ears;
    for (int face = 0; face < FaceCount(build); ++face) {
        const Mat4 toGrown = ToGrown(build, style, face);
        for (const Vec3& at : EarPointsOf(build, face)) ears.push_back(ApplyToPoint(toGrown, at));
    }
    return ears;
}
}  // namespace

HeadShape ScalpOf(Build build, int style) {
    const HeadShape own = HeadShape::Of(build);
    // Each face's skull as it lands where the style is grown. The style turns the same on every face, so that only a
    // scale along each axis and a shift are left between them.
    struct Landed {
        HeadShape head;
        Vec3 scale, shift;
        float Height(float y) const { return y * scale.y + shift.y; }
    };
    std::vector<Landed> skulls{{own, Vec3{1}, Vec3{0}}};
    for (int face = 0; face < FaceCount(build); ++face) {
        const Mat4 toGrown = ToGrown(build, style, face) * FaceShiftOf(build, face).Matrix();
        skulls.push_back({FaceHeadShape(build, face), {toGrown[0][0], toGrown[1][1], toGrown[2][2]}, Vec3(toGrown[3])});
    }
    float chin = own.Chin(), crown = own.Crown();
    for (const Landed& skull : skulls) {
        chin = std::min(chin, skull.Height(skull.head.Chin()));
        crown = std::max(crown, skull.Height(skull.head.Crown()));
    }
    // The build's own rings, moved to the new chin and crown, each as broad as the broadest skull at its height.
    std::vector<HeadShape::Ring> rings;
    for (const HeadShape::Ring& ring : own.Rings()) {
        const float y = Lerp(chin, crown, Fraction(own.Chin(), own.Crown(), ring.y));
        HeadShape::Ring widest{y, 0, -1, 1};
        for (const Landed& skull : skulls) {
            constexpr float kRoundingSlack = 1e-4f;
            const float at = (y - skull.shift.y) / skull.scale.y;
            if (at < skull.head.Chin() - kRoundingSlack || at > skull.head.Crown() + kRoundingSlack) continue;
            const HeadShape::Ring its = skull.head.At(std::clamp(at, skull.head.Chin(), skull.head.Crown()));
            widest.halfWidth =
                std::max(widest.halfWidth, its.halfWidth * std::abs(skull.scale.x) + std::abs(skull.shift.x));
            widest.front = std::max(widest.front, its.front * skull.scale.z + skull.shift.z);
            widest.back = std::min(widest.back, its.back * skull.scale.z + skull.shift.z);
        }
        if (&ring == &own.Rings().back()) widest.halfWidth = 0;
        rings.push_back(widest);
    }
    return HeadShape(std::move(rings));
}

Style StyleOf(Build build, int style) {
    Style chosen = RowsOf(build).at(style).style;
    chosen.ears = EarsUnder(build, style);
    chosen.scalp = ScalpOf(build, style);
    return chosen;
}

Placement PlacementOf(Build build, int style, int face) {
    if (style < 0 || style >= HairStyleCount(build)) throw std::out_of_range("no such hair style");
    // The students' hair is the maker's, which the maker's fitting table places; it turns hair only about the
    // vertical.
    if (build != Build::Boy && build != Build::Girl) return {};
    const Fitting::Pose pose = Fitting::HairOn(build == Build::Boy ? 0 : 1, face, style);
    return {pose.position, pose.euler.y, pose.scale};
}

}  // namespace kiramo::People::Hair

namespace kiramo::People {
int HairStyleCount(Build build) {
    return static_cast<int>(Hair::RowsOf(build).size());
}
}  // namespace kiramo::People
