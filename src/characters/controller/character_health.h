#pragma once

#include <string>
#include <vector>

#include "platform/character/health.h"

namespace kiramo {

class CharacterMover;
class CharacterStatus;
class RagdollGenerater;
class SoundSource;

/// The health of a person in the town. Over the controller's own, a blow from the player on a classmate while
/// friendly fire is off only draws a complaint; the damage charm divides a blow by three and the barrier soaks it up
/// at a cost to its time; a blow that leaves the body standing makes it cry out. Healing is doubled by the recover
/// charm, and the player hears it. The maxima are mirrored into the status record, which is then saved.
///
/// Invincibility (`invincible`, which `CharacterStatus::SetMuteki` sets) costs a blow nothing, but it still pushes and
/// is still told of. A body lying as a ragdoll takes no blows; one hit hard enough falls as one and gets up again.
class CharacterHealth : public Health {
public:
    /// Cries; one is chosen at random for each blow that the body survives. On the body's SoundSource when it has
    /// one, else as a voice of that name.
    std::vector<std::string> m_DamageSound;
    Ref<SoundSource> m_AudioSource;
    Ref<CharacterMover> m_RigidCC;
    Ref<CharacterStatus> m_CharacterStatus;
    Ref<RagdollGenerater> m_Ragdollg;

    /// The complaint of a classmate whom the player strikes while friendly fire is off, by its sex, as keys of the
    /// damage-line table.
    static constexpr const char* kComplaintBoy = "おい、危ないだろ！やめろよ！";
    static constexpr const char* kComplaintGirl = "ちょっと、危ないでしょ！";
    /// How far the complaint is heard, in metres.
    static constexpr float kComplaintDistance = 10;
    /// Each whole point of a blow that the barrier soaks up takes this many game seconds off it.
    static constexpr int kBarrierSecondsPerPoint = 200;
    /// What a blow on the barrier still does.
    static constexpr float kBarrierBlow = 0.1f;
    /// A blow whose force, squared, is more than this knocks a body with a ragdoll down, for kKnockDownSeconds.
    static constexpr float kKnockDownForceSquared = 60;
    static constexpr float kKnockDownSeconds = 3;

    void Damage(float amount, const Vec3& position, const Vec3& force, float radius = 0, Ref<SceneObject> attacker = {},
                Ref<Collider> hit = {}) override;
    void Heal(float amount) override;
    /// A random cry, if it has any.
    void SoundPlay();

    void SetMaxShield(float v);
    void AddMaxShield(float v);
    void SetMaxHealth(float v);
    void AddMaxHealth(float v);

    void OnWake() override;

protected:
    /// A hard enough blow throws a body that has a ragdoll to the ground.
    void PushBody(const Vec3& position, const Vec3& force, float radius) override;

private:
    /// True when the blow is friendly fire that is switched off: the complaint has been said instead.
    bool Complained(const Ref<SceneObject>& attacker, float amount);
    float Charmed(float amount);
    /// The record, once there is one.
    CharacterStatus* Status();
    void Saved();
};

}  // namespace kiramo
