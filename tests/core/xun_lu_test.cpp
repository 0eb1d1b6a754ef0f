/*
 * Lets a wanderer roam a small baked floor for 900 frames and measures how far it moves and how
 * long it rests. Whether the animator is enabled tells the two apart: on while walking, off while
 * resting.
 */
#include "core/utilities/xun_lu.h"

#include "platform/navigation/walk_mesh.h"
#include "platform/physics/collider.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using Wandering = EngineTest;

TEST_F(Wandering, WalksAndRestsInTurnAndIsAnimatedOnlyOnTheWay) {
    // One unit thick and centred at -0.5, so its top lies at height 0, where the body stands.
    SceneObject& floor = SceneObject::Create("floor", {0, -0.5f, 0});
    floor.Add<Collider>(BoxShape{{20, 1, 20}});
    floor.Add<WalkMesh>().Bake({floor});

    const auto set = std::make_shared<AnimationSet>();
    set->AddState(AnimationLayer::Base, "walk", std::make_shared<Clip>(1.0f, Clip::Ending::Loop));
    SceneObject& body = SceneObject::Create("wanderer");
    const AnimationPlayer& animator = body.Add<AnimationPlayer>(set);
    body.Add<PathAgent>();
    XunLu& wanderer = body.Add<XunLu>();
    // Equal limits leave no room for chance: each rest lasts one second, about thirty frames.
    wanderer.minWaitTime = wanderer.maxWaitTime = 1;

    std::vector<int> restLengths;
    float walked = 0, slidWhileFrozen = 0;
    for (int frame = 0, resting = 0; frame < 900; ++frame) {
        const Vec3 before = body.transform.Position();
        RunFrames();
        (animator.IsEnabled() ? walked : slidWhileFrozen) += glm::distance(before, body.transform.Position());
        // A rest is recorded when the animator comes back on, so one still running at the last
        // frame is left out.
        if (!animator.IsEnabled())
            ++resting;
        else if (resting > 0)
            restLengths.push_back(std::exchange(resting, 0));
    }
    EXPECT_GT(walked, 30);
    // A little movement is allowed after the animator has stopped, up to a twentieth of the
    // distance walked.
    EXPECT_LT(slidWhileFrozen, 0.05f * walked);
    EXPECT_GE(restLengths.size(), 3u);
    EXPECT_THAT(restLengths, testing::Each(testing::Ge(29))) << "a second at each stop";
    EXPECT_THAT(restLengths, testing::Contains(testing::Le(31)));
}

}  // namespace
}  // namespace kiramo
