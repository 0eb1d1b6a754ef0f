#pragma once

#include <vector>

#include "characters/controller/destructable_s.h"
#include "platform/audio/sound.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

namespace kiramo {

class PhysicsBody;

/// A mine of the segway course: whatever runs into it on the layers it attacks sets it off. It goes off as its
/// destructible base does (the blast, the blow to what struck it), a segway's rider is thrown off first, and then,
/// unless told otherwise, it vanishes and is gone for good 8 s later.
class BombEnterTrigger : public DestructableS {
public:
    /// How long after going off it is destroyed.
    static constexpr float kGoneSeconds = 8;

    LayerSet m_AttackLayer;
    bool ON = true;
    bool m_DestroyOnCollision = false;  ///< Passed on to the base, which does not use it.
    SoundPtr m_DefaultImpactSound;      ///< Played where it struck.
    bool DisableOnHit = true;
    bool AttackPlayer = true;  ///< The player sets it off too.
    Ref<SceneObject> m_Originator;
    std::vector<Ref<Collider>> m_Colliders;
    /// Kept for the scene.
    float m_Radius = 1;
    bool m_DestroyOnHit = true;
    float m_LastAttackTime = 0;
    Vec3 m_LocalPosition{};
    Ref<PhysicsBody> m_Rigidbody;

    /// Armed or not, and its colliders on or off.
    void AttackSwitch(bool m_on, bool col_on);
    /// Destroys it. Called by name after it went off.
    void ActiveFalse();

    void OnFirstFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace kiramo
