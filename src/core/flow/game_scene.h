#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Marks a scene of play. It does nothing but be found.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    void OnWake() override { Instance = this; }
};

/// Puts away the publisher library's loading panel and log canvas once a scene of play is up.
class GameScene : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace kiramo
