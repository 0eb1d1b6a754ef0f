/*
 * Paints shapes on small canvases and judges them by their pixels: summed alpha stands for area,
 * and exact pixels show blending and edge colour.
 */
#include "content/kits/painter.h"

#include <span>

#include "support/fixtures.h"

namespace kiramo {
namespace {

constexpr Color kRed{1, 0, 0};

TEST(Painter, EachShapeCoversItsAreaWithSoftEdges) {
    const Painter blank(64, 64);
    // The rounded rectangle is 40 by 20 with its four 10 by 10 corners replaced by quarter discs,
    // 800 - 400 + 100 pi. The tapering stroke is 50 long, averages 4 wide and starts with a half
    // disc of radius 4.
    const std::tuple<const char*, Painter, float> cases[] = {
        {"rounded", Painter(blank).Rectangle({{10, 10}, {50, 30}}, kRed, 10), 400 + kPi * 100},
        {"ellipse", Painter(blank).Ellipse({31.5f, 31.5f}, {25, 8}, kRed), kPi * 200},
        {"over the corner", Painter(blank).Circle({0, 64}, 20, kRed), kPi * 100},
        {"concave", Painter(blank).Polygon({{10, 10}, {30, 20}, {50, 10}, {30, 50}}, kRed), 600},
        {"stroke", Painter(blank).Stroke({{10, 10}, {25, 30}, {40, 50}}, 6, kRed), 300 + kPi * 9},
        {"tapering", Painter(blank).Stroke({{10, 10}, {25, 30}, {40, 50}}, 8, 0, kRed), 200 + kPi * 8},
    };
    for (const auto& [what, painter, expectedArea] : cases) {
        float area = 0;
        int soft = 0;
        for (const Pixel& pixel : std::span(painter.Picture().Data(), 64 * 64)) {
            area += pixel.ToColor().a;
            soft += pixel.a > 0 && pixel.a < 255;
        }
        EXPECT_NEAR(area, expectedArea, expectedArea * 0.015f) << what;
        EXPECT_GT(soft, 20) << what;
    }
}

TEST(Painter, InkBlendsOverWhatIsThereAndATextureHasNoDarkFringe) {
    Painter painter(9, 9);
    painter.Rectangle({{0, 0}, {9, 4}}, kWhite);
    painter.Rectangle({{0, 0}, {9, 4}}, Ink::Gradient({0.5f, 0}, kRed.WithAlpha(0), {8.5f, 0}, kRed));
    // Pixel 4 has its centre at 4.5, halfway along the gradient, so half-strength red lies over
    // white.
    EXPECT_EQ(painter.Picture().At(4, 1), (Pixel{255, 128, 128, 255}));
    // Nothing was painted here, yet the texel carries red at zero alpha, so filtering does not mix
    // in black.
    EXPECT_EQ(painter.ToTexture()->Picture().At(8, 8), (Pixel{255, 0, 0, 0}));
}

}  // namespace
}  // namespace kiramo
