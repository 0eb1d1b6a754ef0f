#pragma once

#include <string>

#include "platform/scene/signal.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"

namespace kiramo {

/// One line of text to edit. A tap gives it the keyboard, until Return, Escape or a touch elsewhere.
class TextField : public Control {
public:
    /// After each change that the player makes, and never for SetText.
    Signal<std::string> edited;

    Ref<Label> label;              ///< On a part. It holds the text.
    Ref<SceneObject> placeholder;  ///< A part that shows while the field is empty and not being edited.
    Ref<SceneObject> caret;        ///< A part, moved sideways to where the next character goes.
    int maxCharacters = 16;        ///< Limits typing only.

    const std::string& Text() const { return label->text; }
    void SetText(std::string text);
    bool IsEditing() const { return editing_->active; }

    std::optional<Rect> ArrangePart(const SceneObject& child, const Rect& rect, const Placement& own) const override;

private:
    void OnTap(const Finger& finger) override;
    bool TakesKeyboard() const override { return IsEditing(); }
    void OnKey(std::string_view key) override;
    void OnText(std::string_view text) override;
    void OnDeselect() override { *editing_ = {}; }

    int Caret() const;
    void MoveCaret(int index);
    /// The pixel on the baseline before a character.
    Vec2 PixelBefore(int index) const;
    /// Does nothing for characters that are not there.
    void Replace(int first, int count, std::u32string_view replacement);

    struct Editing {
        bool active = false;
        int caret = 0;
        double caretMovedAt = 0;
    };
    NotCloned<Editing> editing_;
};

}  // namespace kiramo
