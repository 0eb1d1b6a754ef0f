/*
 * Turns a collision into one detonation: filters by arming, tag and layer, plays the impact sound,
 * frees a segway's rider, then hands the first contact point to the base's Collide. With
 * DisableOnHit the object is then hidden and destroyed later; without it, ON is left as it was.
 */
#include "world/minigames/bomb_enter_trigger.h"

#include "core/sound/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/character/abilities/damage_reaction.h"
#include "platform/character/character_mover.h"
#include "platform/physics/contact.h"
#include "platform/scene/scene_object.h"
#include "vehicles/segway/segway_controller.h"
#include "vehicles/segway/segway_ride.h"

namespace kiramo {

void BombEnterTrigger::OnFirstFrame() {
    m_Originator = Object();
    // Inactive children are included so that AttackSwitch also reaches colliders on hidden parts.
    m_Colliders = Object().GetAllInChildren<Collider>(Search::IncludeInactive);
}

void BombEnterTrigger::AttackSwitch(bool m_on, bool col_on) {
    ON = m_on;
    for (const Ref<Collider>& collider : m_Colliders)
        if (collider) collider->SetEnabled(col_on);
}

void BombEnterTrigger::ActiveFalse() {
    Destroy(Object());
}

void BombEnterTrigger::OnCollisionEnter(const Contact& contact) {
    SceneObject& other = contact.OtherObject();
    if ((!AttackPlayer && other.tag == "Player") || !ON) return;
    if (!m_AttackLayer.Has(other.Layer())) return;

    if (m_DefaultImpactSound) {
        // Full volume unless a sound manager supplies the effects setting.
        float volume = 1;
        if (const Ref<SoundManager> sound = SoundManager::Instance()) volume = sound->volume.se;
        PlaySoundAt(m_DefaultImpactSound, other.transform.Position(), volume);
    }

    if (other.tag == "Segway")
        if (const Ref<SegwayController> segway = other.Get<SegwayController>();
            segway && segway->IsEnabled() && segway->RidingCharacter) {
            SceneObject& rider = *segway->RidingCharacter;
            if (const Ref<CharacterMover> mover = rider.Get<CharacterMover>()) {
                // The rider's damage reaction and ride are both stopped before Collide deals with
                // the segway.
                mover->ForceStop(rider.Get<DamageReaction>());
                mover->ForceStop(rider.Get<SegwayRide>());
            }
        }

    // A contact without points falls back to a default one, as front() on an empty list is
    // undefined.
    const ContactPoint first = contact.points.empty() ? ContactPoint{} : contact.points.front();
    Collide(m_Originator, other.transform, first.position, first.normal, m_DestroyOnCollision);

    if (!DisableOnHit) return;
    Object().SetActive(false);
    CallLater("ActiveFalse", kGoneSeconds, [this] { ActiveFalse(); });
    SetEnabled(false);
}

}  // namespace kiramo
