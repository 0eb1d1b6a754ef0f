#include <cmath>

#include <fmt/format.h>

#include "content/kits/spots.h"
#include "content/town/events/event_people.h"
#include "content/town/events/events.h"
#include "core/hub/system_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "world/events/sentai_manager.h"

namespace kiramo::TownParts {

namespace {
/// The villains stand in a ring round the yellow hero, this far from her, facing her.
constexpr int kVillains = 6;
constexpr float kRingRadius = 3.5f;
/// The way out that the lost hero is looking for: across the park's north gate, from post to post.
constexpr Vec3 kGateway{4.4f, 2.2f, 1.2f};
}  // namespace

void BuildLostPerson(SystemManager& hub, SceneObject& town, const Spots& spots) {
    RegisterEventPeople(spots);
    SceneObject& object = town.AddChild("SentaiManager");
    SentaiManager& manager = object.Add<SentaiManager>();

    // The villains live among the town's enemies, so that they are not seen while enemies are switched off.
    SceneObject& parent =
        hub.CharacterEnemy ? hub.CharacterEnemy->AddChild("SentaiEnemies") : object.AddChild("SentaiEnemies");
    manager.EnemyParent = parent.transform;
    const Spot middle = YellowRangerPlace(spots);
    SceneObject& points = object.AddChild("EnemyPoints");
    for (int i = 0; i < kVillains; ++i) {
        const float yaw = middle.yaw + 360.0f * static_cast<float>(i) / kVillains;
        const Vec3 out{std::sin(Radians(yaw)), 0, std::cos(Radians(yaw))};
        manager.EnemyTrms.push_back(points
                                        .AddChild(fmt::format("Enemy point {}", i + 1),
                                                  middle.position + out * kRingRadius, FromEuler(0, yaw + 180, 0))
                                        .transform);
    }

    const Spot gate = spots.At("Park/North gate");
    SceneObject& exit = object.AddChild("SentaiMaigoExitTrigger", gate.position, FromEuler(0, gate.yaw, 0));
    exit.Add<Collider>(BoxShape{kGateway}, Vec3{0, kGateway.y / 2, 0}).SetTrigger(true);
    exit.Add<SentaiMaigoExitTrigger>();
}

}  // namespace kiramo::TownParts
