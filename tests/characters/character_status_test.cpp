/*
 * Checks a character's record: liking, mood, hunger, stats, timed charms, the item box, copying,
 * and the links to health, gaze and kicks. MakeBody assembles a body with its parts, and most
 * tests call the record directly and read its fields back. Others need frames to pass, because
 * first-frame setup, the charm update and placing a body happen there. Where a rule depends on the
 * wider game, the test creates the hub, the save manager or the word table itself. Copied records
 * may share tables and lists with their source, so a change through one can show in the other.
 */
#include "characters/character_status.h"

#include "characters/bone_script_animation.h"
#include "characters/kick_attack.h"
#include "conversation/item_sub.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "core/utilities/global_data.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_events.h"
#include "platform/character/health.h"
#include "platform/motion/head_aim.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/storage/preferences.h"
#include "support/fixtures.h"

namespace kiramo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// This number serves both as a character's ID and as an index into the liking table of others.
constexpr int kBoy = 48;

// Starts each test with an empty scene of its own making: bodies come from MakeBody, and the word
// table exists only where MakeLocalize is called.
class Statuses : public EngineTest {
protected:
    /// A body as the town has them: a physics body, health, a brain and the record.
    CharacterStatus& MakeBody(const std::string& name, int id = -1, bool withBrain = true) {
        SceneObject& body = SceneObject::Create(name);
        body.Add<PhysicsBody>();
        body.Add<Health>();
        if (withBrain) body.Add<CharacterAI>();
        // The record is added last, when the physics body, health and brain are already there.
        // Tests use m_Health and m_Rigidbody straight afterwards, before any frame has run.
        CharacterStatus& status = body.Add<CharacterStatus>();
        status.ID = id;
        return status;
    }
    Localize& MakeLocalize() {
        Localize& localize = SceneObject::Create("Localize").Add<Localize>();
        // The first column is the key looked up and the third the text shown. The space at the end
        // of the stat names is what parts the name from the number in a message.
        localize.word = {{"Arm strength", "", "Arm strength "},
                         {"Intelligence", "", "Brains "},
                         {"お守り(好感度増加)", "", "Charm (More Liking)"},
                         {"バリア", "", "Barrier"},
                         {"の効果が切れた！", "", "has worn off!"}};
        return localize;
    }
};

TEST_F(Statuses, TheLikabilityCharmDoublesSmallGainsCapsLargeOnesAndHalvesLosses) {
    struct Case {
        int like;
        bool charmed;
        int result;
    };
    // With the charm a gain up to 64 is doubled and a larger one gives a flat 100, so 64 yields
    // 128 but 65 yields less. A loss is halved towards zero: -5 becomes -2.
    const Case cases[] = {{64, true, 128}, {65, true, 100}, {300, true, 100}, {-5, true, -2},
                          {0, true, 0},    {64, false, 64}, {-5, false, -5}};
    for (const Case& test : cases) {
        CharacterStatus& status = MakeBody("Student", 3);
        if (test.charmed) status.TimeCharmStart(CharacterStatus::CharmType::LikabilityUp, 18000, 30000);
        status.AddLike(kBoy, test.like);
        EXPECT_EQ((*status.Likability)[kBoy], test.result) << test.like << (test.charmed ? " charmed" : "");
    }
}

TEST_F(Statuses, LikingStaysWithinItsBoundsAndIgnoresNobodyStrangersAndEnemies) {
    CharacterStatus& status = MakeBody("Student", 3);
    (*status.Likability)[kBoy] = 990;
    status.AddLike(kBoy, 20);
    EXPECT_EQ((*status.Likability)[kBoy], 999);
    (*status.Likability)[2] = -990;
    status.AddLike(2, -20);
    EXPECT_EQ((*status.Likability)[2], -999);

    const std::vector<std::int16_t> before = *status.Likability;
    // The table has 150 entries, so 149 is the last valid index and 150 the first one outside.
    // Negative IDs stand for nobody.
    for (const int outside : {-1, -2, 150, 4000}) status.AddLike(outside, 5);
    EXPECT_EQ(*status.Likability, before);

    CharacterStatus& boss = MakeBody("Kumityo_Boss");
    boss.Object().tag = "Enemy";
    boss.AddLike(kBoy, 5);
    EXPECT_EQ((*boss.Likability)[kBoy], 0);

    CharacterStatus& thoughtless = MakeBody("Sign", 3, false);
    thoughtless.AddLike(kBoy, 5);
    EXPECT_EQ((*thoughtless.Likability)[kBoy], 0) << "a body without a brain has no liking to change";
}

