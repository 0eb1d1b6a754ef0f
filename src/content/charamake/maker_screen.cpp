// "CharaMake": a bright studio in which the made character stands, turned by a drag on the left, and the maker's
// screen on the right with its option lists, colours, name and the ways on.
#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "charamake/chara_make_canvas_manager.h"
#include "charamake/chara_make_manager.h"
#include "charamake/palette.h"
#include "content/charamake/maker_scenes.h"
#include "content/kits/mesh_builder.h"
#include "content/kits/solids.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/skins.h"
#include "content/screens/system_message.h"
#include "core/camera/camera_look_at_target_freeze.h"
#include "core/flow/button_setting.h"
#include "core/flow/canvas_ads_unlock_manager.h"
#include "core/flow/fade_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/flow/ui_components.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/sun.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
using namespace Widgets;
using Handler = void (ButtonSetting::*)(int);

// These also index the pairs held per gender, such as kFaceTargets and the maker's camera targets,
// so they must stay 0 and 1.
constexpr int kBoy = 0, kGirl = 1;

// ---- The studio ----------------------------------------------------------------------------------------------------

/// The camera stands this far from what it looks at, on the side the body faces, a little above it.
constexpr Vec3 kCameraOffset{0, 0.1f, 2.4f};
/// What the camera looks at for the whole body, and for the face. Each lies to the screen's right of the body, so that
/// the body stands in the left third and the lists have the rest.
constexpr Vec3 kBodyTarget{-1.4f, 0.85f, 0};
// Boy first, then girl, whose target lies 0.08 lower. With kCameraOffset added, z becomes -1.45 +
// 2.4 = 0.95, against 2.4 for the whole body, which brings the face close.
constexpr std::array<Vec3, 2> kFaceTargets{Vec3{-0.3f, 1.46f, -1.45f}, Vec3{-0.3f, 1.38f, -1.45f}};

void BuildStudio() {
    SceneObject& sky = SceneObject::Create("Sky", {}, FromEuler(38, 150, 0));
    sky.Add<Sun>();
    sky.Add<Atmosphere>();

    SceneObject& studio = SceneObject::Create("Studio");
    // A round stage on a pale floor, before a curved wall that fades from sky blue to white toward the top.
    MeshBuilder floor = Solids::Cylinder(9, 0.02f, 40).Move({0, -0.02f, 0}).Paint(Color::Hex(0xF4EEF6));
    // The pink disc and the wider white one below it are appended to the floor's mesh, so the
    // three share one model. The white reaches 0.08 further out and its top lies lower, so it
    // shows as a rim.
    floor.Append(Solids::Cylinder(1.1f, 0.04f, 32).Move({0, -0.02f, 0}).Paint(Color::Hex(0xFFD6E4)));
    floor.Append(Solids::Cylinder(1.18f, 0.03f, 32).Move({0, -0.025f, 0}).Paint(kWhite));
    studio.AddChild("Floor").Add<Model>(floor.Build()).SetCastsShadow(false);

    // The wall's radius of 8.5 lies inside the floor's 9, which leaves no gap at its foot. The
    // camera stands within the wall and sees its inner side, hence the two-sided material.
    MeshBuilder wall = Solids::Lathe({{8.5f, 0}, {8.5f, 7}}, 40);
    wall.Paint([](const Vec3& p) {
        // The share of the wall's height of 7 drives red and green, while blue stays at 0.98. At y
        // = 3.5, up is 0.5 and the colour is (0.89, 0.94, 0.98). A taller wall needs the divisor
        // changed with it.
        const float up = std::clamp(p.y / 7, 0.0f, 1.0f);
        return Color{0.78f + 0.22f * up, 0.88f + 0.12f * up, 0.98f, 1};
    });
    studio.AddChild("Wall").Add<Model>(wall.Build(), Materials::Make({.twoSided = true})).SetCastsShadow(false);
}

SceneObject& AddCamera() {
    // The start position is the body target plus the same offset that the follow component gets
    // below, so the first view is already the whole-body one: (-1.4, 0.95, 2.4), looking along -z
    // and slightly down.
    SceneObject& camera = SceneObject::Create("Main Camera", kBodyTarget + kCameraOffset);
    camera.tag = "MainCamera";
    camera.Add<Camera>().farClip = 40;
    camera.transform.LookAt(kBodyTarget);
    CameraLookAtTargetFreeze& look = camera.Add<CameraLookAtTargetFreeze>();
    look.Zoom_offset = kCameraOffset;
    look.speed = 5;
    return camera;
}

