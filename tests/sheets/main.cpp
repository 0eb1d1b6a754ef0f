#include <cstdio>
#include <filesystem>
#include <set>
#include <span>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/pieces.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/sun.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/world_anchor.h"
#include "play/playthrough.h"
#include "sheets/sheet.h"

// Draws contact sheets of what the game is made of, one picture a page:
//
//     build/kiramo-sheets [--out FOLDER] [--no-captions] [PAGE...]
//
// With no page named, it draws them all. Without captions, someone who has not seen the pages can say what each shows.
// It needs OpenGL, and no display.

namespace kiramo {

namespace {
constexpr float kPixelsPerMetre = 230, kMostPixelsAcross = 2400;
constexpr Color kBackdrop = Color::Hex(0xE9EEF4), kShelf = Color::Hex(0xC9D3DE);
constexpr float kShelfDepth = 0.9f, kShelfThickness = 0.06f, kCaptionDrop = 0.05f;
constexpr float kCaptionRoom = 0.1f;  ///< Metres below the last row, for its captions.
/// The town's sun, as high as the town's sky has it, lighting the subjects from in front as it lights someone who
/// walks toward it there.
const Quat kTownSun = FromEuler(50, 160, 0);
constexpr Color kMoonlight = Color::Hex(0x3C4468), kNightTint = Color::Hex(0x1C1C31);

const SheetPage* page = nullptr;  // The page that the one scene of a run draws.
bool captions = true;

int Rows(const SheetPage& sheet) {
    return (static_cast<int>(sheet.captions.size()) + sheet.columns - 1) / sheet.columns;
}

Vec2 PictureSize(const SheetPage& sheet) {
    const Vec2 metres =
        Vec2(static_cast<float>(std::min<int>(sheet.columns, sheet.captions.size())), static_cast<float>(Rows(sheet))) *
            sheet.cellSize +
        Vec2{0, kCaptionRoom};
    const float scale = std::min(kPixelsPerMetre, kMostPixelsAcross / metres.x);
    return glm::round(metres * scale);
}

/// How wide a cell is in the units of the canvas, which is at least 960 by 540 and grows along its longer side.
float CellUnitsAcross(const SheetPage& sheet) {
    constexpr Vec2 kLeastUnits{960, 540};
    const Vec2 pixels = PictureSize(sheet);
    const float unitsAcross = std::max(kLeastUnits.x, kLeastUnits.y * pixels.x / pixels.y);
    const float columns = static_cast<float>(std::min<int>(sheet.columns, sheet.captions.size()));
    return unitsAcross / columns;
}

/// Where the subject of a cell stands. Seen from the camera, which looks toward -z, the first column is on the left.
Vec3 Spot(const SheetPage& sheet, int cell) {
    const int columns = std::min<int>(sheet.columns, sheet.captions.size());
    const float column = static_cast<float>(cell % sheet.columns) - (columns - 1) / 2.0f;
    return {-column * sheet.cellSize.x, -static_cast<float>(cell / sheet.columns) * sheet.cellSize.y, 0};
}

void BuildPage() {
    using namespace Widgets;
    const SheetPage& sheet = *page;
    SceneObject& sky = SceneObject::Create("Sky", {}, sheet.townLight ? kTownSun : FromEuler(50, 150, 0));
    Sun& sun = sky.Add<Sun>();
    sun.castsShadows = sheet.townLight;
    Atmosphere& air = sky.Add<Atmosphere>();
    air.fog.on = false;
    if (sheet.night) {
        sun.color = kMoonlight;
        air.skyTint = kNightTint;
    }

    const int rows = Rows(sheet);
    const float middle = sheet.focusHeight - (rows - 1) * sheet.cellSize.y / 2 - kCaptionRoom / 2;
    SceneObject& eye = SceneObject::Create("Camera", {0, middle, 20}, FromEuler(0, 180, 0));
    eye.tag = "MainCamera";
    Camera& camera = eye.Add<Camera>();
    camera.orthographicHeight = rows * sheet.cellSize.y + kCaptionRoom;
    camera.background = Camera::Background::Color;
    camera.backgroundColor = kBackdrop;

    SceneObject& canvas = MakeCanvas(SceneObject::Create("Captions"));
    const float width = std::min<int>(sheet.columns, sheet.captions.size()) * sheet.cellSize.x;
    for (int row = 0; row < (sheet.shelves ? rows : 0); ++row) {
        const Vec3 size{width, kShelfThickness, kShelfDepth};
        SceneObject& shelf = SceneObject::Create(fmt::format("Shelf {}", row), Spot(sheet, row * sheet.columns));
        shelf.transform.SetPosition({0, shelf.transform.Position().y - kShelfThickness / 2, 0});
        shelf.Add<Model>(Solids::Cuboid(size).Paint(kShelf).Build());
        shelf.Add<Collider>(BoxShape{size});
    }
    for (int cell = 0; cell < std::ssize(sheet.captions); ++cell) {
        SceneObject& subject = sheet.build(cell);
        subject.transform.SetPose(Spot(sheet, cell), FromEuler(0, sheet.turn, 0) * subject.transform.Rotation());
        if (!captions) continue;
        SceneObject& mark =
            SceneObject::Create(fmt::format("Caption {}", cell), Spot(sheet, cell) - kUp * kCaptionDrop);
        TextStyle style = Theme::kSmallText;
        style.align = Anchor::kTop;
        Label& caption = AddLabel(canvas, fmt::format("Caption {}", cell), sheet.captions[cell], style);
        // A caption wider than its cell wraps rather than running into the next one.
        Of(caption).maxWidth = CellUnitsAcross(sheet);
        caption.Object().Add<WorldAnchor>().target = mark.transform;
    }
}

void RegisterPage() {
    Scenes::Register(page->name, BuildPage);
}

int Draw(const SheetPage& sheet, const std::filesystem::path& folder) {
    page = &sheet;
    const Vec2 size = PictureSize(sheet);
    Playthrough play({.draw = true,
                      .width = static_cast<int>(size.x),
                      .height = static_cast<int>(size.y),
                      .registerContent = RegisterPage});
    play.Wait(sheet.secondsBeforeShot);
    const std::filesystem::path file = folder / (sheet.name + ".png");
    play.Shot(file);
    fmt::print("{}\n", file.string());
    return 0;
}
}  // namespace

}  // namespace kiramo

int main(int argc, char** argv) {
    using namespace kiramo;
    std::span arguments(argv + 1, argv + argc);
    std::filesystem::path folder = ".";
    std::set<std::string> wanted;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (std::string_view(arguments[i]) == "--out" && i + 1 < arguments.size())
            folder = arguments[++i];
        else if (std::string_view(arguments[i]) == "--no-captions")
            captions = false;
        else
            wanted.insert(arguments[i]);
    }
    std::filesystem::create_directories(folder);
    int drawn = 0;
    try {
        for (const SheetPage& sheet : SheetPages())
            if (wanted.empty() || wanted.contains(sheet.name)) drawn += Draw(sheet, folder) == 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    if (drawn == 0) {
        fmt::print(stderr, "There is no such page. The pages are:");
        for (const SheetPage& sheet : SheetPages()) fmt::print(stderr, " {}", sheet.name);
        fmt::print(stderr, "\n");
        return 1;
    }
    return 0;
}
