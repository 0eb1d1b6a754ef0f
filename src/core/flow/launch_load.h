#pragma once

#include <memory>

#include "platform/scene/scenes.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace kiramo {

/// The loading screen: builds the town in the background behind a progress bar, and lets it in two frames after
/// it is built, so that the bar is seen full.
class LaunchLoad : public Component {
public:
    static constexpr const char* kTownScene = "townmain";

    std::shared_ptr<SceneLoad> async;
    Ref<SceneObject> loadUI;
    Ref<Slider> slider;
    Ref<Label> NowLoadText;
    int z = 0;  ///< Frames counted since the town was built.

    void OnFirstFrame() override;

private:
    Routine LoadData();
};

/// A control that takes the town away again.
class LaunchSTART : public Component {
public:
    void OnTap();
};

}  // namespace kiramo
