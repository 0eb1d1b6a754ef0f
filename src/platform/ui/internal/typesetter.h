#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/ui/internal/fonts.h"
#include "platform/ui/text_style.h"

namespace kiramo {

/// A text set in a box. Positions count from the box's bottom left corner.
struct TextBlock {
    struct Glyph {
        char32_t character;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Glyph> glyphs;  ///< One for every character, blank or not.
    Vec2 end;                   ///< Where one more would go.
    Rect bounds;                ///< Around the lines.
    FontFace face{};
    float size = 0;    ///< After shrinking.
    bool fits = true;  ///< Inside the box, with no word cut in two.
};

/// Breaks one text in one style into lines, and remembers the result for as long as the box stays the same.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style);

    bool IsFor(std::string_view text, const TextStyle& style) const { return text == text_ && style == style_; }

    /// Of the longest line, when none wraps.
    float Width() const { return width_; }
    float HeightAt(float width);
    const TextBlock& Fit(const Vec2& box);

private:
    struct Line {
        std::size_t end;  ///< The character after its last.
        float width;      ///< For a size of 1, without the blanks at its end.
        bool cutsWord;
    };

    Line NextLine(std::size_t start, float room) const;
    std::vector<Line> Break(float width, float size) const;
    TextBlock Set(const Vec2& box, float size) const;

    std::string text_;
    TextStyle style_;
    std::u32string characters_;
    FontFace face_;
    std::vector<float> advances_;
    float width_;
    Vec2 measured_{-1};  ///< The last width asked about, and the height there.
    std::optional<Vec2> box_;
    TextBlock block_;
};

/// A text is drawn in up to three coats, one over the other: shadow, outline, and the characters themselves.
struct TextCoat {
    Vec2 offset;
    float outline;
    Color color;
};
std::vector<TextCoat> CoatsOf(const TextStyle& style, const Color& color);

/// Kana, kanji, hanzi and their full-width signs.
inline bool IsFullWidth(char32_t character) {
    return character >= 0x2E80;
}

}  // namespace kiramo
