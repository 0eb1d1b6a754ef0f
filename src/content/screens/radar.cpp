#include "content/screens/radar.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "content/kits/mesh_builder.h"
#include "content/kits/solids.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/pieces.h"
#include "content/screens/kit/skins.h"
#include "content/town/town_plan.h"
#include "core/camera/map_camera.h"
#include "core/flow/button_setting.h"
#include "core/game_layers.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/text_painting.h"

namespace kiramo {

namespace {
using namespace Widgets;

/// Metres of town from the bottom of the view to its top: the streets round the player and the next block or two.
constexpr float kViewMetres = 170;
constexpr int kRadarOrder = 5;  ///< Over the main camera's picture, under the overlay.
constexpr int kOverlayOrder = 45;
constexpr float kMarkMetres = 7;  ///< Across, so that a mark reads as a dot of a few pixels at any size.
constexpr Color kOwnColor = Color::Hex(0x3DDC84), kEnemyColor = Color::Hex(0xF0463C),
                kSweetheartColor = Color::Hex(0xFF7EB6);

MaterialPtr MarkMaterial(const Color& color) {
    return Materials::Make({.color = color, .shading = Material::Shading::Unlit, .twoSided = true});
}

/// A flat mark lying in the ground's plane, pointing along +z, on the radar's layer.
SceneObject& AddMark(SceneObject& parent, std::string name, const std::vector<Vec2>& outline, const Color& color) {
    SceneObject& mark = parent.AddChild(std::move(name));
    // The outline is drawn in x and z, lying flat, with a white rim a little larger beneath it.
    const auto flat = [&outline](float scale, float y) {
        // Facing up at the radar's camera, the outline's top to the north.
        return Solids::Polygon(outline).Scale(Vec3{scale}).Turn({90, 0, 0}).Move({0, y, 0}).Build();
    };
    mark.AddChild("Rim").Add<Model>(flat(kMarkMetres * 1.25f, -0.2f), MarkMaterial(kWhite));
    mark.AddChild("Face").Add<Model>(flat(kMarkMetres, 0), MarkMaterial(color));
    mark.SetLayerWithChildren(GameLayers::kRadarMark);
    return mark;
}

std::vector<Vec2> Circle(int sides) {
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        points.emplace_back(0.5f * std::cos(angle), 0.5f * std::sin(angle));
    }
    return points;
}

/// An arrow head: the way the player faces.
const std::vector<Vec2> kArrow{{0, 0.6f}, {0.45f, -0.45f}, {0, -0.2f}, {-0.45f, -0.45f}};
/// Two lobes and a point, upside down: the marks are turned half round under their parent.
std::vector<Vec2> Heart() {
    std::vector<Vec2> points;
    for (int i = 0; i <= 24; ++i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / 24;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        points.emplace_back(x / 34, -y / 34);
    }
    points.pop_back();
    return points;
}

/// The places named on the map, by their warp points, and what the map calls them.
struct PlaceName {
    const char* place;
    const char* caption;
};
constexpr PlaceName kPlaceNames[] = {
    {"SchlGate", "School"},
    {"SchlGym", "Gym"},
    {"SchlGround", "Sports ground"},
    {"ConvenienceStore", "Convenience store"},
    {"Home", "Girl's home"},
    {"HomeBoy", "Boy's home"},
    {"Cafe1", "Cafe"},
    {"CakeShop", "Cake shop"},
    {"BreltoCorporation", "Brelto"},
    {"Hospital", "Hospital"},
    {"Koban", "Police box"},
    {"Sushi", "Sushi shop"},
    {"Park1", "Park"},
    {"Yuenchi", "Fairground"},
    {"Tekkoujo", "Ironworks"},
    {"CarRepairShop", "Car repair"},
    {"Harbor", "Harbour"},
    {"Chapel", "Chapel"},
    {"Momogumi", "Gang tower"},
    {"Yuhodo", "Promenade"},
    {"Jinja", "Shrine"},
};
/// Metres across and up of a name on the map, and how high over the ground it lies: above every roof.
constexpr Vec2 kNameMetres{40, 8};
constexpr float kNameHeight = 40;

/// A name painted white with a dark rim, on nothing, so that the map shows through around its letters. Its picture
/// keeps only the middle columns that the letters reach into, as many on either side, in whole texels of the
/// coarsest mipmap that the map is seen by, and lies over as much of the name's width: it looks as the whole would.
struct NamePicture {
    MaterialPtr material;
    float share = 1;  ///< Of the name's width that the picture spans, about its middle.
};
NamePicture PaintName(const std::string& caption) {
    constexpr int kWidth = 512, kHeight = 102, kBlock = 32;
    const std::string name = "Radar/Name/" + caption;
    const auto shareOf = [](const MaterialPtr& material) {
        return NamePicture{material, static_cast<float>(material->texture->Width()) / kWidth};
    };
    if (MaterialPtr made = Materials::Find(name)) return shareOf(made);
    Image whole(kWidth, kHeight);
    PaintText(whole, {{8, 8}, {kWidth - 8, kHeight - 8}}, caption,
              {.size = 64, .minSize = 24, .bold = true, .wraps = false, .outline = 6, .outlineColor = Theme::kInk},
              kWhite);
    int half = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (whole.At(x, y).a > 0) half = std::max(half, std::max(kWidth / 2 - x, x + 1 - kWidth / 2));
    // Clear texels at the edges, which a coarse mipmap's filtering reaches into as it did beyond them.
    half = (half + kBlock / 2 + kBlock - 1) / kBlock * kBlock;
    Image picture(2 * half, kHeight);
    picture.Paste({half - kWidth / 2, 0}, whole);
    return shareOf(
        Materials::Named(name, {.texture = std::make_shared<Texture>(std::move(picture), Texture::Edges::Clamp),
                                .shading = Material::Shading::Unlit,
                                .blend = Material::Blend::Transparent}));
}

/// The places' names, lying flat high over them on the radar's layer, which only the radar's camera sees.
void AddPlaceNames(SceneObject& parent) {
    SceneObject& names = parent.AddChild("PlaceNames");
    const float w = kNameMetres.x / 2, h = kNameMetres.y / 2;
    for (const PlaceName& place : kPlaceNames) {
        const Vec3 at = TownPlan::WarpPointNamed(place.place).spot.position;
        const NamePicture name = PaintName(place.caption);
        const float across = w * name.share;
        MeshBuilder sheet = Solids::Polygon({{-across, -h}, {-across, h}, {across, h}, {across, -h}});
        names.AddChild(place.caption, {at.x, kNameHeight, at.z})
            .Add<Model>(sheet.Paint(kWhite).Turn({90, 0, 0}).Build(), name.material);
    }
    names.SetLayerWithChildren(GameLayers::kRadarMark);
}

/// The town's HUD, its counts and the speech bubbles: the map has the screen to itself while it is open, and they
/// come back as they were when it closes.
constexpr std::array<const char*, 3> kHudCanvases{"CanvasHud", "CanvasInfo", "CanvasEnemyUI"};

class HudMakesWayForTheMap final : public Component {
public:
    void OnEnable() override {
        hidden.clear();
        for (const char* name : kHudCanvases)
            if (const Ref<SceneObject> canvas = FindByName(name); canvas && canvas->IsActiveSelf()) {
                canvas->SetActive(false);
                hidden.emplace_back(canvas);
            }
    }

