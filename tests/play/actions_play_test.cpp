/*
 * Runs a new game for each test, drives it with stick pushes and button taps, and reads the
 * outcome back from the player's components. Tests of things in the town place the player within
 * reach, wait for the game to notice, then use the button or the stick. The later tests of the
 * rules arm GenericAction by setting its type themselves and start it through CharacterMover. The
 * waits are part of the steps: offers, poses and endings need game time to come about before they
 * can be checked.
 */
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/generic_action.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/controller/sleep.h"
#include "content/props/prop.h"
#include "content/town/town.h"
#include "conversation/item_sub.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/audio/sound_source.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "vehicles/jet_pack/fly.h"
#include "world/actions/eat_trigger.h"

// The things to use in the town, done by the "Action" button: the gym's dumbbells, the library's books, the piano,
// the computers, a bed at home and the park's slide; and the rules of the action itself, on the played girl. With
// KIRAMO_SHOTS set to a folder, each action is also written there as a picture to look at.
namespace kiramo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Type = GenericAction::Type;

// Returns the first match, with objects that are switched off searched too. Without a match the
// Ref is empty, so callers assert on it before they dereference it.
template <class T>
Ref<T> Named(std::string_view name) {
    for (const Ref<T>& found : FindAll<T>(Search::IncludeInactive))
        if (found->Object().name == name) return found;
    return {};
}

class ActionsPlay : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so strength, health and tiredness never carry over
    // from one test to another. Drawing is switched on only when pictures are asked for.
    ActionsPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) { play.NewGame(); }

    // Looked up afresh on each call, and valid only once NewGame has put a character in the hub;
    // the accessors below all go through it.
    SceneObject& Player() const { return *SystemManager::Instance->m_Character; }
    GenericAction& Action() const { return *Player().Get<GenericAction>(); }
    CharacterStatus& Status() const { return *Player().Get<CharacterStatus>(); }
    Health& Life() const { return *Player().Get<Health>(); }
    CharacterMover& Mover() const { return *Player().Get<CharacterMover>(); }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("KIRAMO_SHOTS")) play.Shot(std::string(folder) + "/" + name + ".png");
    }
    /// Beside the seat, facing the way it faces, within reach of its trigger.
    void StandBy(const SitObject& seat) {
        const Transform& at = seat.GetTransform();
        // Taking off kSeatHeight brings the spot from the seat's height down to where the feet go.
        play.Place(at.Position() + at.Right() * 0.6f - Vec3{0, Props::kSeatHeight, 0}, YawOf(at.Forward()));
        play.Wait(0.5f);
    }
    // Leaves the player fully seated, not just on the way down: after three seconds isSat must
    // hold. The actions offered to a seated player are checked only after this.
    void SitDownBy(const SitObject& seat) {
        StandBy(seat);
        EXPECT_THAT(play.Texts(), Contains("Action: Sit down"));
        play.Tap("Action");
        play.Wait(3);
        ASSERT_TRUE(Player().Get<Sit>()->isSat);
    }
    // A short pull back on the stick is what leaves a seat. Whatever was being done in the seat
    // may end with it, which the callers check for themselves.
    void StandUp() {
        play.Stick({0, -1}, 0.3f);
        play.Wait(0.5f);
        EXPECT_FALSE(Player().Get<Sit>()->IsActive());
    }
    /// The stick takes the player away again.
    void ExpectMovesAgain() {
        // Only the distance covered counts, not its direction. The check fails if an action has
        // ended but still holds the player in place.
        const Vec3 before = Player().transform.Position();
        play.Stick({0, -0.6f}, 1);
        EXPECT_GT(glm::distance(before, Player().transform.Position()), 0.2f) << "the player moves again";
    }

    Playthrough play;
};

