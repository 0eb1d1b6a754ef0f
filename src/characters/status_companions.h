#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Transform;

/// Seeds one entry of the likability table of the status beside it, as the body wakes: a fixed liking.
class LikeSet : public Component {
public:
    int TargetID = 0;
    int Like = 0;

    void OnWake() override;
};

/// Keeps its object turned toward `Target`, every frame.
class LookAtFace : public Component {
public:
    Ref<Transform> Target;
    float min = -30;
    float max = 30;
    float eulerAngleX = 0;
    float eulerAngleY = 0;

    void OnFrame() override;
};

/// Marks the blush effect, so that a brain can tell that one is showing under a head.
class LoveFaceHot : public Component {};

/// Marks a thing that can be knocked out.
class KillableObject : public Component {};

/// Marks the object that looks after liking.
class LikeManager : public Component {};

}  // namespace kiramo
