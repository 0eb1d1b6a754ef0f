#include "content/town/town.h"

#include <array>
#include <string_view>

#include <gmock/gmock.h>

#include "content/town/town_checks.h"
#include "content/town/town_plan.h"
#include "core/sound/sound_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// The town as the game loads it, walk mesh and all, once for the whole suite: it is large.
using TownMain = LoadedTown;

TEST_F(TownMain, EveryWarpPointStandsOnSolidGroundWithRoomOverhead) {
    for (const TownPlan::WarpPoint& point : TownPlan::kWarpPoints) {
        SCOPED_TRACE(point.name);
        EXPECT_TRUE(FindByName(fmt::format("WarpPoint{}", point.name)));
        const Vec3 at = point.spot.position;
        const std::optional<CastHit> ground = Physics::CastRay({at + Vec3{0, 1, 0}, {0, -1, 0}}, 1.3f);
        if (!ground) {
            ADD_FAILURE() << "no ground";
            continue;
        }
        EXPECT_NEAR(ground->point.y, at.y, 0.1f);
        // Room for the body and for the camera that comes with it.
        EXPECT_FALSE(Physics::CastRay({at + Vec3{0, 0.2f, 0}, {0, 1, 0}}, 2.6f));
    }
}

TEST_F(TownMain, APathLeadsFromTheSchoolGateToEveryWarpPointOnFoot) {
    const Vec3 gate = TownPlan::WarpPointNamed("SchlGate").spot.position;
    for (const TownPlan::WarpPoint& point : TownPlan::kWarpPoints) {
        SCOPED_TRACE(point.name);
        const WalkPath path = Navigation::FindPath(gate, point.spot.position);
        EXPECT_EQ(path.status, PathStatus::Complete);
        if (path.corners.empty()) continue;
        EXPECT_LT(glm::distance(path.corners.back(), point.spot.position), 1.0f);
    }
}

TEST_F(TownMain, APathLeadsFromTheSchoolGateToEverySeatAndEveryDoor) {
    // Seats that one climbs up to: the path leads to their foot.
    constexpr std::array climbed{"Beach/Lifeguard chair/Seat", "Park/Slide/Seat"};
    const Vec3 gate = TownPlan::WarpPointNamed("SchlGate").spot.position;
    int checked = 0;
    for (const std::string& name : AllSpots().Names()) {
        const std::string_view last = std::string_view{name}.substr(name.rfind('/') + 1);
        const bool seat = last.starts_with("Seat") || last.find(" seat") != std::string_view::npos;
        if (!seat && last != "Door" && last != "Outside") continue;
        SCOPED_TRACE(name);
        ++checked;
        const Vec3 at = AllSpots().At(name).position;
        const WalkPath path = Navigation::FindPath(gate, at);
        ASSERT_FALSE(path.corners.empty());
        const Vec3 end = path.corners.back();
        EXPECT_LT(glm::distance(Vec2{end.x, end.z}, Vec2{at.x, at.z}), 1.0f);
        if (std::ranges::find(climbed, name) != climbed.end()) {
            EXPECT_LT(end.y, at.y);
            continue;
        }
        EXPECT_EQ(path.status, PathStatus::Complete);
        EXPECT_NEAR(end.y, at.y, 0.8f);
    }
    // Every home door, every classroom seat and the rest: a name change must not empty the list unseen.
    EXPECT_GT(checked, 700);
}

TEST_F(TownMain, TheBeachIsDrySandDownToTheShorelineAndTheSeaDeepensBeyondIt) {
    const auto sandAt = [](float z) {
        const std::optional<CastHit> hit = Physics::CastRay({{0, 5, z}, {0, -1, 0}}, 20);
        return hit ? hit->point.y : -100.0f;
    };
    for (const float z : {-260.0f, -290.0f, TownPlan::kShoreline + 2}) EXPECT_GT(sandAt(z), TownPlan::kSeaLevel) << z;
    EXPECT_LT(sandAt(TownPlan::kShoreline - 15), TownPlan::kSeaLevel - 1.6f);  // Deep enough to swim.
}

TEST_F(TownMain, HandsBackItsSpotsByName) {
    const Ref<TownSpots> spots = FindFirst<TownSpots>();
    ASSERT_TRUE(spots);
    EXPECT_EQ(spots->spots.At("Warp/SchlPool").position, TownPlan::WarpPointNamed("SchlPool").spot.position);
}

TEST_F(TownMain, EverySoundInTheTownPlaysThroughAChannelThatTheSettingsSlidersSet) {
    // Cars, sirens, skidding tyres and the chapel's bell as much as the sound manager's own.
    const std::vector<Ref<SoundSource>> sources = FindAll<SoundSource>(Search::IncludeInactive);
    EXPECT_GT(sources.size(), 20u);
    for (const Ref<SoundSource>& source : sources) {
        const std::string_view channel = source->mixerChannel;
        EXPECT_TRUE(channel == SoundManager::kMusicChannel || channel == SoundManager::kEffectsChannel ||
                    channel == SoundManager::kVoicesChannel)
            << source->Object().name << " under " << (source->Object().Parent() ? source->Object().Parent()->name : "");
    }
}

}  // namespace
}  // namespace kiramo
