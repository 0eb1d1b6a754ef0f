/*
 * Paints the sprites that widgets are made of. Each is a stack of coats, painted from first to
 * last, so later ones cover earlier ones. Sliced adds borders for stretching and picks the
 * sprite's size from them, while Square alone serves shapes of fixed proportions. Every sprite is
 * a static local, made on first use and shared from then on.
 */
#include "content/screens/kit/skins.h"

#include "content/screens/kit/figure.h"
#include "content/screens/kit/theme.h"

namespace kiramo::Skins {

namespace {
constexpr float kPanelRadius = 20;
constexpr float kCardRadius = 12;
constexpr float kPillRadius = 24;
constexpr float kLip = 3;
constexpr Color kLipShade{0.8f, 0.8f, 0.86f};

struct Coat {
    Figure figure;
    Color color{};
    float blur = 0;
};

/// The coats are drawn about the origin, in a square that reaches `reach` from it.
SpritePtr Square(float reach, std::vector<Coat> coats, const NineSlice& slices = {}) {
    // Copies the coats, so that the painter does not lean on locals that end with this call.
    const auto paint = [=](Image& image) {
        for (const Coat& coat : coats) coat.figure.Paint(image, {Vec2{-reach}, Vec2{reach}}, coat.color, coat.blur);
    };
    return Sprite::Painted(Vec2{2 * reach}, paint, slices);
}

/// A sliced sprite is as much larger than its corners as gives the middle a few pixels to stretch.
float ReachFor(float border) {
    // For a border of 20 this gives 25: the sprite is 50 wide, the corners take 40 and 10 are left
    // to stretch.
    return border * 1.25f;
}

SpritePtr Sliced(float border, std::vector<Coat> coats, bool hollow = false) {
    return Square(ReachFor(border), std::move(coats), {border, hollow});
}

/// Fills a sliced sprite with that border.
Figure Rounded(float border, float radius) {
    return Figure::Slab({}, Vec2{2 * ReachFor(border)}, radius);
}

SpritePtr Plain(float radius) {
    return Sliced(radius, {{Rounded(radius, radius)}});
}
}  // namespace

SpritePtr Panel() {
    static const SpritePtr sprite = Plain(kPanelRadius);
    return sprite;
}

SpritePtr TitleBar() {
    static const Figure shape = Rounded(kPanelRadius, kPanelRadius);
    // The added slab spans y from -50 to 0, so it fills in the two lower corners and leaves the
    // upper ones round.
    static const SpritePtr sprite =
        Sliced(kPanelRadius, {{shape + Figure::Slab({0, -ReachFor(kPanelRadius)}, Vec2{2 * ReachFor(kPanelRadius)})}});
    return sprite;
}

SpritePtr PanelShadow() {
    constexpr float kBorder = kPanelRadius + kShadowReach;
    // Drawing in by 14 takes the corner radius from 34 to 20, the panel's own, and leaves the
    // margin that the blur needs.
    static const SpritePtr sprite =
        Sliced(kBorder, {{Rounded(kBorder, kBorder).Grown(-kShadowReach), kWhite, kShadowReach}}, true);
    return sprite;
}

SpritePtr Card() {
    static const SpritePtr sprite = Plain(kCardRadius);
    return sprite;
}

SpritePtr CardEdge() {
    static const SpritePtr sprite =
        Sliced(kCardRadius, {{Rounded(kCardRadius, kCardRadius).Grown(-1).Outline(2)}}, true);
    return sprite;
}

SpritePtr Key() {
    static const Figure shape = Rounded(kCardRadius + kLip, kCardRadius);
    // The front is the shape clipped by itself moved up 3, so a strip of the darker coat shows
    // below. The border includes the lip, which keeps it out of the stretched middle.
    static const SpritePtr sprite = Sliced(kCardRadius + kLip, {{shape, kLipShade}, {shape & shape.Moved({0, kLip})}});
    return sprite;
}

SpritePtr Pill() {
    static const SpritePtr sprite = Plain(kPillRadius);
    return sprite;
}

SpritePtr Disc() {
    static const SpritePtr sprite = Square(32, {{Figure::Disc({}, 32)}});
    return sprite;
}

SpritePtr Knob() {
    // The face has radius 29 in a reach of 32, which leaves 3 for the shadow's soft edge.
    static const SpritePtr sprite =
        Square(32, {{Figure::Disc({0, -0.6f}, 29.4f), Theme::kInk.WithAlpha(0.55f), 2}, {Figure::Disc({}, 29)}});
    return sprite;
}

SpritePtr RoundFace() {
    static const Figure disc = Figure::Disc({}, 32);
    static const SpritePtr sprite = Square(32, {{disc, {0.87f, 0.87f, 0.92f}}, {disc & disc.Moved({0, 5})}});
    return sprite;
}

SpritePtr StickBase() {
    static const SpritePtr sprite =
        Square(80, {{Figure::Disc({}, 72), Theme::kInk.WithAlpha(0.25f)},
                    {Figure::Disc({}, 72).Outline(3) + Figure::Stroke({{55, 7}, {62, 0}, {55, -7}}, 3.5f).Around(4),
                     kWhite.WithAlpha(0.85f)}});
    return sprite;
}

SpritePtr SteeringWheel() {
    static const Figure rim = Figure::Disc({}, 68).Outline(17);
    // Only the right half is drawn; Mirrored adds the left. The ends run to 66, into the rim, so
    // that no gap opens there.
    static const Figure spokes =
        Figure::Polygon({{0, 14}, {66, 7}, {66, -7}, {15, -17}, {7, -66}, {0, -66}}).Grown(1).Mirrored();
    static const Figure whole = rim + spokes + Figure::Disc({}, 24);
    // The grown white copy goes first and shows as an outline round the blue. The mark at the top
    // is clipped to the rim.
    static const SpritePtr sprite = Square(80, {{whole.Grown(2.5f), kWhite},
                                                {whole, Theme::kSky},
                                                {rim & Figure::Slab({0, 68}, {13, 30}), kWhite},
                                                {Figure::Disc({}, 13), kWhite}});
    return sprite;
}

}  // namespace kiramo::Skins