TEST_F(ActionsPlay, DumbbellsRaiseArmStrengthAndFromTheFourthLiftTireThePlayer) {
    // At the near end of the gym's mat, facing the pair at its far end.
    const Vec3 mat{33.3f, 0.05f, 144.2f};
    // Read once before the loop, so the gains add up: after the third lift the strength must be
    // this value plus 3.
    const float arm = Status().ArmStrength;
    for (int lift = 1; lift <= 4; ++lift) {
        SCOPED_TRACE(lift);
        // Needed on every lap, as each one ends with the player moved 3 off the mat.
        play.Place(mat, 90);
        play.Wait(0.4f);
        ASSERT_THAT(play.Texts(), Contains("Action: Lift the dumbbells"));
        // The town's spare dumbbell has come from the boy's room to lie beside the gym's own as the mat came in sight.
        const Ref<SceneObject> spare = FindByName("HideDanberu", Search::IncludeInactive);
        const Ref<SceneObject> place = FindByName("DanberuPosKickBoxing", Search::IncludeInactive);
        ASSERT_TRUE(spare && place);
        EXPECT_LT(glm::distance(spare->transform.Position(), place->transform.Position()), 0.01f);
        play.Tap("Action");
        play.Wait(1);
        EXPECT_TRUE(Action().IsActive());
        EXPECT_FALSE(spare->IsActiveSelf()) << "taken up with the other";
        EXPECT_EQ(Action().StateFor(AnimationLayer::UpperBody), "danbel");
        // A reference to the player's own list, which the second tap empties, so what is held has
        // to be checked before that tap.
        const std::vector<Ref<SceneObject>>& held = Player().Get<CharacterAI>()->WillDestoryObj;
        ASSERT_EQ(held.size(), 2u) << "a dumbbell in each hand";
        for (const Ref<SceneObject>& dumbbell : held)
            EXPECT_THAT(dumbbell->Parent()->name, testing::AnyOf(HasSubstr("Hand"), HasSubstr("wrist"))) << "in a hand";
        EXPECT_EQ(Status().ArmStrength, arm + static_cast<float>(lift));
        EXPECT_THAT(play.Texts(), Contains(HasSubstr("Arm strength 1 UP!!")));
        // The first three lifts cost nothing and the fourth takes 20, yet the fourth still adds
        // its point of arm strength.
        EXPECT_EQ(Life().CurrentHealth(), lift < 4 ? 100 : 80);
        if (lift == 4) {
            EXPECT_THAT(play.Texts(), Contains(HasSubstr("I'm worn out!!")));
            Shot("dumbbells");
        }
        play.Tap("Action");
        play.Wait(0.3f);
        EXPECT_FALSE(Action().IsActive()) << "pressed again, it ends";
        EXPECT_TRUE(Player().Get<CharacterAI>()->WillDestoryObj.empty()) << "put down again";
        // Off the mat and back, for the trigger to offer the dumbbells again.
        play.Place(mat + Vec3{0, 0, 3}, 90);
        play.Wait(0.3f);
    }
    ExpectMovesAgain();
}

TEST_F(ActionsPlay, SquatsOnTheGymsSecondMatRaiseLegStrengthUntilStopped) {
    const Vec3 mat{34.0f, 0.05f, 149.8f};
    const float legs = Status().LegStrength;
    play.Place(mat, 90);
    play.Wait(0.4f);
    ASSERT_THAT(play.Texts(), Contains("Action: Squats"));
    play.Tap("Action");
    play.Wait(1);
    EXPECT_TRUE(Action().IsActive());
    EXPECT_EQ(Action().StateFor(AnimationLayer::UpperBody), "squat_otoko");
    EXPECT_EQ(Status().LegStrength, legs + 1);
    EXPECT_THAT(play.Texts(), Contains(HasSubstr("Leg strength 1 UP!!")));
    // Four seconds after the tap in all, so a squat that ended by itself after one round would be
    // caught here.
    play.Wait(3);
    EXPECT_TRUE(Action().IsActive()) << "squats go on until stopped";
    Shot("squats");
    play.Tap("Action");
    play.Wait(0.3f);
    EXPECT_FALSE(Action().IsActive());
    ExpectMovesAgain();
}

TEST_F(ActionsPlay, OnTheJetPackNoSeatIsTakenUntilSheLands) {
    // A classroom chair, which is taken by walking up to it rather than handed over by a trigger: from behind it,
    // facing the way it faces.
    Ref<SitObject> seat;
    // Matches the end of the name only, since the full name has more in front of it.
    for (const Ref<SitObject>& found : FindAll<SitObject>())
        if (found->Object().name.ends_with("Classroom 1-1/Seat 06")) seat = found;
    ASSERT_TRUE(seat);
    const Transform& at = seat->GetTransform();
    play.Place(at.Position() - at.Forward() * 0.7f - Vec3{0, Props::kSeatHeight, 0}, YawOf(at.Forward()));
    play.Wait(0.5f);
    // Shows that the seat could be taken from here on the ground; without this, the refusal in the
    // air below would prove nothing.
    ASSERT_THAT(play.Texts(), Contains("Action: Sit down")) << "the chair is within reach";
    play.Tap("JetPack");
    play.Wait(0.6f);
    const Ref<Fly> flight = Player().Get<Fly>();
    ASSERT_TRUE(flight && flight->IsActive());
    play.Tap("Action");
    // Long enough for sitting down to have begun if it were going to, so the check does not pass
    // merely by coming too early.
    play.Wait(1);
    EXPECT_FALSE(Player().Get<Sit>()->IsActive()) << "no sitting down in mid-air";
    EXPECT_TRUE(flight->IsActive());
}