TEST_F(Statuses, AVengefulCharacterThatComesToDislikeAPlayableCharacterGoesForThemWhereFightsHurtFriends) {
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    SaveGameManager& save = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
    CharacterStatus& boy = MakeBody("Boy", kBoy);
    // The boy is the only playable character here, which is why ID 7 in the last case provokes
    // nothing.
    hub.ChangeCharacter = {boy.Object()};
    struct Case {
        const char* what;
        int before, like;
        bool revenge, friendlyFire, alive;
        int about;  ///< Whose liking changes.
        bool attacks;
    };
    // The first case meets all conditions and each later one breaks a single condition. The limit
    // is strict: -1 - 10 is -11 and starts an attack, 0 - 10 is -10 and does not. The change
    // itself must also be a loss, as -50 + 5 is still -45 but leads to nothing.
    const Case cases[] = {
        {"vengeful, now at -11", -1, -10, true, true, true, kBoy, true},
        {"now at -10", 0, -10, true, true, true, kBoy, false},
        {"not vengeful", -1, -10, false, true, true, kBoy, false},
        {"fights do not hurt friends", -1, -10, true, false, true, kBoy, false},
        {"down already", -1, -10, true, true, false, kBoy, false},
        {"a gain that leaves it low", -50, 5, true, true, true, kBoy, false},
        {"about someone who is not playable", -1, -10, true, true, true, 7, false},
    };
    for (const Case& test : cases) {
        CharacterStatus& status = MakeBody("Student", 3);
        const Ref<CharacterAI> brain = status.Object().Get<CharacterAI>();
        status.Revenge = test.revenge;
        save.FriendlyFire = test.friendlyFire;
        (*status.Likability)[test.about] = static_cast<std::int16_t>(test.before);
        if (!test.alive) status.m_Health->Kill();
        // The mode is noted first, so the peaceful cases can ask for no change without naming the
        // mode a new brain starts in.
        const CharacterAI::MoveMode before = brain->isMoveMode;
        status.AddLike(test.about, test.like);
        if (test.attacks) {
            EXPECT_EQ(brain->isMoveMode, CharacterAI::MoveMode::Attack) << test.what;
            EXPECT_EQ(brain->Agent_Target, Ref<Transform>(boy.Object().transform)) << test.what;
        } else {
            EXPECT_EQ(brain->isMoveMode, before) << test.what;
            EXPECT_FALSE(brain->Agent_Target) << test.what;
        }
    }
}

TEST_F(Statuses, MoodIsUnboundedButADownedCharacterFeelsNothing) {
    CharacterStatus& status = MakeBody("Student");
    status.AddMood(-5000);
    // One more step down from -5000 shows that no limit lies there.
    status.AddMood(-1);
    EXPECT_EQ(status.isMood, -5001);
    status.m_Health->Kill();
    status.AddMood(10000);
    EXPECT_EQ(status.isMood, -5001);
}

TEST_F(Statuses, HungerStaysWithinNoneAndFull) {
    CharacterStatus& status = MakeBody("Student");
    status.AddHungry(60);
    // The second 60 runs into the ceiling of 100, and taking 130 from that runs into the floor of
    // 0.
    status.AddHungry(60);
    EXPECT_EQ(status.Hungry, 100);
    status.AddHungry(-130);
    EXPECT_EQ(status.Hungry, 0);
}

TEST_F(Statuses, TheItemBoxTakesTenHiddenCopiesAndRefusesTheEleventh) {
    CharacterStatus& status = MakeBody("Player");
    ItemSub& onigiri = SceneObject::Create("Onigiri").Add<ItemSub>();
    onigiri.Name = "Onigiri";
    onigiri.Object().AddChild("wrapper");
    // The same object can be added repeatedly because the box stores a new copy each time, not the
    // object itself.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(status.AddItem(onigiri));
    EXPECT_FALSE(status.AddItem(onigiri));
    ASSERT_EQ(status.items->size(), 10u);
    const Ref<ItemSub> first = status.items->front();
    EXPECT_NE(first.Get(), &onigiri);
    EXPECT_EQ(first->Name, "Onigiri");
    // The copy is switched off, while the original checked below stays active in the scene. The
    // child count shows that the copy includes what hangs under the item.
    EXPECT_FALSE(first->Object().IsActiveSelf());
    EXPECT_EQ(first->Object().ChildCount(), 1);
    EXPECT_TRUE(onigiri.Object().IsActive());
}

