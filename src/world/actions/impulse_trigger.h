#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// On moving machinery: a person who touches it is pushed off a segway and takes a tiny blow with a strong push,
/// blamed on `Attacker`, or on the driver of the car it is part of.
class ImpulseTrigger : public Component {
public:
    Ref<SceneObject> Attacker;  ///< Without one, nobody is pushed.
    Vec3 power{300, 300, 300};
    float DamageAmount = 0.01f;
    Vec3 apos{};  ///< The last point of contact: between the person and the attacker, at the person's height.
    static constexpr float kPushRadius = 20;

    void OnTriggerEnter(const Collider& other) override;
    /// A spark of the effect pool at `pos`, for a second.
    void AttackSparkMake(const Vec3& pos);
};

}  // namespace kiramo
