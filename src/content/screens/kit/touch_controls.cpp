/*
 * Builds the controls for play by touch out of pictures and then adds the component that reacts.
 * Sticks and pedals share AddStick and AddPedal, and the public functions set keys, axes and
 * place. The move stick, the wheel and the pedals draw on one set of keys, so the same keys walk
 * and drive.
 */
#include "content/screens/kit/touch_controls.h"

#include "content/screens/kit/controls.h"
#include "content/screens/kit/skins.h"
#include "platform/ui/layout.h"

namespace kiramo::Widgets {

namespace {
const DirectionKeys kMoveKeys{"A", "D", "S", "W"};
const DirectionKeys kLookKeys{"Left", "Right", "Down", "Up"};
const Vec2 kLeftThumb{124, 116};
constexpr float kLookStickGain = 30;

std::string ShortName(const std::string& key) {
    if (key == "Escape") return "Esc";
    if (key == "Return") return "Enter";
    // "Left Shift" becomes "Shift". The space in the test keeps the arrow key "Left" as it is.
    return key.starts_with("Left ") ? key.substr(key.find(' ') + 1) : key;
}

/// Gives a control its key, and a badge at the top right that shows it.
void AddShortcut(Control& control, const std::string& key) {
    // Without a key the control keeps the keys it has and gets no badge.
    if (key.empty()) return;
    control.keys = {key};
    SceneObject& badge = AddPicture(control.Object(), "Key", Skins::Pill(), Theme::kInk, {17, 17}).Object();
    badge.Add<Layout>(Layout::Flow::Row, 0, Insets::Sides(4, 0)).justify = 0.5f;
    // The badge widens with its text, so "Esc" fits where a single letter needs only 17.
    Of(badge).Pin(Anchor::kTopRight, {-6, -6}).fitWidth = true;
    AddLabel(badge, "Name", ShortName(key), {.size = 10, .bold = true, .wraps = false}, kWhite);
}

TouchStick& AddStick(SceneObject& parent, std::string name, float diameter, const Color& color) {
    SceneObject& object = AddPicture(parent, std::move(name), Skins::StickBase(), kWhite, Vec2{diameter}).Object();
    TouchStick& stick = object.Add<TouchStick>();
    // The stick holds the knob's object, and the coloured face is a child of the knob, so both
    // move as one.
    stick.knob = AddPicture(object, "Knob", Skins::Knob(), kWhite, Vec2{diameter * 0.44f}).Object();
    AddPicture(*stick.knob, "Face", Skins::RoundFace(), color, Vec2{diameter * 0.35f});
    return stick;
}

Pedal& AddPedal(SceneObject& parent, std::string name, Icon icon, const Color& color, const Vec2& size) {
    SceneObject& object = AddPicture(parent, std::move(name), Skins::Panel(), kWhite, size).Object();
    Of(AddPicture(object, "Face", Skins::Key(), color)).Fill(Insets::All(5));
    Of(AddIcon(object, icon, 40)).Dock(Anchor::kTop, {0, -13});
    constexpr float kTreadGap = 14, kIconRoom = 58;
    // Treads fill the height below the icon: a pedal 130 high has them at 20, 34, 48 and 62, one
    // 94 high only at 20 and 34.
    for (float y = 20; y < size.y - kIconRoom; y += kTreadGap)
        Of(AddPicture(object, "Tread", Skins::Pill(), kWhite.WithAlpha(0.55f), {size.x - 36, 6}))
            .Pin(Anchor::kBottom, {0, y});
    return object.Add<Pedal>();
}
}  // namespace

TouchButton& AddHudButton(SceneObject& parent, std::string name, const HudButton& look) {
    SceneObject& object = AddBox(parent, std::move(name), Vec2{look.diameter});
    AddRoundFace(object, look.icon, look.color, look.diameter);
    if (!look.caption.empty()) {
        TextStyle style = Theme::kHudText;
        style.size = 12;
        style.outline = 1.5f;
        Of(AddLabel(object, "Text", look.caption, style, kWhite)).Pin(Anchor::kBottom, {0, -2});
    }
    // The button comes after its face and caption, and AddShortcut after the button, since it
    // needs the control to hang the badge on.
    TouchButton& button = object.Add<TouchButton>(look.button);
    AddShortcut(button, look.key);
    return button;
}

TouchStick& AddMoveStick(SceneObject& parent, std::string name) {
    TouchStick& stick = AddStick(parent, std::move(name), 170, Theme::kSky);
    stick.directionKeys = kMoveKeys;
    Of(stick).Pin(Anchor::kBottomLeft, kLeftThumb);
    return stick;
}

TouchStick& AddLookStick(SceneObject& parent, std::string name) {
    TouchStick& stick = AddStick(parent, std::move(name), 130, Theme::kLilac);
    stick.xAxis = "Mouse X";
    stick.yAxis = "Mouse Y";
    // Unlike the move stick, this one is not pinned here, so the caller has to place it.
    stick.gain = kLookStickGain;
    stick.directionKeys = kLookKeys;
    return stick;
}

LookPad& AddLookPad(SceneObject& parent, std::string name) {
    LookPad& pad = AddBox(parent, std::move(name)).Add<LookPad>();
    pad.directionKeys = kLookKeys;
    // Stretches the pad over its parent, which is why AddBox gets no size.
    Of(pad).Fill();
    return pad;
}

SteeringWheel& AddSteeringWheel(SceneObject& parent, std::string name) {
    const Vec2 size{180, 180};
    SteeringWheel& wheel = AddBox(parent, std::move(name), size).Add<SteeringWheel>();
    // The rim is a child with its own transform, so it can turn apart from the wheel's object.
    wheel.rim = AddPicture(wheel.Object(), "Rim", Skins::SteeringWheel(), kWhite.WithAlpha(0.9f), size).GetTransform();
    // Takes only left and right, which leaves W and S to the pedals.
    wheel.directionKeys = {.left = kMoveKeys.left, .right = kMoveKeys.right};
    Of(wheel).Pin(Anchor::kBottomLeft, kLeftThumb);
    return wheel;
}

Pedal& AddGasPedal(SceneObject& parent, std::string name) {
    // Narrow enough to keep clear of the weapon button at the bottom right corner beside it.
    Pedal& pedal = AddPedal(parent, std::move(name), Icon::Gas, Theme::kMint, {64, 130});
    AddShortcut(pedal, kMoveKeys.up);
    return pedal;
}

Pedal& AddBrakePedal(SceneObject& parent, std::string name) {
    Pedal& pedal = AddPedal(parent, std::move(name), Icon::Brake, Theme::kCoral, {108, 94});
    // The sign is what makes this pedal the opposite of the gas pedal, which keeps the default
    // value.
    pedal.value = -1;
    AddShortcut(pedal, kMoveKeys.down);
    return pedal;
}

}  // namespace kiramo::Widgets
