/*
 * Three separate reactions to collisions: a sound with a delayed switch-off, a surface handed to
 * the other collider, and a change of the player's parent. The first two settle their sound name
 * or surface in OnWake and use it at each contact; the third pairs enter with exit.
 */
#include "world/props/contact_props.h"

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void ColliderSound::OnWake() {
    if (soundfile.empty()) soundfile = "hit1";
}

void ColliderSound::OnCollisionEnter(const Contact& contact) {
    // Both sides are squares, which saves a root: 20 stands for a speed of about 4.47.
    if (glm::dot(contact.relativeVelocity, contact.relativeVelocity) <= kLoudSquaredSpeed) return;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || hub->GetDistancePlayer(GetTransform().Position()) >= kHeardSquaredDistance) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySe(soundfile);
    // Only a hit that passed both tests books the switch-off, whether or not a sound manager was
    // there to play it.
    CallLater("DestroyObj", kPutAwaySeconds, [this] { DestroyObj(); });
}

void ColliderSound::DestroyObj() {
    Object().SetActive(false);
}

void ColliderToFrictionLess::OnWake() {
    if (const Ref<Collider> own = Object().Get<Collider>()) pmate = own->GetSurface();
}

void ColliderToFrictionLess::OnCollisionEnter(const Contact& contact) {
    contact.other->SetSurface(pmate);
}

void OnCollisionParent::OnCollisionEnter(const Contact& contact) {
    SceneObject& other = contact.OtherObject();
    if (other.tag == "Player") other.SetParent(Object());
}

void OnCollisionParent::OnCollisionExit(const Contact& contact) {
    SceneObject& other = contact.OtherObject();
    if (other.tag != "Player") return;
    // The parent comes from the status record, not from what was found on landing, so another
    // platform is never taken for the one to return to.
    if (const Ref<CharacterStatus> status = other.Get<CharacterStatus>()) other.SetParent(status->DefaultParent);
}

}  // namespace kiramo
