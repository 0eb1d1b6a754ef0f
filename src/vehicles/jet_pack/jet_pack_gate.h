#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace kiramo {

class Fly;

/// The "JetPack" button of a playable body, which the body's ordinary button handling leaves alone: a press while
/// flying ends the flight; otherwise the flight starts, unless the jet-pack gate (JetAD) asks for a rewarded video
/// first, in which case the flight starts with the video's reward. It answers in each frame after the body's
/// CharacterPlayerInput, and only while that lets the player steer.
///
/// On its first frame it registers the reward's handler with the publisher's library; the library keeps the first
/// handler for good, so the reward goes to whichever body asked for it.
class JetPackGate : public Component {
public:
    static constexpr std::string_view kButton = "JetPack";
    static constexpr std::string_view kRewardKey = "key_F_StartFly001";

    /// The reward: the flight starts, and the gate is told that the video has been watched.
    void F_StartFly();
    void F_StopFly();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<Fly> FlyAbility() const;
};

}  // namespace kiramo
