#pragma once

#include <string>
#include <string_view>

#include "platform/character/character_ability.h"

namespace kiramo {

class CharacterStatus;
class GenericAnime;
class Label;
class SceneObject;
class Transform;

/// The everyday actions the player starts with "Action" near a prop: eating and drinking at a table, working at a
/// computer, playing the piano, lying down, reading, training with dumbbells or doing squats. A trigger, seat or bed
/// arms it (its `type`, and for food the dish it acts on in `DisableObject`); the mover starts it on the button while
/// the start check passes. It runs beside every other ability, above all the sit ability, and until it is stopped:
/// by the button again, by pulling back or sideways on a seated action, by the sit ability when the sitter stands up
/// with `StopOnSitEnd`, or by a clip's `OnGenericActionEnd`.
///
/// Training (dumbbells, squats, reading) raises arm strength, leg strength or intelligence, by less with each
/// repetition since the last rest, and from the fourth on it tires the trainer: 20 health each time, never below 1,
/// and a tired line.
class GenericAction : public CharacterAbility {
public:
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

    GenericAction() {
        inputName = "Action";
        startType = AbilityStart::ButtonDown;
        indicatorName = "Action";
    }

    Type type = Type::None;     ///< Armed by a trigger, seat or bed; None again when the action stops.
    bool StopOnSitEnd = false;  ///< Standing up from the seat ends the action.
    std::string m_BaseStateName, m_UpperBodyStateName;  ///< Chosen by the start check; "" leaves a layer alone.
    bool m_StopOnStateComplete = true;
    int m_StopOnStateCompleteLayer = 0;
    bool m_CanHaveItemEquipped = true, m_CanInteractItem = true, m_UseLowerBodyIK = true, m_UseUpperBodyIK = true;
    float m_ColliderHeightAdjustment = 0;
    Ref<SceneObject> m_TextIndicator;  ///< The hint on the HUD while an action could be started.
    Ref<Label> m_text;                 ///< Its label, the first among its children, found on waking.
    Ref<GenericAnime> m_GenericAnime;
    Ref<SceneObject> DisableObject;  ///< The prop acted on: the food, the drink.
    bool ObjectDeleteOnEnd = false;  ///< Worked out at the start: the prop goes when the action stops.
    bool Sit = false;                ///< Done seated: the body sits down on the sit ability's seat first.
    bool StopOnMove = false;         ///< Pulling back or sideways ends it.
    Ref<Transform> SitTrmBoy, SitTrmGirl, SitTrmChild, SitTrmCat;
    /// Repetitions of dumbbells, squats and reading since the last rest.
    int LifeArmCnt = kRestedCount, LifeLegCnt = kRestedCount, LifeInteliCnt = kRestedCount;
    Ref<CharacterStatus> m_CharacterStatus;

    static constexpr int kRestedCount = 5;
    /// From this repetition count on, training tires.
    static constexpr int kTiredCount = 8;
    /// Health that a repetition costs, and the least it leaves.
    static constexpr float kTrainingCost = 20, kLeastHealth = 1;
    static constexpr float kGainPerPoint = 0.125f;
    static constexpr float kTiredHearing = 10;
    /// Stick input, in metres a second along the body's axes, beyond which a seated action ends.
    static constexpr float kStopInput = 0.1f;
    static constexpr std::string_view kPianoSound = "Piano_NekoFunjatta";
    /// The computer's hint, looked up as the other hints are.
    static constexpr std::string_view kPCLabel = "动作:电脑";

    /// The states a type plays and the words key of its hint; `keepsStates` types play what was left.
    struct Plays {
        std::string_view base, upper, label;
        bool keepsStates = false;
    };
    static Plays PlaysOf(Type type);

    bool CanStart() override;
    std::string_view StateFor(AnimationLayer layer) const override;
    bool MoveStep() override;
    void ChangeIndicator(bool bl) override;
    bool IsConcurrent() const override { return true; }
    /// Nothing is held up while an action runs.
    bool AllowsItems() const override { return CanHaveItemEquipped(); }

    void ChatTired();
    /// All three repetition counts back to rested.
    void ResetTired();
    void StopGenericAction();

    bool CanHaveItemEquipped() const { return false; }
    bool CanInteractItem() const { return m_CanInteractItem; }
    bool CanUseIK(AnimationLayer layer) const;
    float GetColliderHeightAdjustment() const { return m_ColliderHeightAdjustment; }

    void OnWake() override;

protected:
    void Started() override;
    void Stopped() override;

private:
    enum class Stat { Arm, Leg, Intelligence };
    /// One repetition on `count`, raising `stat`.
    void Train(int& count, Stat stat);
    void UsePropAtTable();
};

}  // namespace kiramo
