#pragma once

#include "platform/character/abilities/damage_reaction.h"

namespace kiramo {

class Health;
class CharacterMover;

/// A person's flinch: only at a blow that someone dealt, never from a car or on a car, and not once the body is down.
/// A blow from in front is `Front`, from behind `Back`, and one from a weapon whose name holds "Fire" is `Fire`.
class DamageVisualization : public DamageReaction {
public:
    using DamageType = DamageReaction::Kind;

    Ref<Health> m_Health;
    Ref<CharacterMover> m_RigidCC;

    /// The flinch under way; None when there is none.
    DamageType m_DamageType() const { return CurrentKind(); }

    void OnWake() override;

protected:
    bool Reacts(float amount, const Vec3& position, const Ref<SceneObject>& attacker) const override;
    DamageType KindOf(const Vec3& position, const Ref<SceneObject>& attacker) const override;
};

}  // namespace kiramo
