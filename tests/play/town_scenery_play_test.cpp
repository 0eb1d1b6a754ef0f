#include <cstdlib>

#include <gtest/gtest.h>

#include "content/town/town.h"
#include "core/hub/system_manager.h"
#include "platform/render/atmosphere.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "support/town_steps.h"

// The town's scenery as a player meets it on foot and at the wheel: the dark in the waterway's tunnel, the ripples on
// the school pool.
namespace kiramo {
namespace {

class TownScenery : public testing::Test {
protected:
    TownScenery() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {
        play.NewGame();
        play.Wait(0.5f);
    }

    static SystemManager& hub() { return *SystemManager::Instance; }
    static const Spot& SpotNamed(const std::string& name) { return FindFirst<TownSpots>()->spots.At(name); }
    static bool Foggy() { return hub().skyboxMaterial_Morning->fog.on; }

    Playthrough play;
};

TEST_F(TownScenery, WalkingThroughTheWaterwayTunnelBringsTheDarkInAndOutAgain) {
    // On the west walk, south of the tunnel, in the morning.
    const Vec3 tunnel = SpotNamed("Waterway/Tunnel").position;
    constexpr float kWalkX = 270, kWalkTop = 2.2f;
    play.Place({kWalkX, kWalkTop + 0.05f, 30}, 0);
    play.Wait(0.5f);
    ASSERT_FALSE(Foggy());
    ASSERT_TRUE(TownSteps::WalkTo(play, {kWalkX, kWalkTop, tunnel.z}, 1.5f));
    EXPECT_TRUE(Foggy()) << "dark inside";
    const Atmosphere::Fog& fog = hub().skyboxMaterial_Morning->fog;
    EXPECT_EQ(fog.color, kBlack);
    ShotIfAsked(play, "waterway-tunnel-dark");
    ASSERT_TRUE(TownSteps::WalkTo(play, {kWalkX, kWalkTop, 104}, 1.5f));
    EXPECT_FALSE(Foggy()) << "out of the north end";
    ASSERT_TRUE(TownSteps::WalkTo(play, {kWalkX, kWalkTop, tunnel.z}, 1.5f));
    ASSERT_TRUE(TownSteps::WalkTo(play, {kWalkX, kWalkTop, 30}, 1.5f));
    EXPECT_FALSE(Foggy()) << "and out of the south end";
}

TEST_F(TownScenery, DrivingIntoTheWaterwayTunnelBringsTheDarkInToo) {
    // The white compact at the foot of the ramp up to the east walk, with the player at its wheel.
    SceneObject& car = TownSteps::CarNamed("CompactCar (White)");
    constexpr float kRampX = 312.5f;
    TownSteps::Tow(car, {kRampX, 0.3f, 8}, 0);
    play.Wait(0.5f);
    const Transform& seat = car.FindChild("SitPosR")->transform;
    play.Place(seat.Position() + car.transform.Right() * 1.3f, car.transform.Euler().y - 90);
    play.Wait(0.5f);
    play.Tap("Action");
    play.Wait(0.5f);
    ASSERT_FALSE(Foggy());
    // Up the ramp and north along the walk, until the car is well inside.
    const float inside = SpotNamed("Waterway/Tunnel").position.z - 10;
    play.Press("GasPedal");
    for (int step = 0; step < 40 && car.transform.Position().z < inside; ++step) play.Wait(0.25f);
    play.Release("GasPedal");
    ASSERT_GT(car.transform.Position().z, inside) << "the car got into the tunnel";
    EXPECT_TRUE(Foggy());
    ShotIfAsked(play, "waterway-tunnel-driving");
}

TEST_F(TownScenery, TheSchoolPoolsWaterRipplesWhileOneLooksAtIt) {
    // On the deck behind the first lane's starting block, looking down the water.
    const Spot& block = SpotNamed("School grounds/Pool/Lane 1");
    play.Place(block.position - block.Forward() * 1.5f + Vec3{0, 0.05f, 0}, block.yaw);
    play.Wait(0.5f);
    const Ref<SceneObject> surface = FindByName("Pool surface");
    ASSERT_TRUE(surface);
    const Ref<Model> model = surface->Get<Model>();
    const TexturePtr first = model->GetMaterial()->texture;
    ASSERT_TRUE(first) << "the water has its ripples";
    play.Wait(0.25f);
    EXPECT_NE(model->GetMaterial()->texture, first) << "and they move";
    ShotIfAsked(play, "school-pool-ripples");
}

}  // namespace
}  // namespace kiramo
