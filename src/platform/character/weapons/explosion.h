#pragma once

#include "platform/physics/casts.h"
#include "platform/scene/component.h"

namespace kiramo {

/// A blast, made from a template through the pool: every Health within `radius` takes `damage`, less with distance,
/// and is thrown outward; free bodies without health are only thrown. The copy goes back to the pool
/// `lingerSeconds` later, once whatever it shows has played.
///
///     Explosion::Spawn(*rocketBlast, point, {}, shooter);
class Explosion : public Component {
public:
    float radius = 4;
    float damage = 60;  ///< At the middle.
    float force = 8;    ///< Newton seconds, at the middle.
    float lingerSeconds = 1.5f;
    CastFilter filter;

    /// Takes a copy of `original` from the pool at a place and sets it off there.
    static Explosion& Spawn(const SceneObject& original, const Vec3& position, const Quat& rotation,
                            Ref<SceneObject> attacker);

    /// Goes off where it stands, on behalf of `attacker`.
    void Explode(Ref<SceneObject> attacker);

protected:
    /// The share of the damage and force that reaches `distance` metres out: 1 at the middle, 0 at the radius.
    virtual float Falloff(float distance) const;
};

}  // namespace kiramo
