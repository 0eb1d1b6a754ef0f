#include <cmath>
#include <string>

#include "characters/controller/character_health.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/kits/spots.h"
#include "content/props/items/item_catalogue.h"
#include "content/props/prop.h"
#include "content/town/school/school_plan.h"
#include "content/town/shops/shops.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_manager.h"
#include "conversation/items/pickups.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::TownParts {

namespace {
constexpr float kReach = 0.6f;  ///< The radius within which walking by takes a pickup.
constexpr float kDrawMetres = 40;
constexpr int kRoofRewardYen = 3000;

/// Where a pickup lies: so far to the right of a spot and so far ahead of it, on its ground. A door's spot faces in,
/// so that things before a door lie behind it.
struct Lying {
    const char* spot;
    float right, ahead;
};

Vec3 PlaceBy(const Spots& spots, const Lying& lying) {
    const Spot& spot = spots.At(lying.spot);
    const float yaw = glm::radians(spot.yaw);
    const Vec3 forward{std::sin(yaw), 0, std::cos(yaw)}, right{std::cos(yaw), 0, -std::sin(yaw)};
    return spot.position + right * lying.right + forward * lying.ahead;
}

void AddTrigger(SceneObject& pickup) {
    pickup.Add<Collider>(SphereShape{kReach}, Vec3{0, kReach, 0}).SetTrigger(true);
}

/// A little pile of coins on the ground.
SceneObject& AddCoins(SceneObject& parent, const std::string& name, const Vec3& at, int yen) {
    SceneObject& coins = parent.AddChild(name, at);
    MeshBuilder mesh;
    const Color gold = Color::Hex(0xF2C94C), rim = Color::Hex(0xD9A92E);
    // Two short stacks side by side, big enough to catch the eye from a few steps off.
    for (int coin = 0; coin < 7; ++coin) {
        const bool second = coin >= 4;
        const float height = 0.016f * static_cast<float>(second ? coin - 4 : coin);
        mesh.Append(Solids::Cylinder(0.07f, 0.016f, 14)
                        .Move({second ? 0.11f : 0.0f, height, second ? 0.04f : 0.0f})
                        .Paint(coin % 2 ? rim : gold));
    }
    coins.Add<Model>(mesh.Build(), Props::PropMaterial(Props::Setting::Outdoors)).SetDrawDistance(kDrawMetres);
    AddTrigger(coins);
    ItemGetTrigger& trigger = coins.Add<ItemGetTrigger>();
    trigger.type = ItemSub::Type::Money;
    trigger.amount = yen;
    coins.Add<AddMoney>();
    return coins;
}

/// A copy of the catalogue's item lying on the ground, free to whoever walks over it.
SceneObject& AddFound(SceneObject& parent, const ItemManager& catalogue, const char* item, const Vec3& at) {
    SceneObject& found = Clone(Props::CatalogueItem(catalogue, item).Object(), parent);
    found.transform.SetPosition(at);
    found.SetActive(true);
    AddTrigger(found);
    ItemGetTrigger& trigger = found.Add<ItemGetTrigger>();
    trigger.type = found.Get<ItemSub>()->type;
    trigger.Pickup = true;
    return found;
}

/// A folded sports vest: armour for whoever walks into it.
SceneObject& AddArmour(SceneObject& parent, const Vec3& at) {
    SceneObject& armour = parent.AddChild("ShieldUp", at);
    MeshBuilder mesh =
        Solids::BevelledCuboid({0.36f, 0.08f, 0.28f}, 0.03f).Move({0, 0.04f, 0}).Paint(Color::Hex(0x5FA8E0));
    mesh.Append(Solids::Cuboid({0.3f, 0.012f, 0.05f}).Move({0, 0.082f, 0}).Paint(Palette::kYellow));
    armour.Add<Model>(mesh.Build(), Props::PropMaterial(Props::Setting::Outdoors)).SetDrawDistance(kDrawMetres);
    AddTrigger(armour);
    armour.Add<ShieldUpTrigger>();
    return armour;
}

/// A school bag left lying: carried on the right shoulder once taken. Its colour is told by its name.
SceneObject& AddBag(SceneObject& parent, const Vec3& at) {
    SceneObject& bag = parent.AddChild("KabanBoy Blue", at);
    Props::AddItemModel(bag.AddChild("Model"), "bag");
    bag.Add<Collider>(SphereShape{kReach}, Vec3{0, kReach, 0}).SetTrigger(true);
    bag.Add<Collider>(BoxShape{{0.36f, 0.28f, 0.12f}}, Vec3{0, 0.14f, 0});
    bag.Add<PhysicsBody>();
    bag.Add<Kaban>();
    bag.Add<ItemGetTrigger>().type = ItemSub::Type::Kaban;
    return bag;
}

const struct {
    Lying at;
    int yen;
} kMoney[] = {
    {{"Convenience store/Door", 3, -1.5f}, 500}, {{"Sushi shop/Door", -2.5f, -1.2f}, 100},
    {{"Cake shop/Door", 3.7f, -1.4f}, 300},      {{"Fairground/Gate", 2, 5}, 1000},
    {{"Shrine/Pray", -2.2f, -5}, 100},  // Beside the approach, not on the way to the box.
};
const struct {
    Lying at;
    const char* item;
} kFound[] = {
    {{"Cafe/Door", 2, -1.5f}, "Item_HairClip"},
    {{"Fairground/Gate", -2, 8}, "Item_SpinningPlate"},
    {{"Shrine/Pray", 1.5f, -5}, "Item_OldKey"},
    {{"Sushi shop/Door", 2.5f, -1.2f}, "Item_Marble"},
};

/// A pile of money on the middle of the school roof, out of sight until a car is driven up there; the car's arrival
/// shows it and earns the roof trophy.
void AddRoofReward(SceneObject& parent) {
    const float x = (SchoolPlan::kWest + SchoolPlan::kEast) / 2, z = (SchoolPlan::kSouth + SchoolPlan::kNorth) / 2;
    SceneObject& coins = AddCoins(parent, "Roof money", {x, TownPlan::kRoofHeight, z}, kRoofRewardYen);
    coins.SetActive(false);
    // The whole deck, from parapet to parapet and a car's height over it, with the car deck at the top of the ramp
    // beside it, where a car comes up.
    const float north = SchoolPlan::kCarDeck.max.y;
    const Vec3 size{SchoolPlan::kEast - SchoolPlan::kWest, 3, north - SchoolPlan::kSouth};
    SceneObject& roof =
        parent.AddChild("Roof reward", {x, TownPlan::kRoofHeight + size.y / 2, (SchoolPlan::kSouth + north) / 2});
    roof.Add<Collider>(BoxShape{size}).SetTrigger(true);
    MoneyActiveTrigger& reward = roof.Add<MoneyActiveTrigger>();
    reward.MoneyObj = coins;
    reward.MoneyNum = kRoofRewardYen;
    reward.CarOnly = true;
}
}  // namespace

