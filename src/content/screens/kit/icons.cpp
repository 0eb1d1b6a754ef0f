/*
 * Builds each icon from simple shapes and hands it out as a white sprite. SpriteOf fills a table
 * on its first call, and its painters go through FigureOf to the function that composes the chosen
 * icon. Pieces are joined with +, cut away with - and clipped with &. C++ runs + and - from left
 * to right, so a cut touches only what stands before it, and what follows is laid into the hole.
 * As & binds more loosely than either, a clipped piece within a sum needs its parentheses.
 */
#include "content/screens/kit/icons.h"

#include <array>

#include "content/screens/kit/figure.h"

// Every icon is drawn in a square from -12 to 12.
namespace kiramo {

namespace {
using F = Figure;
// Gives both the sprite's size and the area that Paint shows, so one unit in a figure is one unit
// of the sprite. What reaches past 12 is lost, round ends and growth included.
const Rect kSquare{{-12, -12}, {12, 12}};

// Pieces that several icons share.

/// Its tip is at the origin, and it points along x.
F ArrowHead(float length) {
    // The growth comes on top of `length`: ArrowHead(6) runs from x = -6.5 to about 0.5, so leave
    // half a unit free beyond the tip.
    return F::Polygon({{0, 0}, {-length, length * 0.8f}, {-length, -length * 0.8f}}).Grown(0.5f);
}

F Cross(float reach, float width) {
    // The round ends add half the width to the reach: Cross(8, 4) extends to 10.
    return F::Stroke({{-reach, 0}, {reach, 0}}, width).Around(4);
}

F Chevron() {
    // It points right. The other three directions are turns of it, with positive degrees running
    // anticlockwise, so 90 points up.
    return F::Stroke({{-3.5f, 8}, {4.5f, 0}, {-3.5f, -8}}, 4);
}

F Drop(float radius) {
    // The sides touch the unit disc at 30 degrees, {0.866, 0.5}, where a line from {0, 2} is
    // tangent, so they run into the round without a kink. The tip ends up twice `radius` above the
    // disc's centre.
    return (F::Disc({}, 1) + F::Polygon({{0, 2}, {0.866f, 0.5f}, {0, 0}, {-0.866f, 0.5f}})).Scaled(radius);
}

F Waves(float y) {
    // Each arc hangs 42 degrees to either side of the bottom, so it is 2 * 3.8 * sin(42), about
    // 5.1, wide. The moves of 2.55 and 7.65 are half of that and one and a half times it, so the
    // four arcs meet end to end.
    const F wave = F::Arc({0, y + 2.6f}, 3.8f, 228, 312, 1.7f);
    return (wave.Moved({2.55f, 0}) + wave.Moved({7.65f, 0})).Mirrored();
}

// One function for each icon that takes more than a line.

F Radar() {
    // The two slots at x = 4 and -4 follow the corners of the zigzag and read as folds.
    const F map = F::Polygon({{-11, 1}, {-4, 3}, {4, 1}, {11, 3}, {11, -8}, {4, -10.5f}, {-4, -8}, {-11, -10.5f}}) -
                  F::Slab({4, 0}, {1.1f, 24}).Mirrored();
    // Turned upside down, the drop has its tip 10 below the disc's centre, at y = -3.6, on the
    // map.
    const F pin = Drop(5).Turned(180).Moved({0, 6.4f});
    // The hole is cut last, so it goes through the pin as well, at the centre of its disc.
    return map.Under(pin, 1.3f) - F::Disc({0, 6.4f}, 2);
}

F Trophy() {
    // The tall slab reaches from -2.5 to 14.5, and the clip ends it at 10. That leaves a flat rim
    // above and a half round below.
    const F cup = F::Slab({0, 6}, {13, 17}, 6.5f) & F::Slab({0, 0}, {24, 20});
    // Both ends of the stroke lie inside the cup, so no round end shows where a handle joins it.
    const F handles = F::Stroke({{6, 7.6f}, {10, 7.6f}, {9.6f, 4.4f}, {8, 2.2f}, {5, 1}}, 1.8f).Mirrored();
    return cup + handles + F::Slab({0, -4}, {3, 7}) + F::Slab({0, -8.6f}, {12, 3.6f}, 1.2f);
}

F Help() {
    // The stroke starts where the arc ends: at -50 degrees the arc is at {5 * 0.64, 4.4 - 5 *
    // 0.77}, about {3.2, 0.6}. Move or resize one and the other must follow.
    return F::Arc({0, 4.4f}, 5, -50, 170, 3.6f) + F::Stroke({{3.2f, 0.6f}, {0.6f, -1.4f}, {0, -3.2f}}, 3.6f) +
           F::Disc({0, -8.8f}, 2.2f);
}

F Talk() {
    // The tail starts at y = -4, above the balloon's lower edge at -5.75, so the two join. The
    // three dots are cut at the end.
    return F::Slab({0, 2}, {22, 15.5f}, 6) + F::Polygon({{-5.5f, -4}, {0.5f, -4}, {-6.5f, -10}}).Grown(0.5f) -
           (F::Disc({0, 2}, 1.7f) + F::Disc({5.4f, 2}, 1.7f).Mirrored());
}

F OpenHand() {
    // The factor 1.08 spreads the tips away from x = 0: a finger at 7 ends at 7.56, one at -0.2
    // hardly leans. The lower ends are buried in the palm.
    const auto finger = [](float x, float top) { return F::Stroke({{x, -2}, {x * 1.08f, top}}, 2.9f); };
    return (F::Slab({1.6f, -4.4f}, {13.7f, 13}, 5.5f) + finger(-3.8f, 7.5f) + finger(-0.2f, 9.6f) + finger(3.4f, 8.6f) +
            finger(7, 5.5f) + F::Stroke({{-3, -7.4f}, {-9, -0.6f}}, 3.2f));
}

F Jump() {
    // The lowest stroke is the ground. It keeps clear of the feet, which is what lifts the figure
    // into the air.
    return F::Disc({2.6f, 8.8f}, 2.6f) + F::Stroke({{1.3f, 4}, {-0.3f, -0.8f}}, 3.8f) +
           F::Stroke({{-7, 7.6f}, {-4, 4.4f}, {1.3f, 4.2f}, {6.2f, 4.4f}, {8.8f, 8}}, 2.3f) +
           F::Stroke({{-7.6f, -3.2f}, {-3, -5.4f}, {-0.3f, -1}, {5, -1.2f}, {4.2f, -6}}, 2.7f) +
           F::Stroke({{-5.5f, -10.6f}, {5.5f, -10.6f}}, 1.6f);
}

F Fist() {
    F hand = F::Slab({0, -1.5f}, {18.4f, 12}, 4.5f) + F::Slab({0, -8.5f}, {11, 5.5f}, 1);
    // Each finger is laid over the hand so far and trims its neighbour. They stand 4.7 apart and
    // are 4.2 wide, which alone would leave 0.5; Under widens that to 0.8. The height drops with
    // the distance from the middle: 7.53 for the inner two, 6.59 for the outer.
    for (const float x : {-7.05f, -2.35f, 2.35f, 7.05f})
        hand = hand.Under(F::Stroke({{x, 2.6f}, {x, 8 - std::abs(x) * 0.2f}}, 4.2f), 0.8f);
    // The thumb comes last, so that its gap cuts into the palm and the lower ends of the fingers.
    return hand.Under(F::Stroke({{-8.2f, -0.4f}, {-6.5f, -1.6f}, {0.5f, -1.6f}}, 3.9f), 0.9f);
}

F Crosshair() {
    // The ticks are drawn once to the right and repeated by quarter turns. They start inside the
    // ring and cross it.
    return F::Disc({}, 7.8f).Outline(2.2f) + F::Stroke({{5, 0}, {10.6f, 0}}, 2.2f).Around(4) + F::Disc({}, 1.9f);
}

F Magnifier() {
    // Drawn about the origin, the handle would reach 11.4 + 1.8 = 13.2 and leave the square. The
    // move brings that back to 10.8 and centres lens and handle together.
    return (F::Disc({}, 7).Outline(2.4f) + Cross(3, 2) + F::Stroke({{6, -6}, {11.4f, -11.4f}}, 3.6f))
        .Moved({-2.4f, 2.4f});
}

F Crouch() {
    // The arrow's tip is put at y = 1.2, so its base lies at 4.2 and covers the lower end of the
    // shaft at 4.
    return F::Disc({0.8f, 6}, 2.9f) + F::Stroke({{-1.8f, 1.2f}, {-6.4f, -4}}, 4.4f) +
           F::Stroke({{-6.4f, -4.6f}, {-0.2f, -4.8f}, {-4.4f, -9.6f}, {-1, -9.6f}}, 3) +
           F::Stroke({{-1.4f, 1}, {1.4f, -1.4f}, {4.2f, -1}}, 2.2f) + F::Stroke({{8.6f, 9}, {8.6f, 4}}, 2) +
           ArrowHead(3).Turned(-90).Moved({8.6f, 1.2f});
}

F Throw() {
    return F::Disc({-4.4f, 4.4f}, 2.6f) + F::Stroke({{-4.2f, -0.4f}, {-4.8f, -5}}, 3.8f) +
           F::Stroke({{-10.4f, -3.4f}, {-8.4f, -0.4f}, {-4, -0.2f}, {0, 1.2f}, {2.2f, 4}}, 2.2f) +
           F::Stroke({{-9, -10.4f}, {-4.8f, -5.2f}, {-0.8f, -6.6f}, {-0.4f, -10.4f}}, 2.7f) +
           F::Disc({8.4f, 8.4f}, 2.9f) + F::Stroke({{-0.5f, 9.4f}, {3.4f, 9.8f}}, 1.2f) +
           F::Stroke({{5.6f, 1.8f}, {6.8f, 3.8f}}, 1.2f);
}

F Reload() {
    // The clip keeps the oval from y = 1 upwards as the nose. The case below ends at 0.2, which
    // leaves a slit of 0.8 between them.
    const F bullet = (F::Oval({0, 1}, {2.3f, 4.6f}) & F::Slab({0, 4}, {6, 6})) + F::Slab({0, -2.3f}, {4.6f, 5}, 0.4f);
    // The head is moved first and turned afterwards, which swings it round the ring: the middle of
    // its base goes from {-0.2, 9.1} to about {4.7, 7.8}, where the arc begins at 60 degrees.
    return F::Arc({}, 9.3f, 60, 350, 2.3f) + ArrowHead(3.8f).Moved({3.6f, 9.1f}).Turned(-32) + bullet;
}

F Pistol() {
    const F slide = F::Slab({0.3f, 4.6f}, {21.5f, 5.4f}, 1.1f) + F::Slab({9, 7.4f}, {1.6f, 2}, 0.5f);
    const F grip = F::Polygon({{-7.6f, 3}, {-2.8f, 3}, {-5.2f, -8}, {-10, -8}}).Grown(0.8f);
    // The outlined slab has its top inside the slide and its left side inside the grip, so only a
    // loop in front of the grip shows.
    return slide + grip + F::Slab({-1.4f, 0.6f}, {7, 5.6f}, 2).Outline(1.4f);
}

F JetPack() {
    const F flier = F::Disc({2.6f, 9}, 2.7f) + F::Stroke({{2.2f, 4}, {2.2f, -1.5f}}, 4) +
                    F::Stroke({{2.6f, 4}, {6.8f, 3.4f}, {9.6f, 7.4f}}, 2.3f) +
                    F::Stroke({{2.4f, -2}, {5.6f, -5}, {4, -9.6f}}, 2.7f) + F::Stroke({{1.8f, -2}, {1, -10}}, 2.5f);
    const F pack = F::Slab({-3.6f, 3.2f}, {5.4f, 9}, 2.4f) + F::Slab({-3.6f, -1.8f}, {3.6f, 1.8f});
    const F flame = F::Polygon(
        {{-5.6f, -3.9f}, {-1.9f, -3.9f}, {-1.9f, -8}, {-3, -6.8f}, {-4, -12}, {-5.2f, -6.8f}, {-6.6f, -8.6f}});
    // The flier is laid on top before the turn, so the gap turns and shrinks with the rest, from
    // 0.7 to about 0.64. The lowest flame tip goes from {-4, -12} to about {-7.7, -9.3}.
    return (pack + flame).Under(flier, 0.7f).Turned(-18).Scaled(0.92f).Moved({-0.8f, 0.1f});
}

F Dive() {
    // The arrow's base at y = -4.8 overlaps the shaft, and its grown tip stays within the square
    // at about -11.3.
    return Waves(9.4f) + Waves(5.4f) + F::Stroke({{0, 1.2f}, {0, -5}}, 3.4f) +
           ArrowHead(6).Turned(-90).Moved({0, -10.8f});
}

F Cart() {
    return F::Polygon({{-5.6f, 5.6f}, {10, 5.6f}, {7.8f, -1}, {-4, -1}}).Grown(0.8f) +
           F::Stroke({{-10.6f, 9}, {-7.4f, 9}, {-4, -4.6f}, {8, -4.6f}}, 1.9f) + F::Disc({-2.6f, -8.6f}, 2.1f) +
           F::Disc({6.4f, -8.6f}, 2.1f);
}

F PhotoCamera() {
    const F body =
        F::Slab({0, -1}, {22, 15.5f}, 3) + F::Polygon({{-4.6f, 6}, {-3, 8.6f}, {3, 8.6f}, {4.6f, 6}}).Grown(0.8f);
    // Under clears a disc of radius 3.2 + 2 and puts the lens back into it, which leaves a ring 2
    // wide.
    return body.Under(F::Disc({0, -1}, 3.2f), 2) - F::Disc({7.8f, 3.8f}, 1.1f);
}

F Rucksack() {
    // The bag would reach down to -14; the clip flattens it at -10.5 and keeps part of the round
    // corners.
    const F bag = (F::Slab({0, -3}, {16, 22}, 7) & F::Slab({0, 0}, {24, 21})) + F::Arc({0, 7.6f}, 2.9f, 0, 180, 1.6f);
    return bag.Under(F::Slab({0, -4.6f}, {9, 6}, 1.2f), 1.1f) - F::Stroke({{-2, -3.6f}, {2, -3.6f}}, 1) -
           F::Stroke({{-3, 3}, {3, 3}}, 1.2f) + F::Slab({10, -5.2f}, {2.4f, 8}, 1.2f).Mirrored();
}

F Diskette() {
    // Cuts and additions alternate, and their order matters: each label or line is added after the
    // cut that it lies in, or that cut would remove it.
    return F::Polygon({{-8.5f, 8.5f}, {5, 8.5f}, {8.5f, 5}, {8.5f, -8.5f}, {-8.5f, -8.5f}}).Grown(1.5f) -
           F::Slab({-1, 5.6f}, {10, 5.4f}, 0.8f) + F::Slab({1.4f, 5.6f}, {2, 3.4f}, 0.3f) -
           F::Slab({0, -4}, {13.5f, 8}, 1) + F::Stroke({{-4, -2.6f}, {4, -2.6f}}, 1.1f) +
           F::Stroke({{-4, -5.4f}, {4, -5.4f}}, 1.1f);
}

F PutDown() {
    const F stooping = F::Disc({1.6f, 7.6f}, 2.7f) + F::Stroke({{-2.2f, 4.2f}, {-7, 0.6f}}, 3.9f) +
                       F::Stroke({{-7.2f, 0.2f}, {-4.2f, -3.8f}, {-6.8f, -8}}, 2.9f) +
                       F::Stroke({{-1.8f, 3.8f}, {-0.4f, -1}, {3.4f, -2.4f}}, 2.2f);
    const F arrow = F::Stroke({{8, 8.6f}, {8, 5}}, 1.9f) + ArrowHead(2.6f).Turned(-90).Moved({8, 2.2f});
    // The box goes under the figure, so the arm stays whole in front of it.
    return F::Slab({6, -3.8f}, {8, 7}, 1).Under(stooping, 0.7f) + arrow +
           F::Stroke({{-9, -10.6f}, {9.4f, -10.6f}}, 1.5f);
}

F TimePlus() {
    const F clock =
        (F::Disc({}, 8.4f).Outline(2.3f) + F::Stroke({{0, 5}, {0, 0}, {-3.6f, -2}}, 2)).Moved({-1.4f, 1.4f});
    // The cut of radius 6 must come before the plus, which reaches 3.6 + 1.25 = 4.85 and so keeps
    // a clear rim of 1.15.
    return clock - F::Disc({6.8f, -6.8f}, 6) + Cross(3.6f, 2.5f).Moved({6.8f, -6.8f});
}

F Coin() {
    // The mirrored stroke supplies both arms, while its lower part lies on the axis and falls on
    // itself as the stem.
    return F::Disc({}, 10.8f) - F::Stroke({{4, 6}, {0, 0.4f}, {0, -6.4f}}, 2).Mirrored() -
           F::Stroke({{-4, 0}, {4, 0}}, 1.6f) - F::Stroke({{-4, -3.2f}, {4, -3.2f}}, 1.6f);
}

F Siren() {
    // The clip cuts the slab at y = -5.5, which leaves a round top on a straight foot. The arc is
    // cut out as a highlight.
    const F dome =
        (F::Slab({0, -5}, {13, 20}, 6.5f) & F::Slab({0, 3}, {24, 17})) - F::Arc({0, -1.4f}, 3.7f, 105, 180, 1.3f);
    const F ray = F::Stroke({{0, 9.2f}, {0, 12}}, 1.8f);
    // The upright ray is its own reflection and stays outside Mirrored; the other two make four,
    // five in all. They are turned about the origin and then lowered by 1.4, close to the centre
    // of the dome's round top at -1.5.
    return dome + F::Slab({0, -8.4f}, {18, 3.6f}, 1.2f) +
           (ray + (ray.Turned(36) + ray.Turned(70).Scaled(0.96f)).Mirrored()).Moved({0, -1.4f});
}

F WaterJet() {
    const F hose = F::Stroke({{-10.4f, -10}, {-10.2f, -6}, {-8.4f, -2.6f}}, 2.6f) +
                   F::Polygon({{0, 2.2f}, {5.4f, 1.2f}, {5.4f, -1.2f}, {0, -2.2f}}).Turned(58).Moved({-8.2f, -2.2f});
    const F stream = F::Arc({2.4f, -1.6f}, 8, 62, 138, 1.7f) + F::Arc({3.4f, 0}, 10.2f, 70, 142, 1.7f) +
                     F::Disc({8.4f, 3.8f}, 1.1f) + F::Disc({9.6f, 8}, 1.1f);
    // The small drop is cut from both flames and sits low in the larger one.
    const F fire =
        Drop(4.6f).Moved({5, -6.6f}) + Drop(2.6f).Turned(22).Moved({2.4f, -5.6f}) - Drop(1.9f).Moved({5, -8.4f});
    return hose + stream + fire;
}

F Headlamp() {
    // The clip gives the oval a flat side at x = 1, and growing it afterwards rounds the two sharp
    // corners there.
    F lamp = (F::Oval({1.8f, 0}, {8.4f, 7}) & F::Slab({7, 0}, {12, 20})).Grown(0.8f);
    for (const float y : {-5.7f, -1.9f, 1.9f, 5.7f})
        lamp = lamp + F::Stroke({{-10.4f, y - 1.2f}, {-3, y + 0.4f}}, 1.9f);
    return lamp;
}

F CarCamera() {
    const F car = F::Slab({0, -6.2f}, {19, 6}, 2) + F::Stroke({{0, 0.4f}, {5, 0.4f}, {7.2f, -4}}, 1.7f).Mirrored() +
                  F::Slab({6.4f, -9.4f}, {3.6f, 4}, 1).Mirrored() - F::Disc({6, -6}, 1.4f).Mirrored();
    // At half size the camera's top is at 9.4 * 0.5 + 7.2 = 11.9, just inside the square.
    return car + PhotoCamera().Scaled(0.5f).Moved({0, 7.2f});
}

F Speedometer() {
    F dial = F::Arc({}, 10, -25, 205, 2.2f) + F::Disc({}, 2.6f) +
             F::Polygon({{-1.3f, 1.3f}, {5.6f, 5}, {1.3f, -1.5f}}).Grown(0.2f);
    // There is no mark at 45 degrees because the needle points there, at about 42.
    for (const float degrees : {0, 90, 135, 180}) dial = dial + F::Stroke({{6.6f, 0}, {9, 0}}, 1.4f).Turned(degrees);
    return dial.Moved({0, -2.6f});
}

F BrakeSign() {
    // The turned square cuts off the corners of the upright one, which leaves a regular octagon.
    const F octagon = F::Slab({}, {21, 21}) & F::Slab({}, {21, 21}).Turned(45);
    return octagon - F::Slab({}, {13.5f, 4}, 1);
}

F Padlock() {
    // The body hides the lower end of the outlined slab, so only its upper loop shows as the
    // shackle.
    return F::Slab({0, -3.8f}, {17, 13}, 2.5f) + F::Slab({0, 3}, {9.6f, 13}, 4.8f).Outline(2.5f) -
           F::Disc({0, -2.6f}, 1.9f) - F::Stroke({{0, -3}, {0, -6.4f}}, 1.7f);
}

F Heart() {
    // The half reaches to x = -1, past the axis, so the two halves overlap and leave no seam.
    return (F::Disc({4.9f, 3.6f}, 5.9f) + F::Polygon({{-1, 2}, {8.4f, 0.1f}, {0, -9}, {-1, -7.5f}}).Grown(0.8f))
        .Mirrored();
}

F FigureOf(Icon icon) {
    // A new Icon needs a case here. Without one it ends at the throw below the switch.
    switch (icon) {
        // Around(2) repeats the upper bar half a turn on, at y = -6.6.
        case Icon::Menu: return F::Stroke({{-8, 0}, {8, 0}}, 3.2f) + F::Stroke({{-8, 6.6f}, {8, 6.6f}}, 3.2f).Around(2);
        case Icon::Radar: return Radar();
        case Icon::Trophy: return Trophy();
        case Icon::Help: return Help();
        case Icon::Talk: return Talk();
        case Icon::Action: return OpenHand();
        case Icon::Jump: return Jump();
        case Icon::Punch: return Fist();
        case Icon::Fire: return Crosshair();
        case Icon::Zoom: return Magnifier();
        case Icon::Crouch: return Crouch();
        case Icon::Throw: return Throw();
        case Icon::Reload: return Reload();
        case Icon::Weapon: return Pistol();
        case Icon::JetPack: return JetPack();
        case Icon::Dive: return Dive();
        case Icon::Buy: return Cart();
        case Icon::Camera: return PhotoCamera();
        case Icon::Item: return Rucksack();
        case Icon::Save: return Diskette();
        case Icon::Put: return PutDown();
        case Icon::TimePlus: return TimePlus();
        case Icon::Money: return Coin();
        case Icon::Siren: return Siren();
        case Icon::WaterJet: return WaterJet();
        case Icon::CarLight: return Headlamp();
        case Icon::CarCamera: return CarCamera();
        case Icon::Gas: return Speedometer();
        case Icon::Brake: return BrakeSign();
        case Icon::Close: return Cross(9.5f, 4).Turned(45);
        case Icon::Check: return F::Stroke({{-8.5f, -0.5f}, {-2.8f, -6.2f}, {8.5f, 6}}, 4);
        case Icon::Left: return Chevron().Turned(180);
        case Icon::Right: return Chevron();
        case Icon::Up: return Chevron().Turned(90);
        case Icon::Down: return Chevron().Turned(-90);
        case Icon::Plus: return Cross(8, 4);
        case Icon::Minus: return F::Stroke({{-8, 0}, {8, 0}}, 4);
        case Icon::Lock: return Padlock();
        case Icon::Heart: return Heart();
        case Icon::Play: return F::Polygon({{-5, 8}, {8.5f, 0}, {-5, -8}}).Grown(1.6f);
    }
    throw std::out_of_range("there is no such icon");
}
}  // namespace

SpritePtr SpriteOf(Icon icon) {
    // Filled once, on the first call for whichever icon, and shared by later calls. The painter
    // takes `i` by value, as the loop variable does not outlive its turn.
    static const std::array<SpritePtr, kIconCount> sprites = [] {
        std::array<SpritePtr, kIconCount> all;
        for (int i = 0; i < kIconCount; ++i)
            all[i] =
                Sprite::Painted(kSquare.Size(), [i](Image& image) { FigureOf(Icon{i}).Paint(image, kSquare, kWhite); });
        return all;
    }();
    // A value outside the enum throws here instead of reading past the array.
    return sprites.at(static_cast<std::size_t>(icon));
}

}  // namespace kiramo
