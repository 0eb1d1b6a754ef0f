#pragma once

#include <array>
#include <compare>
#include <memory>
#include <unordered_map>

#include "platform/render/image.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kiramo {

/// Either script's faces have all the characters, but each draws some in its own way.
enum class FontFace { Japanese, JapaneseBold, Chinese, ChineseBold };

/// One character as it is to be drawn. Lengths are in pixels.
struct GlyphShape {
    char32_t character;
    FontFace face;
    float size;
    float outline;  ///< If set, the band of this width on either side of the character's edge.
    float shift;    ///< To the right, by less than a pixel.

    auto operator<=>(const GlyphShape&) const = default;
};

struct GlyphImage {
    Image image;        ///< White, with the coverage as alpha. Empty for a space.
    glm::ivec2 offset;  ///< Of its bottom left corner from the pen.
};

/// The game's typeface.
class Fonts {
public:
    /// Throws MissingRequirement when it is not installed.
    Fonts();

    /// How far the pen moves, for a size of 1. It does not depend on the size, so neither do line breaks.
    float Advance(char32_t character, FontFace face);
    GlyphImage Render(const GlyphShape& shape);

private:
    struct Face {
        FT_FaceRec_* handle = nullptr;  ///< The library frees it.
        float size = 0;
        std::unordered_map<char32_t, float> advances;
    };

    std::shared_ptr<FT_LibraryRec_> library_;
    std::array<Face, 4> faces_;
};

}  // namespace kiramo
