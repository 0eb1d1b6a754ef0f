#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charamake/change_cloth_trigger.h"
#include "charamake/chara_make_dummy.h"
#include "core/hub/system_manager.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "play/playthrough.h"

// The made pair come into the town in the maker's bodies for play, and the girl walks on in a change of clothes: the
// gym kit of the gym's booth, then a wedding dress.
namespace kiramo {
namespace {

using testing::StartsWith;

float Flat(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2{a.x, a.z}, Vec2{b.x, b.z});
}

TEST(MakerOutfitsPlay, TheMadePairWalkTheTownInTheMakersBodiesAndInAChangeOfClothes) {
    Playthrough play;
    play.NewGame();
    const SystemManager& hub = *SystemManager::Instance;
    const Ref<SceneObject> girl = hub.m_Character;
    ASSERT_TRUE(girl && hub.ChangeCharacter[0]);
    EXPECT_THAT(girl->name, StartsWith("mirekaItokoBody(Player"));
    EXPECT_THAT(hub.ChangeCharacter[0]->name, StartsWith("Boku(Player"));
    const Vec3 was = girl->transform.Position();
    play.Stick({0, 1}, 1.5f);
    EXPECT_GT(Flat(girl->transform.Position(), was), 1.0f);

    // The gym's booth puts her in her gym kit.
    Ref<ChangeClothTrigger> booth;
    for (const Ref<ChangeClothTrigger>& spot : FindAll<ChangeClothTrigger>())
        if (!spot->Restore && spot->ObjFileName.at(1) == "CharaPlayerGirl/MobGirlGymCloth(Player") booth = spot;
    ASSERT_TRUE(booth);
    play.Place(booth->GetTransform().Position() - Vec3{0, 1.1f, 0}, 0);
    play.Wait(0.5f);
    const Ref<SceneObject> kit = hub.m_Character;
    ASSERT_TRUE(kit);
    EXPECT_THAT(kit->name, StartsWith("MobGirlGymCloth(Player"));
    const Vec3 inBooth = kit->transform.Position();
    play.Stick({0, 1}, 1.5f);
    EXPECT_GT(Flat(kit->transform.Position(), inBooth), 1.0f);

    // As a changing spot puts one on her.
    SceneObject& dress = Templates::Spawn("CharaPlayerGirl/MobGirl_Weding2 (Player");
    CharaMakeDummy& swap = kit->Add<CharaMakeDummy>();
    swap.SetEnabled(false);
    swap.ChangeStart(dress);
    play.Wait(0.5f);
    ASSERT_EQ(hub.m_Character.Get(), &dress);
    EXPECT_EQ(dress.tag, "Player");
    ASSERT_TRUE(hub.BlobShadow);
    EXPECT_EQ(hub.BlobShadow->Parent(), dress.FindChild("root")) << "the hub's shadow under her root";
    const Vec3 before = dress.transform.Position();
    play.Stick({0, 1}, 1.5f);
    EXPECT_GT(Flat(dress.transform.Position(), before), 1.0f);
    EXPECT_LT(std::abs(dress.transform.Position().y - before.y), 0.3f) << "on the ground";
}

}  // namespace
}  // namespace kiramo
