#include "content/town/school/school.h"

#include "content/town/school/school_plan.h"
#include "content/town/town_plan.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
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
            if (!furniture.IsEmpty())
                area = {{furniture.min.x - 2, furniture.min.y - 0.5f, SchoolPlan::kOuterSouth - 0.5f},
                        {furniture.max.x + 2, furniture.min.y + 3.9f, SchoolPlan::kOuterNorth + 0.5f}};
        }
        for (const Ref<Model>& model : models) model->ShowOnlyFrom(area);
    }
}
}  // namespace

void BuildSchool(Town& town) {
    // One object at the school's root holds it all, so that every board and seat is measured from there.
    SceneObject& school = town.scenery.AddChild("School", TownPlan::kSchoolRoot);
    Spots spots;
    spots.Merge(SchoolParts::BuildShell(school));
    spots.Merge(SchoolParts::BuildStairs(school));
    SchoolParts::BuildCorridorFittings(school);
    spots.Merge(SchoolParts::BuildCarRamp(school));
    spots.Merge(SchoolParts::FurnishRooms(school));
    spots.Merge(SchoolParts::BuildFront(school));
    DrawInsidesFromWithin(school);
    spots.Add("Roof", {SchoolPlan::Local(TownPlan::WarpPointNamed("SchlOkujou").spot.position), 0});
    town.spots.Merge(spots.Placed({TownPlan::kSchoolRoot, 0}), "School/");
}

}  // namespace kiramo::TownParts
