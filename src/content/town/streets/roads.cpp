#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "content/town/streets/streets.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Streets {

namespace {
using namespace Roads;
using namespace Profiles;

constexpr float kLampSpacing = 30;
constexpr float kHazeEnd = 165;  ///< Metres: where the town's fog hides everything.
constexpr float kFurnitureDrawDistance = 90;
/// The parts of a road's object names that mark what stands beside it rather than what is driven on.
constexpr std::string_view kStreetFurniture[] = {"Street lamp", "Traffic light", "sign",
                                                 "Sign",        "bus stop",      "Bus stop"};
/// Round the corner where the lane by the park turns east along the harbour.
constexpr float kHarbourCornerRadius = 10;
/// The west road leaves the main road in line with the lane by the park, and swings east onto its own line.
constexpr float kWestRoadSwing = (TownPlan::kWestRoadX - -53.5f) / 2;
constexpr float kParkLaneX = -53.5f, kWestStreetX = 50, kEastStreetX = 165, kWorksRoadX = 330;
constexpr float kShopStreetZ = -12, kPoliceStreetZ = -130, kHarbourRoadZ = -240;
constexpr float kMainRoadWest = -290, kMainRoadEast = 457, kNorthRoadEast = 400, kWestRoadNorth = 150;
constexpr float kSchoolGateX = 80;
/// The avenue is the long straight: no light stands on its middle stretch of this length.
constexpr float kClearStretch = 400;

constexpr Arms kClosed(Arm arm) {
    return {.north = arm != Arm::North, .east = arm != Arm::East, .south = arm != Arm::South, .west = arm != Arm::West};
}

struct JunctionPlan {
    const char* name;
    Vec2 at;  ///< x and z.
    Arms arms;
    Profile northSouth;
    Profile eastWest;
    bool lights = false;
    float apron = kFullApron;
};

Spot Level(const Vec2& at, float yaw = 0) {
    return {{at.x, kRoadLevel, at.y}, yaw};
}

/// The avenue's middle stretch, which the long straight keeps clear of lights.
bool OnClearStretch(const Vec2& at) {
    const float middle = (kHarbourRoadZ + TownPlan::kNorthRoadZ) / 2;
    return at.x == TownPlan::kAvenueX && std::abs(at.y - middle) < kClearStretch / 2;
}

const std::vector<JunctionPlan>& Junctions() {
    static const std::vector<JunctionPlan> junctions{
        // Along the main road.
        {"Park Cross", {kParkLaneX, TownPlan::kMainRoadZ}, kCrossroads, kStreet, kMainRoad},
        {"West Street Corner", {kWestStreetX, TownPlan::kMainRoadZ}, kClosed(Arm::North), kStreet, kMainRoad, true},
        {"East Street Corner", {kEastStreetX, TownPlan::kMainRoadZ}, kClosed(Arm::North), kStreet, kMainRoad, true},
        {"Avenue Cross", {TownPlan::kAvenueX, TownPlan::kMainRoadZ}, kCrossroads, kAvenue, kMainRoad},
        {"Works Corner", {kWorksRoadX, TownPlan::kMainRoadZ}, kClosed(Arm::North), kStreet, kMainRoad},
        // The shop street, so close to the main road that its corners have no room for markings of their own.
        {"Shop Street West", {kWestStreetX, kShopStreetZ}, kClosed(Arm::West), kStreet, kShopStreet, false, 1},
        {"Shop Street East", {kEastStreetX, kShopStreetZ}, kClosed(Arm::East), kStreet, kShopStreet, false, 1},
        // Along the home road.
        {"Park Lane Corner", {kParkLaneX, TownPlan::kHomeRoadZ}, kClosed(Arm::West), kStreet, kStreet},
        {"Home West Cross", {kWestStreetX, TownPlan::kHomeRoadZ}, kCrossroads, kStreet, kStreet},
        {"Home East Cross", {kEastStreetX, TownPlan::kHomeRoadZ}, kCrossroads, kStreet, kStreet},
        {"Home Avenue Corner", {TownPlan::kAvenueX, TownPlan::kHomeRoadZ}, kClosed(Arm::East), kAvenue, kStreet},
        // Along the police street.
        {"Police West Corner", {kWestStreetX, kPoliceStreetZ}, kClosed(Arm::West), kStreet, kStreet},
        {"Police Cross", {kEastStreetX, kPoliceStreetZ}, kCrossroads, kStreet, kStreet},
        {"Police Avenue Corner", {TownPlan::kAvenueX, kPoliceStreetZ}, kClosed(Arm::East), kAvenue, kStreet},
        // Along the harbour road.
        {"Harbour West Corner", {kWestStreetX, kHarbourRoadZ}, kClosed(Arm::South), kStreet, kStreet},
        {"Harbour East Corner", {kEastStreetX, kHarbourRoadZ}, kClosed(Arm::South), kStreet, kStreet},
        {"Harbour Avenue Corner", {TownPlan::kAvenueX, kHarbourRoadZ}, kClosed(Arm::South), kAvenue, kStreet, true},
        {"Harbour Works Corner", {kWorksRoadX, kHarbourRoadZ}, kClosed(Arm::South), kStreet, kStreet},
        // Where the avenue ends at the foot of the terrace; the west arm is a short turning bay.
        {"North Corner", {TownPlan::kAvenueX, TownPlan::kNorthRoadZ}, kClosed(Arm::North), kAvenue, kNorthRoad, true},
    };
    return junctions;
}

float Distance(const Spot& a, const Spot& b) {
    return glm::distance(Vec2{a.position.x, a.position.z}, Vec2{b.position.x, b.position.z});
}

/// A straight road from one junction's arm to another's.
Road& Link(RoadMap& map, std::string name, std::string_view from, Arm out, std::string_view to, Arm in) {
    const float length = Distance(map.Mouth(from, out), map.Mouth(to, in));
    return map.AddRoad(std::move(name), from, out).Straight(length).EndAt(to, in);
}

/// A road along a row of junctions on one line, one road between each pair, named "<name> <first>", and on from
/// there. `outward` is the arm by which each leaves for the next.
void Chain(RoadMap& map, const std::string& name, const std::vector<std::string_view>& junctions, Arm outward,
           int first = 1) {
    const Arm inward = static_cast<Arm>((static_cast<int>(outward) + 2) % 4);
    for (size_t i = 0; i + 1 < junctions.size(); ++i)
        Link(map, fmt::format("{} {}", name, first + static_cast<int>(i)), junctions[i], outward, junctions[i + 1],
             inward)
            .Lamps(kLampSpacing);
}

void LayJunctions(RoadMap& map) {
    for (const JunctionPlan& plan : Junctions()) {
        if (plan.lights && OnClearStretch(plan.at))
            throw std::logic_error(fmt::format("{} would put lights on the avenue's long straight", plan.name));
        JunctionOptions options{.eastWest = plan.eastWest, .lights = plan.lights, .apron = plan.apron};
        options.cornerRadius = std::min({2.5f, plan.northSouth.leftPavement, plan.eastWest.leftPavement}) - 0.1f;
        map.AddJunction(plan.name, Level(plan.at), plan.arms, plan.northSouth, options);
    }
}

void LayRoads(RoadMap& map) {
    using TownPlan::kMainRoadZ;
    // The main road, east and west along the school's front, open at both ends of the town.
    {
        const float west = map.Mouth("Park Cross", Arm::West).position.x;
        map.AddRoad("Main road 1", Level({kMainRoadWest, kMainRoadZ}, 90), kMainRoad)
            .Straight(west - kMainRoadWest)
            .EndAt("Park Cross", Arm::West)
            .Lamps(kLampSpacing);
        Chain(map, "Main road",
              {"Park Cross", "West Street Corner", "East Street Corner", "Avenue Cross", "Works Corner"}, Arm::East, 2);
    }
    const float east = map.Mouth("Works Corner", Arm::East).position.x;
    map.AddRoad("Main road 6", "Works Corner", Arm::East).Straight(kMainRoadEast - east).Lamps(kLampSpacing);

    // The avenue, south to north: the long straight.
    Chain(map, "Avenue",
          {"Harbour Avenue Corner", "Police Avenue Corner", "Home Avenue Corner", "Avenue Cross", "North Corner"},
          Arm::North);
    const float northEast = map.Mouth("North Corner", Arm::East).position.x;
    map.AddRoad("North road", "North Corner", Arm::East).Straight(kNorthRoadEast - northEast).Lamps(kLampSpacing);
    map.AddRoad("North turning bay", "North Corner", Arm::West).Straight(2);

    Chain(map, "Home road", {"Park Lane Corner", "Home West Cross", "Home East Cross", "Home Avenue Corner"},
          Arm::East);
    Chain(map, "West street",
          {"West Street Corner", "Shop Street West", "Home West Cross", "Police West Corner", "Harbour West Corner"},
          Arm::South);
    Chain(map, "East street",
          {"East Street Corner", "Shop Street East", "Home East Cross", "Police Cross", "Harbour East Corner"},
          Arm::South);
    Link(map, "Shop street", "Shop Street West", Arm::East, "Shop Street East", Arm::West).Lamps(kLampSpacing);
    Chain(map, "Police street", {"Police West Corner", "Police Cross", "Police Avenue Corner"}, Arm::East);
    Chain(map, "Harbour road",
          {"Harbour West Corner", "Harbour East Corner", "Harbour Avenue Corner", "Harbour Works Corner"}, Arm::East);
    const float harbourEast = map.Mouth("Harbour Works Corner", Arm::East).position.x;
    map.AddRoad("Harbour road 4", "Harbour Works Corner", Arm::East)
        .Straight(kMainRoadEast - harbourEast)
        .Lamps(kLampSpacing);
    Link(map, "Works road", "Works Corner", Arm::South, "Harbour Works Corner", Arm::North).Lamps(kLampSpacing);

    // The lane by the park, from the main road to the home road, and on south round the corner onto the harbour.
    Link(map, "Park lane 1", "Park Cross", Arm::South, "Park Lane Corner", Arm::North).Lamps(kLampSpacing);
    {
        const Spot start = map.Mouth("Park Lane Corner", Arm::South);
        const Spot end = map.Mouth("Harbour West Corner", Arm::West);
        const float south = start.position.z - (kHarbourRoadZ + kHarbourCornerRadius);
        const float eastward = end.position.x - (kParkLaneX + kHarbourCornerRadius);
        map.AddRoad("Park lane 2", "Park Lane Corner", Arm::South)
            .Straight(south)
            .Bend(kHarbourCornerRadius, -90)
            .Straight(eastward)
            .EndAt("Harbour West Corner", Arm::West)
            .Lamps(kLampSpacing);
    }
    // The west road swings from the park's line onto its own, and runs north past the gang's quarter.
    {
        const float north = kWestRoadNorth - (map.Mouth("Park Cross", Arm::North).position.z + 2 * kWestRoadSwing);
        map.AddRoad("West road", "Park Cross", Arm::North)
            .Bend(kWestRoadSwing, 90)
            .Bend(kWestRoadSwing, -90)
            .Straight(north)
            .Lamps(kLampSpacing);
    }
}

/// Zebras away from the junctions: the school gate, the shops and the park.
void LayCrossings(RoadMap& map) {
    const auto along = [&](std::string_view road, float x, float z) {
        const Road& laid = map.RoadNamed(road);
        const Vec3 start = laid.At(0).position;
        return glm::distance(Vec2{start.x, start.z}, Vec2{x, z});
    };
    map.AddCrossing("School gate crossing", "Main road 3", along("Main road 3", kSchoolGateX, TownPlan::kMainRoadZ));
    map.AddCrossing("Store crossing", "Main road 2", along("Main road 2", 0, TownPlan::kMainRoadZ));
    map.AddCrossing("Shop street crossing", "Shop street", along("Shop street", 100, kShopStreetZ));
    map.AddCrossing("Park crossing", "Home road 1", along("Home road 1", -15, TownPlan::kHomeRoadZ));
    map.AddCrossing("Shop corner crossing", "West street 2", 3);
    map.AddCrossing("Shop east corner crossing", "East street 2", 3);
}

/// Stop signs where a street without lights meets a road, speed limits, and the crossing signs by the school.
void LaySigns(RoadMap& map) {
    for (const JunctionPlan& plan : Junctions()) {
        if (plan.lights) continue;
        // The lesser road stops: the one across a main road or the avenue, or the stem of a T.
        for (const Arm arm : {Arm::North, Arm::East, Arm::South, Arm::West}) {
            if (!plan.arms.Has(arm)) continue;
            const bool eastOrWest = arm == Arm::East || arm == Arm::West;
            const Profile& mine = eastOrWest ? plan.eastWest : plan.northSouth;
            const Profile& other = eastOrWest ? plan.northSouth : plan.eastWest;
            const bool lesser = mine.CarriageWidth() < other.CarriageWidth();
            const Arm opposite = static_cast<Arm>((static_cast<int>(arm) + 2) % 4);
            const bool stem = !plan.arms.Has(opposite);
            if (!lesser && !(stem && mine.CarriageWidth() <= other.CarriageWidth())) continue;
            map.AddSign(std::string(plan.name) + " stop " + std::to_string(static_cast<int>(arm)), Sign::Stop,
                        map.ArmSide(plan.name, arm));
        }
    }
    struct Limit {
        const char* road;
        float along;
        Side side;
        Sign sign;
    };
    const Limit limits[] = {
        {"Main road 1", 40, Side::Left, Sign::Speed50},     {"Main road 6", 20, Side::Left, Sign::Speed50},
        {"Avenue 1", 20, Side::Left, Sign::Speed50},        {"Avenue 4", 30, Side::Left, Sign::Speed50},
        {"Home road 1", 15, Side::Left, Sign::Speed30},     {"Home road 3", 15, Side::Left, Sign::Speed30},
        {"West street 2", 15, Side::Left, Sign::Speed30},   {"East street 2", 15, Side::Left, Sign::Speed30},
        {"Police street 1", 15, Side::Left, Sign::Speed30}, {"Harbour road 1", 15, Side::Left, Sign::Speed40},
        {"Park lane 2", 20, Side::Left, Sign::Speed30},     {"West road", 40, Side::Left, Sign::Speed30},
    };
    for (const Limit& limit : limits) {
        Spot post = map.RoadNamed(limit.road).Roadside(limit.along, limit.side);
        // Facing the traffic that comes along the lanes on that side.
        post.yaw = map.RoadNamed(limit.road).At(limit.along).yaw + 180;
        map.AddSign(std::string(limit.road) + " limit", limit.sign, post);
    }
    // Warnings of the school's crossing, to both ways of traffic.
    const Road& front = map.RoadNamed("Main road 3");
    const float gate =
        glm::distance(Vec2{front.At(0).position.x, front.At(0).position.z}, Vec2{kSchoolGateX, TownPlan::kMainRoadZ});
    Spot east = front.Roadside(gate - 12, Side::Left);
    east.yaw = front.At(0).yaw + 180;
    map.AddSign("School crossing sign east", Sign::Crossing, east);
    Spot west = front.Roadside(gate + 12, Side::Right);
    west.yaw = front.At(0).yaw;
    map.AddSign("School crossing sign west", Sign::Crossing, west);
}

void LayBusStops(RoadMap& map) {
    const Road& front = map.RoadNamed("Main road 3");
    const float gate =
        glm::distance(Vec2{front.At(0).position.x, front.At(0).position.z}, Vec2{kSchoolGateX, TownPlan::kMainRoadZ});
    map.AddBusStop("School bus stop", "Main road 3", gate + 18, Side::Left);
    map.AddBusStop("Park bus stop", "Home road 1", 40, Side::Left);
    map.AddBusStop("Hospital bus stop", "East street 4", 60, Side::Left);
}
}  // namespace

void BuildRoads(Town& town) {
    RoadMap map;
    LayJunctions(map);
    LayRoads(map);
    LayCrossings(map);
    LaySigns(map);
    LayBusStops(map);
    SceneObject& roads = map.Build(town.scenery);
    // Nothing shows through the haze beyond its far end, so no piece of road is drawn past it; and what stands
    // along the roads, thin as it is, goes sooner.
    roads.Walk(Search::IncludeInactive, [](const SceneObject& piece) {
        const bool furniture = std::ranges::any_of(
            kStreetFurniture, [&](std::string_view kind) { return piece.Path().find(kind) != std::string::npos; });
        for (const Ref<Model>& model : piece.GetAll<Model>())
            model->SetDrawDistance(furniture ? kFurnitureDrawDistance : kHazeEnd);
        return true;
    });
    town.spots.Merge(map.GetSpots(), "Roads/");
    BuildTraffic(town, map, roads);
}

}  // namespace kiramo::Streets
