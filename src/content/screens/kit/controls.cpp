/*
 * Puts together the controls a player works: buttons, toggles, sliders, dropdowns, text fields and
 * gauges. Each function adds an object under the parent, builds its look from pictures, captions
 * and icons, and then hands those parts to the component that runs the control. A new part
 * therefore has to be both created and assigned. Values and options are set last, once the parts
 * they may affect are in place.
 */
#include "content/screens/kit/controls.h"

#include "content/screens/kit/containers.h"
#include "content/screens/kit/skins.h"
#include "platform/ui/canvas.h"

namespace kiramo::Widgets {

namespace {
const Vec2 kFieldSize{200, Theme::kTouchHeight};
const Vec2 kSwitchSize{52, 28};
constexpr float kTextInset = 14;
/// Text sits in the middle of a key's face, above its lip.
constexpr Insets kKeyInsets{10, 3, 10, 0};
// Above the dialogs, whose canvases sort at 10 by default, so that a list opened inside one is not
// hidden by it.
constexpr int kOverEverything = 1000;

Color FaceColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return Theme::kSky;
        case ButtonStyle::Accent: return Theme::kPink;
        case ButtonStyle::Danger: return Theme::kCoral;
        default: return Theme::kMist;
    }
}

SceneObject& AddSwitch(SceneObject& toggle, bool on) {
    SceneObject& track =
        AddPicture(toggle, on ? "On" : "Off", Skins::Pill(), on ? Theme::kMint : Theme::kGroove, kSwitchSize).Object();
    Of(track).Dock(Anchor::kRight, {-2, 0});
    // The knob is 28 - 2 = 26 across and sits 1 unit from the end, which leaves an even rim of 1
    // around it.
    Of(AddPicture(track, "Knob", Skins::Knob(), kWhite, Vec2{kSwitchSize.y - 2}))
        .Dock(on ? Anchor::kRight : Anchor::kLeft, {on ? -1 : 1, 0});
    return track;
}

SceneObject& AddField(SceneObject& parent, std::string name) {
    SceneObject& field = AddBox(parent, std::move(name), kFieldSize);
    const Ref<Layout> layout = parent.Get<Layout>();
    // Growing is for rows alone, where it widens the field; in a column it would stretch the
    // height instead. A parent without a Layout also gives 0, and the field keeps its width of
    // 200.
    Of(field).grow = layout && layout->flow == Layout::Flow::Row ? 1 : 0;
    return field;
}

/// A level stripe through the middle of its parent.
SceneObject& AddStripe(SceneObject& parent, std::string name, const Color& color, const Vec2& size) {
    Widget& stripe = Of(AddPicture(parent, std::move(name), Skins::Pill(), color, size));
    // Anchored to both sides, the stripe follows its parent's width, and the width in `size` is
    // added to that span; a negative one shortens it.
    stripe.anchorMin = Anchor::kLeft;
    stripe.anchorMax = Anchor::kRight;
    return stripe.Object();
}

void AddDropdownList(Dropdown& dropdown, int rowsShown) {
    constexpr float kPadding = 10, kRowGap = 4;
    SceneObject& popup = dropdown.Object().AddChild("List");
    popup.SetActive(false);
    popup.Add<Canvas>().sortOrder = kOverEverything;
    dropdown.list = popup;

    // A button over the whole screen, so that a touch anywhere off the list closes it. It must be
    // added before the sheet, or it would lie over the options and take their touches.
    Button& outside = AddBox(popup, "Outside").Add<Button>();
    Of(outside).Fill().area = Widget::Area::Screen;
    outside.keys = {"Escape"};
    outside.clicked.Bind(dropdown, &Dropdown::Close);

    SceneObject& panel = AddPanel(popup, "Sheet", {});
    panel.Get<Layout>()->padding = Insets::All(kPadding);
    // The sheet hangs from its top left corner, 4 units below the bottom edge, and the two bottom
    // anchors set its width, its own being 0.
    Widget& widget = Of(panel).Dock(Anchor::kTopLeft, {0, -kRowGap});
    widget.anchorMin = Anchor::kBottomLeft;
    widget.anchorMax = Anchor::kBottomRight;
    widget.staysOnScreen = true;

    // Each row brings its gap, less the one after the last: three rows need three heights and two
    // gaps. Any further options are reached by scrolling.
    const List list = AddList(panel, "Options", {0, rowsShown * (Theme::kTouchHeight + kRowGap) - kRowGap});
    list.content.Get<Layout>()->spacing = kRowGap;
    dropdown.rowPattern = AddButton(list.content, "Option", "");
    // The pattern has no caption and is not an option itself, so it stays hidden among the real
    // rows.
    dropdown.rowPattern->Object().SetActive(false);
    dropdown.chosenTint = Color::Hex(0xFFD6DC);
}
}  // namespace

Button& AddButton(SceneObject& parent, std::string name, std::string caption, ButtonStyle style, float width) {
    Picture& face = AddPicture(parent, std::move(name), Skins::Key(), FaceColor(style), {width, Theme::kTouchHeight});
    AddCaption(face.Object(), std::move(caption), Theme::kButtonText,
               style == ButtonStyle::Plain ? Theme::kInk : kWhite, kKeyInsets);
    Button& button = face.Object().Add<Button>();
    button.picture = face;
    return button;
}

