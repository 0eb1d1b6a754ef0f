/*
 * Checks how text is broken into lines, shrunk, measured and drawn, and what happens when the
 * fonts are missing. Line breaks and characters are compared as painted images, while overflow and
 * box sizes are asked of widgets on the fixture's canvas. The last test starts its own engine,
 * because it needs a different font setup from the beginning.
 */
#include <cstdlib>

#include "platform/storage/files.h"
#include "platform/system/log.h"
#include "platform/ui/text_painting.h"
#include "platform/ui/ui_fixture.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widgets::Of;

using Lettering = UiTest;

/// In a box that is three kanji wide.
Image Painted(std::string_view text, bool wraps) {
    Image image(80, 100);
    // Three characters of 20 pixels take 60, with one to spare. The image is wider than the box,
    // so text that runs over still shows up in the comparison.
    PaintText(image, {{}, {61, 100}}, text, {.size = 20, .align = Anchor::kTopLeft, .wraps = wraps}, kWhite);
    return image;
}

TEST_F(Lettering, LinesBreakWhereAReaderExpects) {
    // Each text, wrapped, must look like its hand-broken twin. Blanks at a break vanish; a full
    // stop, a question mark or a long-vowel mark may not begin a line, nor an opening bracket end
    // one, so a neighbour moves down with it. A word stays whole unless it is wider than the box,
    // as with MMMMM.
    const std::pair<const char*, const char*> cases[] = {
        {"go to bed", "go to\nbed"},    {"big-top", "big-\ntop"},       {"ab   cdef", "ab\ncdef"},
        {"あいうえお", "あいう\nえお"}, {"あいう。え", "あい\nう。え"}, {"あい「う」", "あい\n「う」"},
        {"ラーメーン", "ラー\nメーン"}, {"你好吗？好", "你好\n吗？好"}, {"今日OK!", "今日\nOK!"},
        {"MMMMM", "MMM\nMM"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_TRUE(Painted(text, true) == Painted(lines, false)) << text;
        EXPECT_FALSE(Painted(text, true) == Painted(text, false)) << text;
    }
}

TEST_F(Lettering, EveryScriptHasItsOwnCharacters) {
    // No script uses this code point, so it gives the picture of a missing character to compare
    // with.
    const Image missing = Painted("\U0010FFF0", false);
    for (const char* character : {"A", "あ", "親", "开", "关", "￥", "Ｐ", "【", "→", "･"}) {
        EXPECT_FALSE(Painted(character, false) == missing) << character;
        EXPECT_FALSE(Painted(character, false) == Painted(" ", false)) << character;
    }
}

TEST_F(Lettering, TextOverflowsOnlyWhenShrinkingCannotSaveIt) {
    Label& label = Widgets::AddBox(canvas, "box", {100, 25}).Add<Label>("あいうえお", TextStyle{.size = 20});
    EXPECT_THAT(Ui::OverflowingTexts(), IsEmpty());
    label.text = "あいうえおか";
    EXPECT_THAT(Ui::OverflowingTexts(), ElementsAre(label.text));
    // Six characters need 120 units at size 20, but 96 at size 16, which fits the 100.
    label.style.minSize = 16;
    EXPECT_THAT(Ui::OverflowingTexts(), IsEmpty());

    label.text = "Extraordinarily";
    // More height cannot help a single word that is too wide even at size 16.
    Of(label).size.y = 200;
    EXPECT_THAT(Ui::OverflowingTexts(), ElementsAre(label.text));
    // Far off the screen, it is neither visible nor reported.
    Of(label).position = {-6000, -2000};
    EXPECT_THAT(Ui::OverflowingTexts(), IsEmpty());
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
}

TEST_F(Lettering, ABubbleGrowsWithItsTextAndThenWrapsIt) {
    SceneObject& bubble = Widgets::AddColumn(canvas, "bubble");
    bubble.Get<Layout>()->padding = Insets::All(10);
    Of(bubble).maxWidth = 120;
    Label& label = Widgets::AddLabel(bubble, "line", "あいう", {.size = 20});
    // 3 x 20 + 2 x 10 = 80 wide, and one line of 25 + 20 = 45 high. Below, seven characters need
    // 160, so the limit of 120 leaves room for five on a line: 2 x 25 + 20 = 70.
    EXPECT_THAT(PlacementOf(bubble).size, IsNear(Vec2{80, 45}, 0.1f));
    label.text = "あいうえおかき";
    EXPECT_THAT(PlacementOf(bubble).size, IsNear(Vec2{120, 70}, 0.1f));
    EXPECT_THAT(Ui::OverflowingTexts(), IsEmpty());
}

TEST_F(Lettering, ALongTextInARowWrapsRatherThanPushItsNeighboursOut) {
    SceneObject& row = Widgets::AddRow(Widgets::AddPanel(canvas, "panel", {300, 0}), "row");
    Label& label = Widgets::AddLabel(row, "name", "Ride every one of the rides at the fairground in a single day");
    const Button& button = AddButton(row, "go");
    for (const float grow : {0, 1}) {
        Of(label).grow = grow;
        EXPECT_NEAR(Ui::ScreenRect(button).max.x, RectOf(row).max.x, 0.1f);
        EXPECT_THAT(Ui::OverflowingTexts(), IsEmpty());
    }
}

TEST(MissingFont, TheGameDoesNotStartAndNamesThePackage) {
    const TemporaryFolder folder;
    const std::filesystem::path noFonts = folder.Path() / "fonts.conf";
    ASSERT_TRUE(WriteFile(noFonts, "<fontconfig><cachedir>" + folder.Path().string() + "</cachedir></fontconfig>"));
    // This setup names no font folder. It must be in place before the Engine is built and taken
    // away afterwards, or later tests in the same process would find no fonts.
    setenv("FONTCONFIG_FILE", noFonts.c_str(), true);
    EXPECT_THAT([&] { Engine({.dataFolder = folder.Path()}); },
                testing::ThrowsMessage<MissingRequirement>(testing::HasSubstr("fonts-noto-cjk")));
    unsetenv("FONTCONFIG_FILE");
}

}  // namespace
}  // namespace kiramo
