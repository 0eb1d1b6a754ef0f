/*
 * Checks how ParticleManager places effects: the table that gives a blush its offset and scale by
 * the body's name, the pools that hand an old instance to a new target once full, and a mark that
 * goes on things but not on people. The fixture builds one manager and fills it with effect
 * templates before a test asks for anything. The pool tests call MakeParticle on bodies or plain
 * objects and read the result back through each instance's parent. The last test starts a charm
 * through CharacterStatus instead and follows its sparkle over time.
 */
#include "characters/effects/particle_manager.h"

#include "characters/character_status.h"
#include "characters/status_companions.h"
#include "content/props/effects.h"
#include "platform/scene/scene_object.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

class Effects : public EngineTest {
protected:
    Effects() {
        SceneObject& holder = SceneObject::Create("ParticleManager");
        manager = holder.Add<ParticleManager>();
        Props::AddEffectTemplates(holder, *manager);
    }
    /// A body with a record and a face under its head.
    SceneObject& Body(const std::string& name) {
        // The chain is body, Head, face, and the blush test climbs it with Parent(), so its depth
        // matters.
        SceneObject& body = SceneObject::Create(name);
        SceneObject& head = body.AddChild("Head", {0, 1.5f, 0});
        head.AddChild("face");
        body.Add<CharacterStatus>().Headtrm = head.transform;
        return body;
    }

    Ref<ParticleManager> manager;
};

TEST(BlushTable, ANameTakesTheFirstRowThatHoldsIt) {
    struct Case {
        const char* name;
        Vec3 place;
    };
    const Case cases[] =
        {
            {"Teddy", {0, 0.052f, -0.011f}},
            {"PlayerGirl", {0, 0.0095f, 0}},        // "Player" with "Girl": the playable girl's row.
            {"Player2_sub", {0, 0.0095f, 0}},       // ... and with "2_".
            {"PlayerBoy", {0, 0.0219f, -0.0005f}},  // "Player" alone: the later row.
            {"MobManIsya3", {0, 0.012f, 0.0235f}},
            {"XMobManIsya", {0, 0.0073f, 0.0227f}},  // Not at its start: not the doctor's row.
            {"MobGirl_02", {0, 0.036f, -0.0185f}},
            {"KeikanMan0", {0, 0.0073f, 0.0227f}},
            {"nekoS", {0, -0.0085f, 0.067f}},
            {"Student05", {0, 0.0073f, 0.0227f}},
        };
    for (const Case& test : cases) {
        EXPECT_EQ(ParticleManager::GetBlushPos(test.name), test.place) << test.name;
        // The name is a plain character pointer, so one side is wrapped in std::string to compare
        // the text rather than the addresses.
        const Vec3 scale = test.name == std::string("Teddy") ? Vec3{3, 2, 2} : Vec3{0.9f};
        EXPECT_EQ(ParticleManager::GetBlushScale(test.name), scale) << test.name;
    }
}

TEST_F(Effects, ABlushSitsOnTheFaceAndTheTwentyFirstTakesTheFirstFromItsFace) {
    std::vector<Ref<SceneObject>> bodies;
    // The pool holds 20, so the loop asks for one more: i = 20 finds it full and takes instance 0,
    // which the teddy got at i = 0.
    for (int i = 0; i < 21; ++i) {
        bodies.push_back(Body(i == 0 ? "Teddy" : "Student" + std::to_string(i)));
        manager->MakeParticle(*bodies.back(), ParticleManager::Ptype::Blush, true);
    }
    ASSERT_EQ(manager->Pool_Blush.size(), 20u);
    const Ref<SceneObject> first = manager->Pool_Blush[0];
    EXPECT_TRUE(first->Get<LoveFaceHot>()) << "a brain knows a blush by its marker";
    EXPECT_EQ(first->Parent()->name, "face");
    EXPECT_EQ(first->Parent()->Parent()->Parent(), bodies[20]) << "moved onto the newest face";
    EXPECT_EQ(first->transform.LocalPosition(), (Vec3{0, 0.0073f, 0.0227f}));
    EXPECT_EQ(first->transform.LocalScale(), Vec3{0.9f});
    EXPECT_FALSE(bodies[0]->GetInChildren<LoveFaceHot>()) << "and gone from the teddy";
    // Whatever row placed it, its cheeks come to the same place on the face.
    const Ref<SceneObject> teddyBlush = manager->Pool_Blush[1];
    const Ref<SceneObject> cheeks1 = first->FindChild(ParticleManager::kBlushModel);
    // Instance 0 has just been reused, so the counter stands at 1 and the next request takes
    // instance 1.
    EXPECT_EQ(manager->cntBlush, 1);
    manager->MakeParticle(Body("Teddy"), ParticleManager::Ptype::Blush, true);
    const Ref<SceneObject> cheeks2 = teddyBlush->FindChild(ParticleManager::kBlushModel);
    ASSERT_TRUE(cheeks1 && cheeks2);
    // The cheeks hang under the blush and the blush under the face, so two parents up is the face.
    // Measuring in its space lets blushes on different bodies, scaled by 0.9 and by {3, 2, 2}, be
    // compared.
    const auto faceSpace = [](const SceneObject& cheeks) {
        const Transform& face = cheeks.Parent()->Parent()->transform;
        return face.PointToLocal(cheeks.transform.Position());
    };
    EXPECT_NEAR(glm::distance(faceSpace(*cheeks1), faceSpace(*cheeks2)), 0, 1e-4f);
}

