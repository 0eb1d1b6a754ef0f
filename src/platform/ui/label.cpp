/*
 * Keeps one typesetter for each label and makes a new one only when text or style differs.
 */
#include "platform/ui/label.h"

#include "platform/ui/internal/typesetter.h"

namespace kiramo {

Typesetter& Label::Typeset() const {
    std::shared_ptr<Typesetter>& kept = *typesetter_;
    if (!kept || !kept->IsFor(text, style)) kept = std::make_shared<Typesetter>(text, style);
    return *kept;
}

}  // namespace kiramo
