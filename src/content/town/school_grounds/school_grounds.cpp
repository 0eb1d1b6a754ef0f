/*
 * Assembles the school's grounds and supplies the drawing helpers that their parts share.
 * BuildSchoolGrounds runs each part's builder, gathers the spots they return under prefixes, and
 * hands them to the town before adding two barriers that start switched off. The flat helpers add
 * faces to a caller's Site and leave finishing it to the caller, while YardLamp finishes a Site of
 * its own.
 */
#include "content/town/school_grounds/school_grounds.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "content/town/town.h"
#include "platform/navigation/path_obstacle.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace GroundsPlan {

using namespace Building;

Surface Outdoor(const Color& color, Pattern pattern, float tile) {
    return {color, pattern, tile, false};
}

Surface Indoor(const Color& color, Pattern pattern, float tile) {
    return {color, pattern, tile, true};
}

void Strip(Site& site, const Vec2& a, const Vec2& b, float width, float y, const Surface& surface) {
    // The ends must differ, as a zero vector has no direction to normalise. From (0, 0) to (10, 0)
    // at width 0.25, the side vector is (0, 0.125), so the strip spans z -0.125 to 0.125.
    const Vec2 along = glm::normalize(b - a);
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2);
    site.FaceToward({{a.x + side.x, y, a.y + side.y},
                     {b.x + side.x, y, b.y + side.y},
                     {b.x - side.x, y, b.y - side.y},
                     {a.x - side.x, y, a.y - side.y}},
                    kUp, surface, {along.x, 0, along.y}, {side.x, 0, side.y});
}

void LineRect(Site& site, const Rect& area, float width, float y, const Surface& surface) {
    const float h = width / 2;
    const Vec2 a = area.min, b = area.max;
    Strip(site, {a.x, a.y + h}, {b.x, a.y + h}, width, y, surface);
    Strip(site, {a.x, b.y - h}, {b.x, b.y - h}, width, y, surface);
    // The side lines stop one width short at both ends, so the corners aren't covered twice at the
    // same height. The area must therefore be deeper than two widths, or these strips collapse or
    // turn round.
    Strip(site, {a.x + h, a.y + width}, {a.x + h, b.y - width}, width, y, surface);
    Strip(site, {b.x - h, a.y + width}, {b.x - h, b.y - width}, width, y, surface);
}

void Arc(Site& site, const Vec2& centre, float inner, float outer, float from, float to, float y,
         const Surface& surface, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        // Angles are in degrees, from +x toward +z: 0 to 90 in 3 pieces gives joints at 30 and 60.
        // Neighbours compute their shared joint alike, so no gap opens between them.
        const float a0 = Radians(from + (to - from) * static_cast<float>(i) / static_cast<float>(pieces));
        const float a1 = Radians(from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(pieces));
        const auto at = [&](float angle, float radius) {
            return Vec3{centre.x + radius * std::cos(angle), y, centre.y + radius * std::sin(angle)};
        };
        site.FaceToward({at(a0, inner), at(a0, outer), at(a1, outer), at(a1, inner)}, kUp, surface, kRight, kForward);
    }
}

void Pave(Site& site, const Rect& area, float top, const Surface& surface) {
    constexpr float kDepth = 0.25f;
    const Box box{{area.min.x, top - kDepth, area.min.y}, {area.max.x, top, area.max.y}};
    const Surface edge = Outdoor(Palette::kKerb);
    site.Faces(box, {edge, edge, surface, edge, edge, edge});
    // Faces are only what one sees; this makes the slab something to stand on.
    site.Solid(box);
}

