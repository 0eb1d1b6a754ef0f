#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "world/events/flight_modes.h"
#include "world/events/ufo_manager.h"

namespace kiramo {

class Health;
class PhysicsBody;
class Transform;
class Turret;

/// The UFO: it hovers, takes off, flies between the town's points and comes down, as a moth does, slowly turning all
/// the while. The more it is hurt the faster it goes; below 1000 health its turret starts firing at the player, and
/// below 500, 200 and 100 the turret turns faster. Brought down, its turrets stop and half a second later the wreck
/// falls; it stays down.
class UFO_AI : public Component {
public:
    using MoveMode = FlightModes::MoveMode;

    MoveMode isMoveMode = MoveMode::Stop;
    MoveMode NewMoveMode = MoveMode::None;
    float speed = 1;  ///< Metres a second; the attack stages raise it.
    Ref<Transform> GotoPos;
    float CntTime = 0;
    float TimeOri = 0;  ///< 0 to 9, drawn when it is made.
    Ref<Health> m_Health;
    Ref<PhysicsBody> m_Rigidbody;
    bool isDie = false;
    Ref<Turret> m_SimpleTurret;   ///< Its own.
    Ref<Turret> m_SimpleTurret2;  ///< A second one, which is only ever switched off here.
    int isAttackMode = 0;         ///< Attack stage, 0 to 4.

    static constexpr float kDecisionSeconds = 10;
    static constexpr float kArrivedSquared = 0.05f;
    static constexpr float kFallAfter = 0.5f;
    static constexpr float kTurnPerFrame = 1;  ///< Degrees about its upright axis.

    /// An attack stage: below `health` it flies at `speed`; entered from the stage before it, the turret turns at
    /// `turretTurn` degrees a second.
    struct Stage {
        float health;
        float speed;
        int from;
        float turretTurn;
    };
    static constexpr Stage kStages[] = {{100, 12, 3, 100}, {200, 8, 2, 60}, {500, 5, 1, 40}};
    /// Below this it starts firing, from stage 0.
    static constexpr float kTurretWakes = 1000;

    void Reset();
    void RigidbodyON();

    void OnWake() override;
    void OnFrame() override;

private:
    void Decide();
    void StepAttackStage(float health);
};

}  // namespace kiramo
