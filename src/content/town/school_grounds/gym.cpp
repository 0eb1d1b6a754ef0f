#include <cmath>
#include <tuple>

#include <fmt/format.h>

#include "content/kits/building/room.h"
#include "content/kits/painter.h"
#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "platform/render/material.h"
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
/// How far inside the court's end and side lines a ring round it runs.
constexpr float kRingInsetEnds = 3, kRingInsetSides = 1.5f;

/// A basketball court in white lines on the boards, its keys in orange, painted into one texture of the court and a
/// margin round it, so that from across the hall its lines stay whole and fade softly instead of breaking into dashes.
void Court(Site& site, const Rect& court, float y) {
    constexpr float kMargin = 1, kPerMetre = 32, kLine = 0.06f * kPerMetre;
    const Rect area{court.min - Vec2{kMargin}, court.max + Vec2{kMargin}};
    const Vec2 size = (area.max - area.min) * kPerMetre;
    static const MaterialPtr look = [&] {
        const Color boards = Palette::kWoodFloor, seam = Palette::kWoodFloor.Shaded(0.9f);
        Painter painter(static_cast<int>(size.x), static_cast<int>(size.y), boards);
        // Boards running along the court, so that the painted part matches the floor round it.
        for (float z = 0; z < size.y; z += 0.15f * kPerMetre) painter.Rectangle({{0, z}, {size.x, z + 1}}, seam);
        const auto at = [&](float x, float z) { return (Vec2{x, z} - area.min) * kPerMetre; };
        const Vec2 middle = (court.min + court.max) * 0.5f;
        const auto ring = [&](const Vec2& centre, float radius, float from, float to) {
            std::vector<Vec2> points;
            for (int i = 0; i <= 48; ++i) {
                const float angle = Radians(from + (to - from) * static_cast<float>(i) / 48);
                points.push_back(at(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)));
            }
            painter.Stroke(points, kLine, kCourtLine);
        };
        constexpr float kKeyLength = 5.8f, kKeyWidth = 4.9f, kArc = 6.75f, kHoop = 1.575f, kCorner = 0.9f;
        for (const float side : {-1.0f, 1.0f}) {
            const float end = side < 0 ? court.min.x : court.max.x, line = end - side * kKeyLength;
            painter.Rectangle(
                {at(std::min(end, line), middle.y - kKeyWidth / 2), at(std::max(end, line), middle.y + kKeyWidth / 2)},
                kKeyPaint);
            // The key's outline, its free-throw circle centred on its far edge, and the three-point line: straight
            // from the end line to where it meets the arc round the hoop.
            const Vec2 a = at(std::min(end, line), middle.y - kKeyWidth / 2),
                       b = at(std::max(end, line), middle.y + kKeyWidth / 2);
            painter.Rectangle({{a.x, a.y - kLine / 2}, {b.x, a.y + kLine / 2}}, kCourtLine)
                .Rectangle({{a.x, b.y - kLine / 2}, {b.x, b.y + kLine / 2}}, kCourtLine);
            const float lineX = at(line, 0).x;
            painter.Rectangle({{lineX - kLine / 2, a.y}, {lineX + kLine / 2, b.y}}, kCourtLine);
            ring({line, middle.y}, 1.8f, 0, 360);
            const float hoop = end - side * kHoop, reach = kCourtWidth / 2 - kCorner;
            const float sweep = Degrees(std::asin(reach / kArc));
            const float meet = hoop - side * kArc * std::cos(Radians(sweep));
            for (const float edge : {-reach, reach}) {
                const Vec2 from = at(std::min(end, meet), middle.y + edge),
                           to = at(std::max(end, meet), middle.y + edge);
                painter.Rectangle({{from.x, from.y - kLine / 2}, {to.x, to.y + kLine / 2}}, kCourtLine);
            }
            if (side < 0)
                ring({hoop, middle.y}, kArc, -sweep, sweep);
            else
                ring({hoop, middle.y}, kArc, 180 - sweep, 180 + sweep);
        }
        // The boundary, the half-way line and the centre circle.
        const Vec2 lo = at(court.min.x, court.min.y), hi = at(court.max.x, court.max.y);
        painter.Rectangle({lo, {hi.x, lo.y + kLine}}, kCourtLine).Rectangle({{lo.x, hi.y - kLine}, hi}, kCourtLine);
        painter.Rectangle({lo, {lo.x + kLine, hi.y}}, kCourtLine).Rectangle({{hi.x - kLine, lo.y}, hi}, kCourtLine);
        const float half = at(middle.x, 0).x;
        painter.Rectangle({{half - kLine / 2, lo.y}, {half + kLine / 2, hi.y}}, kCourtLine);
        ring(middle, 1.8f, 0, 360);
        return Materials::Named("School/Basketball court",
                                {.color = kWhite, .texture = painter.ToTexture(Texture::Edges::Clamp)});
    }();
    MeshBuilder paint;
    paint.AddFace({{area.min.x, y, area.min.y},
                   {area.min.x, y, area.max.y},
                   {area.max.x, y, area.max.y},
                   {area.max.x, y, area.min.y}});
    paint.Paint(kWhite).Edit([&](Vertex& v) {
        v.uv = {(v.position.x - area.min.x) / (area.max.x - area.min.x),
                (v.position.z - area.min.y) / (area.max.y - area.min.y)};
    });
    site.Mesh(paint, look);
}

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
                               .ceilingSurface = Indoor(Color::Hex(0xC4874E), Pattern::Planks, 0.6f),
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
    // Its eaves stand high enough that the soffit under them clears the hall's ceiling.
    site.Roof(outer, kGymFloor + kGymHeight + 0.45f, RoofKind::Gable, roof);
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
    // Inside the frame, the curtains drawn back in folds either side, and a backdrop along the back wall under the
    // school's banner.
    const auto folds = [](float length, float depth) {
        std::vector<Vec2> outline;
        const int count = static_cast<int>(length / 0.25f);
        for (int i = 0; i <= count; ++i) outline.push_back({length * i / count, (i % 2) * depth});
        for (int i = count; i >= 0; --i) outline.push_back({length * i / count, (i % 2) * depth + 0.03f});
        return outline;
    };
    const MaterialPtr cloth = MaterialFor(Indoor(kCurtain.Shaded(0.85f)));
    constexpr float kDrawn = 1.8f, kDrop = 5.6f - kStageHeight;
    for (const float x : {kInside.min.x + 2.0f, kInside.max.x - 2.0f - kDrawn})
        site.Mesh(Solids::Extrude(folds(kDrawn, 0.12f), kDrop, 0)
                      .Paint(kCurtain.Shaded(0.85f))
                      .Apply(Mat4(Vec4{1, 0, 0, 0}, Vec4{0, 0, 1, 0}, Vec4{0, 1, 0, 0},
                                  Vec4{x, kStageHeight + kDrop / 2, kStageFront + 0.5f, 1})),
                  cloth);
    const Surface backdrop = Indoor(Color::Hex(0x2E3E6E), Pattern::Planks, 0.35f);
    site.Faces(
        {{kInside.min.x + 2.2f, kStageHeight, kInside.max.y - 0.06f}, {kInside.max.x - 2.2f, 3.3f, kInside.max.y}},
        {backdrop, backdrop, backdrop, backdrop, backdrop, backdrop}, {}, 0, 0b011000);
    site.NameBoard({kCourtCentre.x, 4.45f, kInside.max.y}, 180, {11, 1.9f}, "Kiramo High",
                   {.background = Palette::kNavy, .text = kWhite, .frame = Palette::kYellow});
    // Steel trusses across under the ceiling, between the rows of lights.
    const Surface steel = Indoor(Color::Hex(0x8796A8));
    for (int i = 0; i < 4; ++i) {
        const float z = 151.25f + 10.5f * static_cast<float>(i);
        site.Faces({{kInside.min.x, kGymFloor + kGymHeight - 0.45f, z - 0.12f},
                    {kInside.max.x, kGymFloor + kGymHeight - 0.01f, z + 0.12f}},
                   {steel, steel, steel, steel, steel, steel}, {}, 0, 0b000111);
    }

    // The court, painted into one texture laid a finger's breadth over the boards.
    const Rect court{kCourtCentre - Vec2{kCourtLength / 2, kCourtWidth / 2},
                     kCourtCentre + Vec2{kCourtLength / 2, kCourtWidth / 2}};
    Court(site, court, kGymFloor + 0.008f);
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

