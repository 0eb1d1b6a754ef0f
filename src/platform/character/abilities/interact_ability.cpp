/*
 * Picks one Interactable around the feet and raises its use event on it. Target searches once for
 * CanStart and afresh in Started, so nothing is kept between the two, and a start that finds
 * nothing left raises no event. MoveStep only asks the mover to end the ability.
 */
#include "platform/character/abilities/interact_ability.h"

#include "platform/character/character_mover.h"
#include "platform/character/interactable.h"
#include "platform/physics/collider.h"

namespace kiramo {

namespace {
/// How far around the body colliders are looked for; nothing reaches farther.
constexpr float kSearchRadius = 3;
}  // namespace

Ref<Interactable> InteractAbility::Target() const {
    const Transform& body = GetTransform();
    const Vec3 feet = body.Position();
    Ref<Interactable> nearest;
    float nearestDistance = 0;
    const auto isInteractable = [](const Collider& collider) {
        return bool(collider.Object().GetInParents<Interactable>());
    };
    for (const Ref<Collider>& collider : Physics::InSphere(feet, kSearchRadius, filter, isInteractable)) {
        const Ref<Interactable> thing = collider->Object().GetInParents<Interactable>();
        // Things within the body's own hierarchy are passed over, so it does not use what it
        // carries.
        if (!thing || !thing->IsEnabled() || !thing->IsInteractionReady() || thing->Object().IsWithin(Object()))
            continue;
        const Vec3 nearestPoint = collider->NearestPoint(feet);
        // Reach counts to the collider's nearest point, on the flat, so a wide thing is near by
        // its edge and height plays no part.
        const float distance = glm::length(Flat(nearestPoint - feet));
        const Vec3 toward = Flat(collider->Bounds().Center() - feet);
        // With the centre less than 0.001 away on the flat there is no direction to measure, so it
        // counts as in front.
        const bool inFront =
            LengthSquared(toward) < 1e-6f || AngleBetween(toward, Flat(body.Forward())) <= maxDegreesOffFront;
        if (distance > thing->reach || !inFront) continue;
        if (!nearest || distance < nearestDistance) nearest = thing, nearestDistance = distance;
    }
    return nearest;
}

void InteractAbility::Started() {
    if (const Ref<Interactable> thing = Target()) Raise(thing->Object(), thing->UseEvent(), Ref<SceneObject>(Object()));
}

bool InteractAbility::MoveStep() {
    Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
