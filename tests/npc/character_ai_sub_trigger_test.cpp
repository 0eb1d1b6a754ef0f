/*
 * Moves a second body, or the character itself, through the sensing rings and a walk-stop area,
 * then checks how the brain reacts. The fixture puts the rings on the character and starts it in
 * Goto, so a mode that is still Goto means the brain took no notice. Visitors are placed first and
 * moved afterwards, and frames run after each move before anything is checked. A ring that is
 * switched off has already been used up.
 */
#include "npc/character_ai_sub_trigger.h"

#include "brain_fixture.h"
#include "characters/character_status.h"
#include "content/town/days/sensing_rings.h"
#include "core/game_layers.h"

namespace kiramo {
namespace {

class SensingRings : public BrainTest {
protected:
    SensingRings() {
        TownParts::SetUpSensingRingLayer();
        // Done before the rings are added: they are descendants of the body and would otherwise be
        // put on the player layer along with it.
        body->SetLayerWithChildren(GameLayers::kPlayer);
        TownParts::AddSensingRings(*body);
        brain->isMoveMode = MoveMode::Goto;
        RunFrames(2);
    }

    /// Someone with a body of their own, `apart` metres east of the character.
    Ref<SceneObject> Visitor(const std::string& tag, float apart) {
        SceneObject& visitor = SceneObject::Create("Visitor_" + tag, {apart, 0, 0});
        visitor.tag = tag;
        visitor.SetLayer(GameLayers::kPlayer);
        visitor.Add<CharacterMover>();
        RunFrames(2);
        return visitor;
    }
    void MoveTo(const Ref<SceneObject>& visitor, float apart) {
        visitor->Get<CharacterMover>()->SetPosition({apart, 0, 0});
        // Entering and leaving are noticed while frames run, so a check straight after the move
        // would still see the old state.
        RunFrames(3);
    }
    bool RingOn(const char* name) const { return body->FindDescendant(name)->IsActiveSelf(); }
};

TEST_F(SensingRings, TheControlledCharacterComingNearAnEnemyIsAttackedAndEachRingHearsOfItOnce) {
    body->tag = "Enemy";
    brain->isPurposeMode = CharacterAI::PurposeMode::Attacker;
    const Ref<SceneObject> player = Visitor("Player", 30);
    EXPECT_TRUE(RingOn("SubTriggerMiddle"));
    MoveTo(player, 4);  // Inside the middle ring, outside the small one.
    EXPECT_EQ(brain->isMoveMode, MoveMode::Attack);
    EXPECT_EQ(brain->Agent_Target, Ref<Transform>(player->transform));
    EXPECT_FALSE(brain->Patrol);
    EXPECT_FALSE(RingOn("SubTriggerMiddle"));
    EXPECT_FALSE(RingOn("SubTriggerBig"));
    EXPECT_TRUE(RingOn("SubTriggerSmall"));
}

TEST_F(SensingRings, AnEnemyLetsThePlayerByAtTheEdgeOfItsRingsAndOnAnotherFloor) {
    body->tag = "Enemy";
    brain->isPurposeMode = CharacterAI::PurposeMode::Attacker;
    const Ref<SceneObject> player = Visitor("Player", 30);
    MoveTo(player, 10);  // Inside the edge ring, outside the notice ring.
    EXPECT_EQ(brain->isMoveMode, MoveMode::Goto) << "the edge ring tells the brain nothing of who comes in";
    // On the flat, 3 is nearer than the 4 that starts an attack in the test above, so it is the
    // height that keeps the enemy calm.
    player->Get<CharacterMover>()->SetPosition({3, 4, 0});  // On the floor above.
    RunFrames(3);
    EXPECT_EQ(brain->isMoveMode, MoveMode::Goto);
    EXPECT_TRUE(RingOn("SubTriggerMiddle"));
}

TEST_F(SensingRings, AStudentIsNotTurnedOnByThePlayerNorAnyRingByAnotherCharacter) {
    const Ref<SceneObject> classmate = Visitor("Character 1", 30);
    MoveTo(classmate, 1);
    EXPECT_TRUE(RingOn("SubTriggerSmall"));
    EXPECT_TRUE(RingOn("SubTriggerMiddle"));
    EXPECT_EQ(brain->isMoveMode, MoveMode::Goto);

    // The classmate is still standing at 1 with the rings on, so their going off below is the
    // player's doing.
    const Ref<SceneObject> player = Visitor("Player", 30);
    MoveTo(player, 1);
    EXPECT_EQ(brain->isMoveMode, MoveMode::Goto);
    EXPECT_FALSE(RingOn("SubTriggerSmall"));
    EXPECT_FALSE(RingOn("SubTriggerMiddle"));
}

TEST_F(SensingRings, SomeoneLeavingTheBigRingSendsACharacterShownOnlyWhileSeenAway) {
    const Ref<CharacterStatus> status = body->Add<CharacterStatus>();
    brain->m_CharacterStatus = status;
    const Ref<SceneObject> classmate = Visitor("Character 1", 10);
    MoveTo(classmate, 12);
    EXPECT_TRUE(body->IsActiveSelf()) << "a character shown always stays";
    status->ActiveOnVisible = true;
    // Back inside first, since someone has to be in the ring before they can leave it again.
    MoveTo(classmate, 10);
    MoveTo(classmate, 40);
    EXPECT_FALSE(body->IsActiveSelf());
}

TEST_F(SensingRings, AWalkStopAreaHoldsAWalkerButNotAChaserAndLetsGoOnLeaving) {
    SceneObject& area = SceneObject::Create("Crossing", {0, 1, 0});
    area.tag = "WalkStop";
    area.Add<Collider>(BoxShape{{2, 2, 2}}).SetTrigger(true);
    RunFrames(2);
    EXPECT_TRUE(brain->WalkStop);
    body->Get<CharacterMover>()->SetPosition({10, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(brain->WalkStop);

    // Set before the body goes back in, so that the area is entered by a chaser. The flag is
    // already false here, so the check shows that it is not set.
    brain->isMoveMode = MoveMode::Chase;
    body->Get<CharacterMover>()->SetPosition({0, 0, 0});
    RunFrames(3);
    EXPECT_FALSE(brain->WalkStop);
}

}  // namespace
}  // namespace kiramo