// ---- Option lists --------------------------------------------------------------------------------------------------

/// The clothing numbers of each gender that have a model, with their names; every other number up to the last is a
/// button named with "Skip", which the screen hides.
struct Option {
    // Passed to the button's handler and written into the button's name, so it must be the
    // clothing's real number and not its place in the table.
    int number;
    const char* caption;
};
constexpr Option kBoyClothing[] = {{0, "School blazer"}, {2, "Swimsuit"},    {3, "Smock & hat"}, {4, "Dog suit"},
                                   {5, "Cat suit"},      {7, "Swan ballet"}, {18, "High collar"}};
// One more than the highest number in the table, 18. An option numbered at or past this count
// would get no button, as AddClothingList stops before it.
constexpr int kBoyClothingButtons = 19;
constexpr Option kGirlClothing[] = {{0, "School blazer"}, {1, "Gym kit"},        {2, "Swimsuit"},
                                    {3, "Smock & hat"},   {4, "Dog suit"},       {5, "Cat suit"},
                                    {7, "Swan ballet"},   {14, "Wedding dress"}, {16, "Sailor uniform"}};
// Again one past the highest number, here 16.
constexpr int kGirlClothingButtons = 17;
// A caption's position is the hair number that its button sends, so the order must follow the hair
// templates, and the length must match the nine that AddMakerManager looks up.
constexpr const char* kBoyHair[] = {"Neat",     "Spiky",          "Side part",  "Shaggy",  "Crew cut",
                                    "Curtains", "Long with tail", "Swept back", "Bowl cut"};
// Eighteen captions, for girl hair 0 to 17, under the same rule of order.
constexpr const char* kGirlHair[] = {
    "Long straight", "Bob",           "Ponytail",    "Twin tails",   "Pixie",        "Side ponytail",
    "Hime cut",      "Twin buns",     "Top knot",    "Twin plaits",  "Flicked ends", "Shoulder layers",
    "Side swept",    "High ponytail", "Low bunches", "Single plait", "Half up",      "Short bunches"};
// "None" takes number 0, which matches the empty first entry of the maker's Glasses; the nine
// frames follow as 1 to 9.
constexpr const char* kGlasses[] = {"None", "Round", "Square", "Half rims", "Cat eye",
                                    "Oval", "Bold",  "Sporty", "Thin wire", "Big round"};
// Also starts with "None", then keeps the order in which AddMakerManager lists the accessory
// templates: 1 is the straw hat, Acce_Mugiwara.
constexpr const char* kAccessories[] = {"None",      "Straw hat",     "Blue frill", "Cat clip",
                                        "Blue rose", "Morning glory", "Feather",    "Cat ears"};

// Three cells take 468 of the list's width of 512, where a fourth would need 624.
constexpr Vec2 kOptionCell{156, 46};
constexpr Vec2 kListSize{512, 172};

/// An option's button, with its lock mark in the corner. The mark's switch lies on a child of its own, so that the
/// screen can switch that child off while the button stays offered.
Button& AddOptionButton(SceneObject& list, std::string name, const std::string& caption, Handler handler, int number) {
    Button& button = AddButton(list, std::move(name), caption, ButtonStyle::Plain, kOptionCell.x);
    // The ButtonSetting sits on the button's own object, and the number is bound along with the
    // handler, so one handler serves a whole list.
    button.clicked.Bind(button.Object().Add<ButtonSetting>(), handler, number);
    SceneObject& mark = AddBox(button.Object(), "PlayMark", {20, 20});
    Of(mark).Pin(Anchor::kTopRight, {-3, -10});
    AddPicture(mark, "Disc", Skins::Disc(), Theme::kAmber, {20, 20});
    AddIcon(mark, Icon::Lock, 12, kWhite);
    // The mark starts hidden. It is a sibling of the carrier made next, not its child, so its
    // active state is separate from the carrier's.
    mark.SetActive(false);
    SceneObject& carrier = AddBox(button.Object(), "AdsCarrier", {0, 0});
    carrier.Add<ButtonAdsPlay>().PlayMark = mark;
    return button;
}

