/*
 * Finds the four faces through Fontconfig and has FreeType measure and draw single characters. The
 * constructor opens the faces, and Advance and Render then share them. Render takes a glyph
 * through a fixed order of steps: set the size, load, shift, copy out of the face, stroke,
 * rasterise. Each face remembers its last size and the advances already asked for, so calls change
 * state and are not const.
 */
#include "platform/ui/internal/fonts.h"

#include <utility>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "platform/system/log.h"

namespace kiramo {

namespace {
struct FaceName {
    const char* family;
    int weight;
};
/// In the order of FontFace.
constexpr FaceName kFaceNames[] = {{"Noto Sans CJK JP", FC_WEIGHT_REGULAR},
                                   {"Noto Sans CJK JP", FC_WEIGHT_BOLD},
                                   {"Noto Sans CJK SC", FC_WEIGHT_REGULAR},
                                   {"Noto Sans CJK SC", FC_WEIGHT_BOLD}};

template <auto Free, class T>
auto Own(T* handle) {
    // A unique_ptr skips its deleter for null, so the result of a failed call can be wrapped as it
    // is.
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(handle);
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 1.5 pixels become 96, and a third of a pixel becomes 21.
    return RoundToInt(pixels * 64);
}

/// Null when it is not installed. Listing fonts, unlike matching, never answers with a substitute.
FT_Face OpenFace(FT_Library library, FcConfig* config, const FaceName& name) {
    const auto wanted = Own<FcPatternDestroy>(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family, FC_WEIGHT, FcTypeInteger, name.weight, nullptr));
    const auto fields = Own<FcObjectSetDestroy>(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const auto found = Own<FcFontSetDestroy>(FcFontList(config, wanted.get(), fields.get()));
    for (int i = 0; found && i < found->nfont; ++i) {
        // The string stays the property of the pattern, so it may be used only while found lives.
        // The index picks the face within a collection file.
        FcChar8* file = nullptr;
        int index = 0;
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        if (FT_Face face; FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0) return face;
    }
    return nullptr;
}

void Stroke(FT_Library library, FT_Glyph& glyph, float width) {
    FT_Stroker stroker;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // With true, the unstroked glyph is destroyed and the handle replaced, which is why it comes
    // in by reference.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
    // FreeType gives the height of the top row above the baseline: a top of 9 with 12 rows puts
    // the bottom at -3, below the pen.
    GlyphImage result{Image(width, height, kWhite), {glyph.left, glyph.top - height}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.image.At(x, height - 1 - y).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
    // The bitmap's rows run from the top down and the image's from the bottom up. Rows are pitch
    // bytes apart, which need not equal the width.
    return result;
}
}  // namespace

Fonts::Fonts() {
    FT_Library library = nullptr;
    // The deleter frees the faces along with the library, also when the constructor throws further
    // down.
    if (FT_Init_FreeType(&library) == 0) library_.reset(library, FT_Done_FreeType);
    const auto config = Own<FcConfigDestroy>(FcInitLoadConfigAndFonts());
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        // Without a configuration or a library the handle stays null and ends in the same
        // exception.
        if (config && library_) faces_[i].handle = OpenFace(library, config.get(), kFaceNames[i]);
        if (!faces_[i].handle)
            throw MissingRequirement("The font Noto Sans CJK is not available: install the package fonts-noto-cjk.");
    }
}

float Fonts::Advance(char32_t character, FontFace which) {
    Face& face = faces_[static_cast<int>(which)];
    const auto [entry, isNew] = face.advances.try_emplace(character);
    if (isNew) {
        FT_Fixed advance = 0;
        // Unscaled advances come in font units: 500 in a face of 1000 units per em gives 0.5. If
        // the call fails, 0 is remembered.
        FT_Get_Advance(face.handle, FT_Get_Char_Index(face.handle, character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / face.handle->units_per_EM;
    }
    return entry->second;
}

GlyphImage Fonts::Render(const GlyphShape& shape) {
    Face& face = faces_[static_cast<int>(shape.face)];
    // Setting the size is skipped while it stays the same. With no resolution given, FreeType
    // takes 72 dpi, where a point is a pixel.
    if (std::exchange(face.size, shape.size) != shape.size) FT_Set_Char_Size(face.handle, 0, ToFixed(shape.size), 0, 0);
    // Light hinting sharpens the level strokes and leaves widths alone.
    if (shape.character <= U' ' || FT_Load_Char(face.handle, shape.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP))
        return {};
    // The shift must come before rasterising, as a finished bitmap can only move by whole pixels.
    FT_Outline_Translate(&face.handle->glyph->outline, ToFixed(shape.shift), 0);

    FT_Glyph glyph;
    if (FT_Get_Glyph(face.handle->glyph, &glyph) != 0) return {};
    if (shape.outline > 0) Stroke(library_.get(), glyph, shape.outline);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken into ownership only now, because stroking and rasterising may each replace the handle.
    // If rasterising fails, it is still the outline that gets freed.
    const auto owned = Own<FT_Done_Glyph>(glyph);
    return rendered ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

}  // namespace kiramo
