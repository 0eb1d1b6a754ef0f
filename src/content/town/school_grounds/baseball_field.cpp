#include <fmt/format.h>

#include "content/props/outdoors.h"
#include "content/props/school.h"
#include "content/town/school_grounds/grounds_plan.h"
#include "platform/scene/scene_object.h"

namespace kiramo::GroundsParts {

namespace {
using namespace Building;
using namespace GroundsPlan;

/// The foul lines run east to first base and north to third, so the field opens to the north-east.
constexpr float kBasePath = 27.43f, kPitcher = 18.44f;
const Color kInfield = Color::Hex(0xD9A878);
const Surface kDirt = Outdoor(kInfield);
const Surface kChalk = Outdoor(Palette::kMarking);

/// A low shelter of three walls and a roof over a long bench, for the team that bats.
void Dugout(Site& site, SceneObject& benches, const Vec2& middle, float yaw, Spots& spots) {
    const Quat turn = FromEuler(0, yaw, 0);
    const Vec3 origin{middle.x, 0, middle.y};
    const Surface walls = Outdoor(Color::Hex(0x5C7FA8)), roof = Outdoor(Palette::kTrim);
    // In its own frame: 8 m along x, open toward +z.
    const auto box = [&](const Box& b, const Surface& s) {
        site.Faces(b, {s, s, s, s, s, s}, origin, yaw);
        site.Solid(b, origin, yaw);
    };
    box({{-4, 0, -1.6f}, {4, 1.1f, -1.4f}}, walls);
    box({{-4.2f, 0, -1.6f}, {-4, 2.3f, 0.6f}}, walls);
    box({{4, 0, -1.6f}, {4.2f, 2.3f, 0.6f}}, walls);
    box({{-4.3f, 2.3f, -1.7f}, {4.3f, 2.45f, 0.8f}}, roof);
    for (const float x : {-2.2f, 0.0f, 2.2f}) {
        const Vec3 at = origin + turn * Vec3{x, 0, -0.9f};
        const Props::Prop bench = Props::AddParkBench(benches, {at, yaw});
        for (const std::string& seat : bench.spots.Names("Seat "))
            AddNumbered(spots, "Bench seat", bench.spots.At(seat));
    }
}
}  // namespace

Spots BuildBaseballField(SceneObject& scenery) {
    Site site;
    const Vec2 home = kHomePlate;
    const Vec2 first = home + Vec2{kBasePath, 0}, second = home + Vec2{kBasePath, kBasePath},
               third = home + Vec2{0, kBasePath};
    // The base paths in dirt, round an infield of grass, and the mound.
    const float y = kPaving;
    Strip(site, home, first, 3, y, kDirt);
    Strip(site, third, second, 3, y, kDirt);
    Strip(site, home + Vec2{0, 1.5f}, third - Vec2{0, 1.5f}, 3, y, kDirt);
    Strip(site, first + Vec2{0, 1.5f}, second - Vec2{0, 1.5f}, 3, y, kDirt);
    const Vec2 mound = home + Vec2{kPitcher / 1.41421f};
    Arc(site, mound, 0, 2.7f, 0, 360, y, kDirt, 16);
    Arc(site, home, 1.5f, 4.0f, 90, 360, y + 0.004f, kDirt, 12);
    Arc(site, home, 0, 1.5f, 0, 360, y + 0.004f, kDirt, 12);
    // Foul lines out to the field's fence.
    Strip(site, home + Vec2{1.6f, 0}, {226, home.y}, 0.1f, kLines, kChalk);
    Strip(site, home + Vec2{0, 1.6f}, {home.x, 207}, 0.1f, kLines, kChalk);
    // The bases and the plate.
    for (const Vec2& base : {first, second, third})
        site.Block(Box::Around({base.x, 0.04f, base.y}, {0.38f, 0.08f, 0.38f}), kChalk);
    site.FaceToward({{home.x - 0.22f, kLines, home.y + 0.22f},
                     {home.x + 0.22f, kLines, home.y + 0.22f},
                     {home.x + 0.22f, kLines, home.y},
                     {home.x, kLines, home.y - 0.22f},
                     {home.x - 0.22f, kLines, home.y}},
                    kUp, kChalk, kRight, kForward);
    site.Block(Box::Around({mound.x, 0.08f, mound.y}, {0.6f, 0.1f, 0.15f}), kChalk);
    // The outfield's fence, and a scoreboard over it.
    site.Fence({{139.5f, 0, 208.6f}, {227.5f, 0, 208.6f}, {227.5f, 0, 117}}, FenceKind::ChainLink, 2.4f,
               Color::Hex(0x4E7A5E));
    Spots spots;
    SceneObject& things = scenery.AddChild("Baseball field things");
    Dugout(site, things, home + Vec2{16, -5.5f}, 0, spots);
    Dugout(site, things, home + Vec2{-5.5f, 16}, 90, spots);
    site.Finish(scenery, "Baseball field");

    Props::AddBaseballBackstop(things, {{home.x - 2.12f, 0, home.y - 2.12f}, 45});
    DrawNear(things, 90);
    spots.Add("Home", {{home.x, kLines, home.y}, 45});
    spots.Add("First base", {{first.x, 0, first.y - 1}, 0});
    spots.Add("Second base", {{second.x - 1, 0, second.y - 1}, 45});
    spots.Add("Third base", {{third.x - 1, 0, third.y}, 90});
    // Just before the rubber, facing the plate.
    const Vec2 pitcher = mound - Vec2{0.35f / 1.41421f};
    spots.Add("Pitcher", {{pitcher.x, kPaving, pitcher.y}, -135});
    spots.Add("Outfield", {{home.x + 50, 0, home.y + 50}, -135});
    return spots;
}

}  // namespace kiramo::GroundsParts
