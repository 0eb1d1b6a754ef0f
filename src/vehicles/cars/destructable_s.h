#pragma once

#include <string>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class Collider;
class Transform;

/// Something that hurts what it strikes: Collide deals `m_DamageAmount` to the health of the object hit, or pushes
/// that object's body when it has no health left, and tells it of the blow by a named event when one is set. The car's
/// hit and the obstacle course's mines are made of it.
class DestructableS : public Component {
public:
    std::string m_ParentItemType;  ///< Picks the surface effects of the blow.
    float m_DamageAmount = 50;
    float m_ImpactForce = 5;
    std::string m_DamageEvent;  ///< Sent to the object hit; "" for none.
    Ref<SceneObject> m_Explosion;
    Ref<SceneObject> m_DefaultDecal, m_DefaultDust;

    /// The blow: `destroy` is not used.
    void Collide(Ref<SceneObject> originator, Ref<Transform> collisionTransform, const Vec3& collisionPoint,
                 const Vec3& collisionNormal, bool destroy);

    void OnWake() override;

protected:
    Ref<Collider> m_Collider;
};

}  // namespace kiramo
