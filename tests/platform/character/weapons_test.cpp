/*
 * Plays out a character's weapon handling in a small live scene: a body with an inventory, a
 * pistol and a fist stands before a target that has health. What the inventory has equipped
 * decides which weapon object is active, and the abilities and the gun depend on that choice. A
 * typical test therefore stocks the inventory, starts an ability or fires, runs frames so that
 * time passes, and reads health, counts or camera state back. The fixture builds the scene anew
 * for each test, so no rounds or damage carry over.
 */
#include "platform/character/abilities/holster_ability.h"
#include "platform/character/abilities/melee_ability.h"
#include "platform/character/abilities/pick_up_ability.h"
#include "platform/character/abilities/throw_ability.h"
#include "platform/character/abilities/zoom_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/character/item_pickup.h"
#include "platform/character/weapons/gun.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/character/weapons/projectile.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/templates.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

// A gun object is matched to an item by name: its kind string must equal .name here, and
// .ammunition must be spelled like the name of the item that holds the rounds. Nothing in these
// tests supplies "RifleBullet", so the rifle is carried without a reserve.
const ItemKind kPistol{.name = "Pistol",
                       .category = ItemKind::Category::Weapon,
                       .ammunition = "PistolBullet",
                       .magazineSize = 6,
                       .capacity = 1};
const ItemKind kRifle{.name = "Rifle",
                      .category = ItemKind::Category::Weapon,
                      .ammunition = "RifleBullet",
                      .magazineSize = 30,
                      .capacity = 1};
const ItemKind kBullets{.name = "PistolBullet", .capacity = 50};

/// A body on a floor facing north, with an inventory, a pistol in hand and a fist; a target two metres ahead.
class Weapons : public EngineTest {
protected:
    Weapons() {
        // The box is one metre thick and centred at -0.5, which puts its top at y = 0, where the
        // body and the targets stand.
        SceneObject& floor = SceneObject::Create("floor", {0, -0.5f, 0});
        floor.Add<Collider>(BoxShape{{40, 1, 40}});
        body.Add<CharacterMover>();
        inventory = body.Add<Inventory>();
        body.Add<PickUpAbility>();
        SceneObject& hand = body.AddChild("hand", {0.2f, 1.2f, 0.3f});
        SceneObject& pistol = hand.AddChild("pistol");
        gun = pistol.Add<Gun>();
        gun->kind = kPistol.name;
        gun->damage = 25;
        SceneObject& fistObject = hand.AddChild("fist", {0, 0, 0.2f});
        fistObject.Add<Collider>(SphereShape{0.15f});
        fist = fistObject.Add<MeleeWeapon>();
        // The hit box opens 0.1 s into the 0.4 s attack and stays open for 0.2 s, so a punch can
        // land between 0.1 s and 0.3 s. The punch test picks its waiting times from these numbers.
        fist->attackSeconds = 0.4f;
        fist->openAfter = 0.1f;
        fist->openFor = 0.2f;
        fist->attackDelay = 0.5f;
        punch = body.Add<MeleeAbility>();
        punch->weapon = fist;
        target = AddTarget("target", {0, 0, 2});
        RunFrames(2);
    }

    // The capsule is 1.7 m tall and raised by half of that, so it stands on the given point. Shots
    // aimed 1 to 1.2 m above the point therefore meet its body.
    Ref<Health> AddTarget(std::string name, const Vec3& at) {
        SceneObject& object = SceneObject::Create(std::move(name), at);
        object.Add<Collider>(CapsuleShape{0.3f, 1.7f}, Vec3{0, 0.85f, 0});
        return object.Add<Health>();
    }

    SceneObject& body = SceneObject::Create("body");
    Ref<Inventory> inventory;
    Ref<Gun> gun;
    Ref<MeleeWeapon> fist;
    Ref<MeleeAbility> punch;
    Ref<Health> target;
};

