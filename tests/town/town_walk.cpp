#include "town/town_walk.h"

#include "content/content.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"

namespace kiramo {

namespace {
/// The game's town, with the played girl put at the school gate.
void BuildTownWalk() {
    const SystemManager& hub = BuildTownAndHub();
    const Spot& gate = TownPlan::WarpPointNamed("SchlGate").spot;
    hub.m_Character->transform.SetPose(gate.position, FromEuler(0, gate.yaw, 0));
}
}  // namespace

void RegisterTownWalk() {
    Scenes::Register("Town walk", BuildTownWalk);
    StartServices();
}

}  // namespace kiramo
