#include <fmt/format.h>

#include "content/creatures/creatures.h"
#include "content/town/events/events.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "world/events/ufo_manager.h"
#include "world/props/environment_props.h"

namespace kiramo::TownParts {

namespace {
/// Where the UFO appears and what it roams between: open sky over the town's middle, above the roofs and clear of
/// every tower, from the school's front to the shops, the homes, the park and the police box.
constexpr Vec3 kSkyPoints[] = {{80, 19, 30},    {150, 21, -30}, {60, 18, -90}, {-10, 20, -60},
                               {190, 22, -110}, {90, 20, -150}, {200, 19, 25}, {20, 18, 5}};
}  // namespace

void BuildUfoEvent(SystemManager& hub, SceneObject& town) {
    SceneObject& object = town.AddChild("UFOManager");
    UFOManager& manager = object.Add<UFOManager>();
    SceneObject& points = object.AddChild("UFO_RandomPoint");
    for (const Vec3& at : kSkyPoints)
        manager.UFO_RandomPoint.push_back(
            points.AddChild(fmt::format("Point {}", manager.UFO_RandomPoint.size() + 1), at).transform);

    SceneObject& ufo = Creatures::BuildUfo("UFO");
    // Each blow it takes brings on its own music.
    ufo.Add<ChangeBgmOnDamage>().BgmID = SystemManager::BGM_MainID::BattleUFO;
    ufo.transform.SetPosition(kSkyPoints[0]);
    ufo.SetActive(false);
    if (hub.CharacterEnemy) ufo.SetParent(hub.CharacterEnemy);
    manager.UFOObj = ufo;
}

}  // namespace kiramo::TownParts
