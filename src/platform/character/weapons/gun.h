#pragma once

#include <optional>
#include <string>

#include "platform/audio/sound.h"
#include "platform/character/weapons/weapon.h"
#include "platform/math/math.h"
#include "platform/physics/casts.h"

namespace kiramo {

class Health;

/// A gun in the hand. Each shot takes a round from the magazine of its kind in the holder's Inventory (a gun with
/// no kind, a kind that names no ammunition, such as a slingshot's, or a holder without an inventory, never runs dry),
/// casts a ray from the muzzle toward the aim, and deals `damage` to the Health of what it strikes first, through
/// Health::Damage, pushing it along the shot.
///
/// Effects come from templates, each taken from the pool where it belongs and returned `effectSeconds` later: a
/// spark and the impact sound at every hit; a shell and smoke at the muzzle and a decal and dust at the hit only
/// while `surfaceEffects` is on. Each has a hook that a game may override.
class Gun : public Weapon {
public:
    /// The state that aiming it plays on the upper body ("AimPistol", "AimRifle").
    std::string aimState = "AimPistol";
    float shotsPerSecond = 4;
    float damage = 20;
    float impactForce = 3;  ///< Newton seconds.
    float range = 60;       ///< Metres.
    float reloadSeconds = 1.2f;
    /// Pressing the trigger on an empty magazine reloads, if there is a reserve.
    bool autoReload = true;
    CastFilter filter;
    /// Where shots leave the gun; its own object when empty.
    Ref<Transform> muzzle;
    /// A gun that fires something that flies, such as a rocket launcher: a template with a Projectile, taken from
    /// the pool at the muzzle and launched toward the aim at `projectileSpeed` metres a second, in place of the ray.
    Ref<SceneObject> projectileTemplate;
    float projectileSpeed = 30;

    Ref<SceneObject> sparkTemplate, decalTemplate, dustTemplate, shellTemplate, smokeTemplate;
    SoundPtr impactSound;
    float effectSeconds = 1.5f;
    bool surfaceEffects = true;

    /// What a shot struck; nothing for a projectile, which strikes later.
    struct Shot {
        Vec3 from;
        Vec3 direction;
        std::optional<CastHit> hit;
    };

    Vec3 MuzzlePosition() const;
    bool IsReloading() const { return reloading_; }
    int Loaded() const;
    bool CanFire() const;
    /// Fires toward `aimPoint` if it can; with an empty magazine it may reload instead.
    std::optional<Shot> Fire(const Vec3& aimPoint);
    bool CanReload() const;
    /// Reloads over `reloadSeconds`; false if it cannot.
    bool StartReload();

    void OnDisable() override;

protected:
    /// After a hit has been dealt to its health, if it had one. The base places the effects.
    virtual void Hit(const CastHit& hit, const Vec3& direction);

    // The effects, one hook each.
    virtual void ShowSpark(const Vec3& point, const Quat& rotation);
    virtual void PlayImpactSound(const Vec3& point);
    virtual void ShowDecal(const Vec3& point, const Quat& rotation);
    virtual void ShowDust(const Vec3& point, const Quat& rotation);
    virtual void EjectShell();
    virtual void ShowMuzzleSmoke();

    /// Takes a copy of `effect` from the pool at a place, turned by `rotation` on top of its own turn, and returns it
    /// `effectSeconds` later.
    void PlaceEffect(const Ref<SceneObject>& effect, const Vec3& point, const Quat& rotation);

private:
    std::optional<CastHit> Cast(const Vec3& from, const Vec3& direction) const;
    bool UsesAmmunition() const;

    double lastShot_ = -1e9;
    bool reloading_ = false;
};

/// The gun that the body's Inventory has equipped, if the primary item is one.
Ref<Gun> EquippedGun(const SceneObject& body);

}  // namespace kiramo
