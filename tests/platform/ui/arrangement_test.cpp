/*
 * Checks where widgets land in pixels under anchors, scale, turn, layouts, canvas order and world
 * anchors. The tests build a small tree, change a size or a transform, and ask for rectangles or
 * visible texts without running a frame in between. On the fixture's 1920 x 1080 screen one unit
 * is two pixels.
 */
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/world_anchor.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widgets::AddBox;
using Widgets::Of;

using Placing = UiTest;

TEST_F(Placing, WidgetsKeepToTheirCornersOfTheSafeAreaOnEveryScreen) {
    const SceneObject& corner = Of(AddBox(canvas, "corner", {60, 40})).Pin(Anchor::kBottomRight, {-100, 50}).Object();
    const SceneObject& sheet = Of(AddBox(canvas, "sheet")).Fill({10, 20, 30, 40}).Object();
    const Picture& backdrop = Widgets::AddBackdrop(canvas);
    // The scale is the smaller ratio to 960 x 540: 480 / 960 = 0.5 against 360 / 540 = 0.67, and
    // 1080 / 540 = 2 against 2400 / 960 = 2.5.
    for (const auto& [width, height, scale] : {std::tuple{480, 360, 0.5f}, {960, 540, 1}, {2400, 1080, 2}}) {
        Screen::SetSize(width, height);
        Screen::SetSafeInsets({8, 0}, {16, 0});
        const Vec2 left{8, 0}, right(width - 16, 0), topRight(width - 16, height);
        EXPECT_THAT(RectOf(corner), IsRect(right + Vec2(-130, 30) * scale, right + Vec2(-70, 70) * scale));
        EXPECT_THAT(RectOf(sheet), IsRect(left + Vec2(10, 20) * scale, topRight - Vec2(30, 40) * scale));
        EXPECT_THAT(RectOf(backdrop.Object()), IsRect(Vec2{}, Screen::Size()));
    }
}

TEST_F(Placing, ScaleAndTurnCarryChildrenAndTouchesAboutThePivot) {
    SceneObject& arm = AddBox(canvas, "arm", {200, 44});
    Of(arm).pivot = Anchor::kLeft;
    Button& tip = AddButton(arm, "tip");
    Of(tip).Dock(Anchor::kRight);
    arm.transform.SetLocalEuler({0, 0, 90});
    arm.transform.SetLocalScale(Vec3{0.5f});
    // The arm's left end stays at the screen's centre. At two pixels to the unit and half scale
    // its 200 units reach from 540 up to 740, and its 44 units span 938 to 982.
    EXPECT_THAT(Ui::ScreenRect(tip), IsRect(Vec2(938, 580), Vec2(982, 740)));
    // The tip would lie here if the arm were not turned, so this tap must miss.
    Tap({1100, 540});
    Tap({960, 730});
    EXPECT_THAT(Heard(), ElementsAre("tip"));

    Of(tip).MoveToPixel({300, 200});
    EXPECT_THAT(Ui::ScreenRect(tip), IsRect(Vec2(278, 40), Vec2(322, 200)));
    arm.transform.SetLocalScale({});
    EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
    EXPECT_FALSE(Ui::TouchPoint(tip));
}

TEST_F(Placing, LayoutsSkipHiddenChildrenAndSizeToTheRest) {
    Screen::SetSize(960, 540);
    SceneObject& box = AddBox(canvas, "box", {100, 0});
    Of(box).Dock(Anchor::kBottomLeft).fitHeight = true;
    Layout& layout = box.Add<Layout>(Layout::Flow::Column, 10, Insets::All(5));
    layout.cellSize = {30, 20};
    SceneObject& first = AddBox(box, "first", {20, 20});
    AddBox(box, "hidden", {500, 500}).SetActive(false);
    Of(AddBox(box, "middle", {10, 10})).grow = 1;
    SceneObject& last = AddBox(box, "last", {20, 30});

    // Column: 20 + 10 + 30, two gaps of 10 and the padding make the box 90 high. Row: the 20 spare
    // units go to the middle child, so the last ends at 95. Grid: two columns share 90 - 10, so
    // the cells widen from 30 to 40 and the last child starts a second line.
    const std::tuple<Layout::Flow, Vec2, Vec2, Vec2, Vec2> cases[] = {
        {Layout::Flow::Column, {5, 65}, {95, 85}, {5, 5}, {95, 35}},
        {Layout::Flow::Row, {5, 5}, {25, 35}, {75, 5}, {95, 35}},
        {Layout::Flow::Grid, {5, 35}, {45, 55}, {5, 5}, {45, 25}},
    };
    for (const auto& [flow, firstMin, firstMax, lastMin, lastMax] : cases) {
        layout.flow = flow;
        EXPECT_THAT(RectOf(first), IsRect(firstMin, firstMax));
        EXPECT_THAT(RectOf(last), IsRect(lastMin, lastMax));
    }
}

TEST_F(Placing, CanvasesStackByOrderThenAgeAndNestedOnesAddUp) {
    const auto add = [](SceneObject& object, int order) {
        object.Add<Canvas>().sortOrder = order;
        Widgets::AddLabel(object, "label", object.name);
    };
    SceneObject& older = SceneObject::Create("older");
    add(older.AddChild("lifted"), 2);
    add(older.AddChild("inline"), 0);
    add(older, 3);
    add(SceneObject::Create("newer"), 3);
    add(SceneObject::Create("low"), 2);
    // Switching it off and on must not make it younger than "newer", which has the same order.
    older.SetActive(false);
    older.SetActive(true);
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("low", "inline", "older", "newer", "lifted"));
}

TEST_F(Placing, AWorldAnchoredWidgetShowsOnlyWhileItsPlaceIsInFrontAndNear) {
    SceneObject& eye = SceneObject::Create("eye");
    eye.tag = "MainCamera";
    const Camera& camera = eye.Add<Camera>();
    SceneObject& seat = SceneObject::Create("seat", {2, 0, 10});
    SceneObject& mark = Widgets::AddLabel(canvas, "mark", "My seat").Object();
    WorldAnchor& anchor = mark.Add<WorldAnchor>();
    anchor.target = seat.transform;
    anchor.offset = kUp;
    anchor.maxDistance = 20;
    anchor.fullSizeDistance = 5;
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("My seat"));
    EXPECT_THAT(RectOf(mark).Center(), IsNear(Vec2{camera.WorldToScreen({2, 1, 10})}, 0.1f));
    // A depth of 10 is twice the full-size distance, so two pixels to the unit become one. The
    // straight-line distance, about 10.2, would not give exactly 1.
    EXPECT_FLOAT_EQ(PlacementOf(mark).PixelsPerUnit(), 1);

    for (const float z : {-10, 30}) {
        seat.transform.SetPosition({0, 0, z});
        EXPECT_THAT(Ui::VisibleTexts(), IsEmpty());
    }
}

}  // namespace
}  // namespace kiramo
