#include "content/kits/roads/street_furniture.h"

#include <cmath>
#include <functional>

#include "content/kits/painter.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text_painting.h"

namespace kiramo::Roads {

namespace {
using namespace Palette;

constexpr Color kPole = Color::Hex(0x9AA3AE), kPoleDark = Color::Hex(0x6E7682), kLampGlass = Color::Hex(0xFFF3D6),
                kSignRed = Color::Hex(0xD9434F), kSignBlue = Color::Hex(0x2F6FC4), kSignBack = Color::Hex(0x9BA2AC),
                kLens = Color::Hex(0x3A4150), kHousing = Color::Hex(0x5C6472);

// The sheet of sign faces: eight cells of 128 pixels in a row, and a second row for plates.
constexpr int kCell = 128, kSheetColumns = 8, kSheetRows = 2;

enum SheetCell {
    kStopCell,
    kSpeed30Cell,
    kSpeed40Cell,
    kSpeed50Cell,
    kCrossingCell,
    kBusCell,
    kTriangleBack,
    kRoundBack,
    kSquareBack,
    kTimetableCell
};

Rect CellArea(int cell) {
    const Vec2 size{1.0f / kSheetColumns, 1.0f / kSheetRows};
    const Vec2 corner{static_cast<float>(cell % kSheetColumns), static_cast<float>(cell / kSheetColumns)};
    // Half a pixel in from each edge, so that filtering never reaches the next cell.
    const Vec2 inset = Vec2{0.5f} / Vec2{kCell * kSheetColumns, kCell * kSheetRows};
    return {corner * size + inset, (corner + 1.0f) * size - inset};
}

Vec2 CellOrigin(int cell) {
    return Vec2{static_cast<float>(cell % kSheetColumns), static_cast<float>(cell / kSheetColumns)} * float(kCell);
}

std::vector<Vec2> Triangle(const Vec2& origin, float inset) {
    const float c = kCell;
    return {origin + Vec2{inset, c - inset * 1.4f}, origin + Vec2{c - inset, c - inset * 1.4f},
            origin + Vec2{c / 2, inset * 1.2f}};
}

TexturePtr PaintSignSheet() {
    Painter sheet(kCell * kSheetColumns, kCell * kSheetRows);
    const Vec2 mid{kCell / 2.0f};
    // The stop sign: a red triangle with a white rim, point down.
    const Vec2 stop = CellOrigin(kStopCell);
    sheet.Polygon(Triangle(stop, 4), kWhite).Polygon(Triangle(stop, 14), kSignRed);
    for (const int cell : {kSpeed30Cell, kSpeed40Cell, kSpeed50Cell}) {
        sheet.Circle(CellOrigin(cell) + mid, 62, kWhite).Circle(CellOrigin(cell) + mid, 56, kSignRed);
        sheet.Circle(CellOrigin(cell) + mid, 44, kWhite);
    }
    // The crossing sign: a walker on a zebra under a white triangle, on blue.
    const Vec2 cross = CellOrigin(kCrossingCell);
    sheet.Rectangle({cross + Vec2{3}, cross + Vec2{kCell - 3.0f}}, kWhite, 12);
    sheet.Rectangle({cross + Vec2{8}, cross + Vec2{kCell - 8.0f}}, kSignBlue, 9);
    sheet.Polygon({cross + Vec2{18, 24}, cross + Vec2{110, 24}, cross + Vec2{64, 108}}, kWhite);
    sheet.Polygon({cross + Vec2{28, 30}, cross + Vec2{100, 30}, cross + Vec2{64, 96}}, kSignBlue);
    for (int bar = 0; bar < 4; ++bar)
        sheet.Rectangle({cross + Vec2{36 + 15 * bar, 34}, cross + Vec2{44 + 15 * bar, 44}}, kWhite);
    sheet.Circle(cross + Vec2{66, 82}, 6, kWhite);
    sheet.Stroke({cross + Vec2{64, 74}, cross + Vec2{61, 60}}, 6, kWhite);
    sheet.Stroke({cross + Vec2{61, 60}, cross + Vec2{54, 48}}, 5, kWhite);
    sheet.Stroke({cross + Vec2{61, 60}, cross + Vec2{70, 48}}, 5, kWhite);
    sheet.Stroke({cross + Vec2{55, 66}, cross + Vec2{64, 72}, cross + Vec2{72, 64}}, 4, kWhite);
    // The bus stop: a round plate, blue ring on white.
    const Vec2 bus = CellOrigin(kBusCell);
    sheet.Circle(bus + mid, 62, kSignBlue).Circle(bus + mid, 54, kWhite);
    sheet.Rectangle({bus + Vec2{34, 52}, bus + Vec2{94, 84}}, kSignBlue, 8);
    for (const float x : {46.0f, 82.0f}) sheet.Circle(bus + Vec2{x, 50}, 7, kSignBlue);
    sheet.Rectangle({bus + Vec2{40, 68}, bus + Vec2{88, 80}}, kWhite, 3);
    // The backs, grey, in the same outlines.
    sheet.Polygon(Triangle(CellOrigin(kTriangleBack), 4), kSignBack);
    sheet.Circle(CellOrigin(kRoundBack) + mid, 62, kSignBack);
    sheet.Rectangle({CellOrigin(kSquareBack) + Vec2{3}, CellOrigin(kSquareBack) + Vec2{kCell - 3.0f}}, kSignBack, 12);
    const Vec2 table = CellOrigin(kTimetableCell);
    sheet.Rectangle({table + Vec2{2}, table + Vec2{kCell - 2.0f}}, kWhite, 4);
    for (int row = 0; row < 9; ++row)
        sheet.Rectangle({table + Vec2{14, 14 + 10 * row}, table + Vec2{row % 3 ? 90 : 112, 18 + 10 * row}},
                        kSignBlue.WithAlpha(0.6f));
    sheet.Rectangle({table + Vec2{10, 106}, table + Vec2{118, 120}}, kSignBlue, 3);

    // The words and numbers go on over the shapes, each set in a cell of its own and laid in row for row: the text's
    // rows run the same way as the painter's, so turning them over would stand every number on its head. Their boxes
    // are measured as the painter's shapes are, from the plate's foot up.
    Image picture = sheet.ToTexture()->Picture();
    const auto write = [&](int cell, const Rect& box, std::string_view text, float size, const Color& color) {
        Image words(kCell, kCell);
        PaintText(words, box, text, {.size = size, .bold = true}, color);
        const Vec2 origin = CellOrigin(cell);
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x)
                picture.At(static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y)
                    .Cover(words.At(x, y).ToColor());
    };
    write(kStopCell, {{24, 72}, {104, 110}}, "止まれ", 24, kWhite);
    write(kStopCell, {{40, 54}, {88, 74}}, "STOP", 13, kWhite);
    write(kSpeed30Cell, {{24, 24}, {104, 104}}, "30", 50, kSignBlue);
    write(kSpeed40Cell, {{24, 24}, {104, 104}}, "40", 50, kSignBlue);
    write(kSpeed50Cell, {{24, 24}, {104, 104}}, "50", 50, kSignBlue);
    write(kBusCell, {{24, 22}, {104, 46}}, "BUS", 16, kSignBlue);
    return std::make_shared<Texture>(std::move(picture));
}

TexturePtr PaintGrit() {
    // Speckles of lighter and darker stone, seeded so that every run lays the same road.
    RandomSource chance(7);
    Painter grit(64, 64, kWhite);
    for (int speck = 0; speck < 260; ++speck) {
        const float shade = chance.Float(0.86f, 1.08f);
        grit.Circle({chance.Float(0.0f, 64.0f), chance.Float(0.0f, 64.0f)}, chance.Float(0.4f, 1.1f),
                    Color{shade, shade, shade, 1});
    }
    return grit.ToTexture();
}

TexturePtr PaintSlabs() {
    // Four slabs of 0.5 m, each a touch different, with pale joints.
    Painter slabs(64, 64, Color::Hex(0xE6E2DA));
    const float tones[] = {1.0f, 0.96f, 0.98f, 0.94f};
    for (int slab = 0; slab < 4; ++slab) {
        const Vec2 corner{32.0f * (slab % 2), 32.0f * (slab / 2)};
        const float tone = tones[slab];
        slabs.Rectangle({corner + Vec2{1.2f}, corner + Vec2{30.8f}}, Color{tone, tone, tone, 1}, 1.5f);
    }
    return slabs.ToTexture();
}

MaterialPtr Scenery() {
    return Looks::Paint();
}

/// A post standing on the origin, with a thin collider up its height.
SceneObject& AddPost(SceneObject& parent, std::string name, const Spot& spot, float height, float radius,
                     MeshBuilder mesh) {
    SceneObject& post = parent.AddChild(std::move(name), spot.position, FromEuler(0, spot.yaw, 0));
    post.Add<Model>(mesh.Build(), Scenery());
    post.Add<Collider>(BoxShape{{2 * radius, height, 2 * radius}}, Vec3{0, height / 2, 0});
    return post;
}

MeshBuilder Pole(float radius, float height) {
    MeshBuilder pole = Solids::Lathe({{0, 0},
                                      {radius * 1.5f, 0},
                                      {radius * 1.4f, 0.25f},
                                      {radius, 0.32f},
                                      {radius * 0.85f, height},
                                      {0, height}},
                                     8, 40)
                           .Paint(kPole);
    return pole;
}

/// A flat plate of `size` from the sheet, its front to -z, and its back in grey just behind.
MeshBuilder Plate(const Vec2& size, int front, int back) {
    const float x = size.x / 2, y = size.y / 2;
    MeshBuilder plate;
    plate.AddFace({{-x, -y, -0.012f}, {-x, y, -0.012f}, {x, y, -0.012f}, {x, -y, -0.012f}}).FitTexture(CellArea(front));
    MeshBuilder rear;
    rear.AddFace({{x, -y, 0.0f}, {x, y, 0.0f}, {-x, y, 0.0f}, {-x, -y, 0.0f}}).FitTexture(CellArea(back));
    plate.Append(rear);
    return plate;
}

int BackOf(Sign sign) {
    switch (sign) {
        case Sign::Stop: return kTriangleBack;
        case Sign::Crossing: return kSquareBack;
        default: return kRoundBack;
    }
}

int FrontOf(Sign sign) {
    switch (sign) {
        case Sign::Stop: return kStopCell;
        case Sign::Speed30: return kSpeed30Cell;
        case Sign::Speed40: return kSpeed40Cell;
        case Sign::Speed50: return kSpeed50Cell;
        case Sign::Crossing: return kCrossingCell;
        case Sign::BusStop: return kBusCell;
    }
    return kStopCell;
}
}  // namespace

