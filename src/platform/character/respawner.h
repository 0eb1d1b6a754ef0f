#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Brings a body back to life: at once through Respawn, or by itself `respawnDelay` seconds after it dies, at the
/// place and turn it started from (or was given by SetStart). A respawn switches the body back on, puts it there
/// through its CharacterMover and raises "OnRespawn", on which its Health fills up again and its DieAbility stops.
class Respawner : public Component {
public:
    /// Whether it respawns by itself after a death.
    bool timedRespawn = true;
    float respawnDelay = 4;

    const Vec3& StartPosition() const { return startPosition_; }
    const Quat& StartRotation() const { return startRotation_; }
    void SetStart(const Vec3& position, const Quat& rotation);

    /// Cancels a timed respawn that is pending. A game extends it with its own resets.
    virtual void Respawn(const Vec3& position, const Quat& rotation);
    void RespawnAtStart() { Respawn(startPosition_, startRotation_); }
    bool IsRespawnPending() const { return HasCallPending(kPendingCall); }

    void OnWake() override;

private:
    static constexpr std::string_view kPendingCall = "Respawn";

    Vec3 startPosition_;
    Quat startRotation_;
};

}  // namespace kiramo
