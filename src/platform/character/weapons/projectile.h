#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Something fired or thrown that flies on its own PhysicsBody and goes off in an Explosion made from
/// `explosionTemplate`: a rocket on its first contact, a grenade (`fuseSeconds` above 0) when its fuse burns down,
/// whatever it has bounced off meanwhile. It goes back to the pool after, or when `lifeSeconds` have passed.
class Projectile : public Component {
public:
    Ref<SceneObject> explosionTemplate;
    float fuseSeconds = 0;
    float lifeSeconds = 8;

    /// Sets it flying from where it is with `velocity` in metres a second, and `spin` in degrees a second.
    void Launch(Ref<SceneObject> originator, const Vec3& velocity, const Vec3& spin = {});
    /// As a grenade is thrown: an impulse and a twist, in newton seconds.
    void Throw(Ref<SceneObject> originator, const Vec3& force, const Vec3& torque);
    /// Goes off now.
    void Detonate();
    bool IsFlying() const { return flying_; }

    void OnCollisionEnter(const Contact& contact) override;

private:
    void StartClocks();

    Ref<SceneObject> originator_;
    bool flying_ = false;
};

}  // namespace kiramo
