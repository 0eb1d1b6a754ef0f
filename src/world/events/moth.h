#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "world/events/flight_modes.h"

namespace kiramo {

class Health;
class Model;
class PhysicsBody;
class SceneObject;
class Transform;

/// A moth of the convenience-store swarm. Now and then it decides afresh: resting on a wall it may take off, and in
/// flight it may land on one of the store's walls, fly on to another point, or take off again toward one. It flaps
/// as it flies and folds its wings at rest; hit hard enough, it spins, flaps wildly and falls half a second later,
/// and stays down until the swarm's next show revives it. The points are the swarm manager's.
class GaAI_Conveni : public Component {
public:
    using MoveMode = FlightModes::MoveMode;

    Ref<SceneObject> WingObj, LegObj;
    /// Their models; blend shape 0 of each is what moves: the wings' beat, the legs drawn in.
    Ref<Model> m_SkinnedMeshRendererWing, m_SkinnedMeshRendererLeg;
    MoveMode isMoveMode = MoveMode::Stop;
    MoveMode NewMoveMode = MoveMode::None;
    float speed = 1;  ///< The share of the way left that it covers in a second.
    Ref<Transform> GotoPos;
    float WingAnime = 0;  ///< 0 to 100.
    bool WingAnimeOpen = true;
    float CntTime = 0;  ///< Seconds since the last decision.
    float TimeOri = 0;  ///< 0 to 9, drawn when it is made: the higher, the sooner it decides.
    Ref<Health> m_Health;
    Ref<PhysicsBody> m_Rigidbody;
    bool isDie = false;

    static constexpr float kDecisionSeconds = 5;
    /// Blend units a second of the wings' beat: in its death throes, and in flight.
    static constexpr float kDyingFlap = 2000, kFlyingFlap = 500;
    static constexpr float kRestingWings = 70;
    static constexpr float kLegsDrawnIn = 100;
    static constexpr float kArrivedSquared = 0.05f;
    static constexpr float kFallAfter = 0.5f;
    static constexpr float kDyingSpin = 100;

    /// Whole again, held still in the air, alive.
    void Reset();
    /// Free to fall.
    void RigidbodyON();
    /// A blow that it will not survive lets it fall at once.
    void Damage(float amount, const Vec3& position, const Vec3& force, Ref<SceneObject> attacker);

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void FindParts();
    void Flap(float rate, float seconds);
    void SetLegs(float weight);
    void Decide();
    void Land();
};

}  // namespace kiramo
