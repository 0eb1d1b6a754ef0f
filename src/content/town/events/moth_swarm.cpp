#include "world/events/moth_swarm.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"
#include "content/creatures/creatures.h"
#include "content/kits/spots.h"
#include "content/town/events/events.h"
#include "content/town/shops/shops.h"
#include "conversation/shops/shopping.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// The clerk at the till, whom the swarm troubles.
constexpr int kClerkID = 146;
/// A moth settles on a wall head up, its back to the room: its point is tipped back nearly upright.
constexpr float kRestingPitch = -85;

std::vector<Ref<Transform>> Points(SceneObject& parent, const Spots& spots, const std::string& prefix, bool onWall) {
    std::vector<Ref<Transform>> points;
    for (const std::string& name : spots.Names(prefix)) {
        const Spot spot = spots.At(name);
        const Quat turn = onWall ? FromEuler(kRestingPitch, spot.yaw, 0) : FromEuler(0, spot.yaw, 0);
        points.push_back(parent.AddChild(name.substr(name.rfind('/') + 1), spot.position, turn).transform);
    }
    return points;
}
}  // namespace

void BuildMothSwarm(SystemManager& hub, SceneObject& town, const Spots& spots, const StudentManager& roster) {
    SceneObject& object = SceneObject::Create("GaAI_GotoPoints");
    GaAI_GotoPoints& swarm = object.Add<GaAI_GotoPoints>();
    swarm.SetEnabled(false);

    // The moths live in the parent that the store's area shows while the player is inside, among the enemies.
    SceneObject& parent =
        hub.CharacterEnemy ? hub.CharacterEnemy->AddChild("GaParentObj") : SceneObject::Create("GaParentObj");
    swarm.GaParentTrm = parent.transform;
    SceneObject& moth = Creatures::BuildMoth("Ga");
    moth.transform.SetPose(spots.At("Convenience store/Moth").position, {});
    moth.SetParent(parent);
    swarm.GaObj = moth;

    SceneObject& points = object.AddChild("Points");
    swarm.PosTen = Points(points, spots, "Convenience store/Moth flight ", false);
    swarm.PosKabe1 = Points(points, spots, "Convenience store/Moth wall 1/", true);
    swarm.PosKabe2 = Points(points, spots, "Convenience store/Moth wall 2/", true);
    swarm.PosKabe3 = Points(points, spots, "Convenience store/Moth wall 3/", true);

    for (const Ref<SceneObject>& clerk : roster.Clerks)
        if (clerk)
            if (const Ref<CharacterStatus> status = clerk->Get<CharacterStatus>(); status && status->ID == kClerkID)
                swarm.Clerk = clerk;
    if (const Ref<SceneObject> skin = town.FindDescendant(kShopDamageFaces))
        if (const Ref<ShopDestroyTrigger> trigger = skin->Get<ShopDestroyTrigger>())
            swarm.mShopDestroyTrigger.push_back(trigger);
    parent.SetActive(false);
}

}  // namespace kiramo::TownParts
