#include "content/town/town.h"

#include <gmock/gmock.h>

#include "content/town/town_plan.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// The town as the game loads it, walk mesh and all, once for the whole suite: it is large.
class TownMain : public EngineTest {
protected:
    TownMain() {
        Scenes::Register("townmain", BuildTownMain);
        Scenes::Load("townmain");
        RunFrames(2);
    }
};

TEST_F(TownMain, HandsBackItsSpotsByName) {
    const Ref<TownSpots> spots = FindFirst<TownSpots>();
    ASSERT_TRUE(spots);
    EXPECT_EQ(spots->spots.At("Warp/SchlPool").position, TownPlan::WarpPointNamed("SchlPool").spot.position);
}

}  // namespace
}  // namespace kiramo
