#include "content/town/school/school.h"

#include <cmath>

#include "content/town/school/school_plan.h"
#include "content/town/town_plan.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
/// The room whose floor the furniture stands on and within whose ends its middle lies.
const SchoolPlan::RoomSpec* RoomHolding(const Box& furniture) {
    if (furniture.IsEmpty()) return nullptr;
    for (const SchoolPlan::RoomSpec& room : SchoolPlan::kRooms) {
        const float x = furniture.Center().x;
        if (std::abs(furniture.min.y - SchoolPlan::kFloors[room.floor]) < 0.6f && x > room.west && x < room.east)
            return &room;
    }
    return nullptr;
}

/// The furniture of the rooms and the corridors' fittings are drawn only from within, as the rooms themselves are: a
/// room's from its own floor before it; the entrance hall's shoe lockers are seen through the main doors.
void DrawInsidesFromWithin(SceneObject& school) {
    for (const Ref<SceneObject>& part : school.Children()) {
        const std::string_view name = part->name;
        const bool inside = (name.ends_with(" furniture") && name != "Entrance furniture") ||
                            name.starts_with("Mesh_SchlTukueIsuSet") || name.ends_with(" corridor");
        if (name == "Entrance furniture") {
            // The shoe lockers and the trophy case are seen through the main doors, but not from the floors above.
            for (const Ref<Model>& model : part->GetAllInChildren<Model>(Search::IncludeInactive))
                model->ShowOnlyFrom(
                    {{SchoolPlan::kOuterWest - 3, -1, 0},
                     {SchoolPlan::kOuterEast + 3, SchoolPlan::kCeilings[0] + 0.3f, SchoolPlan::kOuterNorth + 3}});
            continue;
        }
        if (!inside) continue;
        const std::vector<Ref<Model>> models = part->GetAllInChildren<Model>(Search::IncludeInactive);
        Box area = SchoolPlan::InsideSeenFrom();
        if (!name.ends_with(" corridor") && name != "Mesh_SchlTukueIsuSetLOD1") {
            // A room's furniture shows through no window, only through its doors: from the room itself and from the
            // corridor before it, on its own floor.
            Box furniture;
            for (const Ref<Model>& model : models) furniture.Add(model->Bounds());
            if (const SchoolPlan::RoomSpec* room = RoomHolding(furniture)) {
                const float floor = SchoolPlan::kFloors[room->floor];
                area = {{room->west - 2, floor - 0.5f, SchoolPlan::kOuterSouth - 0.5f},
                        {room->east + 2, floor + 3.9f, SchoolPlan::kOuterNorth + 0.5f}};
            }
        }
        for (const Ref<Model>& model : models) model->ShowOnlyFrom(area);
    }
}
}  // namespace

void BuildSchool(Town& town) {
    // One object at the school's root holds it all, so that every board and seat is measured from there.
    SceneObject& school = town.scenery.AddChild("School", TownPlan::kSchoolRoot);
    // Merged storey by storey: a storey is lit by its own lamps, and culled by itself.
    school.Add<StaticGroup>().cellHeight = TownPlan::kFloorHeights[1];
    Spots spots;
    spots.Merge(SchoolParts::BuildShell(school));
    spots.Merge(SchoolParts::BuildStairs(school));
    SchoolParts::BuildCorridorFittings(school);
    spots.Merge(SchoolParts::BuildCarRamp(school));
    spots.Merge(SchoolParts::FurnishRooms(school));
    spots.Merge(SchoolParts::BuildBlackboardWriting(school));
    spots.Merge(SchoolParts::BuildFront(school));
    DrawInsidesFromWithin(school);
    SchoolParts::BuildSightZones(school);
    spots.Add("Roof", {SchoolPlan::Local(TownPlan::WarpPointNamed("SchlOkujou").spot.position), 0});
    town.spots.Merge(spots.Placed({TownPlan::kSchoolRoot, 0}), "School/");
}

}  // namespace kiramo::TownParts
