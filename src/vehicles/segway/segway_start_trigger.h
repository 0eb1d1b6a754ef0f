#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace kiramo {

/// The segway course's start trigger: anything that comes into it starts the course (SyogaibutuManager.GameStart),
/// which switches the trigger off.
class SegwayStartTrigger : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
