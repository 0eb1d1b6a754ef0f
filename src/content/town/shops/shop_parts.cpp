/*
 * Turns plain measurements and looks into geometry on the Building::Site that the caller hands in,
 * and keeps nothing between calls. AddStorey sizes its roof with OuterFaces, AddRibbonBlock walks
 * the faces from SidesOf to lay glass and mullions, and AddPoleSign makes its box through AddBox.
 * DrawNearOnly and AddNumbered touch no site: one limits models already in the scene, the other
 * names spots. A Rect or Vec2 lies flat on the ground, so its y is the world's z.
 */
#include "content/town/shops/shop_parts.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts::ShopParts {

namespace {
using namespace Building;

// OuterFaces repeats this figure as its default thickness in the header, so the two must change
// together.
constexpr float kWallThickness = 0.2f;
constexpr float kSlab = 0.2f;
constexpr float kApronDepth = 0.3f;
constexpr float kLine = 0.12f;  ///< The width of a painted line.
// How far paint stands above the ground, so that the two do not share a plane and flicker.
constexpr float kPaint = 0.006f;
}  // namespace

Surface Indoor(const Color& color, Pattern pattern, float tile) {
    return {color, pattern, tile, true};
}

Surface Outdoor(const Color& color, Pattern pattern, float tile) {
    return {color, pattern, tile, false};
}

Rect OuterFaces(const Rect& walls, float thickness) {
    return {walls.min - Vec2{thickness / 2}, walls.max + Vec2{thickness / 2}};
}

Room& AddStorey(Site& site, const Rect& walls, float floor, float height, const StoreyLook& look) {
    Room& room = site.AddRoom({.area = walls,
                               .floor = floor,
                               .height = height,
                               .wallThickness = kWallThickness,
                               .slabThickness = kSlab,
                               .floorSurface = look.floor,
                               .wallSurface = look.inside,
                               .outside = look.outside,
                               .trim = {.frameColor = look.trim}});
    RoofLook roof;
    roof.surface = look.roof;
    roof.gables = look.outside;
    roof.pitch = look.roofPitch;
    roof.overhang = look.roofKind == RoofKind::Flat ? 0 : 0.25f;
    // The roof covers the walls' outer faces and rests on the ceiling slab: a floor at 0.1 and a
    // height of 3 put it at 3.3.
    site.Roof(OuterFaces(walls, kWallThickness), floor + height + kSlab, look.roofKind, roof);
    return room;
}

std::array<BlockSide, 4> SidesOf(const Rect& area) {
    const Vec2 a = area.min, b = area.max;
    return {{{{a.x, 0, b.y}, kRight, kForward, b.x - a.x},
             {{b.x, 0, a.y}, -kRight, -kForward, b.x - a.x},
             {{b.x, 0, b.y}, -kForward, kRight, b.y - a.y},
             {{a.x, 0, a.y}, kForward, -kRight, b.y - a.y}}};
}

float AddRibbonBlock(Site& site, const RibbonBlock& block) {
    const Vec2 a = block.area.min, b = block.area.max;
    const float height = block.plinth + static_cast<float>(block.floors) * block.storey;
    site.Block({{a.x, 0, a.y}, {b.x, height, b.y}}, block.walls);
    const std::array<BlockSide, 4> sides = SidesOf(block.area);
    MeshBuilder glass;
    // Winds the corners so that the face's normal points along `out`; wound the other way it would
    // face into the block.
    const auto quad = [&](const Vec3& c0, const Vec3& c1, const Vec3& c2, const Vec3& c3, const Vec3& out) {
        if (glm::dot(glm::cross(c1 - c0, c2 - c0), out) > 0)
            glass.AddFace({c0, c1, c2, c3});
        else
            glass.AddFace({c3, c2, c1, c0});
    };
    // The glass stops kInset short of both corners, so a side must be longer than 1 m to have any.
    constexpr float kInset = 0.5f, kGlassProud = 0.02f, kMullion = 0.08f;
    const Surface frame = Outdoor(block.mullions);
    const std::array<Surface, 6> frames = {frame, frame, frame, frame, frame, frame};
    for (const BlockSide& side : sides) {
        const Vec3 from = side.start + side.along * kInset + side.out * kGlassProud;
        const Vec3 to = side.start + side.along * (side.length - kInset) + side.out * kGlassProud;
        for (int floor = 0; floor < block.floors; ++floor) {
            const float base = block.plinth + static_cast<float>(floor) * block.storey;
            // With the default sizes the ground floor's glass runs from 0.3 to 2.8, and the next
            // floor's from 4.7 to 6.3.
            const float low = floor == 0 ? base : base + block.sill;
            const float high = base + block.sill + block.glassHeight;
            quad(from + kUp * low, from + kUp * high, to + kUp * high, to + kUp * low, side.out);
        }
        // The spacing is rounded to fit whole gaps: a 20 m side has 19 m of glass, so 11 gaps of
        // about 1.73 m and 12 mullions.
        const int count = std::max(1, static_cast<int>(std::round((side.length - 2 * kInset) / block.mullionSpacing)));
        for (int m = 0; m <= count; ++m) {
            const Vec3 foot = from + (to - from) * (static_cast<float>(m) / static_cast<float>(count));
            // `along` and `out` may point down an axis; abs keeps the box's min below its max.
            const Vec3 half = glm::abs(side.along) * (kMullion / 2) + glm::abs(side.out) * (kMullion / 2);
            site.Faces({foot - half + kUp * block.plinth, foot + half + kUp * (height - 0.1f)}, frames);
        }
    }
    glass.Paint(kWhite);
    site.Mesh(glass, OutsideGlass());
    const Surface band = Outdoor(block.bands);
    // Starts at 1, as the plinth's band serves the ground floor. Each band straddles its floor
    // line, the first from 3.7 to 3.9 by default.
    for (int floor = 1; floor < block.floors; ++floor)
        site.Band(block.area, block.plinth + static_cast<float>(floor) * block.storey - 0.1f, 0.2f, band, 0.05f);
    site.Band(block.area, 0, block.plinth, Outdoor(Palette::kConcrete), 0.05f);
    RoofLook roof{.surface = Outdoor(Palette::kConcrete, Pattern::Paving), .gables = block.walls};
    site.Roof(block.area, height, RoofKind::Flat, roof);
    return height;
}

