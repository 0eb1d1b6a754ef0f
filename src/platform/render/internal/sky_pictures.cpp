/*
 * Paints one sheet of 8 by 2 cells, each 128 pixels square, and tells where each picture lies on
 * it. Six clouds take two cells each, then come the disc, the glow and the moon; the sixteenth
 * cell gets no paint. Paint fills the same rectangles that Cloud, Disc, Glow and Moon return, so a
 * picture and its place cannot drift apart.
 */
#include "platform/render/internal/sky_pictures.h"

#include <algorithm>
#include <vector>

#include "platform/math/random.h"

namespace kiramo::SkyPictures {

namespace {
constexpr int kCell = 128;  // Pixels.
constexpr int kColumns = 8;
constexpr int kRows = 2;
constexpr float kCloudBase = -0.7f;

// Counts cells along the rows: cell 12, the disc, is column 4 of row 1, from (0.5, 0.5) to (0.625,
// 1). The cells must share a row, as a cloud's do, since it starts on an even column.
Rect Cells(int first, int count) {
    const Vec2 corner(first % kColumns, first / kColumns), sheet(kColumns, kRows);
    return {corner / sheet, (corner + Vec2(count, 1)) / sheet};
}

/// `colorAt` is given points measured from the middle of the area, in half its heights.
template <class ColorAt>
void PaintArea(Image& sheet, const Rect& area, ColorAt colorAt) {
    const Vec2 size(sheet.Width(), sheet.Height());
    const glm::ivec2 from = area.min * size, to = area.max * size;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            sheet.At(x, y) = Pixel::From(colorAt((Vec2(x, y) + 0.5f - area.Center() * size) / (kCell / 2.0f)));
}

/// 1 well inside an outline and 0 well outside, given the distance outside it.
float Inside(float distance, float softness = 0.025f) {
    return Fraction(softness, -softness, distance);
}

struct Puff {
    Vec2 center;
    float radius;
};

/// A row of round puffs on a flat base, the tallest near the middle.
std::vector<Puff> MakePuffs(RandomSource& random) {
    const float height = random.Float(0.4f, 0.62f), peak = random.Float(-0.45f, 0.45f);
    std::vector<Puff> puffs;
    for (float x = -1.62f; x < 1.65f; x += puffs.back().radius * random.Float(0.95f, 1.25f)) {
        const float bulk = Fraction(1.8f, 0, std::abs(x - peak));
        const float radius = Lerp(0.15f, height, bulk) * random.Float(0.8f, 1.05f);
        puffs.push_back({{x, kCloudBase + radius * (0.6f + bulk * random.Float(0.1f, 0.75f))}, radius});
        // Put in before the last, so that back() is still the main puff, whose radius sets the
        // next step. A tall puff's center may be 1.35 radii up, clear of the base; this one closes
        // the gap under it.
        puffs.insert(puffs.end() - 1, {{x, kCloudBase + radius * 0.55f}, radius * 0.85f});
    }
    return puffs;
}

Color CloudAt(const std::vector<Puff>& puffs, const Vec2& point) {
    float outside = 1, outsideLight = 1;
    for (const auto& [center, radius] : puffs) {
        outside = std::min(outside, glm::distance(point, center) - radius);
        // The same puffs moved up mark what is lit, so the underside of the cloud stays in shade.
        outsideLight =
            std::min(outsideLight, glm::distance(point, center + Vec2{-0.06f, 0.2f + radius * 0.25f}) - radius);
    }
    return {Inside(outsideLight, 0.05f), 0, 0, Inside(outside) * Inside(kCloudBase - point.y, 0.07f)};
}
}  // namespace

Image Paint() {
    Image sheet(kColumns * kCell, kRows * kCell);
    RandomSource random(11);
    for (int cloud = 0; cloud < kCloudCount; ++cloud)
        PaintArea(sheet, Cloud(cloud), [puffs = MakePuffs(random)](const Vec2& at) { return CloudAt(puffs, at); });
    PaintArea(sheet, Disc(), [](const Vec2& at) { return kWhite.WithAlpha(Inside(glm::length(at) - 0.8f, 0.1f)); });
    PaintArea(sheet, Glow(),
              [](const Vec2& at) { return kWhite.WithAlpha(std::pow(Fraction(0.97f, 0, glm::length(at)), 2.5f)); });
    PaintArea(sheet, Moon(), [](const Vec2& at) {
        // A crescent: the disc less a second one. The middle is 0.44 from (0.38, 0.22), so 0.26
        // inside the second and bare.
        return kWhite.WithAlpha(Inside(std::max(glm::length(at) - 0.8f, 0.7f - glm::distance(at, {0.38f, 0.22f}))));
    });
    return sheet;
}

Rect Cloud(int index) {
    return Cells(2 * index, 2);
}

Rect Disc() {
    return Cells(2 * kCloudCount, 1);
}

Rect Glow() {
    return Cells(2 * kCloudCount + 1, 1);
}

Rect Moon() {
    return Cells(2 * kCloudCount + 2, 1);
}

}  // namespace kiramo::SkyPictures
