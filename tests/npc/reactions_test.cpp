/*
 * Builds whole characters in a running engine, strikes them, and reads the reaction from their
 * brains after some simulated time. Person assembles a body, Arm gives it a blade, and Hit sends
 * damage through the victim's health with the attacker named, from where it reaches the brain's
 * list of attackers. The choice between fight and flight then rests on the weapon, the
 * personality, the mood and the liking held in the status. Characters share one world and can hear
 * of each other's blows, so the distances between them are part of each test, and those that reuse
 * a spot destroy the earlier body first.
 */
#include <string>

#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/damage_visualization.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "conversation/chat_event.h"
#include "core/game_layers.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/melee_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/inventory.h"
#include "platform/character/weapons/melee_weapon.h"
#include "platform/navigation/path_agent.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "support/fixtures.h"

// How characters answer a blow: whom they remember, whether they fight or run, and how the word spreads.
namespace kiramo {
namespace {

using MoveMode = CharacterAI::MoveMode;
using PurposeMode = CharacterAI::PurposeMode;
using Personality = CharacterStatus::Personality;

// The name is the link between the item and the blade in the hand: Arm copies it into the weapon's
// kind, so the two have to agree.
const ItemKind kKatana{.name = "Katana", .category = ItemKind::Category::Weapon, .capacity = 1};
// The ammunition is found by name too and must match the name of kPistolBullet. The 24 rounds used
// below make two full magazines of 12.
const ItemKind kPistol{.name = "Pistol",
                       .category = ItemKind::Category::Weapon,
                       .ammunition = "PistolBullet",
                       .magazineSize = 12,
                       .capacity = 1};
const ItemKind kPistolBullet{.name = "PistolBullet"};

class Reactions : public EngineTest {
protected:
    Reactions() {
        // A box 1 high centred at -0.5 has its top at 0, the height at which the characters are
        // placed.
        SceneObject::Create("Floor", {0, -0.5f, 0}).Add<Collider>(BoxShape{{200, 1, 200}});
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        SceneObject::Create("Localize").Add<Localize>().chat = {{"Heeelp!!", "", "Help!"}};
        RunFrames();
    }

    /// A townsperson with a record, a brain, speech, health and the sensing layer's collider, standing at `at`.
    Ref<CharacterAI> Person(const std::string& name, const Vec3& at, int id) {
        SceneObject& body = SceneObject::Create(name, at);
        body.tag = "Character 1";
        body.SetLayer(GameLayers::kPlayer);
        // The centre at 0.85 is half the height of 1.7, so the feet are at the object's origin.
        body.Add<Collider>(CapsuleShape{0.3f, 1.7f}, Vec3{0, 0.85f, 0});
        body.Add<PhysicsBody>();
        CharacterMover& mover = body.Add<CharacterMover>();
        CharacterStatus& status = body.Add<CharacterStatus>();
        // Liking is looked up by this number: a victim's Likability[30] is what it feels for the
        // character whose ID is 30. Characters in one test that must be told apart by liking
        // therefore need different IDs.
        status.ID = id;
        body.Add<CharacterHealth>();
        body.Add<ChatEvent>();
        body.Add<PathAgent>();
        CharacterAI& brain = body.Add<CharacterAI>();
        brain.m_RigidbodyCC = mover;
        // The new components get to run before a test touches them. Whatever a test adds to the
        // body later needs frames of its own.
        RunFrames();
        return brain;
    }
    /// Gives a body a katana in its hand, and the fighting ability to use it.
    static void Arm(CharacterAI& brain) {
        SceneObject& body = brain.Object();
        // Reuses an inventory that is already there, so that arming a body does not leave it with
        // two.
        Inventory& inventory = body.Get<Inventory>() ? *body.Get<Inventory>() : body.Add<Inventory>();
        SceneObject& hand = body.AddChild("Katana", {0.3f, 1, 0.3f});
        hand.Add<Collider>(SphereShape{0.1f});
        MeleeWeapon& blade = hand.Add<MeleeWeapon>();
        blade.kind = kKatana.name;
        body.Add<MeleeAbility>();
        // The blade is only carried at this point; a fighter draws it by itself in Attack, as the
        // reach test checks.
        inventory.Add(kKatana, 1, false);
        brain.m_Inventory = inventory;
    }
    static CharacterStatus& Status(CharacterAI& brain) { return *brain.Object().Get<CharacterStatus>(); }
    // The force is left empty, so a blow dealt this way takes health but does not throw the victim
    // down. Tests about force call Damage themselves.
    static void Hit(CharacterAI& victim, CharacterAI& attacker, float amount) {
        victim.Object().Get<CharacterHealth>()->Damage(amount, victim.GetTransform().Position(), {}, 0,
                                                       attacker.Object());
    }

