#pragma once

#include <string_view>

#include "platform/character/character_ability.h"

namespace kiramo {

class CharacterAI;
class JetPackOpenClose;
namespace JetPackFireN {
class JetPackFire;
}

/// Flies with the jet pack on the back. Gravity lets go, the stick moves the body through the air at `m_FlySpeed`
/// the way the view looks, and holding "Jump" climbs (the town's update calls Jump and JumpOFF by it); the body holds
/// its height otherwise, and walls still hold it. The pack unfolds first and lights its flames when open; they burn
/// low while the flyer hovers and long while it moves, and die and fold away when the flight ends. The first flight
/// of each character tells the player how to climb.
///
/// It has the input "JetPack", which the playable body's JetPackGate answers; the ordinary button handling leaves it
/// alone. It is above jumping, falling, crouching, swimming and diving, which cannot start while it runs, and below
/// the seats, beds and rides.
class Fly : public CharacterAbility {
public:
    Fly() { inputName = "JetPack"; }

    static constexpr std::string_view kFlyState = "Fly_Fly Start";
    /// Metres climbed in each physics step while "Jump" is held.
    static constexpr float kClimbPerStep = 0.05f;
    /// A step with every part smaller than this, in metres, is hovering.
    static constexpr float kHoverStep = 0.01f;
    /// The hint shown on the first flight.
    static constexpr std::string_view kClimbHintKey = "JUMPボタン長押し：上昇する";

    Ref<JetPackFireN::JetPackFire> m_JetPackFire;
    Ref<JetPackOpenClose> m_JetPack;
    Ref<Transform> jetpackTrm;
    /// Metres a second, at a full stick.
    float m_FlySpeed = 3;
    bool m_Flying = false;
    bool b_inuse = false;
    /// "Jump" is held.
    bool JumpON = false;
    /// The climbing hint has been shown.
    bool Flied = false;
    Ref<CharacterAI> cAI;

    /// Binds the pack of a newly built body.
    void SetJetPack(JetPackFireN::JetPackFire& jpfire, JetPackOpenClose& jpopen);
    void Jump() { JumpON = true; }
    void JumpOFF() { JumpON = false; }

    /// The last physics step's move, in metres: what the flames go by.
    const Vec3& LastStep() const { return lastStep_; }

    std::string_view StateFor(AnimationLayer layer) const override;
    bool HoldsHeight() const override { return true; }
    void ShapeVelocity(Vec3& velocity) override;

    void OnWake() override;

protected:
    void Started() override;
    void Stopped() override;

private:
    /// The stick, as a share of a full one (0 to 1 long), in the world: the way the body is asked to go.
    Vec3 Steering() const;
    void StepFlames(const Vec3& step);
    void OnAnimatorStartFly();

    Vec3 lastStep_{};
};

}  // namespace kiramo