TEST_F(ActionsPlay, ReadingAtTheLibrarySeatedRaisesIntelligenceAndStandingUpEndsIt) {
    const Ref<SitObject> seat = Named<SitObject>("School/Library/Seat 01");
    ASSERT_TRUE(seat);
    const float intelligence = Status().Intelligence;
    SitDownBy(*seat);
    // Once she is seated, the same button offers what the seat is for instead of sitting down.
    EXPECT_THAT(play.Texts(), Contains("Action: Read a book"));
    play.Tap("Action");
    play.Wait(1);
    EXPECT_TRUE(Action().IsActive());
    EXPECT_EQ(Action().StateFor(AnimationLayer::UpperBody), "ReadBook");
    EXPECT_EQ(Status().Intelligence, intelligence + 1);
    EXPECT_THAT(play.Texts(), Contains(HasSubstr("Intelligence 1 UP!!")));
    Shot("reading");
    // Pulling back stands up and ends it.
    StandUp();
    EXPECT_FALSE(Action().IsActive());
    // The type is cleared along with the action, so nothing stays armed for the next press.
    EXPECT_EQ(Action().type, Type::None);
    ExpectMovesAgain();
}

TEST_F(ActionsPlay, ThePianoPlaysItsTuneUntilThePlayerStandsUp) {
    const Ref<SitObject> bench = Named<SitObject>("School/Music/Piano/Seat");
    ASSERT_TRUE(bench);
    // Looks through the sound sources of the whole scene, so it need not know which object plays
    // the tune. A source may have no sound, hence the test before its name is read.
    const auto tunePlaying = [] {
        for (const Ref<SoundSource>& source : FindAll<SoundSource>())
            if (source->IsPlaying() && source->sound && source->sound->name == GenericAction::kPianoSound) return true;
        return false;
    };
    SitDownBy(*bench);
    EXPECT_THAT(play.Texts(), Contains("Action: Play the piano"));
    // Silent before the tap, so the tune heard afterwards must come from the action.
    EXPECT_FALSE(tunePlaying());
    play.Tap("Action");
    play.Wait(1);
    EXPECT_EQ(Action().StateFor(AnimationLayer::UpperBody), "piano02");
    EXPECT_TRUE(tunePlaying());
    Shot("piano");
    StandUp();
    play.Wait(0.2f);
    EXPECT_FALSE(tunePlaying()) << "the tune stops with the playing";
    ExpectMovesAgain();
}

TEST_F(ActionsPlay, AComputerIsUsedSeatedAndLeftByTheButton) {
    const Ref<SitObject> seat = Named<SitObject>("School/Computer/Seat 01");
    ASSERT_TRUE(seat);
    SitDownBy(*seat);
    EXPECT_THAT(play.Texts(), Contains(std::string("Action: Use the computer")));
    play.Tap("Action");
    play.Wait(1);
    EXPECT_EQ(Action().StateFor(AnimationLayer::UpperBody), "pc01");
    Shot("computer");
    // Here the button ends only the action; the seat is a separate ability that stays active, so
    // StandUp is still needed before she can walk.
    play.Tap("Action");
    play.Wait(0.3f);
    EXPECT_FALSE(Action().IsActive());
    EXPECT_TRUE(Player().Get<Sit>()->IsActive()) << "still seated";
    StandUp();
    ExpectMovesAgain();
}

