#include "content/town/weapons.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/student_manager/student_manager.h"
#include "content/kits/palette.h"
#include "content/kits/roads/road_map.h"
#include "content/kits/solids.h"
#include "content/kits/spots.h"
#include "content/props/items/item_catalogue.h"
#include "content/props/weapons.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/pieces.h"
#include "content/screens/kit/skins.h"
#include "conversation/item_sub.h"
#include "conversation/items/item_manager.h"
#include "conversation/items/pickups.h"
#include "conversation/shops/shopping.h"
#include "conversation/talk_manager.h"
#include "conversation/weapons/material_manager.h"
#include "conversation/weapons/town_gun.h"
#include "conversation/weapons/town_melee_weapon.h"
#include "conversation/weapons/weapon_manager.h"
#include "conversation/weapons/weapon_pickup.h"
#include "conversation/weapons/weapon_readout.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/character/abilities/aim_ability.h"
#include "platform/character/abilities/holster_ability.h"
#include "platform/character/abilities/melee_ability.h"
#include "platform/character/abilities/next_weapon_ability.h"
#include "platform/character/abilities/pick_up_ability.h"
#include "platform/character/abilities/reload_ability.h"
#include "platform/character/abilities/shoot_ability.h"
#include "platform/character/abilities/zoom_ability.h"
#include "platform/character/inventory.h"
#include "platform/character/weapons/explosion.h"
#include "platform/character/weapons/projectile.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/storage/table.h"
#include "platform/system/per_run.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "world/actions/warp_trigger.h"

