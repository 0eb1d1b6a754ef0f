/*
 * Checks that the two gauges show whichever body the monitor was last attached to. The fixture
 * builds one monitor with a slider for each gauge; the test then attaches two bodies in turn,
 * hurts them, and runs a frame before reading the bars.
 */
#include "platform/character/health_monitor.h"

#include "platform/character/health.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/slider.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class HealthMonitorTest : public EngineTest {
protected:
    HealthMonitorTest() {
        monitor = SceneObject::Create("Monitor").Add<HealthMonitor>();
        monitor->healthBar = SceneObject::Create("Health").Add<Slider>();
        monitor->shieldBar = SceneObject::Create("Shield").Add<Slider>();
    }
    Ref<Health> Body(float maxHealth, float maxShield) {
        Health& health = SceneObject::Create("Body").Add<Health>();
        health.maxHealth = maxHealth;
        health.maxShield = maxShield;
        // Comes after the maxima are set, so the body starts full at its own values and not at the
        // defaults.
        health.Refill();
        return health;
    }
    Ref<HealthMonitor> monitor;
};

TEST_F(HealthMonitorTest, TheGaugesFollowTheAttachedBodyAndTheShieldShowsOnlyWhenItCanHaveOne) {
    const Ref<Health> girl = Body(100, 0), boy = Body(200, 50);
    monitor->Attach(girl);
    girl->Damage(30, {}, {});
    RunFrames(1);
    EXPECT_FLOAT_EQ(monitor->healthBar->Value() / monitor->healthBar->Max(), 0.7f);
    EXPECT_FALSE(monitor->shieldBar->Object().IsActiveSelf());

    monitor->Attach(boy);
    boy->Damage(70, {}, {});  // The shield takes the first 50.
    RunFrames(1);
    // The other 20 come off 200, leaving 180, or 0.9 of the maximum.
    EXPECT_FLOAT_EQ(monitor->healthBar->Value() / monitor->healthBar->Max(), 0.9f);
    EXPECT_TRUE(monitor->shieldBar->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(monitor->shieldBar->Value(), 0);
    // Were girl still followed, the bar would now read 40.
    girl->Damage(30, {}, {});
    RunFrames(1);
    EXPECT_FLOAT_EQ(monitor->healthBar->Value(), 180) << "the body left is no longer shown";
}

}  // namespace
}  // namespace kiramo
