/*
 * Two triggers that correct a character once as it enters: one ends a swim in progress, the other
 * raises a body that is too low. Neither keeps any state.
 */
#include "world/actions/water_guards.h"

#include "platform/character/abilities/swim_ability.h"
#include "platform/character/character_mover.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void SwimUnActive::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag != "Character 1") return;
    const Ref<CharacterMover> mover = other.Object().Get<CharacterMover>();
    const Ref<SwimAbility> swim = other.Object().Get<SwimAbility>();
    if (mover && swim && swim->IsEnabled() && swim->IsActive()) mover->TryStopAbility(*swim, true);
}

void PoolTransformUp::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger()) return;
    SceneObject& body = other.Object();
    if (body.tag != "Character 1" && body.tag != "Enemy") return;
    const Vec3 at = body.transform.Position();
    // With `py` at 1.919, a body at height 1.2 is raised to 1.919, and one at 2.0 is left alone.
    if (at.y >= py) return;
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>())
        mover->SetPosition({at.x, py, at.z});
    else
        body.transform.SetPosition({at.x, py, at.z});
}

}  // namespace kiramo