TEST_F(ActionsPlay, ABedAtHomeIsLainOnByTheButtonAndLeftByPullingBack) {
    const Ref<SleepObject> bed = Named<SleepObject>("Girl's home/Bed");
    ASSERT_TRUE(bed);
    const Transform& at = bed->GetTransform();
    // Stands to the bed's right and faces back along that same line, toward the bed.
    play.Place(at.Position() + at.Right() * 1.2f, YawOf(-at.Right()));
    play.Wait(0.5f);
    EXPECT_THAT(play.Texts(), Contains("Action: Lie down"));
    play.Tap("Action");
    play.Wait(3);
    const Sleep& sleep = *Player().Get<Sleep>();
    EXPECT_TRUE(sleep.IsActive());
    EXPECT_TRUE(sleep.SleepOnFlag);
    Shot("bed");
    play.Stick({0, -1}, 0.3f);
    play.Wait(0.5f);
    EXPECT_FALSE(sleep.IsActive());
    ExpectMovesAgain();
}

TEST_F(ActionsPlay, WalkingIntoTheSlidesLadderSlidesThePlayerDownItsChuteAndFlyingInLandsHerFirst) {
    const Spots& spots = FindFirst<TownSpots>()->spots;
    const Spot foot = spots.At("Park/Slide/Use");
    const Spot deck = spots.At("Park/Slide/Seat");
    for (const bool flying : {false, true}) {
        SCOPED_TRACE(flying ? "flying in" : "walking in");
        // Starts 1.5 short of the ladder's foot, facing it, so that pushing the stick forward
        // leads into it.
        play.Place(foot.position - foot.Forward() * 1.5f, foot.yaw);
        play.Wait(0.3f);
        if (flying) {
            // Off the ground on the jet pack, low enough to come in at the ladder's foot.
            play.Tap("JetPack");
            play.Wait(0.2f);
            ASSERT_TRUE(Player().Get<Fly>()->IsActive());
        }
        // Up to the ladder's foot, slower in the air than on foot.
        for (float t = 0; t < 4 && !Player().Get<GenericAnime>()->IsActive(); t += 0.2f) play.Stick({0, 0.5f}, 0.2f);
        // The pushes stop as soon as the slide takes hold, or after 4 seconds without it, in which
        // case the next check fails.
        play.Wait(0.5f);
        EXPECT_TRUE(Player().Get<GenericAnime>()->IsActive()) << "sliding";
        EXPECT_FALSE(Player().Get<Fly>()->IsActive()) << "on the slide, not in the air";
        if (!flying) Shot("slide");
        play.Wait(2.5f);
        const Vec3 end = Player().transform.Position();
        // Measures only the way gone along the chute's direction from the deck; drifting sideways
        // adds nothing.
        EXPECT_GT(glm::dot(end - deck.position, deck.Forward()), 2.5f) << "down the chute";
        EXPECT_LT(end.y, deck.position.y - 0.8f);
        EXPECT_FALSE(Player().Get<GenericAnime>()->IsActive());
        ExpectMovesAgain();
    }
}

