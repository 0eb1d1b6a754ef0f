/*
 * Takes a body from the ground into a saddle and back. Started claims the mount through isRiding,
 * then either walks to the mounting point with GetOn as the arrival callback or calls GetOn at
 * once. ridden_ is set from the claim on, mounted_ only in the saddle, so Stopped during the walk
 * just frees the mount, while from the saddle it also sets the body down and undoes what GetOn
 * changed.
 */
#include "platform/character/abilities/ride.h"

#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/motion_states.h"
#include "platform/character/rideable_object.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void Ride::SetRideableObject(RideableObject& rideable) {
    rideableEventObject = rideable;
}

Ref<RideableObject> Ride::FindInReach() const {
    const Transform& body = GetTransform();
    // The sphere's diameter is mountDistance and it lies wholly ahead of the body: with 2, its
    // centre is 1 ahead and its radius 1.
    const Vec3 center = body.Position() + body.Forward() * (mountDistance / 2) + kUp;
    Ref<RideableObject> nearest;
    float nearestDistance = 0;
    const auto isRideable = [](const Collider& collider) {
        return bool(collider.Object().GetInParents<RideableObject>());
    };
    for (const Ref<Collider>& collider : Physics::InSphere(center, mountDistance / 2, rideableFilter, isRideable)) {
        const Ref<RideableObject> rideable = collider->Object().GetInParents<RideableObject>();
        if (!rideable || rideable->isRiding || rideable->Object().IsWithin(Object())) continue;
        const float distance = LengthSquared(rideable->GetTransform().Position() - body.Position());
        if (!nearest || distance < nearestDistance) nearest = rideable, nearestDistance = distance;
    }
    return nearest;
}

bool Ride::CanStart() {
    if (!Mover().IsGrounded()) return false;
    // A mount given from outside that already has a rider refuses the start; the search does not
    // step in for it.
    if (rideableEventObject) return !rideableEventObject->isRiding;
    return bool(FindInReach());
}

std::string_view Ride::StateFor(AnimationLayer layer) const {
    return mounted_ && layer == AnimationLayer::Base ? MotionStates::kRide : std::string_view{};
}

void Ride::Started() {
    ridden_ = rideableEventObject ? rideableEventObject : FindInReach();
    // Cleared so that it serves one ride only, and the next start searches again unless it is
    // given another.
    rideableEventObject = nullptr;
    // Claimed before the walk begins, so that another body's search passes this mount over in the
    // meantime.
    ridden_->isRiding = true;
    const Transform& mount = ridden_->GetClosestMount(GetTransform().Position());
    const Ref<CharacterPlayerInput> input = Object().Get<CharacterPlayerInput>();
    if (input && input->IsEnabled()) {
        MoveToTarget(mount.Position(), mount.Rotation(), minimumWalkSpeed, [this] { GetOn(); });
        return;
    }
    // One that someone else steers has been brought to the mount by its own way already, and a crowd round a horse
    // must not keep it from the saddle: it steps up from where it stands.
    GetOn();
}

void Ride::GetOn() {
    CharacterMover& mover = Mover();
    mover.Stop();
    mover.SetCapsuleMode(CapsuleMode::Off);
    // Kinematic, the body follows its seat and is not pulled off it by gravity or pushes.
    mover.Body().SetKinematic(true);
    mounted_ = true;
    Reseat();
    const Ref<CharacterPlayerInput> input = Object().Get<CharacterPlayerInput>();
    if (input && input->IsEnabled()) ridden_->Mounted();
    Raise(Object(), CharacterEvents::kOnMounted);
}

void Ride::Reseat() {
    if (!mounted_ || !ridden_) return;
    Object().SetParent(ridden_->SeatFor(riderSize).Object());
    GetTransform().SetLocalPose({}, {});
}

void Ride::Stopped() {
    if (!ridden_) return;
    ridden_->isRiding = false;
    if (mounted_) {
        mounted_ = false;
        ridden_->Dismount();
        CharacterMover& mover = Mover();
        const Transform& mount = ridden_->UsedMount();
        Object().SetParent(nullptr);
        // The body is set down beside the mount while its capsule is still off; made solid in the
        // saddle, it would press into the mount.
        mover.SetPosition(mount.Position());
        // Only the heading is taken over, so the rider stands upright even if the mount is tilted.
        mover.SetRotation(AroundAxis(kUp, YawOf(mount.Forward())));
        mover.Body().SetKinematic(false);
        mover.SetCapsuleMode(CapsuleMode::Solid);
    }
    ridden_ = nullptr;
}

}  // namespace kiramo
