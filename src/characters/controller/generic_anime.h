#pragma once

#include "platform/character/abilities/generic_animation.h"

namespace kiramo {

class CharacterStatus;

/// A person's one-shot or held animation, which every part of the game plays through
/// CharacterMover::TryStartGenericAnime.
class GenericAnime : public GenericAnimation {
public:
    int m_ID = 0;
    Ref<CharacterStatus> m_CharacterStatus;

    /// Stops what plays, then plays `Base` on the base layer and `Upper` on the upper body ("" leaves a layer alone).
    void SetAnimeStart(std::string Base, std::string Upper, bool CanHaveItem, bool canMove, bool AutoStop) {
        Play(std::move(Base), std::move(Upper), CanHaveItem, canMove, AutoStop);
    }

    void OnWake() override;
};

}  // namespace kiramo
