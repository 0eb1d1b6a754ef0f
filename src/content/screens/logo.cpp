/*
 * Builds the title logo as one painted picture with two labels laid over it. PaintLogo joins
 * slabs, discs and star polygons and paints them back to front, so the order of its calls decides
 * what covers what. AddLogo wraps that painter in a sprite and pins the labels to the picture's
 * object. Shapes and labels both count from the picture's middle, so moving the cloud or the
 * ribbon means moving its label too.
 */
#include "content/screens/logo.h"

#include "content/screens/kit/figure.h"
#include "content/screens/kit/pieces.h"

namespace kiramo {

namespace {
constexpr Vec2 kLogoSize{560, 230};
const Rect kArea{-kLogoSize / 2.0f, kLogoSize / 2.0f};

/// A four-pointed star, as the "kira" of a sparkle.
Figure Sparkle(const Vec2& center, float reach) {
    // The inner corners sit at 0.22 of the reach on both axes: a reach of 28 gives about 6.2, and
    // Grown then adds 1.4 all round.
    const float waist = reach * 0.22f;
    return Figure::Polygon({{0, reach},
                            {waist, waist},
                            {reach, 0},
                            {waist, -waist},
                            {0, -reach},
                            {-waist, -waist},
                            {-reach, 0},
                            {-waist, waist}})
        .Grown(reach * 0.05f)
        .Moved(center);
}

/// A cloud of round puffs that holds the name, all of it within the picture with its white rim.
Figure Cloud() {
    // The highest puff tops out at 52 + 54 = 106; with the rim of 7 that is 113, just inside the
    // area's 115.
    Figure cloud = Figure::Slab({0, 6}, {470, 116}, 58);
    for (const auto& [center, radius] : std::initializer_list<std::pair<Vec2, float>>{
             {{-168, 50}, 50}, {{-74, 52}, 54}, {{36, 50}, 56}, {{146, 48}, 52}, {{222, 18}, 40}, {{-228, 14}, 38}})
        cloud = cloud + Figure::Disc(center, radius);
    return cloud;
}

void PaintLogo(Image& image) {
    const Figure cloud = Cloud();
    const Figure ribbon = Figure::Slab({0, -78}, {300, 50}, 25);
    // The shadow goes first, 6 units lower, so that the rim and the cloud cover all but its edge.
    cloud.Moved({0, -6}).Paint(image, kArea, Theme::kInk.WithAlpha(0.25f), 10);
    cloud.Grown(7).Paint(image, kArea, kWhite);
    cloud.Paint(image, kArea, Theme::kPink);
    ribbon.Grown(6).Paint(image, kArea, kWhite);
    ribbon.Paint(image, kArea, Theme::kSky);
    Sparkle({218, 80}, 28).Paint(image, kArea, Theme::kAmber);
    Sparkle({-226, 76}, 18).Paint(image, kArea, kWhite);
    Sparkle({246, 40}, 12).Paint(image, kArea, kWhite);
}
}  // namespace

SceneObject& AddLogo(SceneObject& parent) {
    using namespace Widgets;
    Picture& picture = AddPicture(parent, "Logo", Sprite::Painted(kLogoSize, PaintLogo), kWhite, kLogoSize);
    SceneObject& logo = picture.Object();
    const TextStyle nameStyle{
        .size = 72, .minSize = 40, .bold = true, .wraps = false, .outline = 4, .outlineColor = Theme::kInk};
    Of(AddLabel(logo, "Name", "Kiramo", nameStyle, kWhite)).Pin(Anchor::kCenter, {0, 26});
    const TextStyle lineStyle{.size = 26, .minSize = 16, .bold = true, .wraps = false};
    Of(AddLabel(logo, "Subtitle", "Campus Life", lineStyle, kWhite)).Pin(Anchor::kCenter, {0, -78});
    return logo;
}

}  // namespace kiramo
