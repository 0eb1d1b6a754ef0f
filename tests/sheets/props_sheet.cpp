#include <algorithm>
#include <set>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/catalogue.h"
#include "content/props/prop_maker.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"

namespace kiramo {

namespace {
using namespace Props;

/// The sheet's camera looks level along -z. Each prop stands on a holder tipped toward it and turned, so that it is
/// seen from a little above and to one side, as a player walking up to it would.
constexpr float kTipDegrees = 22, kTurnDegrees = -35;

SceneObject& ThreeQuarterView(const std::function<void(SceneObject&)>& build, float turn = kTurnDegrees) {
    SceneObject& holder = SceneObject::Create("Holder", {}, FromEuler(kTipDegrees, 0, 0));
    build(holder.AddChild("Turned", {}, FromEuler(0, turn, 0)));
    return holder;
}

/// Too big for a cell of furniture: drawn on a page of their own.
const std::set<std::string> kLarge = {
    "blackboard",    "football goal", "baseball backstop",   "volleyball net", "lane rope",
    "flag pole",     "round tree",    "round tree, another", "spreading tree", "slender tree",
    "cherry tree",   "pine tree",     "palm tree",           "torii gate",     "boat",
    "sushi counter", "kitchen",       "basketball hoop"};

/// Those used from their -z side, turned round to show the face that their user sees.
const std::set<std::string> kUsedFromBehind = {"computer desk", "staff desk", "office desk"};

std::vector<const CataloguedProp*> Entries(bool large, bool outdoors) {
    std::vector<const CataloguedProp*> entries;
    bool pastIndoors = false;
    for (const CataloguedProp& entry : PropCatalogue()) {
        pastIndoors = pastIndoors || entry.name == "round tree";
        if (kLarge.contains(entry.name) != large) continue;
        if (!large && pastIndoors != outdoors) continue;
        entries.push_back(&entry);
    }
    return entries;
}

std::vector<std::string> Captions(const std::vector<const CataloguedProp*>& entries) {
    std::vector<std::string> captions;
    for (const CataloguedProp* entry : entries) captions.push_back(entry->name);
    return captions;
}

SheetPage PropPage(std::string name, bool large, bool outdoors, int columns, Vec2 cellSize, float focus) {
    const std::vector<const CataloguedProp*> entries = Entries(large, outdoors);
    return {.name = std::move(name),
            .captions = Captions(entries),
            .build = [entries](int cell) -> SceneObject& {
                const bool behind = kUsedFromBehind.contains(entries[cell]->name);
                return ThreeQuarterView(
                    [&](SceneObject& turned) {
                        // The lane rope is 25 m long: its first length shows what it is.
                        if (entries[cell]->name == "lane rope")
                            AddLaneRope(turned, {{0, 0, -3}}, 6);
                        else
                            entries[cell]->add(turned, {});
                    },
                    kTurnDegrees + (behind ? 180.0f : 0.0f));
            },
            .columns = columns,
            .cellSize = cellSize,
            .focusHeight = focus};
}

const bool kFurniture = AddSheetPage(PropPage("props-furniture", false, false, 8, {2.3f, 2.5f}, 0.9f));
const bool kOutdoors = AddSheetPage(PropPage("props-outdoors", false, true, 7, {2.6f, 3.0f}, 1.2f));
const bool kLargeProps = AddSheetPage(PropPage("props-large", true, false, 6, {8.5f, 8.5f}, 3.0f));

// Rooms composed of the props, as the town's builders will set them out.

/// A floor, the wall behind and the wall on the camera's left (+x), seen from the open corner.
void AddRoomShell(SceneObject& room, const Vec2& size, const Color& floor, const Color& wall) {
    MeshBuilder shell = Solids::Cuboid({size.x, 0.1f, size.y}).Move({0, -0.05f, size.y / 2 - 0.5f}).Paint(floor);
    shell.Append(Solids::Cuboid({size.x, 2.8f, 0.1f}).Move({0, 1.4f, -0.55f}).Paint(wall));
    shell.Append(Solids::Cuboid({0.1f, 2.8f, size.y}).Move({size.x / 2 + 0.05f, 1.4f, size.y / 2 - 0.5f}).Paint(wall));
    shell.Append(Solids::Cuboid({size.x, 0.1f, 0.12f}).Move({0, 0.05f, -0.44f}).Paint(Palette::kWoodDark));
    room.Add<Model>(shell.Build(), PropMaterial(Setting::Indoors));
}

void ClassroomCorner(SceneObject& room) {
    using namespace Palette;
    AddRoomShell(room, {6.2f, 5.2f}, kWoodFloor, kSchoolWall);
    AddBlackboard(room, {{0.4f, 0, -0.5f}});
    AddLectern(room, {{0.4f, 0, 0.6f}, 180});
    AddLockers(room, {{3.1f, 0, 1.5f}, 270}, 3);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            const Spot desk{{-1.0f + 1.2f * static_cast<float>(column), 0, 2.1f + 1.2f * static_cast<float>(row)}, 180};
            const Prop made = AddPupilDesk(room, desk);
            AddPupilChair(room, made.spots.At("Chair"));
        }
    AddHousePlant(room, {{-2.6f, 0, -0.1f}}, 3);
}

void LivingRoom(SceneObject& room) {
    using namespace Palette;
    AddRoomShell(room, {6.2f, 5.2f}, kWoodFloor, kCream);
    AddSofa(room, {{-0.6f, 0, -0.5f}}, 3, 0);
    AddLowTable(room, {{-0.6f, 0, 1.4f}});
    AddTelevision(room, {{3.1f, 0, 1.5f}, 270});
    AddShelf(room, {{-2.3f, 0, -0.5f}});
    AddHousePlant(room, {{2.6f, 0, -0.1f}}, 5);
    AddDiningTable(room, {{-1.9f, 0, 3.7f}}, 3);
}

void ShopCounter(SceneObject& room) {
    using namespace Palette;
    AddRoomShell(room, {6.2f, 5.2f}, kTile, kPlaster);
    AddGoodsShelf(room, {{1.6f, 0, -0.5f}}, 1);
    AddGoodsShelf(room, {{0.35f, 0, -0.5f}}, 2);
    AddDrinksFridge(room, {{-0.8f, 0, -0.5f}});
    AddDrinksFridge(room, {{-1.55f, 0, -0.5f}});
    AddGoodsShelf(room, {{3.1f, 0, 1.3f}, 270}, 3);
    AddShopCounter(room, {{-0.6f, 0, 2.6f}, 180});
    AddCakeCase(room, {{-2.2f, 0, 2.6f}, 180});
}

const std::function<void(SceneObject&)> kRooms[] = {ClassroomCorner, LivingRoom, ShopCounter};

const bool kRoomsPage = AddSheetPage({
    .name = "props-rooms",
    .captions = {"a classroom corner", "a living room", "a corner shop"},
    .build = [](int cell) -> SceneObject& { return ThreeQuarterView(kRooms[cell], 30); },
    .columns = 3,
    .cellSize = {8.0f, 6.5f},
    .focusHeight = 1.2f,
    .shelves = false,
});
}  // namespace

}  // namespace kiramo
