#include "content/town/action_places.h"

#include "content/kits/spots.h"
#include "content/town/town.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "world/actions/saisen_trigger.h"

namespace kiramo::TownParts {

namespace {
/// Before the offering box, seen as one faces it: across its width and a step to either side, over a head, and from
/// its front back to where one would stop to walk up to it.
constexpr Vec3 kOfferingSpace{2.2f, 2.2f, 1.6f};
/// The box's slot, ahead of where one prays and up at its top.
constexpr Vec3 kOfferingSlot{0, 0.8f, 1.4f};
}  // namespace

void BuildActionTriggers(SceneObject& parent, const Spots& spots) {
    SceneObject& triggers = parent.AddChild("ActionTriggers");
    if (!spots.Has("Shrine/Pray")) return;
    // Where one stands to pray, facing the box and the hall behind it.
    const Spot& pray = spots.At("Shrine/Pray");
    SceneObject& offering =
        triggers.AddChild("SaisenTrigger", pray.position + Vec3{0, kOfferingSpace.y / 2, 0}, FromEuler(0, pray.yaw, 0));
    offering.SetLayer(GameLayers::kAreas);
    offering.Add<Collider>(BoxShape{kOfferingSpace}).SetTrigger(true);
    offering.Add<SaisenTrigger>().ItemPoint =
        offering.AddChild("ItemPoint", kOfferingSlot - Vec3{0, kOfferingSpace.y / 2, 0}).transform;
}

}  // namespace kiramo::TownParts
