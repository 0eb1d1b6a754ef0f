#pragma once

#include "platform/character/respawner.h"

namespace kiramo {

class CharacterMover;
class CharacterStatus;

/// Brings a person back: besides the controller's own respawn, it takes the body off the player's shoulder, fills its
/// health and gets it up out of its ragdoll before putting it where it is to stand, puts on a neutral face, lets go of
/// its path agent a second later (a respawned body is walked by whoever takes it up next), stops any animation it was
/// playing, resets its brain and, for the player, puts away the buy button, the choice panel and the scope and gives
/// the body its mover back. Every respawn, the timed one too, comes through SpawnLocal.
class CharacterRespawner : public Respawner {
public:
    Ref<CharacterMover> m_Controller;
    Ref<CharacterStatus> m_CharacterStatus;

    /// The name of the delayed call that switches the body's path-agent bridge off.
    static constexpr std::string_view kBridgeCancel = "NavMeshAgentBridgeCancel";
    static constexpr float kBridgeCancelSeconds = 1;

    void SpawnLocal(const Vec3& position, const Quat& rotation);
    void SpawnStartPosition() { SpawnLocal(StartPosition(), StartRotation()); }
    void NavMeshAgentBridgeCancel();

    void Respawn(const Vec3& position, const Quat& rotation) override { SpawnLocal(position, rotation); }

    void OnWake() override;
};

}  // namespace kiramo
