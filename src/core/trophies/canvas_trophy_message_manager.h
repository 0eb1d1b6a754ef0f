#pragma once

#include <string>

#include "core/utilities/scene_singleton.h"

namespace kiramo {

class Label;

/// The toast that tells of a trophy just earned: its object is shown with the text, and hidden again after a while.
/// It hides itself as it wakes, once the trophies know where it is.
class CanvasTrophyMessageManager : public SceneSingleton<CanvasTrophyMessageManager> {
public:
    Ref<Label> textMes;

    /// Shows `mes` for `time` seconds of game time.
    void Show(const std::string& mes, float time);
    void Hide();

    void OnWake() override;
};

}  // namespace kiramo
