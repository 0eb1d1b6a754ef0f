#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_set.h"
#include "platform/audio/sound.h"
#include "platform/character/weapons/weapon.h"
#include "platform/math/math.h"

namespace kiramo {

class Collider;
class Health;
class PhysicsBody;

/// A fist, a foot or a bat: a trigger collider on its object, the hit box, that is switched on only while an attack
/// is under way. Each Health that it meets then takes one blow per attack, through Health::Damage, pushed along the
/// holder's facing; a free body that has no health is only pushed.
///
/// The hit box opens `openAfter` seconds into the attack and stays open `openFor`, or, if `openEvent` is set, between
/// that named event on the holder and `closeEvent`, as a clip raises them.
class MeleeWeapon : public Weapon {
public:
    /// The state that the attack plays, and on which layer; the base layer holds the body still meanwhile.
    AnimationLayer layer = AnimationLayer::UpperBody;
    std::string state = "Punch";
    /// Seconds from one attack to the next that may start, and that an attack lasts.
    float attackDelay = 0.5f;
    float attackSeconds = 0.45f;
    float openAfter = 0.1f;
    float openFor = 0.2f;
    std::string openEvent;
    std::string closeEvent;
    float damage = 10;
    float impactForce = 2;  ///< Newton seconds.
    /// Ends the hit box's work for the attack at its first blow, instead of at one for each health.
    bool singleHit = false;
    /// Shown and heard where a blow lands: a template taken from the pool for `effectSeconds`, and a sound.
    Ref<SceneObject> hitEffectTemplate;
    SoundPtr impactSound;
    float effectSeconds = 0.4f;
    /// If set, raised on the object struck with the blow's amount, point, force and the holder, as
    /// "OnHealthDamageDetails" is.
    std::string damageEvent;

    bool CanAttack() const;
    /// Starts an attack if one may start now.
    bool Attack();
    bool IsAttacking() const { return attacking_; }
    bool IsHitBoxOpen() const { return open_; }
    /// The hit box.
    Collider& HitBox() const;

    void OnWake() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerStay(const Collider& other) override;

protected:
    /// Just before an attack starts: a game turns the holder toward its target here.
    virtual void AttackStarting() {}
    /// Whether this attack lands through the weapon's own hit box. One that lands through another collider, which
    /// hands its touches to OnTriggerEnter, keeps the box shut while the attack is open.
    virtual bool LandsWithHitBox() const { return true; }
    /// What a blow on `target` costs it: `damage`, which a game adds the holder's strength to.
    virtual float HitDamage(const Health& /*target*/) const { return damage; }
    /// After a blow of `amount` has been dealt to `target` at `point`: the base raises `damageEvent` and shows the
    /// effect and sound. A game that wants neither for some blows leaves the base out for them.
    virtual void Hit(Health& target, float amount, const Vec3& point, const Collider& struck);

private:
    void Open(bool open);
    void Strike(const Collider& other);
    Vec3 Facing() const;

    bool attacking_ = false;
    bool open_ = false;
    bool spent_ = false;  ///< A single-hit weapon has struck in this attack.
    double attackStart_ = -1e9;
    std::vector<Ref<Health>> struck_;
    std::vector<Ref<PhysicsBody>> pushed_;
};

}  // namespace kiramo
