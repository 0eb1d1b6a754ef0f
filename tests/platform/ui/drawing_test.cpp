/*
 * Draws the canvas offscreen and compares single pixels with expected colours, for sliced sprites,
 * clipping, hue, button states and text. Each capture shows the widgets as they stand, so a
 * changed colour or sprite needs no frame, while input does need RunFrames to reach a button. The
 * black picture on the canvas gives the tests a known ground.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/loop.h"
#include "platform/ui/text_painting.h"
#include "platform/ui/ui_fixture.h"

namespace kiramo {
namespace {

using Widgets::Of;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("{:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    // The distance over red, green and blue together; alpha is not compared.
    return glm::length(Vec3{arg.r - color.r, arg.g - color.g, arg.b - color.b}) < 0.03f;
}

SpritePtr Plain(const Color& color) {
    return Sprite::FromImage(Image(1, 1, color));
}

/// One pixel to the unit, on black.
class UiDrawing : public UiTest {
protected:
    UiDrawing() : UiTest(EngineSettings::Output::Offscreen) {
        Screen::SetSize(960, 540);
        canvas.Add<Picture>(nullptr, kBlack);
    }

    // The pixel's y counts from the bottom, as the canvas does.
    Color Seen(const Vec2& pixel) {
        return engine->Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor();
    }
};

TEST_F(UiDrawing, SlicedCornersKeepTheirSizeAndListsClipAndHuesTurn) {
    Image frame(12, 12, kRed);
    for (int y = 4; y < 8; ++y)
        for (int x = 4; x < 8; ++x) frame.At(x, y) = Pixel::From(kBlue);
    const Widgets::List list = Widgets::AddList(canvas, "list", {300, 100});
    Of(list.view).Dock(Anchor::kBottomLeft, {100, 100});
    Picture& picture = Widgets::AddPicture(list.content, "frame", Sprite::FromImage(frame, {4}), kWhite, {0, 150});

    // The border keeps its 4 pixels at x = 102. Stretched with the rest it would be a third of the
    // width, and x = 150 would be red. The picture is 150 high in a list of 100, so its lower part
    // is cut off at y = 100: blue at 102, black at 98.
    EXPECT_THAT(Seen({102, 150}), Shows(kRed));
    EXPECT_THAT(Seen({150, 150}), Shows(kBlue));
    EXPECT_THAT(Seen({200, 102}), Shows(kBlue));
    EXPECT_THAT(Seen({200, 98}), Shows(kBlack));
    picture.hueShift = 120;
    EXPECT_THAT(Seen({102, 150}), Shows(kGreen));
}

TEST_F(UiDrawing, AButtonShowsItsStateBySpriteOrElseByShade) {
    Button& button = Widgets::AddButton(canvas, "button", "");
    button.picture->sprite = Plain(kWhite);
    button.picture->color = kWhite;
    button.tint = {1, 0.8f, 0.8f};
    EXPECT_THAT(Seen(Middle(button)), Shows(button.tint));
    button.tint = kWhite;
    RawInput::PointerDown(0, Middle(button));
    RunFrames();
    EXPECT_LT(Seen(Middle(button)).r, 0.85f);

    // Once there are sprites, they replace the shade: the second shows while pressed, the third
    // after the lift, the first under a hovering pointer and the last when the button is not
    // pressable.
    button.sprites = {Plain(kRed), Plain(kGreen), Plain(kBlue), Plain(kBlack)};
    EXPECT_THAT(Seen(Middle(button)), Shows(kGreen));
    Lift();
    EXPECT_THAT(Seen(Middle(button)), Shows(kBlue));
    RawInput::Hover(Middle(button));
    RunFrames();
    EXPECT_THAT(Seen(Middle(button)), Shows(kRed));
    button.pressable = false;
    EXPECT_THAT(Seen(Middle(button)), Shows(kBlack));
}

TEST_F(UiDrawing, TextStaysPixelSharpInOneBatchWhileTheAtlasGrowsAndStartsAfresh) {
    const TextStyle style{.size = 40, .align = Anchor::kBottomLeft, .outline = 2, .outlineColor = kRed};
    const Label& label = Widgets::AddBox(canvas, "label", {200, 60}).Add<Label>("学校へ", style);
    Of(label).Dock(Anchor::kBottomLeft);
    Image expected(200, 60, kBlack);
    // Painted straight into an image, this is what the drawn label must match pixel for pixel.
    PaintText(expected, {{}, {200, 60}}, label.text, style, kWhite);

    const auto blank = [](Image&) {};
    Picture& filler = Widgets::AddPicture(canvas, "filler", nullptr, kWhite, {700, 700});
    for (int round = 0; round < 8; ++round) {
        // A new sprite each round asks for another 700 x 700 pixels, 3.92 million over eight
        // rounds. The limit on the texture's height shows that old ones do not pile up, and the
        // label must look the same whenever room is made.
        filler.sprite = Sprite::Painted({1, 1}, blank);
        const Image seen = engine->Capture();
        for (int y = 0; y < expected.Height(); ++y)
            for (int x = 0; x < expected.Width(); ++x)
                ASSERT_THAT(seen.At(x, y).ToColor(), Shows(expected.At(x, y).ToColor())) << "round " << round;
        const Overlay overlay = UiLoop::Draw();
        ASSERT_EQ(overlay.batches.size(), 1);
        EXPECT_LT(overlay.batches[0].texture->Height(), 3000);
    }
}

}  // namespace
}  // namespace kiramo