TEST_F(Weapons, AnInventoryCountsWithinCapacityAndReloadingMovesTheReserveIntoTheMagazine) {
    EXPECT_EQ(inventory->Add(kBullets, 40, false), 40);
    EXPECT_EQ(inventory->Add(kBullets, 40, false), 10) << "no more than it can carry";
    // Two are offered but the capacity is 1, so one goes in. Equipping it fills the magazine from
    // the 50 rounds carried: 6 loaded, 44 left.
    EXPECT_EQ(inventory->Add(kPistol, 2, true), 1);
    EXPECT_EQ(inventory->PrimaryName(), "Pistol");
    EXPECT_EQ(inventory->Loaded("Pistol"), 6) << "a new gun comes loaded from the reserve";
    EXPECT_EQ(inventory->Reserve("Pistol"), 44);
    EXPECT_TRUE(inventory->UseLoaded("Pistol", 4));
    // Two rounds remain and three are asked for. The call takes all or nothing: the next reload
    // needs exactly 4 to get back to 6, which shows the two were left alone.
    EXPECT_FALSE(inventory->UseLoaded("Pistol", 3));
    EXPECT_EQ(inventory->Reload("Pistol"), 4);
    EXPECT_EQ(inventory->Loaded("Pistol"), 6);
    EXPECT_EQ(inventory->Reserve("Pistol"), 40);
    EXPECT_EQ(inventory->Reload("Pistol"), 0) << "a full magazine takes nothing";

    // The reserve drops from 40 to 1 and the magazine to 0, so the reload has five rounds fewer
    // than it has room for.
    inventory->Remove("PistolBullet", 39);
    inventory->UseLoaded("Pistol", 6);
    EXPECT_EQ(inventory->Reload("Pistol"), 1) << "only what the reserve holds";
}

TEST_F(Weapons, NextWeaponGoesRoundTheWeaponsAndTheEmptyHandsAndOnlyTheEquippedOneIsOut) {
    inventory->Add(kBullets, 5, false);
    inventory->Add(kPistol, 1, false);
    inventory->Add(kRifle, 1, false);
    // Carrying a pistol is not enough to bring its object out; it has to be equipped.
    EXPECT_FALSE(gun->Object().IsActive());
    std::vector<std::string> order;
    // The walk starts with empty hands. Four steps over two weapons and the empty hands make one
    // full round and one step more, which shows the wrap back to the pistol.
    for (int i = 0; i < 4; ++i) {
        inventory->NextWeapon();
        order.emplace_back(inventory->PrimaryName());
    }
    EXPECT_THAT(order, testing::ElementsAre("Pistol", "Rifle", "", "Pistol"));
    EXPECT_TRUE(gun->Object().IsActive());
    EXPECT_EQ(inventory->EquippedWeapon().Get(), gun.Get());
    // Removing the equipped weapon leaves the hands empty rather than moving on to the rifle still
    // carried.
    inventory->Remove("Pistol", 1);
    EXPECT_EQ(inventory->PrimaryName(), "");
    EXPECT_FALSE(gun->Object().IsActive());
}

TEST_F(Weapons, APunchStrikesEachHealthOncePerAttackAndOnlyWhileItLasts) {
    // The fist hangs 0.5 m ahead of the body, so its centre comes to z = 1.85. That is about 0.25
    // m from the target's axis, well within the two radii of 0.15 and 0.3 together.
    body.Get<CharacterMover>()->SetPosition({0, 0, 1.35f});  // the fist reaches into the target
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 100) << "the hit box is shut between attacks";
    EXPECT_TRUE(punch->TryStart());
    EXPECT_FALSE(fist->Attack()) << "one attack at a time";
    // Outlasts the 0.4 s attack, so the fist overlaps the target for many frames while open, yet
    // one hit of 10 is counted.
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 90) << "once, though the fist stayed in it";
    EXPECT_FALSE(punch->IsActive());
    // Together with the 0.6 s before, this clears the 0.5 s attack delay whether it is counted
    // from the start or the end of the punch.
    RunSeconds(0.5f);
    EXPECT_TRUE(punch->TryStart());
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 80);

    inventory->Add(kBullets, 5, false);
    inventory->Add(kPistol, 1, true);
    RunSeconds(0.5f);
    EXPECT_FALSE(punch->TryStart()) << "not with a gun in the hand";
}

