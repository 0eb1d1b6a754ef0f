#pragma once

#include "core/trophies/trophy.h"
#include "platform/scene/component.h"

namespace kiramo {

/// A place in a lesson where the player, dressed for it, earns the lesson's trophy: the running track for the
/// marathon (sports clothes, from 08:30 on), the gym floor for the ballet (the swan costume, which also starts the
/// spin; a spin already going is stopped instead). Only the player's own body counts, and not while riding (a mount
/// or the segway) or driving, nor the marathon while flying.
class TrophyTrigger : public Component {
public:
    Trophy::ID m_trophy = Trophy::ID::None;

    /// The marathon counts from 08:30, in game seconds.
    static constexpr float kMarathonFrom = 30600;

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