TEST_F(Statuses, AStatChangeIsAddedAndToldWithItsLookedUpName) {
    MakeLocalize();
    CharacterStatus& status = MakeBody("Player");
    const SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    status.AddArmStrength(-1, true);
    status.AddIntelligence(0.5f, false);
    // Both stats were changed but only the first call passed true, so a single message reaches the
    // hub.
    EXPECT_THAT(hub.messtr, testing::ElementsAre("Arm strength -1 DOWN!!")) << "told only when asked to";
    // Both stats start at 1: 1 - 1 is 0 and 1 + 0.5 is 1.5.
    EXPECT_FLOAT_EQ(status.ArmStrength, 0);
    EXPECT_FLOAT_EQ(status.Intelligence, 1.5f);
    EXPECT_EQ(status.AddStatusMessage("Arm strength", -1), "Arm strength -1 DOWN!!");
    EXPECT_EQ(status.AddStatusMessage("Intelligence", 0.5f), "Brains 0.5 UP!!");
    // This name is not in the word table, so the key itself is shown. It has no space at its end,
    // and the number follows directly.
    EXPECT_EQ(status.AddStatusMessage("Leg strength", 5), "Leg strength5 UP!!");
    EXPECT_EQ(status.AddStatusMessage("Leg strength", 1.0f / 3), "Leg strength0.3333333 UP!!");
}

TEST_F(Statuses, ACharmEndsOnceItsTimeIsPastWithANotice) {
    MakeLocalize();
    CharacterStatus& status = MakeBody("Player");
    status.TimeCharmStart(CharacterStatus::CharmType::LikabilityUp, 18000, 60000);
    status.TimeCharmStart(CharacterStatus::CharmType::Barrier, 18000, 61000);
    // The end is the start time plus the duration: 60000 + 18000 is 78000. The barrier, started
    // 1000 later, ends at 79000.
    EXPECT_EQ(status.TimeCharmLikabilityUp, 78000);
    // A charm still holds at its exact end time and is over only one second past it.
    EXPECT_THAT(status.TimeMinusCharm(78000), IsEmpty());
    EXPECT_THAT(status.TimeMinusCharm(78001), ElementsAre("Charm (More Liking)\nhas worn off!"));
    // An end time of 0 means that the charm is not running. TimeCharmON stays set for as long as
    // another charm is left.
    EXPECT_EQ(status.TimeCharmLikabilityUp, 0);
    EXPECT_TRUE(status.TimeCharmON);
    EXPECT_THAT(status.TimeMinusCharm(80000), ElementsAre("Barrier\nhas worn off!"));
    EXPECT_FALSE(status.TimeCharmON);
    EXPECT_THAT(status.TimeMinusCharm(90000), IsEmpty());
}

TEST_F(Statuses, ACharmBoughtInTheEveningEndsTheNextMorning) {
    CharacterStatus& status = MakeBody("Player");
    status.TimeCharmStart(CharacterStatus::CharmType::RecoverUp, 18000, 70000);
    EXPECT_THAT(status.TimeMinusCharm(86399), IsEmpty());
    // Due a few seconds before midnight, with no check of the charms since.
    status.TimeCharmStart(CharacterStatus::CharmType::DamageDown, 10, 86380);
    // End times are seconds of the day, so the change of day takes 86400 from them: 70000 + 18000
    // is 88000, which becomes 1600. The other charm ends at 86390 and would come to -10; it is
    // raised to 1, because 0 would mean that it is off and its notice would be lost.
    status.TimeCharmNextDay();
    EXPECT_EQ(status.TimeCharmRecoverUp, 1600);
    EXPECT_EQ(status.TimeCharmDamageDown, 1) << "still running, and due at once";
    EXPECT_EQ(status.TimeCharmLikabilityUp, 0) << "one that was not running stays off";
    EXPECT_EQ(status.TimeMinusCharm(2).size(), 1u);
    EXPECT_EQ(status.TimeMinusCharm(1601).size(), 1u);
    EXPECT_FALSE(status.TimeCharmON);
}