void AddApron(Site& site, const Rect& area, float top, const Surface& surface) {
    site.Slab(area, top, kApronDepth, surface, Outdoor(Palette::kConcrete));
}

void AddParkingBays(Site& site, const Vec2& from, int count, float width, float depth, float top) {
    const Surface paint = Outdoor(Palette::kMarking);
    // A negative depth puts the far end at the lower z, and a box needs its min first.
    const float z0 = std::min(from.y, from.y + depth), z1 = std::max(from.y, from.y + depth);
    const auto line = [&](const Box& box) { site.Faces(box, {paint, paint, paint, paint, paint, paint}); };
    // One line more than there are bays, to close the last one.
    for (int bay = 0; bay <= count; ++bay) {
        const float x = from.x + width * static_cast<float>(bay);
        line({{x - kLine / 2, top, z0}, {x + kLine / 2, top + kPaint, z1}});
    }
    // The line across the bays' heads, where the wheels stop.
    const float head = depth > 0 ? z1 : z0;
    line({{from.x, top, head - kLine / 2},
          {from.x + width * static_cast<float>(count), top + kPaint, head + kLine / 2}});
}

// Reaches only the models present when it is called, hidden ones included, so call it once the
// furniture is complete.
void DrawNearOnly(SceneObject& furniture, float metres) {
    for (const Ref<Model>& model : furniture.GetAllInChildren<Model>(Search::IncludeInactive))
        model->SetDrawDistance(metres);
}

// Takes the lowest free number, so the order of the calls decides which spot gets which name.
void AddNumbered(Spots& spots, const std::string& name, const Spot& spot) {
    int number = 1;
    while (spots.Has(fmt::format("{} {:02}", name, number))) ++number;
    spots.Add(fmt::format("{} {:02}", name, number), spot);
}

void AddBox(Site& site, const Box& box, const Surface& top, const Surface& sides) {
    // The third of the six faces is the top.
    site.Faces(box, {sides, sides, top, sides, sides, sides});
    site.Solid(box);
}

void AddPoleSign(Site& site, const Vec3& foot, float yaw, float height, const std::string& text,
                 const BoardColors& colors) {
    constexpr float kPost = 0.3f, kBoxHeight = 1.3f, kBoxDepth = 0.4f;
    // size() counts bytes: up to 8 keep the least width, and 12 give 3.6 m.
    const float width = std::max(2.4f, 0.3f * static_cast<float>(text.size()));
    site.Pillar(foot, height - kBoxHeight, kPost, Outdoor(Palette::kMetal));
    const Quat turn = FromEuler(0, yaw, 0);
    const Vec3 middle = foot + kUp * (height - kBoxHeight / 2);
    const Surface shell = Outdoor(colors.frame);
    // The box stays square to the axes, so `yaw` should be a multiple of 90: at 90 the width and
    // depth simply change places.
    const Vec3 size = glm::abs(turn * Vec3{width, kBoxHeight, kBoxDepth});
    AddBox(site, Box::Around(middle, size), shell, shell);
    const Vec3 front = turn * kForward;
    const Vec2 face{width - 0.1f, kBoxHeight - 0.1f};
    site.NameBoard(middle + front * (kBoxDepth / 2), yaw, face, text, colors);
    site.NameBoard(middle - front * (kBoxDepth / 2), yaw + 180, face, text, colors);
}

}  // namespace kiramo::TownParts::ShopParts
