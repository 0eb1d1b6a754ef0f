#pragma once

#include "platform/character/abilities/damage_reaction.h"

namespace kiramo {

class ChatEvent;
class Health;
class CharacterMover;
class RagdollGenerater;

/// A person's flinch: only at a blow that someone dealt, never from a car or on a car, and not once the body is down.
/// A blow from in front is `Front`, from behind `Back`, and one from a weapon whose name holds "Fire" is `Fire`. A blow
/// the body survives is taken to heart through its speech settings: the victim likes the attacker less, its mood
/// falls and it says what hurt. A blow that throws the body down is no flinch, but it is taken to heart all the same.
class DamageVisualization : public DamageReaction {
public:
    using DamageType = DamageReaction::Kind;

    Ref<RagdollGenerater> m_RagdollGenerater;
    Ref<ChatEvent> m_ChatEvent;
    Ref<Health> m_Health;
    Ref<CharacterMover> m_RigidCC;

    /// The flinch under way; None when there is none.
    DamageType m_DamageType() const { return CurrentKind(); }

    void OnWake() override;

protected:
    bool Reacts(float amount, const Vec3& position, const Ref<SceneObject>& attacker) const override;
    DamageType KindOf(const Vec3& position, const Ref<SceneObject>& attacker) const override;
    void Flinching(float amount, const Ref<SceneObject>& attacker, DamageType kind) override;

private:
    /// Whether the blow came from someone, and from no car and onto no car.
    bool Dealt(const Ref<SceneObject>& attacker) const;
    bool Lying() const;
    /// Whether the body is still standing after the blow (the health has already taken it).
    bool Survives() const;
    /// The speech settings' answer to a blow the body survives.
    void TakeToHeart(float amount, const Ref<SceneObject>& attacker, DamageType kind);
};

}  // namespace kiramo