TEST_F(Statuses, TheUpdateRunsOnlyWhileACharmMayBeRunning) {
    CharacterStatus& status = MakeBody("Player");
    RunFrames(2);
    // With no charm running the record switches its own update off, and starting a charm has to
    // switch it on again.
    EXPECT_FALSE(status.IsEnabled());
    status.TimeCharmStart(CharacterStatus::CharmType::Barrier, 18000, 0);
    RunFrames(2);
    EXPECT_TRUE(status.IsEnabled());
    // The barrier ends at 0 + 18000, so this check takes away the last charm, and the following
    // frames find nothing left to watch.
    status.TimeMinusCharm(18001);
    RunFrames(2);
    EXPECT_FALSE(status.IsEnabled());
}

TEST_F(Statuses, ACopyIsRefusedForAnOddBodyOrAnotherCharactersSave) {
    CharacterStatus& source = MakeBody("Saved", 8);
    source.Name = "Aoi";
    // The ID matches the source's, so the sex of 101 is the only ground for refusing the copy.
    CharacterStatus& odd = MakeBody("Odd", 8);
    odd.Sex = 101;
    odd.DeepCopy(source, false, false);
    EXPECT_EQ(odd.Name, "");
    CharacterStatus& other = MakeBody("Other", 9);
    // With the last argument true, the two IDs have to agree; 9 against 8 leaves the record
    // untouched.
    other.DeepCopy(source, false, true);
    EXPECT_EQ(other.Name, "");
    EXPECT_EQ(other.ID, 9);

    source.ID = -1;
    // With the last argument false the copy goes through whatever the IDs, but an ID of -1 does
    // not overwrite the 9 that is there.
    other.DeepCopy(source, false, false);
    EXPECT_EQ(other.Name, "Aoi");
    EXPECT_EQ(other.ID, 9) << "nobody's ID is not taken";
}

TEST_F(Statuses, ACopyTakesThePurseAndSharesTablesItemsAndDefenders) {
    CharacterStatus& source = MakeBody("Placeholder", 8);
    source.Money = 99;
    source.AddDefenderChara(SceneObject::Create("Guard"));
    source.TimeCharmStart(CharacterStatus::CharmType::Barrier, 18000, 100);
    source.TimeCharmStart(CharacterStatus::CharmType::RecoverUp, 18000, 100);
    CharacterStatus& body = MakeBody("Built", 8);
    body.DeepCopy(source, false, true);
    // The 99 of the source is not carried over. The purse has the default amount here, and 1234
    // further down, once that sum is stored under key_money.
    EXPECT_EQ(body.Money, CharacterStatus::kDefaultPurse);
    EXPECT_EQ(body.TimeCharmRecoverUp, 18100);
    EXPECT_EQ(body.TimeCharmBarrier, 0) << "the barrier stays with the old body";

    // Each side changes a different entry and the other side is read, which shows that both hold
    // the same table and not equal copies.
    body.AddLike(kBoy, 7);
    source.AddLike(3, -4);
    EXPECT_EQ((*source.Likability)[kBoy], 7);
    EXPECT_EQ((*body.Likability)[3], -4);
    EXPECT_EQ(body.GetDefenderCharaNum(), 1);
    // Removing through the copy empties the source's list too, so whoever changes one record's
    // defenders changes the other's.
    body.RemoveDefenderChara(body.DefenderChara->front());
    EXPECT_EQ(source.GetDefenderCharaNum(), 0);
    ItemSub& item = SceneObject::Create("Cola").Add<ItemSub>();
    body.AddItem(item);
    EXPECT_EQ(source.items->size(), 1u);

    ASSERT_TRUE(Preferences::SetInt(GlobalData::key_money, 1234));
    CharacterStatus& again = MakeBody("Again");
    again.DeepCopy(source, false, false);
    EXPECT_EQ(again.Money, 1234);
}

TEST_F(Statuses, ACopyPadsAShortTableAndKeepsToItsOwnHealth) {
    CharacterStatus& source = MakeBody("Placeholder", 8);
    *source.Likability = {1, 2, 3};
    CharacterStatus& body = MakeBody("Built", 8);
    const Ref<Health> own = body.Object().Get<Health>();
    body.DeepCopy(source, false, true);
    ASSERT_EQ(body.Likability->size(), 150u);
    EXPECT_EQ((*body.Likability)[2], 3);
    EXPECT_EQ((*body.Likability)[149], 0);
    body.AddLike(0, 10);
    EXPECT_EQ((*source.Likability)[0], 1) << "a padded table is the copy's own";

    EXPECT_EQ(body.m_Health, own);
    // The source is destroyed and a frame run, so a link kept to its health would now be dead. The
    // calls below work only if the copy uses its own.
    Destroy(source.Object());
    RunFrames();
    body.SetMuteki(true);
    body.AddMood(3);
    EXPECT_TRUE(own->invincible);
    EXPECT_EQ(body.isMood, 3);
}

