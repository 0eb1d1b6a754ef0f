#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;

/// Switches a list of characters on when the scene starts, one a frame so that their waking is spread out, and
/// then switches itself off.
class CharacterActiveManager : public Component {
public:
    std::vector<Ref<SceneObject>> ActiveCharacters;
    int Cnt = 0;
    int Max = 0;

    void OnWake() override;
    void OnFrame() override;
};

/// Switches its own object off on its first frame, once: a character placed in the scene that something else
/// brings in later.
class CharacterUnActiveOnStart : public Component {
public:
    bool Started = false;

    void OnFirstFrame() override;
};

}  // namespace kiramo