namespace Looks {
namespace {
/// Paints a look's texture only the first time in a run that it is asked for.
MaterialPtr Shared(std::string_view name, const std::function<Material()>& make) {
    if (MaterialPtr found = Materials::Find(name)) return found;
    return Materials::Named(name, make());
}
}  // namespace

MaterialPtr Asphalt() {
    return Shared("Road asphalt", [] { return Material{.texture = PaintGrit()}; });
}
MaterialPtr Paving() {
    return Shared("Road paving", [] { return Material{.texture = PaintSlabs()}; });
}
MaterialPtr Paint() {
    return Materials::Named("Road paint", {});
}
MaterialPtr Signs() {
    return Shared("Road signs", [] { return Material{.texture = PaintSignSheet(), .blend = Material::Blend::CutOut}; });
}
MaterialPtr Glow() {
    return Materials::Named("Road lamp glass", {.nightGlow = Color::Hex(0xFFE2A8)});
}
}  // namespace Looks

SceneObject& BuildStreetLamp(SceneObject& parent, const Spot& spot) {
    constexpr float kHeight = 6, kReach = 1.4f, kRadius = 0.07f;
    MeshBuilder lamp = Pole(kRadius, kHeight);
    // The arm curves out from the top of the pole toward the road, and the head hangs level at its end.
    std::vector<std::vector<Vec3>> rings;
    for (int step = 0; step <= 4; ++step) {
        const float t = step / 4.0f;
        const Vec3 center{0, kHeight - 0.5f + 0.5f * std::sin(t * kPi / 2),
                          kReach * (1 - std::cos(t * kPi / 2)) * 0.6f + kReach * 0.4f * t};
        rings.push_back(Solids::Ring(center, Vec2{0.045f}, 6, FromEuler(90 * t, 0, 0)));
    }
    lamp.Append(Solids::Loft(rings, Solids::Ends::Capped, 60).Paint(kPole));
    lamp.Append(
        Solids::BevelledCuboid({0.32f, 0.12f, 0.62f}, 0.03f).Paint(kPoleDark).Move({0, kHeight + 0.02f, kReach}));
    SceneObject& post = AddPost(parent, "Street lamp", spot, kHeight, kRadius * 1.4f, lamp);
    // The glass on the head's underside, a hair below its housing.
    SceneObject& glass = post.AddChild("Lamp glass", {0, kHeight - 0.045f, kReach});
    glass.Add<Model>(Solids::Cuboid({0.24f, 0.02f, 0.5f}).Paint(kLampGlass).Build(), Looks::Glow());
    SceneObject& light = post.AddChild("Light", {0, kHeight - 0.1f, kReach}, FromEuler(90, 0, 0));
    Lamp& bulb = light.Add<Lamp>();
    bulb.range = 13;
    bulb.intensity = 1.1f;
    bulb.haloRadius = 0.55f;
    bulb.afterDark = true;
    return post;
}

