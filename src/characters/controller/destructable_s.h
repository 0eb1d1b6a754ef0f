#pragma once

#include <string>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class Collider;

/// Something that strikes what it runs into: a car's front, a thrown bomb. Those call Collide from their own contact
/// handling; it sets off the explosion, raises the named damage event on what was struck, deals the blow to its
/// Health or gives it a shove, and leaves a mark and some dust.
class DestructableS : public Component {
public:
    std::string m_ParentItemType;  ///< The item kind it belongs to, if any.
    float m_DamageAmount = 50;
    float m_ImpactForce = 5;  ///< Newton seconds, against the way it faces.
    /// Raised on what it strikes, with the amount, its own position, the force and the originator; "" for none.
    std::string m_DamageEvent;
    Ref<SceneObject> m_Explosion;  ///< A template set off where it is, or none.
    Ref<SceneObject> m_DefaultDecal, m_DefaultDust;
    float effectSeconds = 5;  ///< How long the mark and the dust stay.
    Ref<Transform> m_Transform;
    Ref<Collider> m_Collider;

    /// `destroy` is not used: what strikes decides for itself whether it goes.
    void Collide(Ref<SceneObject> originator, Ref<Transform> collisionTransform, const Vec3& collisionPoint,
                 const Vec3& collisionNormal, bool destroy);

    void OnWake() override;

private:
    void PlaceEffect(const Ref<SceneObject>& effect, const Vec3& point, const Quat& rotation);
};

}  // namespace kiramo
