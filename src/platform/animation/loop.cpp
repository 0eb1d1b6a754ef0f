/*
 * Passes the frame's two animation steps on to the running players on the roll, each call wrapped
 * in the player's Guarded.
 */
#include "platform/animation/loop.h"

#include "platform/animation/animation_player.h"
#include "platform/scene/clock.h"
#include "platform/scene/internal/roll.h"
#include "platform/system/per_run.h"

namespace kiramo {

void AnimationLoop::Pose() {
    for (const Ref<AnimationPlayer>& player : Service<Roll<AnimationPlayer>>().Members())
        if (player->IsRunning()) player->Guarded("posing", [&] { player->Pose(); });
}

// A frame calls this in each physics step and once more after them. Comparing the two flags makes
// a player answer only one kind of call.
void AnimationLoop::Advance() {
    for (const Ref<AnimationPlayer>& player : Service<Roll<AnimationPlayer>>().Members())
        if (player->IsRunning() && player->followsPhysicsSteps == Clock::InPhysicsStep())
            player->Guarded("playing", [&] { player->Advance(Clock::Delta()); });
}

}  // namespace kiramo