Picture& AddRoundFace(SceneObject& object, Icon icon, const Color& color, float diameter) {
    // The order makes the layers: rim, face, icon. At a diameter of 64 the rim is 67.84 across and
    // the face 55.04, which leaves a white ring 6.4 wide. The rim thus reaches slightly past the
    // object's own box.
    AddPicture(object, "Rim", Skins::Knob(), kWhite, Vec2{diameter * 1.06f});
    Picture& face = AddPicture(object, "Face", Skins::RoundFace(), color, Vec2{diameter * 0.86f});
    AddIcon(object, icon, diameter * 0.55f);
    return face;
}

Button& AddIconButton(SceneObject& parent, std::string name, Icon icon, const Color& color, float diameter) {
    Button& button = AddBox(parent, std::move(name), Vec2{diameter}).Add<Button>();
    button.picture = AddRoundFace(button.Object(), icon, color, diameter);
    return button;
}

Toggle& AddToggle(SceneObject& parent, std::string name, std::string caption, bool on) {
    SceneObject& object = AddBox(parent, std::move(name), {260, Theme::kTouchHeight});
    // The right inset keeps a long caption from running under the switch.
    AddCaption(object, std::move(caption), Theme::kBodyText, Theme::kInk, {.right = kSwitchSize.x + Theme::kGap});
    Toggle& toggle = object.Add<Toggle>(on);
    // Both marks are docked at the same spot, one for each state.
    toggle.onMark = AddSwitch(object, true);
    toggle.offMark = AddSwitch(object, false);
    return toggle;
}

Slider& AddSlider(SceneObject& parent, std::string name, float value) {
    constexpr float kHandle = 32;
    // Half the handle's 32, taken off the parent's width: on a slider 200 wide the stripe is 184.
    // With an end margin of 16 the handle's centre runs from 16 to 184, so the stripe shows a
    // little beyond it at both ends.
    const Vec2 stripe{-kHandle / 2, 10};
    SceneObject& object = AddField(parent, std::move(name));
    AddStripe(object, "Track", Theme::kGroove, stripe);

    Slider& slider = object.Add<Slider>();
    slider.fill = AddStripe(object, "Fill", Theme::kPink, stripe);
    slider.handle = AddPicture(object, "Handle", Skins::Knob(), kWhite, Vec2{kHandle}).Object();
    AddPicture(*slider.handle, "Dot", Skins::Disc(), Theme::kPink, Vec2{kHandle / 2});
    slider.endMargin = kHandle / 2;
    // Comes after the fill, the handle and the margin, so that the first value finds them all set.
    slider.SetValue(value);
    return slider;
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, std::vector<std::string> options) {
    constexpr int kMostRowsShown = 5;
    SceneObject& object = AddField(parent, std::move(name));
    object.Add<Picture>(Skins::Key(), Theme::kMist);

    Dropdown& dropdown = object.Add<Dropdown>();
    dropdown.caption = AddCaption(object, "", Theme::kBodyText, Theme::kInk, {kTextInset, kKeyInsets.bottom, 40, 0});
    Of(AddIcon(object, Icon::Down, 18, Theme::kSky)).Dock(Anchor::kRight, {-kTextInset, 1});
    // No options still give a list one row high, and eight give five rows and scrolling. The count
    // is read here because the options are moved away just below.
    AddDropdownList(dropdown, std::clamp(static_cast<int>(options.size()), 1, kMostRowsShown));
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

TextField& AddTextField(SceneObject& parent, std::string name, std::string placeholder) {
    SceneObject& object = AddField(parent, std::move(name));
    object.Add<Picture>(Skins::Card());
    Of(AddPicture(object, "Edge", Skins::CardEdge(), Theme::kGroove)).Fill();

    TextStyle style = Theme::kBodyText;
    // The field holds a single line, so long text must not break onto a second.
    style.wraps = false;
    TextField& field = object.Add<TextField>();
    // Added before the placeholder, so that it is the first label below the field and counts as
    // its caption.
    field.label = AddCaption(object, "", style, Theme::kInk, Insets::Sides(kTextInset, 0));
    field.placeholder =
        AddCaption(object, std::move(placeholder), style, Theme::kSoftInk, Insets::Sides(kTextInset, 0)).Object();
    // Both labels start out as "Text"; the new name keeps a search by name from confusing them.
    field.placeholder->name = "Placeholder";
    field.caret = AddPicture(object, "Caret", nullptr, Theme::kPink, {2, 24}).Object();
    return field;
}

Slider& AddGauge(SceneObject& parent, std::string name, const Vec2& size, const Color& color) {
    SceneObject& object =
        AddPicture(parent, std::move(name), Skins::Pill(), Theme::kInk.WithAlpha(0.6f), size).Object();
    Slider& gauge = object.Add<Slider>();
    // A slider is used only for its fill. Disabled and without a handle, it takes no touches, yet
    // code can still set its value.
    gauge.SetEnabled(false);
    gauge.fill = Of(AddPicture(object, "Fill", Skins::Pill(), color)).Fill(Insets::All(2)).Object();
    gauge.SetValue(1);
    return gauge;
}

}  // namespace kiramo::Widgets
