/*
 * Turns each row of the item table into a switched-off template object: a small mesh built in
 * code, an ItemSub holding the row's values, and extra parts for the two kinds that do something
 * once put down. BuildItemCatalogue drives it all. It checks a row's names, builds the shape,
 * fills in the item, furnishes it by kind and lists it in the manager, which CatalogueItem later
 * searches. A bad row is reported through the row itself, so an error in the table shows while the
 * catalogue is built and not when a player first meets the item.
 */
#include "content/props/items/item_catalogue.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/props/prop.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_manager.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/table.h"
#include "world/fairground/turning_parts.h"
#include "world/shows/dance_trigger.h"

namespace kiramo::Props {

namespace {
// Shared by the hand-sized models and the big plate, so raising it for one raises the drawing
// distance of every template made here.
constexpr float kDrawMetres = 25;
/// The Spinning Plate as it lies once put down, big enough for a person to stand on.
constexpr std::string_view kSpinningPlate = "Spinning plate";
// Sets both the drawn disc and the trigger over it, which is kept 0.1 m smaller.
constexpr float kSpinningPlateRadius = 0.9f;

// A colour is named after one use but serves several: kTea is also the sandwich's filling, the
// bottle's cap and label and the middle macaron. Changing a value here recolours all of them.
const Color kRice = Color::Hex(0xF7F4EC), kNori = Color::Hex(0x24332A), kBread = Color::Hex(0xE2B574),
            kCream = Color::Hex(0xFFF4E2), kStrawberry = Color::Hex(0xE8465A), kGlass = Color::Hex(0xBFE6D8),
            kTea = Color::Hex(0x8DBB5A), kCola = Color::Hex(0xC8323C), kPink = Color::Hex(0xF4A7C0),
            kCharmRed = Color::Hex(0xD8434A), kGold = Color::Hex(0xE9C25A), kSauce = Color::Hex(0x6B3A22),
            kPaperCup = Color::Hex(0xF2E7CF), kSteel = Color::Hex(0xB8BEC6), kSwirl = Color::Hex(0x9C7BE0);

/// Each shape stands on the origin, as a hand holds it from below.
MeshBuilder Shape(std::string_view model) {
    using namespace Solids;
    // Starts empty and stays so when no branch knows the name. AddItemModel relies on that to tell
    // an unknown shape from a real one, so a new branch must append at least one triangle.
    MeshBuilder mesh;
    if (model == "onigiri") {
        mesh.Append(Extrude({{-0.045f, 0}, {0.045f, 0}, {0, 0.075f}}, 0.035f).Move({0, 0, -0.0175f}).Paint(kRice));
        mesh.Append(Cuboid({0.05f, 0.03f, 0.037f}).Move({0, 0, 0}).Paint(kNori));
    } else if (model == "sandwich") {
        mesh.Append(Extrude({{-0.05f, 0}, {0.05f, 0}, {-0.05f, 0.09f}}, 0.035f).Move({0, 0, -0.0175f}).Paint(kCream));
        mesh.Append(Extrude({{-0.048f, 0.005f}, {0.046f, 0.005f}, {-0.048f, 0.085f}}, 0.038f)
                        .Move({0, 0, -0.019f})
                        .Paint(kTea));
    } else if (model == "bun") {
        mesh.Append(BevelledCuboid({0.14f, 0.045f, 0.06f}, 0.018f).Paint(kBread));
        mesh.Append(BevelledCuboid({0.12f, 0.02f, 0.03f}, 0.008f).Move({0, 0.03f, 0}).Paint(kSauce));
    } else if (model == "bottle") {
        // A lathe outline is pairs of radius and height, listed from the bottom up: 3 cm wide at
        // the foot, narrowing to 1.3 cm at 19 cm, where the cap is then set.
        mesh.Append(Lathe({{0.03f, 0}, {0.032f, 0.13f}, {0.015f, 0.17f}, {0.013f, 0.19f}}, 10).Paint(kGlass));
        mesh.Append(Cylinder(0.014f, 0.015f, 8).Move({0, 0.19f, 0}).Paint(kTea));
        mesh.Append(Cylinder(0.033f, 0.05f, 10).Move({0, 0.05f, 0}).Paint(kTea));
    } else if (model == "can") {
        mesh.Append(Cylinder(0.033f, 0.12f, 12).Paint(kCola));
        mesh.Append(Cylinder(0.028f, 0.005f, 12).Move({0, 0.12f, 0}).Paint(kSteel));
    } else if (model == "potion") {
        mesh.Append(Sphere(0.04f, 10, 6).Move({0, 0.04f, 0}).Paint(kPink));
        mesh.Append(Cylinder(0.012f, 0.04f, 8).Move({0, 0.075f, 0}).Paint(kGlass));
        mesh.Append(Cylinder(0.015f, 0.015f, 8).Move({0, 0.112f, 0}).Paint(kGold));
    } else if (model == "medicine") {
        // A squat round bottle of violet syrup, a label about its middle and a cork.
        mesh.Append(
            Lathe({{0.03f, 0}, {0.036f, 0.02f}, {0.034f, 0.07f}, {0.014f, 0.09f}, {0.012f, 0.1f}}, 12).Paint(kSwirl));
        mesh.Append(Cylinder(0.0365f, 0.025f, 12).Move({0, 0.03f, 0}).Paint(kCream));
        mesh.Append(Cylinder(0.011f, 0.02f, 8).Move({0, 0.1f, 0}).Paint(kBread));
    } else if (model == "cake") {
        mesh.Append(Cylinder(0.09f, 0.07f, 16).Paint(kCream));
        // Six berries 60 degrees apart on a circle of 6.5 cm, inside the cake's 9 cm. Their
        // middles are 5 mm above the 7 cm top, so with a radius of 1.4 cm each is sunk 9 mm into
        // the cream.
        for (int berry = 0; berry < 6; ++berry) {
            const float turn = 6.2832f * static_cast<float>(berry) / 6;
            mesh.Append(Sphere(0.014f, 6, 4)
                            .Move({0.065f * std::cos(turn), 0.075f, 0.065f * std::sin(turn)})
                            .Paint(kStrawberry));
        }
    } else if (model == "icecream") {
        // The last pair goes back to radius 0 at the same height, which closes the cone with a
        // flat top. The scoop reaches down to 8.1 cm, below that top at 10 cm, so no gap shows
        // between them.
        mesh.Append(Lathe({{0.0f, 0}, {0.03f, 0.1f}, {0.0f, 0.1f}}, 10).Paint(kBread));
        mesh.Append(Sphere(0.034f, 10, 6).Move({0, 0.115f, 0}).Paint(kPink));
    } else if (model == "macaron") {
        mesh.Append(BevelledCuboid({0.12f, 0.04f, 0.07f}, 0.01f).Paint(kCream));
        for (int piece = 0; piece < 3; ++piece)
            mesh.Append(Cylinder(0.016f, 0.014f, 8)
                            .Move({-0.035f + 0.035f * static_cast<float>(piece), 0.04f, 0})
                            .Paint(piece == 1 ? kTea : kPink));
    } else if (model == "popcorn") {
        mesh.Append(Lathe({{0.03f, 0}, {0.045f, 0.12f}, {0.0f, 0.12f}}, 10).Paint(kStrawberry));
        for (int puff = 0; puff < 5; ++puff)
            mesh.Append(Sphere(0.018f, 6, 4)
                            .Move({-0.02f + 0.01f * static_cast<float>(puff), 0.13f, 0.01f * (puff % 2)})
                            .Paint(kCream));
    } else if (model == "takoyaki") {
        mesh.Append(BevelledCuboid({0.12f, 0.015f, 0.08f}, 0.004f).Paint(kPaperCup));
        // The remainder gives the column and the half of the count gives the row: ball 4 is in
        // column 1, so x is 0, and in the second row, at z = 0.018.
        for (int ball = 0; ball < 6; ++ball)
            mesh.Append(
                Sphere(0.016f, 8, 5)
                    .Move({-0.035f + 0.035f * static_cast<float>(ball % 3), 0.025f, ball < 3 ? -0.018f : 0.018f})
                    .Paint(kSauce));
    } else if (model == "charm") {
        mesh.Append(BevelledCuboid({0.04f, 0.06f, 0.012f}, 0.004f).Paint(kCharmRed));
        mesh.Append(Cylinder(0.003f, 0.03f, 4).Move({0, 0.06f, 0}).Paint(kGold));
    } else if (model == "plate") {
        mesh.Append(Cylinder(0.11f, 0.012f, 16).Paint(kRice));
        // Scaled before it is moved, so that only the food is flattened and not its height above
        // the plate. It becomes 2.1 cm from middle to top, and its lower part is hidden in the
        // plate.
        mesh.Append(Sphere(0.06f, 10, 5).Scale({1, 0.35f, 1}).Move({0, 0.015f, 0}).Paint(kSauce));
    } else if (model == "cup") {
        mesh.Append(Lathe({{0.028f, 0}, {0.036f, 0.07f}, {0.0f, 0.07f}}, 12).Paint(kRice));
        mesh.Append(Cylinder(0.05f, 0.006f, 12).Paint(kRice));
    } else if (model == "glass") {
        mesh.Append(Cylinder(0.03f, 0.13f, 12).Paint(kGlass));
        mesh.Append(Cylinder(0.027f, 0.1f, 12).Move({0, 0.005f, 0}).Paint(kTea));
    } else if (model == "clip") {
        mesh.Append(BevelledCuboid({0.06f, 0.012f, 0.015f}, 0.004f).Paint(kPink));
        mesh.Append(Sphere(0.012f, 8, 5).Move({0.025f, 0.01f, 0}).Paint(kStrawberry));
    } else if (model == "key") {
        mesh.Append(Cylinder(0.018f, 0.006f, 10).Paint(kGold));
        mesh.Append(Cuboid({0.008f, 0.005f, 0.06f}).Move({0, 0, 0.045f}).Paint(kGold));
    } else if (model == "disc") {
        mesh.Append(Cylinder(0.09f, 0.01f, 16).Paint(Color::Hex(0x5FA8E0)));
        // 2 mm taller than the disc and standing on the same base, so the label shows above the
        // blue instead of sharing a surface with it.
        mesh.Append(Cylinder(0.03f, 0.012f, 12).Paint(kRice));
    } else if (model == "marble") {
        mesh.Append(Sphere(0.02f, 10, 6).Move({0, 0.02f, 0}).Paint(Color::Hex(0x7FC4E8)));
    } else if (model == "bag") {
        // A school bag, flap and buckle toward +z, with its strap over the top.
        const Color navy = Color::Hex(0x2F3F66), strap = Color::Hex(0x1F2A44);
        // A bevelled cuboid is built about its middle, so it is lifted by half its height of 0.27
        // to stand on the origin.
        mesh.Append(BevelledCuboid({0.36f, 0.27f, 0.11f}, 0.025f).Move({0, 0.135f, 0}).Paint(navy));
        mesh.Append(BevelledCuboid({0.34f, 0.14f, 0.02f}, 0.01f).Move({0, 0.2f, 0.058f}).Paint(navy.Shaded(1.1f)));
        mesh.Append(Cuboid({0.05f, 0.04f, 0.012f}).Move({0, 0.13f, 0.07f}).Paint(kGold));
        mesh.Append(Cuboid({0.04f, 0.01f, 0.3f}).Move({-0.16f, 0.28f, 0}).Paint(strap));
        mesh.Append(Cuboid({0.04f, 0.01f, 0.3f}).Move({0.16f, 0.28f, 0}).Paint(strap));
    } else if (model == "dancefloor") {
        // A round dance floor to lay down anywhere: a ring of coloured panels round a star, edged in gold, with a
        // little speaker at the back.
        constexpr float kFloor = 1.2f;
        const Color panels[] = {Color::Hex(0xFF7BA8), Color::Hex(0xFFD25A), Color::Hex(0x7FD8A0),
                                Color::Hex(0x6FB8F2), Color::Hex(0xB79BF2), Color::Hex(0xFF9F6A)};
        mesh.Append(Cylinder(kFloor + 0.05f, 0.04f, 36).Paint(kGold));
        // Twelve wedges of 30 degrees. With six colours, wedge i and wedge i + 6 match, so each
        // colour appears twice, on opposite sides. The last wedge ends at a full turn and meets
        // the first.
        for (int i = 0; i < 12; ++i) {
            const float a0 = 2 * kPi * static_cast<float>(i) / 12, a1 = 2 * kPi * static_cast<float>(i + 1) / 12;
            const std::vector<Vec2> wedge{
                {0, 0}, {kFloor * std::sin(a0), kFloor * std::cos(a0)}, {kFloor * std::sin(a1), kFloor * std::cos(a1)}};
            // The wedge is drawn upright in x and y, then turned about x to lie flat. The lift
            // puts its upper face above the gold disc's top at 0.04, so the gold shows just as a
            // rim.
            mesh.Append(
                Extrude(wedge, 0.012f).Turn({90, 0, 0}).Move({0, 0.046f, 0}).Paint(panels[i % std::size(panels)]));
        }
        mesh.Append(Cylinder(0.22f, 0.014f, 20).Move({0, 0.045f, 0}).Paint(kWhite));
        mesh.Append(
            BevelledCuboid({0.26f, 0.34f, 0.2f}, 0.03f).Move({0, 0.17f, -kFloor - 0.12f}).Paint(Color::Hex(0x2F3F66)));
        mesh.Append(Cylinder(0.08f, 0.012f, 14).Turn({90, 0, 0}).Move({0, 0.2f, -kFloor - 0.015f}).Paint(kRice));
    } else if (model == "box") {
        mesh.Append(BevelledCuboid({0.08f, 0.05f, 0.05f}, 0.005f).Paint(Color::Hex(0x5B6B3E)));
    }
    return mesh;
}

/// What a dance floor does once it is put down: a box over it that people dancing step into, which the item menu
/// switches on as it lays it down, on the layer that meets only people's bodies.
void FurnishDanceFloor(SceneObject& object) {
    // The box's middle is raised by half its height, so it reaches from the floor to 2 m up. Its
    // layer is set on the item object itself, unlike the spinning plate, which has a child with a
    // layer of its own.
    constexpr Vec3 kDanceBox{1.5f, 2, 1.5f};
    Collider& box = object.Add<Collider>(BoxShape{kDanceBox}, Vec3{0, kDanceBox.y / 2, 0});
    box.SetTrigger(true);
    box.SetEnabled(false);
    object.SetLayer(GameLayers::kSensingRing);
    object.Add<DanceTrigger>();
}

// The result of the choice is cast straight to the enum, so this list must keep the order of
// ItemSub::Type. A kind added or moved in one and not in the other would give rows the wrong kind
// without any error.
ItemSub::Type KindOf(const TableRow& row) {
    // In the order of the kinds' numbers.
    return static_cast<ItemSub::Type>(
        row.Choice("kind", {"Money", "None", "Recovery", "Treasures", "Eat", "Drink", "Key", "HairAcce", "RocketBullet",
                            "PistolBullet", "AssaultRifleBullet", "SniperRifleBullet", "ShotGunBullet", "Medicine",
                            "LandMine", "RollingPlate", "Kaban", "DanceMyst", "Charm"}));
}
}  // namespace

// Adds nothing to the object when the name is unknown, so the caller can report the row without
// having to undo a half-made model.
bool AddItemModel(SceneObject& object, std::string_view model) {
    MeshBuilder mesh = Shape(model);
    if (mesh.TriangleCount() == 0) return false;
    object.Add<Model>(mesh.Build(), PropMaterial(Setting::Indoors)).SetDrawDistance(kDrawMetres);
    return true;
}

/// What the Spinning Plate becomes when it is put down: a plate big enough to stand on, which spins the town's people
/// who step onto it. It waits switched off under the item, and the put-down copy switches it on.
void AddSpinningPlate(SceneObject& item) {
    using namespace Solids;
    SceneObject& plate = item.AddChild(std::string(kSpinningPlate));
    // The stripes are a spiral: the angle grows by 2 radians for each metre from the middle, which
    // makes 1.8 at the rim. Three waves a turn give three arms of each colour. The number of waves
    // must be whole, or the pattern would break where atan2 jumps from pi to -pi.
    MeshBuilder disc = Cylinder(kSpinningPlateRadius, 0.02f, 24).Paint([](const Vec3& p) {
        const float angle = std::atan2(p.z, p.x) + glm::length(Vec2{p.x, p.z}) * 2;
        return std::sin(angle * 3) > 0 ? Color::Hex(0x5FA8E0) : Color::Hex(0xF7F4EC);
    });
    plate.Add<Model>(disc.Build(), PropMaterial(Setting::Outdoors)).SetDrawDistance(kDrawMetres);
    // The trigger's radius is 0.8 m against the disc's 0.9, so a body has to come a little way
    // over the edge before it counts as on the plate.
    plate.Add<Collider>(CapsuleShape{kSpinningPlateRadius - 0.1f, 3}, Vec3{0, 1, 0}).SetTrigger(true);
    plate.SetLayer(GameLayers::kAreas);
    plate.Add<RollingEnterTrigger>();
    // Switched off last, once the model, the trigger and the layer are all in place. This is the
    // child's own switch, apart from the template's, so waking a copy of the item does not by
    // itself wake the plate.
    plate.SetActive(false);
}

ItemManager& BuildItemCatalogue(SceneObject& parent) {
    SceneObject& catalogue = parent.AddChild("ItemManager");
    ItemManager& manager = catalogue.Add<ItemManager>();
    // The columns named here are the ones read in the loop below. A new field needs its column in
    // this list as well as a line that reads it.
    const std::vector<TableRow> rows =
        LoadTable("Items/items.tsv", {"object", "name", "kind", "price", "recovery", "amount", "model"});
    for (const TableRow& row : rows) {
        const std::string objectName = row.Text("object"), name = row.Text("name");
        // The checks come before any object is made for the row. Nothing after them copes with an
        // empty or repeated name, so they count on Fail not returning.
        if (objectName.empty()) row.Fail("object", "every item has an object name");
        if (name.empty()) row.Fail("name", "every item has a text key");
        // Compares the row with all those already listed, so both the object name and the text key
        // stay unique. CatalogueItem looks items up by object name and could reach just one of two
        // that shared it.
        for (const Ref<ItemSub>& earlier : manager.itemsubs) {
            if (earlier->Object().name == objectName) row.Fail("object", "another item has this object name");
            if (earlier->Name == name) row.Fail("name", "another item has this text key");
        }
        SceneObject& object = catalogue.AddChild(objectName);
        // Switched off before any component is added, so the template is at no point an active
        // object with half its parts.
        object.SetActive(false);
        if (!AddItemModel(object, row.Text("model"))) row.Fail("model", "no such shape");
        ItemSub& item = object.Add<ItemSub>();
        item.Name = name;
        item.type = KindOf(row);
        item.value = row.Int("price");
        item.Recovery = row.Int("recovery");
        item.Amount = row.Int("amount");
        // The kind must be set before these two tests, which read it from the item and not from
        // the row.
        if (item.type == ItemSub::Type::DanceMyst) FurnishDanceFloor(object);
        if (item.type == ItemSub::Type::RollingPlate) AddSpinningPlate(object);
        manager.itemsubs.push_back(item);
    }
    return manager;
}

// Turns a failed lookup into an exception, so callers need no null check. The reference is to the
// template itself, not a copy: a change made through it changes the catalogue's item.
ItemSub& CatalogueItem(const ItemManager& catalogue, std::string_view objectName) {
    const Ref<ItemSub> item = catalogue.ByObjectName(objectName);
    if (!item) throw std::runtime_error("The item table has no item " + std::string(objectName));
    return *item;
}

}  // namespace kiramo::Props
