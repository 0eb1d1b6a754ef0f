/*
 * Fires single shots, either as a ray that strikes at once or as a pooled projectile. Fire checks
 * CanFire, spends a round, notes the time and shows the muzzle effects before the two ways part; a
 * ray then deals its damage or push and hands the hit to the effect hooks. Rounds are counted in
 * the holder's inventory, so the gun itself keeps only the time of its last shot and whether it is
 * reloading.
 */
#include "platform/character/weapons/gun.h"

#include "platform/audio/sound_source.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/character/weapons/projectile.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// A decal sits this far off the surface, so that it does not flicker in it.
constexpr float kDecalLift = 0.005f;
}  // namespace

Ref<Gun> EquippedGun(const SceneObject& body) {
    const Ref<Inventory> inventory = body.Get<Inventory>();
    const Ref<Weapon> weapon = inventory ? inventory->EquippedWeapon() : Ref<Weapon>{};
    return weapon ? Ref<Gun>(dynamic_cast<Gun*>(weapon.Get())) : Ref<Gun>{};
}

Vec3 Gun::MuzzlePosition() const {
    return (muzzle ? *muzzle : GetTransform()).Position();
}

bool Gun::UsesAmmunition() const {
    if (kind.empty()) return false;
    const Ref<Inventory> inventory = HolderInventory();
    if (!inventory) return false;
    const Inventory::Entry* entry = inventory->Find(kind);
    // An entry that names no ammunition needs none, while a kind that the inventory has no entry
    // for is still treated as needing it.
    return !entry || !entry->kind.ammunition.empty();
}

int Gun::Loaded() const {
    const Ref<Inventory> inventory = HolderInventory();
    // UsesAmmunition is true only with an inventory, so the reference is filled here. The 1 lets a
    // gun that needs no rounds pass the test in CanFire.
    return UsesAmmunition() ? inventory->Loaded(kind) : 1;
}

bool Gun::CanFire() const {
    // At 4 shots a second the gap is 0.25 seconds; lastShot_ starts far in the past so that the
    // first shot does not wait.
    return IsEnabled() && Object().IsActive() && !reloading_ && Loaded() > 0 &&
           Clock::Now() - lastShot_ >= 1.0 / shotsPerSecond;
}

bool Gun::CanReload() const {
    const Ref<Inventory> inventory = HolderInventory();
    return !reloading_ && UsesAmmunition() && inventory->CanReload(kind);
}

bool Gun::StartReload() {
    if (!CanReload()) return false;
    reloading_ = true;
    CallLater("Reload", reloadSeconds, [this] {
        reloading_ = false;
        // The inventory is looked up again at the end of the wait, as the holder may have none by
        // then.
        if (const Ref<Inventory> inventory = HolderInventory()) inventory->Reload(kind);
    });
    return true;
}

void Gun::OnDisable() {
    // A gun put away in the middle of reloading has not reloaded.
    CancelCalls("Reload");
    // The cancelled call would have cleared this; left set, it would keep CanFire and CanReload
    // false.
    reloading_ = false;
}

std::optional<CastHit> Gun::Cast(const Vec3& from, const Vec3& direction) const {
    const SceneObject& holder = Holder();
    // Hits on the holder's own colliders are passed over, so that a shot is not stopped by the
    // body that fires it.
    for (const CastHit& hit : Physics::CastRayAll({from, direction}, range, filter))
        if (!hit.collider->Object().IsWithin(holder)) return hit;
    return std::nullopt;
}

std::optional<Gun::Shot> Gun::Fire(const Vec3& aimPoint) {
    if (!CanFire()) {
        // CanFire also refuses between shots and during a reload, so the count is asked for again
        // to pick out the empty magazine.
        if (autoReload && Loaded() == 0) StartReload();
        return std::nullopt;
    }
    if (UsesAmmunition()) HolderInventory()->UseLoaded(kind);
    lastShot_ = Clock::Now();
    Shot shot{MuzzlePosition(), Normalized(aimPoint - MuzzlePosition()), {}};
    // An aim point on the muzzle gives no usable direction, so the shot goes the way the holder
    // faces.
    if (LengthSquared(shot.direction) < 1e-6f) shot.direction = Holder().transform.Forward();
    if (surfaceEffects) {
        EjectShell();
        ShowMuzzleSmoke();
    }
    if (projectileTemplate) {
        SceneObject& flying = Pool::Take(*projectileTemplate, shot.from, RotationBetween(kForward, shot.direction));
        flying.Get<Projectile>()->Launch(Holder(), shot.direction * projectileSpeed);
        return shot;
    }
    shot.hit = Cast(shot.from, shot.direction);
    if (shot.hit) {
        const CastHit hit = *shot.hit;
        const Vec3 force = shot.direction * impactForce;
        // A target that is no longer alive takes no damage and gets no push either, since the push
        // belongs to the branch without a Health. Hit still shows the effects.
        if (const Ref<Health> health = hit.collider->Object().GetInParents<Health>()) {
            if (health->IsAlive()) health->Damage(damage, hit.point, force, 0, Holder(), hit.collider);
        } else if (const Ref<PhysicsBody> body = hit.collider->Body(); body && !body->IsKinematic()) {
            body->ApplyForceAt(force, hit.point, Push::Impulse);
        }
        Hit(hit, shot.direction);
    }
    return shot;
}

void Gun::Hit(const CastHit& hit, const Vec3& /*direction*/) {
    const Quat facing = RotationBetween(kForward, hit.normal);
    ShowSpark(hit.point, facing);
    PlayImpactSound(hit.point);
    if (!surfaceEffects) return;
    ShowDecal(hit.point + hit.normal * kDecalLift, facing);
    ShowDust(hit.point, facing);
}

void Gun::PlaceEffect(const Ref<SceneObject>& effect, const Vec3& point, const Quat& rotation) {
    if (!effect) return;
    // An effect keeps the turn it was made with, taken from the surface's.
    const Ref<SceneObject> copy = Pool::Take(*effect, point, rotation * effect->transform.Rotation());
    // The copy is tested when the time is up, as it may be gone by then.
    CallLater("Effect", effectSeconds, [copy] {
        if (copy) Pool::Return(*copy);
    });
}

void Gun::ShowSpark(const Vec3& point, const Quat& rotation) {
    PlaceEffect(sparkTemplate, point, rotation);
}

void Gun::PlayImpactSound(const Vec3& point) {
    if (impactSound) PlaySoundAt(impactSound, point);
}

void Gun::ShowDecal(const Vec3& point, const Quat& rotation) {
    PlaceEffect(decalTemplate, point, rotation);
}

void Gun::ShowDust(const Vec3& point, const Quat& rotation) {
    PlaceEffect(dustTemplate, point, rotation);
}

void Gun::EjectShell() {
    const Transform& from = muzzle ? *muzzle : GetTransform();
    PlaceEffect(shellTemplate, from.Position(), from.Rotation());
}

void Gun::ShowMuzzleSmoke() {
    const Transform& from = muzzle ? *muzzle : GetTransform();
    PlaceEffect(smokeTemplate, from.Position(), from.Rotation());
}

}  // namespace kiramo
