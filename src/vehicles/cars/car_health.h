#pragma once

#include "platform/character/health.h"

namespace kiramo {

class Emitter;
class IsRendered;
class SteeringAgent;

/// A car's health. Below a third it smokes, below a tenth it burns, and at nothing it breaks down: its controls die,
/// whoever drives it is put out (a computer driver runs off, complaining), and a wreck that is not the player's own
/// is put away after a while. A car that is not on screen takes no harm. Heal puts the smoke and fire out and lets
/// the car be driven again.
class CarHealth : public Health {
public:
    static constexpr float kSmokeShare = 1.0f / 3, kFireShare = 1.0f / 10;
    /// Seconds before a wreck is put away: a patrol car driven by the computer, and any other car not the player's.
    static constexpr float kHidePatrolSeconds = 30, kHideSeconds = 60;

    bool DamagedEffectON = true;
    Ref<Emitter> DamagedSmoke, DamagedFire, BrokenFire;
    Ref<SteeringAgent> m_Agent;
    Ref<IsRendered> m_IsRender;

    void Damage(float amount, const Vec3& position, const Vec3& force, float radius = 0, Ref<SceneObject> attacker = {},
                Ref<Collider> hit = {}) override;
    void Heal(float amount) override;
    void HideCar();
    void HideAIPatoCar() { HideCar(); }

    void OnWake() override;

private:
    void ShowDamage();
    void BreakDown();
    /// Puts a computer driver out of the broken car and sends it running.
    void ThrowOutDriver(SceneObject& driver) const;
};

}  // namespace kiramo
