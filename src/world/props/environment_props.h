#pragma once

#include "core/hub/system_manager.h"
#include "platform/scene/component.h"

// Places that change the air or the music: fog that closes in where one walks or drives in, and a character whose
// blows bring on music of its own.
namespace kiramo {

/// Entering it brings on the black night fog (with `FogON`) or clears the fog, unless it is midnight, when the fog
/// stays. Leaving changes nothing.
class FogTrigger : public Component {
public:
    bool FogON = false;

    void OnTriggerEnter(const Collider& other) override;
};

/// On a character: each blow it takes plays this music.
class ChangeBgmOnDamage : public Component {
public:
    SystemManager::BGM_MainID BgmID{};

    /// Has the town play `BgmID`.
    void Play() const;
};

}  // namespace kiramo
