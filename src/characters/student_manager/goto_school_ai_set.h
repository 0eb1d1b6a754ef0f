#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class CharacterAI_Set;

/// A student's walk to school from home. The roster puts it in front of the class's day: from the walk's begin
/// (which becomes the student's wake-up time) until the day's first block.
class GotoSchoolAIset : public Component {
public:
    Ref<CharacterAI_Set> GotoSchoolAI;
};

}  // namespace kiramo
