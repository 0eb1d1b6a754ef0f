/*
 * Checks how ItemSub hides and restores an object's children: without a CoverObj both removals
 * change nothing, and once it is set each removal hides one side and ResetCover shows everything
 * again.
 */
#include "conversation/item_sub.h"

#include "support/fixtures.h"

namespace kiramo {
namespace {

using Items = EngineTest;

TEST_F(Items, ACupLosesItsContentsAndGetsThemBack) {
    ItemSub& coffee = SceneObject::Create("CoffeeBlack").Add<ItemSub>();
    SceneObject& contents = coffee.Object().AddChild("coffee");
    SceneObject& steam = coffee.Object().AddChild("steam");
    SceneObject& cup = coffee.Object().AddChild("cup");
    const auto shown = [&] { return std::tuple(contents.IsActiveSelf(), steam.IsActiveSelf(), cup.IsActiveSelf()); };

    coffee.RemoveNoneCover();
    coffee.RemoveCover();
    EXPECT_EQ(shown(), std::tuple(true, true, true)) << "without a cover nothing changes";

    // With the cup as cover, RemoveNoneCover hides its two siblings and RemoveCover hides the cup.
    coffee.CoverObj = cup;
    coffee.RemoveNoneCover();
    EXPECT_EQ(shown(), std::tuple(false, false, true));
    coffee.ResetCover();
    EXPECT_EQ(shown(), std::tuple(true, true, true));
    coffee.RemoveCover();
    EXPECT_EQ(shown(), std::tuple(true, true, false));
}

}  // namespace
}  // namespace kiramo
