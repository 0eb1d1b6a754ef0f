#include "content/screens/hud/touch_layer.h"

#include "content/screens/kit/containers.h"
#include "content/screens/kit/icons.h"
#include "content/screens/kit/pieces.h"
#include "content/screens/kit/skins.h"
#include "content/screens/kit/theme.h"
#include "content/screens/kit/touch_controls.h"
#include "platform/ui/widget.h"

namespace kiramo {

namespace {
using namespace Widgets;

constexpr float kSmallButton = 46, kMenuButton = 46, kBigButton = 64;

/// Where a button sits: from which corner, how far, and how it looks.
struct Placed {
    Ref<TouchButton> TouchLayer::*field;
    HudButton look;
    Vec2 corner;
    Vec2 offset;
    bool onFoot;  ///< Shown as the layer starts.
};

// The twelve positions that the hub puts back after a panel are kept as they stand; the rest are placed around them.
const Placed kButtons[] = {
    {&TouchLayer::fire,
     {"Fire", Icon::Fire, "Fire", "F", Theme::kCoral, kBigButton},
     Anchor::kBottomRight,
     {-142, 152},
     true},
    {&TouchLayer::jump,
     {"Jump", Icon::Jump, "Jump", "Space", Theme::kSky, kBigButton},
     Anchor::kBottomRight,
     {-171, 50},
     true},
    {&TouchLayer::zoom, {"Zoom", Icon::Zoom, "Zoom", "Q", Theme::kLilac}, Anchor::kBottomRight, {-302.4f, 42.1f}, true},
    {&TouchLayer::action,
     {"Action", Icon::Action, "Action", "E", Theme::kMint},
     Anchor::kBottomRight,
     {-41.5f, 183.7f},
     true},
    {&TouchLayer::talk, {"Talk", Icon::Talk, "Talk", "T", Theme::kPink}, Anchor::kBottomRight, {-39.6f, 264.2f}, false},
    {&TouchLayer::weapon,
     {"Weapon", Icon::Weapon, "", "I", Theme::kAmber, kSmallButton},
     Anchor::kBottomRight,
     {-75.8f, 69.8f},
     true},
    {&TouchLayer::crouch,
     {"Crouch", Icon::Crouch, "Crouch", "C", Theme::kSky, kSmallButton},
     Anchor::kBottomRight,
     {-245, 118},
     true},
    {&TouchLayer::nextWeapon,
     {"NextWeapon", Icon::Right, "", "Tab", Theme::kAmber, kSmallButton},
     Anchor::kBottomRight,
     {-230, 200},
     true},
    {&TouchLayer::jetPack,
     {"JetPack", Icon::JetPack, "Jet", "J", Theme::kAmber, kSmallButton},
     Anchor::kBottomRight,
     {-110, 250},
     true},
    {&TouchLayer::throwGrenade,
     {"Throw", Icon::Throw, "Throw", "G", Theme::kCoral, kSmallButton},
     Anchor::kBottomRight,
     {-200, 270},
     false},
    {&TouchLayer::reload,
     {"Reload", Icon::Reload, "Reload", "R", Theme::kSky, kSmallButton},
     Anchor::kBottomRight,
     {-285, 220},
     false},
    {&TouchLayer::dive, {"Dive", Icon::Dive, "Dive", "X", Theme::kSky}, Anchor::kBottomRight, {-171, 50}, false},
    {&TouchLayer::buy, {"Buy", Icon::Buy, "Buy", "B", Theme::kAmber}, Anchor::kBottomRight, {-39.6f, 340}, false},
    // Puts down the bag carried on the shoulder; shown while one is carried.
    {&TouchLayer::put, {"Put", Icon::Put, "Put", "O", Theme::kMint}, Anchor::kBottomRight, {-120, 336}, false},
    {&TouchLayer::siren,
     {"Siren", Icon::Siren, "Siren", "H", Theme::kCoral},
     Anchor::kBottomRight,
     {-41.5f, 264.2f},
     false},
    {&TouchLayer::carCamera,
     {"CarCameraChange", Icon::CarCamera, "", "V", Theme::kLilac, kSmallButton},
     Anchor::kBottomRight,
     {-302.4f, 160},
     false},
    {&TouchLayer::carLight,
     {"CarLight", Icon::CarLight, "", "L", Theme::kAmber, kSmallButton},
     Anchor::kBottomRight,
     {-302.4f, 220},
     false},
    {&TouchLayer::waterJet,
     {"WaterJet", Icon::WaterJet, "", "K", Theme::kSky, kSmallButton},
     Anchor::kBottomRight,
     {-302.4f, 280},
     false},
    {&TouchLayer::setting,
     {"Setting", Icon::Menu, "", "Escape", Theme::kInk, kMenuButton},
     Anchor::kTopLeft,
     {30, -38.6f},
     true},
    {&TouchLayer::radar,
     {"Radar", Icon::Radar, "", "M", Theme::kMint, kMenuButton},
     Anchor::kTopLeft,
     {105, -49},
     true},
    {&TouchLayer::trophy,
     {"Trophy", Icon::Trophy, "", "Y", Theme::kAmber, kMenuButton},
     Anchor::kTopLeft,
     {169, -49},
     true},
    {&TouchLayer::help,
     {"Help", Icon::Help, "", "F1", Theme::kSky, kMenuButton},
     Anchor::kTopLeft,
     {232.4f, -49},
     true},
    {&TouchLayer::camera,
     {"Camera", Icon::Camera, "", "P", Theme::kPink, kMenuButton},
     Anchor::kTopLeft,
     {296, -49},
     true},
    // What the played character carries, to eat, drink or drop.
    {&TouchLayer::item, {"Item", Icon::Item, "", "U", Theme::kMint, kMenuButton}, Anchor::kTopLeft, {424, -49}, true},
    {&TouchLayer::save, {"Save", Icon::Save, "", "F5", Theme::kMint, kMenuButton}, Anchor::kTopLeft, {360, -49}, true},
    // A minute on, beside the money and the clock.
    {&TouchLayer::timePlus,
     {"TimePlus", Icon::TimePlus, "", "N", Theme::kLilac, kMenuButton},
     Anchor::kTopRight,
     {-426, -32},
     true},
};

const Vec2 kLookStickSpot{-330, 130};
/// Beside the clock and money along the top right, which are 250 wide and 14 from the edge.
const Vec2 kMoneyVideoSize{124, Theme::kTouchHeight}, kMoneyVideoSpot{-264 - 8 - 124 / 2.0f, -32};

/// "+￥1000": asks for the reward that adds money to the purse, which comes at once.
TouchButton& AddMoneyVideoButton(SceneObject& canvas) {
    SceneObject& object = AddPicture(canvas, "ADMoney", Skins::Pill(), Theme::kAmber, kMoneyVideoSize).Object();
    Of(object).Pin(Anchor::kTopRight, kMoneyVideoSpot);
    Label& text = AddCaption(object, "+￥1000", Theme::kButtonText, kWhite, {.left = 12, .right = 34});
    text.style.align = Anchor::kCenter;
    Of(AddIcon(object, Icon::Money, 20, kWhite)).Pin(Anchor::kRight, {-20, 0});
    return object.Add<TouchButton>("ADMoney");
}
/// The mark in the jet-pack button's corner while its next flight is to be unlocked; hidden at first.
void AddJetPackMark(TouchButton& button) {
    SceneObject& mark = AddBox(button.Object(), "AdIcon", {20, 20});
    Of(mark).Pin(Anchor::kTopLeft, {5, -4});  // On the rim, clear of the key badge in the other corner.
    AddPicture(mark, "Disc", Skins::Disc(), Theme::kAmber, {20, 20});
    AddIcon(mark, Icon::Lock, 12, kWhite);
    mark.SetActive(false);
}
const Vec2 kGasSpot{-132.67f, 118.1f}, kBrakeSpot{-252.8f, 68.7f};
}  // namespace

TouchLayer BuildTouchLayer(SceneObject& parent) {
    TouchLayer layer;
    SceneObject& canvas = MakeCanvas(parent.AddChild("UserController"));
    layer.root = canvas;

    // The pad goes first, so that everything else lies over it.
    layer.lookPad = AddLookPad(canvas, "LookPad");
    layer.moveStick = AddMoveStick(canvas, "MoveStick");
    TouchStick& lookStick = AddLookStick(canvas, "LookStick");
    Of(lookStick).Pin(Anchor::kBottomRight, kLookStickSpot);
    lookStick.Object().SetActive(false);
    layer.lookStick = lookStick;

    for (const Placed& placed : kButtons) {
        TouchButton& button = AddHudButton(canvas, placed.look.button, placed.look);
        // The swim controls' dive button stands in for crouching, which is what takes a swimmer under.
        if (placed.field == &TouchLayer::dive) button.button = "Crouch";
        Of(button).Pin(placed.corner, placed.offset);
        button.Object().SetActive(placed.onFoot);
        layer.*placed.field = button;
    }

    layer.moneyVideo = AddMoneyVideoButton(canvas);
    AddJetPackMark(*layer.jetPack);

    SteeringWheel& wheel = AddSteeringWheel(canvas, "Wheel");
    wheel.Object().SetActive(false);
    layer.wheel = wheel;
    Pedal& gas = AddGasPedal(canvas, "GasPedal");
    Of(gas).Pin(Anchor::kBottomRight, kGasSpot);
    gas.Object().SetActive(false);
    layer.gas = gas;
    Pedal& brake = AddBrakePedal(canvas, "BrakePedal");
    Of(brake).Pin(Anchor::kBottomRight, kBrakeSpot);
    brake.Object().SetActive(false);
    layer.brake = brake;
    return layer;
}

}  // namespace kiramo
