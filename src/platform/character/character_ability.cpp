/*
 * Starts, stops and walks are handed to the mover on the same object, looked up afresh at each
 * call.
 */
#include "platform/character/character_ability.h"

#include "platform/character/character_mover.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

bool CharacterAbility::TryStart() {
    return Mover().TryStartAbility(*this);
}

bool CharacterAbility::TryStop() {
    return Mover().TryStopAbility(*this);
}

void CharacterAbility::ChangeIndicator(bool shown) {
    if (*indicatorShown_ == shown) return;
    *indicatorShown_ = shown;
    // Emitted after the flag is stored, so a listener that reads IndicatorShown gets the new
    // value.
    indicatorChanged.Emit(shown);
}

CharacterMover& CharacterAbility::Mover() const {
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    return *mover;
}

// Replaces any target the mover had; walking_ makes TryStopAbility cancel the walk.
void CharacterAbility::MoveToTarget(const Vec3& position, const Quat& rotation, float minimumSpeed,
                                    std::function<void()> arrived) {
    Mover().WalkTo(position, rotation, minimumSpeed, std::move(arrived));
    *walking_ = true;
}

}  // namespace kiramo
