#include <cstdlib>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "characters/character_base_manager/character_base_manager.h"
#include "characters/character_status.h"
#include "characters/crowd/mob_people_manager.h"
#include "characters/student_manager/student_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/navigation/path_agent.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// A student changes into gym kit in the town and back, and the crowd walks the promenade. With KIRAMO_SHOTS set to
// a folder, pictures of both are written there to look at.
namespace kiramo {
namespace {

using Cloth = CharacterBaseManager::Cloth;

class OutfitsAndCrowd : public testing::Test {
protected:
    OutfitsAndCrowd() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr, .width = 1920, .height = 1080}) {
        play.NewGame();
    }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }

    Playthrough play;
};

TEST_F(OutfitsAndCrowd, AStudentChangesIntoGymKitAndBackWithHerOwnFace) {
    play.Wait(3);  // Class 1-2 comes into town.
    StudentManager& roster = *StudentManager::Instance;
    const Ref<SceneObject> uniform = roster.StudentOfID(25);
    const Ref<SceneObject> girl = roster.StudentOfID(17);
    ASSERT_TRUE(uniform && girl && girl->IsActive());
    const Ref<SceneObject> face = girl->FindDescendant("face");
    ASSERT_TRUE(face);
    const Vec3 ownPlace = face->transform.LocalPosition();
    // Out in the school's forecourt, where the camera behind the player sees her whole.
    const Vec3 spot{80, 0.03f, 32};
    girl->transform.SetPose(spot, FromEuler(0, 200, 0));
    girl->Get<CharacterMover>()->SetPosition(spot);
    play.Place(spot + Vec3{0.7f, 0, -2.2f}, -8);
    play.Tap("Zoom");
    play.Wait(1);
    Shot("gym_0_uniform");

    CharacterBaseManager& outfits = *CharacterBaseManager::Instance;
    ASSERT_TRUE(outfits.ChangeCloth(*girl, Cloth::Gym, {}));
    const Ref<SceneObject> kit = roster.StudentOfID(17);
    ASSERT_TRUE(kit);
    // Put here in the middle of her walk to school, she would walk on in her kit: she is held to be looked at.
    kit->Get<CharacterAI>()->SetEnabled(false);
    EXPECT_NE(kit.Get(), girl.Get());
    EXPECT_FALSE(girl->IsActiveSelf());
    EXPECT_TRUE(face->IsWithin(*kit)) << "her face and hair are on the kit's body";
    EXPECT_EQ(kit->Get<CharacterStatus>()->Name, girl->Get<CharacterStatus>()->Name);
    play.Wait(1);
    EXPECT_LT(glm::length(kit->transform.Position() - girl->transform.Position()), 0.5f) << "where she stood";
    Shot("gym_1_kit");

    kit->Get<CharacterAI>()->RestoreCloth = girl;
    ASSERT_TRUE(outfits.ChangeCloth(*kit, Cloth::SeihukuB, girl));
    play.Wait(1);
    EXPECT_EQ(roster.StudentOfID(17).Get(), girl.Get());
    EXPECT_TRUE(girl->IsActiveSelf());
    EXPECT_FALSE(kit->IsActiveSelf()) << "the kit waits for the next at her seat";
    EXPECT_TRUE(face->IsWithin(*girl));
    EXPECT_EQ(face->transform.LocalPosition(), ownPlace);
    Shot("gym_2_back");
}

/// Where the face is on the body that carries it, in the body's own unscaled space.
Vec3 FaceOnBody(const SceneObject& face) {
    for (Ref<SceneObject> up = face.Parent(); up; up = up->Parent())
        if (up->Get<CharacterStatus>()) return up->transform.PointToLocal(face.transform.Position());
    return {};
}

/// How far a standing body's head moves as it breathes, in metres.
constexpr float kBreathingSway = 0.01f;