TEST_F(ActionsPlay, TrainingGainsLessEachTimeAndCostsHealthNeverBelowOne) {
    // Health and count are set before the squat. healthAfter is the value expected afterwards,
    // while gain is added to the leg strength the case began with.
    struct Case {
        float health;
        int count;
        float healthAfter;
        float gain;
    };
    // Rested at full health; tired at 8; spent at 12; low health costs what is left over 1; at exactly 21, nothing.
    for (const Case& c : {Case{100, 5, 100, 1}, Case{100, 8, 80, 1}, Case{100, 12, 80, 0}, Case{15, 5, 15, 0},
                          Case{15, 8, 9, 0}, Case{21, 8, 21, 0}, Case{25, 9, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << c.health << " at " << c.count);
        Life().SetHealth(c.health);
        Action().LifeLegCnt = c.count;
        // Read again for each case, because strength gained in earlier cases stays; health and
        // count are overwritten instead.
        const float legs = Status().LegStrength;
        Action().type = Type::Squat;
        ASSERT_TRUE(Mover().TryStartAbility(Action()));
        // Checked with no wait in between: cost, gain and count are all settled as the ability
        // starts. For 25 at 9 that means health 5, one more leg strength and a count of 10.
        EXPECT_EQ(Life().CurrentHealth(), c.healthAfter);
        EXPECT_EQ(Status().LegStrength, legs + c.gain);
        // The count rises even when nothing is gained, as for 100 at 12, which goes to 13.
        EXPECT_EQ(Action().LifeLegCnt, c.count + 1);
        if (c.count == 5 && c.health == 100) {
            play.Wait(1);
            Shot("squat");
        }
        Mover().TryStopAbility(Action());
        play.Wait(0.1f);
    }
    Action().ResetTired();
    EXPECT_EQ(Action().LifeLegCnt, GenericAction::kRestedCount);
}

TEST_F(ActionsPlay, AMealASeatOffersWithNoDishPlaysWithoutOneAndNothingArmedNeverStarts) {
    EXPECT_FALSE(Mover().TryStartAbility(Action())) << "nothing armed";
    for (const Type meal : {Type::Eat, Type::EatFork, Type::DrinkCup, Type::EatHand}) {
        Action().type = meal;
        ASSERT_TRUE(Mover().TryStartAbility(Action()));
        // Each kind of meal must name a pose for the upper body even though no dish was given in
        // DisableObject.
        EXPECT_NE(Action().StateFor(AnimationLayer::UpperBody), "");
        play.Wait(0.2f);
        Mover().TryStopAbility(Action());
        play.Wait(0.1f);
        EXPECT_EQ(Action().type, Type::None);
    }
    // While a generic animation plays, it waits.
    Mover().TryStartGenericAnime("", "TalkArmUp", false, false, false);
    Action().type = Type::Eat;
    // A meal is armed here, so the refusal comes from the animation being played and not from an
    // empty type.
    EXPECT_FALSE(Action().CanStart());
}

TEST_F(ActionsPlay, ACoveredDrinkEmptiesAndGoesAtTheEndAnUncoveredOneIsPutAwayAtOnce) {
    const auto cup = [&](bool covered) -> SceneObject& {
        SceneObject& drink = SceneObject::Create(covered ? "Coffee cup" : "Juice", Player().transform.Position());
        drink.Add<Collider>(BoxShape{Vec3{0.1f}});
        ItemSub& item = drink.Add<ItemSub>();
        item.Recovery = 30;
        drink.AddChild("Coffee");
        // This reference alone makes the drink a covered one for the action; the object names
        // differ only for reading.
        if (covered) item.CoverObj = drink.AddChild("CoverObj");
        return drink;
    };
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered ? "covered" : "uncovered");
        SceneObject& drink = cup(covered);
        // Turns empty when the cup is destroyed, whereas the plain reference `drink` must not be
        // touched after that. The last check therefore asks this one.
        const Ref<SceneObject> kept = drink;
        Life().SetHealth(50);
        Action().type = Type::DrinkCup;
        Action().DisableObject = drink;
        ASSERT_TRUE(Mover().TryStartAbility(Action()));
        // 50 and the 30 of Recovery make 80, given at the start of the drink rather than at its
        // end.
        EXPECT_EQ(Life().CurrentHealth(), 80) << "healed by what it gives back";
        EXPECT_EQ(drink.IsActiveSelf(), covered);
        if (covered) {
            EXPECT_FALSE(drink.FindChild("Coffee")->IsActiveSelf()) << "emptied";
            EXPECT_FALSE(drink.Get<Collider>()->IsEnabled());
        }
        EXPECT_TRUE(Action().StopOnMove);
        play.Tap("Action");
        play.Wait(0.3f);
        EXPECT_FALSE(Action().IsActive());
        EXPECT_EQ(static_cast<bool>(kept), !covered) << "a covered cup is cleared away";
    }
}

TEST_F(ActionsPlay, ADishsEatTriggerOffersItWhileThePlayerStandsAtIt) {
    const Vec3 here = Player().transform.Position();
    SceneObject& dish = SceneObject::Create("Dish", here + Vec3{0, 0.5f, 0});
    // A trigger, so that the player can stand inside the box instead of being pushed out of it.
    dish.Add<Collider>(BoxShape{Vec3{1.0f}}).SetTrigger(true);
    dish.Add<EatTrigger>().type = Type::EatFork;
    play.Wait(0.3f);
    // Merely standing there arms the action: the trigger fills in the type, the rule for ending
    // and the dish itself, with no button pressed.
    EXPECT_EQ(Action().type, Type::EatFork);
    EXPECT_TRUE(Action().StopOnSitEnd);
    EXPECT_EQ(Action().DisableObject.Get(), &dish);
    EXPECT_THAT(play.Texts(), Contains("Action: Eat"));
    play.Place(here + Vec3{0, 0, 4}, 0);
    play.Wait(0.3f);
    // Walking off takes back both the type and the dish, so a later press cannot eat from a
    // distance.
    EXPECT_EQ(Action().type, Type::None);
    EXPECT_FALSE(Action().DisableObject);
    EXPECT_THAT(play.Texts(), Not(Contains("Action: Eat")));
}

}  // namespace
}  // namespace kiramo