SceneObject& BuildSign(SceneObject& parent, Sign sign, const Spot& spot) {
    constexpr float kPlateHeight = 2.2f, kRadius = 0.035f;
    const float height = sign == Sign::BusStop ? 2.5f : kPlateHeight + 0.45f;
    MeshBuilder post = Solids::Cylinder(kRadius, height, 6).Paint(kPole);
    post.Append(Solids::Sphere(kRadius * 1.3f, 6, 4).Paint(kPole).Move({0, height, 0}));
    SceneObject& object = AddPost(parent, "Sign", spot, height, kRadius, post);
    // In front of the post, so that the post runs up behind the plate rather than across its face.
    SceneObject& plate = object.AddChild("Plate", {0, sign == Sign::BusStop ? 2.2f : kPlateHeight, kRadius + 0.01f});
    const Vec2 size = sign == Sign::Stop ? Vec2{0.8f} : Vec2{0.6f};
    MeshBuilder face = Plate(size, FrontOf(sign), BackOf(sign));
    if (sign == Sign::BusStop) face.Append(Plate({0.36f, 0.5f}, kTimetableCell, kSquareBack).Move({0, -0.75f, 0}));
    face.Turn({0, 180, 0});  // Its front to +z, which the spot faces.
    plate.Add<Model>(face.Build(), Looks::Signs());
    return object;
}

