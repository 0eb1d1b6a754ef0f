/*
 * Keeps a start pose, taken when the component wakes, and listens for the body's death to schedule
 * a return there. Timed and direct respawns both end in Respawn, which places the body before
 * raising the event that others answer.
 */
#include "platform/character/respawner.h"

#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void Respawner::OnWake() {
    const Transform& transform = GetTransform();
    SetStart(transform.Position(), transform.Rotation());
    Listen(Object(), CharacterEvents::kOnDeathDetails, *this, [this](Vec3, Vec3, Ref<SceneObject>) {
        if (timedRespawn && IsEnabled())
            CallLater(std::string(kPendingCall), respawnDelay, [this] { RespawnAtStart(); });
    });
}

void Respawner::SetStart(const Vec3& position, const Quat& rotation) {
    startPosition_ = position;
    startRotation_ = rotation;
}

void Respawner::Respawn(const Vec3& position, const Quat& rotation) {
    // A respawn asked for before the delay is over replaces the waiting one, so the body is not
    // moved back a second time.
    CancelCalls(kPendingCall);
    SceneObject& body = Object();
    if (!body.IsActiveSelf()) body.SetActive(true);
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) {
        mover->SetPosition(position);
        mover->SetRotation(rotation);
    } else {
        GetTransform().SetPose(position, rotation);
    }
    Raise(body, CharacterEvents::kOnRespawn);
}

}  // namespace kiramo
