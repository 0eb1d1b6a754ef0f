#pragma once

#include "platform/character/abilities/die_ability.h"

namespace kiramo {

/// A person's knock-out. It knows what kind of gang member it is, for the events that spawn them; a body that goes
/// down as a ragdoll (`ragdollDeath`) lets its limbs go through EnableRagdoll.
class Die : public DieAbility {
public:
    /// Stored by value in the events' spawn tables: never renumber.
    enum class CharaType : int {
        None = 0,
        a2 = 1,
        a3 = 2,
        a4 = 3,
        a5 = 4,
        a6 = 5,
        a7 = 6,
        a8 = 7,
        a9 = 8,
        YakuzaHima = 9,
        YakuzaHimaSub = 10,
        YakuzaHimaBoss = 11,
        YakuzaMomo = 12,
        YakuzaMomoSub = 13,
        YakuzaMomoBoss = 14,
    };

    CharaType mCharaType = CharaType::None;

    /// Nothing unless the body goes down as a ragdoll.
    void EnableRagdoll(bool enable) override;
    /// Over the controller's own: the body's speech settings say their death line.
    void OnDeath(const Vec3& force, const Vec3& position, Ref<SceneObject> attacker) override;
};

}  // namespace kiramo