TEST_F(Statuses, ThePutDownBagLandsInFrontAsALooseBody) {
    CharacterStatus& status = MakeBody("Player");
    // A kinematic body is not pulled down by gravity, so it still stands at (5, 0, 5) when the bag
    // is put down.
    status.m_Rigidbody->SetKinematic(true);
    status.GetTransform().SetPose({5, 0, 5}, FromEuler({0, 90, 0}));
    SceneObject& bag = status.Object().AddChild("KabanBoy", {0.2f, 1.2f, 0});
    Collider& grip = bag.Add<Collider>(SphereShape{0.3f});
    // The grip is off while the bag is carried; putting it down must turn it on, or the loose bag
    // would have nothing to collide with.
    grip.SetEnabled(false);
    RunFrames();

    status.Put(bag);
    EXPECT_EQ(bag.Parent(), Ref<SceneObject>(status.Object())) << "an empty shoulder puts nothing down";

    // The slot value, not the bag object, decides whether there is anything to put down.
    status.EquipSubItemShoulderR = 32;
    status.Put(bag);
    EXPECT_FALSE(bag.Parent());
    // Turned by 90 degrees the body faces along x, so one metre in front of 5 is 6. The height of
    // 1.2 at the shoulder is dropped to the body's own 0.
    EXPECT_THAT(bag.transform.Position(), IsNear(Vec3{6, 0, 5}));
    EXPECT_TRUE(grip.IsEnabled());
    EXPECT_TRUE(bag.Get<PhysicsBody>());
    EXPECT_EQ(status.EquipSubItemShoulderR, CharacterStatus::kEquipNone);
    EXPECT_FALSE(status.HasEquipSubItem());
}

TEST_F(Statuses, ADeathStopsThePoseTheLookAndTheKick) {
    CharacterStatus& status = MakeBody("Student", 3);
    const Ref<BoneScriptAnimation> pose = status.Object().Add<BoneScriptAnimation>();
    status.lookatIK = status.Object().Add<HeadAim>();
    status.isKickAttack = true;
    // No frame is run before the checks, so the record must respond within the call to Kill.
    status.m_Health->Kill(SceneObject::Create("Rival"));
    EXPECT_FALSE(pose->IsEnabled());
    EXPECT_FALSE(status.lookatIK->IsEnabled());
    EXPECT_FALSE(status.isKickAttack);

    Ref<CharacterStatus> dummy;
    {
        const Assembly assembly;  // so that it wakes knowing that it has no health to lose
        dummy = MakeBody("Dummy");
        // With HPMax at 0 the record treats the body as one that cannot die, so the same Kill
        // leaves its gaze running.
        dummy->HPMax = 0;
        dummy->lookatIK = dummy->Object().Add<HeadAim>();
    }
    dummy->m_Health->Kill();
    EXPECT_TRUE(dummy->lookatIK->IsEnabled());
}

TEST_F(Statuses, LeavingTheKickStateEndsTheKickOnlyTheFirstTime) {
    CharacterStatus& status = MakeBody("Student");
    status.Object().Add<KickAttackStartEnd>();
    const Event<> leaving{KickAttackHitCollider::kExitEvent};
    status.isKickAttack = status.isKickHit = true;
    Raise(status.Object(), leaving);
    EXPECT_FALSE(status.isKickAttack || status.isKickHit);
    status.isKickAttack = true;
    // The exit event comes a second time with the flag set again, and it has to be left alone this
    // time.
    Raise(status.Object(), leaving);
    EXPECT_TRUE(status.isKickAttack);
}

TEST_F(Statuses, TheFirstFrameEmptiesTheSlotsAndGuardsChildrenAndTheInvincible) {
    // Muteki is not set on this body, so the child is recognised by its name.
    CharacterStatus& child = MakeBody("OkuneChild");
    // A filled slot makes HasEquipSubItem true until the first frame clears it.
    child.EquipSubItemHead = 2;
    CharacterStatus& guarded = MakeBody("Statue");
    guarded.Muteki = true;
    CharacterStatus& plain = MakeBody("Student");
    RunFrames();
    EXPECT_TRUE(child.m_Health->invincible);
    EXPECT_TRUE(guarded.m_Health->invincible);
    EXPECT_FALSE(plain.m_Health->invincible);
    EXPECT_FALSE(child.HasEquipSubItem());
}

