/*
 * Turns a walking character into a still, seated figure once, at the first frame. It is attached
 * to the seat, everything that could move it is switched off, and the animator is stopped after
 * the sitting pose has been played. Without a seat it stays where it is, but the rest still
 * happens.
 */
#include "vehicles/traffic/computer_driver.h"

#include "characters/is_rendered.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/character/motion_states.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace kiramo {

namespace {
/// Long enough for the seated clip to have put the bones in place before the animator stops.
constexpr float kPoseSeconds = 0.3f;
}  // namespace

void ComputerDriver::OnFirstFrame() {
    SceneObject& body = Object();
    if (seat) {
        body.SetParent(seat->Object(), Keep::LocalPose);
        // The parent is set first, so this zero pose is relative to the seat and puts the
        // character exactly on its origin.
        body.transform.SetLocalPose({}, {});
    }
    if (const Ref<CharacterAI> brain = body.Get<CharacterAI>()) brain->SetEnabled(false);
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) mover->SetEnabled(false);
    if (const Ref<PathAgent> agent = body.Get<PathAgent>()) agent->SetEnabled(false);
    // Kinematic, so that gravity and impacts do not pull the body away from the seat it is
    // attached to.
    if (const Ref<PhysicsBody> physics = body.Get<PhysicsBody>()) physics->SetKinematic(true);
    // Coming into view would switch the walking back on.
    for (const Ref<IsRendered>& sight : body.GetAllInChildren<IsRendered>(Search::IncludeInactive))
        sight->SetEnabled(false);
    // Otherwise the figure's own colliders could push against the car around it.
    for (const Ref<Collider>& collider : body.GetAllInChildren<Collider>()) collider->SetEnabled(false);
    if (const Ref<AnimationPlayer> animator = body.Get<AnimationPlayer>()) {
        // Both layers get the clip, so that the upper body does not keep another motion when the
        // pose is frozen.
        animator->Play(AnimationLayer::Base, MotionStates::kSit, 0);
        animator->Play(AnimationLayer::UpperBody, MotionStates::kSit, 0);
        CallLater("HoldPose", kPoseSeconds, [animator] {
            // The character may be gone by the time the delay ends, so the reference is checked
            // again.
            if (animator) animator->SetEnabled(false);
        });
    }
}

}  // namespace kiramo