void YardLamp(SceneObject& parent, const Vec3& foot, float height) {
    constexpr float kLampDrawDistance = 80;
    const Surface post = Outdoor(Color::Hex(0x3E4F63));
    Site site;
    site.Pillar(foot, height, 0.13f, post);
    site.Block(Box::Around(foot + kUp * (height + 0.03f), {0.34f, 0.06f, 0.34f}), post);
    // The head stacks without gaps: above the post's height the plate ends at 0.06, the lantern
    // runs from there to 0.46, and the lid to 0.54.
    site.Mesh(Solids::Cuboid({0.26f, 0.4f, 0.26f}).Paint(Color::Hex(0xFFF2D0)).Move(foot + kUp * (height + 0.26f)),
              LightFitting());
    site.Mesh(Solids::Cuboid({0.4f, 0.08f, 0.4f}).Paint(post.color).Move(foot + kUp * (height + 0.5f)),
              MaterialFor(post));
    SceneObject& lamp = site.Finish(parent, "Yard lamp");
    DrawNear(lamp, kLampDrawDistance);
    Lamp& bulb = lamp.AddChild("Light", foot + kUp * (height + 0.2f)).Add<Lamp>();
    bulb.range = height * 2.6f;
    bulb.intensity = 1.2f;
    bulb.haloRadius = 0.5f;
    bulb.afterDark = true;
}

void DrawNear(SceneObject& object, float metres) {
    // Models added later keep their own distance, so call this once the object is filled. Inactive
    // ones are included, so that they have the limit when switched on.
    for (const Ref<Model>& model : object.GetAllInChildren<Model>(Search::IncludeInactive))
        model->SetDrawDistance(metres);
}

void AddNumbered(Spots& spots, const std::string& name, const Spot& spot) {
    // Takes the lowest free number, so the first "Deck seat" becomes "Deck seat 01". The search
    // and the Add must format the name alike.
    int number = 1;
    while (spots.Has(fmt::format("{} {:02}", name, number))) ++number;
    spots.Add(fmt::format("{} {:02}", name, number), spot);
}

}  // namespace GroundsPlan

namespace {
/// How far in and out of the fence an after-school barrier reaches, and how high it stands.
constexpr float kBarrierDepth = 2, kBarrierHeight = 2.5f;

/// A barrier in the walk mesh across one of the school's side gates, switched off until the hub brings it at 15:00:
/// after school everyone leaves by the main gate, past whoever waits there.
void AddAfterSchoolBarrier(SceneObject& root, const std::string& name, const Vec3& middle, const Vec3& size) {
    SceneObject& barrier = root.AddChild(name, middle);  // A barrier stands on its origin.
    barrier.Add<PathObstacle>(PathObstacle::Kind::Barrier).size = size;
    barrier.SetActive(false);
}
}  // namespace

namespace TownParts {

void BuildSchoolGrounds(Town& town) {
    SceneObject& scenery = town.scenery;
    Spots spots;
    spots.Merge(GroundsParts::BuildBoundary(scenery));
    spots.Merge(GroundsParts::BuildFrontYard(scenery));
    spots.Merge(GroundsParts::BuildGym(scenery, town.root), "Gym/");
    spots.Merge(GroundsParts::BuildPool(scenery, town.root), "Pool/");
    spots.Merge(GroundsParts::BuildBaseballField(scenery), "Baseball/");
    spots.Merge(GroundsParts::BuildSportsGround(scenery), "Ground/");
    spots.Merge(GroundsParts::BuildClubsAndTennis(scenery));
    spots.Merge(GroundsParts::BuildPaddock(scenery), "Paddock/");
    // Prefixes nest, giving names such as "School grounds/Pool/Lane 1". Parts merged above without
    // a prefix share one set of names, which must not clash.
    town.spots.Merge(spots, "School grounds/");

    const Rect& fence = GroundsPlan::kFenceLine;
    // The extra metre carries the barrier half a metre past the gate on either side. This gate's
    // width runs along x, while the ramp's runs along z, so the size's x and z change places
    // below.
    AddAfterSchoolBarrier(town.root, kAfterSchoolBarriers[0], {GroundsPlan::kCarGateX, 0, fence.min.y},
                          {GroundsPlan::kCarGateWidth + 1, kBarrierHeight, kBarrierDepth});
    const float rampMiddle = (GroundsPlan::kRampDriveSouth + GroundsPlan::kRampDriveNorth) / 2;
    AddAfterSchoolBarrier(
        town.root, kAfterSchoolBarriers[1], {fence.max.x, 0, rampMiddle},
        {kBarrierDepth, kBarrierHeight, GroundsPlan::kRampDriveNorth - GroundsPlan::kRampDriveSouth + 1});
}

}  // namespace TownParts

}  // namespace kiramo
