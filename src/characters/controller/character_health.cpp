/*
 * Takes a blow through a fixed chain: a possible complaint that ends it at once, getting up from a
 * seat, the charms, the cry, the fight music, then the base class's loss of health unless the body
 * lies limp, and last the reaction of the brain or the speech. The order matters because the cry
 * is judged on the amount the charms leave. Healing passes through its own charm before reaching
 * the base class. The setters for the maxima keep the exact value here, write a whole-number copy
 * into the status record and then hand that record over for saving.
 */
#include "characters/controller/character_health.h"

#include <cmath>

#include "characters/character_status.h"
#include "characters/controller/damage_visualization.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/audio/sound.h"
#include "platform/audio/sound_source.h"
#include "platform/character/character_mover.h"
#include "platform/math/random.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "world/props/environment_props.h"

namespace kiramo {

void CharacterHealth::OnWake() {
    Health::OnWake();
    SceneObject& body = Object();
    if (!m_AudioSource) m_AudioSource = body.Get<SoundSource>();
    if (!m_RigidCC) m_RigidCC = body.Get<CharacterMover>();
    if (!m_Ragdollg) m_Ragdollg = body.Get<RagdollGenerater>();
}

CharacterStatus* CharacterHealth::Status() {
    // The record is often added after the health, so it is looked for until it is there.
    if (!m_CharacterStatus) m_CharacterStatus = Object().Get<CharacterStatus>();
    return m_CharacterStatus ? m_CharacterStatus.Get() : nullptr;
}

// Runs before the charms, so `amount` is the raw blow. With no attacker or no save manager it
// returns false and the blow goes on as an ordinary one.
bool CharacterHealth::Complained(const Ref<SceneObject>& attacker, float amount) {
    const Ref<SaveGameManager> save = SaveGameManager::Instance;
    if (!attacker || !save || save->FriendlyFire) return false;
    if (Object().tag != "Character 1" || attacker->tag != "Player") return false;
    // A body without a status record counts as 0 here and so gets the boy's line.
    const int sex = Status() ? Status()->Sex : 0;
    const char* key = sex == 1 ? kComplaintGirl : kComplaintBoy;
    if (const Ref<ChatEvent> speech = Object().Get<ChatEvent>()) {
        // The key is itself a readable line, so it is spoken as it stands when there is no text
        // table.
        const Ref<Localize> texts = Localize::Instance();
        speech->Chat(texts ? texts->FindDamage(key) : key, kComplaintDistance);
    }
    // The brain is told only of a blow that would have been survived, although no health is lost
    // here: at 30 health, a blow of 20 reaches it and one of 40 does not.
    if (const Ref<CharacterAI> brain = Object().Get<CharacterAI>(); brain && CurrentHealth() - amount > 0)
        brain->OnDamage(attacker);
    // True even when the body has no speech to complain with; the caller then drops the blow, with
    // no loss, cry or push.
    return true;
}

// Both charms can act on one blow, the division first. A blow of 30 becomes 10, the barrier loses
// 10 * 200 = 2000 of its time, and 0.1 is left to do harm.
float CharacterHealth::Charmed(float amount) {
    if (!Status() || !Status()->TimeCharmON) return amount;
    CharacterStatus& status = *m_CharacterStatus;
    if (status.TimeCharmDamageDown > 0) amount /= 3;
    if (status.TimeCharmBarrier >= 1) {
        // Only whole points are charged, so a blow of 0.9 costs the barrier nothing. The blow is
        // not measured against the time left: a barrier with 1 remaining still cuts a blow of any
        // size to 0.1.
        status.TimeCharmBarrier -= kBarrierSecondsPerPoint * static_cast<int>(std::trunc(amount));
        amount = kBarrierBlow;
    }
    return amount;
}

void CharacterHealth::Damage(float amount, const Vec3& position, const Vec3& force, float radius,
                             Ref<SceneObject> attacker, Ref<Collider> hit) {
    if (Complained(attacker, amount)) return;
    // A blow stands a seated person up.
    if (Status() && m_RigidCC)
        if (const Ref<Sit> sit = Object().Get<Sit>(); sit && sit->IsActive()) m_RigidCC->TryStopAbility(*sit, true);
    // Has to come before the survival test below, or a blow that the barrier reduces to 0.1 could
    // be taken for a fatal one and pass without a cry.
    amount = Charmed(amount);
    if (CurrentHealth() - amount > 0 && !m_DamageSound.empty()) SoundPlay();
    // A character with music of its own for a fight brings it on with each blow.
    if (const Ref<ChangeBgmOnDamage> music = Object().Get<ChangeBgmOnDamage>()) music->Play();
    if (!m_Ragdollg) m_Ragdollg = Object().Get<RagdollGenerater>();
    if (m_Ragdollg && m_Ragdollg->isRagDoll) {
        // Lying limp, it takes nothing more; the animation must not take the bones back meanwhile.
        if (const Ref<AnimationPlayer> animator = Object().Get<AnimationPlayer>(); animator && animator->IsEnabled())
            animator->SetEnabled(false);
    } else {
        Health::Damage(amount, position, force, radius, attacker, std::move(hit));
    }
    // A body with a brain reacts through it; one without says what hurt.
    if (const Ref<CharacterAI> brain = Object().Get<CharacterAI>()) return brain->OnDamage(attacker);
    // Health is read after the loss, so a body that this blow brought to zero says nothing.
    if (CurrentHealth() > 0)
        if (const Ref<ChatEvent> speech = Object().Get<ChatEvent>())
            speech->OnDamage(attacker, 0, ChatEvent::DamageType::None);
}

void CharacterHealth::PushBody(const Vec3& position, const Vec3& force, float radius) {
    const Ref<PhysicsBody> body = Object().Get<PhysicsBody>();
    // The limit is on the squared length, about 7.75 in plain force: (6, 5, 0) gives 61 and knocks
    // the body down, (6, 4, 0) gives 52 and only pushes it.
    const bool thrown = m_Ragdollg && LengthSquared(force) > kKnockDownForceSquared;
    // A kinematic body, as a carried one is, is left to the base class's push however hard the
    // blow.
    if (!thrown || !body || body->IsKinematic()) {
        Health::PushBody(position, force, radius);
        return;
    }
    if (const Ref<DamageVisualization> reaction = Object().Get<DamageVisualization>();
        reaction && reaction->IsActive() && m_RigidCC)
        m_RigidCC->TryStopAbility(*reaction, true);
    m_Ragdollg->RagdollON(kKnockDownSeconds);
    // Only the strength of the force is passed on, not its direction; the throw spreads out from
    // `position`.
    m_Ragdollg->AddExplosionForceRigidbodies(glm::length(force), position, radius);
}

void CharacterHealth::Heal(float amount) {
    if (Status() && Status()->TimeCharmON && Status()->TimeCharmRecoverUp > 0) amount *= 2;
    // Tested before the healing is applied, so a player already at full health hears nothing.
    if (CurrentHealth() < maxHealth && Object().tag == "Player")
        if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("se_heal");
    Health::Heal(amount);
}

void CharacterHealth::SoundPlay() {
    if (m_DamageSound.empty()) return;
    const std::string& cry = m_DamageSound[Random().Int(0, static_cast<int>(m_DamageSound.size()))];
    if (m_AudioSource) {
        m_AudioSource->sound = Sounds::Find("Sound_VOICE/" + cry);
        m_AudioSource->Play();
    } else if (const Ref<SoundManager> sound = SoundManager::Instance()) {
        sound->PlayVoice(cry);
    }
}

void CharacterHealth::Saved() {
    Status();
    if (const Ref<SaveGameManager> save = SaveGameManager::Instance) save->AddWaitSaveStatus(*m_CharacterStatus);
}

void CharacterHealth::SetMaxShield(float v) {
    Status();
    maxShield = v;
    // The fraction is cut off in the record only: a maximum of 120.7 stays so here and is recorded
    // as 120.
    m_CharacterStatus->SieldMax = static_cast<int>(std::trunc(v));
    Saved();
}

void CharacterHealth::AddMaxShield(float v) {
    SetMaxShield(maxShield + v);
}

void CharacterHealth::SetMaxHealth(float v) {
    Status();
    maxHealth = v;
    m_CharacterStatus->HPMax = static_cast<int>(std::trunc(maxHealth));
    Saved();
}

// Adds to the exact maximum and not to the recorded one, so fractions build up: from 100, adding
// 0.5 twice records 100 and then 101.
void CharacterHealth::AddMaxHealth(float v) {
    SetMaxHealth(maxHealth + v);
}

}  // namespace kiramo
