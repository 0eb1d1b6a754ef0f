/*
 * Plays states chosen by the caller as an ability. Play stores them and starts it, StateFor hands
 * them to the layers, and MoveStep ends it once the watched state has played through, if asked to.
 */
#include "platform/character/abilities/generic_animation.h"

#include "platform/animation/animation_player.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/character_mover.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void GenericAnimation::Play(std::string base, std::string upperBody, bool canHaveItem, bool move, bool autoStop) {
    // Stopping first makes the start below a fresh one, so Started resets the wait for the new
    // states.
    if (IsActive()) Mover().TryStopAbility(*this, true);
    baseState = std::move(base);
    upperBodyState = std::move(upperBody);
    canHaveItemEquipped = canHaveItem;
    canMove = move;
    stopOnStateComplete = autoStop;
    Mover().TryStartAbility(*this);
}

std::string_view GenericAnimation::StateFor(AnimationLayer layer) const {
    switch (layer) {
        case AnimationLayer::Base: return baseState;
        case AnimationLayer::UpperBody: return upperBodyState;
        default: return {};
    }
}

void GenericAnimation::Started() {
    CharacterMover& mover = Mover();
    // A running fall is forced to stop, so that its own base state does not compete with this one.
    if (const Ref<FallAbility> fall = mover.Ability<FallAbility>()) mover.TryStopAbility(*fall, true);
    if (const Ref<AnimationPlayer> player = Object().Get<AnimationPlayer>()) player->SetEnabled(true);
    mover.Stop();
    waitedSteps_ = 0;
}

bool GenericAnimation::MoveStep() {
    // During the fade the layer's time may still belong to the state before, which could look
    // finished already.
    if (waitedSteps_ < kStepsBeforeCompletion) {
        ++waitedSteps_;
        return true;
    }
    if (!stopOnStateComplete) return true;
    const Ref<AnimationPlayer> player = Object().Get<AnimationPlayer>();
    // Without an AnimationPlayer the end is never seen, and this method leaves the ability
    // running.
    if (player && !player->IsInTransition(stopOnStateCompleteLayer) &&
        player->NormalizedTime(stopOnStateCompleteLayer) > 1)
        Mover().TryStopAbility(*this);
    return true;
}

}  // namespace kiramo
