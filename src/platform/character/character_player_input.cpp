/*
 * Turns the buttons and axes of the input into calls on the CharacterMover of the same object,
 * which does the moving itself. In each frame in which play is allowed and no ability blocks it,
 * the stick becomes a wish in metres a second, then buttons start or stop abilities, and last the
 * indicators follow what the abilities have become. The mover holds a wish until it gets another,
 * so each way of falling silent here has to send a zero wish.
 */
#include "platform/character/character_player_input.h"

#include <algorithm>

#include "platform/character/character_ability.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"

namespace kiramo {

void CharacterPlayerInput::OnWake() {
    Listen(Object(), CharacterEvents::kOnAllowGameplayInput, *this, [this](bool allow) { SetAllowed(allow); });
}

// Only a change to false clears the wish: OnFrame then returns before it reaches the mover, which
// would otherwise walk on with the last one.
void CharacterPlayerInput::SetAllowed(bool allowed) {
    if (allowed_ == allowed) return;
    allowed_ = allowed;
    if (const Ref<CharacterMover> mover = Object().Get<CharacterMover>(); mover && !allowed) {
        mover->Move(0, 0);
        mover->SetVerticalInput(0);
    }
}

void CharacterPlayerInput::OnDisable() {
    if (const Ref<CharacterMover> mover = Object().Get<CharacterMover>()) {
        mover->Move(0, 0);
        mover->SetVerticalInput(0);
    }
}

void CharacterPlayerInput::OnFrame() {
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    if (!mover || !allowed_) return;
    // While blocked, buttons neither start nor stop abilities, and indicators stay as they were.
    if (mover->IsPlayerInputBlocked()) {
        mover->Move(0, 0);
        return;
    }
    Steer(*mover);
    PressAbilities(*mover);
    ShowIndicators(*mover);
}

Quat CharacterPlayerInput::ViewYaw() {
    // The camera found by its tag may hand the tag on, as when a ride puts a camera behind its rider.
    if (!view || (viewFoundByTag_ && view->Object().tag != "MainCamera")) {
        if (const Ref<SceneObject> camera = FindByTag("MainCamera")) {
            view = camera->transform;
            viewFoundByTag_ = true;
        }
    }
    return view ? AroundAxis(kUp, YawOf(view->Forward())) : Quat{};
}

void CharacterPlayerInput::Steer(CharacterMover& mover) {
    Vec2 stick{Input::Axis(horizontalAxis), Input::Axis(verticalAxis)};
    const float deflection = std::min(glm::length(stick), 1.0f);
    // Cuts the stick to length 1, so that diagonals are no faster; the check avoids dividing by
    // zero.
    if (deflection > 0) stick *= deflection / glm::length(stick);
    // With the default speeds, a deflection of 0.35 gives 0.75 m/s, 0.7 gives 1.5 and 0.85 gives
    // 3; with the run button held, 0.35 gives 1.575.
    const float speed = Input::Held(runButton) ? runSpeed * deflection
                        : deflection < runFrom ? walkSpeed * deflection / runFrom
                                               : Lerp(walkSpeed, runSpeed, Fraction(runFrom, 1, deflection));
    const Vec2 wish = deflection > 0 ? stick / deflection * speed * mover.Size() : Vec2{};
    mover.Move(wish.x, wish.y, ViewYaw());
    mover.SetVerticalInput((Input::Held(upButton) ? 1.0f : 0.0f) - (Input::Held(downButton) ? 1.0f : 0.0f));
}

void CharacterPlayerInput::PressAbilities(CharacterMover& mover) {
    for (const Ref<CharacterAbility>& ability : mover.Abilities()) {
        const std::string& input = ability->inputName;
        if (input.empty() || !ability->IsEnabled()) continue;
        const bool pressed = Input::Pressed(input);
        // One press never both stops and restarts an ability, as a running one is done with here.
        if (ability->IsActive()) {
            const bool stops = (ability->stopType == AbilityStop::ButtonUp && Input::Released(input)) ||
                               (ability->stopType == AbilityStop::ButtonToggle && pressed);
            if (stops) mover.TryStopAbility(*ability);
            continue;
        }
        const bool doublePressed =
            pressed && *lastPressed_ == input && Clock::RealNow() - *lastPressTime_ <= doublePressSeconds;
        if ((ability->startType == AbilityStart::ButtonDown && pressed) ||
            (ability->startType == AbilityStart::DoublePress && doublePressed))
            mover.TryStartAbility(*ability);
    }
    // Noted only after the loop above, or a second ability on the same button would take this very
    // press for a double one.
    for (const Ref<CharacterAbility>& ability : mover.Abilities()) {
        if (!ability->inputName.empty() && Input::Pressed(ability->inputName)) {
            *lastPressed_ = ability->inputName;
            *lastPressTime_ = Clock::RealNow();
        }
    }
}

void CharacterPlayerInput::ShowIndicators(CharacterMover& mover) {
    for (const Ref<CharacterAbility>& ability : mover.Abilities()) {
        const bool byButton =
            ability->startType == AbilityStart::ButtonDown || ability->startType == AbilityStart::DoublePress;
        if (ability->indicatorName.empty() || !byButton) continue;
        if (ability->IsActive()) {
            if (ability->IndicatorShown()) ability->ChangeIndicator(false);
            continue;
        }
        // Asked anew in every frame, but ChangeIndicator is called only when the answer differs
        // from what is shown.
        const bool could = ability->IsEnabled() && ability->CanStart();
        if (could != ability->IndicatorShown()) ability->ChangeIndicator(could);
    }
}

}  // namespace kiramo