TEST_F(OutfitsAndCrowd, EveryKitCarriesTheFaceWhereItsOwnBodyDoes) {
    play.Wait(3);
    StudentManager& roster = *StudentManager::Instance;
    CharacterBaseManager& outfits = *CharacterBaseManager::Instance;
    struct Wearer {
        int id;
        std::vector<Cloth> kits;
    };
    // Both of face 0, the face that the outfits' fixed face places were made for.
    const Wearer wearers[] = {
        {17, {Cloth::Swim, Cloth::Baske, Cloth::BaseBall, Cloth::Ballet, Cloth::Gym, Cloth::Rikujo}},
        {25, {Cloth::Baske, Cloth::BaseBall, Cloth::Ballet, Cloth::Gym, Cloth::Rikujo}}};
    for (const Wearer& wearer : wearers) {
        const Ref<SceneObject> own = roster.StudentOfID(wearer.id);
        ASSERT_TRUE(own && own->IsActive());
        const Vec3 spot{80, 0.03f, 32};
        own->transform.SetPose(spot, FromEuler(0, 200, 0));
        own->Get<CharacterMover>()->SetPosition(spot);
        play.Place(spot + Vec3{0.7f, 0, -2.2f}, -8);
        // The timetable has her walking to school; the kit bodies stand, so she is measured standing too: the
        // walk holds the head lower and further forward.
        const Ref<CharacterAI> brain = own->Get<CharacterAI>();
        brain->SetEnabled(false);
        own->Get<PathAgent>()->ClearPath();
        play.Wait(1);
        const Ref<SceneObject> face = own->FindDescendant("face");
        const Vec3 onOwn = FaceOnBody(*face);
        brain->SetEnabled(true);
        for (const Cloth kit : wearer.kits) {
            SCOPED_TRACE(fmt::format("{} in {}", wearer.id, static_cast<int>(kit)));
            own->Get<CharacterAI>()->RestoreCloth = own;
            ASSERT_TRUE(outfits.ChangeCloth(*own, kit, {}));
            const Ref<SceneObject> worn = roster.StudentOfID(wearer.id);
            worn->Get<CharacterAI>()->SetEnabled(false);
            play.Wait(0.5f);
            worn->Get<CharacterAI>()->SetEnabled(true);
            EXPECT_TRUE(face->IsWithin(*worn));
            // Standing bodies sway a few millimetres as they breathe, and the two are seen at different moments of it.
            EXPECT_LT(glm::distance(FaceOnBody(*face), onOwn), kBreathingSway)
                << "the face sits on the kit as on her own";
            Shot(fmt::format("kit_{}_{}", wearer.id, static_cast<int>(kit)));
            ASSERT_TRUE(outfits.ChangeCloth(*worn, Cloth::SeihukuB, own));
        }
        own->SetActive(false);
    }
}

TEST_F(OutfitsAndCrowd, TheCrowdWalksThePromenade) {
    play.Place({311.5f, 2.2f, 95}, 0);
    play.Wait(4);
    MobPeopleManager& crowd = *MobPeopleManager::Instance;
    std::vector<Vec3> before;
    for (const Ref<SceneObject>& mob : crowd.Mobs) before.push_back(mob->transform.Position());
    Shot("promenade_crowd_1");
    play.Wait(6);
    Shot("promenade_crowd_2");
    int walked = 0;
    for (std::size_t m = 0; m < crowd.Mobs.size(); ++m) {
        const SceneObject& mob = *crowd.Mobs[m];
        EXPECT_EQ(crowd.mArea[m], SystemManager::PlaceID::Yuhodo);
        EXPECT_EQ(SystemManager::Instance->NowPlace(mob.transform.Position()), SystemManager::PlaceID::Yuhodo)
            << mob.name;
        if (glm::length(mob.transform.Position() - before[m]) > 2) ++walked;
    }
    EXPECT_GE(walked, 4) << "townspeople stroll round the promenade";
}

}  // namespace
}  // namespace kiramo
