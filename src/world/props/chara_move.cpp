/*
 * Moves a prop with forces, direct turns and a changing height scale, and lets it rest while the
 * player is far off. OnFrame refreshes loopON on two values of the shared frame counter, and on
 * other frames acts only while it is set. OnCollisionEnter merely raises JellyAnimeON; OnFrame
 * then plays the squash and lowers it again.
 */
#include "world/props/chara_move.h"

#include <iterator>

#include "characters/effects/particle_manager.h"
#include "core/hub/system_manager.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr int kDistanceSlots[] = {5, 15};
}

void CharaMove::OnWake() {
    rb = Object().Get<PhysicsBody>();
}

void CharaMove::OnFirstFrame() {
    if (!ParticleZZZ && !ParticleFun) return;
    const Ref<ParticleManager> effects = ParticleManager::Instance();
    if (!effects) return;
    if (ParticleZZZ) effects->MakeParticle(Object(), ParticleManager::Ptype::ZZZ, true);
    if (ParticleFun) effects->MakeParticle(Object(), ParticleManager::Ptype::Fun, true);
}

void CharaMove::OnFrame() {
    const int slot = *SystemManager::FrameCnt;
    // A frame spent on the distance check does no moving.
    if (slot == kDistanceSlots[0] || slot == kDistanceSlots[1]) {
        const Ref<SystemManager> hub = SystemManager::Instance;
        if (!hub) return;
        loopON = hub->GetDistancePlayer(GetTransform().Position()) <= kNearSquaredDistance;
        if (!loopON && DistantDestroy) Destroy(Object());
        return;
    }
    // Resting freezes JumpTiming and Jellyframe where they are, so a hop or squash goes on from
    // there later.
    if (!loopON) return;
    Transform& transform = GetTransform();
    if (AutoJump) {
        JumpTiming += Clock::Delta();
        if (JumpTiming >= JumpInterval) {
            if (rb) rb->ApplyForce(transform.Up() * JumpForce);
            JumpTiming = 0;
        }
    }
    if (WalkForward && rb) rb->ApplyForce(transform.Forward() * WalkSpeed);
    if (Rotate != 0) {
        Vec3 heading = transform.LocalEuler();
        heading.y += Rotate;
        transform.SetLocalEuler(heading);
    }
    if (JellyAnime && JellyAnimeON) {
        Vec3 scale = transform.LocalScale();
        scale.y = kSquash[Jellyframe];
        transform.SetLocalScale(scale);
        // The sixth value is 1, so the squash ends at full height before the index returns to 0.
        if (++Jellyframe >= static_cast<int>(std::size(kSquash))) {
            Jellyframe = 0;
            JellyAnimeON = false;
        }
    }
}

void CharaMove::OnCollisionEnter(const Contact& contact) {
    // The dot product is the squared speed, so a StartVelocity of 3 means about 1.73. A hit during
    // a squash does not restart it.
    if (JellyAnime && glm::dot(contact.relativeVelocity, contact.relativeVelocity) >= StartVelocity)
        JellyAnimeON = true;
}

}  // namespace kiramo
