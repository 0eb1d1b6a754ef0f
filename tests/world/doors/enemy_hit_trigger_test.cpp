/*
 * Moves tagged bodies into and out of a trigger sphere around a player at the origin, and reads
 * what the tracker makes of the contacts. Frames run after each move because a contact is reported
 * by the physics step, not by the move itself. The results lie in slot arrays, Enemy, EnemyName
 * and EnemyTag, of which the first `hits` slots count. The tests follow those slots as enemies
 * displace friends, bodies leave, the slots run out and the list is cleared.
 */
#include "world/doors/enemy_hit_trigger.h"

#include "characters/character_status.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

/// The player with a ring about it that notices who touches it, and characters that walk in and out of it.
class EnemyHitTriggerTest : public EngineTest {
protected:
    EnemyHitTriggerTest() {
        Assembly assembly;
        SceneObject& player = SceneObject::Create("Player", {});
        player.tag = "Player";
        player.Add<PhysicsBody>().SetKinematic(true);
        player.Add<Collider>(SphereShape{1}).SetTrigger(true);
        tracker = player.Add<EnemyHitTrigger>();
    }

    Ref<SceneObject> Add(std::string tag) {
        SceneObject& body = SceneObject::Create(tag + " " + std::to_string(++made), Away());
        body.tag = std::move(tag);
        body.Add<PhysicsBody>().SetKinematic(true);
        body.Add<Collider>(SphereShape{0.3f});
        RunFrames(1);
        return body;
    }
    Vec3 Away() const { return {10.0f * static_cast<float>(made), 0, 50}; }
    void Touch(const Ref<SceneObject>& body) {
        // Touched bodies share one spot, 0.5 from the player's centre and within the reach of 1 +
        // 0.3. Being kinematic, they overlap without pushing each other out of the ring.
        body->transform.SetPosition({0.5f, 0, 0});
        RunFrames(2);
    }
    void Leave(const Ref<SceneObject>& body) {
        body->transform.SetPosition({-30, 0, 30.0f + static_cast<float>(++made)});
        RunFrames(2);
    }
    std::vector<Ref<SceneObject>> Tracked() const {
        return {tracker->Enemy.begin(), tracker->Enemy.begin() + tracker->hits};
    }

    Ref<EnemyHitTrigger> tracker;
    int made = 0;
};

TEST_F(EnemyHitTriggerTest, AnEnemyPushesOutTheFriendsBeforeIt) {
    const auto a = Add("Character 1"), b = Add("Character 2"), e = Add("Enemy");
    a->Add<CharacterStatus>().Name = "Hana";
    Touch(a);
    Touch(b);
    EXPECT_EQ(Tracked(), (std::vector{a, b}));
    EXPECT_EQ(tracker->EnemyName[0], "Hana") << "each keeps its record's name";
    EXPECT_EQ(tracker->EnemyName[1], "") << "one without a record has none";
    EXPECT_TRUE(tracker->FriendTarget);
    Touch(e);
    EXPECT_EQ(Tracked(), (std::vector{e}));
    EXPECT_EQ(tracker->EnemyTag[0], "Enemy");
    // The freed slot must be emptied too, not merely lie beyond `hits`.
    EXPECT_FALSE(tracker->Enemy[1]);
}

TEST_F(EnemyHitTriggerTest, AFriendAfterEnemiesStaysUntilTheNextEnemyComes) {
    const auto first = Add("Character 1"), e1 = Add("Enemy"), e2 = Add("Enemy"), f = Add("Character 1"),
               e3 = Add("Enemy");
    Touch(first);
    Leave(first);
    // Enter falls when the ring empties, while FriendTarget keeps what the last visitor set.
    EXPECT_FALSE(tracker->Enter);
    EXPECT_TRUE(tracker->FriendTarget);
    Touch(e1);
    Touch(e2);
    Touch(f);
    EXPECT_EQ(Tracked(), (std::vector{e1, e2, f}));
    Touch(e3);
    EXPECT_EQ(Tracked(), (std::vector{e1, e2, e3}));
    // Leaving from the middle closes the gap and keeps the order of arrival.
    Leave(e2);
    EXPECT_EQ(Tracked(), (std::vector{e1, e3}));
}

TEST_F(EnemyHitTriggerTest, SixAreTrackedTheRestAndStrangersAreNot) {
    std::vector<Ref<SceneObject>> enemies;
    for (int i = 0; i < 7; ++i) enemies.push_back(Add("Enemy"));
    const auto stranger = Add("Untagged");
    for (const auto& enemy : enemies) Touch(enemy);
    Touch(stranger);
    EXPECT_EQ(tracker->hits, 6);
    // The seventh never got a slot, so its leaving must not take one from the six.
    Leave(enemies[6]);
    EXPECT_EQ(Tracked(), (std::vector(enemies.begin(), enemies.begin() + 6)));

    // A warp forgets all, though they still touch.
    tracker->DeleteAll();
    EXPECT_EQ(tracker->hits, 0);
    EXPECT_FALSE(tracker->Enter || tracker->FriendTarget);
    RunFrames(5);
    EXPECT_EQ(tracker->hits, 0);
}

TEST_F(EnemyHitTriggerTest, NothingIsTrackedWhileTheCharacterIsNotThePlayers) {
    // The tag that counts here is that of the tracker's own object.
    tracker->Object().tag = "Character 1";
    Touch(Add("Enemy"));
    EXPECT_EQ(tracker->hits, 0);
    EXPECT_FALSE(tracker->Enter);
}

}  // namespace
}  // namespace kiramo
