#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// The way into the town with the characters made earlier, without showing the maker: the maker's manager builds
/// both from what it saved, and they ride on into the town.
class LoadGameLaunch : public Component {
public:
    static constexpr const char* kNextScene = "Launch";

    bool Initialize = false;

    void OnFirstFrame() override;
};

}  // namespace kiramo