TEST_F(Effects, AFullSteamPoolTakesItsFirstNineInTurnAndAFunMarkGoesOnlyOnThings) {
    std::vector<Ref<SceneObject>> steamed;
    for (int i = 0; i < 20; ++i) {
        steamed.push_back(SceneObject::Create("Cup " + std::to_string(i)));
        manager->MakeParticle(*steamed.back(), ParticleManager::Ptype::Yuge, true);
    }
    ASSERT_EQ(manager->Pool_Yuge.size(), 10u);
    // The 11th took instance 0, the 19th instance 8, the 20th instance 0 again; instance 9 stays on the 10th cup.
    EXPECT_EQ(manager->Pool_Yuge[0]->Parent(), steamed[19]);
    EXPECT_EQ(manager->Pool_Yuge[8]->Parent(), steamed[18]);
    EXPECT_EQ(manager->Pool_Yuge[9]->Parent(), steamed[9]);
    EXPECT_TRUE(manager->Pool_Yuge[0]->IsActive());

    // Body adds a CharacterStatus, which sets this target apart from the coin below: the same Fun
    // request makes an instance only for the coin.
    SceneObject& person = Body("Student01");
    manager->MakeParticle(person, ParticleManager::Ptype::Fun, true);
    manager->MakeParticle(person, ParticleManager::Ptype::ZZZ, true);
    EXPECT_TRUE(manager->Pool_Fun.empty()) << "nothing for a fun mark on someone with a record";
    SceneObject& coin = SceneObject::Create("Coin");
    manager->MakeParticle(coin, ParticleManager::Ptype::Fun, true);
    ASSERT_EQ(manager->Pool_Fun.size(), 1u);
    EXPECT_EQ(manager->Pool_Fun[0]->Parent(), coin);
    manager->MakeParticle(coin, ParticleManager::Ptype::Sphere1, true);
    ASSERT_TRUE(manager->SphereEffectObj);
    EXPECT_NEAR(manager->SphereEffectObj->transform.Position().y, 1.0f / 3, 1e-5f);
}

TEST_F(Effects, TheCharmSparkleRisesFromBelowItsWearerUntilTenMetresUpAndIsGone) {
    SceneObject& body = Body("Student02");
    // Away from the origin in x and y, so that a local position cannot pass for a world one.
    body.transform.SetPosition({5, 2, 0});
    body.Get<CharacterStatus>()->TimeCharmStart(CharacterStatus::CharmType::RecoverUp, 100, 0);
    Ref<SceneObject> charm;
    for (const Ref<SceneObject>& child : body.Children())
        if (child->name.starts_with("EffectCharm")) charm = child;
    ASSERT_TRUE(charm) << "on the wearer";
    EXPECT_TRUE(charm->IsActive());
    EXPECT_NEAR(charm->transform.LocalPosition().y, -1, 0.05f);
    RunSeconds(2);
    EXPECT_NEAR(charm->transform.LocalPosition().y, 3, 0.1f) << "two metres a second";
    EXPECT_NEAR(charm->transform.Position().x, 5, 1e-4f) << "straight up";
    // This makes 5.4 s in all: -1 + 2 * 5.4 = 9.8, just short of ten. The limit is on the local
    // height, as the world height is already 11.8.
    RunSeconds(3.4f);
    ASSERT_TRUE(charm) << "still below ten metres";
    // At 5.6 s the height would be 10.2, past the limit, so the object is destroyed and the Ref
    // reads as empty.
    RunSeconds(0.2f);
    EXPECT_FALSE(charm);
}

}  // namespace
}  // namespace kiramo
