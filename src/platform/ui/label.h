#pragma once

#include <memory>
#include <string>

#include "platform/ui/text_style.h"
#include "platform/ui/visual.h"

namespace kiramo {

class Typesetter;

/// Shows a text in its widget, over the object's picture if it has one. Text that does not fit spills over:
/// Ui::OverflowingTexts finds it.
class Label : public Visual {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {}, const Color& ink = kWhite)
        : text(std::move(text)), style(style) {
        color = ink;
    }

    std::string text;  ///< UTF-8, shown as it stands: there is no markup.
    TextStyle style;

    /// For the engine: the present text in the present style.
    Typesetter& Typeset() const;

private:
    mutable NotCloned<std::shared_ptr<Typesetter>> typesetter_;
};

}  // namespace kiramo
