#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class Model;

/// Lets the PathAgent on its object steer the CharacterMover there: the agent finds the way and the mover walks it,
/// with its steps, slopes and animation. While no camera sees the body, the agent alone carries it, the mover resting
/// and the body kinematic, which costs little and goes the same way. Switch the bridge off to have the mover to
/// yourself; the agent is then left as it was before.
class PathAgentBridge : public Component {
public:
    /// Off, the mover walks the body whether it is seen or not.
    bool agentAloneOffScreen = true;

    /// Whether some camera sees one of the body's models. A body without models counts as seen; one whose models are
    /// all switched off does not.
    bool IsOnScreen() const;
    bool AgentCarriesBody() const { return *handedOver_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

private:
    void HandOver(bool toAgent);

    NotCloned<bool> handedOver_;
    NotCloned<bool> agentMovedBody_;
    NotCloned<bool> agentTurnedBody_;
    NotCloned<bool> bodyWasKinematic_;
    /// The body's models, as gathered while the structure version of the scene stood at `modelsVersion_`.
    mutable NotCloned<std::vector<Ref<Model>>> models_;
    mutable NotCloned<std::optional<std::uint64_t>> modelsVersion_;
};

}  // namespace kiramo
