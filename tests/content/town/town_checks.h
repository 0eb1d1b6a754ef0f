#pragma once

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/hub/system_manager.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {

/// The whole town with its baked walk mesh, as the game loads it, and the spots it hands back.
class LoadedTown : public EngineTest {
protected:
    LoadedTown() {
        // The town as it is built: its hub, left to run, would hide what is out of the camera's view.
        Scenes::Register("townmain", [] { BuildTownAndHub().SetEnabled(false); });
        Scenes::Load("townmain");
        RunFrames(2);
        spots_ = FindFirst<TownSpots>();
    }

    const Spots& AllSpots() const { return spots_->spots; }

    Ref<TownSpots> spots_;
};

/// The box round every model at or below the object of that name, shown or not; empty if there is none.
inline Box BoundsOf(std::string_view object) {
    Box bounds;
    const Ref<SceneObject> place = FindByName(object, Search::IncludeInactive);
    if (!place) return bounds;
    for (const Ref<Model>& model : place->GetAllInChildren<Model>(Search::IncludeInactive))
        bounds.Add(model->GetMesh()->Bounds().Transformed(model->Object().transform.LocalToWorld()));
    return bounds;
}

/// That the object of that name stands, as seen from above, within the town's lot of that name.
inline void ExpectInsideLot(std::string_view object, std::string_view lotName) {
    SCOPED_TRACE(object);
    const auto lot = std::ranges::find(TownPlan::kLots, lotName, &TownPlan::Lot::name);
    ASSERT_NE(lot, TownPlan::kLots.end()) << lotName;
    const Box bounds = BoundsOf(object);
    ASSERT_FALSE(bounds.IsEmpty()) << "nothing is drawn by it";
    EXPECT_GE(bounds.min.x, lot->area.min.x);
    EXPECT_GE(bounds.min.z, lot->area.min.y);
    EXPECT_LE(bounds.max.x, lot->area.max.x);
    EXPECT_LE(bounds.max.z, lot->area.max.y);
}

/// That `spot` lies on something solid just beneath (a floor, a seat, a step) within `tolerance` of its height, and
/// that the walk mesh within `reach` of it is walked to from `from`.
inline void ExpectOnSolidGroundAndReachedFrom(const Vec3& spot, const Vec3& from, float reach,
                                              float tolerance = 0.08f) {
    const std::optional<CastHit> under = Physics::CastRay({spot + kUp * 0.3f, -kUp}, 0.6f);
    ASSERT_TRUE(under) << "nothing under it";
    EXPECT_NEAR(under->point.y, spot.y, tolerance);
    const std::optional<Vec3> stand = Navigation::NearestPoint(spot, reach);
    ASSERT_TRUE(stand) << "off the walk mesh";
    const WalkPath path = Navigation::FindPath(from, *stand);
    EXPECT_EQ(path.status, PathStatus::Complete)
        << "ends at " << path.corners.back().x << ", " << path.corners.back().y << ", " << path.corners.back().z;
}

}  // namespace kiramo
