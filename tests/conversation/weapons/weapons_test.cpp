/*
 * Tries the town's weapons on a small stage built by hand: pickups, blows, shots, tints and the
 * saved weapon record. One fixture sets up the hub, the slot, the roster and a girl as the player;
 * a second one adds a gun in her hand and a wall. A pickup passes its contents to the inventory
 * and on to the slot's record for that character, while WeaponReflect goes from the record back to
 * the inventory. Some managers are reached through shared instances, so the stage is put together
 * before its first frames run.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/effects/particle_manager.h"
#include "characters/student_manager/student_manager.h"
#include "content/props/effects.h"
#include "content/screens/hud/hub_hud.h"
#include "content/text_tables.h"
#include "conversation/weapons/material_manager.h"
#include "conversation/weapons/town_gun.h"
#include "conversation/weapons/town_melee_weapon.h"
#include "conversation/weapons/weapon_manager.h"
#include "conversation/weapons/weapon_pickup.h"
#include "core/flow/load_game_manager.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_source.h"
#include "platform/character/abilities/pick_up_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/events.h"
#include "platform/scene/find.h"
#include "platform/storage/save_store.h"
#include "platform/ui/label.h"
#include "support/fixtures.h"
#include "world/doors/enemy_hit_trigger.h"

namespace kiramo {
namespace {

/// A weapon that one body carries one of, firing `rounds` from a magazine of `magazine`.
ItemKind Weapon(std::string name, std::string rounds = "", int magazine = 0) {
    // With the defaults, no rounds and a magazine of 0, this describes a blade such as the katana.
    return {std::move(name), ItemKind::Category::Weapon, std::move(rounds), magazine, 1};
}
const ItemKind kPistol = Weapon("Pistol", "PistolBullet", 12), kKatana = Weapon("Katana");
const ItemKind kPistolBullet{.name = "PistolBullet"};

/// The town as far as its weapons go: the hub with its HUD, the slot, the roster with a hidden weapon-shop clerk, the
/// effects, the catalogue, and the girl as the player (character number 1) standing on a floor with an inventory,
/// the pick-up ability and the tracker of whoever touches her.
class TownWeapons : public EngineTest {
protected:
    TownWeapons() {
        LoadTextTables(SceneObject::Create("Localize").Add<Localize>());
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.Add<Camera>();
        SceneObject::Create("LoadGameManager").Add<LoadGameManager>();
        SceneObject::Create("floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{40, 1, 40}});
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        BuildHubHud(*hub);
        girl.Add<CharacterMover>();
        inventory = girl.Add<Inventory>();
        girl.Add<PickUpAbility>();
        girl.Add<EnemyHitTrigger>();
        status = girl.Add<CharacterStatus>();
        status->Name = "Hana";
        hand = girl.AddChild("hand", {0.2f, 1.0f, 0.3f});
        status->HandRtrm = hand->transform;
        girl.tag = "Player";
        // The index 1 is the character number under which the slot keeps her weapons, hence
        // HasPistol[1] and EquipPistol[1] in the tests. The hub's three entries must all refer to
        // the same girl.
        hub->ChangeCharacter[1] = girl;
        hub->m_Character = girl;
        hub->m_CharacterStatus = status;
        slot = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
        SceneObject& rosterObject = SceneObject::Create("StudentManager");
        rosterObject.SetActive(false);  // Its classes are not wanted here, only its clerks.
        roster = rosterObject.Add<StudentManager>();
        // Set by hand, because the roster's object was switched off before the component was
        // added.
        StudentManager::Instance = roster;
        for (int i = 0; i < 5; ++i) roster->Clerks.push_back(SceneObject::Create("Clerk " + std::to_string(i)));
        // The weapon shop's clerk is the fifth in the list, so at least five have to exist.
        clerk = roster->Clerks[4];
        clerk->name = "Weapon clerk";
        // Starts hidden, because the tests take her appearance as the sign that the shop has
        // opened.
        clerk->SetActive(false);
        SceneObject& effects = SceneObject::Create("ParticleManager");
        Props::AddEffectTemplates(effects, effects.Add<ParticleManager>());
        catalogue = SceneObject::Create("WeaponManager").Add<WeaponManager>();
        catalogue->Pistol = kPistol;
        catalogue->PistolBullet = kPistolBullet;
        catalogue->Katana = kKatana;
        // The frames come last, so that whatever the components do at their start finds the whole
        // stage in place.
        RunFrames(2);
    }

    /// A pickup lying at `at` with these entries.
    WeaponPickup& AddPickup(const Vec3& at, std::vector<ItemPickup::Entry> entries) {
        SceneObject& object = SceneObject::Create("pickup", at);
        // As a trigger it reports the touch without blocking her, so she can stand right on the
        // pickup.
        object.Add<Collider>(SphereShape{0.5f}, Vec3{0, 0.5f, 0}).SetTrigger(true);
        WeaponPickup& pickup = object.Add<WeaponPickup>();
        pickup.entries = std::move(entries);
        return pickup;
    }

    void WalkTo(const Vec3& at) {
        // She is put at the place directly and crosses nothing on the way. The 0.3 seconds after
        // it let the touch be noticed and handled.
        girl.Get<CharacterMover>()->SetPosition(at);
        RunSeconds(0.3f);
    }

    std::string Notices() const {
        // A notice may be on the label or still in the queue, so both are joined. There is no
        // separator, which suits searching for a part of the text and checking for emptiness.
        std::string all = hub->m_EventNoticeText ? hub->m_EventNoticeText->text : "";
        for (const std::string& notice : hub->EventNoticeTxt) all += notice;
        return all;
    }

    // Created by its initialiser, before the constructor's body runs, so the body can add
    // components to her right away.
    SceneObject& girl = SceneObject::Create("Girl");
    Ref<SceneObject> hand, clerk;
    Ref<Inventory> inventory;
    Ref<CharacterStatus> status;
    Ref<SystemManager> hub;
    Ref<SaveGameManager> slot;
    Ref<StudentManager> roster;
    Ref<WeaponManager> catalogue;
};

TEST_F(TownWeapons, TakingAGunRecordsItOpensTheShopAndPointsTheWayThere) {
    WeaponPickup& pistol = AddPickup({0, 0, 2}, {{kPistolBullet, 20, false}, {kPistol, 1, true}});
    WalkTo({0, 0, 2});
    EXPECT_EQ(inventory->PrimaryName(), "Pistol");
    // Only the sum is checked, since the rounds may be split between magazine and reserve.
    EXPECT_EQ(inventory->Loaded("Pistol") + inventory->Reserve("Pistol"), 20);
    // The record counts rounds, loaded and spare together, and not guns: 20 now, and 30 after the
    // ten picked up below.
    EXPECT_EQ(slot->HasPistol[1], 20);
    EXPECT_TRUE(slot->EquipPistol[1]);
    EXPECT_TRUE(clerk->IsActiveSelf()) << "a gun is owned now";
    EXPECT_THAT(Notices(), testing::HasSubstr("secret way in"));
    EXPECT_TRUE(pistol.IsDepleted());

    // With the clerk out, the next pickup says nothing more.
    hub->EventNoticeTxt.clear();
    // Both places that Notices() reads have to be emptied, or the first hint would be found again.
    if (hub->m_EventNoticeText) hub->m_EventNoticeText->text.clear();
    AddPickup({3, 0, 2}, {{kPistolBullet, 10, false}});
    WalkTo({3, 0, 2});
    EXPECT_EQ(slot->HasPistol[1], 30);
    EXPECT_EQ(Notices(), "");
}

TEST_F(TownWeapons, RoundsBeforeAnyGunPointToTheShopButKeepItShut) {
    AddPickup({0, 0, 2}, {{kPistolBullet, 10, false}});
    WalkTo({0, 0, 2});
    EXPECT_EQ(inventory->Count("PistolBullet"), 10);
    EXPECT_THAT(Notices(), testing::HasSubstr("secret way in"));
    // Rounds are enough for the hint, but the clerk comes out only once a gun is owned.
    EXPECT_FALSE(clerk->IsActiveSelf());
    EXPECT_FALSE(slot->CheckWeaponShop());
}

TEST_F(TownWeapons, AUsedUpPickupLeftInSightGivesNothingMoreButStillPointsToTheShop) {
    WeaponPickup& rounds = AddPickup({0, 0, 2}, {{kPistolBullet, 10, false}});
    // Keeps the empty pickup in the scene, so that she can touch it a second time.
    rounds.hideWhenDepleted = false;
    WalkTo({0, 0, 2});
    ASSERT_TRUE(rounds.IsDepleted());
    hub->EventNoticeTxt.clear();
    if (hub->m_EventNoticeText) hub->m_EventNoticeText->text.clear();
    // She has to leave the trigger and come back, because staying inside would not start a new
    // touch.
    WalkTo({0, 0, 6});
    WalkTo({0, 0, 2});
    EXPECT_EQ(inventory->Count("PistolBullet"), 10) << "nothing more is given";
    EXPECT_THAT(Notices(), testing::HasSubstr("secret way in"));
}

TEST_F(TownWeapons, APlayerWhoMayNotTakeIsToldSoAndAFriendIsNot) {
    // With the ability switched off she still touches the pickup but may not take from it, and it
    // must stay full.
    girl.Get<PickUpAbility>()->SetEnabled(false);
    WeaponPickup& pistol = AddPickup({0, 0, 2}, {{kPistol, 1, true}});
    WalkTo({0, 0, 2});
    EXPECT_EQ(inventory->Count("Pistol"), 0);
    EXPECT_FALSE(pistol.IsDepleted());
    ASSERT_EQ(hub->messtr.size(), 1u);
    EXPECT_EQ(hub->messtr.back(), Localize::Instance()->FindKey("Can not equip"));

    // She steps away before her tag changes, so that the second touch happens entirely as a friend
    // and not as the player.
    WalkTo({0, 0, -4});
    girl.tag = "Character 1";
    WalkTo({0, 0, 2});
    EXPECT_EQ(hub->messtr.size(), 1u) << "only the player is told";
}

/// A swing's turn toward the first one touching the attacker, by the squared distance from the hand.
TEST_F(TownWeapons, ASwingTurnsTowardTheFirstLiveTargetInReachAndStepsInFromTheEdge) {
    SceneObject& bladeObject = girl.AddChild("Katana");  // Held at the body's own origin: the hand is the body.
    bladeObject.Add<Collider>(BoxShape{{0.1f, 0.1f, 0.7f}});
    TownMeleeWeapon& blade = bladeObject.Add<TownMeleeWeapon>();
    RunFrames(1);
    struct Case {
        float squared;
        bool faced, stepped;
    };
    // The second row is near enough to strike without a step, the first is in reach but needs one,
    // and the third is out of reach. The limits therefore lie between 2.0 and 3.5 for the step and
    // between 3.5 and 3.9 for the reach, all squared.
    const Case cases[] = {{3.5f, true, true}, {2.0f, true, false}, {3.9f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squared);
        girl.Get<CharacterMover>()->SetPosition({0, 0, -10});
        girl.transform.SetRotation(FromEuler(0, 0, 0));
        RunSeconds(1);
        // East of her, where facing it turns her by 90 degrees.
        SceneObject& target = SceneObject::Create("target", {std::sqrt(c.squared), 0, -10});
        target.Add<Health>();
        // She is 1.2 behind the girl, 1.44 squared, so she is in reach and needs no step when she
        // becomes the first entry in the third case.
        SceneObject& other = SceneObject::Create("other", {0, 0, -11.2f});
        other.Add<Health>();
        RunFrames(1);
        const Ref<EnemyHitTrigger> tracker = girl.Get<EnemyHitTrigger>();
        // The tracker is filled by hand, as the targets have no collider to touch her with. The
        // count in `hits` and the Enter flag have to agree with the entries.
        tracker->DeleteAll();
        tracker->Enemy[0] = target;
        tracker->Enemy[1] = other;
        tracker->hits = 2;
        tracker->Enter = true;
        ASSERT_TRUE(blade.Attack());
        // No frame runs between the attack and this reading, so the turn and the step must happen
        // inside Attack itself.
        const Vec3 facing = girl.transform.Forward();
        if (c.faced) {
            EXPECT_THAT(facing, IsNear(Vec3{1, 0, 0}, 1e-3f));
            EXPECT_EQ(tracker->Enemy[0], Ref<SceneObject>(target));
        } else {
            EXPECT_EQ(tracker->Enemy[0], Ref<SceneObject>(other)) << "dropped, and the next examined: it is near";
            EXPECT_THAT(facing, IsNear(Vec3{0, 0, -1}, 1e-3f));
        }
        // Turning right round to face one behind her, she stays on her feet.
        EXPECT_THAT(girl.transform.Up(), IsNear(kUp, 1e-3f));
        const float x = girl.transform.Position().x;
        // The step covers half the distance: at 3.5 squared the target is about 1.87 away and she
        // ends at about 0.94.
        EXPECT_NEAR(x, c.stepped ? std::sqrt(c.squared) / 2 : 0, 1e-3f);
        Destroy(Ref<SceneObject>(target));
        Destroy(Ref<SceneObject>(other));
        RunSeconds(1);
    }
}

TEST_F(TownWeapons, ADeadFirstEntryIsDroppedEvenWhenNearest) {
    SceneObject& bladeObject = girl.AddChild("Katana");
    bladeObject.Add<Collider>(BoxShape{{0.1f, 0.1f, 0.7f}});
    TownMeleeWeapon& blade = bladeObject.Add<TownMeleeWeapon>();
    SceneObject& dead = SceneObject::Create("dead", {0.5f, 0, 0});
    dead.Add<Health>();
    RunFrames(1);
    // More damage than she has health, so that the entry is dead before the swing looks at it.
    dead.Get<Health>()->Damage(1000, {}, {});
    const Ref<EnemyHitTrigger> tracker = girl.Get<EnemyHitTrigger>();
    tracker->Enemy[0] = dead;
    tracker->hits = 1;
    tracker->Enter = true;
    ASSERT_TRUE(blade.Attack());
    // The dead one was the only entry, so dropping it leaves nobody in touch and the flag goes
    // down.
    EXPECT_FALSE(tracker->Enter);
    EXPECT_THAT(girl.transform.Forward(), IsNear(Vec3{0, 0, 1}, 1e-3f)) << "straight ahead, unturned";
}

TEST_F(TownWeapons, ABlowAddsAThirdOfTheStrengthOfTheLimbThatStrikes) {
    SceneObject& fistObject = hand->AddChild("fist", {0, 0, 0.3f});
    fistObject.Add<Collider>(SphereShape{0.25f});
    TownMeleeWeapon& fist = fistObject.Add<TownMeleeWeapon>();
    fist.damage = 10;
    // The target's listener below waits for an event of this very name.
    fist.damageEvent = "Struck";
    struct Case {
        bool kick;
        float arm, leg, expected;
        const char* tag;
        bool effects;
    };
    // The blow is the weapon's 10 plus a third of one limb's strength, the leg for a kick and the
    // arm for a punch. A strength of 30 gives 10 + 10 = 20; in the third row the strong leg does
    // not help a punch, and 10 remains.
    const Case cases[] = {
        {true, 0, 30, 20, "Character 2", true},
        {false, 30, 0, 20, "Character 2", true},
        {false, 0, 30, 10, "Character 2", true},
        // With friendly fire off a friend is still hurt, but nothing shows or sounds.
        {false, 30, 0, 20, "Character 1", false},
    };
    slot->FriendlyFire = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kick ? "kick " : "punch ") + c.tag);
        status->isKickAttack = c.kick;
        status->ArmStrength = c.arm;
        status->LegStrength = c.leg;
        // The fist is 0.6 in front of her and reaches 0.25 further, to 0.85. The target's front is
        // at 0.9 - 0.3 = 0.6, so the two overlap without her moving.
        SceneObject& target = SceneObject::Create("target", {0.2f, 0, 0.9f});
        target.tag = c.tag;
        target.Add<Collider>(CapsuleShape{0.3f, 1.7f}, Vec3{0, 0.85f, 0});
        Health& health = target.Add<Health>();
        int events = 0;
        Listen(target, Event<float, Vec3, Vec3, Ref<SceneObject>>{"Struck"}, health,
               [&](float, Vec3, Vec3, Ref<SceneObject>) { ++events; });
        RunFrames(1);
        const float before = health.CurrentHealth();
        ASSERT_TRUE(fist.Attack());
        RunSeconds(1);
        EXPECT_NEAR(before - health.CurrentHealth(), c.expected, 1e-3f);
        // Exactly one event also shows that a single swing does not strike the same target twice.
        EXPECT_EQ(events, c.effects ? 1 : 0);
        Destroy(Ref<SceneObject>(target));
        RunFrames(1);
    }
}

/// A gun in the girl's hand, and a wall before her to shoot at.
class TownGuns : public TownWeapons {
protected:
    TownGuns() {
        SceneObject::Create("wall", {0, 1, 5}).Add<Collider>(BoxShape{{6, 3, 0.4f}});
        SceneObject& pistol = hand->AddChild("Pistol");
        gun = pistol.Add<TownGun>();
        // The gun finds its rounds under this name, so it must be the name of the item added to
        // the inventory below.
        gun->kind = kPistol.name;
        gun->sparkTemplate = SceneObject::Create("spark");
        gun->sparkTemplate->SetActive(false);
        gun->impactSound = std::make_shared<Sound>(Sound{"bang", Samples(4410, 0.5f)});
        // Twelve rounds fill one magazine, more than the three shots that the longest of these
        // tests fires.
        inventory->Add(kPistolBullet, 12, false);
        inventory->Add(kPistol, 1, true);
        RunFrames(2);
    }

    /// The volume of the impact sound of one shot at the wall.
    float ShootAndHear() {
        // Sets this shot apart from the one before, whose sound could otherwise still be among the
        // sources searched.
        RunSeconds(1);
        const std::optional<Gun::Shot> shot = gun->Fire({0, 1, 5});
        EXPECT_TRUE(shot && shot->hit);
        // No real volume is negative, so -1 coming back means that the impact sound was not found.
        float volume = -1;
        for (const Ref<SoundSource>& source : FindAll<SoundSource>())
            if (source->sound == gun->impactSound) volume = source->volume;
        return volume;
    }

    Ref<TownGun> gun;
};

TEST_F(TownGuns, EveryHitPuffsSparkSmokeAndSoundsAsLoudAsTheEffectsSliderAllows) {
    // The volume follows the decibels in a straight line from -80 to 0: at -40 it is (-40 + 80) /
    // 80 = 0.5.
    const struct { float decibels, volume; } cases[] = {{0, 1}, {-40, 0.5f}, {-80, 0}};
    for (const auto& c : cases) {
        MainMixer().SetDecibels("SEVolume", c.decibels);
        EXPECT_NEAR(ShootAndHear(), c.volume, 1e-4f) << c.decibels << " dB";
    }
    // One puff for each of the three shots, the silent one included.
    EXPECT_EQ(ParticleManager::Instance()->Pool_SparkSmoke1.size(), 3u);
    // Put back, so that the mixer is not left silent for whatever runs next.
    MainMixer().SetDecibels("SEVolume", 0);
}

TEST_F(TownGuns, AGunMadeWhileSavingMemoryLeavesNoSurfaceEffectsButStillPuffs) {
    EXPECT_TRUE(gun->surfaceEffects);
    // Saved before the second gun is made, because a gun takes the setting over when it is
    // created.
    SaveStore::Save("MemorySave", true);
    SceneObject& second = hand->AddChild("Pistol 2");
    const Ref<TownGun> saving = second.Add<TownGun>();
    EXPECT_FALSE(saving->surfaceEffects);
    SaveStore::Save("MemorySave", false);
    // ShootAndHear fires the first gun, which was made with the effects on, so they are switched
    // off here by hand.
    gun->surfaceEffects = false;
    ShootAndHear();
    EXPECT_EQ(ParticleManager::Instance()->Pool_SparkSmoke1.size(), 1u);
}

TEST_F(TownGuns, TheTintFollowsTheTypeWordsOfTheNamesAndLeavesBladesAlone) {
    MaterialManager& tint = SceneObject::Create("MaterialManager").Add<MaterialManager>();
    // Each call gives a separate material, since the checks below tell them apart by pointer and
    // not by looks.
    const auto make = [] { return Materials::Make({}); };
    tint.WeaponPistol = make(), tint.WeaponShotGun = make(), tint.WeaponRocketLauncher = make();
    tint.WeaponAssaultRifle = make(), tint.WeaponSniperRifle = make(), tint.WeaponPink = make();
    const MaterialPtr own = make();
    const auto lying = [&](const char* name) {
        SceneObject& object = SceneObject::Create(name);
        object.Add<Model>(nullptr, own);
        // Weapons lying about are tinted through this list, while held ones are found by the
        // manager itself.
        tint.PickupWeapons.push_back(object);
        return object.Get<Model>();
    };
    const Ref<Model> pistolShot = lying("PistolShot"), rifle = lying("AssaultRifle"), other = lying("Umbrella");
    gun->Object().Add<Model>(nullptr, own);
    SceneObject& katana = hand->AddChild("Katana");
    katana.Add<Model>(nullptr, own);
    katana.Add<Collider>(SphereShape{0.1f});
    katana.Add<TownMeleeWeapon>();
    RunFrames(1);

    tint.SetWeaponPink();
    // The katana is in the same hand but is a melee weapon, so it is not collected.
    EXPECT_EQ(tint.Weapons.size(), 1u) << "the gun in the hand, not the katana";
    for (const Ref<Model>& model : {pistolShot, rifle, other, gun->Object().Get<Model>()})
        EXPECT_EQ(model->GetMaterial(), tint.WeaponPink);
    EXPECT_EQ(katana.Get<Model>()->GetMaterial(), own);

    tint.ResetWeaponColor();
    // The name contains both words, and the later match replaces the earlier one.
    EXPECT_EQ(pistolShot->GetMaterial(), tint.WeaponShotGun) << "\"Shot\" is tried after \"Pistol\"";
    EXPECT_EQ(rifle->GetMaterial(), tint.WeaponAssaultRifle);
    // Resetting goes by name and does not bring back the material from before the tint, so this
    // one stays pink.
    EXPECT_EQ(other->GetMaterial(), tint.WeaponPink) << "no type word: it keeps what it had";
    EXPECT_EQ(gun->Object().Get<Model>()->GetMaterial(), tint.WeaponPistol);
    EXPECT_EQ(katana.Get<Model>()->GetMaterial(), own);
}

TEST_F(TownWeapons, TheTestWeaponsShowOnlyForTheSetName) {
    SceneObject& set = SceneObject::Create("WeaponTest");
    set.SetActive(false);
    catalogue->WeaponTest = set;
    catalogue->TestWeaponsName = "reduvaz";
    // Runs past the moment of the timed check, which finds the name Hana and leaves the set
    // hidden.
    RunSeconds(WeaponManager::kTestWeaponsAfter + 0.5f);
    EXPECT_FALSE(set.IsActiveSelf()) << status->Name;
    status->Name = "reduvaz";
    // Called directly, as the timed check has already gone by.
    catalogue->MakeWeaponTeest();
    EXPECT_TRUE(set.IsActiveSelf());
}

TEST_F(TownWeapons, GivingTheRecordBackTwiceLeavesExactlyTheRecordedRounds) {
    slot->HasPistol[1] = 20;
    slot->HasKatana[1] = 1;
    slot->WeaponReflect(1);
    // Of the 20 recorded rounds 12 fill the magazine, which leaves 8 in reserve.
    EXPECT_EQ(inventory->Loaded("Pistol"), 12) << "it comes loaded";
    EXPECT_EQ(inventory->Reserve("Pistol"), 8);
    EXPECT_EQ(inventory->Count("Katana"), 1);
    EXPECT_EQ(inventory->PrimaryName(), "") << "nothing is taken in hand";
    // A second call must add only what is lacking, which is nothing; adding the record again would
    // make 40.
    slot->WeaponReflect(1);
    EXPECT_EQ(inventory->Loaded("Pistol") + inventory->Reserve("Pistol"), 20);

    // Fewer in the record than carried takes nothing away.
    slot->HasPistol[1] = 5;
    // The larger number wins: with 5 recorded and 20 carried, the inventory stays as it is and the
    // record is raised to 20.
    slot->WeaponReflect(1);
    EXPECT_EQ(inventory->Loaded("Pistol") + inventory->Reserve("Pistol"), 20);
    EXPECT_EQ(slot->HasPistol[1], 20) << "and the record follows what is carried";
}

}  // namespace
}  // namespace kiramo
