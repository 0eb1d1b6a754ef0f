/*
 * Builds the showroom's scenery in code: a room with walls on two sides, a stair to a gallery, a
 * fountain, two lamps and a garden. BuildHall makes the sky an object of its own and hangs the
 * rest under one hall object, which it returns. The floor, walls and stair go through AddBlock,
 * which gives a box its collider along with its mesh, so that they can be walked on and bumped
 * into. The parts meet by shared constants in metres, with the floor's top at height 0.
 */
#include "content/kits/painter.h"
#include "content/kits/solids.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/emitter.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/render/static_group.h"
#include "platform/render/sun.h"
#include "showroom/showroom.h"

namespace kiramo {

namespace {
constexpr Color kPlaster = Color::Hex(0xFBEFD9), kWainscot = Color::Hex(0x9CD3C4), kWood = Color::Hex(0xD9A066),
                kTrim = Color::Hex(0xFFFFFF), kLeaves = Color::Hex(0x74C365), kLawn = Color::Hex(0xA5D67B);

// The hall is open to the south and to the sky, so that the camera can look in.
constexpr float kWest = -5, kEast = 5, kSouth = -3, kNorth = 4, kWallHeight = 4.4f, kWallDepth = 0.25f;
constexpr float kSill = 1, kLintel = 3.3f;
constexpr float kGalleryHeight = 1.8f, kGalleryWest = 2.2f, kGallerySouth = 2.2f;

Model& AddBlock(SceneObject& hall, const Box& box, const Color& color) {
    // The object sits at the box's centre, for the shape and the cuboid are given a size alone and
    // lie about their origin.
    SceneObject& block = hall.AddChild("Block", box.Center());
    block.Add<Collider>(BoxShape{box.Size()});
    return block.Add<Model>(Solids::Cuboid(box.Size()).Paint(color).TileTexture(2).Build(),
                            Materials::Named("Hall", {.shading = Material::Shading::Interior}));
}

void AddFloor(SceneObject& hall) {
    Painter boards(128, 128, Color::Hex(0xC79A62));
    for (int board = 0; board < 8; ++board) {
        // A board fills 15 of its 16 rows, so that the darker base shows as a gap. The end joint
        // moves on by 48 and wraps at 128 (0, 48, 96, 16), which keeps it from lining up with the
        // next board's.
        const float y = 16.0f * board, joint = board * 48 % 128;
        const Color color = Color::Hex(0xEDC48E).Shaded(1 - 0.025f * (board % 3));
        boards.Rectangle({{0, y}, {joint, y + 15}}, color).Rectangle({{joint + 1, y}, {128, y + 15}}, color);
    }
    Model& floor = AddBlock(hall, {{kWest, -0.2f, kSouth}, {kEast, 0, kNorth}}, kWhite);
    floor.SetMaterial(Materials::Make({.texture = boards.ToTexture(), .shading = Material::Shading::Interior}));
    floor.SetCastsShadow(false);
}

/// Runs along the object's x, with a row of windows.
void AddWall(SceneObject& wall, float length, int windows) {
    const auto span = [&](float from, float to, float bottom, float top, const Color& color, float depth = kWallDepth) {
        // Centres a part in the wall's depth. The sill, 0.12 deeper than the wall, gets an inset
        // of -0.06 and so stands out by 6 cm on both faces.
        const float inset = (kWallDepth - depth) / 2;
        AddBlock(wall, {{from, bottom, inset}, {to, top, inset + depth}}, color);
    };
    span(0, length, -0.2f, kSill - 0.06f, kWainscot);
    span(0, length, kSill - 0.06f, kSill, kTrim, kWallDepth + 0.12f);
    span(0, length, kLintel, kWallHeight, kPlaster);

    constexpr float kPier = 0.7f, kBar = 0.03f;
    // A bay is one pier and one window, and one more pier closes the row. At length 7 with 3
    // windows a bay is 2.1, a window 1.4 wide, and the last pier ends at 6.3 + 0.7 = 7.
    const float bay = (length - kPier) / windows;
    for (int pier = 0; pier <= windows; ++pier) span(pier * bay, pier * bay + kPier, kSill, kLintel, kPlaster);
    for (int window = 0; window < windows; ++window) {
        const float left = window * bay + kPier, right = (window + 1) * bay, middle = (left + right) / 2;
        span(middle - kBar, middle + kBar, kSill, kLintel, kTrim, 0.08f);
        span(left, right, 2.5f - kBar, 2.5f + kBar, kTrim, 0.06f);
    }
}

void AddStairAndGallery(SceneObject& hall) {
    constexpr int kSteps = 10;
    constexpr float kTread = 0.32f, kRise = kGalleryHeight / kSteps, kBoard = 0.04f;
    const auto addLevel = [&](float west, float east, float top) {
        AddBlock(hall, {{west, 0, kGallerySouth}, {east, top - kBoard, kNorth}}, kPlaster);
        AddBlock(hall, {{west - 0.03f, top - kBoard, kGallerySouth - 0.03f}, {east, top, kNorth}}, kWood);
    };
    for (int step = 1; step < kSteps; ++step) {
        // Counted back from the gallery, so that the stair meets it whatever the tread. Step 1
        // starts at -0.68 with its top at 0.18, step 9 at 1.88 with its top at 1.62, and the
        // gallery itself is the tenth rise.
        const float west = kGalleryWest - kTread * (kSteps - step);
        addLevel(west, west + kTread, kRise * step);
    }
    addLevel(kGalleryWest, kEast, kGalleryHeight);

    constexpr float kRailTop = kGalleryHeight + 0.9f;
    for (float x = kGalleryWest + 0.1f; x < kEast; x += 0.45f)
        AddBlock(hall, {{x, kGalleryHeight, kGallerySouth + 0.01f}, {x + 0.04f, kRailTop, kGallerySouth + 0.05f}},
                 kTrim);
    AddBlock(hall, {{kGalleryWest, kRailTop, kGallerySouth - 0.01f}, {kEast, kRailTop + 0.06f, kGallerySouth + 0.07f}},
             kWood);
}

void AddFountain(SceneObject& hall, const Vec3& position) {
    MeshBuilder basin = Solids::Lathe({{0.75f, 0}, {0.85f, 0.35f}, {0.72f, 0.35f}, {0.7f, 0.25f}}, 20).Paint(kTrim);
    // The water is a little wider than the basin is inside at this height, so its edge is buried
    // in the wall and leaves no gap.
    basin.Append(Solids::Cylinder(0.72f, 0.27f, 20).Paint(Color::Hex(0x6CC4F0)));
    basin.Append(Solids::Lathe({{0.16f, 0.27f}, {0.07f, 0.55f}, {0.22f, 0.75f}, {0, 0.75f}}).Paint(kTrim));
    SceneObject& fountain = hall.AddChild("Fountain", position);
    fountain.Add<Model>(basin.Build());
    // Centred on the floor, so only the upper half counts: it reaches 0.75, the rim of the upper
    // bowl.
    fountain.Add<Collider>(BoxShape{{1.6f, 1.5f, 1.6f}});

    Emitter& spray = fountain.AddChild("Spray", {0, 0.75f, 0}).Add<Emitter>();
    spray.rate = 130;
    spray.spread = 11;
    spray.speed = {3, 3.6f};
    spray.gravity = 8;
    spray.lifetime = {0.9f};
    spray.size = {0.08f, 0.16f};
    spray.colorOverLife = {kWhite, Color::Hex(0x58B7F5), Color::Hex(0x58B7F5, 0.7f)};
}

void AddFloorLamp(SceneObject& hall, const Vec3& position) {
    SceneObject& lamp = hall.AddChild("Lamp", position);
    lamp.Add<Model>(Solids::Lathe({{0.2f, 0}, {0.03f, 0.08f}, {0.025f, 1.6f}}).Paint(Color::Hex(0x5B5F80)).Build());
    SceneObject& globe = lamp.AddChild("Globe", {0, 1.75f, 0});
    globe.Add<Model>(Solids::Sphere(0.2f).Build(), Materials::Make({.nightGlow = Color::Hex(0xFFE9B0)}));
    Lamp& light = globe.Add<Lamp>();
    light.range = 7;
    light.haloRadius = 0.7f;
}

void AddGarden(SceneObject& hall) {
    SceneObject& lawn = hall.AddChild("Lawn", {0, -0.7f, 0});
    lawn.Add<Model>(Solids::Cylinder(150, 0.5f, 24).Paint(kLawn).Build()).SetCastsShadow(false);
    // Its top is at -0.7 + 0.5 = -0.2, level with the drawn lawn and the foot of the trees. It
    // reaches 12 metres out, short of the nearest tree at 16.
    lawn.Add<Collider>(BoxShape{{24, 1, 24}});

    MeshBuilder tree = Solids::Lathe({{0.3f, 0}, {0.17f, 0.5f}, {0.14f, 2.4f}}, 7).Paint(Color::Hex(0x9A6B4A));
    for (const Vec3& crown : {Vec3{0, 3.5f, 0}, {0.9f, 2.8f, 0.2f}, {-0.8f, 2.7f, -0.3f}})
        tree.Append(Solids::Sphere(1.15f, 9, 6).Paint(kLeaves).Move(crown));
    const MeshPtr mesh = tree.Build();
    // A source of its own with a fixed seed: planting takes nothing from the shared Random() that
    // the dropped boxes draw on.
    RandomSource random(5);
    for (int i = 0; i < 70; ++i) {
        const Vec3 spot = FromEuler(0, random.Float(0, 360), 0) * kForward * random.Float(16, 60);
        hall.AddChild("Tree", spot + Vec3{0, -0.2f, 0}, FromEuler(0, random.Float(0, 360), 0)).Add<Model>(mesh);
    }
}
}  // namespace

SceneObject& BuildHall() {
    SceneObject& sky = SceneObject::Create("Sky", {}, FromEuler(42, 64, 0));
    sky.Add<Sun>().castsShadows = true;
    sky.Add<Atmosphere>().fog = {.on = true, .start = 6, .end = 70};

    SceneObject& hall = SceneObject::Create("Hall");
    hall.Add<StaticGroup>();
    AddFloor(hall);
    // Longer than the room by one wall depth, to fill the corner beyond the end of the east wall.
    AddWall(hall.AddChild("North wall", {kWest, 0, kNorth}), kEast - kWest + kWallDepth, 4);
    AddWall(hall.AddChild("East wall", {kEast, 0, kNorth}, FromEuler(0, 90, 0)), kNorth - kSouth, 3);
    AddStairAndGallery(hall);
    AddFountain(hall, {3, 0, -1});
    AddFloorLamp(hall, {-2.2f, 0, 3.4f});
    AddFloorLamp(hall, {4.4f, 0, 1.4f});
    AddGarden(hall);
    return hall;
}

}  // namespace kiramo