namespace kiramo::TownParts {

namespace {
using Props::WeaponModel;

/// A row of the weapon table.
struct WeaponRow {
    ItemKind kind;
    WeaponModel model = WeaponModel::Pistol;
    float damage = 0, rate = 1, range = 30, reload = 1;
    std::string aim;
};

/// The names of the models in the table, which are also the names of the weapons' objects: they tell the gun's
/// type to its tint (the slingshot's spells "shot" small, so that it is not taken for a shotgun).
constexpr const char* kModelNames[] = {"Pistol",         "ShotGun", "AssaultRifle", "SniperRifle",
                                       "RocketLauncher", "Katana",  "Slingshot"};

std::vector<WeaponRow> ReadWeaponTable() {
    std::vector<WeaponRow> rows;
    for (const TableRow& row : LoadTable("Items/weapons.tsv", {"kind", "model", "ammunition", "magazine", "capacity",
                                                               "damage", "rate", "range", "reload", "aim"})) {
        WeaponRow& weapon = rows.emplace_back();
        weapon.kind.name = row.Text("kind");
        weapon.kind.capacity = row.Int("capacity");
        weapon.kind.magazineSize = row.IsBlank("magazine") ? 0 : row.Int("magazine");
        if (row.IsBlank("model")) continue;  // Rounds.
        weapon.kind.category = ItemKind::Category::Weapon;
        weapon.kind.ammunition = row.Text("ammunition");
        weapon.model = static_cast<WeaponModel>(row.Choice(
            "model", {"Pistol", "ShotGun", "AssaultRifle", "SniperRifle", "RocketLauncher", "Katana", "Slingshot"}));
        weapon.damage = row.Float("damage");
        if (row.IsBlank("rate")) continue;  // A blade.
        weapon.rate = row.Float("rate");
        weapon.range = row.Float("range");
        weapon.reload = row.Float("reload");
        weapon.aim = row.Text("aim");
    }
    return rows;
}

/// The table as read once in a run: every armed body and the town's weapons share it.
struct WeaponTableOfRun {
    std::vector<WeaponRow> rows = ReadWeaponTable();
};
const std::vector<WeaponRow>& WeaponTable() {
    return Service<WeaponTableOfRun>().rows;
}

const char* ObjectName(WeaponModel model) {
    return kModelNames[static_cast<int>(model)];
}

bool IsGun(const WeaponRow& row) {
    return row.kind.IsWeapon() && row.model != WeaponModel::Katana;
}

MaterialPtr LookOf(WeaponModel model) {
    return model == WeaponModel::Katana || model == WeaponModel::Slingshot ? Props::PaintedWeaponMaterial()
                                                                           : Props::WeaponMaterial(model);
}

// The rocket and its blast, a cartoon puff that knocks people over without harm beyond the knock.

constexpr std::string_view kRocketPath = "Town/Rocket", kBlastPath = "Town/Rocket blast";

Ref<SceneObject> BlastTemplate() {
    if (!Templates::Find(kBlastPath))
        Templates::Register(std::string(kBlastPath), [](SceneObject& blast) { Props::MakeBlast(blast, 0.5f); });
    return Templates::Find(kBlastPath);
}

Ref<SceneObject> RocketTemplate() {
    if (!Templates::Find(kRocketPath))
        Templates::Register(std::string(kRocketPath), [](SceneObject& rocket) {
            MeshBuilder mesh = Solids::Cylinder(0.04f, 0.3f, 10).Turn({90, 0, 0}).Move({0, 0, -0.15f}).Paint(kWhite);
            mesh.Append(Solids::Sphere(0.04f, 10, 6).Scale({1, 1, 1.8f}).Move({0, 0, 0.15f}).Paint(Palette::kRed));
            rocket.Add<Model>(mesh.Build(), Props::PaintedWeaponMaterial());
            rocket.Add<Collider>(SphereShape{0.06f});
            PhysicsBody& body = rocket.Add<PhysicsBody>();
            body.mass = 1;
            body.SetUsesGravity(false);
            rocket.Add<Projectile>().explosionTemplate = BlastTemplate();
        });
    return Templates::Find(kRocketPath);
}

/// The grip of every weapon sits in the curled fingers, turned in the hand's own axes so that its muzzle points
/// where the body aims as the body holds it: a pistol out at arm's length, a long gun with its stock at the shoulder,
/// and the katana forward from the hanging hand.
const Vec3 kInHand{0, -0.03f, 0.02f};
const Vec3 kPistolGrip{-6, 81, 0}, kRifleGrip{-13, 128, 50}, kBladeGrip{0, 22.6f, 88.4f};

Vec3 GripFor(const WeaponRow& row) {
    if (row.model == WeaponModel::Katana) return kBladeGrip;
    return row.aim == "AimRifle" ? kRifleGrip : kPistolGrip;
}
/// The katana's hit box, along the blade.
constexpr float kBladeWidth = 0.12f, kBladeLength = 0.7f;

void AddWeaponToHand(SceneObject& hand, const WeaponRow& row) {
    SceneObject& weapon = hand.AddChild(ObjectName(row.model), kInHand, FromEuler(GripFor(row)));
    weapon.SetLayer(GameLayers::kPlayer);
    weapon.Add<Model>(Props::WeaponMesh(row.model).Build(), LookOf(row.model));
    if (row.model == WeaponModel::Katana) {
        weapon.Add<Collider>(BoxShape{{kBladeWidth, kBladeWidth, kBladeLength}}, Vec3{0, 0, 0.45f});
        TownMeleeWeapon& blade = weapon.Add<TownMeleeWeapon>();
        blade.kind = row.kind.name;
        blade.damage = row.damage;
        blade.impactForce = 6;
        blade.attackDelay = 0.6f;
        return;
    }
    TownGun& gun = weapon.Add<TownGun>();
    gun.kind = row.kind.name;
    gun.muzzle = weapon.AddChild("Muzzle", Props::MuzzleOf(row.model)).transform;
    gun.damage = row.damage;
    gun.shotsPerSecond = row.rate;
    gun.range = row.range;
    gun.reloadSeconds = row.reload;
    gun.aimState = row.aim;
    if (row.model == WeaponModel::RocketLauncher) gun.projectileTemplate = RocketTemplate();
}

// Lying about the town.

constexpr float kReach = 0.6f, kDrawMetres = 40;
/// Over the touch controls, as the hub's own HUD is.
constexpr int kOverTouchControls = 5;
constexpr float kReadoutWidth = 240, kReadoutHeight = 40;

/// A soft light ring round a pickup on the ground, that catches the eye from some steps off.
MeshBuilder GlowRing() {
    MeshBuilder ring = Solids::Lathe({{0.38f, 0}, {0.5f, 0}, {0.5f, 0.006f}, {0.38f, 0.006f}, {0.38f, 0}}, 24, 80);
    return ring.Paint(Color::Hex(0xFFF3A8));
}

WeaponPickup& AddPickupBase(SceneObject& parent, const std::string& name, const Vec3& at, float yaw) {
    SceneObject& pickup = parent.AddChild(name, at, FromEuler(0, yaw, 0));
    pickup.Add<Collider>(SphereShape{kReach}, Vec3{0, kReach, 0}).SetTrigger(true);
    pickup.AddChild("Glow", {0, 0.01f, 0})
        .Add<Model>(GlowRing().Build(),
                    Materials::Named("Weapon/Glow", {.color = kWhite, .shading = Material::Shading::Unlit}))
        .SetDrawDistance(kDrawMetres);
    return pickup.Add<WeaponPickup>();
}

/// A weapon lying on its side with rounds for it; taken in hand at once. Its model's object bears its type's name.
SceneObject& AddWeaponPickup(SceneObject& parent, const WeaponRow& weapon, const WeaponRow* rounds, int amount,
                             const Vec3& at, float yaw) {
    WeaponPickup& pickup = AddPickupBase(parent, std::string(ObjectName(weapon.model)) + " pickup", at, yaw);
    if (rounds) pickup.entries.push_back({rounds->kind, amount, false});
    pickup.entries.push_back({weapon.kind, 1, true});
    SceneObject& shown = pickup.Object().AddChild(ObjectName(weapon.model), {0, 0.035f, 0}, FromEuler(0, 0, 90));
    shown.Add<Model>(Props::WeaponMesh(weapon.model).Build(), LookOf(weapon.model)).SetDrawDistance(kDrawMetres);
    return shown;
}

SceneObject& AddRoundsPickup(SceneObject& parent, const WeaponRow& rounds, int amount, const Vec3& at, float yaw) {
    WeaponPickup& pickup = AddPickupBase(parent, rounds.kind.name + " box", at, yaw);
    pickup.entries.push_back({rounds.kind, amount, false});
    pickup.Object()
        .AddChild("Box")
        .Add<Model>(Props::RoundsBoxMesh(Color::Hex(0x5FAF7A)).Build(), Props::PaintedWeaponMaterial())
        .SetDrawDistance(kDrawMetres);
    return pickup.Object();
}

const WeaponRow* Row(const std::vector<WeaponRow>& table, std::string_view kind) {
    for (const WeaponRow& row : table)
        if (row.kind.name == kind) return &row;
    return nullptr;
}

const WeaponRow* RoundsOf(const std::vector<WeaponRow>& table, const WeaponRow& gun) {
    return gun.kind.ammunition.empty() ? nullptr : Row(table, gun.kind.ammunition);
}

/// Where a pickup lies: by a spot of the town, so far to its right and ahead; or, without a spot, at a point.
struct Lying {
    const char* spot;
    float right, ahead;
    Vec3 point{};
};

Vec3 PlaceBy(const Spots& spots, const Lying& lying) {
    if (!lying.spot) return lying.point;
    const Spot& spot = spots.At(lying.spot);
    const float yaw = glm::radians(spot.yaw);
    const Vec3 forward{std::sin(yaw), 0, std::cos(yaw)}, right{std::cos(yaw), 0, -std::sin(yaw)};
    return spot.position + right * lying.right + forward * lying.ahead;
}

/// The slabs of the pavement before the homes, a little over the kerb, where the girl walks.
constexpr float kPavementTop = Roads::kKerbHeight + 0.03f;
/// Where a new game starts the girl, on the pavement east of her garden gate and facing west: the pistol lies a few
/// steps ahead of her.
constexpr Vec3 kFirstPistol{137.6f, kPavementTop, -72.0f};

const struct {
    Lying at;
    const char* kind;
    int rounds;
} kWeaponsLying[] = {
    {{nullptr, 0, 0, kFirstPistol}, "Pistol", 24},
    {{"Shrine/Pray", -1.5f, -7}, "Katana", 0},
    {{"Harbour/Weapon shop/Door", 2.5f, -2.5f}, "Shotgun", 12},
    {{"Fairground/Gate", 3, 6}, "AssaultRifle", 60},
};
const struct {
    Lying at;
    const char* kind;
    int amount;
} kRoundsLying[] = {
    {{"Convenience store/Door", -1.5f, -2.5f}, "PistolBullet", 24},
    {{"Cafe/Door", 3, -2.5f}, "PistolBullet", 12},
    {{"Harbour/Pier end", 1, 0}, "ShotgunBullet", 12},
};

/// The test weapons: one of each, in a row on the pavement beyond the first pistol, hidden until they are called.
constexpr Vec3 kTestRowStart{133.5f, kPavementTop, -72.8f};
constexpr float kTestRowStep = 1.4f;
constexpr int kTestRounds = 99;

void AddWeaponsLying(SceneObject& town, const Spots& spots, const std::vector<WeaponRow>& table,
                     MaterialManager& materials, WeaponManager& catalogue) {
    SceneObject& lying = town.AddChild("WeaponPickups");
    // What has been taken stays taken in a saved game, with the town's other pickups: after theirs, so that the
    // flags saved before these were listed still fall on their own.
    const Ref<SceneObject> others = town.FindChild("Pickups");
    const Ref<PickupItemActiveManager> taken = others ? others->Get<PickupItemActiveManager>() : nullptr;
    const auto remember = [&](SceneObject& pickup) {
        if (taken) taken->Items.push_back(pickup);
    };
    for (const auto& weapon : kWeaponsLying) {
        const WeaponRow& row = *Row(table, weapon.kind);
        const SceneObject& shown =
            AddWeaponPickup(lying, row, RoundsOf(table, row), weapon.rounds, PlaceBy(spots, weapon.at), 30);
        if (IsGun(row)) materials.PickupWeapons.push_back(shown);
        remember(*shown.Parent());
    }
    for (const auto& rounds : kRoundsLying)
        remember(AddRoundsPickup(lying, *Row(table, rounds.kind), rounds.amount, PlaceBy(spots, rounds.at), -20));

    SceneObject& test = town.AddChild("WeaponTest");
    float x = kTestRowStart.x;
    for (const WeaponRow& row : table) {
        if (!row.kind.IsWeapon()) continue;
        const SceneObject& shown =
            AddWeaponPickup(test, row, RoundsOf(table, row), kTestRounds, {x, kTestRowStart.y, kTestRowStart.z}, 0);
        if (IsGun(row)) materials.SpawnedWeapons.push_back(shown);
        x -= kTestRowStep;
    }
    test.SetActive(false);
    catalogue.WeaponTest = test;
}

// The weapon shop.

constexpr Vec3 kCounterZone{0.9f, 2.0f, 1.2f};
const std::vector<std::string_view> kRoundsForSale = {"Bullet_Pistol", "Bullet_ShotGun", "Bullet_Assault",
                                                      "Bullet_Sniper", "Bullet_Rocket"};
constexpr int kWeaponShopClerk = 4;
/// The green ring on the small boat's deck, which the player steps onto.
constexpr float kRingRadius = 0.45f;

void AddWeaponShop(SceneObject& town, const Spots& spots, const StudentManager& roster) {
    const Ref<SceneObject> catalogueObject = town.FindChild("ItemManager");
    if (!catalogueObject) return;
    const ItemManager& items = *catalogueObject->Get<ItemManager>();
    const Spot& customer = spots.At("Harbour/Weapon shop/Customer");
    SceneObject& zone = town.AddChild("Weapon shop counter", customer.position, FromEuler(0, customer.yaw, 0));
    zone.Add<Collider>(BoxShape{kCounterZone}, Vec3{0, kCounterZone.y / 2, 0}).SetTrigger(true);
    ShoppingTrigger& counter = zone.Add<ShoppingTrigger>();
    for (const std::string_view name : kRoundsForSale) counter.itemsub.push_back(Props::CatalogueItem(items, name));
    const Ref<SceneObject> clerk = kWeaponShopClerk < std::ssize(roster.Clerks)
                                       ? roster.Clerks[static_cast<std::size_t>(kWeaponShopClerk)]
                                       : Ref<SceneObject>{};
    zone.Add<TalkAreaTrigger>().TCharacter = clerk;
    counter.ShopCharacter = clerk;

    // The boat's secret way in: from its green ring to a step inside the door, facing the counter.
    const Spot& boat = spots.At("Harbour/Boat");
    SceneObject& ring = town.AddChild("Boat warp point", boat.position);
    ring.Add<Collider>(CapsuleShape{kRingRadius, 1.6f}, Vec3{0, 0.8f, 0}).SetTrigger(true);
    Spot arrival = customer;
    arrival.position -= arrival.Forward() * 0.8f;
    ring.Add<WarpTrigger>().WarpPoint =
        town.AddChild("Weapon shop arrival", arrival.position, FromEuler(0, arrival.yaw, 0)).transform;
}
}  // namespace

namespace {
/// The right hand, with the inventory and the abilities to fight, aim, shoot, reload and change weapon; none for a
/// body without a skeleton.
Ref<Transform> ReadyToHold(SceneObject& body) {
    const Ref<Skeleton> skeleton = body.Get<Skeleton>();
    const Ref<Transform> hand = skeleton ? skeleton->Find(Bone::RightHand) : Ref<Transform>{};
    if (!hand) return {};
    if (!body.Get<Inventory>()) body.Add<Inventory>();
    if (!body.Get<MeleeAbility>()) body.Add<MeleeAbility>();
    if (!body.Get<AimAbility>()) body.Add<AimAbility>();
    if (!body.Get<ShootAbility>()) body.Add<ShootAbility>();
    if (!body.Get<ReloadAbility>()) body.Add<ReloadAbility>();
    if (!body.Get<NextWeaponAbility>()) body.Add<NextWeaponAbility>();
    if (!body.Get<HolsterAbility>()) body.Add<HolsterAbility>();
    return hand;
}
}  // namespace

void ArmWithWeapons(SceneObject& body) {
    const Ref<Transform> hand = ReadyToHold(body);
    if (!hand) return;
    if (!body.Get<PickUpAbility>()) body.Add<PickUpAbility>();
    if (!body.Get<ZoomAbility>()) body.Add<ZoomAbility>();
    for (const WeaponRow& row : WeaponTable())
        if (row.kind.IsWeapon() && !hand->Object().FindChild(ObjectName(row.model)))
            AddWeaponToHand(hand->Object(), row);
}

void ArmWith(SceneObject& body, std::string_view weapon, int rounds) {
    const std::vector<WeaponRow>& table = WeaponTable();
    const auto row = std::ranges::find_if(table, [&](const WeaponRow& r) { return r.kind.name == weapon; });
    if (row == table.end() || !row->kind.IsWeapon())
        throw std::invalid_argument(fmt::format("\"{}\" is no weapon of the town's", weapon));
    const Ref<Transform> hand = ReadyToHold(body);
    if (!hand) return;
    if (!hand->Object().FindChild(ObjectName(row->model))) AddWeaponToHand(hand->Object(), *row);
    // Carried, not held: it comes out when there is a fight.
    body.Get<Inventory>()->Add(row->kind, 1, false);
    if (const WeaponRow* ammunition = RoundsOf(table, *row); ammunition && rounds > 0)
        body.Get<Inventory>()->Add(ammunition->kind, rounds, false);
}

SceneObject& LayWeapon(SceneObject& parent, std::string_view kind, int rounds, const Vec3& at, float yaw,
                       std::string name) {
    const std::vector<WeaponRow>& table = WeaponTable();
    const WeaponRow* row = Row(table, kind);
    if (!row || !row->kind.IsWeapon())
        throw std::invalid_argument(fmt::format("\"{}\" is no weapon of the town's", kind));
    const SceneObject& shown = AddWeaponPickup(parent, *row, RoundsOf(table, *row), rounds, at, yaw);
    SceneObject& pickup = *shown.Parent();
    pickup.name = std::move(name);
    if (IsGun(*row)) {
        Ref<SceneObject> town = parent;
        while (town->Parent()) town = town->Parent();
        if (const Ref<SceneObject> holder = town->FindDescendant("WeaponManager"))
            if (const Ref<MaterialManager> materials = holder->Get<MaterialManager>())
                materials->PickupWeapons.push_back(shown);
    }
    return pickup;
}

namespace {
/// The count of rounds over the middle of the bottom edge, where the car's speed shows while driving.
void AddReadout(SystemManager& hub) {
    using namespace Widgets;
    SceneObject& canvas = MakeCanvas(SceneObject::Create("CanvasWeapon"), kOverTouchControls);
    SceneObject& holder = canvas.AddChild("RightHandWeapon");
    SceneObject& strip = AddPicture(holder, "WeaponRounds", Skins::Pill(), Theme::kPaper.WithAlpha(0.9f),
                                    {kReadoutWidth, kReadoutHeight})
                             .Object();
    Of(strip).Dock(Anchor::kBottom, {0, 12});
    Label& text = AddCaption(strip, "", Theme::kHeadingText, Theme::kInk, Insets::Sides(14, 4));
    text.style.align = Anchor::kCenter;
    WeaponReadout& readout = holder.Add<WeaponReadout>();
    readout.strip = strip;
    readout.text = text;
    strip.SetActive(false);
    hub.TPCCanvas_RightHandWeapon = holder;
}
}  // namespace

void BuildWeapons(SystemManager& hub, SceneObject& town, const Spots& spots, const StudentManager& roster) {
    AddReadout(hub);
    const std::vector<WeaponRow>& table = WeaponTable();
    SceneObject& holder = town.AddChild("WeaponManager");
    WeaponManager& catalogue = holder.Add<WeaponManager>();
    const auto kindOf = [&](std::string_view name) {
        const WeaponRow* row = Row(table, name);
        return row ? row->kind : ItemKind{};
    };
    catalogue.Pistol = kindOf("Pistol");
    catalogue.Shotgun = kindOf("Shotgun");
    catalogue.AssaultRifle = kindOf("AssaultRifle");
    catalogue.SniperRifle = kindOf("SniperRifle");
    catalogue.RocketLauncher = kindOf("RocketLauncher");
    catalogue.Katana = kindOf("Katana");
    catalogue.SlingShot = kindOf("SlingShot");
    catalogue.PistolBullet = kindOf("PistolBullet");
    catalogue.ShotgunBullet = kindOf("ShotgunBullet");
    catalogue.AssaultRifleBullet = kindOf("AssaultRifleBullet");
    catalogue.SniperRifleBullet = kindOf("SniperRifleBullet");
    catalogue.RocketLauncherBullet = kindOf("RocketLauncherBullet");
    for (const TableRow& row : LoadTable("Items/weapon_settings.tsv", {"key", "value"}))
        if (row.Text("key") == "test weapons name") catalogue.TestWeaponsName = row.Text("value");

    MaterialManager& materials = holder.Add<MaterialManager>();
    materials.WeaponPistol = Props::WeaponMaterial(WeaponModel::Pistol);
    materials.WeaponShotGun = Props::WeaponMaterial(WeaponModel::ShotGun);
    materials.WeaponAssaultRifle = Props::WeaponMaterial(WeaponModel::AssaultRifle);
    materials.WeaponSniperRifle = Props::WeaponMaterial(WeaponModel::SniperRifle);
    materials.WeaponRocketLauncher = Props::WeaponMaterial(WeaponModel::RocketLauncher);
    materials.WeaponPink = Props::PinkWeaponMaterial();

    AddWeaponsLying(town, spots, table, materials, catalogue);
    AddWeaponShop(town, spots, roster);
}

}  // namespace kiramo::TownParts
