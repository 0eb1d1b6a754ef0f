/*
 * Plays the whole showroom through its own buttons and looks at the texts, poses and pictures that
 * result. Each test starts a fresh Playthrough, which registers the content and opens the scene,
 * so no state passes from one to the next. Waits are in seconds of play and leave room for the
 * walk, the fall or the message that a test is about.
 */
#include "showroom/showroom.h"

#include "platform/physics/physics_body.h"
#include "platform/render/emitter.h"
#include "platform/render/graphics.h"
#include "platform/scene/find.h"
#include "platform/system/folders.h"
#include "platform/ui/inspect.h"
#include "play/playthrough.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Where every object and particle is, to the bit.
std::vector<Mat4> Snapshot() {
    std::vector<Mat4> poses;
    // Inactive objects count too, for one that is hidden could still have moved. The order of the
    // walk is part of the comparison.
    WalkScene(Search::IncludeInactive, [&](const SceneObject& object) {
        poses.push_back(object.transform.LocalToWorld());
        return true;
    });
    for (const Ref<Emitter>& emitter : FindAll<Emitter>())
        for (const Emitter::Particle& particle : emitter->Particles()) poses.push_back(Compose(particle.position));
    return poses;
}

TEST(Showroom, TheWalkerClimbsTheStairAndComesBackAndBoxesLand) {
    Playthrough play({.registerContent = RegisterShowroom});
    const Transform& walker = FindByName("Walker")->transform;
    const PhysicsBody& box = *FindByName("Box(Clone)")->Get<PhysicsBody>();
    // Dropped from 3.2 on the first frame, it has hardly begun to fall.
    EXPECT_GT(box.GetTransform().Position().y, 3);

    // The way up is nearly 8 metres as the crow flies, which takes at least 5.6 seconds at 1.4 a
    // second.
    play.Wait(10);
    EXPECT_THAT(play.Texts(), Contains("Upstairs"));
    EXPECT_THAT(walker.Position(), IsNear(Vec3(4, 1.8f, 3.1f), 0.05f));
    // Half the box's edge of 0.6: it lies flat on the floor.
    EXPECT_NEAR(box.GetTransform().Position().y, 0.3f, 0.02f);
    EXPECT_TRUE(box.IsAsleep());

    play.Tap("Walk");
    play.Tap("Drop");
    play.Wait(10);
    EXPECT_THAT(play.Texts(), testing::IsSupersetOf({"Downstairs", "Boxes: 2"}));
    EXPECT_NEAR(walker.Position().y, 0, 0.02f);
}

TEST(Showroom, TheSameSeedAndInputsGiveTheSameRunDrawnOrNot) {
    const auto run = [](std::uint64_t seed, bool draw) {
        Playthrough play(
            {.draw = draw, .seed = seed, .width = 480, .height = 270, .registerContent = RegisterShowroom});
        // The photo button is the one thing that works only where something is drawn.
        FindByName("Photo")->SetActive(false);
        for (int round = 0; round < 4; ++round) {
            play.Tap("Drop");
            play.Tap("Drop");
            play.PlayAtRandom(round, 5);
        }
        // Thrown away on purpose. The undrawn run skips it and must still end in the same state,
        // which shows that drawing does not disturb play.
        if (draw) play.Picture();
        play.Wait(1);
        return std::tuple(play.State(), Snapshot(), draw ? play.Picture() : Image());
    };
    const auto [state, poses, picture] = run(7, true);
    EXPECT_TRUE(run(7, true) == std::tie(state, poses, picture));
    // Without drawing there is no picture to compare, so an empty one stands on both sides.
    EXPECT_TRUE(run(7, false) == std::tuple(state, poses, Image()));
    EXPECT_FALSE(std::get<1>(run(8, false)) == poses) << "another seed drops the boxes otherwise";
}

TEST(Showroom, APhotoGivesTheControlsBackAndSaysWhereItIs) {
    Playthrough play({.draw = true, .width = 480, .height = 270, .registerContent = RegisterShowroom});
    play.Tap("Photo");
    EXPECT_THAT(play.Controls(), Contains("Photo"));
    EXPECT_THAT(play.Texts(), Contains((DataFolder() / "pictures" / "photo-1.png").string()));
    play.Wait(6);
    EXPECT_THAT(play.Texts(), Not(Contains(HasSubstr("Photo saved"))));
}

TEST(Showroom, APhotoThatFailsGivesTheControlsBackToo) {
    Playthrough play({.registerContent = RegisterShowroom});
    play.Tap("Photo");
    // The tap has hidden the canvas, and with no drawing the photo has yet to fail.
    EXPECT_THAT(play.Controls(), IsEmpty());
    play.Wait(1.5f);
    EXPECT_THAT(play.Controls(), Contains("Photo"));
    EXPECT_THAT(play.Texts(), Not(Contains(HasSubstr("Photo saved"))));
}

TEST(Showroom, ANarrowRenderWidthCoarsensTheWorldAndLeavesThePanelSharp) {
    Playthrough play({.draw = true, .registerContent = RegisterShowroom});
    const Image full = play.Picture();
    Graphics::SetRenderWidth(320);
    const Image narrow = play.Picture();
    // Counts the pixels that differ in a strip 250 wide and 380 high, 95,000 in all. The strip
    // from 40 lies within the panel, the one from 600 over the world. No time passes between the
    // pictures, so the render width alone can change them.
    const auto changedPixels = [&](int left) {
        int changed = 0;
        for (int y = 100; y < 480; ++y)
            for (int x = left; x < left + 250; ++x) changed += full.At(x, y) != narrow.At(x, y);
        return changed;
    };
    EXPECT_EQ(changedPixels(40), 0);
    EXPECT_GT(changedPixels(600), 10000);
}

TEST(Showroom, NoTextIsCutOffFromFourByThreeToTwentyByNine) {
    for (const auto& [width, height] : {std::pair{800, 600}, {1024, 576}, {1600, 720}}) {
        const Playthrough play({.width = width, .height = height, .registerContent = RegisterShowroom});
        EXPECT_THAT(Ui::OverflowingTexts(), IsEmpty()) << width << "x" << height;
    }
}

}  // namespace
}  // namespace kiramo
