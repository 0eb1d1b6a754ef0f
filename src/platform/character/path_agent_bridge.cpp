#include "platform/character/path_agent_bridge.h"

#include <algorithm>

#include "platform/character/abilities/ride.h"
#include "platform/character/character_mover.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/internal/world.h"

namespace kiramo {

bool PathAgentBridge::IsOnScreen() const {
    // Asked at every step: the models are gathered again only once something has been added or taken away.
    const std::vector<Ref<Model>>& models = *models_;
    if (*modelsVersion_ != StructureVersion() || !std::ranges::all_of(models, &Ref<Model>::operator bool)) {
        *models_ = Object().GetAllInChildren<Model>(Search::IncludeInactive);
        *modelsVersion_ = StructureVersion();
    }
    // Models that are switched off are not seen either: a body whose mesh is put away is off screen.
    return models.empty() || std::ranges::any_of(models, [](const Ref<Model>& model) {
               return model->Object().IsActive() && model->IsEnabled() && model->IsShown();
           });
}

void PathAgentBridge::OnEnable() {
    const Ref<PathAgent> agent = Object().Get<PathAgent>();
    if (!agent) return;
    *agentMovedBody_ = agent->movesBody;
    *agentTurnedBody_ = agent->turnsBody;
    agent->movesBody = agent->turnsBody = false;
}

void PathAgentBridge::OnDisable() {
    if (*handedOver_) HandOver(false);
    if (const Ref<CharacterMover> mover = Object().Get<CharacterMover>()) mover->Move(0, 0);
    if (const Ref<PathAgent> agent = Object().Get<PathAgent>()) {
        agent->movesBody = *agentMovedBody_;
        agent->turnsBody = *agentTurnedBody_;
    }
}

void PathAgentBridge::HandOver(bool toAgent) {
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    const Ref<PathAgent> agent = Object().Get<PathAgent>();
    *handedOver_ = toAgent;
    if (agent) agent->movesBody = agent->turnsBody = toAgent;
    if (!mover) return;
    if (toAgent) {
        mover->Stop();
        *bodyWasKinematic_ = mover->Body().IsKinematic();
        mover->Body().SetKinematic(true);
    } else {
        mover->Body().SetKinematic(*bodyWasKinematic_);
    }
    mover->SetEnabled(!toAgent);
}

void PathAgentBridge::OnPhysicsStep() {
    const Ref<PathAgent> agent = Object().Get<PathAgent>();
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    if (!agent || !mover || !agent->IsRunning()) return;
    // A rider in the saddle goes where its mount takes it, seen or not.
    const Ref<Ride> ride = mover->Ability<Ride>();
    const bool riding = ride && ride->IsActive() && ride->IsMounted();
    const bool toAgent = agentAloneOffScreen && !IsOnScreen() && !riding;
    if (toAgent != *handedOver_) HandOver(toAgent);
    if (toAgent) return;
    const Vec3 wish = agent->DesiredVelocity();
    mover->Move(wish.x, wish.z);
}

}  // namespace kiramo
