/*
 * Edits the text held by the label, decoding its UTF-8 anew wherever characters are counted or
 * changed. Typing and erasing meet in Replace, which changes the label, moves the caret and emits
 * `edited`; SetText bypasses it and so stays silent. MoveCaret stores an index and a time, from
 * which ArrangePart places and blinks the caret part.
 */
#include "platform/ui/text_field.h"

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/system/text.h"
#include "platform/ui/internal/typesetter.h"

namespace kiramo {

namespace {
constexpr double kBlinkSeconds = 1;

bool IsControlCode(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}
}  // namespace

void TextField::SetText(std::string text) {
    if (text == Text()) return;
    label->text = std::move(text);
    MoveCaret(CharacterCount(Text()));
}

int TextField::Caret() const {
    // Clamped on reading, because MoveCaret stores what it is given: Left at the start stores -1,
    // which reads as 0.
    return std::clamp(editing_->caret, 0, CharacterCount(Text()));
}

void TextField::MoveCaret(int index) {
    editing_->caret = index;
    editing_->caretMovedAt = Clock::RealNow();
}

Vec2 TextField::PixelBefore(int index) const {
    const Placement place = PlacementOf(label->Object());
    const TextBlock& block = label->Typeset().Fit(place.size);
    return place.ToScreen(index < std::ssize(block.glyphs) ? block.glyphs[index].pen : block.end);
}

std::optional<Rect> TextField::ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const {
    if (!label) return rect;
    if (&child == placeholder.Get() && (IsEditing() || !Text().empty())) return {};
    if (&child != caret.Get()) return rect;
    // Counted from the last move, so a moved caret shows at once: lit at 0.3 seconds, dark at 0.7,
    // lit again at 1.2.
    const bool lit = std::fmod(Clock::RealNow() - editing_->caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    if (!IsEditing() || !lit) return {};
    const Vec2 shift{own.ToLocal(PixelBefore(Caret())).x - rect.Center().x, 0};
    return Rect{rect.min + shift, rect.max + shift};
}

void TextField::OnTap(const Finger& finger) {
    // The first tap goes to the end, where a name is most often changed; later ones place the caret.
    int nearest = CharacterCount(Text());
    // The walk back from the end stops where the gap no longer shrinks: with gaps 30, 12, 5, 9 it
    // goes from 3 to 2.
    const auto gap = [&](int index) { return std::abs(PixelBefore(index).x - finger.pixel.x); };
    while (IsEditing() && nearest > 0 && gap(nearest - 1) < gap(nearest)) --nearest;
    // Set only after the loop, which reads IsEditing to tell a first tap from a later one.
    editing_->active = IsSelected();
    MoveCaret(nearest);
}

void TextField::OnKey(std::string_view key) {
    if (key == "Backspace") Replace(Caret() - 1, 1, {});
    if (key == "Delete") Replace(Caret(), 1, {});
    if (key == "Left") MoveCaret(Caret() - 1);
    if (key == "Right") MoveCaret(Caret() + 1);
    if (key == "Home") MoveCaret(0);
    if (key == "End") MoveCaret(CharacterCount(Text()));
    // Ends the editing but keeps the text, with Escape too.
    if (key == "Return" || key == "Keypad Enter" || key == "Escape") *editing_ = {};
}

void TextField::OnText(std::string_view text) {
    std::u32string typed = DecodeUtf8(text);
    std::erase_if(typed, IsControlCode);
    // SetText may exceed the limit, and a negative room would turn into a huge count. With 14 of
    // 16 characters taken, two more get in.
    typed = typed.substr(0, std::max(0, maxCharacters - CharacterCount(Text())));
    if (!typed.empty()) Replace(Caret(), 0, typed);
}

void TextField::Replace(int first, int count, std::u32string_view replacement) {
    std::u32string characters = DecodeUtf8(Text());
    if (first < 0 || first + count > std::ssize(characters)) return;
    label->text = EncodeUtf8(characters.replace(first, count, replacement));
    MoveCaret(first + static_cast<int>(replacement.size()));
    edited.Emit(Text());
}

}  // namespace kiramo
