#pragma once

#include <string>

#include "platform/character/character_ability.h"

namespace kiramo {

/// An ability that the game starts and stops by name: see CharacterMover::TryStartGeneric.
class GenericAbility : public CharacterAbility {
public:
    std::string genericName;
};

}  // namespace kiramo
