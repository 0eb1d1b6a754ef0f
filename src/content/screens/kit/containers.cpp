/*
 * Builds the containers that hold a screen's content, from canvases and sheets to titled dialogs,
 * rows, columns, grids and scrolling lists. A Widget places each object in its parent, and a
 * Layout on the container arranges the children. The larger pieces are made from the smaller: a
 * dialog is a canvas, a backdrop and a titled panel, and a list is a scroll view around a column.
 * The order of creation counts, because later siblings lie over earlier ones. The structs returned
 * hold references into the scene, so they serve only while those objects exist.
 */
#include "content/screens/kit/containers.h"

#include "content/screens/kit/controls.h"
#include "content/screens/kit/skins.h"
#include "platform/ui/canvas.h"

namespace kiramo::Widgets {

namespace {
constexpr float kTitleHeight = 54;
constexpr float kBarWidth = 20;

SceneObject& AddFitted(SceneObject& parent, std::string name, Layout::Flow flow) {
    SceneObject& box = AddBox(parent, std::move(name));
    box.Add<Layout>(flow, Theme::kGap);
    // A grid's width is not taken from its content; AddGrid starts it at one cell, and AddGridList
    // stretches it across the list.
    Of(box).fitWidth = flow != Layout::Flow::Grid;
    Of(box).fitHeight = true;
    return box;
}

/// Behind a panel's content, whatever its layout.
Picture& AddUnderlay(SceneObject& panel, std::string name, SpritePtr sprite, const Color& color, const Insets& insets) {
    Picture& picture = AddPicture(panel, std::move(name), std::move(sprite), color);
    // Without this the column would stack the picture as one more item instead of leaving it
    // behind them all.
    Of(picture).Fill(insets).ignoresLayout = true;
    return picture;
}

ScrollBar& AddScrollBar(ScrollView& view) {
    SceneObject& object = AddBox(view.Object(), "Scroll Bar", {kBarWidth, 0});
    // With the lower anchor moved to the bottom corner, the bar spans the view's full height, to
    // which its own height of 0 adds nothing.
    Of(object).Dock(Anchor::kTopRight).anchorMin = Anchor::kBottomRight;
    // The bar takes 20 units for the finger but shows a slimmer strip: an inset of 20 - 8 = 12
    // leaves 8 visible.
    const Insets slim{.left = kBarWidth - 8};
    Of(AddPicture(object, "Track", Skins::Pill(), Theme::kMist)).Fill(slim);

    ScrollBar& bar = object.Add<ScrollBar>();
    bar.view = view;
    bar.thumb = Of(AddPicture(object, "Thumb", Skins::Pill(), Theme::kSky)).Fill(slim).Object();
    return bar;
}
}  // namespace

SceneObject& MakeCanvas(SceneObject& object, int sortOrder) {
    object.Add<Canvas>().sortOrder = sortOrder;
    object.Add<Widget>().Fill().area = Widget::Area::SafeArea;
    return object;
}

Picture& AddBackdrop(SceneObject& canvas) {
    Picture& backdrop = AddPicture(canvas, "Backdrop", nullptr, Theme::kBackdrop);
    backdrop.blocksTouches = true;
    // MakeCanvas keeps to the safe area, so the backdrop must ask for the whole screen to dim the
    // margins too.
    Of(backdrop).Fill().area = Widget::Area::Screen;
    return backdrop;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Vec2& size) {
    SceneObject& panel = AddBox(parent, std::move(name), size);
    Of(panel).fitHeight = true;
    panel.Add<Layout>(Layout::Flow::Column, Theme::kGap, Insets::All(Theme::kMargin));
    // Negative insets push the shadow out past the sheet on every side. It is added before the
    // sheet, which therefore covers its middle.
    Of(AddUnderlay(panel, "Shadow", Skins::PanelShadow(), Theme::kInk.WithAlpha(0.35f),
                   Insets::All(-Skins::kShadowReach)))
        .position.y = -3;
    // Stops touches between the children from reaching what lies beneath, such as the screen-wide
    // closing button behind a dropdown's list.
    AddUnderlay(panel, "Sheet", Skins::Panel(), Theme::kPaper, {}).blocksTouches = true;
    return panel;
}

Dialog AddTitledPanel(SceneObject& parent, std::string title, const Vec2& size, const Color& color) {
    SceneObject& panel = AddPanel(parent, "Panel", size);
    Layout& layout = *panel.Get<Layout>();
    // The panel's own margin and gap go, so that the title bar meets the edges; the body brings
    // the margin back for its content.
    layout.padding = {};
    layout.spacing = 0;

    SceneObject& bar = AddPicture(panel, "Title Bar", Skins::TitleBar(), color, {0, kTitleHeight}).Object();
    Label& label = AddCaption(bar, std::move(title), Theme::kTitleText, kWhite, Insets::Sides(kTitleHeight + 6, 0));
    Button& close = AddIconButton(bar, "Close", Icon::Close, Theme::kPink);
    close.keys = {"Escape"};
    Of(close).Dock(Anchor::kRight, {-Theme::kGap, 0});

    SceneObject& body = AddColumn(panel, "Body");
    body.Get<Layout>()->padding = Insets::All(Theme::kMargin);
    Of(body).grow = 1;
    return {panel, label, close, body};
}

Dialog AddDialog(SceneObject& object, std::string title, const Vec2& size, int sortOrder, const Color& color) {
    // The canvas comes first, then the backdrop, then the panel, which has to lie above the
    // backdrop to be touched.
    AddBackdrop(MakeCanvas(object, sortOrder));
    return AddTitledPanel(object, std::move(title), size, color);
}

SceneObject& AddRow(SceneObject& parent, std::string name) {
    return AddFitted(parent, std::move(name), Layout::Flow::Row);
}

SceneObject& AddColumn(SceneObject& parent, std::string name) {
    return AddFitted(parent, std::move(name), Layout::Flow::Column);
}

SceneObject& AddGrid(SceneObject& parent, std::string name, const Vec2& cellSize) {
    SceneObject& grid = AddFitted(parent, std::move(name), Layout::Flow::Grid);
    grid.Get<Layout>()->cellSize = cellSize;
    Of(grid).size = cellSize;
    return grid;
}

SceneObject& AddSpacer(SceneObject& parent) {
    SceneObject& spacer = AddBox(parent, "Spacer");
    Of(spacer).grow = 1;
    return spacer;
}

SceneObject& AddFormRow(SceneObject& parent, std::string caption, float captionWidth) {
    // The row's name is built from a copy before the caption is moved into the label; the other
    // way round, the name could lose its text.
    SceneObject& row = AddRow(parent, caption + " Row");
    AddBox(row, "Caption", {captionWidth, Theme::kTouchHeight})
        .Add<Label>(std::move(caption), Theme::kBodyText, Theme::kInk);
    return row;
}

List AddList(SceneObject& parent, std::string name, const Vec2& size) {
    ScrollView& view = AddBox(parent, std::move(name), size).Add<ScrollView>();
    Of(view).grow = 1;

    SceneObject& content = AddColumn(view.Object(), "Content");
    // Anchored along the top and 20 units narrower than the view, the content leaves the bar's
    // strip free. Only its height still follows the items, and that is what scrolls.
    Widget& widget = Of(content).Dock(Anchor::kTopLeft).Resize({-kBarWidth, 0});
    widget.anchorMax = Anchor::kTopRight;
    widget.fitWidth = false;
    view.content = content;
    return {view, AddScrollBar(view), content};
}

List AddGridList(SceneObject& parent, std::string name, const Vec2& cellSize, const Vec2& size) {
    const List list = AddList(parent, std::move(name), size);
    Layout& layout = *list.content.Get<Layout>();
    // The content keeps the width AddList gave it, so only the flow and the cell size need
    // changing.
    layout.flow = Layout::Flow::Grid;
    layout.cellSize = cellSize;
    return list;
}

}  // namespace kiramo::Widgets
