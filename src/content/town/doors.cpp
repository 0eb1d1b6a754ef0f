#include <algorithm>
#include <string>
#include <string_view>

#include "content/kits/building/site.h"
#include "content/kits/palette.h"
#include "content/town/school/school_plan.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "core/hub/door_table.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "world/doors/door_open.h"
#include "world/doors/koumon_gate_manager.h"

namespace kiramo::TownParts {

namespace {
using Building::Surface;

enum class Leaves { SlidingPair, Sliding, Turning, TurningPair };

struct DoorPlan {
    std::string spot;  ///< Stands just inside the doorway, facing in.
    float width, height;
    Leaves leaves;
    float reach = 3.0f;  ///< How deep the trigger reaches out either side of the wall.
    bool glazed = true;  ///< A pane in each face.
};

/// The doors of the places that one walks into. Shops slide theirs; a hall's swings in.
const DoorPlan kDoors[] = {
    {"Convenience store/Door inside", 1.6f, 2.1f, Leaves::SlidingPair},
    {"Sushi shop/Door inside", 1.2f, 2.0f, Leaves::Sliding},
    {"Cafe/Door inside", 1.0f, 2.1f, Leaves::Sliding},
    {"Cake shop/Door inside", 1.0f, 2.1f, Leaves::Sliding},
    {"Police box/Door inside", 1.8f, 2.1f, Leaves::SlidingPair},
    {"Hospital/Door inside", 1.8f, 2.4f, Leaves::SlidingPair},
    {"Hideout/Door inside", 1.6f, 2.3f, Leaves::Turning},
    {"School grounds/Gym/Inside", 3.2f, 2.8f, Leaves::SlidingPair},
    {"Chapel/Doorway inside", 2.0f, 2.8f, Leaves::TurningPair},
};

/// The homes that one goes into, whose front doors swing in. Their door spot stands at the foot of the steps.
constexpr const char* kHomes[] = {"Boy's home", "Girl's home", "Children's home"};

/// From the spot inside a doorway to the middle of its wall.
constexpr float kInsideSpot = 0.7f;
constexpr float kLeafThickness = 0.05f;
/// From a home's "Door/Inside" spot, in its hall, to the middle of its front wall.
constexpr float kHomeInsideSpot = 0.75f;
/// A school room's door: a plain wooden leaf in a doorway onto the corridor, sliding along the wall. The corridor is
/// narrow, so that its trigger reaches less far than a shop's, and it is seen only from within the building.
constexpr float kSchoolDoorWidth = 1.0f, kToiletDoorWidth = 0.9f, kSchoolDoorHeight = 2.1f, kSchoolDoorReach = 1.5f;

/// A leaf of its own, with no collider, so that a doorway stays passable whatever its leaf does: `from` and `to`
/// across the doorway in the door's space, hung on a pivot at `pivot`.
SceneObject& AddLeaf(SceneObject& door, const std::string& name, const Vec3& pivot, float from, float to, float height,
                     float depth, bool glazed) {
    SceneObject& hinge = door.AddChild(name, pivot);
    Building::Site site;
    const Surface wood{Palette::kDoor}, glass{Palette::kGlass};
    const float z = depth;
    site.Faces({{from, 0.02f, z - kLeafThickness / 2}, {to, height, z + kLeafThickness / 2}},
               {wood, wood, wood, wood, wood, wood});
    // A pane in each face, so that a shop's door reads as glass from the street.
    const float inset = 0.12f;
    for (const float face : {-1.0f, 1.0f}) {
        if (!glazed) break;
        const float front = z + face * (kLeafThickness / 2 + 0.002f);
        site.Faces({{from + inset, 0.5f, std::min(front, front + face * 0.001f)},
                    {to - inset, height - 0.3f, std::max(front, front + face * 0.001f)}},
                   {glass, glass, glass, glass, glass, glass});
    }
    site.Finish(hinge, name + " panel");
    return hinge;
}

SceneObject& HangDoor(SceneObject& parent, const std::string& name, const Spot& inside, const DoorPlan& plan,
                      float insideSpot = kInsideSpot) {
    const Vec3 middle = inside.position - inside.Forward() * insideSpot;
    SceneObject& door = parent.AddChild(name, middle, FromEuler(0, inside.yaw, 0));
    door.Add<Collider>(BoxShape{{plan.width, plan.height, plan.reach * 2}}, Vec3{0, plan.height / 2, 0})
        .SetTrigger(true);
    DoorOpen& open = door.Add<DoorOpen>();
    const float half = plan.width / 2;
    const bool glazed = plan.glazed;
    switch (plan.leaves) {
        case Leaves::SlidingPair:
            // Each leaf slides away from the middle: DoorL the positive way along x, DoorR the other.
            open.DoorL = AddLeaf(door, "Leaf East", {}, 0, half, plan.height, 0.12f, glazed);
            open.DoorR = AddLeaf(door, "Leaf West", {}, -half, 0, plan.height, 0.12f, glazed);
            open.SlideLimit = half;
            break;
        case Leaves::Sliding:
            open.DoorL = AddLeaf(door, "Leaf", {}, -half, half, plan.height, 0.12f, glazed);
            open.SlideLimit = plan.width - 0.1f;
            break;
        case Leaves::Turning:
            // Hinged on the right as one walks in, swinging into the room.
            open.DoorL = AddLeaf(door, "Leaf", {half, 0, 0}, -plan.width, 0, plan.height, 0.05f, glazed);
            open.openType = DoorOpen::OpenType::Rotate;
            open.moveXYZ = DoorOpen::XYZ::Y;
            break;
        case Leaves::TurningPair:
            // Hinged on either jamb, both swinging into the room: the right leaf turns the other way about.
            open.DoorL = AddLeaf(door, "Leaf Right", {half, 0, 0}, -half, 0, plan.height, 0.05f, glazed);
            open.DoorR = AddLeaf(door, "Leaf Left", {-half, 0, 0}, 0, half, plan.height, 0.05f, glazed);
            open.openType = DoorOpen::OpenType::Rotate;
            open.moveXYZ = DoorOpen::XYZ::Y;
            break;
    }
    return door;
}

/// Every room of the school with doors onto its corridor: each door slides along the wall into the room's side.
void HangSchoolDoors(SceneObject& doors, const Spots& spots) {
    for (const std::string& name : spots.Names("School/")) {
        if (!name.ends_with("/Inside") || name.find("/Door ") == std::string::npos) continue;
        const bool toilet = name.find("Toilets") != std::string::npos;
        const DoorPlan plan{
            name, toilet ? kToiletDoorWidth : kSchoolDoorWidth, kSchoolDoorHeight, Leaves::Sliding, kSchoolDoorReach,
            false};
        // "School/Toilets 1F/Boys/Door 1/Inside" hangs "Toilets 1F Boys door 1".
        std::string doorName = name.substr(std::string_view("School/").size());
        doorName = doorName.substr(0, doorName.size() - std::string_view("/Inside").size());
        doorName.replace(doorName.rfind("/Door "), 6, " door ");
        std::replace(doorName.begin(), doorName.end(), '/', ' ');
        SceneObject& door = HangDoor(doors, doorName, spots.At(name), plan);
        for (const Ref<Model>& model : door.GetAllInChildren<Model>())
            model->ShowOnlyFrom(SchoolPlan::InsideSeenFrom());
    }
}

/// The homes' front doors, swinging in from the head of the steps. A home's spot "Door/Inside" stands inside the hall.
void HangHomeDoors(SceneObject& doors, const Spots& spots) {
    for (const char* home : kHomes) {
        const std::string name = std::string(home) + "/Door/Inside";
        HangDoor(doors, std::string(home) + " door", spots.At(name), {name, 1.0f, 2.05f, Leaves::Turning, 1.6f, false},
                 kHomeInsideSpot);
    }
}

/// The school gate, standing open as the school leaves it by day.
void HangSchoolGate(SceneObject& parent) {
    SceneObject& gate = parent.AddChild("KoumonGate");
    const GroundsParts::GateLeaves leaves = GroundsParts::BuildGateLeaves(gate);
    KoumonGateManager& manager = gate.Add<KoumonGateManager>();
    // The east leaf opens the positive way along x, the west one the other.
    manager.DoorL = leaves.east;
    manager.DoorR = leaves.west;
    manager.SlideLimit = GroundsParts::kGateLeafTravel;
    manager.Open = true;
    manager.Slide.x = manager.SlideLimit;
}
}  // namespace

void BuildDoors(Town& town) {
    SceneObject& doors = town.root.AddChild("Doors");
    doors.Add<DoorTable>();
    for (const DoorPlan& plan : kDoors) {
        // Named after its place: "Gym door" for "School grounds/Gym/Inside".
        const std::string place = plan.spot.substr(0, plan.spot.rfind('/'));
        HangDoor(doors, place.substr(place.rfind('/') + 1) + " door", town.spots.At(plan.spot), plan);
    }
    HangSchoolDoors(doors, town.spots);
    HangHomeDoors(doors, town.spots);
    HangSchoolGate(town.root);
}

}  // namespace kiramo::TownParts