namespace {
constexpr float kSignalHeight = 5.4f, kSignalHeadLength = 1.25f;
}

Spot TrafficLightHead(float reach) {
    return {{0.2f, kSignalHeight - 0.3f, reach - kSignalHeadLength / 2}, 90};
}

namespace {
constexpr float kWalkHeadHeight = 2.7f;
constexpr Vec3 kWalkHeadSize{0.34f, 0.62f, 0.16f};
/// The lit face of a lamp that is on: it takes the place of the dark lens below it, and glows by day too.
MaterialPtr LitLamp(std::string_view name, Color color) {
    return Materials::Named(name, {.color = color, .shading = Material::Shading::Unlit});
}
/// The figure on a people's lamp, facing +z: standing still, or striding.
MeshBuilder WalkFigure(bool walking) {
    MeshBuilder figure = Solids::Cylinder(0.028f, 0.006f, 10).Turn({90, 0, 0}).Move({0, 0.085f, 0});
    figure.Append(Solids::Cuboid({0.06f, 0.085f, 0.006f}).Move({0, 0.02f, 0}));
    const float spread = walking ? 20.0f : 0.0f;
    for (const float side : {-1.0f, 1.0f}) {
        // Legs hang from the hips, arms from the shoulders; a walker's swing apart.
        figure.Append(Solids::Cuboid({0.022f, 0.075f, 0.006f})
                          .Move({0, -0.0375f, 0})
                          .Turn({0, 0, side * spread})
                          .Move({side * 0.016f, -0.022f, 0}));
        figure.Append(Solids::Cuboid({0.016f, 0.07f, 0.006f})
                          .Move({0, -0.035f, 0})
                          .Turn({0, 0, -side * (spread + 8)})
                          .Move({side * 0.036f, 0.06f, 0}));
    }
    return figure.Paint(kTrim);
}
SceneObject& AddLampFace(SceneObject& post, const char* name, const Vec3& at, const Quat& facing, MeshBuilder face,
                         const MaterialPtr& look) {
    SceneObject& lamp = post.AddChild(name, at, facing);
    lamp.Add<Model>(face.Build(), look);
    lamp.SetActive(false);
    return lamp;
}
}  // namespace

