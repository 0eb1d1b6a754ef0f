#pragma once

#include <string>

#include "platform/character/character_ability.h"

namespace kiramo {

/// Plays a state on the base layer and one on the upper body, for as long as it is left running or, with
/// `stopOnStateComplete`, until the state on `stopOnStateCompleteLayer` has played through once. It runs beside every
/// other ability. Start it through CharacterMover::TryStartGenericAnime.
class GenericAnimation : public CharacterAbility {
public:
    /// Steps given to the fade into the states before their end is looked for.
    static constexpr int kStepsBeforeCompletion = 30;

    std::string baseState;       ///< "" leaves the base layer alone.
    std::string upperBodyState;  ///< "" leaves the upper body alone.
    bool stopOnStateComplete = false;
    AnimationLayer stopOnStateCompleteLayer = AnimationLayer::Base;
    bool canHaveItemEquipped = false;
    bool canInteractItem = false;
    bool canMove = false;

    /// Stops what it plays, takes the new states and starts again.
    void Play(std::string base, std::string upperBody, bool canHaveItem, bool move, bool autoStop);

    bool CanHaveItemEquipped() const { return canHaveItemEquipped; }
    bool CanInteractItem() const { return canInteractItem; }

    bool IsConcurrent() const override { return true; }
    std::string_view StateFor(AnimationLayer layer) const override;
    bool AllowsMovement() const override { return canMove; }
    bool MoveStep() override;

protected:
    void Started() override;

private:
    int waitedSteps_ = 0;
};

}  // namespace kiramo
