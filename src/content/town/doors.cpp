#include <string>

#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/town/town.h"
#include "core/hub/door_table.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "world/doors/door_open.h"

namespace kiramo::TownParts {

namespace {
using Building::Surface;

enum class Leaves { SlidingPair, Sliding, Turning };

struct DoorPlan {
    const char* place;  ///< Whose "Door inside" spot stands just inside the doorway, facing in.
    float width, height;
    Leaves leaves;
};

/// The doors of the places that one walks into. Shops slide theirs; a hall's swings in.
constexpr DoorPlan kDoors[] = {
    {"Convenience store", 1.6f, 2.1f, Leaves::SlidingPair},
    {"Sushi shop", 1.2f, 2.0f, Leaves::Sliding},
    {"Cafe", 1.0f, 2.1f, Leaves::Sliding},
    {"Cake shop", 1.0f, 2.1f, Leaves::Sliding},
    {"Police box", 1.8f, 2.1f, Leaves::SlidingPair},
    {"Hospital", 1.8f, 2.4f, Leaves::SlidingPair},
    {"Hideout", 1.6f, 2.3f, Leaves::Turning},
};

/// From the spot inside a doorway to the middle of its wall.
constexpr float kInsideSpot = 0.7f;
constexpr float kLeafThickness = 0.05f;
/// How deep the trigger reaches out either side of the wall: a body is in it a step before it reaches the leaves.
constexpr float kTriggerDepth = 3.0f;

/// A leaf of its own, with no collider, so that a doorway stays passable whatever its leaf does: `from` and `to`
/// across the doorway in the door's space, hung on a pivot at `pivot`.
SceneObject& AddLeaf(SceneObject& door, const std::string& name, const Vec3& pivot, float from, float to, float height,
                     float depth) {
    SceneObject& hinge = door.AddChild(name, pivot);
    Building::Site site;
    const Surface wood{Palette::kDoor}, glass{Palette::kGlass};
    const float z = depth;
    site.Faces({{from, 0.02f, z - kLeafThickness / 2}, {to, height, z + kLeafThickness / 2}},
               {wood, wood, wood, wood, wood, wood});
    // A pane in each face, so that a shop's door reads as glass from the street.
    const float inset = 0.12f;
    for (const float face : {-1.0f, 1.0f}) {
        const float front = z + face * (kLeafThickness / 2 + 0.002f);
        site.Faces({{from + inset, 0.5f, std::min(front, front + face * 0.001f)},
                    {to - inset, height - 0.3f, std::max(front, front + face * 0.001f)}},
                   {glass, glass, glass, glass, glass, glass});
    }
    site.Finish(hinge, name + " panel");
    return hinge;
}

void HangDoor(SceneObject& parent, const Spot& inside, const DoorPlan& plan) {
    const Vec3 middle = inside.position - inside.Forward() * kInsideSpot;
    SceneObject& door = parent.AddChild(std::string(plan.place) + " door", middle, FromEuler(0, inside.yaw, 0));
    door.Add<Collider>(BoxShape{{plan.width, plan.height, kTriggerDepth * 2}}, Vec3{0, plan.height / 2, 0})
        .SetTrigger(true);
    DoorOpen& open = door.Add<DoorOpen>();
    const float half = plan.width / 2;
    switch (plan.leaves) {
        case Leaves::SlidingPair:
            // Each leaf slides away from the middle: DoorL the positive way along x, DoorR the other.
            open.DoorL = AddLeaf(door, "Leaf East", {}, 0, half, plan.height, 0.12f);
            open.DoorR = AddLeaf(door, "Leaf West", {}, -half, 0, plan.height, 0.12f);
            open.SlideLimit = half;
            break;
        case Leaves::Sliding:
            open.DoorL = AddLeaf(door, "Leaf", {}, -half, half, plan.height, 0.12f);
            open.SlideLimit = plan.width - 0.1f;
            break;
        case Leaves::Turning:
            // Hinged on the right as one walks in, swinging into the room.
            open.DoorL = AddLeaf(door, "Leaf", {half, 0, 0}, -plan.width, 0, plan.height, 0.05f);
            open.openType = DoorOpen::OpenType::Rotate;
            open.moveXYZ = DoorOpen::XYZ::Y;
            break;
    }
}
}  // namespace

void BuildDoors(Town& town) {
    SceneObject& doors = town.root.AddChild("Doors");
    doors.Add<DoorTable>();
    for (const DoorPlan& plan : kDoors) HangDoor(doors, town.spots.At(std::string(plan.place) + "/Door inside"), plan);
}

}  // namespace kiramo::TownParts
