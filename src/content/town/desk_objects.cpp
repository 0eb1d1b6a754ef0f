#include "content/town/desk_objects.h"

#include "characters/desk_objects/desk_obj_manager.h"
#include "content/kits/spots.h"
#include "content/props/desk_objects.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// The spare dumbbell's bar lies this far over the floor it rests on.
constexpr float kBarOverFloor = 0.04f;
}  // namespace

void BuildDeskObjects(SceneObject& town, const Spots& spots) {
    SceneObject& holder = town.AddChild("DeskObjManager");
    DeskObjManager& manager = holder.Add<DeskObjManager>();
    Props::AddDeskObjectTemplates(holder, manager);
    // The spare dumbbell starts on the exercise mat in the boy's bedroom, its bar across the mat.
    if (spots.Has("Boy's home/DanberuPosBoku")) {
        const Spot& mat = spots.At("Boy's home/DanberuPosBoku");
        const Vec3 at = mat.position + Vec3{0, kBarOverFloor, 0};
        SceneObject& place = holder.AddChild("DanberuPosBoku", at, FromEuler(0, mat.yaw, 0));
        manager.DanberuPosBoku = place.transform;
        SceneObject& spare = Pool::Take(*manager.Danberu, at, place.transform.Rotation(), holder);
        spare.name = "HideDanberu";
        manager.HideDanberu = spare;
    }
}

}  // namespace kiramo::TownParts