// The pistol gets exactly two rounds, both loaded on equipping: one for the open shot, one for the
// blocked shot, and none for the last.
TEST_F(Weapons, AShotStrikesTheFirstThingOnItsWayAndAnEmptyGunDoesNotFire) {
    inventory->Add(kBullets, 2, false);
    inventory->Add(kPistol, 1, true);
    const Ref<Health> hidden = AddTarget("hidden", {4, 0, 6});
    // The wall spans x from 2 to 4 at z = 4. A line from the pistol near (0.2, 1.2, 0.3) to the
    // hidden target at (4, 1.2, 6) crosses there at about x = 2.7, so the wall is met first.
    SceneObject& wall = SceneObject::Create("wall", {3, 1, 4});
    wall.Add<Collider>(BoxShape{{2, 2, 0.2f}});
    RunFrames(1);

    const auto shot = gun->Fire(target->GetTransform().Position() + Vec3{0, 1.2f, 0});
    ASSERT_TRUE(shot && shot->hit);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 75);
    RunSeconds(1);
    const auto blocked = gun->Fire(hidden->GetTransform().Position() + Vec3{0, 1.2f, 0});
    ASSERT_TRUE(blocked && blocked->hit);
    EXPECT_EQ(blocked->hit->collider->Object().name, "wall");
    EXPECT_FLOAT_EQ(hidden->CurrentHealth(), 100);

    RunSeconds(1);
    // The blocked shot cost a round too, although it hurt no one.
    EXPECT_EQ(inventory->Loaded("Pistol"), 0);
    gun->autoReload = false;
    EXPECT_FALSE(gun->Fire(target->GetTransform().Position()));
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 75);
}

TEST_F(Weapons, AGunWhoseKindNamesNoAmmunitionNeverRunsDry) {
    // The gun must take the new name before the item is equipped under it, since the names decide
    // whether the gun comes out.
    gun->kind = "Slingshot";
    inventory->Add({.name = "Slingshot", .category = ItemKind::Category::Weapon, .capacity = 1}, 1, true);
    RunFrames(1);
    for (int shot = 0; shot < 3; ++shot) {
        EXPECT_TRUE(gun->Fire(target->GetTransform().Position() + Vec3{0, 1.2f, 0})) << shot;
        RunSeconds(1);
    }
    // Three shots at 25 each from 100; a shot that had quietly failed would leave more health.
    EXPECT_FLOAT_EQ(target->CurrentHealth(), 25);
}

TEST_F(Weapons, WithoutSurfaceEffectsAHitShowsItsSparkButNoDecal) {
    SceneObject& spark = SceneObject::Create("spark");
    SceneObject& decal = SceneObject::Create("decal");
    // The templates are switched off so that the count below sees just the copies made from them,
    // whose names begin alike.
    spark.SetActive(false);
    decal.SetActive(false);
    gun->sparkTemplate = spark;
    gun->decalTemplate = decal;
    gun->kind.clear();  // a gun of no kind is always out, and needs no rounds
    gun->Object().SetActive(true);
    const auto count = [](std::string_view name) {
        int found = 0;
        for (const Ref<SceneObject>& object : TopLevelObjects())
            found += object->IsActive() && object->name.starts_with(name);
        return found;
    };
    gun->Fire(target->GetTransform().Position() + Vec3{0, 1, 0});
    EXPECT_EQ(count("spark"), 1);
    EXPECT_EQ(count("decal"), 1);
    RunSeconds(1);
    // The first spark and decal are still showing after one second. The second shot adds a spark
    // alone, giving two sparks and one decal.
    gun->surfaceEffects = false;
    gun->Fire(target->GetTransform().Position() + Vec3{0, 1, 0});
    EXPECT_EQ(count("spark"), 2);
    EXPECT_EQ(count("decal"), 1);
    // By now the first effects have had three seconds and the second spark two, so an effect lasts
    // more than one second and less than two or three.
    RunSeconds(2);
    EXPECT_EQ(count("spark") + count("decal"), 0) << "all back in the pool";
}

