#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// Where townspeople must not swim: one who comes in swimming stops swimming.
class SwimUnActive : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
};

/// In a pool: a townsperson or enemy who comes in below `py` is lifted to it, where it stands.
class PoolTransformUp : public Component {
public:
    float py = 1.919f;

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