TEST_F(Statuses, OnTheFirstFrameEveryoneLooksAtThePlayedHeadAndThePlayedOneAtWhomItGuards) {
    SystemManager& hub = SceneObject::Create("SystemManager").Add<SystemManager>();
    const auto withLookAndHead = [this](const std::string& name) -> CharacterStatus& {
        CharacterStatus& status = MakeBody(name);
        status.lookatIK = status.Object().Add<HeadAim>();
        status.Headtrm = status.Object().AddChild("Head").transform;
        return status;
    };
    CharacterStatus& played = withLookAndHead("Boy");
    played.Object().tag = "Player";
    // The hub's m_Character decides whose head the others look at; the Player tag alone does not,
    // as the body named Girl has it too.
    hub.m_Character = played.Object();
    CharacterStatus& guarded = withLookAndHead("Friend");
    // The link is kept on the brain, not the record, and leads to the object, from which the head
    // of the guarded one has to be found.
    played.Object().Get<CharacterAI>()->DefendCharacter = guarded.Object();
    CharacterStatus& passerBy = withLookAndHead("Student");
    CharacterStatus& alone = withLookAndHead("Girl");
    alone.Object().tag = "Player";
    RunFrames();
    EXPECT_EQ(passerBy.lookatIK->target, played.Headtrm);
    EXPECT_EQ(guarded.lookatIK->target, played.Headtrm);
    EXPECT_EQ(played.lookatIK->target, guarded.Headtrm);
    EXPECT_FALSE(alone.lookatIK->target) << "a played body that guards no one looks at nothing";
}

TEST_F(Statuses, ABodyIsSetInPlaceAStepLater) {
    CharacterStatus& status = MakeBody("Student");
    status.m_Rigidbody->SetKinematic(true);
    status.SetPosH({3, 0, -4});
    // The position has not changed when the call returns, so code that reads it straight after
    // SetPosH still gets the old place.
    EXPECT_THAT(status.GetTransform().Position(), IsNear(Vec3{0}));
    RunFrames();
    EXPECT_THAT(status.GetTransform().Position(), IsNear(Vec3{3, 0, -4}));
}

TEST_F(Statuses, APoseIsCopiedByNameWithVelocityOnlyNearTheBlow) {
    SceneObject& body = SceneObject::Create("Student");
    // The names pair the bones, since the two trees are not alike: the ragdoll has no Bag, and the
    // copy passes over it instead of creating one.
    body.AddChild("Hips", {0, 0.85f, 0}).AddChild("Head", {0, 0.6f, 0.1f});
    body.AddChild("Bag", {1, 1, 1});
    SceneObject& ragdoll = SceneObject::Create("Ragdoll");
    SceneObject& hips = ragdoll.AddChild("Hips");
    PhysicsBody& hipsBody = hips.Add<PhysicsBody>();
    PhysicsBody& headBody = hips.AddChild("Head").Add<PhysicsBody>();
    // The last two arguments are the velocity and the point of the blow. A part gets a share that
    // falls from all at the point to none at 0.4 m. The hips are 0.2 m away, so half of 8 is 4;
    // the head, at a height of 1.45, is about 0.61 m away and gets nothing.
    CharacterStatus::CopyTransformRecursively(body.transform, ragdoll.transform, {0, 0, 8}, {0, 0.85f, 0.2f});
    EXPECT_THAT(hips.transform.LocalPosition(), IsNear(Vec3{0, 0.85f, 0}));
    EXPECT_THAT(hips.FindChild("Head")->transform.LocalPosition(), IsNear(Vec3{0, 0.6f, 0.1f}));
    EXPECT_FALSE(ragdoll.FindChild("Bag"));
    EXPECT_THAT(hipsBody.Velocity(), IsNear(Vec3{0, 0, 4})) << "0.2 m from the blow, half of it";
    EXPECT_THAT(headBody.Velocity(), IsNear(Vec3{0})) << "beyond 0.4 m, none";
}

}  // namespace
}  // namespace kiramo