void BuildPickups(SceneObject& town, const Spots& spots) {
    SceneObject& pickups = town.AddChild("Pickups");
    MoneyActiveManager& moneys = pickups.Add<MoneyActiveManager>();
    int number = 1;
    for (const auto& money : kMoney)
        moneys.Moneys.push_back(
            AddCoins(pickups, "Money " + std::to_string(number++), PlaceBy(spots, money.at), money.yen));
    PickupItemActiveManager& items = pickups.Add<PickupItemActiveManager>();
    const Ref<SceneObject> catalogue = town.FindChild("ItemManager");
    for (const auto& found : kFound)
        items.Items.push_back(AddFound(pickups, *catalogue->Get<ItemManager>(), found.item, PlaceBy(spots, found.at)));
    items.Items.push_back(AddArmour(pickups, PlaceBy(spots, {"Convenience store/Door", -3, -1.5f})));
    items.Items.push_back(AddBag(pickups, PlaceBy(spots, {"Cafe/Door", -2, -1.5f})));
    // Last, so that a saved game's list of what was taken keeps its order: the dance floor inside the fairground.
    items.Items.push_back(AddFound(pickups, *catalogue->Get<ItemManager>(), "Item_DanceFloor",
                                   PlaceBy(spots, {"Fairground/Gate", -2, 12})));
    AddRoofReward(pickups);
}

}  // namespace kiramo::TownParts
