/*
 * Starts a new game for each test, sets a trigger box or a sushi plate round the girl or the boy,
 * lets game time pass and reads back what changed: the armed action, the health, the mood, the
 * texts on screen. Contacts are noticed while the game runs, so a wait stands between placing
 * something and checking it. A trigger gets its settings before that wait, because the first
 * contact can come within it. SushiPlate builds on the same fixture and has its plate armed before
 * a test body begins.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/character_health.h"
#include "characters/controller/generic_action.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "core/hub/system_manager.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "world/actions/action_trigger.h"
#include "world/actions/eat_trigger.h"
#include "world/actions/impulse_trigger.h"
#include "world/actions/susi_eat.h"
#include "world/actions/water_guards.h"

// The small triggers that offer actions or act on whoever comes in, on the played girl and the boy who stands in the
// town unplayed, and what a sushi plate does to its eater.
namespace kiramo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Type = GenericAction::Type;

class ActionTriggers : public testing::Test {
protected:
    // Drawing is on whenever KIRAMO_SHOTS is set, even to an empty string. The game starts here,
    // before a derived fixture's constructor runs, so SushiPlate can already look up the player
    // through SystemManager::Instance.
    ActionTriggers() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    GenericAction& Action() const { return *Player().Get<GenericAction>(); }
    SceneObject& Boy() const { return *SystemManager::Instance->ChangeCharacter[0]; }
    /// Brings the boy into view: out of sight, the town's characters rest, their bodies held still.
    void LookAtTheBoy() {
        play.Place(Boy().transform.Position() + Vec3{0, 0, -4}, 0);
        play.Wait(0.2f);
    }
    /// A trigger box over `at`, on its own object.
    static SceneObject& Box(const std::string& name, const Vec3& at, float size = 1.2f) {
        // Raised by half its size, the box stands on `at` instead of being centred there: with 1.2
        // it reaches from the feet to 1.2 m above them.
        SceneObject& box = SceneObject::Create(name, at + Vec3{0, size / 2, 0});
        box.Add<Collider>(BoxShape{Vec3{size}}).SetTrigger(true);
        return box;
    }

    // Does nothing unless KIRAMO_SHOTS names a folder, so tests may call it freely in a run
    // without drawing.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }

    Playthrough play;
};

TEST_F(ActionTriggers, LeavingOneOfTwoActionTriggersDisarmsTheActionThoughTheOtherIsStillTouched) {
    const Vec3 here = Player().transform.Position();
    Box("Computer", here).Add<ActionTrigger>().atype = Type::PC;
    play.Wait(0.2f);
    // The second box is made after the first has had time to be touched, which fixes the order of
    // entry: PC is armed first, then ReadBook replaces it.
    SceneObject& books = Box("Books", here);
    books.Add<ActionTrigger>().atype = Type::ReadBook;
    play.Wait(0.2f);
    EXPECT_EQ(Action().type, Type::ReadBook) << "the later one's";
    // Ten metres takes the box clear of her while she stays inside "Computer". Its exit resets the
    // type to None, and merely standing in the other box does not arm PC again.
    books.transform.SetPosition(here + Vec3{0, 0, 10});
    play.Wait(0.2f);
    EXPECT_EQ(Action().type, Type::None);
}

TEST_F(ActionTriggers, AMachinesPushIsATinyBlowBlamedOnItsAttackerAndNothingWithoutOne) {
    LookAtTheBoy();
    SceneObject& machine = SceneObject::Create("Conveyor", Boy().transform.Position() + Vec3{3, 0, 0});
    // The harmless pass comes first, while the boy still stands where the machine was placed
    // beside him. The other pass throws him away from there.
    for (const bool attacker : {false, true}) {
        SCOPED_TRACE(attacker ? "with an attacker" : "without");
        Health& health = *Boy().Get<Health>();
        health.SetHealth(100);
        SceneObject& push = Box("Push", Boy().transform.Position());
        ImpulseTrigger& impulse = push.Add<ImpulseTrigger>();
        if (attacker) impulse.Attacker = machine;
        // Taken before the blow moves him, as the midpoint below is measured from here. With the
        // boy at x = 10 and the machine at 13, `apos.x` should be about 11.5.
        const Vec3 at = Boy().transform.Position();
        play.Wait(0.2f);
        EXPECT_NEAR(health.CurrentHealth(), attacker ? 100 - impulse.DamageAmount : 100, 1e-4f);
        if (attacker) {
            EXPECT_NEAR(impulse.apos.x, (at.x + machine.transform.Position().x) / 2, 0.5f) << "between the two";
        }
        // The box goes before the fall is followed, so that it cannot strike him again and spoil
        // the distances measured below.
        Destroy(push);
        play.Wait(0.1f);
        if (!attacker) continue;
        // A push that hard throws him over; he lies where he landed and gets up there.
        const RagdollGenerater& ragdoll = *Boy().Get<RagdollGenerater>();
        EXPECT_TRUE(ragdoll.isRagDoll) << "knocked down";
        play.Wait(CharacterHealth::kKnockDownSeconds + 1);
        EXPECT_FALSE(ragdoll.isRagDoll) << "and up again";
        const Vec3 up = Boy().transform.Position();
        EXPECT_GT(glm::distance(up, at), 1) << "pushed away";
        EXPECT_LT(glm::distance(up, at), 6) << "a few metres, not across the town";
        EXPECT_NEAR(up.y, at.y, 0.3f) << "on the ground";
    }
}

TEST_F(ActionTriggers, APoolLiftsATownspersonWhoComesInBelowItsFloor) {
    LookAtTheBoy();
    const Vec3 at = Boy().transform.Position();
    // Half a metre above his feet, so that he counts as being below the pool's floor.
    const float floor = at.y + 0.5f;
    Box("Pool", at).Add<PoolTransformUp>().py = floor;
    float highest = at.y;
    for (int frame = 0; frame < 6; ++frame) {
        play.RunFrames(1);
        // The highest point over the six frames is kept, so the lift is seen whichever frame it
        // comes in and wherever he is at the end.
        highest = std::max(highest, Boy().transform.Position().y);
    }
    EXPECT_NEAR(highest, floor, 0.05f);
}

TEST_F(ActionTriggers, ACafeDishOffersItsSeatWithTheMealAndOnceLeftLetsTheTableTakeANewOrder) {
    const Vec3 here = Player().transform.Position();
    SceneObject& seat = SceneObject::Create("kissatenisu", here + Vec3{0, 0.44f, 0});
    SitObject& chair = seat.Add<SitObject>();
    SceneObject& dish = seat.AddChild("Plate");
    SceneObject& food = dish.AddChild("HamburgSet");
    // The box is centred on the seat's height, 0.44 m above her feet, and so reaches from 0.16 m
    // below them to 1.04 m above: she is inside without moving. The trigger has to find the seat
    // two levels up, past the plate.
    food.Add<Collider>(BoxShape{Vec3{1.2f}}).SetTrigger(true);
    EatTrigger& meal = food.Add<EatTrigger>();
    meal.type = Type::EatKnifeFork;
    meal.OnSit = true;
    play.Wait(0.2f);
    EXPECT_EQ(Action().type, Type::EatKnifeFork);
    EXPECT_EQ(Action().DisableObject.Get(), &food);
    EXPECT_EQ(Player().Get<Sit>()->m_SitEventObject.Get(), &chair) << "the seat above is offered";
    play.Place(here + Vec3{0, 0, 4}, 0);
    play.Wait(0.2f);
    EXPECT_EQ(Action().type, Type::None);
    // Leaving switches the dish's own trigger off, so walking back to it would not offer the same
    // meal again.
    EXPECT_FALSE(food.Get<Collider>()->IsEnabled());
}

TEST_F(ActionTriggers, ASeatedActionSitsThePlayerDownOnTheOfferedSeatFirstAndMovingEndsIt) {
    const Vec3 here = Player().transform.Position();
    SceneObject& seat = SceneObject::Create("Stool", here + Player().transform.Forward() * 1.0f + Vec3{0, 0.44f, 0});
    SitObject& stool = seat.Add<SitObject>();
    // Lowered by the same 0.44 m that the stool is raised, the sitting point lies at the level of
    // the floor she stands on.
    stool.SitPosition = seat.AddChild("SitPosition", {0, -0.44f, 0}).transform;
    Sit& sit = *Player().Get<Sit>();
    // The seat is offered by hand, with no trigger involved. The seat, the `Sit` flag and the type
    // must be in place before the start, which turns to the seat first.
    sit.SetSitObject(stool);
    Action().Sit = true;
    Action().type = Type::ReadBook;
    ASSERT_TRUE(Player().Get<CharacterMover>()->TryStartAbility(Action()));
    EXPECT_TRUE(sit.IsActive()) << "sat down first";
    EXPECT_TRUE(Action().StopOnMove);
    // Long enough for sitting down to be over, so that the action itself is what the stick then
    // interrupts.
    play.Wait(3);
    EXPECT_TRUE(Action().IsActive());
    play.Stick({-1, 0}, 0.3f);
    play.Wait(0.3f);
    EXPECT_FALSE(Action().IsActive()) << "sideways ends it";
}

/// Sushi on the counter before the player, and the plate-holder's trigger round it.
class SushiPlate : public ActionTriggers {
protected:
    // The wait lets the trigger arm EatSushi, so the tests can press the button at once.
    SushiPlate() {
        const Vec3 here = Player().transform.Position();
        sushi = SceneObject::Create("Sushi", here + Player().transform.Forward() * 0.5f + Vec3{0, 0.8f, 0});
        Box("SusiPosition", here).Add<SusiEatTrigger>().SushiObj = sushi;
        play.Wait(0.2f);
    }

    Ref<SceneObject> sushi;
};

TEST_F(SushiPlate, AGoodPlateIsEatenByTheButtonAndHealsAndCheers) {
    EXPECT_EQ(Action().type, Type::EatSushi);
    EXPECT_THAT(play.Texts(), Contains("Action: Eat"));
    CharacterStatus& status = *Player().Get<CharacterStatus>();
    // The kind of plate is set directly on the status, and before the button is pressed, since the
    // outcome of the meal depends on it.
    status.Event_EatType = SusiEatType::Jou;
    Health& health = *Player().Get<Health>();
    // A low start leaves room for the whole gain: 10 and 80 make the 90 expected below.
    health.SetHealth(10);
    const int mood = status.isMood;
    play.Tap("Action");
    // The checks follow the meal in time: after 0.8 s the motion runs and the sushi is gone, by
    // 2.3 s health and mood have risen, and by 3.8 s the action has ended.
    play.Wait(0.8f);
    Shot("sushi");
    EXPECT_EQ(Action().StateFor(AnimationLayer::UpperBody), "Eat");
    EXPECT_FALSE(sushi->IsActiveSelf()) << "taken from the board";
    play.Wait(1.5f);
    EXPECT_EQ(health.CurrentHealth(), 90);
    EXPECT_EQ(status.isMood, mood + 6);
    EXPECT_THAT(play.Texts(), Contains(HasSubstr("Delicious!")));
    play.Wait(1.5f);
    EXPECT_FALSE(Action().IsActive()) << "the motion's end ends the meal";
}

TEST_F(SushiPlate, AFishBonePlateMakesTheEaterChokeBeforeItHealsALittle) {
    CharacterStatus& status = *Player().Get<CharacterStatus>();
    status.Event_EatType = SusiEatType::SakanaHone;
    Health& health = *Player().Get<Health>();
    health.SetHealth(50);
    play.Tap("Action");
    // At 2.2 s she is choking and the health is still 50; three seconds later the fit is over and
    // 10 has been added.
    play.Wait(2.2f);
    Shot("fish-bone");
    EXPECT_EQ(Player().Get<GenericAnime>()->upperBodyState, "Agony");
    EXPECT_EQ(health.CurrentHealth(), 50);
    play.Wait(3);
    EXPECT_EQ(health.CurrentHealth(), 60);
    EXPECT_THAT(play.Texts(), Contains(HasSubstr("Whew!")));
    EXPECT_FALSE(Player().Get<GenericAnime>()->IsActive());
}

}  // namespace
}  // namespace kiramo
