#pragma once

#include "core/trophies/trophy.h"
#include "platform/scene/component.h"

namespace kiramo {

/// A spot of a PE lesson, where the player who comes on foot dressed for it earns the lesson's trophy: the track in
/// gym kit (a body named with "Jaji" or "Gym"), the gym's floor in the ballet costume ("Hakutyo"), the pool in a
/// swimsuit ("Swim" or "swim"). Not while flying the jet pack, on the segway, riding or driving; any other trophy
/// does nothing here.
class TaiikuRunTrophyTrigger : public Component {
public:
    /// `Jugyou_Taiiku_Marathon`, `Jugyou_Taiiku_Ballet` or `Jugyou_Taiiku_Swim`.
    Trophy::ID m_trophy = Trophy::ID::None;

    void OnTriggerEnter(const Collider& other) override;
};

}  // namespace kiramo
