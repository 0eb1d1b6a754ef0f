/*
 * Answers with the other body's object or, for scenery, the collider's own.
 */
#include "platform/physics/contact.h"

#include "platform/physics/physics_body.h"

namespace kiramo {

SceneObject& Contact::OtherObject() const {
    const Ref<PhysicsBody> body = OtherBody();
    return body ? body->Object() : other->Object();
}

}  // namespace kiramo
