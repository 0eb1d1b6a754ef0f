/*
 * Draws road layouts and road furniture on three sheet pages, registered as constants are
 * initialised. Each layout function only describes roads in a RoadMap; Place runs one, builds the
 * map into scene objects and tilts them for the camera. The day and night pages share the layouts,
 * so a change to one shows on both wherever it is used.
 */
#include <fmt/format.h>

#include "content/kits/roads/road_map.h"
#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"

namespace kiramo {

namespace {
using namespace Roads;

/// A crossroads with lights, and a short road out of each arm.
void Crossroads(RoadMap& map, bool lights) {
    map.AddJunction("Cross", {}, kCrossroads, Profile::Street(), {.lights = lights});
    // The arm's number in the name keeps the four roads' names distinct.
    for (const Arm arm : {Arm::North, Arm::East, Arm::South, Arm::West})
        map.AddRoad(fmt::format("Arm {}", static_cast<int>(arm)), "Cross", arm).Straight(6).Drains(10);
}

/// A T junction closed to the south, with a zebra on the through road away from it.
void Tee(RoadMap& map) {
    map.AddJunction("Tee", {}, kTeeNorth, Profile::Street());
    map.AddRoad("West road", "Tee", Arm::West).Straight(8);
    map.AddRoad("East road", "Tee", Arm::East).Straight(10);
    map.AddRoad("North road", "Tee", Arm::North).Straight(8);
    // The crossing finds its road by name, and its 6 lies within that road's straight of 10.
    map.AddCrossing("Zebra", "East road", 6);
    map.AddSign("Stop", Sign::Stop, map.ArmSide("Tee", Arm::North));
}

void Bend(RoadMap& map) {
    map.AddRoad("Bend", {{-10, 0, -14}}, Profile::Street()).Straight(4).Bend(14, 90).Straight(4).Lamps(12, Side::Left);
}

void MainRoad(RoadMap& map) {
    // Starting 30 back, half of the 60 it runs, centres the road in its cell.
    map.AddRoad("Harbour road", {{0, 0, -30}}, Profile::Main()).Straight(60).Lamps(20).GuardRail(Side::Right);
    map.AddParkingBays("Bays", "Harbour road", 10, Side::Left, 2);
    // On the same side as the bays, so 40 against their 10 keeps the two apart.
    map.AddBusStop("Harbour stop", "Harbour road", 40, Side::Left);
}

/// A street meeting a main road at a T, with lights, and a crossroads of the two further on.
void StreetMeetsMain(RoadMap& map) {
    // The junction's own profile is the main road's; this gives the east arm the street's.
    const JunctionOptions options{.eastWest = Profile::Street(), .lights = true};
    map.AddJunction("Side Tee", {{0, 0, -6}}, {.north = true, .east = true, .south = true, .west = false},
                    Profile::Main(), options);
    map.AddRoad("Main south", "Side Tee", Arm::South).Straight(4).Drains(10);
    map.AddRoad("Main north", "Side Tee", Arm::North).Straight(4);
    map.AddRoad("Side street", "Side Tee", Arm::East).Straight(5);
}

// Options is deduced from both the layout and the trailing arguments, which must agree exactly:
// Crossroads needs a bool, and an int would not compile.
template <class... Options>
SceneObject& Place(void (*lay)(RoadMap&, Options...), const Vec3& tilt, Options... options) {
    RoadMap map;
    lay(map, options...);
    // The tilt goes on a child, leaving the returned holder's own rotation untouched. The map
    // itself ends with this call.
    SceneObject& holder = SceneObject::Create("Roads");
    SceneObject& turned = holder.AddChild("Turned", {}, FromEuler(tilt));
    map.Build(turned);
    return holder;
}

const bool kRoads = AddSheetPage({
    .name = "roads",
    .captions = {"crossroads with lights, from above", "crossroads", "T junction with a zebra", "bend, from above",
                 "main road: lamps, rail, bays, bus stop", "a street meeting a main road"},
    .build = [](int cell) -> SceneObject& {
        // Cases follow the order of the captions, the default being the sixth.
        switch (cell) {
            case 0: return Place(Crossroads, {90, 0, 0}, true);
            case 1: return Place(Crossroads, {35, 30, 0}, true);
            case 2: return Place(Tee, {35, 20, 0});
            case 3: return Place(Bend, {90, 0, 0});
            case 4: return Place(MainRoad, {30, 60, 0});
            default: return Place(StreetMeetsMain, {90, 0, 0});
        }
    },
    .columns = 3,
    .cellSize = {40, 34},
    .focusHeight = 0,
});

const bool kFurniture = AddSheetPage({
    .name = "road-furniture",
    .captions = {"street lamp", "traffic light", "stop", "speed 40", "crossing", "bus stop", "speed 30", "speed 50"},
    .build = [](int cell) -> SceneObject& {
        SceneObject& holder = SceneObject::Create("Furniture");
        constexpr Sign kSigns[] = {Sign::Stop,    Sign::Speed40, Sign::Crossing,
                                   Sign::BusStop, Sign::Speed30, Sign::Speed50};
        // Signs start at cell 2, so cell 3 takes kSigns[1], Speed40, matching its caption.
        if (cell == 0)
            BuildStreetLamp(holder, {{0.6f, 0, 0}, -90});
        else if (cell == 1)
            BuildTrafficLightPost(holder, {{1.4f, 0, 0}, -60}, 2.8f);
        else
            BuildSign(holder, kSigns[cell - 2], {{}, 0});
        return holder;
    },
    .columns = 8,
    .cellSize = {3.4f, 7},
    .focusHeight = 3.3f,
});

const bool kNight = AddSheetPage({
    .name = "roads-night",
    .captions = {"lamps at night", "crossroads at night"},
    .build = [](int cell) -> SceneObject& {
        // The main road lays lamps; the crossroads lays none, and is built here with its lights
        // off.
        return cell == 0 ? Place(MainRoad, {30, 60, 0}) : Place(Crossroads, {35, 30, 0}, false);
    },
    .columns = 2,
    .cellSize = {40, 34},
    .focusHeight = 0,
    .night = true,
});
}  // namespace

}  // namespace kiramo
