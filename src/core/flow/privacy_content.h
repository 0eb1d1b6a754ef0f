#pragma once

#include "platform/ui/label.h"

namespace kiramo {

/// The game's privacy notice, shown in full before the first play and put on any label that carries this component.
class PrivacyContent : public Component {
public:
    static const char* const str;

    /// Puts the notice on the label beside it.
    void OnWake() override;
};

}  // namespace kiramo
