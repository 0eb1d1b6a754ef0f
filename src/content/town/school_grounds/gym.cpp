#include <fmt/format.h>

#include "content/kits/building/room.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo::GroundsParts {

namespace {
using namespace Building;
using namespace GroundsPlan;

constexpr float kWall = 0.25f;
constexpr float kStageDepth = 6.0f, kStageHeight = 1.0f;
constexpr float kPorch = 2.4f;  ///< How far the porch before the doors reaches south.
constexpr float kSill = 4.6f, kWindowHeight = 2.2f;
const Color kGymWall = Color::Hex(0xEDE6D6);
const Color kCourtLine = Color::Hex(0xFDFDF8);
const Color kKeyPaint = Color::Hex(0xE39C5A);
const Color kCurtain = Color::Hex(0xB8344A);

const Rect kInside{kGymWalls.min + Vec2{kWall / 2}, kGymWalls.max - Vec2{kWall / 2}};
const float kStageFront = kInside.max.y - kStageDepth;
/// The court runs across the hall, from hoop to hoop between its long walls.
const Vec2 kCourtCentre{(kInside.min.x + kInside.max.x) / 2, 162};
constexpr float kCourtLength = 24, kCourtWidth = 14;

/// The hall: walls with high windows, a door in the middle of the south wall, a wooden floor with the court painted on
/// it, a stage at the north end under its curtain, and a gabled roof.
Spots Hall(SceneObject& scenery) {
    Site site;
    Room& hall = site.AddRoom({.area = kGymWalls,
                               .floor = kGymFloor,
                               .height = kGymHeight,
                               .wallThickness = kWall,
                               .floorSurface = Indoor(Palette::kWoodFloor, Pattern::WoodFloor, 1.2f),
                               .wallSurface = Indoor(kGymWall, Pattern::Planks, 2.0f),
                               .ceilingSurface = Indoor(Palette::kCeiling),
                               .outside = Outdoor(Color::Hex(0xE8EEF2), Pattern::Siding, 1.0f),
                               .light = false,
                               .trim = {.baseBand = true, .skirtingColor = Palette::kWoodDark}});
    const Spots door = hall.AddDoor(Wall::South, kGymDoorX - kGymWalls.min.x, kGymDoorWidth, 2.8f);
    hall.AddWindows(Wall::East, 12, 2.0f, kWindowHeight, kSill);
    hall.AddWindows(Wall::West, 12, 2.0f, kWindowHeight, kSill);
    hall.AddWindows(Wall::South, 8, 1.4f, kWindowHeight, kSill);
    const Rect outer{kGymWalls.min - Vec2{kWall / 2}, kGymWalls.max + Vec2{kWall / 2}};
    RoofLook roof{.surface = Outdoor(Color::Hex(0x6F9CC8), Pattern::RoofTiles),
                  .gables = Outdoor(Color::Hex(0xE8EEF2)),
                  .pitch = 14,
                  .overhang = 0.35f};
    site.Roof(outer, kGymFloor + kGymHeight + 0.2f, RoofKind::Gable, roof);
    site.NameBoard({kGymDoorX, 4.1f, outer.min.y}, 180, {4.2f, 0.7f}, "Gymnasium",
                   {.background = kWhite, .text = Palette::kNavy, .frame = Palette::kNavy});

    // The stage, its steps at both ends, its curtain and a banner on the wall behind.
    const Surface boards = Indoor(Palette::kWoodLight, Pattern::WoodFloor, 1.0f);
    const Surface front = Indoor(Palette::kWoodDark, Pattern::Planks, 0.8f);
    site.Faces({{kInside.min.x, kGymFloor - 0.01f, kStageFront}, {kInside.max.x, kStageHeight, kInside.max.y}},
               {front, front, boards, front, front, front});
    site.Solid({{kInside.min.x, 0, kStageFront}, {kInside.max.x, kStageHeight, kInside.max.y}});
    Spots spots;
    for (const float x : {kInside.min.x + 2.0f, kInside.max.x - 2.0f}) {
        const Spots steps = site.Stair({x, kGymFloor, kStageFront - 5 * 0.3f}, 0, 1.6f, 5,
                                       (kStageHeight - kGymFloor) / 5, 0.3f, boards);
        AddNumbered(spots, "Stage steps", steps.At("Foot"));
    }
    const Surface curtain = Indoor(kCurtain, Pattern::Planks, 0.25f);
    site.Faces({{kInside.min.x, 5.6f, kStageFront - 0.2f}, {kInside.max.x, 6.4f, kStageFront + 0.05f}},
               {curtain, curtain, curtain, curtain, curtain, curtain});
    for (const float x : {kInside.min.x, kInside.max.x - 2.2f})
        site.Faces({{x, kStageHeight, kStageFront + 0.1f}, {x + 2.2f, 5.6f, kStageFront + 0.4f}},
                   {curtain, curtain, curtain, curtain, curtain, curtain});
    site.NameBoard({kCourtCentre.x, 4.2f, kInside.max.y}, 180, {7, 0.9f}, "Kiramo High School",
                   {.background = Palette::kNavy, .text = kWhite, .frame = Palette::kYellow});

    // The court's lines a finger's breadth over the boards.
    const float y = kGymFloor + 0.008f;
    const Surface line = Indoor(kCourtLine);
    const Rect court{kCourtCentre - Vec2{kCourtLength / 2, kCourtWidth / 2},
                     kCourtCentre + Vec2{kCourtLength / 2, kCourtWidth / 2}};
    LineRect(site, court, 0.06f, y, line);
    Strip(site, {kCourtCentre.x, court.min.y + 0.06f}, {kCourtCentre.x, court.max.y - 0.06f}, 0.06f, y, line);
    Arc(site, kCourtCentre, 1.75f, 1.81f, 0, 360, y, line, 24);
    for (const float side : {-1.0f, 1.0f}) {
        const float end = side < 0 ? court.min.x + 0.06f : court.max.x - 0.06f;
        const float key = end - side * 5.6f;
        const Rect paint{{std::min(end, key), kCourtCentre.y - 2.45f}, {std::max(end, key), kCourtCentre.y + 2.45f}};
        site.FaceToward({{paint.min.x, y - 0.002f, paint.min.y},
                         {paint.min.x, y - 0.002f, paint.max.y},
                         {paint.max.x, y - 0.002f, paint.max.y},
                         {paint.max.x, y - 0.002f, paint.min.y}},
                        kUp, Indoor(kKeyPaint), kRight, kForward);
        Arc(site, {key, kCourtCentre.y}, 1.75f, 1.81f, side < 0 ? -90.0f : 90.0f, side < 0 ? 90.0f : 270.0f, y, line,
            12);
        Arc(site, {end - side * 1.575f, kCourtCentre.y}, 6.72f, 6.78f, side < 0 ? -78.0f : 102.0f,
            side < 0 ? 78.0f : 258.0f, y, line, 20);
    }
    // A second court's lines along the hall, in green, for volleyball.
    const Rect volley{{kCourtCentre.x - 4.5f, kCourtCentre.y - 9}, {kCourtCentre.x + 4.5f, kCourtCentre.y + 9}};
    LineRect(site, volley, 0.05f, y + 0.001f, Indoor(Color::Hex(0x58A86A)));
    site.Finish(scenery, "Gym");

    spots.Add("Door", {{kGymDoorX, kPaving, kGymWalls.min.y - kPorch + 0.6f}, 0});
    spots.Add("Inside", door.At("Inside"));
    spots.Add("Stage", {{kCourtCentre.x, kStageHeight, kStageFront + 2.5f}, 180});
    spots.Add("Centre", {{kCourtCentre.x, kGymFloor, kCourtCentre.y}, 0});
    for (int i = 0; i < 8; ++i) {
        const float x = court.min.x + 3 + 6.0f * static_cast<float>(i % 4);
        const float z = kCourtCentre.y + (i < 4 ? -4.0f : 4.0f);
        AddNumbered(spots, "Floor", {{x, kGymFloor, z}, i < 4 ? 0.0f : 180.0f});
    }

    // The porch before the doors: a step of concrete under a canopy.
    Site porch;
    const Rect step{{kGymDoorX - 3.5f, kGymWalls.min.y - kPorch}, {kGymDoorX + 3.5f, outer.min.y}};
    Pave(porch, step, kPaving, Outdoor(Palette::kConcrete, Pattern::Paving, 0.8f));
    porch.Block({{step.min.x - 0.2f, 3.1f, step.min.y - 0.2f}, {step.max.x + 0.2f, 3.3f, outer.min.y}},
                Outdoor(kWhite));
    for (const float x : {step.min.x + 0.2f, step.max.x - 0.2f})
        porch.Pillar({x, kPaving, step.min.y + 0.2f}, 3.1f - kPaving, 0.2f, Outdoor(kWhite), true);
    porch.Finish(scenery, "Gym porch");
    return spots;
}

/// The door panels: two sliding leaves of steel and glass, standing open either side of the doorway, so that the way
/// in is clear whether they are shown or not.
void Doors(SceneObject& root) {
    SceneObject& doors = root.AddChild("Mesh_GymDoor");
    doors.Add<StaticGroup>();
    Site site;
    const float z = kGymWalls.min.y - kWall / 2 - 0.08f;
    const float leaf = kGymDoorWidth / 2 + 0.1f;
    const Surface steel = Outdoor(Color::Hex(0x9FB4C8));
    for (const float side : {-1.0f, 1.0f}) {
        const float inner = kGymDoorX + side * (kGymDoorWidth / 2 + 0.05f), outerX = inner + side * leaf;
        const float west = std::min(inner, outerX), east = std::max(inner, outerX);
        site.Block({{west, kPaving, z - 0.05f}, {east, 2.85f, z + 0.05f}}, steel);
        site.Faces({{west + 0.15f, 1.0f, z - 0.06f}, {east - 0.15f, 2.6f, z - 0.05f}},
                   {steel, steel, steel, steel, steel, Outdoor(Palette::kGlass)});
    }
    site.Block(
        {{kGymDoorX - kGymDoorWidth - 0.3f, 2.85f, z - 0.1f}, {kGymDoorX + kGymDoorWidth + 0.3f, 3.0f, z + 0.02f}},
        Outdoor(Palette::kMetal));
    site.Finish(doors, "Gym door leaves");
}

/// What stands in the hall and lights it: hoops at both ends of the court, the lights under the roof, benches along
/// the walls, mats, a vaulting box and the scoreboard. One group, switched as a whole.
Spots Fittings(SceneObject& root) {
    SceneObject& fittings = root.AddChild("Mesh_GymNaka1FKaguSyomei");
    fittings.Add<StaticGroup>();
    Spots spots;
    Site lights;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i)
            lights.CeilingLight({kInside.min.x + 7 + 13.6f * static_cast<float>(row), kGymFloor + kGymHeight,
                                 146 + 10.5f * static_cast<float>(i)},
                                14);
    lights.Block({{kInside.min.x + 1, 6.0f, kInside.min.y - 0.01f}, {kInside.min.x + 4, 7.2f, kInside.min.y + 0.15f}},
                 Indoor(Color::Hex(0x2C3440)));
    lights.Finish(fittings, "Gym lights");

