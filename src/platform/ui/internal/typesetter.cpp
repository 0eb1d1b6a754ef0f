/*
 * Breaks text into lines and places its characters in a box, shrinking them if need be. The
 * constructor decodes the text, picks one face for the whole of it and stores the advances for a
 * size of 1, so that trying another size is mere arithmetic. Break collects lines from NextLine,
 * Set turns them into pens, and Fit repeats Set at smaller sizes. Heights and blocks are
 * remembered for the last box asked about.
 */
#include "platform/ui/internal/typesetter.h"

#include <limits>
#include <utility>

#include "platform/system/per_run.h"
#include "platform/system/text.h"

namespace kiramo {

namespace {
// For a size of 1.
constexpr float kLineHeight = 1.25f;
constexpr float kMiddleAboveBaseline = 0.37f;

constexpr float kShrinkStep = 0.94f;
// Lets text fit a box of exactly its own width despite rounding in the sums.
constexpr float kRoundingSlack = 0.01f;
constexpr float kEndless = std::numeric_limits<float>::infinity();

constexpr std::u32string_view kNeverFirst =
    U",.!?:;)]}%’”…‥、。，．・･：；？！）〕］｝〉》」』】〜～％ー々ゝゞぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ｡､｣";
constexpr std::u32string_view kNeverLast = U"([{‘“（〔［｛〈《「『【￥｢";

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

/// Only kana tell Japanese from Chinese. Kanji alone read well in the Chinese forms, but not the other way round: the
/// Japanese faces draw "关" at half its width.
FontFace FaceFor(std::u32string_view text, bool bold) {
    if (std::ranges::any_of(text, [](char32_t character) { return character >= U'ぁ' && character <= U'ヺ'; }))
        return bold ? FontFace::JapaneseBold : FontFace::Japanese;
    return bold ? FontFace::ChineseBold : FontFace::Chinese;
}

// A break may follow a blank but not precede it, so blanks stay at the end of their line.
// "well-known" may break after the hyphen, "-5" may not, and a full stop never starts a line.
bool MayBreakBetween(char32_t before, char32_t after) {
    const bool gap = IsBlank(before) || IsFullWidth(before) || IsFullWidth(after) || (before == U'-' && after >= U'A');
    return gap && !IsBlank(after) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}
}  // namespace

Typesetter::Typesetter(std::string_view text, const TextStyle& style)
    : text_(text), style_(style), characters_(DecodeUtf8(text)), face_(FaceFor(characters_, style.bold)) {
    for (const char32_t character : characters_) {
        // A tab is as wide as a space; other control characters, the newline among them, take no
        // room.
        const char32_t shown = character == U'\t' ? U' ' : character;
        advances_.push_back(shown < U' ' ? 0 : Service<Fonts>().Advance(shown, face_));
    }
    // With endless room only newlines break, so this is the width of the text when it is not
    // wrapped.
    width_ = std::ranges::max(Break(kEndless, style.size), {}, &Line::width).width * style.size;
}

Typesetter::Line Typesetter::NextLine(std::size_t start, float room) const {
    std::optional<Line> atLastBreak;
    float pen = 0, inked = 0;
    for (std::size_t i = start; i < characters_.size(); ++i) {
        // The newline belongs to the line it ends, so one at the very end of the text adds no
        // empty line.
        if (characters_[i] == U'\n') return {i + 1, inked, false};
        if (i > start && MayBreakBetween(characters_[i - 1], characters_[i])) atLastBreak = {i, inked, false};
        pen += advances_[i];
        // Blanks move the pen but are not counted as ink, so trailing ones neither widen a line
        // nor overflow it.
        if (IsBlank(characters_[i])) continue;
        // With advances of 0.5 and room for 2.2, "ab cd" overflows at the d and goes back to the
        // break before the c, with a width of 1. The check against start gives each line at least
        // one character, however narrow the box.
        if (pen > room && i > start) return atLastBreak.value_or(Line{i, inked, true});
        inked = pen;
    }
    return {characters_.size(), inked, false};
}

std::vector<Typesetter::Line> Typesetter::Break(float width, float size) const {
    const float room = style_.wraps ? (width + kRoundingSlack) / size : kEndless;
    std::vector<Line> lines{NextLine(0, room)};
    while (lines.back().end < characters_.size()) lines.push_back(NextLine(lines.back().end, room));
    return lines;
}

float Typesetter::HeightAt(float width) {
    // Break returns one line even for empty text, which should take no height.
    if (characters_.empty()) return 0;
    if (measured_.x != width) measured_ = {width, Break(width, style_.size).size() * kLineHeight * style_.size};
    return measured_.y;
}

TextBlock Typesetter::Set(const Vec2& box, float size) const {
    const std::vector<Line> lines = Break(box.x, size);
    const Vec2 extent = Vec2(std::ranges::max(lines, {}, &Line::width).width, lines.size() * kLineHeight) * size;
    // An align of 0 is left or bottom and 1 right or top: 60 in a box of 100 at 0.5 starts at 20.
    // Text larger than the box gives a negative corner and spills over.
    const Vec2 corner = (box - extent) * style_.align;
    TextBlock block{.bounds = {corner, corner + extent}, .face = face_, .size = size};
    block.fits = extent.x <= box.x + kRoundingSlack && extent.y <= box.y + kRoundingSlack &&
                 std::ranges::none_of(lines, &Line::cutsWord);

    // Half a line down to the middle and 0.37 further to the baseline: at size 20 that is 19.9
    // below the top.
    float baseline = block.bounds.max.y - (kLineHeight / 2 + kMiddleAboveBaseline) * size;
    for (const Line& line : lines) {
        block.end = {(box.x - line.width * size) * style_.align.x, baseline};
        // Blanks and newlines get a glyph too, so the number of glyphs is also the index of the
        // next character. After the loops, end is the pen behind the last one.
        for (std::size_t i = block.glyphs.size(); i < line.end; ++i) {
            block.glyphs.push_back({characters_[i], block.end});
            block.end.x += advances_[i] * size;
        }
        baseline -= kLineHeight * size;
    }
    return block;
}

const TextBlock& Typesetter::Fit(const Vec2& box) {
    if (std::exchange(box_, box) == box) return block_;
    block_ = Set(box, style_.size);
    // From 20 it tries 18.8, then 17.67, and so on. The last try is at exactly minSize, and its
    // block is returned even if it does not fit. A minSize of 0 turns shrinking off.
    while (!block_.fits && style_.minSize > 0 && block_.size > style_.minSize)
        block_ = Set(box, std::max(style_.minSize, block_.size * kShrinkStep));
    return block_;
}

std::vector<TextCoat> CoatsOf(const TextStyle& style, const Color& color) {
    const Color fade = kWhite.WithAlpha(color.a);
    std::vector<TextCoat> coats;
    // Listed from the bottom up. The shadow is as broad as the outline, and both take only the
    // alpha of the text colour, so that a label fades as a whole.
    if (style.shadow != Vec2{}) coats.push_back({style.shadow, style.outline, style.shadowColor * fade});
    if (style.outline > 0) coats.push_back({{}, style.outline, style.outlineColor * fade});
    coats.push_back({{}, 0, color});
    return coats;
}

}  // namespace kiramo
