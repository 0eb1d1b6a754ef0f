#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "content/town/town.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/inspect.h"
#include "play/playthrough.h"

// The names over the fair's gate and over the bear theatre's doors, as a player walking up to them sees them from the
// usual view behind her: under the row of round buttons along the top of the screen, not behind it.
namespace kiramo {
namespace {

/// The round buttons along the top of the screen, and the purse beside them.
constexpr const char* kTopRow[] = {"Setting", "Radar", "Trophy",   "Help",   "Camera",
                                   "Save",    "Item",  "TimePlus", "ADMoney"};

struct Approach {
    const char* board;  ///< The spot on the top edge of the name, facing the way it reads.
    float nearest, farthest;
};
/// From the gap in the fence to the ticket booths; from the middle of the spine across the forecourt.
constexpr Approach kApproaches[] = {{"Fairground/Name board", 14, 22}, {"Fairground/Bear show/Name board", 6, 10}};

struct Screen {
    int width, height;
};

class FairSignsPlay : public testing::TestWithParam<Screen> {
protected:
    FairSignsPlay() : play({.width = GetParam().width, .height = GetParam().height}) {}
    void SetUp() override {
        play.NewGame();
        play.Wait(1);
    }
    /// The lowest edge of the row along the top, in pixels up from the bottom of the screen.
    static float UnderTheTopRow() {
        float lowest = 1e9f;
        int found = 0;
        for (const Ref<Control>& control : Ui::ShownControls())
            if (std::ranges::find(kTopRow, control->Object().name) != std::end(kTopRow)) {
                lowest = std::min(lowest, Ui::ScreenRect(*control).min.y);
                ++found;
            }
        EXPECT_EQ(found, static_cast<int>(std::size(kTopRow))) << "every button of the top row is shown";
        return lowest;
    }
    Playthrough play;
};

TEST_P(FairSignsPlay, TheGatesAndTheTheatresNamesShowUnderTheTopButtonsAsOneWalksUp) {
    const float underTheRow = UnderTheTopRow();
    EXPECT_GT(underTheRow, GetParam().height * 0.8f) << "the row is along the top";
    for (const Approach& approach : kApproaches) {
        const Spot board = FindFirst<TownSpots>()->spots.At(approach.board);
        for (const float metres : {approach.nearest, (approach.nearest + approach.farthest) / 2, approach.farthest}) {
            SCOPED_TRACE(fmt::format("{} from {} m", approach.board, metres));
            const Vec3 stand = board.position + board.Forward() * metres;
            play.Place({stand.x, 0.3f, stand.z}, board.yaw + 180);
            play.Wait(1);
            const Vec3 top = Camera::Main()->WorldToScreen(board.position);
            ASSERT_GT(top.z, 0) << "ahead of the view";
            EXPECT_GT(top.x, 0);
            EXPECT_LT(top.x, static_cast<float>(GetParam().width));
            EXPECT_LT(top.y, underTheRow) << "the name's top edge is clear under the buttons";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FairSignsPlay, testing::Values(Screen{1024, 576}, Screen{800, 600}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace kiramo
