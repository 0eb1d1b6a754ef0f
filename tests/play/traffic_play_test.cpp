#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/scene/find.h"
#include "platform/scene/transform.h"
#include "play/playthrough.h"
#include "vehicles/traffic/ai_car.h"

// The town's traffic as the game plays it: the cars keep going along the lanes, past the lights and the people. With
// KIRAMO_LONG set, as the long runs set it, for a whole day on the game's clock; by default for two and a half hours.
namespace kiramo {
namespace {

/// Play seconds of the run: at fifteen game seconds to one, a whole day, or two and a half hours.
float PlaySeconds() {
    return std::getenv("KIRAMO_LONG") != nullptr ? 24 * 3600 / 15.0f : 600;
}
/// A car that has not got this far from where it last stood, for this long, is stuck: a red light holds it for
/// twelve seconds at most.
constexpr float kMovedMetres = 3, kStuckSeconds = 60;

struct Watch {
    Ref<SceneObject> car;
    Vec3 stood;
    float since = 0;
    float longestStill = 0;
    float travelled = 0;
};

TEST(TrafficPlay, EveryTownCarKeepsGoingAlongTheLanes) {
    Playthrough play;
    play.NewGame();
    std::vector<Watch> cars;
    for (const Ref<TRFX_AICar>& driving : FindAll<TRFX_AICar>())
        cars.push_back({driving->Object(), driving->GetTransform().Position()});
    ASSERT_GE(cars.size(), 10u);

    constexpr float kLook = 1;
    for (float t = 0; t < PlaySeconds(); t += kLook) {
        play.Wait(kLook);
        for (Watch& watch : cars) {
            const Vec3 at = watch.car->transform.Position();
            watch.since += kLook;
            if (glm::distance(at, watch.stood) > kMovedMetres) {
                watch.travelled += glm::distance(at, watch.stood);
                watch.stood = at;
                watch.since = 0;
            }
            watch.longestStill = std::max(watch.longestStill, watch.since);
        }
    }
    for (const Watch& watch : cars) {
        EXPECT_LT(watch.longestStill, kStuckSeconds)
            << watch.car->name << " stood still at " << fmt::format("{}", watch.stood.x) << ", " << watch.stood.z;
        EXPECT_GT(watch.travelled, 200) << watch.car->name;
    }
}

}  // namespace
}  // namespace kiramo
