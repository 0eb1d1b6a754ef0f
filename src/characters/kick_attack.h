#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class CharacterStatus;

/// On a foot's hit collider: while the body's kick is under way, each thing the foot bumps into is kicked.
class KickAttackHitCollider : public Component {
public:
    /// The kick's animation state raises this event on the body as it leaves the state.
    static constexpr const char* kExitEvent = "KickAttackStartEnd";

    Ref<CharacterStatus> m_CharacterStatus;

    /// Finds the status among its parents; a capsule here becomes the status's right kick collider.
    void OnWake() override;
    void OnCollisionEnter(const Contact& contact) override;
};

/// Beside the body's animation player: when the kick's state is left, the kick is over, even if the clip's end
/// event never came. It acts on the first exit only.
class KickAttackStartEnd : public Component {
public:
    Ref<CharacterStatus> m_CharacterStatus;

    void OnWake() override;
};

}  // namespace kiramo