/// A list of options in a grid that scrolls, to be shown one at a time.
SceneObject& AddOptionList(SceneObject& parent, std::string name) {
    // Returns the content, to which buttons are added, and not the outer list; ListObject gets
    // from one to the other.
    const List list = AddGridList(parent, std::move(name), kOptionCell, kListSize);
    return list.content;
}

/// The list itself, which is shown and hidden, above the content that holds its buttons.
SceneObject& ListObject(SceneObject& content) {
    // Relies on the content lying directly under its list. Another level between them would make
    // the screen show and hide the wrong object.
    return *content.Parent();
}

// Makes a button for every number from 0 up to the count, so that a button's place in the list is
// its clothing number even where the table has gaps. For the boy, 0 becomes "Cloth 0", 1 has no
// entry and becomes "Skip 1", and 2 becomes "Cloth 2" with the caption "Swimsuit".
SceneObject& AddClothingList(SceneObject& parent, const char* name, std::span<const Option> options, int buttons) {
    SceneObject& content = AddOptionList(parent, name);
    for (int n = 0; n < buttons; ++n) {
        const Option* option = nullptr;
        // Entries may stand in any order. Numbers should be unique within a table, as a later
        // duplicate would replace the earlier one.
        for (const Option& candidate : options)
            if (candidate.number == n) option = &candidate;
        if (option)
            AddOptionButton(content, fmt::format("Cloth {}", n), option->caption, &ButtonSetting::ButtonShowUnlockCloth,
                            n);
        else
            AddOptionButton(content, fmt::format("Skip {}", n), "", &ButtonSetting::ButtonShowUnlockCloth, n);
    }
    return content;
}

// Count is deduced from the caption array, so adding a caption adds a button. The array index
// becomes the button's number, which leaves no room for gaps as in the clothing tables.
template <std::size_t Count>
SceneObject& AddNamedList(SceneObject& parent, const char* name, const char* stem, const char* const (&captions)[Count],
                          Handler handler) {
    SceneObject& content = AddOptionList(parent, name);
    for (int n = 0; n < static_cast<int>(Count); ++n)
        AddOptionButton(content, fmt::format("{} {}", stem, n), captions[n], handler, n);
    return content;
}

// Inactive objects are included because a carrier may be switched off while its button is still
// offered; its mark would otherwise be missing from the result.
std::vector<Ref<ButtonAdsPlay>> MarksOf(SceneObject& content) {
    return content.GetAllInChildren<ButtonAdsPlay>(Search::IncludeInactive);
}

// ---- Colours -------------------------------------------------------------------------------------------------------