    Ref<SystemManager> hub;
};

TEST_F(Reactions, TheAttackersAreKeptNewestFirstFourAtMostAndTheFallenAreDropped) {
    const Ref<CharacterAI> victim = Person("Victim", {0, 0, 0}, 10);
    std::vector<Ref<CharacterAI>> others;
    for (int i = 1; i <= 5; ++i)
        others.push_back(Person("Attacker" + std::to_string(i), {20.0f + 3 * i, 0, 0}, 10 + i));
    // Added in the order 0, 1, 2, 3, they are kept as 3, 2, 1, 0. The victim's attempt to add
    // itself must change nothing, and adding index 4 gives 4, 3, 2, 1.
    for (int i = 0; i < 4; ++i) victim->AttackerAdd(others[static_cast<std::size_t>(i)]->Object());
    victim->AttackerAdd(victim->Object());
    EXPECT_EQ((*victim->m_Attacker)[0], others[3]->Object()) << "itself is never an attacker";
    EXPECT_EQ((*victim->m_Attacker)[3], others[0]->Object());
    victim->AttackerAdd(others[4]->Object());
    EXPECT_EQ((*victim->m_Attacker)[0], others[4]->Object());
    EXPECT_EQ((*victim->m_Attacker)[3], others[1]->Object()) << "the oldest falls out";

    others[3]->Object().Get<Health>()->Kill();
    // From 4, 3, 2, 1 the dead 3 is taken out and the rest close up to 4, 2, 1, which leaves the
    // last slot empty.
    victim->AttackerCheck();
    EXPECT_EQ((*victim->m_Attacker)[0], others[4]->Object());
    EXPECT_EQ((*victim->m_Attacker)[1], others[2]->Object()) << "the fallen one's place is taken by the next";
    EXPECT_FALSE((*victim->m_Attacker)[3]);
    victim->AttackerReset();
    EXPECT_FALSE(victim->GetAttacker());
}

TEST_F(Reactions, AHurtCharacterFightsWhenArmedAndHotHeadedAndOtherwiseRuns) {
    struct Case {
        const char* what;
        bool armed;
        Personality personality;
        int mood;
        MoveMode after;
    } cases[] = {
        {"unarmed and aggressive", false, Personality::Kougeki, 0, MoveMode::Runaway},
        {"armed and calm", true, Personality::Futu, 0, MoveMode::Runaway},
        {"armed and cross", true, Personality::Futu, -1, MoveMode::Attack},
        {"armed and aggressive", true, Personality::Kougeki, 5, MoveMode::Attack},
    };
    // The bully stays at the origin, at least 80 from the victims, so the outcome depends on their
    // own temper and weapons and not on reach.
    const Ref<CharacterAI> bully = Person("Bully", {0, 0, 0}, 20);
    float x = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier victims are left in the world. Each new one starts 40 further along, a distance
        // that the bystander test shows to be beyond earshot.
        const Ref<CharacterAI> victim = Person(std::string("Victim ") + c.what, {x += 40, 0, 0}, 21);
        if (c.armed) Arm(*victim);
        // A weapon alone is not enough, and neither is temper alone. An armed character fights if
        // it is aggressive, whatever its mood, or if its mood is below zero.
        Status(*victim).isPersonality = c.personality;
        Status(*victim).isMood = c.mood;
        Hit(*victim, *bully, 10);
        EXPECT_EQ(victim->GetAttacker(), bully->Object());
        RunSeconds(0.5f);
        // Half a second in, a fighter must already be attacking, while one who will run only has
        // to be not attacking. The flight itself is checked at 1.2 seconds.
        EXPECT_EQ(victim->isMoveMode == MoveMode::Attack, c.after == MoveMode::Attack) << "a fighter turns at once";
        RunSeconds(0.7f);
        EXPECT_EQ(victim->isMoveMode, c.after);
        EXPECT_EQ(victim->isPurposeMode == PurposeMode::Attacker, c.after == MoveMode::Attack);
    }
}

TEST_F(Reactions, OneWhoFleesOnTheWayToASeatTakesBackASolidBody) {
    const Ref<CharacterAI> walker = Person("Walker", {0, 0, 0}, 21);
    ASSERT_TRUE(walker->m_CapsuleCollider);
    walker->SitDisableColFlag = true;
    // Puts the body into the state of someone about to sit: the collider becomes a trigger and no
    // longer blocks anything. RunawayStart has to undo all of it, the flag included.
    walker->ActiveCol(false);
    ASSERT_TRUE(walker->m_CapsuleCollider->IsTrigger());
    walker->RunawayStart();
    EXPECT_EQ(walker->isMoveMode, MoveMode::Runaway);
    EXPECT_FALSE(walker->m_CapsuleCollider->IsTrigger()) << "blows and walls meet the runaway again";
    EXPECT_FALSE(walker->Object().Get<PhysicsBody>()->IsKinematic());
    EXPECT_FALSE(walker->SitDisableColFlag);
}

TEST_F(Reactions, AKnockFromSomeoneLikedIsShruggedOffOnlyWhileHealthy) {
    const Ref<CharacterAI> friendly = Person("Friend", {0, 0, 0}, 30);
    // The line is drawn at the health left after the blow: with 86 left the victim lets it pass,
    // with 85 it remembers the attacker and runs. A liking of 1 is enough for this.
    for (const float health : {96.0f, 95.0f}) {
        SCOPED_TRACE(health);
        const Ref<CharacterAI> victim = Person("Victim" + std::to_string(health), {50, 0, 0}, 31);
        (*Status(*victim).Likability)[30] = 1;
        victim->Object().Get<Health>()->SetHealth(health);
        Hit(*victim, *friendly, 10);  // Down to 86, or to 85.
        RunSeconds(1.2f);
        EXPECT_EQ(victim->GetAttacker() == friendly->Object(), health == 95.0f);
        EXPECT_EQ(victim->isMoveMode == MoveMode::Runaway, health == 95.0f);
        // The next victim stands on the same spot, so this one must be gone first.
        Destroy(victim->Object());
        RunFrames();
    }
}

TEST_F(Reactions, EveryBlowTheVictimSurvivesCostsTheAttackerItsLikingButOnlyAStandingVictimFlinches) {
    const Ref<CharacterAI> bully = Person("Bully", {0, 0, 0}, 30);
    struct Case {
        const char* what;
        float health;
        Vec3 force;
        bool flinches, knockedDown;
        int liking;
    };
    // The force counts by its squared length: the push gives 4, well under 60, the throw 64. The
    // last blow takes 10 from a health of 10, and a victim that dies neither flinches nor likes
    // its attacker any less.
    for (const Case& c : {Case{"a push", 100, {0, 0, 2}, true, false, -10},
                          Case{"a throw", 100, {0, 0, 8}, false, true, -10},  // 64, over the knock-down's 60.
                          Case{"the last blow", 10, {0, 0, 2}, false, false, 0}}) {
        SCOPED_TRACE(c.what);
        const Ref<CharacterAI> victim = Person(std::string("Victim of ") + c.what, {30, 0, 0}, 31);
        SceneObject& body = victim->Object();
        const Ref<RagdollGenerater> ragdoll = body.Add<RagdollGenerater>();
        const Ref<DamageVisualization> flinch = body.Add<DamageVisualization>();
        // The two components were added after Person had run its frames, so they need their own
        // before the blow.
        RunFrames();
        body.Get<Health>()->SetHealth(c.health);
        body.Get<CharacterHealth>()->Damage(10, body.transform.Position() + Vec3{0, 1, 0.3f}, c.force, 0,
                                            bully->Object());
        // No frame runs between the blow and these checks, so flinch, fall and loss of liking must
        // all happen within the call to Damage.
        EXPECT_EQ(ragdoll->isRagDoll, c.knockedDown);
        EXPECT_EQ(flinch->IsActive(), c.flinches);
        EXPECT_EQ((*Status(*victim).Likability)[30], c.liking);
        Destroy(body);
        RunFrames();
    }
}

TEST_F(Reactions, AFighterOutOfViewTakesToItsFeetAsItAttacksUnlessItLiesKnockedDown) {
    for (const bool lying : {false, true}) {
        SCOPED_TRACE(lying ? "lying" : "standing");
        const Ref<CharacterAI> fighter = Person(lying ? "Lying" : "Standing", {60, 0, 0}, 32);
        SceneObject& body = fighter->Object();
        const Ref<RagdollGenerater> ragdoll = body.Add<RagdollGenerater>();
        // The brain has already run its first frames without this component, so the reference is
        // set by hand.
        fighter->m_RagdollGenerater = ragdoll;
        RunFrames();
        // Out of view the mover is switched off. Attacking has to bring back the mover, the
        // collider and the free physics body together.
        fighter->CharaView(false);
        ASSERT_FALSE(body.Get<CharacterMover>()->IsEnabled());
        // Only the flag is set, with no real fall. It is what must keep the body switched off and
        // frozen when the attack begins.
        ragdoll->isRagDoll = lying;
        fighter->ChangeMoveMode(MoveMode::Attack);
        EXPECT_EQ(body.Get<CharacterMover>()->IsEnabled(), !lying);
        EXPECT_EQ(body.Get<Collider>()->IsEnabled(), !lying);
        EXPECT_EQ(body.Get<PhysicsBody>()->Frozen() == Freeze::All, lying);
        Destroy(body);
        RunFrames();
    }
}

TEST_F(Reactions, EnemiesIgnoreEachOthersBlowsOnlyWithFriendlyFireOff) {
    const Ref<CharacterAI> one = Person("Thug1", {0, 0, 0}, -1);
    one->Object().tag = "Enemy";
    for (const bool friendlyFire : {false, true}) {
        const Ref<CharacterAI> other = Person(friendlyFire ? "Thug3" : "Thug2", {40, 0, 0}, -1);
        other->Object().tag = "Enemy";
        // The setting of the one who is struck decides. The attacker's own is left as it was.
        other->FriendlyFire = friendlyFire;
        Hit(*other, *one, 10);
        EXPECT_EQ(bool(other->GetAttacker()), friendlyFire);
        Destroy(other->Object());
        RunFrames();
    }
}

TEST_F(Reactions, BystandersHearOfTheBlowAndFightOrFleeByTheirOwnTemper) {
    // The blow is heard around the victim at the origin. Three bystanders stand 10 away and hear
    // it, while the last is 40 away and does not.
    const Ref<CharacterAI> bully = Person("Bully", {-60, 0, 0}, 40);
    const Ref<CharacterAI> victim = Person("Victim", {0, 0, 0}, 41);
    const Ref<CharacterAI> timid = Person("Timid", {10, 0, 0}, 42);
    const Ref<CharacterAI> hothead = Person("Hothead", {0, 0, 10}, 43);
    Arm(*hothead);
    Status(*hothead).isPersonality = Personality::Kougeki;
    const Ref<CharacterAI> fond = Person("Fond", {-10, 0, 0}, 44);
    // Armed and aggressive just like the hothead, so only the liking of 11 for ID 40, the bully,
    // can keep this one from attacking.
    Arm(*fond);
    Status(*fond).isPersonality = Personality::Kougeki;
    (*Status(*fond).Likability)[40] = 11;
    const Ref<CharacterAI> far = Person("Far", {0, 0, 40}, 45);
    Hit(*victim, *bully, 10);
    RunSeconds(0.3f);
    EXPECT_EQ(timid->isMoveMode, MoveMode::Runaway);
    EXPECT_EQ(timid->GetAttacker(), bully->Object());
    EXPECT_EQ(hothead->isMoveMode, MoveMode::Attack);
    EXPECT_EQ(hothead->isPurposeMode, PurposeMode::Attacker);
    EXPECT_EQ(fond->GetAttacker(), bully->Object()) << "it takes note";
    EXPECT_NE(fond->isMoveMode, MoveMode::Attack) << "but likes the bully too well to start on it";
    EXPECT_FALSE(far->GetAttacker()) << "beyond earshot";
}

TEST_F(Reactions, AFighterStrikesWithinReachAndChasesBeyondIt) {
    for (const float apart : {1.3f, 1.4f}) {  // Squared: 1.69 and 1.96, either side of 1.8.
        SCOPED_TRACE(apart);
        const Ref<CharacterAI> target = Person("Target" + std::to_string(apart), {100, 0, 0}, 50);
        const Ref<CharacterAI> fighter = Person("Fighter" + std::to_string(apart), {100, 0, apart}, 51);
        Arm(*fighter);
        fighter->AttackerAdd(target->Object());
        fighter->ChangeMoveMode(MoveMode::Attack);
        // One past the wait between blows, so that the single call to Attack below may strike at
        // once.
        fighter->waitcnt = fighter->AttackWait + 1;
        fighter->Attack();
        const bool struck = fighter->Object().Get<MeleeAbility>()->IsActive();
        // 1.35 only tells the two test distances apart; the reach itself is the 1.8 for the
        // squared distance.
        EXPECT_EQ(struck, apart < 1.35f);
        EXPECT_EQ(fighter->isMoveMode, struck ? MoveMode::Attack : MoveMode::Chase);
        EXPECT_EQ(fighter->m_Inventory->PrimaryName(), "Katana") << "the blade is drawn";
        Destroy(target->Object());
        Destroy(fighter->Object());
        RunFrames();
    }
}

TEST_F(Reactions, AGunWithNoRoundsLeftIsPutAwayAndTheFightGoesOnWithWhatElseThereIs) {
    struct Case {
        int rounds;
        bool katana;
        MoveMode mode;
        const char* held;
    };
    // Ten metres off: within a gun's reach, far beyond a blade's or a fist's.
    for (const Case& c : {Case{24, false, MoveMode::Attack, "Pistol"}, Case{0, false, MoveMode::Chase, ""},
                          Case{0, true, MoveMode::Chase, "Katana"}}) {
        SCOPED_TRACE(testing::Message() << c.rounds << " rounds, katana " << c.katana);
        const Ref<CharacterAI> target = Person("Target", {100, 0, 0}, 50);
        const Ref<CharacterAI> officer = Person("KeikanMan", {100, 0, 10}, 51);
        // This has to come before the pistol: Arm may create the inventory, and the lines below
        // then pick up the same one.
        if (c.katana) Arm(*officer);
        Inventory& inventory = officer->Object().Get<Inventory>() ? *officer->Object().Get<Inventory>()
                                                                  : officer->Object().Add<Inventory>();
        officer->m_Inventory = inventory;
        inventory.Add(kPistol, 1, false);
        // The gun is added without rounds, so skipping this leaves it with nothing to fire.
        if (c.rounds > 0) inventory.Add(kPistolBullet, c.rounds, false);
        inventory.Equip(kPistol.name);
        officer->AttackerAdd(target->Object());
        officer->ChangeMoveMode(MoveMode::Attack);
        officer->waitcnt = officer->AttackWait + 1;
        officer->Attack();
        // With 24 rounds the officer stands and shoots from 10 metres. Without them the gun is put
        // away in the same call, and what remains, blade or fists, does not reach that far, so the
        // fight turns into a chase.
        EXPECT_EQ(officer->isMoveMode, c.mode);
        EXPECT_EQ(officer->ShootableWeaponFlag, c.rounds > 0);
        EXPECT_EQ(inventory.PrimaryName(), c.held);
        Destroy(target->Object());
        Destroy(officer->Object());
        RunFrames();
    }
}

}  // namespace
}  // namespace kiramo
