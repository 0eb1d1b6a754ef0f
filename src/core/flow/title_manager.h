#pragma once

#include <array>

#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace kiramo {

/// The title screen: clears away what the last visit to the town left, offers loading only when a game has been
/// saved, and opens and closes its settings panel.
class TitleManager : public Component {
public:
    static constexpr const char* kTitleMusic = "bgm_95964s";

    static inline Ref<TitleManager> Instance;

    Ref<SceneObject> LoadButton;
    Ref<SceneObject> ReviewButton;
    Ref<SceneObject> CanvasSystem;  ///< The settings panel.
    Ref<SceneObject> Canvas1GB;
    std::array<Ref<Slider>, 3> Sliders;  ///< Music, effects and voices.
    Ref<Label> VerText;

    void OnWake() override;
    void OnFirstFrame() override;

    /// Opening puts the volumes on the sliders; closing saves the language and the volumes.
    void ShowSystemSetting(bool bl);
};

}  // namespace kiramo
