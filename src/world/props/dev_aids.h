#pragma once

#include <string>

#include "platform/scene/component.h"

// Developer aids: a frame-rate counter, which the town also steers its characters' sight by, and a switch that
// replays a character's generic ability.
namespace kiramo {

class CharacterMover;
class Label;

/// Counts the frames drawn, in real time, and every half second or so gives the rate to the town and, while `ON`,
/// to its label.
class FPSCounter : public Component {
public:
    int frameCount = 0;
    float elapsedTime = 0;
    double frameRate = 0;
    bool ON = true;
    Ref<Label> m_text;

    static constexpr float kMeasureSeconds = 0.5f;

    void OnFrame() override;
};

/// Starts its character's generic ability `GenericName` at once, and again on `m_RigidbodyCC` whenever `ReplayON`
/// is set.
class AnimeGenericPlayTest : public Component {
public:
    std::string GenericName;
    bool ReplayON = false;
    Ref<CharacterMover> m_RigidbodyCC;

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace kiramo
