#pragma once

#include <vector>

#include "platform/physics/collider.h"

// Who hears of what.
//
// A *collision* begins when two solid colliders touch and at least one is on a body that is not kinematic.
// A *trigger contact* begins when two colliders overlap, at least one is a trigger, and at least one is on a body or
// has ever been moved in play (a camera, a ride's seat). Scenery that has never moved does not notice its like.
// Colliders of one body never meet, nor do those that ignore each other, by layer or as a pair.
//
// Each side's callback goes to the collider's own object and, if that is another one, to the object of its body
// (unless the collider keeps its contacts to itself); there to every component, enabled or not. Enter comes once, Stay
// in every later step (asleep or not), and Exit when the two have come apart. A contact that ends in any other way
// sends no Exit: a collider was switched off or destroyed, the pair came to be ignored, or a switch between solid and
// trigger undid it. If the pair then qualifies again, it enters afresh.
//
// Callbacks come at the end of a physics step: all exits, then enters, then stays; collisions before triggers; and
// otherwise in the order in which the colliders were switched on.
namespace kiramo {

struct ContactPoint {
    Vec3 position;
    Vec3 normal;  ///< Out of the other collider, toward one's own.
};

/// A collision as one side sees it.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 relativeVelocity;             ///< The other body's velocity less one's own, before the impact.
    std::vector<ContactPoint> points;  ///< The deepest first. Empty on exit, and only then.

    /// Empty for scenery.
    Ref<PhysicsBody> OtherBody() const { return other->Body(); }
    /// The object of the other's body, or for scenery that of the collider.
    SceneObject& OtherObject() const;
};

}  // namespace kiramo
