#pragma once

namespace kiramo {

/// The generic action: a one-shot or looping action that a seat, a bed or a trigger offers (eating, writing, a
/// dumbbell). Here only what it plays, which seats and beds name; the ability that plays it stands beside the others.
struct GenericAction {
    /// Stored by value in the scenes' seats and beds: never renumber.
    enum class Type : int {
        None = 0,
        PC = 1,
        Eat = 2,
        Drink = 3,
        Write = 4,
        EatSushi = 5,
        Piano02 = 6,
        Sleep = 7,
        Danberu = 8,
        ReadBook = 9,
        EatHand = 10,
        EatKnifeFork = 11,
        EatFork = 12,
        EatSpoon = 13,
        EatHasi = 14,
        DrinkCup = 15,
        Squat = 16,
    };
};

}  // namespace kiramo
