#pragma once

#include "platform/scene/signal.h"

namespace kiramo {

/// Takes a picture of the screen and offers it for sharing. The caller has hidden the touch controls beforehand.
class ScreenShotShare : public Component {
public:
    static inline Ref<ScreenShotShare> Instance;

    /// Sent at the end, with a picture or without, and also when the object goes inactive on the way: the scene binds
    /// it to whatever gives the controls back.
    Signal<> finished;

    void StartScreenShot();

    void OnWake() override { Instance = *this; }
    void OnDisable() override;

private:
    Routine CaptureAndShare();

    bool capturing_ = false;
};

}  // namespace kiramo
