/*
 * Turns arranged elements into textured triangles, in the order they are to be drawn. Each visual
 * gets a Brush of its own, which settles colour, clip and axes once and then lays out quads in
 * pixels from the widget's corner. Images come from the atlas or from a sprite's own texture, and
 * neighbouring quads with the same state share a batch. Texture coordinates stay in texels until
 * the last quad is placed, because the atlas may grow on the way.
 */
#include "platform/ui/internal/overlay_builder.h"

#include "platform/system/per_run.h"
#include "platform/ui/internal/atlas.h"
#include "platform/ui/internal/typesetter.h"

namespace kiramo {

namespace {
constexpr float kSunkUnits = 3;
constexpr Color kFadeColor = Color::Hex(0xD2D5DE);
constexpr float kFadeAmount = 0.5f;
/// Narrow letters are kept at this many places between two pixels, which keeps their spacing even.
constexpr float kShiftsPerPixel = 3;
// Larger characters are not drawn at all.
constexpr float kMaxTextPixels = 400;

// Red, green and blue of 0.9, 0.3 and 0.3 first become a grey of 0.5, which then goes halfway to
// the fade colour. Alpha is kept.
Color Faded(const Color& color) {
    const float grey = (color.r + color.g + color.b) / 3;
    return Lerp(Color{grey, grey, grey, color.a}, kFadeColor.WithAlpha(color.a), kFadeAmount);
}

// 17.3 becomes 17.5. Sizes are part of the atlas key, so nearly equal ones share their glyphs.
float RoundToHalf(float value) {
    return std::round(value * 2) / 2;
}

/// Draws one visual. It works in pixels along the widget's own axes, from the widget's bottom left corner.
class Brush {
public:
    // Dividing the axes by the scale leaves the direction alone, as the brush already counts in
    // pixels.
    Brush(Overlay& overlay, const Element& element, const Visual& visual)
        : overlay_(overlay),
          look_(element.owner ? element.owner->LookOf(visual) : Control::Look{}),
          color_(visual.color * look_.tint),
          hueShift_(visual.hueShift),
          clip_{glm::round(element.place.clip.min), glm::round(element.place.clip.max)},
          scale_(element.place.PixelsPerUnit()),
          size_(element.place.size),
          origin_(element.place.origin),
          axes_(element.place.axes / scale_) {
        if (look_.faded) color_ = Faded(color_);
        if (look_.sunk) origin_.y -= std::round(kSunkUnits * scale_);
        // An upright widget is laid on whole pixels, where its sprites and characters are sharpest.
        constexpr float kTolerance = 1e-4f;
        // For an origin of 10.3 the brush draws from 10 and keeps 0.3 in start_, so that places
        // are rounded once, with the fraction included.
        if (glm::distance(axes_[0], {1, 0}) + glm::distance(axes_[1], {0, 1}) < kTolerance) {
            start_ = origin_ - glm::round(origin_);
            origin_ = glm::round(origin_);
            axes_ = glm::mat2{1};
        }
    }

    void Draw(const Picture& picture) {
        const SpritePtr& sprite = look_.sprite ? look_.sprite : picture.sprite;
        // With proportions kept, the smaller factor wins: a 50 by 50 sprite in 200 by 100 is drawn
        // 100 by 100, with 50 pixels free on either side.
        Vec2 size = size_ * scale_;
        if (sprite && picture.keepsProportions)
            size = sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y);
        // The size is rounded apart from the place, so that a moving picture is not painted anew.
        const Vec2 corner = glm::round(start_ + (size_ * scale_ - size) / 2.0f);
        const Rect rect{corner, corner + glm::round(size)};
        if (rect.IsEmpty()) return;

        if (sprite && sprite->slices.border > 0) return DrawSliced(sprite, rect);
        // Without a sprite, the single white texel is stretched over the rectangle. Its repeated
        // border keeps the colour even up to the edges.
        const Atlas::Patch patch = sprite ? PatchOf(sprite, rect.Size()) : atlas_.White();
        AddQuad(patch.texture, rect, patch.texels, color_);
    }

