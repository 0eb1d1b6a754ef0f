#pragma once

#include "platform/character/abilities/generic_ability.h"

namespace kiramo {

/// A teacher writing on the blackboard ("Itagaki"), started by name: the arm writes while the body stands, and the
/// ability ends by itself once the writing has played through, so that the walk along the board goes on.
class BoardWriting : public GenericAbility {
public:
    static constexpr std::string_view kName = "Itagaki";
    /// The upper body's state that writes.
    static constexpr std::string_view kState = "Itagaki";
    /// Steps given to the fade into the writing before its end is looked for.
    static constexpr int kStepsBeforeEnd = 10;
    /// However the clip goes, the writing lasts at least this long, longer than the wait before a written piece
    /// shows, so that each piece shows before the teacher reaches the next point; and it ends after the longest.
    static constexpr float kShortest = 1.2f, kLongest = 4;

    BoardWriting() { genericName = kName; }

    std::string_view StateFor(AnimationLayer layer) const override;
    bool AllowsMovement() const override { return false; }
    bool MoveStep() override;

protected:
    void Started() override;

private:
    int steps_ = 0;
    float seconds_ = 0;
};

}  // namespace kiramo
