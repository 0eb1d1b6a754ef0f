#include "content/town/school/school.h"

#include "content/town/school/school_plan.h"
#include "content/town/town_plan.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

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
    spots.Add("Roof", {SchoolPlan::Local(TownPlan::WarpPointNamed("SchlOkujou").spot.position), 0});
    town.spots.Merge(spots.Placed({TownPlan::kSchoolRoot, 0}), "School/");
}

}  // namespace kiramo::TownParts
