/*
 * Hands the manager of the waterway's skeletons what it works from: two template paths, a home
 * point for each template that is found, a parent transform, and the RagdollBoy of the first
 * RagdollManager in the scene, if there is one.
 */
#include "world/events/waterway_skeletons.h"

#include <string>

#include <fmt/format.h>

#include "characters/ragdoll/ragdoll_manager.h"
#include "content/town/events/events.h"
#include "core/hub/system_manager.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

namespace kiramo::TownParts {

void BuildWaterwaySkeletons(SystemManager& hub, SceneObject& town) {
    SceneObject& object = town.AddChild("SuiroGaikotuManager");
    SuiroGaikotuManager& manager = object.Add<SuiroGaikotuManager>();
    // Silver before gold, and the points below follow that order. A path without a template adds
    // no point.
    manager.HoneoName = {std::string(kSilverSkeletonPath), std::string(kGoldSkeletonPath)};
    // Their homes are where their templates stand them.
    for (const std::string& path : manager.HoneoName)
        if (const Ref<SceneObject> original = Templates::Find(path))
            manager.HoneoPoints.push_back(object
                                              .AddChild(fmt::format("HoneoPoint {}", manager.HoneoPoints.size() + 1),
                                                        original->transform.Position(), original->transform.Rotation())
                                              .transform);
    // Without a CharacterEnemy in the hub, the manager's own object stands in, so ParentTrm is set
    // either way.
    SceneObject& enemies = hub.CharacterEnemy ? *hub.CharacterEnemy : object;
    manager.ParentTrm = enemies.AddChild("Suiro Gaikotu").transform;
    if (const Ref<RagdollManager> ragdolls = FindFirst<RagdollManager>(Search::IncludeInactive))
        manager.Ragdoll = ragdolls->RagdollBoy;
}

}  // namespace kiramo::TownParts
