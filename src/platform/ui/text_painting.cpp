/*
 * Typesets the text once for the box, then stamps its glyphs coat by coat, so that a later coat
 * covers the earlier ones across the whole text.
 */
#include "platform/ui/text_painting.h"

#include "platform/system/per_run.h"
#include "platform/ui/internal/fonts.h"
#include "platform/ui/internal/typesetter.h"

namespace kiramo {

namespace {
void Stamp(Image& image, const GlyphImage& glyph, const glm::ivec2& pen, const Color& color) {
    const glm::ivec2 corner = pen + glyph.offset;
    // The bounds clip the glyph to the image: a corner at y = -3 starts at the glyph's row 3.
    for (int y = std::max(0, -corner.y); y < std::min(glyph.image.Height(), image.Height() - corner.y); ++y)
        for (int x = std::max(0, -corner.x); x < std::min(glyph.image.Width(), image.Width() - corner.x); ++x)
            image.At(corner.x + x, corner.y + y).Cover(glyph.image.At(x, y).ToColor() * color);
}
}  // namespace

bool PaintText(Image& image, const Rect& box, std::string_view text, const TextStyle& style, const Color& color) {
    Typesetter typesetter(text, style);
    const TextBlock& block = typesetter.Fit(box.Size());
    for (const TextCoat& coat : CoatsOf(style, color)) {
        for (const TextBlock::Glyph& glyph : block.glyphs) {
            const Vec2 pen = box.min + glyph.pen + coat.offset;
            // The fraction of x goes into the glyph's shape and its floor into the place: 10.25
            // gives 0.25 and pixel 10.
            const GlyphShape shape{glyph.character, block.face, block.size, coat.outline, glm::fract(pen.x)};
            Stamp(image, Service<Fonts>().Render(shape), {std::floor(pen.x), RoundToInt(pen.y)}, coat.color);
        }
    }
    return block.fits;
}

}  // namespace kiramo
