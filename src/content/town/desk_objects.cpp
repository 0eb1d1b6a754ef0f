#include "content/town/desk_objects.h"

#include "characters/desk_objects/desk_obj_manager.h"
#include "content/kits/spots.h"
#include "content/props/desk_objects.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// The boy's dumbbell lies on the floor this far to the side of his bed's middle, toward its foot.
constexpr Vec3 kDumbbellBesideBed{1.1f, 0, -0.6f};
}  // namespace

void BuildDeskObjects(SceneObject& town, const Spots& spots) {
    SceneObject& holder = town.AddChild("DeskObjManager");
    DeskObjManager& manager = holder.Add<DeskObjManager>();
    Props::AddDeskObjectTemplates(holder, manager);
    if (spots.Has("Boy's home/Bed")) {
        const Spot& bed = spots.At("Boy's home/Bed");
        const Quat facing = FromEuler(0, bed.yaw, 0);
        Vec3 at = bed.position + facing * kDumbbellBesideBed;
        at.y = 0.04f;  // On the floor, its bar clear of it.
        SceneObject& place = holder.AddChild("DanberuPosBoku", at, facing * FromEuler(0, 90, 0));
        manager.DanberuPosBoku = place.transform;
        SceneObject& spare = Pool::Take(*manager.Danberu, at, place.transform.Rotation(), holder);
        spare.name = "HideDanberu";
        manager.HideDanberu = spare;
    }
}

}  // namespace kiramo::TownParts
