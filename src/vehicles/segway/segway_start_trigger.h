#pragma once

#include "platform/physics/collider.h"
#include "platform/scene/component.h"

namespace kiramo {

/// The segway course's start pad: the player coming onto it starts the course (SyogaibutuManager.GameStart), which
/// switches the pad off. Nobody else starts it, since the start moves the player to the course.
class SegwayStartTrigger : public Component {
public:
    /// `other` belongs to the controlled character.
    static bool IsPlayer(const Collider& other);

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