    void OnDisable() override {
        for (const Ref<SceneObject>& canvas : hidden)
            if (canvas) canvas->SetActive(true);
        hidden.clear();
    }

private:
    std::vector<Ref<SceneObject>> hidden;
};

/// A dot of the mark's colour and what it stands for.
void AddLegendRow(SceneObject& legend, const char* name, const char* caption, const Color& color) {
    SceneObject& row = AddRow(legend, name);
    AddPicture(row, "Dot", Skins::Disc(), color, {18, 18});
    AddLabel(row, "Caption", caption, Theme::kBodyText);
}

SceneObject& BuildOverlay() {
    SceneObject& canvas = MakeCanvas(SceneObject::Create("CanvasRadar"), kOverlayOrder);
    // A title pill along the top, with north marked: the map's top is north.
    SceneObject& title =
        AddPicture(canvas, "RadarTitle", Skins::Pill(), Theme::kInk.WithAlpha(0.78f), {260, 40}).Object();
    Of(title).Dock(Anchor::kTop, {0, -Theme::kMargin});
    Label& heading = AddCaption(title, "Radar  ▲ North", Theme::kButtonText, kWhite, {.left = 12, .right = 12});
    heading.style.align = Anchor::kCenter;

    SceneObject& legend = AddPanel(canvas, "Legend", {200, 0});
    Of(legend).Dock(Anchor::kBottomLeft, {Theme::kMargin, Theme::kMargin});
    AddLegendRow(legend, "You", "You", kOwnColor);
    AddLegendRow(legend, "Fighting", "Fighting you", kEnemyColor);
    AddLegendRow(legend, "Sweethearts", "Sweethearts", kSweetheartColor);

    Button& close = AddButton(canvas, "CloseRadar", "Close", ButtonStyle::Primary, 140);
    close.keys = {"Escape", "M"};
    Of(close).Dock(Anchor::kBottomRight, {-Theme::kMargin, Theme::kMargin});
    close.clicked.Bind(close.Object().Add<ButtonSetting>(), &ButtonSetting::ButtonCloseRadar);
    canvas.Add<HudMakesWayForTheMap>();
    return canvas;
}
}  // namespace

void BuildRadar() {
    SceneObject& marks = SceneObject::Create("RadarMarks");
    SceneObject& patterns = marks.AddChild("Patterns");
    patterns.SetActive(false);
    SceneObject& own = AddMark(marks, "MarkGreen", kArrow, kOwnColor);
    SceneObject& enemy = AddMark(patterns, "MarkEnemy", Circle(16), kEnemyColor);
    SceneObject& heart = AddMark(patterns, "MarkHeart", Heart(), kSweetheartColor);
    AddPlaceNames(SceneObject::Create("RadarPlaces"));

    SceneObject& overlay = BuildOverlay();
    const Assembly assembly;  // So that the radar wakes knowing what to hide.
    SceneObject& object = SceneObject::Create("MapCamera");
    Camera& camera = object.Add<Camera>();
    camera.orthographicHeight = kViewMetres;
    camera.nearClip = 1;
    camera.farClip = MapCamera::kCameraHeight + 60;
    camera.order = kRadarOrder;
    camera.background = Camera::Background::Color;
    camera.backgroundColor = Color::Hex(0x9CC98A);
    MapCamera& radar = object.Add<MapCamera>();
    radar.MarkEnemy = enemy;
    radar.MarkHeart = heart;
    radar.MarkGreen = own;
    radar.MarkParent = marks;
    radar.MapCanvas = overlay;
}

}  // namespace kiramo
