/*
 * Starts, stops and removes effects through parenting, timers and a routine that waits on an
 * emitter. Each component works by itself; the two particle components driven by the player's
 * trigger or by an emitter's end share only the small helpers at the top.
 */
#include "world/props/effect_props.h"

#include "core/sound/sound_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/emitter.h"
#include "platform/scene/clock.h"
#include "platform/scene/routine.h"

namespace kiramo {

namespace {
/// A player's own solid collider: triggers of its own, such as a sensing ring, do not count.
bool IsPlayersBody(const Collider& other) {
    return !other.IsTrigger() && other.Object().tag == "Player";
}

// The Ref is taken by value so that the routine has its own across the frames it waits, and it is
// tested again after each wait because the emitter may be gone.
Routine DestroyWhenDone(Ref<Emitter> particles) {
    while (particles && particles->IsAlive()) co_await NextFrame();
    if (particles) Destroy(Ref<SceneObject>(particles->Object()));
}
}  // namespace

void EffectAnime::StartAnime(SceneObject& trm) {
    Object().SetParent(trm, Keep::LocalPose);
    GetTransform().SetLocalPosition(kStart);
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySe("Holy (2)");
}

void EffectAnime::OnPhysicsStep() {
    Transform& transform = GetTransform();
    // With the default values the climb from -1 to above 10 takes about 5.5 seconds at 2 a second.
    transform.SetLocalPosition(transform.LocalPosition() + Vec3{0, spd * Clock::Delta(), 0});
    if (transform.LocalPosition().y <= static_cast<float>(MaxY)) return;
    SetEnabled(false);
    Destroy(Ref<SceneObject>(Object()));
}

void ParticleKiller::OnFirstFrame() {
    // An emitter on the object itself takes the place of one set beforehand; with neither, no
    // routine starts.
    if (const Ref<Emitter> own = Object().Get<Emitter>()) ps = own;
    if (ps) StartRoutine("DestroyWhenDone", DestroyWhenDone(ps));
}

void ParticleParentSetStartTrigger::OnTriggerEnter(const Collider& other) {
    if (!ParticleObj || !IsPlayersBody(other)) return;
    // The effect is placed before it is switched on, so it does not show at its former place
    // first.
    ParticleObj->SetParent(Object(), Keep::LocalPose);
    ParticleObj->transform.SetLocalPose({}, {});
    ParticleObj->SetActive(true);
    for (const Ref<Emitter>& particles : ParticleObj->GetAllInChildren<Emitter>()) particles->Play();
}

void ParticleParentSetStartTrigger::OnTriggerExit(const Collider& other) {
    if (!ParticleObj || !IsPlayersBody(other)) return;
    for (const Ref<Emitter>& particles : ParticleObj->GetAllInChildren<Emitter>()) particles->Stop();
}

void ParticleRemoverOnActiveFalse::OnEnable() {
    // Raised at each showing and lowered by the first HideInvoke that runs, so a later call for
    // the same showing does nothing.
    CanHide = true;
    CallLater("HideInvoke", kShownSeconds, [this] { HideInvoke(); });
}

void ParticleRemoverOnActiveFalse::OnDisable() {
    CallLater("HideInvoke", kHiddenSeconds, [this] { HideInvoke(); });
}

void ParticleRemoverOnActiveFalse::OnDestroy() {
    CancelAllCalls();
}

void ParticleRemoverOnActiveFalse::HideInvoke() {
    if (!CanHide) return;
    // Lowered before the object is switched off below, as that can lead to OnDisable, whose own
    // call must then find nothing left to do.
    CanHide = false;
    SceneObject& effect = Object();
    if (!effect.Parent()) return;
    effect.SetParent({});
    effect.SetActive(false);
}

}  // namespace kiramo
