/*
 * Checks the widget kit's dialog and icons. The first test fills one large dialog with each kind
 * of row, then measures it on three screens, and ends by closing it from the keyboard. The second
 * paints the icons into small images and compares their pixels, with no screen involved.
 */
#include "platform/ui/ui_fixture.h"

namespace kiramo {
namespace {

using WidgetKit = UiTest;

TEST_F(WidgetKit, TheLargestDialogFitsEveryScreenAndAllOfItCanBeTouched) {
    const Widgets::Dialog dialog = Widgets::AddDialog(SceneObject::Create("dialog"), "Settings 設定", {920, 510});
    dialog.close.clicked.Bind(listener, &Listener::Hear, "close");
    SceneObject& list = Widgets::AddList(dialog.body, "list").content;
    Widgets::AddToggle(list, "toggle", "Shadows");
    Widgets::AddSlider(Widgets::AddFormRow(list, "Music"), "slider");
    Widgets::AddDropdown(Widgets::AddFormRow(list, "View distance"), "dropdown", {"Near", "Far"});
    Widgets::AddTextField(Widgets::AddFormRow(list, "Name"), "field", "Your name");
    SceneObject& grid = Widgets::AddGrid(list, "places", {120, 44});
    // Sixty cells make the list long, so that scrolling is part of the test.
    for (int place = 0; place < 60; ++place) Widgets::AddButton(grid, "place", "Convenience Store");
    Widgets::AddIconButton(Widgets::AddRow(dialog.body, "row"), "next", Icon::Right);

    for (const auto& [width, height] : {std::pair{800, 600}, {1280, 720}, {2340, 1080}}) {
        Screen::SetSize(width, height);
        const Rect panel = RectOf(dialog.panel);
        EXPECT_EQ(panel.Intersection(Screen::SafeArea()), panel);
        for (const Ref<Control>& control : Ui::ShownControls()) {
            SCOPED_TRACE(control->Object().Path());
            // A row can lie outside the visible part of the list, so it is brought into view
            // before its touch point is asked for.
            Ui::ScrollIntoView(*control);
            EXPECT_TRUE(Ui::TouchPoint(*control));
            EXPECT_GT(Ui::ScreenRect(*control).Size().y / Ui::PixelsPerUnit(*control), 43.9f);
        }
        EXPECT_THAT(Ui::OverflowingTexts(), testing::IsEmpty());
    }
    // Escape must reach the same signal as the close button, which was bound to "close" above, and
    // must fire it exactly once.
    Strike("Escape");
    EXPECT_THAT(Heard(), testing::ElementsAre("close"));
}

TEST(Icons, EachIsUnlikeTheOthersAndLiesWithinItsSquare) {
    constexpr int kSide = 48;
    std::vector<Image> seen;
    for (int icon = 0; icon < kIconCount; ++icon) {
        Image image(kSide, kSide);
        SpriteOf(Icon{icon})->paint(image);
        int inked = 0, cutOff = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                inked += image.At(x, y).a == 255;
                // With a side of 48, x % 47 is 0 only at 0 and 47, so this counts opaque pixels on
                // the outermost ring, where a drawing would be cut off.
                cutOff += image.At(x, y).a == 255 && (x % (kSide - 1) == 0 || y % (kSide - 1) == 0);
            }
        }
        // 48 * 48 / 12 is 192, so an icon needs at least 193 fully opaque pixels; half-transparent
        // edges do not count.
        EXPECT_GT(inked, kSide * kSide / 12) << "icon " << icon;
        EXPECT_EQ(cutOff, 0) << "icon " << icon;
        // Looked up before it is added, so an icon is never compared with itself.
        EXPECT_EQ(std::ranges::count(seen, image), 0) << "icon " << icon;
        seen.push_back(image);
    }
}

}  // namespace
}  // namespace kiramo
