#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "content/kits/solids.h"
#include "content/props/outdoors.h"
#include "content/props/shops.h"
#include "content/props/trees.h"
#include "content/town/streets/streets.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Streets {

namespace {
using namespace Profiles;

constexpr float kTreeSpacing = 24, kAvenueTreeSpacing = 20;
constexpr float kTreeIn = 0.7f;         ///< From a pavement's outer edge to a street tree's trunk.
constexpr float kClearOfJunction = 18;  ///< Metres from a junction's middle: signs, lights and crossings stand there.
constexpr float kClearOfDoor = 4;       ///< No tree stands right before a home's gate.
constexpr float kPoleSpacing = 36, kPoleHeight = 8, kPoleIn = 0.35f;
/// Street trees and poles are many and alike: they are left out well into the haze.
constexpr float kTreeDrawDistance = 75, kPoleDrawDistance = 90, kCornerDrawDistance = 45;
constexpr Color kPoleConcrete = Color::Hex(0xC9CCD0), kWire = Color::Hex(0x4A4F58), kTransformer = Color::Hex(0x9AA6B2);

/// Where two roads of the plan meet or cross.
std::vector<Vec2> Meetings() {
    std::vector<Vec2> points;
    for (const TownPlan::Road& a : TownPlan::kRoads)
        for (const TownPlan::Road& b : TownPlan::kRoads) {
            const Rect ra{glm::min(a.from, a.to), glm::max(a.from, a.to)};
            const Rect rb{glm::min(b.from, b.to), glm::max(b.from, b.to)};
            const bool aAlongX = ra.Size().x > ra.Size().y, bAlongX = rb.Size().x > rb.Size().y;
            if (aAlongX == bAlongX || !aAlongX) continue;
            const Vec2 at{rb.min.x, ra.min.y};
            if (at.x >= ra.min.x - 0.1f && at.x <= ra.max.x + 0.1f && at.y >= rb.min.y - 0.1f &&
                at.y <= rb.max.y + 0.1f)
                points.push_back(at);
        }
    return points;
}

struct Verge {
    const char* road;  ///< Of the plan.
    Roads::Profile profile;
    bool bothSides;
    float spacing;
};
constexpr Verge kVerges[] = {
    {"Avenue", kAvenue, true, kAvenueTreeSpacing},     {"Home road", kStreet, false, kTreeSpacing},
    {"West street", kStreet, false, kTreeSpacing},     {"East street", kStreet, false, kTreeSpacing},
    {"Police street", kStreet, false, kTreeSpacing},   {"Harbour road", kStreet, false, kTreeSpacing},
    {"Shop street", kShopStreet, false, kTreeSpacing}, {"Park lane", kStreet, false, kTreeSpacing},
    {"Works road", kStreet, false, kTreeSpacing},
};

const TownPlan::Road& PlanRoad(std::string_view name) {
    for (const TownPlan::Road& road : TownPlan::kRoads)
        if (road.name == name) return road;
    throw std::out_of_range(fmt::format("The plan has no road named {}", name));
}

bool NearAny(const Vec2& at, const std::vector<Vec2>& points, float distance) {
    for (const Vec2& point : points)
        if (glm::distance(at, point) < distance) return true;
    return false;
}

bool InAnyLot(const Vec2& at) {
    for (const TownPlan::Lot& lot : TownPlan::kLots)
        if (lot.area.Contains(at)) return true;
    return false;
}

/// Slender trees on the outer edge of a road's pavements, clear of its junctions and of the gates along it.
void AddStreetTrees(SceneObject& trees, const std::vector<Vec2>& meetings, const std::vector<Vec2>& doors) {
    std::uint64_t seed = 1;
    for (const Verge& verge : kVerges) {
        const TownPlan::Road& road = PlanRoad(verge.road);
        const Vec2 run = road.to - road.from;
        const float length = glm::length(run);
        const Vec2 ahead = run / length, right{ahead.y, -ahead.x};
        const float offset = verge.profile.CarriageWidth() / 2 + verge.profile.rightPavement - kTreeIn;
        for (float along = verge.spacing / 2; along < length; along += verge.spacing) {
            for (const float side : {1.0f, -1.0f}) {
                if (side < 0 && !verge.bothSides) continue;
                const Vec2 at = road.from + ahead * along + right * (offset * side);
                if (NearAny(at, meetings, kClearOfJunction) || NearAny(at, doors, kClearOfDoor) || InAnyLot(at) ||
                    !TownPlan::kBounds.Contains(at))
                    continue;
                const Props::Prop tree = Props::AddBroadleafTree(
                    trees, {{at.x, kRoadLevel + Roads::kKerbHeight, at.y}, 0}, Props::Broadleaf::Slender, seed++);
                if (const Ref<Model> model = tree.object.Get<Model>()) model->SetDrawDistance(kTreeDrawDistance);
            }
        }
    }
}

/// A concrete pole with a crossarm and a transformer now and then, and the lines to the next.
void AddPole(MeshBuilder& mesh, const Vec3& foot, float yaw, bool transformer) {
    const Quat turn = FromEuler(0, yaw, 0);
    mesh.Append(Solids::Lathe({{0, 0}, {0.16f, 0}, {0.1f, kPoleHeight}, {0, kPoleHeight}}, 8)
                    .Paint(kPoleConcrete)
                    .Turn({0, yaw, 0})
                    .Move(foot));
    mesh.Append(Solids::Cuboid({1.6f, 0.1f, 0.1f})
                    .Paint(kPoleConcrete)
                    .Turn({0, yaw, 0})
                    .Move(foot + kUp * (kPoleHeight - 0.5f)));
    for (const float side : {-0.65f, 0.0f, 0.65f})
        mesh.Append(
            Solids::Cylinder(0.04f, 0.16f, 5).Paint(kWhite).Move(foot + turn * Vec3{side, kPoleHeight - 0.45f, 0}));
    if (transformer)
        mesh.Append(Solids::Cylinder(0.28f, 0.8f, 8)
                        .Paint(kTransformer)
                        .Move(foot + turn * Vec3{0, kPoleHeight - 2.4f, 0.32f}));
}

/// Utility poles along the lanes of homes, on the side without lamps, wired one to the next.
void AddUtilityPoles(SceneObject& scenery, const std::vector<Vec2>& meetings, const std::vector<Vec2>& doors) {
    for (const char* name : {"Home road", "West street", "East street", "Police street", "Park lane"}) {
        const TownPlan::Road& road = PlanRoad(name);
        const Vec2 run = road.to - road.from;
        const float length = glm::length(run);
        const Vec2 ahead = run / length, left{-ahead.y, ahead.x};
        const float offset = kStreet.CarriageWidth() / 2 + kStreet.leftPavement - kPoleIn;
        const float yaw = Degrees(std::atan2(ahead.x, ahead.y)) + 90;
        SceneObject& line = scenery.AddChild(fmt::format("{} poles", name));
        std::vector<Vec3> tops;
        int count = 0;
        for (float along = kPoleSpacing / 2; along < length; along += kPoleSpacing) {
            const Vec2 at = road.from + ahead * along + left * offset;
            if (NearAny(at, meetings, kClearOfJunction * 0.6f) || NearAny(at, doors, 2.5f) || InAnyLot(at)) {
                tops.clear();
                continue;
            }
            // Each pole is a model of its own with the lines back to the one before, so that it merges by cell.
            const Vec3 foot{at.x, kRoadLevel + Roads::kKerbHeight, at.y};
            MeshBuilder pole;
            AddPole(pole, {}, yaw, count++ % 3 == 1);
            const Vec3 top = foot + kUp * (kPoleHeight - 0.3f);
            if (!tops.empty()) {
                // Two lines, each a thin box from the last pole's arm to this one's.
                for (const float side : {-0.65f, 0.65f}) {
                    const Vec3 sideways = FromEuler(0, yaw, 0) * Vec3{side, 0, 0};
                    const Vec3 a = tops.back() + sideways, b = top + sideways;
                    const float span = glm::distance(a, b);
                    const float spanYaw = Degrees(std::atan2(b.x - a.x, b.z - a.z));
                    pole.Append(Solids::Cuboid({0.025f, 0.025f, span})
                                    .Paint(kWire)
                                    .Turn({0, spanYaw, 0})
                                    .Move((a + b) / 2.0f - foot));
                }
            }
            tops.push_back(top);
            SceneObject& object = line.AddChild("Pole", foot);
            object.Add<Model>(pole.Build(), Props::PropMaterial(Props::Setting::Outdoors))
                .SetDrawDistance(kPoleDrawDistance);
            object.Add<Collider>(BoxShape{{0.3f, kPoleHeight, 0.3f}}, Vec3{0, kPoleHeight / 2, 0});
        }
    }
}

/// Drinks machines and bins on the corners where people wait or pass, and benches at the bus stops.
void AddCorners(SceneObject& street, const Spots& spots) {
    struct Corner {
        Vec2 at;
        float yaw;  ///< The way the machine faces: onto the pavement.
        int machines;
    };
    const Corner corners[] = {
        {{64.5f, 0.55f}, 0, 2},      // Across the main road from the school, by the west street.
        {{19, -74.6f}, 0, 1},        // On the home road between the park and the boy's home.
        {{173.5f, -60.8f}, 180, 1},  // By the cake shop, on the home road.
        {{155, 0.55f}, 0, 1},        // Toward the east street, across from the school.
    };
    for (const Corner& corner : corners) {
        const Vec3 ahead{std::sin(Radians(corner.yaw)), 0, std::cos(Radians(corner.yaw))};
        const Vec3 side{ahead.z, 0, -ahead.x};
        const Vec3 base{corner.at.x, 0, corner.at.y};
        for (int machine = 0; machine < corner.machines; ++machine)
            Props::AddVendingMachine(street, {base + side * (1.0f * static_cast<float>(machine)), corner.yaw});
        Props::AddRubbishBin(street,
                             {base + side * (1.0f * static_cast<float>(corner.machines)) + ahead * 0.35f, corner.yaw});
    }
    for (const char* stop : {"Park bus stop", "Hospital bus stop"}) {
        const Spot wait = spots.At(fmt::format("Roads/{}/Wait", stop));
        const Spot bench{wait.position - wait.Forward() * 1.0f, wait.yaw};
        Props::AddParkBench(street, bench);
        Props::AddRubbishBin(street,
                             {bench.position + Vec3{bench.Forward().z, 0, -bench.Forward().x} * 1.3f, wait.yaw});
    }
}
}  // namespace

void BuildStreetLife(Town& town) {
    const std::vector<Vec2> meetings = Meetings();
    std::vector<Vec2> doors;
    for (const std::string& name : town.spots.Names("Homes/")) {
        const Vec3 at = town.spots.At(name).position;
        doors.push_back({at.x, at.z});
    }
    for (const char* home : {"Boy's home/Door", "Boy's home/Drive", "Girl's home/Door", "Children's home/Door"})
        if (town.spots.Has(home)) doors.push_back({town.spots.At(home).position.x, town.spots.At(home).position.z});
    SceneObject& trees = AddTreeGroup(town.scenery, "Street trees");
    AddStreetTrees(trees, meetings, doors);
    AddUtilityPoles(town.scenery, meetings, doors);
    SceneObject& corners = town.scenery.AddChild("Street corners");
    AddCorners(corners, town.spots);
    // Machines, bins and benches are small: past a stone's throw they are a few pixels that cost full price.
    corners.Walk(Search::IncludeInactive, [](const SceneObject& thing) {
        for (const Ref<Model>& model : thing.GetAll<Model>()) model->SetDrawDistance(kCornerDrawDistance);
        return true;
    });
}

}  // namespace kiramo::Streets
