#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charamake/chara_make_manager.h"
#include "core/flow/fade_manager.h"
#include "core/flow/jet_ad.h"
#include "core/hub/system_manager.h"
#include "platform/character/health.h"
#include "platform/scene/scenes.h"
#include "platform/vehicle/car_mesh_damage.h"
#include "play/playthrough.h"
#include "play/town_play.h"
#include "vehicles/cars/car_health.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/jet_pack/fly.h"

// The four rewards of the offline edition, each given the moment it is asked for, in the town on every visit and in
// the maker after the town.
namespace kiramo {
namespace {

using testing::Contains;
using testing::Not;

SceneObject& Player() {
    return *SystemManager::Instance->m_Character;
}

TEST(Rewards, MoneyAFlightAndGettingUpWithTheCarsMendedComeOnEveryVisitAndTheMakerUnlocksAfterwards) {
    Playthrough play;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        play.NewGame();

        const int money = SystemManager::Instance->Money();
        play.Tap("ADMoney");
        EXPECT_EQ(SystemManager::Instance->Money(), money + 1000);

        // The jet pack's flight after ten minutes of play waits for its reward, which starts it at once.
        play.Place({110, 0.1f, 250}, 200);
        play.Tap("JetPack");
        play.Wait(0.5f);
        play.Tap("JetPack");
        const Ref<JetAD> gate = JetAD::Ins();
        ASSERT_TRUE(gate);
        gate->m_timer = JetAD::kSecondsBetweenVideos - 1;
        play.Wait(1.5f);
        ASSERT_TRUE(gate->ShowAd());
        play.Tap("JetPack");
        play.Wait(0.6f);
        EXPECT_TRUE(Player().Get<Fly>()->IsActive());
        play.Tap("JetPack");
        play.Wait(3);

        // Knocked out with a dented car: getting up mends and parks it too.
        SceneObject& car = *CarManager::Instance->MyCars.at(0);
        const Vec3 parked = car.transform.Position();
        car.transform.SetPosition(parked + Vec3{6, 0, 0});
        play.Place(parked + Vec3{6, 0, -8}, 0);  // In view of it, so that its body takes the dent.
        play.Wait(0.5f);
        const Vec3 nose = car.transform.Forward();
        car.Get<CarMeshDamage>()->Dent(car.transform.Position() + nose * 1.8f + Vec3{0, 0.6f, 0}, -nose, 0.1f);
        car.Get<CarHealth>()->Damage(300, {}, {});
        ASSERT_TRUE(car.Get<CarMeshDamage>()->IsDented());
        Player().Get<Health>()->Kill();
        SystemManager::Instance->ShowCanvasPlayVideoAd();
        play.Wait(0.5f);
        play.Tap("GetUp");
        play.Wait(0.5f);
        EXPECT_GT(Player().Get<Health>()->CurrentHealth(), 0);
        EXPECT_THAT(play.Controls(), Contains("MoveStick"));
        EXPECT_FALSE(car.Get<CarMeshDamage>()->IsDented());
        EXPECT_EQ(car.Get<CarHealth>()->CurrentHealth(), car.Get<CarHealth>()->maxHealth);
        EXPECT_LT(glm::distance(car.transform.Position(), parked), 0.5f) << "back on its spot";

        FadeManager::Instance()->LoadScene("Title", 0);
        play.Wait(2);
    }

    // The maker's locked costume, unlocked and worn at once, long after the title's first visit.
    play.Tap("Make Characters");
    ASSERT_TRUE(TownPlay::WaitFor(play, "CharaMake"));
    play.Wait(1);
    constexpr int kDogSuit = 4;
    CharaMakeManager& maker = *CharaMakeManager::Instance;
    ASSERT_TRUE(maker.GetisLockCloth(kDogSuit));
    play.Tap("Dog suit");
    play.Tap("Unlock");
    EXPECT_FALSE(maker.GetisLockCloth(kDogSuit));
    EXPECT_EQ(maker.ClothNum.at(static_cast<std::size_t>(maker.CharaNum)), kDogSuit);
    EXPECT_THAT(play.Controls(), Not(Contains("Unlock")));
}

}  // namespace
}  // namespace kiramo
