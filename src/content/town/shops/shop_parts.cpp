#include "content/town/shops/shop_parts.h"

#include <cmath>

#include <fmt/format.h>

namespace kiramo::TownParts::ShopParts {

namespace {
using namespace Building;

constexpr float kWallThickness = 0.2f;
constexpr float kSlab = 0.2f;
constexpr float kApronDepth = 0.3f;
constexpr float kLine = 0.12f;  ///< The width of a painted line.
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
    site.Roof(OuterFaces(walls, kWallThickness), floor + height + kSlab, RoofKind::Flat, roof);
    return room;
}

void AddApron(Site& site, const Rect& area, float top, const Surface& surface) {
    site.Slab(area, top, kApronDepth, surface, Outdoor(Palette::kConcrete));
}

void AddParkingBays(Site& site, const Vec2& from, int count, float width, float depth, float top) {
    const Surface paint = Outdoor(Palette::kMarking);
    const float z0 = std::min(from.y, from.y + depth), z1 = std::max(from.y, from.y + depth);
    const auto line = [&](const Box& box) { site.Faces(box, {paint, paint, paint, paint, paint, paint}); };
    for (int bay = 0; bay <= count; ++bay) {
        const float x = from.x + width * static_cast<float>(bay);
        line({{x - kLine / 2, top, z0}, {x + kLine / 2, top + kPaint, z1}});
    }
    // The line across the bays' heads, where the wheels stop.
    const float head = depth > 0 ? z1 : z0;
    line({{from.x, top, head - kLine / 2},
          {from.x + width * static_cast<float>(count), top + kPaint, head + kLine / 2}});
}

void AddNumbered(Spots& spots, const std::string& name, const Spot& spot) {
    int number = 1;
    while (spots.Has(fmt::format("{} {:02}", name, number))) ++number;
    spots.Add(fmt::format("{} {:02}", name, number), spot);
}

void AddBox(Site& site, const Box& box, const Surface& top, const Surface& sides) {
    site.Faces(box, {sides, sides, top, sides, sides, sides});
    site.Solid(box);
}

void AddPoleSign(Site& site, const Vec3& foot, float yaw, float height, const std::string& text,
                 const BoardColors& colors) {
    constexpr float kPost = 0.3f, kBoxHeight = 1.3f, kBoxDepth = 0.4f;
    const float width = std::max(2.4f, 0.3f * static_cast<float>(text.size()));
    site.Pillar(foot, height - kBoxHeight, kPost, Outdoor(Palette::kMetal));
    const Quat turn = FromEuler(0, yaw, 0);
    const Vec3 middle = foot + kUp * (height - kBoxHeight / 2);
    const Surface shell = Outdoor(colors.frame);
    const Vec3 size = glm::abs(turn * Vec3{width, kBoxHeight, kBoxDepth});
    AddBox(site, Box::Around(middle, size), shell, shell);
    const Vec3 front = turn * kForward;
    const Vec2 face{width - 0.1f, kBoxHeight - 0.1f};
    site.NameBoard(middle + front * (kBoxDepth / 2), yaw, face, text, colors);
    site.NameBoard(middle - front * (kBoxDepth / 2), yaw + 180, face, text, colors);
}

}  // namespace kiramo::TownParts::ShopParts
