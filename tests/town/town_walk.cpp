#include "town/town_walk.h"

#include "content/content.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/hub/system_manager.h"
#include "platform/render/atmosphere.h"
#include "platform/render/sun.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"

namespace kiramo {

namespace {
/// A plain day, a sunset or a night by the moon, with nothing in between: enough to look at the town by.
void SetSky(int hours, int /*minutes*/) {
    const Ref<Atmosphere> atmosphere = Atmosphere::Current();
    const Ref<Sun> sun = Sun::Current();
    if (!atmosphere || !sun) return;
    const bool night = hours >= 19 || hours < 5, dusk = !night && (hours >= 17 || hours < 6);
    atmosphere->skyTint = night ? Color::Hex(0x1C1C31) : dusk ? Color::Hex(0x7F3C46) : Atmosphere::kDayTint;
    atmosphere->fog.color = night ? Color::Hex(0x1E2440) : dusk ? Color::Hex(0xE8B8A8) : Color::Hex(0xE6F0FA);
    sun->color = night ? Color::Hex(0x46506E) : dusk ? Color::Hex(0xF0B088) : Sun::kDaylight;
}

/// The game's town, with the played girl put at the school gate.
void BuildTownWalk() {
    const SystemManager& hub = BuildTownAndHub();
    const Spot& gate = TownPlan::WarpPointNamed("SchlGate").spot;
    hub.m_Character->transform.SetPose(gate.position, FromEuler(0, gate.yaw, 0));
}
}  // namespace

void RegisterTownWalk() {
    Scenes::Register("Town walk", BuildTownWalk);
    Playthrough::clockSetter = SetSky;
    StartServices();
}

}  // namespace kiramo
