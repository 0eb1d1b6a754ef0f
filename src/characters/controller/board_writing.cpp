/*
 * Holds the body still for one upper-body animation and ends itself once that has played, within
 * set time limits.
 */
#include "characters/controller/board_writing.h"

#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

std::string_view BoardWriting::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::UpperBody ? kState : std::string_view{};
}

void BoardWriting::Started() {
    Mover().Stop();
    steps_ = 0;
    seconds_ = 0;
}

bool BoardWriting::MoveStep() {
    seconds_ += Clock::kPhysicsStep;
    // The tenth step is the first to look for an end.
    if (++steps_ < kStepsBeforeEnd) return true;
    const Ref<AnimationPlayer> player = Object().Get<AnimationPlayer>();
    // Without an enabled player the clip counts as played, so kShortest alone decides.
    const bool played =
        !player || !player->IsEnabled() ||
        (!player->IsInTransition(AnimationLayer::UpperBody) && player->NormalizedTime(AnimationLayer::UpperBody) > 1);
    if ((played && seconds_ >= kShortest) || seconds_ > kLongest) Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
