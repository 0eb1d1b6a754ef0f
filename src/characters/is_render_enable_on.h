#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Runs a prop's motion only while someone can see it: the component in `mAnimeRotate` is switched on as the prop
/// comes on screen and off as it leaves.
class IsRenderEnableON : public Component {
public:
    Ref<Component> mAnimeRotate;

    void OnShown() override;
    void OnHidden() override;
};

}  // namespace kiramo
