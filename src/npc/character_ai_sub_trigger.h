#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class CharacterAI;
class CharacterStatus;
class Collider;

/// One sensing ring round a character: a trigger on a child of the body that hands the controlled character's
/// comings and goings to the body's brain. The small ring is touch, the middle one notice, the big one the edge past
/// which the character forgets the player; `Other` forwards nothing.
///
/// A ring that has sensed the controlled character coming in switches itself off, so that each ring reacts once;
/// nothing switches it on again, and its exits then no longer arrive.
class CharacterAI_SubTrigger : public Component {
public:
    enum class TriggerType : int { Small = 0, Middle = 1, Big = 2, Other = 3 };

    TriggerType triggerType = TriggerType::Small;
    /// Found among the ring's parents when it wakes.
    Ref<CharacterAI> m_CharacterAI;
    Ref<CharacterStatus> m_CharacterStatus;

    void OnWake() override;
    void OnTriggerEnter(const Collider& col) override;
    void OnTriggerExit(const Collider& col) override;
};

}  // namespace kiramo