Color FromHsv(float hue, float saturation, float value) {
    // Splits the colour circle into six sectors of 60 degrees. Hue 186, saturation 0.75 and value
    // 0.48 give h = 3.1, c = 0.36, x = 0.324 and m = 0.12; sector 3 is {0, x, c}, so the result is
    // (0.12, 0.444, 0.48).
    const float h = std::fmod(hue, 360.0f) / 60;
    const float c = value * saturation;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    const float m = value - c;
    const std::array<Vec3, 6> sectors{Vec3{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    // The clamp keeps the index inside the table. A negative hue stays negative through fmod, so
    // callers should pass hues from 0 up.
    const Vec3 rgb = sectors[static_cast<std::size_t>(std::clamp(static_cast<int>(h), 0, 5))] + Vec3{m};
    return {rgb.x, rgb.y, rgb.z, 1};
}

/// The eye colours as they look on the pupils: each turns the hue of the irises as they are made, a clear brown, by
/// its own turn, the first five deeper and the second five brighter.
Color EyeSwatch(int preset) {
    // The hue of the iris colour that the face templates are made with, rounded to whole degrees.
    // If that colour changes, this must follow, or the swatches will no longer match the pupils.
    constexpr float kIrisHue = 24;
    constexpr float kTurns[] = {162, 200, 270, 0, 82, 162, 227, 270, 0, 82};
    // Presets run from 1 to 10, and any other would read outside kTurns. Preset 1 has hue 24 + 162
    // = 186 in the deep shade; preset 6 has the same hue in the bright one. Only the second of
    // each five differs in its turn, 200 against 227.
    const bool light = preset > 5;
    return FromHsv(kIrisHue + kTurns[preset - 1], light ? 0.7f : 0.75f, light ? 0.85f : 0.48f);
}

// Serves both the palette and the eye colours: the code is a palette code for the one and a preset
// number for the other, and the handler decides which.
Button& AddSwatch(SceneObject& parent, std::string name, const Color& color, Handler handler, int code) {
    SceneObject& object = AddBox(parent, std::move(name), {40, 40});
    AddPicture(object, "Swatch", Skins::Disc(), color, {38, 38});
    Button& button = object.Add<Button>();
    button.clicked.Bind(object.Add<ButtonSetting>(), handler, code);
    return button;
}

// Builds the colour controls and hands the maker a reference to each part that is switched on and
// off, so every control here that starts hidden can still be reached.
SceneObject& AddPalette(SceneObject& parent, CharaMakeManager& maker) {
    SceneObject& colours = AddColumn(parent, "Colours");
    SceneObject& which = AddRow(colours, "WhichColour");
    for (int i = 0; i < 2; ++i) {
        Button& button = AddButton(which, fmt::format("ButtonMate{}", i + 1), i == 0 ? "Colour 1" : "Colour 2",
                                   ButtonStyle::Accent, 120);
        // The handler gets the index from 0, though the button's name and caption count from 1:
        // "ButtonMate1" sends 0.
        button.clicked.Bind(button.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonChangeEditingMaterial, i);
        (i == 0 ? maker.ButtonMate1 : maker.ButtonMate2) = button;
        button.Object().SetActive(false);
    }
    Button& pattern = AddButton(which, "ButtonUVOffset", "Next pattern", ButtonStyle::Accent, 150);
    pattern.clicked.Bind(pattern.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonChangeUVOffset);
    pattern.Object().SetActive(false);
    maker.ButtonUVOffset = pattern;

    // The palette scrolls in a list, so the maker is given the outer object below; the eye grid
    // has no such wrapper and is handed over as it is.
    const List palette = AddGridList(colours, "ScrollViewColor", {46, 46}, {512, 118});
    for (const int code : MakerPalette::kCodes)
        AddSwatch(palette.content, fmt::format("Swatch {}", code), MakerPalette::ColorOf(code),
                  &ButtonSetting::ButtonChangeColor, code);
    maker.ScrollViewColor = ListObject(palette.content);

    SceneObject& eyes = AddGrid(colours, "ScrollViewEyeMate", {50, 50});
    // Starts at 1 because EyeSwatch subtracts 1 to find the turn, and the same number goes to the
    // handler.
    for (int preset = 1; preset <= 10; ++preset)
        AddSwatch(eyes, fmt::format("Eye {}", preset), EyeSwatch(preset), &ButtonSetting::ButtonChangeEyeMate, preset);
    // The palette stays active and the eye grid does not, so only one set of swatches shows at
    // first.
    eyes.SetActive(false);
    maker.ScrollViewEyeMate = eyes;
    return colours;
}

// ---- The screen ----------------------------------------------------------------------------------------------------

struct Category {
    const char* name;
    const char* caption;
    // Takes no number, unlike Handler: a tab names a whole category, so each has a method of its
    // own.
    void (ButtonSetting::*handler)();
};
constexpr Category kCategories[] = {
    {"TabCloth", "Clothes", &ButtonSetting::ButtonChangeCloth},
    {"TabHair", "Hair", &ButtonSetting::ButtonChangeHair},
    {"TabGlasses", "Glasses", &ButtonSetting::ButtonChangeGlasses},
    {"TabAcce", "Accessory", &ButtonSetting::ButtonChangeAcce},
    {"TabEye", "Eyes", &ButtonSetting::ButtonChangeEye},
};

/// What a costume does in play, shown under the body while it is worn.
struct Note {
    // Names the screen manager's field that receives this note's label, which lets BuildNotes fill
    // all the fields in one loop. A new note needs a field there as well as an entry in kNotes.
    Ref<SceneObject> CharaMakeCanvasManager::*field;
    const char* name;
    const char* text;
};
constexpr Note kNotes[] = {
    {&CharaMakeCanvasManager::Setumei_SpecialAttack, "Setumei_SpecialAttack", "Special attack: a spinning leap"},
    {&CharaMakeCanvasManager::Setumei_NoWeapons, "Setumei_NoWeapons", "No weapons can be held"},
    {&CharaMakeCanvasManager::Setumei_AttackPower, "Setumei_AttackPower", "Attack power up"},
    {&CharaMakeCanvasManager::Setumei_JumpPower, "Setumei_JumpPower", "Jump power up"},
    {&CharaMakeCanvasManager::Setumei_MoveSpeed, "Setumei_MoveSpeed", "Speed up"},
    {&CharaMakeCanvasManager::Setumei_PistolUp, "Setumei_PistolUp", "Pistol power up"},
};

void BuildTopBar(SceneObject& canvas) {
    SceneObject& bar = AddRow(canvas, "TopBar");
    Of(bar).Dock(Anchor::kTopLeft, {Theme::kMargin, -Theme::kMargin});
    Button& title = AddIconButton(bar, "Title", Icon::Left, Theme::kSky);
    title.clicked.Bind(title.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonTitleOnCharaMake);
    TextField& name = AddTextField(bar, "Name", "Name");
    Of(name).Resize({200, Theme::kTouchHeight});
    // Must come before the binding, which dereferences the InputManager it looks up on the same
    // object.
    name.Object().Add<InputManager>();
    name.edited.Bind(*name.Object().Get<InputManager>(), &InputManager::InputName);
}

/// Under the body: who is shown, and the next face.
void BuildBodyBar(SceneObject& canvas) {
    SceneObject& bar = AddRow(canvas, "BodyBar");
    Of(bar).Dock(Anchor::kBottomLeft, {Theme::kMargin, Theme::kMargin});
    Button& gender = AddButton(bar, "Gender", "Boy / Girl", ButtonStyle::Accent, 130);
    gender.clicked.Bind(gender.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonChangeGender);
    Button& face = AddButton(bar, "Face", "Next face", ButtonStyle::Accent, 130);
    face.clicked.Bind(face.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonChangeFace);
}

void BuildNotes(SceneObject& canvas, CharaMakeCanvasManager& screen) {
    SceneObject& notes = AddColumn(canvas, "Notes");
    // The notes are docked to the same corner as the body bar, so they are raised by the height of
    // a touch control and a gap to stand clear above it.
    Of(notes).Dock(Anchor::kBottomLeft, {Theme::kMargin, Theme::kMargin + Theme::kTouchHeight + Theme::kGap});
    for (const Note& note : kNotes) {
        Label& label = AddLabel(notes, note.name, note.text, Theme::kHudText, kWhite);
        // The reference is stored before the label is hidden, so the screen manager can show the
        // note later without searching for it.
        screen.*note.field = label.Object();
        label.Object().SetActive(false);
    }
}

// The dialog is an object of its own beside the screen's canvas, and the maker keeps the reference
// to it. Its close button only shuts the window; the unlocking goes through ButtonUnlock.
void BuildUnlockDialog(CharaMakeManager& maker) {
    SceneObject& object = SceneObject::Create("CanvasPlayMovieUnlock");
    const Dialog dialog = AddDialog(object, "Locked", {440, 0}, 20, Theme::kAmber);
    dialog.close.clicked.Bind(dialog.close.Object().Add<ButtonSetting>(), &ButtonSetting::CloseThisWindow);
    AddLabel(dialog.body, "Ask", "This one is still locked. Unlock it?", Theme::kBodyText);
    SceneObject& buttons = AddRow(dialog.body, "Buttons");
    AddSpacer(buttons);
    Button& unlock = AddButton(buttons, "Unlock", "Unlock", ButtonStyle::Primary);
    unlock.clicked.Bind(unlock.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonUnlock);
    object.Add<CanvasAdsUnlockManager>().UnActiveOnStart = true;
    maker.CanvasPlayMovieUnlock = object;
}

// Lays out the screen and connects it to both managers: the lists, marks and notes go to the
// CharaMakeCanvasManager, the colour controls and unlock dialog to the given maker, which must
// therefore exist already.
void BuildScreen(CharaMakeManager& maker) {
    SceneObject& canvas = MakeCanvas(SceneObject::Create("CharaMakeCanvas"));
    BuildTopBar(canvas);
    BuildBodyBar(canvas);

    SceneObject& panel = AddPanel(canvas, "Options", {548, 0});
    Of(panel).Dock(Anchor::kTopRight, {-Theme::kMargin, -Theme::kMargin});
    SceneObject& tabs = AddRow(panel, "Tabs");
    for (const Category& category : kCategories) {
        Button& tab = AddButton(tabs, category.name, category.caption, ButtonStyle::Plain, 96);
        tab.clicked.Bind(tab.Object().Add<ButtonSetting>(), category.handler);
    }

    // The screen's manager wakes after its lists are made, and finds their marks then.
    SceneObject& lists = AddColumn(panel, "Lists");
    CharaMakeCanvasManager& screen = canvas.Add<CharaMakeCanvasManager>();
    SceneObject& clothBoy = AddClothingList(lists, "scroll_ClothBoy", kBoyClothing, kBoyClothingButtons);
    SceneObject& clothGirl = AddClothingList(lists, "scroll_ClothGirl", kGirlClothing, kGirlClothingButtons);
    SceneObject& hairBoy =
        AddNamedList(lists, "scroll_HairBoy", "Hair", kBoyHair, &ButtonSetting::ButtonShowUnlockHair);
    SceneObject& hairGirl =
        AddNamedList(lists, "scroll_HairGirl", "Hair", kGirlHair, &ButtonSetting::ButtonShowUnlockHair);
    SceneObject& glasses =
        AddNamedList(lists, "scroll_Glass", "Glasses", kGlasses, &ButtonSetting::ButtonShowUnlockGlasses);
    SceneObject& acce =
        AddNamedList(lists, "scroll_Acce", "Accessory", kAccessories, &ButtonSetting::ButtonShowUnlockAcce);
    // The fields take the outer lists, since hiding only the content would leave the frame around
    // it standing. The marks further down are searched from the content, where the buttons are.
    screen.scroll_ClothBoy = ListObject(clothBoy);
    screen.scroll_ClothGirl = ListObject(clothGirl);
    screen.scroll_HairBoy = ListObject(hairBoy);
    screen.scroll_HairGirl = ListObject(hairGirl);
    screen.scroll_Glass = ListObject(glasses);
    screen.scroll_Acce = ListObject(acce);
    // An empty box, so that the eyes have a list object like the other categories; their swatches
    // are in the palette made by AddPalette.
    screen.scroll_Eye = AddBox(lists, "scroll_Eye");
    screen.marksHairBoy = MarksOf(hairBoy);
    screen.marksHairGirl = MarksOf(hairGirl);
    // Hidden only after the references and marks are taken. The clothing, glasses and accessory
    // lists are still active at this point.
    for (const Ref<SceneObject>& list : {screen.scroll_HairBoy, screen.scroll_HairGirl, screen.scroll_Eye})
        list->SetActive(false);

    // Added after the lists and before the footer, as the panel's parts are laid out in the order
    // they are made.
    AddPalette(panel, maker);
    SceneObject& footer = AddRow(panel, "Footer");
    AddSpacer(footer);
    Button& start = AddButton(footer, "Start", "Start", ButtonStyle::Primary, 180);
    start.clicked.Bind(start.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonStartFromCharaMake_LoadLaunch);

    BuildNotes(canvas, screen);
    BuildUnlockDialog(maker);
    BuildSystemMessageCanvas(SceneObject::Create("CanvasSystemMassage"));
}
}  // namespace

void BuildCharaMake() {
    BuildStudio();
    AddCamera();
    SceneObject::Create("FadeManager").Add<FadeManager>();

    // The manager comes before the screen because BuildScreen writes references into it.
    CharaMakeManager& maker = AddMakerManager();
    maker.Clothing = {CharaMakeManager::ValueList{}};
    for (int g : {kBoy, kGirl}) {
        const std::size_t gi = static_cast<std::size_t>(g);
        // Both genders get a body target at the same point, while the face targets differ with
        // kFaceTargets. Each is an object of its own, as the maker holds transforms and not
        // positions.
        maker.CameraTargetBody[gi] = SceneObject::Create(fmt::format("CameraTargetBody{}", g), kBodyTarget).transform;
        maker.CameraTargetFace[gi] =
            SceneObject::Create(fmt::format("CameraTargetFace{}", g), kFaceTargets[gi]).transform;
    }
    BuildScreen(maker);
}

}  // namespace kiramo
