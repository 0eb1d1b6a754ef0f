#pragma once

#include "platform/animation/animation_player.h"
#include "platform/navigation/path_agent.h"

namespace kiramo {

/// Has a character wander: it walks to a random place nearby, stands frozen there for a while, and goes on.
class XunLu : public Component {
public:
    float moveRadius = 100;
    float minWaitTime = 0.1f;
    float maxWaitTime = 5;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ChooseDestination();

    Ref<PathAgent> agent;
    Ref<AnimationPlayer> animator;
    Vec3 randomDestination;
    float waitTime = 0;
    float timer = 0;
};

}  // namespace kiramo
