#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/trees.h"
#include "content/town/school/school.h"
#include "content/town/school/school_plan.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::SchoolParts {

namespace {
using namespace SchoolPlan;
using Building::Pattern;
using Building::Surface;

constexpr float kPorchDepth = 2.4f, kPorchWidth = 5.6f, kCanopyUnder = 2.9f, kCanopyThickness = 0.22f;
constexpr float kClockRadius = 0.95f;
const Surface kCanopy{Palette::kTrim};
const Surface kPaving{Color::Hex(0xCFC8BC), Pattern::Paving, 0.6f, false};

/// A clock face that the whole yard can read, its back on a wall facing `yaw`.
void FacadeClock(Building::Site& site, const Vec3& middle, float yaw) {
    const MaterialPtr plain = Building::MaterialFor({kWhite});
    const auto place = [&](MeshBuilder mesh) { return mesh.Turn({90, 0, 0}).Turn({0, yaw, 0}).Move(middle); };
    site.Mesh(place(Solids::Cylinder(kClockRadius, 0.08f, 16).Paint(Palette::kNavy)), plain);
    site.Mesh(place(Solids::Cylinder(kClockRadius - 0.08f, 0.1f, 16).Paint(kWhite)), plain);
    for (const auto& [angle, length] : {std::pair{-60.0f, 0.45f}, std::pair{60.0f, 0.7f}}) {
        MeshBuilder hand = Solids::Cuboid({0.07f, length, 0.02f}).Move({0, length / 2, 0});
        hand.Turn({0, 0, angle}).Move({0, 0, 0.11f}).Paint(Palette::kNavy);
        site.Mesh(hand.Turn({0, yaw, 0}).Move(middle), plain);
    }
}
/// What stands on a school's roof besides its visitors: a water tank on its stand at the west end, the fans of the
/// air conditioning along the north parapet, and planters by the benches.
void RoofFittings(Building::Site& site) {
    const Surface steel{Palette::kMetal}, tank{Color::Hex(0xDDE3EA)}, unit{Color::Hex(0xEEF0F2)};
    const Vec3 tankFoot = Local(Vec3{30, kRoof, 100.8f});
    for (const float dx : {-0.9f, 0.9f})
        for (const float dz : {-0.9f, 0.9f})
            site.Block(Box::Around(tankFoot + Vec3{dx, 0.8f, dz}, {0.12f, 1.6f, 0.12f}), steel);
    site.Block(Box::Around(tankFoot + Vec3{0, 1.65f, 0}, {2.2f, 0.1f, 2.2f}), steel);
    site.Mesh(Solids::Cylinder(1.0f, 2.0f, 14).Paint(tank.color).Move(tankFoot + Vec3{0, 1.7f, 0}),
              Building::MaterialFor(tank));
    site.Solid(Box::Around(tankFoot + Vec3{0, 1.85f, 0}, {2.2f, 3.7f, 2.2f}));
    for (int i = 0; i < 5; ++i) {
        const Vec3 at = Local(Vec3{40 + 5.0f * static_cast<float>(i), kRoof, kNorth - 0.9f});
        site.Block(Box::Around(at + Vec3{0, 0.35f, 0}, {0.9f, 0.7f, 0.4f}), unit, 0.02f);
        site.Mesh(Solids::Cylinder(0.24f, 0.02f, 12)
                      .Turn({90, 0, 0})
                      .Paint(Color::Hex(0x5A6270))
                      .Move(at + Vec3{0.12f, 0.36f, -0.2f}),
                  Building::MaterialFor(steel));
    }
}
}  // namespace

Spots BuildFront(SceneObject& school) {
    Building::Site site;
    // The porch before the main doors: paving level with the hall's floor, and a canopy on two round columns.
    const float west = kMainDoorX - kPorchWidth / 2, east = kMainDoorX + kPorchWidth / 2;
    const float front = kOuterSouth - kPorchDepth;
    site.Slab(Local(Rect{{west, front}, {east, kOuterSouth - 0.04f}}), kFloors[0], 0.13f, kPaving,
              {Palette::kConcrete});
    const Box canopy{Local(Vec3{west - 0.2f, kCanopyUnder, front - 0.2f}),
                     Local(Vec3{east + 0.2f, kCanopyUnder + kCanopyThickness, kOuterSouth - 0.04f})};
    site.Block(canopy, kCanopy);
    // A light under the canopy for the doors after dark.
    site.CeilingLight(Local(Vec3{kMainDoorX, kCanopyUnder, front + kPorchDepth / 2}), 9,
                      Building::Site::Hangs::Outdoors);
    for (const float x : {west + 0.3f, east - 0.3f})
        site.Pillar(Local(Vec3{x, kFloors[0], front + 0.3f}), kCanopyUnder - kFloors[0], 0.3f, kCanopy, true);

    // The school's name on the band over the canopy, and a clock high on the stair house above the doors.
    site.NameBoard(Local(Vec3{kMainDoorX + 1.5f, 3.65f, kOuterSouth - 0.04f}), 180, {5.6f, 0.74f}, "Kiramo High School",
                   {.background = Palette::kTrim, .text = Palette::kNavy, .frame = Palette::kNavy});
    // The name again, large, across the centre block between the second floor's windows and the third's, so that it
    // is read from the gate; it is lit after dark.
    site.NameBoard(Local(Vec3{73, 7.6f, kOuterSouth - 0.05f}), 180, {9.0f, 1.05f}, "Kiramo High School",
                   {.background = Palette::kNavy, .text = kWhite, .frame = Palette::kTrim, .lit = true});
    FacadeClock(site, Local(Vec3{kStairs[0].footX - 1.0f, kRoof + 1.45f, kSouth + 0.03f - kWall / 2}), 180);

    RoofFittings(site);
    site.Finish(school, "Front");

    // Benches on the roof, looking out over the grounds.
    Spots spots;
    for (const float x : {60.0f, 88.0f}) {
        const Props::Prop bench = Props::AddParkBench(school, {Local(Vec3{x, kRoof, kOuterSouth + 1.2f}), 180});
        spots.Add(x < 70 ? "Roof bench 1" : "Roof bench 2", bench.spots.At("Seat 2"));
    }
    // Beds of flowers along both parapets, where the pupils who eat up here sit on the benches and the kerbs.
    // They are seen from the roof itself, not from the grounds below.
    constexpr float kFlowersSeenWithin = 30;
    std::uint64_t seed = 61;
    const auto bed = [&](float x, float z, float yaw) {
        const Props::Prop flowers = Props::AddFlowerBed(school, {Local(Vec3{x, kRoof, z}), yaw}, seed++);
        for (const Ref<Model>& model : flowers.object.GetAllInChildren<Model>(Search::IncludeInactive))
            model->SetDrawDistance(kFlowersSeenWithin);
    };
    for (const float x : {62.5f, 73.0f, 81.0f, 95.0f}) bed(x, kOuterSouth + 0.75f, 0);
    for (const float x : {72.0f, 76.0f, 84.0f}) bed(x, kNorth - 0.75f, 180);
    spots.Add("Entrance", {Local(Vec3{kMainDoorX, kFloors[0], front - 0.8f}), 0});
    return spots;
}

}  // namespace kiramo::SchoolParts
