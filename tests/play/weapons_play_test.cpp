/*
 * Plays the town through taps and stick pushes, then checks what the inventory, the scene, the
 * texts on screen and the save slot report. The fixture starts a new game for every test, and each
 * test walks her to the pistol before it counts rounds, so 12 loaded and 12 in reserve is the
 * shared starting point. Her inventory and money are reached through the hub. The waits between
 * steps matter, because reloading, changing clothes and loading a save finish some time after the
 * input that starts them.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "charamake/change_cloth_trigger.h"
#include "content/town/town.h"
#include "conversation/weapons/material_manager.h"
#include "conversation/weapons/weapon_pickup.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "platform/character/inventory.h"
#include "platform/character/weapons/gun.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// The town's weapons by the player's own taps: the pistol a few steps from the start of a new game, shooting and
// reloading it, the harbour boat's way to the weapon shop and its rounds, and the rounds kept through a save.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

class WeaponsInTown : public testing::Test {
protected:
    WeaponsInTown() {
        play.NewGame();
        play.Wait(1.5f);
    }

    // These helpers look everything up again on each call. A change of clothes replaces the
    // character object, so an inventory reference kept from before it would belong to the old
    // body.
    SystemManager& hub() const { return *SystemManager::Instance; }
    Inventory& inventory() const { return *hub().m_Character->Get<Inventory>(); }
    // The sum is unchanged by a reload and drops by one per shot: 12 + 12 at first, 0 + 12 after
    // twelve shots, 12 + 0 once reloaded.
    int PistolRounds() const { return inventory().Loaded("Pistol") + inventory().Reserve("Pistol"); }
    const Spots& spots() const { return FindFirst<TownSpots>()->spots; }

    /// Walks her west along the pavement, the way she faces at the start, onto the pistol lying there.
    void WalkToThePistol() {
        // Ten pushes without reaching the pistol end the loop quietly, so the tests check for the
        // pistol themselves before going on.
        for (int step = 0; step < 10 && !inventory().Has("Pistol"); ++step) play.Stick({0, 1}, 0.3f);
        play.Stick({0, 0}, 0.1f);
    }
    /// Taps Fire, and waits for the gun to be ready again.
    void Shoot(int times) {
        for (int shot = 0; shot < times; ++shot) {
            play.Tap("Fire");
            play.Wait(0.4f);
        }
    }

    Playthrough play;
};

TEST_F(WeaponsInTown, APistolLiesAheadOfANewGameAndShootingAndReloadingItCountRounds) {
    const Ref<WeaponPickup> pickup = FindFirst<WeaponPickup>();
    ASSERT_TRUE(pickup);
    EXPECT_LT(glm::distance(pickup->Object().transform.Position(), hub().m_Character->transform.Position()), 6.0f)
        << "a few steps from where she starts";
    WalkToThePistol();
    ASSERT_TRUE(inventory().Has("Pistol"));
    EXPECT_EQ(inventory().PrimaryName(), "Pistol") << "taken in hand";
    const Ref<Gun> gun = EquippedGun(*hub().m_Character);
    ASSERT_TRUE(gun);
    EXPECT_TRUE(gun->Object().IsActive()) << "shown in her hand";
    EXPECT_LT(glm::distance(gun->Object().transform.Position(), hub().m_CharacterStatus->HandRtrm->Position()), 0.1f);
    EXPECT_EQ(inventory().Loaded("Pistol"), 12);
    EXPECT_EQ(inventory().Reserve("Pistol"), 12);

    Shoot(12);
    EXPECT_EQ(inventory().Loaded("Pistol"), 0);
    Shoot(1);  // An empty magazine reloads on the trigger.
    // The tap on the empty gun spends no round. It only starts the reload, which has to be over
    // before the counts are read: 0 / 12 becomes 12 / 0, and three more shots leave 9.
    play.Wait(1.5f);
    EXPECT_EQ(inventory().Loaded("Pistol"), 12);
    EXPECT_EQ(inventory().Reserve("Pistol"), 0);
    Shoot(3);
    EXPECT_EQ(PistolRounds(), 9);

    play.Tap("NextWeapon");
    EXPECT_EQ(inventory().PrimaryName(), "") << "the hands empty again";
    EXPECT_FALSE(gun->Object().IsActiveSelf());
}

TEST_F(WeaponsInTown, TheWeaponButtonPutsTheGunAwayAndTakesTheSameOneOutAgain) {
    EXPECT_THAT(play.Controls(), Contains("Weapon"));
    play.Tap("Weapon");  // With nothing to hold, nothing happens.
    EXPECT_EQ(inventory().PrimaryName(), "");
    WalkToThePistol();
    ASSERT_EQ(inventory().PrimaryName(), "Pistol");
    const Ref<Gun> gun = EquippedGun(*hub().m_Character);
    ASSERT_TRUE(gun);
    play.Tap("Weapon");
    EXPECT_EQ(inventory().PrimaryName(), "") << "put away, the fists are used";
    EXPECT_FALSE(gun->Object().IsActiveSelf());
    EXPECT_EQ(inventory().Loaded("Pistol"), 12) << "still carried, loaded as it was";
    play.Tap("Weapon");
    EXPECT_EQ(inventory().PrimaryName(), "Pistol");
    // Asked of the Ref taken before the gun was put away, so it has to be the same object switched
    // on again and not a new one.
    EXPECT_TRUE(gun->Object().IsActive()) << "back in her hand";
}

TEST_F(WeaponsInTown, TheBoatsGreenRingLeadsToTheWeaponShopWhoseClerkSellsRoundsForTheGunsOwned) {
    WalkToThePistol();
    ASSERT_TRUE(inventory().Has("Pistol"));
    const Ref<SaveGameManager> slot = SaveGameManager::Instance;
    EXPECT_TRUE(slot->CheckWeaponShop());

    const Spot& boat = spots().At("Harbour/Boat");
    play.Place(boat.position + Vec3{0, 0.05f, 0}, boat.yaw);
    play.Wait(0.5f);
    const Spot& customer = spots().At("Harbour/Weapon shop/Customer");
    EXPECT_LT(glm::distance(hub().m_Character->transform.Position(), customer.position), 1.5f)
        << "warped into the shop, before the counter";
    // A short push brings her up to the counter, and the stick is let go before the controls are
    // read. "Buy" must be on offer before it can be tapped.
    play.Stick({0, 1}, 0.4f);
    play.Stick({0, 0}, 0.3f);
    ASSERT_THAT(play.Controls(), Contains("Buy"));

    // Both are read before the purchase, so the checks below are on differences: 24 rounds carried
    // become 54.
    const int money = hub().Money(), before = PistolRounds();
    play.Tap("Buy");
    EXPECT_THAT(play.Texts(), Contains("Pistol Rounds ￥500"));
    EXPECT_THAT(play.Texts(), Not(Contains("Rockets ￥3000"))) << "no launcher to load";
    play.Tap("Pistol Rounds ￥500");
    EXPECT_EQ(hub().Money(), money - 500);
    EXPECT_EQ(PistolRounds(), before + 30);
    // The save slot keeps its own count per player number, and it has to follow the purchase as
    // loaded and reserve together.
    EXPECT_EQ(slot->HasPistol[hub().GetPlayerNum()], before + 30);
}

TEST_F(WeaponsInTown, AChangeOfClothesKeepsTheGunAndTheRoundsLeftInIt) {
    WalkToThePistol();
    ASSERT_TRUE(inventory().Has("Pistol"));
    Shoot(5);
    ASSERT_EQ(PistolRounds(), 19);
    // Kept only to compare addresses after the change; it must not be dereferenced then, as the
    // body it points to may be gone.
    const SceneObject* before = hub().m_Character.Get();
    Ref<ChangeClothTrigger> booth;
    for (const Ref<ChangeClothTrigger>& spot : FindAll<ChangeClothTrigger>())
        if (spot->Object().name == "Changing booth Gym kit") booth = spot;
    ASSERT_TRUE(booth);
    const Vec3 centre = booth->GetTransform().Position();
    // Yaw 180 looks toward smaller z, so from 2.6 in front of the booth's centre the push forward
    // below carries her into it.
    play.Place(Vec3{centre.x, centre.y - 1.1f, centre.z + 2.6f}, 180);
    play.Wait(0.3f);
    play.Stick({0, 1}, 1.6f);
    play.Wait(2);  // The weapons come over a second after the change.
    ASSERT_NE(hub().m_Character.Get(), before) << "in her gym kit";
    ASSERT_TRUE(inventory().Has("Pistol"));
    EXPECT_EQ(PistolRounds(), 19) << "not the rounds she had when she took the pistol";
}

TEST_F(WeaponsInTown, ALoadedGameGivesBackExactlyTheRoundsThatWereSavedAndNotThePistolTaken) {
    WalkToThePistol();
    ASSERT_TRUE(inventory().Has("Pistol"));
    Shoot(5);
    const int saved = PistolRounds();
    ASSERT_EQ(saved, 19);
    play.Tap("Save");
    play.Wait(1);

    play.Restart();
    play.LoadGame();
    play.Wait(3);  // The saved weapons come back a second after the made body is in.
    ASSERT_TRUE(inventory().Has("Pistol"));
    EXPECT_EQ(PistolRounds(), saved);
    EXPECT_EQ(inventory().PrimaryName(), "") << "given back, not taken in hand";
    // The pickup is expected to be switched off after the load, so the search has to take in
    // inactive objects to find it.
    const Ref<WeaponPickup> pistol = FindFirst<WeaponPickup>(Search::IncludeInactive);
    ASSERT_TRUE(pistol);
    EXPECT_FALSE(pistol->Object().IsActiveSelf()) << "the pistol taken stays taken, and its rounds with it";
    const Ref<MaterialManager> tint = MaterialManager::Instance;
    ASSERT_TRUE(tint);
    EXPECT_FALSE(tint->Weapons.empty()) << "the guns in her hand were tinted as they came back";
    play.Tap("NextWeapon");
    // Five shots left 7 in the magazine and 12 in reserve when the game was saved. The 19 come
    // back as one total that fills the magazine first, hence 12 / 7 and not 7 / 12.
    EXPECT_THAT(play.Texts(), Contains("Pistol  12 / 7")) << "loaded from the saved rounds, and the rest in reserve";
}

}  // namespace
}  // namespace kiramo
