#pragma once

#include <string>

#include "platform/ui/label.h"

namespace kiramo {

/// A short message over everything, such as "saving", that goes by itself after a while of real time, so that it
/// goes while the game is paused too. Each scene that shows one has its own; it starts hidden.
class CanvasSystemMassageManager : public Component {
public:
    static inline Ref<CanvasSystemMassageManager> Instance;

    Ref<Label> textMes;  ///< The first label below it.

    void OnWake() override;

    /// Shows `mes` and hides it after `time` seconds. An earlier message's hide still comes when it was due, and
    /// takes a later message with it.
    void Show(const std::string& mes, float time);
    void Hide();
};

}  // namespace kiramo