/// Gives the props under `object` that are made for out of doors the material of those indoors, which the hall's
/// lamps light.
void BringIndoors(SceneObject& object) {
    const MaterialPtr outdoors = Props::PropMaterial(Props::Setting::Outdoors);
    const MaterialPtr indoors = Props::PropMaterial(Props::Setting::Indoors);
    for (const Ref<Model>& model : object.GetAllInChildren<Model>(Search::IncludeInactive)) {
        const int sections = model->GetMesh() ? model->GetMesh()->SectionCount() : 1;
        for (int section = 0; section < sections; ++section)
            if (model->GetMaterial(section) == outdoors) model->SetMaterial(indoors, section);
    }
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
    // The corners of a ring round the court, inside its lines, for running round it one way.
    const float alongCourt = half - kRingInsetEnds, acrossCourt = kCourtWidth / 2 - kRingInsetSides;
    for (const auto& [name, x, z] : {std::tuple{"Court North West", -alongCourt, acrossCourt},
                                     std::tuple{"Court North East", alongCourt, acrossCourt},
                                     std::tuple{"Court South East", alongCourt, -acrossCourt},
                                     std::tuple{"Court South West", -alongCourt, -acrossCourt}})
        spots.Add(name, {{kCourtCentre.x + x, kGymFloor, kCourtCentre.y + z}, 0});
    for (const float z : {148.0f, 153.5f, 170.5f, 176.0f}) {
        const Props::Prop bench = Props::AddParkBench(fittings, {{kInside.max.x - 0.6f, kGymFloor, z}, -90});
        for (const std::string& name : bench.spots.Names("Seat "))
            AddNumbered(spots, "Bench seat", bench.spots.At(name));
    }
    Props::AddGymMat(fittings, {{kInside.min.x + 3, kGymFloor, 178}, 90});
    Props::AddGymMat(fittings, {{kInside.min.x + 3, kGymFloor, 175.5f}, 90});
    const Props::Prop box = Props::AddVaultingBox(fittings, {{kInside.min.x + 6.5f, kGymFloor, 176.5f}, 90});
    spots.Add("Vaulting box", box.spots.At("Use"));
    // The hoops and benches are made for a yard.
    BringIndoors(fittings);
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
