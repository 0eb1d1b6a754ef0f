/*
 * Puts the on-foot touch controls on screens of 4:3, 16:9 and 20:9 and measures every control the
 * UI shows apart from the look pad. Each size is set first and frames are run before any rectangle
 * is read, because the layout has to follow the new screen. The rectangles already measured at
 * that size are kept, so each control is compared with those before it and every pair is met once.
 */
#include "content/screens/hud/touch_layer.h"

#include "platform/system/screen.h"
#include "platform/ui/inspect.h"
#include "platform/ui/look_pad.h"
#include "platform/ui/touch_button.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::IsEmpty;

class TouchLayerTest : public EngineTest {
protected:
    TouchLayer layer = BuildTouchLayer(SceneObject::Create("Hud"));
};

TEST_F(TouchLayerTest, OnFootEveryButtonIsWholeOnScreenLargeEnoughAndClearOfTheOthersFromFourByThreeToTwentyByNine) {
    for (const auto& [width, height] : {std::pair{800, 600}, {1024, 576}, {1600, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::SetSize(width, height);
        RunFrames();
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        std::vector<std::pair<std::string, Rect>> placed;
        for (const Ref<Control>& control : Ui::ShownControls()) {
            // Left out of all the checks, so the buttons may lie on the look pad.
            if (control.Get() == layer.lookPad.Get()) continue;
            const Rect rect = Ui::ScreenRect(*control);
            const std::string& name = control->Object().name;
            EXPECT_EQ(rect.Intersection(screen), rect) << name << " runs off the screen";
            // Screen pixels divided by pixels per unit give the height in UI units, so the limit
            // of 44 means the same at each resolution.
            EXPECT_GE(rect.Size().y / Ui::PixelsPerUnit(*control), 44 - 1e-3f) << name << " is too small to touch";
            EXPECT_TRUE(Ui::TouchPoint(*control)) << name << " cannot be reached";
            for (const auto& [other, otherRect] : placed) {
                const Rect overlap = rect.Intersection(otherRect);
                // Both sides must be positive: buttons that only share an edge overlap by a width
                // or height of 0 and pass.
                EXPECT_FALSE(overlap.Size().x > 0 && overlap.Size().y > 0) << name << " lies on " << other;
            }
            placed.emplace_back(name, rect);
        }
        // Without a lower bound, a layer that showed nothing would pass the loop above unchecked.
        EXPECT_GE(placed.size(), 12u);
        EXPECT_THAT(Ui::OverflowingTexts(), IsEmpty());
    }
}

}  // namespace
}  // namespace kiramo
