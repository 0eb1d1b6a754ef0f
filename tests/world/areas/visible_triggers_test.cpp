#include "world/areas/visible_triggers.h"

#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class DistanceHider : public EngineTest {
protected:
    DistanceHider() {
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        RunFrames(1);
        hider = SceneObject::Create("Far thing", {0, 0, 30}).Add<DistanceCheckUnvisible>();
    }
    void FrameOnSlot(int slot) {
        *SystemManager::FrameCnt = slot;
        RunFrames(1);
    }
    Ref<SystemManager> hub;
    Ref<DistanceCheckUnvisible> hider;
};

TEST_F(DistanceHider, ItGoesForGoodOnceThePlayerIsFarButLooksOnlyOnItsSlot) {
    hub->cPos = {0, 0, 30 - 22.3f};  // 497 square metres: near enough.
    FrameOnSlot(2);
    EXPECT_TRUE(hider->Object().IsActiveSelf());

    hub->cPos = {0, 0, 30 - 22.4f};  // 501.8.
    FrameOnSlot(3);
    EXPECT_TRUE(hider->Object().IsActiveSelf()) << "not its slot";
    FrameOnSlot(2);
    EXPECT_FALSE(hider->Object().IsActiveSelf());

    hub->cPos = {0, 0, 30};
    FrameOnSlot(2);
    EXPECT_FALSE(hider->Object().IsActiveSelf()) << "nothing here brings it back";
}

}  // namespace
}  // namespace kiramo