TEST_F(Weapons, APickupGivesWhatItHoldsOnceAndNothingToABodyThatMayNotTake) {
    SceneObject& pickupObject = SceneObject::Create("pickup", {0, 0, 1});
    pickupObject.Add<Collider>(SphereShape{0.5f}, Vec3{0, 0.5f, 0}).SetTrigger(true);
    ItemPickup& pickup = pickupObject.Add<ItemPickup>();
    // The pistol is listed before its rounds on purpose: the magazine can come out full only if
    // the pickup hands over rounds ahead of weapons, whatever the order of the entries.
    pickup.entries = {{kPistol, 1, true}, {kBullets, 12, false}};
    int refusals = 0;
    body.Get<PickUpAbility>()->refused.Listen(pickupObject.Add<Collider>(SphereShape{0.01f}),
                                              [&](auto) { ++refusals; });

    body.Get<PickUpAbility>()->SetEnabled(false);
    CharacterMover& mover = *body.Get<CharacterMover>();
    mover.SetPosition({0, 0, 1});
    // The body stands in the trigger for several frames, and the refusal is still reported once,
    // not once a frame.
    RunSeconds(0.3f);
    EXPECT_EQ(inventory->Count("Pistol"), 0);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(pickup.IsDepleted());

    // The body steps out of the trigger before the ability is switched on, so that coming back is
    // a fresh entry.
    mover.SetPosition({0, 0, -3});
    RunSeconds(0.3f);
    body.Get<PickUpAbility>()->SetEnabled(true);
    mover.SetPosition({0, 0, 1});
    RunSeconds(0.3f);
    EXPECT_EQ(inventory->PrimaryName(), "Pistol");
    EXPECT_EQ(inventory->Loaded("Pistol"), 6) << "the rounds went in first";
    // Twelve rounds were given and six went into the magazine.
    EXPECT_EQ(inventory->Reserve("Pistol"), 6);
    EXPECT_TRUE(pickup.IsDepleted());
    EXPECT_FALSE(pickupObject.IsActive());
    EXPECT_FALSE(pickup.TryTake(body)) << "once only";
    EXPECT_EQ(inventory->Reserve("Pistol"), 6);
}

TEST_F(Weapons, PuttingAwayBringsBackTheWeaponPutAwayAndFallsBackOnTheFirstCarried) {
    HolsterAbility& holster = body.Add<HolsterAbility>();
    EXPECT_FALSE(holster.TryStart()) << "nothing to put away or take out";
    inventory->Add(kPistol, 1, false);
    // The pistol is carried first but the rifle is in hand, so remembering the last weapon and
    // taking the first one give different answers.
    inventory->Add(kRifle, 1, true);
    const auto press = [&] {
        EXPECT_TRUE(holster.TryStart());
        RunFrames(2);
        return std::string(inventory->PrimaryName());
    };
    EXPECT_EQ(press(), "");
    EXPECT_EQ(press(), "Rifle") << "the one put away, not the first carried";
    EXPECT_EQ(press(), "");
    // The remembered rifle is gone, so the next press has to fall back on what is still carried.
    inventory->Remove("Rifle", 1);
    EXPECT_EQ(press(), "Pistol");
}

TEST_F(Weapons, ZoomBringsTheFollowCameraOverTheShoulderOnlyWithAGunAndPuttingItAwayEndsIt) {
    SceneObject& lens = SceneObject::Create("lens");
    lens.tag = "MainCamera";
    lens.Add<Camera>();
    FollowCamera& follow = lens.Add<FollowCamera>();
    follow.Follow(body, body.transform);
    ZoomAbility& zoom = body.Add<ZoomAbility>();
    RunFrames(1);
    EXPECT_FALSE(zoom.TryStart()) << "nothing to aim";
    inventory->Add(kPistol, 1, true);
    EXPECT_TRUE(zoom.TryStart());
    EXPECT_EQ(follow.StateName(), "Zoom");
    // Nothing tells the zoom to stop; it notices the empty hands within the next frames and
    // returns the camera to its default state.
    inventory->Unequip();
    RunFrames(2);
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_EQ(follow.StateName(), "Default");
}

TEST_F(Weapons, AThrowTakesAGrenadeFromTheInventoryAndSendsItAhead) {
    Templates::Register("Test/Grenade", [](SceneObject& grenade) {
        grenade.Add<Collider>(SphereShape{0.06f});
        grenade.Add<PhysicsBody>();
        // The fuse is longer than the one second the test runs, so the grenade is still in flight
        // when it is looked up.
        grenade.Add<Projectile>().fuseSeconds = 3;
    });
    ThrowAbility& thrower = body.Add<ThrowAbility>();
    thrower.grenadeTemplate = Templates::Find("Test/Grenade");
    RunFrames(1);
    EXPECT_FALSE(thrower.TryStart()) << "none to throw";
    inventory->Add({.name = "Grenade"}, 1, false);
    EXPECT_TRUE(thrower.TryStart());
    RunSeconds(1);
    EXPECT_EQ(inventory->Count("Grenade"), 0);
    EXPECT_FALSE(thrower.IsActive());
    const Ref<Projectile> grenade = FindFirst<Projectile>();
    ASSERT_TRUE(grenade);
    EXPECT_TRUE(grenade->IsFlying());
    EXPECT_GT(grenade->GetTransform().Position().z, 2) << "thrown forward";
}

}  // namespace
}  // namespace kiramo