    void Draw(const Label& label) {
        // The text is fitted in the widget's units and scaled afterwards, so line breaks do not
        // depend on the pixel scale.
        const TextBlock& block = label.Typeset().Fit(size_);
        const float size = RoundToHalf(block.size * scale_);
        if (size < 1 || size > kMaxTextPixels) return;
        // A whole coat is laid before the next, so that one character's outline never covers its
        // neighbour's face.
        for (const TextCoat& coat : CoatsOf(label.style, color_)) {
            // A thin outline must not round to 0, which would ask the atlas for the filled
            // character instead of its band.
            const float outline = coat.outline > 0 ? std::max(0.5f, RoundToHalf(coat.outline * scale_)) : 0;
            for (const TextBlock::Glyph& glyph : block.glyphs) {
                const Vec2 pen = (glyph.pen + coat.offset) * scale_;
                const float shifts = IsFullWidth(glyph.character) ? 1 : kShiftsPerPixel;
                // A narrow letter at 10.4 is rounded to 31 thirds: left is 10 and the shift a
                // third. A full-width one goes to a whole pixel with no shift, so the atlas keeps
                // one image of it and not three.
                const float steps = std::round(pen.x * shifts), left = std::floor(steps / shifts);
                const Atlas::Patch& patch =
                    atlas_.Glyph({glyph.character, block.face, size, outline, (steps - left * shifts) / shifts});
                const Vec2 corner = Vec2{left, std::round(pen.y + start_.y)} + patch.offset;
                // The quad is as large as its patch, one texel to a pixel. Blank characters have
                // no texture and are dropped in AddQuad.
                AddQuad(patch.texture, {corner, corner + patch.texels.Size()}, patch.texels, coat.color);
            }
        }
    }

private:
    Atlas::Patch PatchOf(const SpritePtr& sprite, const Vec2& pixels) {
        if (sprite->texture) return {sprite->texture, {{}, sprite->size}, {}};
        // 1536 by 512 is painted at 768 by 256 and stretched by the quad. The lower limit of 1
        // keeps a thin sprite from being refused by the atlas.
        const float shrink = std::min(1.0f, Atlas::kMaxSide / std::max(pixels.x, pixels.y));
        return atlas_.Painted(sprite, glm::max(glm::round(pixels * shrink), 1.0f));
    }

    void DrawSliced(const SpritePtr& sprite, const Rect& rect) {
        // In a rectangle too small for them the corners shrink, so that a pill stays a pill.
        const float room = std::floor(std::min(rect.Size().x, rect.Size().y) / 2);
        // A rectangle of 40 by 21 has room for corners of 10.
        const float border = std::min(std::round(sprite->slices.border * scale_), room);
        const Vec2 share = sprite->slices.border / sprite->size;
        // Asks for the whole sprite at the size where its border is exactly this wide: with a
        // quarter of the sprite as border, 16 pixels call for 64. The corners are then drawn
        // unstretched.
        const Atlas::Patch patch = PatchOf(sprite, border / share);
        const Vec2 texelBorder = patch.texels.Size() * share;
        const Vec2 edges[] = {rect.min, rect.min + border, rect.max - border, rect.max};
        const Vec2 texels[] = {patch.texels.min, patch.texels.min + texelBorder, patch.texels.max - texelBorder,
                               patch.texels.max};
        // When the corners meet, the strips between them are empty and AddQuad drops them.
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && sprite->slices.hollow) continue;
                AddQuad(patch.texture, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                        {{texels[x].x, texels[y].y}, {texels[x + 1].x, texels[y + 1].y}}, color_);
            }
        }
    }

    void AddQuad(const TexturePtr& texture, const Rect& rect, const Rect& texels, const Color& color) {
        if (!texture || rect.IsEmpty()) return;
        std::vector<Overlay::Batch>& batches = overlay_.batches;
        // Only the last batch is compared, since joining an earlier one would change what is drawn
        // over what.
        if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip_ ||
            batches.back().hueShift != hueShift_)
            batches.push_back({.texture = texture, .clip = clip_, .hueShift = hueShift_});

        const Pixel pixel = Pixel::From(color);
        // Two triangles that share the diagonal from the bottom left to the top right.
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}})
            batches.back().triangles.push_back(
                {origin_ + axes_ * (rect.min + rect.Size() * corner), texels.min + texels.Size() * corner, pixel});
    }

    Overlay& overlay_;
    Atlas& atlas_ = Service<Atlas>();
    // Members are initialised in this order: color_ needs look_, and axes_ needs scale_.
    const Control::Look look_;
    Color color_;
    const float hueShift_;
    const Rect clip_;
    const float scale_;
    const Vec2 size_;
    Vec2 origin_;
    glm::mat2 axes_;
    Vec2 start_;  ///< Where the widget's corner really is, from the rounded origin.
};
}  // namespace

Overlay BuildOverlay(const Arrangement& arrangement) {
    // Must come before the first patch is taken, as it may replace the texture and empty the maps.
    Service<Atlas>().Tidy();
    Overlay overlay;
    for (const Element& element : arrangement.Elements()) {
        // The picture goes first, so that the label lies on top of it.
        if (element.ShowsPicture()) Brush(overlay, element, *element.picture).Draw(*element.picture);
        if (element.ShowsLabel()) Brush(overlay, element, *element.label).Draw(*element.label);
    }
    // Only now is the size of the atlas known, so until here the corners have been counted in texels.
    for (Overlay::Batch& batch : overlay.batches) {
        // A texel row of 64 is at 0.5 in a height of 128, but at 0.25 once the texture has grown
        // to 256.
        const Vec2 size(batch.texture->Width(), batch.texture->Height());
        for (Overlay::Vertex& vertex : batch.triangles) vertex.uv /= size;
    }
    return overlay;
}

}  // namespace kiramo