    const float half = kCourtLength / 2;
    const Props::Prop west =
        Props::AddBasketballHoop(fittings, {{kCourtCentre.x - half - 1.2f, kGymFloor, kCourtCentre.y}, 90});
    const Props::Prop east =
        Props::AddBasketballHoop(fittings, {{kCourtCentre.x + half + 1.2f, kGymFloor, kCourtCentre.y}, -90});
    spots.Add("Hoop West", west.spots.At("Use"));
    spots.Add("Hoop East", east.spots.At("Use"));
    for (const float z : {148.0f, 153.5f, 170.5f, 176.0f}) {
        const Props::Prop bench = Props::AddParkBench(fittings, {{kInside.max.x - 0.6f, kGymFloor, z}, -90});
        for (const std::string& name : bench.spots.Names("Seat "))
            AddNumbered(spots, "Bench seat", bench.spots.At(name));
    }
    Props::AddGymMat(fittings, {{kInside.min.x + 3, kGymFloor, 178}, 90});
    Props::AddGymMat(fittings, {{kInside.min.x + 3, kGymFloor, 175.5f}, 90});
    const Props::Prop box = Props::AddVaultingBox(fittings, {{kInside.min.x + 6.5f, kGymFloor, 176.5f}, 90});
    spots.Add("Vaulting box", box.spots.At("Use"));
    DrawNear(fittings, 45);
    return spots;
}
}  // namespace

Spots BuildGym(SceneObject& scenery, SceneObject& root) {
    Spots spots = Hall(scenery);
    Doors(root);
    spots.Merge(Fittings(root));
    return spots;
}

}  // namespace kiramo::GroundsParts