SceneObject& BuildTrafficLightPost(SceneObject& parent, const Spot& spot, float reach) {
    constexpr float kHeight = kSignalHeight, kRadius = 0.11f;
    MeshBuilder post = Pole(kRadius, kHeight);
    post.Append(Solids::Cylinder(0.07f, reach, 8).Paint(kPole).Turn({90, 0, 0}).Move({0, kHeight - 0.3f, 0}));
    post.Append(Solids::Sphere(0.12f, 8, 5).Paint(kPole).Move({0, kHeight, 0}));
    // The head lies along the arm, over the lanes, and looks along the road toward +x, where the traffic comes from.
    constexpr float kHeadLength = kSignalHeadLength;
    const Vec3 headAt{0, kHeight - 0.3f, reach - kHeadLength / 2};
    MeshBuilder housing = Solids::BevelledCuboid({0.32f, 0.42f, kHeadLength}, 0.06f).Paint(kHousing);
    for (int lamp = 0; lamp < 3; ++lamp) {
        const float along = (lamp - 1) * 0.4f;
        housing.Append(Solids::Cylinder(0.15f, 0.03f, 10).Paint(kLens).Turn({0, 0, 90}).Move({0.16f, 0, along}));
        // A visor over each lens keeps the sun off it.
        housing.Append(Solids::Cuboid({0.2f, 0.02f, 0.34f}).Paint(kHousing).Move({0.26f, 0.17f, along}));
    }
    post.Append(housing.Move(headAt));
    // The people's signal, at eye height, looks across the road to those waiting on the far kerb: a stopping
    // figure over a walking one.
    const Vec3 walkAt{0, kWalkHeadHeight, kRadius + kWalkHeadSize.z / 2};
    MeshBuilder walkHead = Solids::BevelledCuboid(kWalkHeadSize, 0.03f).Paint(kHousing);
    for (const float up : {0.15f, -0.15f})
        walkHead.Append(Solids::Cuboid({0.24f, 0.24f, 0.01f}).Paint(kLens).Move({0, up, kWalkHeadSize.z / 2}));
    post.Append(walkHead.Move(walkAt));
    SceneObject& object = AddPost(parent, "Traffic light", spot, kHeight, kRadius, post);

    // The lit lamps, off at first: green, amber and red from the pole outward, each just before its lens.
    const Quat towardTraffic = FromEuler(0, 90, 0);
    const struct {
        const char* name;
        Color color;
    } lamps[] = {{"Lamp green", Color::Hex(0x38E0A0)},
                 {"Lamp orange", Color::Hex(0xFFB526)},
                 {"Lamp red", Color::Hex(0xFF4A3D)}};
    for (int lamp = 0; lamp < 3; ++lamp)
        AddLampFace(object, lamps[lamp].name, headAt + Vec3{0.18f, 0, (lamp - 1) * 0.4f}, towardTraffic,
                    Solids::Cylinder(0.14f, 0.01f, 10).Turn({90, 0, 0}).Paint(kTrim),
                    LitLamp(std::string("Traffic lamp ") + lamps[lamp].name, lamps[lamp].color));
    const float face = kRadius + kWalkHeadSize.z + 0.006f;
    AddLampFace(object, "Walk red", {0, kWalkHeadHeight + 0.15f, face}, {}, WalkFigure(false),
                LitLamp("Walk lamp red", Color::Hex(0xFF4A3D)));
    AddLampFace(object, "Walk green", {0, kWalkHeadHeight - 0.15f, face}, {}, WalkFigure(true),
                LitLamp("Walk lamp green", Color::Hex(0x38E0A0)));
    return object;
}

}  // namespace kiramo::Roads
