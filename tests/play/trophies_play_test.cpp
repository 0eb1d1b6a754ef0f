#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "characters/student_manager/student_manager.h"
#include "content/town/town.h"
#include "conversation/weapons/weapon_pickup.h"
#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "core/trophies/canvas_trophy_manager.h"
#include "core/trophies/canvas_trophy_message_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "play/playthrough.h"
#include "support/town_people.h"
#include "support/town_steps.h"
#include "world/events/beach_party.h"
#include "world/events/building_break.h"
#include "world/events/chapel_event_manager.h"
#include "world/events/honeo_manager.h"
#include "world/events/moth_swarm.h"
#include "world/events/sentai_manager.h"
#include "world/events/ufo_manager.h"
#include "world/events/waterway_skeletons.h"
#include "world/events/yakuza_event_manager.h"
#include "world/lessons/kateika_manager.h"
#include "world/minigames/mochi_collection.h"
#include "world/shows/teddy_show.h"

// Every trophy of the game earned as a player earns it: one row for each, saying what to do, played through the
// taps, the stick and the keys, with no short cut but putting the player somewhere and setting the clock. Each row
// checks that its trophy came with its toast, and that nothing else came on the way. The rows share a game where the
// day leads from one to the next, and each game ends with its trophies on the trophy list.
namespace kiramo {
namespace {

using namespace TownSteps;
using Trophies = std::set<Trophy::ID>;

/// The games that the rows share, each started new.
enum class Game { SchoolDay, Fairground, Town, Evenings, Fights, Popularity, Friendships };

std::string GameName(const testing::TestParamInfo<Game>& info) {
    static constexpr const char* kNames[] = {"SchoolDay", "Fairground", "Town",       "Evenings",
                                             "Fights",    "Popularity", "Friendships"};
    return kNames[static_cast<int>(info.param)];
}

bool Earned(Trophy::ID trophy) {
    return TrophyManager::Instance()->MissionCheck(trophy);
}

Trophies EarnedNow() {
    Trophies earned;
    for (const Trophy& trophy : TrophyManager::Instance()->trophys)
        if (trophy.Clear) earned.insert(trophy.tID);
    return earned;
}

/// Their names, in the order of their IDs, for a message.
std::string Names(const Trophies& trophies) {
    std::string names;
    for (const Trophy::ID trophy : trophies) names += (names.empty() ? "" : ", ") + std::string(Trophy::NameOf(trophy));
    return names;
}

/// What the trophy toast said last.
std::string ToastSaid() {
    const Ref<CanvasTrophyMessageManager> toast = CanvasTrophyMessageManager::Instance();
    return toast && toast->textMes ? toast->textMes->text : std::string{};
}

const Spot& SpotAt(const std::string& name) {
    return FindFirst<TownSpots>()->spots.At(name);
}

Ref<SitObject> SeatNamed(const std::string& name) {
    for (const Ref<SitObject>& seat : FindAll<SitObject>())
        if (seat->Object().name == name) return seat;
    return {};
}

/// Waits in steps of `step` seconds until the trophy is earned, at most `seconds`.
bool WaitForTrophy(Playthrough& play, Trophy::ID trophy, float seconds, float step = 0.5f) {
    for (float waited = 0; waited < seconds && !Earned(trophy); waited += step) play.Wait(step);
    return Earned(trophy);
}

/// Sits down by Action on a free pupil's seat of the school's room of that name, trying the next free one from the
/// back when the way to it is blocked. Whether she sat.
bool SitInTheRoom(Playthrough& play, const std::string& room) {
    std::vector<Ref<SitObject>> free;
    for (const Ref<SitObject>& seat : FindAll<SitObject>())
        if (seat->Object().name.starts_with("School/" + room + "/Seat") && seat->CanSit()) free.push_back(seat);
    for (auto seat = free.rbegin(); seat != free.rend() && seat - free.rbegin() < 3; ++seat) {
        if (!(*seat)->CanSit()) continue;
        if (SitOnFromBehind(play, **seat)) return true;
        StandUp(play);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// A school day, played as the girl of class 1-1.

/// Seated in her classroom as the homeroom teacher comes in at 8:10 and looks over the class.
void SitInForTheRegister(Playthrough& play) {
    const Spot door = SpotAt("School/Classroom 1-1/Door 1/Outside");
    play.Place(door.position, door.yaw);
    play.SetClock(8, 8);
    play.Wait(0.5f);
    ASSERT_TRUE(SitInTheRoom(play, "Classroom 1-1"));
    WaitForTrophy(play, Trophy::ID::SitMySeat, 90);
    StandUp(play);
}

/// Goes to her classroom when the lesson's notice shows, and sits down once its teacher teaches.
void SitInALesson(Playthrough& play, int hour, const char* timeText, const Ref<SceneObject>& teacher) {
    const Spot door = SpotAt("School/Classroom 1-1/Door 1/Outside");
    play.Place(door.position, door.yaw);
    ASSERT_TRUE(NoticeShows(play, hour, 40, timeText));
    ASSERT_TRUE(Teaching(play, *teacher));
    ASSERT_TRUE(SitInTheRoom(play, "Classroom 1-1"));
    play.Wait(0.5f);
    StandUp(play);
}
void SitInJapanese(Playthrough& play) {
    SitInALesson(play, 8, "8:40-9:30", StudentManager::Instance->Teacher_Kokugo);
}
void SitInEnglish(Playthrough& play) {
    SitInALesson(play, 9, "9:40-10:30", StudentManager::Instance->Teacher_Eigo);
}

/// On the grass east of the track's east bend, facing it.
const Vec3 kEastOfTheTrack{212, 0.1f, 269};
/// Before the west stair up onto the gym's stage, facing it.
const Vec3 kBeforeTheStage{32.1f, 0.1f, 179.5f};

void RunTheMarathonInGymKit(Playthrough& play) {
    ASSERT_TRUE(NoticeShows(play, 10, 40, "10:40-11:30"));
    ChangeAt(play, "Changing booth Gym kit", {0, 0, 2.6f});
    play.Place(kEastOfTheTrack, -90);
    play.Stick({0, 1}, 2.5f);
}

void DanceOnTheGymStageInBallet(Playthrough& play) {
    ASSERT_TRUE(NoticeShows(play, 11, 40, "11:40-12:30"));
    ChangeAt(play, "Changing booth Ballet", {0, 0, 2.6f});
    play.Place(kBeforeTheStage, 0);
    play.Stick({0, 1}, 3.5f);
}

void SwimInThePoolInASwimsuit(Playthrough& play) {
    ChangeAt(play, "Changing hut Girls", {0, 0, -3.4f});
    const Spot deck = SpotAt("School grounds/Pool/Deck");
    play.Place(deck.position, YawOf(Vec3{80, 0, 129} - deck.position));
    for (int step = 0; step < 20 && !Earned(Trophy::ID::Jugyou_Taiiku_Swim); ++step) play.Stick({0, 1}, 0.25f);
}

void SitInCookery(Playthrough& play) {
    const Spot door = SpotAt("School/Home economics/Door 1/Outside");
    play.Place(door.position, door.yaw);
    ASSERT_TRUE(NoticeShows(play, 13, 10, "13:10-14:00"));
    ASSERT_TRUE(Teaching(play, *StudentManager::Instance->Teacher_Kateika));
    ASSERT_TRUE(SitInTheRoom(play, "Home economics"));
    play.Wait(0.5f);
    StandUp(play);
}

/// Where the player stands to reach over the bench to a dish, on the bench's far side from its places.
Vec3 BeforeDish(const Transform& dish) {
    const Vec3 at = dish.Position() - dish.Forward() * 0.5f;
    return {at.x, dish.Position().y - 0.95f, at.z};
}

/// Punches each anglerfish off its dish as the lesson waits for them, going round again for any still up.
void PunchTheAnglerfishDown(Playthrough& play) {
    const KateikaManager& room = *KateikaManager::Instance;
    const CharacterAI& teacher = *StudentManager::Instance->Teacher_Kateika->Get<CharacterAI>();
    for (int step = 0; step < 80 && teacher.AItitle != "Teach_CheckAnkouClear"; ++step) play.Wait(0.25f);
    ASSERT_EQ(teacher.AItitle, "Teach_CheckAnkouClear") << "the lesson waits for the fish";
    for (int round = 0; round < 3 && !Earned(Trophy::ID::Event_Ankou); ++round)
        for (std::size_t n = 0; n < room.Ankous.size(); ++n) {
            const SceneObject& fish = *room.Ankous[n];
            if (fish.Get<Health>()->CurrentHealth() <= 0) continue;
            const Vec3 at = BeforeDish(*room.AnkouParent.at(n));
            play.Place(at, YawOf(fish.transform.Position() - at));
            play.Wait(0.1f);
            play.Tap("Fire");
            play.Wait(0.75f);
        }
    WaitForTrophy(play, Trophy::ID::Event_Ankou, 2);
}

/// At the computer room's lesson, at a computer from which the teacher is in view, used with Action.
void UseAComputerInTheLesson(Playthrough& play) {
    const Spot door = SpotAt("School/Computer/Door 1/Outside");
    play.Place(door.position, door.yaw);
    play.SetClock(14, 5);
    const SceneObject& teacher = *StudentManager::Instance->Teacher_PC;
    ASSERT_TRUE(Teaching(play, teacher, 60));
    for (int step = 0; step < 40 && teacher.Get<CharacterAI>()->AItitle != "Teach_PC"; ++step) play.Wait(0.5f);
    Ref<SitObject> facing;
    float best = -2;
    for (const Ref<SitObject>& seat : FindAll<SitObject>()) {
        if (!seat->Object().name.starts_with("School/Computer/Seat") || !seat->CanSit()) continue;
        const Transform& at = seat->GetTransform();
        const float towards = glm::dot(at.Forward(), Normalized(teacher.transform.Position() - at.Position()));
        if (towards > best) best = towards, facing = seat;
    }
    ASSERT_TRUE(facing) << "a free computer";
    ASSERT_TRUE(SitOnFromBehind(play, *facing));
    play.Tap("Action");
    play.Wait(1);
    play.Tap("Action");
    play.Wait(0.3f);
    StandUp(play);
}

// ---------------------------------------------------------------------------------------------------------------
// A day at the fairground.

/// Off a ride by the menu's warp, to the fairground's gate.
void WarpToTheFairgroundGate(Playthrough& play) {
    play.Tap("Setting");
    play.Tap("WarpYuenchi");
    play.Wait(2);
}

void WatchTheBearShow(Playthrough& play) {
    SitInTheBearTheatre(play);
}

/// Up from the seat and onto the stage, once all the bears are on, where the six that came on after the first pair
/// are knocked down.
void KnockTheBearsDown(Playthrough& play) {
    const Event_TeddyShowBegin& show = *Event_TeddyShowBegin::Instance;
    for (int step = 0; step < 40 && !show.TeddyShowed; ++step) play.Wait(0.5f);
    ASSERT_TRUE(show.TeddyShowed) << "every pair is on";
    play.Wait(3);  // The last pair walks to its marks.
    play.Stick({0, -1}, 0.5f);
    play.Wait(0.5f);
    play.Place({-99.6f, 1.1f, -67}, 90);
    std::vector<Ref<SceneObject>> later;
    for (const auto* wing : {&show.TeddyBs, &show.TeddyPs}) later.insert(later.end(), wing->begin() + 1, wing->end());
    // Another round for any that dodged her blows.
    for (int round = 0; round < 3 && !Earned(Trophy::ID::Event_TeddyShowClear); ++round) {
        KnockDownInTurn(play, later);
        play.Wait(1);
    }
    WaitForTrophy(play, Trophy::ID::Event_TeddyShowClear, 2);
}

void RideTheCoffeeCups(Playthrough& play) {
    play.Place({-111, 0.05f, -176}, 0);
    play.Wait(0.5f);
    WalkTo(play, {-111, 0, -157.5f}, 1.2f, 10);
    play.Wait(0.3f);
    // The cups come round under her as she goes: the one she made for may have gone by, and she tries the next.
    for (int tries = 0; tries < 3 && !Seated(); ++tries) {
        const Ref<SceneObject> cup = NearestCup();
        ASSERT_TRUE(cup);
        WalkTo(play, cup->transform.Position(), 1.7f, 4);
        play.Tap("Action");
        play.Wait(1.5f);
    }
    GetUp(play);
    play.Wait(0.5f);
    WalkTo(play, {-111, 0, -172}, 1, 25);
}

void RideTheBigWheel(Playthrough& play) {
    play.Place({-127, 0.05f, -118.5f}, -90);
    play.Wait(0.5f);
    ASSERT_TRUE(WalkTo(play, {-140.9f, 0, -118.5f}, 0.25f)) << "over the steps and across the deck";
    ASSERT_TRUE(BoardAGondola(play, 400));
    WarpToTheFairgroundGate(play);
}

void RideASwanBoat(Playthrough& play) {
    play.Place({-202, 0.05f, -60}, 180);
    play.Wait(1);
    ASSERT_TRUE(WalkTo(play, {-202, 0, -89.9f}, 0.3f)) << "up onto the landing stage";
    ASSERT_TRUE(BoardASwan(play));
    WarpToTheFairgroundGate(play);
}

void RideTheRollerCoaster(Playthrough& play) {
    WalkToTheCoaster(play);
    ASSERT_TRUE(Board(play, 45)) << "the train comes in and she takes a seat";
    WarpToTheFairgroundGate(play);
}

void RideTheFreeFall(Playthrough& play) {
    play.Place({-174, 0, -168}, 180);
    play.Wait(1);
    play.Stick({0, 1}, 3.3f);
    play.Wait(0.5f);
    ASSERT_TRUE(Board(play, 8)) << "in the cage";
    WarpToTheFairgroundGate(play);
}

// ---------------------------------------------------------------------------------------------------------------
// About the town.

/// Out of the car she drives, by Action.
void GetOut(Playthrough& play) {
    play.Tap("Action");
    play.Wait(1);
}

void DriveTheSportsCarFlatOut(Playthrough& play) {
    // The avenue to herself. (The settings' Cars switch would hide the sports car with the traffic.)
    const std::vector<Ref<SceneObject>> traffic = TakeTrafficOffTheRoad();
    SceneObject& car = CarNamed("Car_SportsCar1");
    // At the south end of the avenue, facing up it to the north.
    Tow(car, {244, 0.14f, -225}, 0);
    play.Wait(0.5f);
    GetIn(play, car);
    DriveOn(play, 25, [] { return Earned(Trophy::ID::Car230kmh); });
    GetOut(play);
    BringTrafficBack(traffic);
}

void DriveUpOntoTheSchoolRoof(Playthrough& play) {
    SceneObject& car = CarNamed("CompactCar (White)");
    // At the foot of the ramp, facing up it to the west.
    Tow(car, {236, 0.1f, 108}, -90);
    play.Wait(0.5f);
    GetIn(play, car);
    DriveOn(play, 20, [] { return Earned(Trophy::ID::CarSchoolRoof); });
    GetOut(play);
}

/// Up the stair into the gang's office, where its four joke seats stand, and onto the one of that name from where
/// a player comes at it, then up again by a tap aside on the stick.
void SitOnTheJokeSeat(Playthrough& play, const std::string& name, const Vec3& approach) {
    play.Place({-27, 4.23f, 168.5f}, 90);
    play.Wait(0.5f);
    const Ref<SitObject> seat = SeatNamed(name);
    ASSERT_TRUE(seat) << name;
    const Transform& at = seat->GetTransform();
    ASSERT_TRUE(SitOnFrom(play, *seat, at.Position() + at.Rotation() * approach));
    play.Stick({1, 0}, 0.15f);
    play.Wait(1);
}
void RideTheRockingHorse(Playthrough& play) {
    SitOnTheJokeSeat(play, "GoumonSankakuMokuba", {1.4f, 0, 0});
}
void SinkIntoTheBeanbag(Playthrough& play) {
    SitOnTheJokeSeat(play, "GoumonKousoku", {0, 0, 1.5f});
}
void PoseAtThePhotoBoard(Playthrough& play) {
    SitOnTheJokeSeat(play, "GoumonHarituke", {0, 0, 1.4f});
}
void TryTheMassageChair(Playthrough& play) {
    SitOnTheJokeSeat(play, "GoumonDenkiIsu", {0, 0, 1.5f});
}

void FindRokuInHisDen(Playthrough& play) {
    ASSERT_TRUE(WalkUpToRokuAndTalk(play)) << "walking up, she never faced him";
    play.Tap("SerihuOK");
    play.Stick({0, -1}, 0.6f);
}

/// Asked by Roku for his lost mochi-chans, she walks into each where it sits about the town and goes back to tell him.
void FindRokusMochi(Playthrough& play) {
    ASSERT_TRUE(WalkUpToRokuAndTalk(play));
    play.Tap("OK");
    play.Wait(1);
    const MochiManager& mochis = *MochiManager::Instance;
    ASSERT_EQ(mochis.Sobjs.size(), mochis.SpawnPoints.size()) << "out about the town";
    for (std::size_t i = 0; i < mochis.Sobjs.size(); ++i) {
        const Ref<SceneObject> mochi = mochis.Sobjs[i];
        ASSERT_TRUE(mochi && mochi->IsActive());
        // A few steps off to one side of it, so that the camera over her shoulder sees it, facing it.
        const Vec3 at = mochi->transform.Position();
        const Transform& point = *mochis.SpawnPoints[i];
        const Vec3 from = at + point.Forward() * 2.5f + point.Right() * 1.2f + Vec3{0, 0.2f, 0};
        play.Place(from, YawOf(at - from));
        play.Wait(0.6f);
        WalkInto(play, mochi, 8);
    }
    play.Stick({0, -1}, 0.6f);
    ASSERT_TRUE(WalkUpToRokuAndTalk(play));
    play.Wait(1);
}

/// Down the canal's steps and along the water, through its four arches.
void SwimTheCanalThroughItsGates(Playthrough& play) {
    play.Place({291, 2.25f, 19.5f}, 0);
    play.Wait(0.5f);
    ASSERT_TRUE(WalkTo(play, {291, 0, 276}, 1.5f, 400));
}

/// Keita Kudo of 2-2, a runner of the athletics club, whose company earns a trophy of its own.
constexpr int kRunner = 64;
/// Keita counts a player who stays a moment within a few steps of him as his company, which earns his trophy: giving
/// potions out, the player goes to nobody this near him, and waits by nobody once he comes this near.
constexpr float kBesideRunner = 12, kNearRunner = 5;

/// After school, out on the track once Keita runs his laps with the athletics club, and kept up with until he counts
/// the player as his company.
void KeepPaceWithTheRunner(Playthrough& play) {
    play.SetClock(15, 20);
    const auto running = [] {
        const Ref<CharacterAI> brain = ActiveBodyOf(kRunner).Get<CharacterAI>();
        return brain && brain->AItitle == "Rikujo";
    };
    for (int wait = 0; wait < 120 && !running(); ++wait) play.Wait(0.5f);
    ASSERT_TRUE(running()) << "Keita is out running laps";
    // He runs faster than she does: met a few steps up the track, where he comes by, and run along with as far as
    // she can keep up.
    SceneObject& keita = ActiveBodyOf(kRunner);
    const Vec3 from = keita.transform.Position();
    play.Wait(0.2f);
    const Vec3 way = Normalized(keita.transform.Position() - from);
    play.Place(keita.transform.Position() + way * 5.0f + Vec3{0, 0.05f, 0}, YawOf(-way));
    for (int i = 0; i < 300 && !Earned(Trophy::ID::JetMivoRun); ++i) {
        WalkTo(play, ActiveBodyOf(kRunner).transform.Position(), 1.6f, 0.1f);
        play.Wait(0.1f);
    }
}

/// At noon, on a stool of the sushi bar, the chef's surprise ordered and its plate eaten.
void EatTheChefsSurprise(Playthrough& play) {
    play.SetClock(12, 0);
    play.Wait(1.5f);
    const Ref<SitObject> stool = SeatNamed("Sushi shop/Seat 02");
    ASSERT_TRUE(stool);
    ASSERT_TRUE(SitOnFromBehind(play, *stool));
    constexpr const char* kSurprise = "Chef's Surprise ￥500-1500";
    for (int step = 0; step < 20 && std::ranges::count(play.Controls(), kSurprise) == 0; ++step) play.Wait(0.25f);
    play.Tap(kSurprise);
    WaitForTrophy(play, Trophy::ID::Sushiya_Eat, 8);
    play.Tap("Action");
    play.Wait(4);
    StandUp(play);
}

// ---------------------------------------------------------------------------------------------------------------
// The town's events, from the afternoon into the night.

/// Goes after each of them that is still up, from before it or, for one at a desk with the desk before it, from
/// beside it, and punches it down.
enum class Approach { Front, Side };
void PunchEachDown(Playthrough& play, const std::vector<Ref<Health>>& healths, int steps = 60,
                   Approach approach = Approach::Front) {
    for (const Ref<Health>& health : healths) {
        if (!health || health->CurrentHealth() <= 0) continue;
        SceneObject& foe = health->Object();
        const Transform& its = foe.transform;
        const Vec3 at = its.Position(), off = approach == Approach::Front ? its.Forward() : its.Right() * 0.8f;
        play.Place(at + Vec3{off.x, 0.1f, off.z}, YawOf(-off));
        play.Wait(0.2f);
        PunchDown(play, foe, steps);
    }
}

/// Round after round, each of them still up punched down, until the trophy comes.
void PunchAllDownFor(Playthrough& play, Trophy::ID trophy, const std::vector<Ref<Health>>& healths, int rounds = 3,
                     int steps = 60, Approach approach = Approach::Front) {
    for (int round = 0; round < rounds && !Earned(trophy); ++round) {
        PunchEachDown(play, healths, steps, approach);
        play.Wait(1.5f);
    }
}

/// In the convenience store as the moths come in at 15:30, and each punched out of the air.
void SwatTheMothSwarm(Playthrough& play) {
    play.SetClock(15, 31);
    play.Place({-12, 0.2f, -19}, 180);
    play.Wait(12);
    const GaAI_GotoPoints& swarm = *GaAI_GotoPoints::Instance;
    ASSERT_TRUE(swarm.Showed);
    PunchAllDownFor(play, Trophy::ID::Event_Ga, swarm.m_Health, 8, 20);
    // One that has settled on a wall above her reach is jumped at.
    for (int round = 0; round < 3 && !Earned(Trophy::ID::Event_Ga); ++round)
        for (const Ref<Health>& health : swarm.m_Health) {
            if (!health || health->CurrentHealth() <= 0) continue;
            const Transform& its = health->Object().transform;
            const Vec3 at = its.Position(), off = its.Forward() * 0.6f;
            play.Place(Vec3{at.x + off.x, 0.2f, at.z + off.z}, YawOf(-off));
            play.Wait(0.3f);
            play.Tap("Jump");
            play.Wait(0.15f);
            play.Tap("Fire");
            play.Wait(0.6f);
        }
}

/// The lost white hero in the park at 17:00, talked into coming along and led out by its north gate.
void LeadTheLostHeroOut(Playthrough& play) {
    play.SetClock(17, 1);
    play.Place({-21, 0.1f, -137}, 35);
    play.Wait(2);
    const SentaiManager& park = *SentaiManager::Instance;
    ASSERT_TRUE(park.Showed && park.RangerWhite);
    LeadOutOfThePark(play, *park.RangerWhite);
    // Away from the villains she set on.
    play.Place({150, 0.1f, 8}, 0);
    play.Wait(1);
}

/// On the sand among the beach party at 17:35, every merrymaker punched down.
void BreakUpTheBeachParty(Playthrough& play) {
    play.SetClock(17, 35);
    play.Place({30, 0.5f, -251}, 180);
    play.Wait(4);
    const BeachBBQManager& party = *BeachBBQManager::Instance;
    ASSERT_TRUE(party.Showed);
    PunchAllDownFor(play, Trophy::ID::Event_PartyPeople, party.m_EnemyHealth);
}

/// In the chapel at the wedding at 18:00, the bride punched down.
void StopTheWedding(Playthrough& play) {
    play.SetClock(18, 1);
    play.Place({280.6f, 9.05f, -198.5f}, 0);
    play.Wait(3);
    const ChapelEventManager& chapel = *ChapelEventManager::Instance;
    ASSERT_TRUE(chapel.Showed);
    SceneObject& bride = *chapel.Hanayome;
    play.Place(chapel.PosYome + Vec3{-1, 0.15f, -1.5f}, -20);
    play.Wait(0.5f);
    PunchDown(play, bride, 200);
    WaitForTrophy(play, Trophy::ID::Event_Wedding1, 2);
}

/// In the school at 19:00, where skeletons sit in the classrooms, each punched down where it sits.
void BeatTheNightSchoolsSkeletons(Playthrough& play) {
    play.SetClock(19, 1);
    play.Place({60, 0.1f, 99}, 0);
    play.Wait(3);
    const HoneoManager& school = *HoneoManager::Instance;
    ASSERT_TRUE(school.Showed);
    // The science room's skeleton stands still until touched.
    play.Place(school.HoneoFreezeObj->transform.Position() + Vec3{-0.45f, 0.1f, 0}, 90);
    play.Wait(0.5f);
    PunchAllDownFor(play, Trophy::ID::Event_Gaikotu, school.m_EnemyHealth, 3, 60, Approach::Side);
}

/// The plaster statue woken by walking up to its plinth, the bronze one in the store room by going in, both beaten.
void BeatTheNightSchoolsStatues(Playthrough& play) {
    const HoneoManager& school = *HoneoManager::Instance;
    const Vec3 plinth = school.TyoukokuFreezeObj->transform.Position();
    play.Place({plinth.x - 1.5f, plinth.y - 0.2f, plinth.z}, 90);
    play.Stick({0, 1}, 1.5f);
    PunchEachDown(play, {school.m_ZouHealth.front()});
    play.Place({126.3f, 0.1f, 99}, 180);
    play.Stick({0, 1}, 2.5f);
    PunchAllDownFor(play, Trophy::ID::Event_Zou, school.m_ZouHealth);
}

/// Where one stands to shoot at something in the sky: the crossings and the open stretches of the town's roads.
std::vector<Vec3> OpenGround() {
    std::vector<Vec3> spots;
    for (float x = -30; x <= 240; x += 15) spots.push_back({x, 0.1f, 8});       // The main road.
    for (float x = -50; x <= 240; x += 15) spots.push_back({x, 0.1f, -67.6f});  // The home road.
    for (float x = 50; x <= 240; x += 15) spots.push_back({x, 0.1f, -130});     // The police street.
    for (float z = -240; z <= 8; z += 15) spots.push_back({50, 0.1f, z});       // The west street.
    for (float z = -240; z <= 8; z += 15) spots.push_back({165, 0.1f, z});      // The east street.
    return spots;
}

/// The open ground from which something up at `sky` is in reach and not too steep overhead to aim at.
Vec3 WhereToShootFrom(const Vec3& sky) {
    constexpr float kBest = 30, kNearest = 22;
    Vec3 best = OpenGround().front();
    float bestMiss = 1e9f;
    for (const Vec3& spot : OpenGround()) {
        const float across = glm::distance(Vec2{spot.x, spot.z}, Vec2{sky.x, sky.z});
        const float miss = across < kNearest ? 1000 + kNearest - across : std::abs(across - kBest);
        if (miss < bestMiss) bestMiss = miss, best = spot;
    }
    return best;
}

/// The assault rifle lying by the fairground's gate, walked onto, and two boxes of its rounds bought at the harbour's
/// weapon shop, by the boat's green ring.
void ArmWithTheRifleAndItsRounds(Playthrough& play) {
    Ref<WeaponPickup> rifle;
    for (const Ref<WeaponPickup>& pickup : FindAll<WeaponPickup>())
        if (pickup->Object().name.starts_with("AssaultRifle")) rifle = pickup;
    ASSERT_TRUE(rifle);
    const Vec3 at = rifle->Object().transform.Position();
    play.Place(at + Vec3{0, 0.1f, -3}, 0);
    play.Wait(0.3f);
    WalkTo(play, at, 0.3f, 4);
    Inventory& carried = *Player().Get<Inventory>();
    ASSERT_TRUE(carried.Has("AssaultRifle")) << "taken up";
    const Spot& boat = SpotAt("Harbour/Boat");
    play.Place(boat.position + Vec3{0, 0.05f, 0}, boat.yaw);
    play.Wait(0.5f);
    play.Stick({0, 1}, 0.4f);
    play.Stick({0, 0}, 0.3f);
    for (int box = 0; box < 2; ++box) {
        play.Tap("Buy");
        play.Tap("Assault Rifle Rounds ￥1200");
        play.Wait(0.3f);
    }
    ASSERT_GE(carried.Loaded("AssaultRifle") + carried.Reserve("AssaultRifle"), 180);
}

/// Out in the night with the rifle, on the open ground from which the UFO is in reach; the view turned up to it by the
/// look pad and the trigger pulled, again and again, going after it as it roams.
void ShootTheUfoDown(Playthrough& play) {
    ArmWithTheRifleAndItsRounds(play);
    const std::vector<Ref<SceneObject>> traffic = TakeTrafficOffTheRoad();
    play.SetClock(20, 1);
    play.Place({60, 0.1f, 8}, 0);
    play.Wait(1);
    const UFOManager& night = *UFOManager::Instance;
    ASSERT_TRUE(night.Showed && night.UFOObj);
    const SceneObject& ufo = *night.UFOObj;
    const Health& health = *ufo.Get<Health>();
    // Over the shoulder, the sights in the middle of the view.
    play.Press("Zoom");
    for (int shot = 0; shot < 600 && health.CurrentHealth() > 0; ++shot) {
        GetUpIfKnockedOut(play);
        const Vec3 sky = ufo.transform.Position(), from = WhereToShootFrom(sky);
        if (glm::distance(Vec2{from.x, from.z},
                          Vec2{Player().transform.Position().x, Player().transform.Position().z}) > 3) {
            play.Place(from, YawOf(sky - from));
            play.Wait(0.3f);
        }
        LookAt(play, ufo.transform.Position());
        play.Tap("Fire");
        play.Wait(0.12f);
    }
    play.Release("Zoom");
    WaitForTrophy(play, Trophy::ID::Event_UFO, 2);
    BringTrafficBack(traffic);
    // The view level again.
    const Transform& me = Player().transform;
    LookAt(play, me.Position() + me.Forward() * 20.0f + Vec3{0, 1.5f, 0}, 3);
    // The rifle put away again, for the fists.
    const Inventory& carried = *Player().Get<Inventory>();
    for (int weapon = 0; weapon < 6 && !carried.PrimaryName().empty(); ++weapon) play.Tap("NextWeapon");
}

/// Down the canal's south steps and along the water into the tunnel, where the two skeletons come up on the walks;
/// back out by the steps and along the west walk to the silver one, punched down there, then, put across by the short
/// cut, the gold one on the east walk, punched down too.
void BeatTheWaterwaysSkeletons(Playthrough& play) {
    play.SetClock(21, 0);
    play.Place({291, 2.25f, 19.5f}, 0);
    play.Wait(0.5f);
    const SuiroGaikotuManager& waterway = *SuiroGaikotuManager::Instance;
    ASSERT_FALSE(waterway.Showed);
    WalkTo(play, {291, 0, 46}, 1.5f, 40);
    for (int step = 0; step < 10 && !waterway.Showed; ++step) play.Wait(0.25f);
    ASSERT_TRUE(waterway.Showed) << "into the water under the tunnel";
    ASSERT_TRUE(WalkTo(play, {291, 0, 21.5f}, 0.8f, 40)) << "back to the steps";
    ASSERT_TRUE(WalkTo(play, {291, 0, 19.5f}, 0.5f, 10)) << "up them";
    ASSERT_TRUE(WalkTo(play, {272.5f, 0, 19.6f}, 0.6f, 20)) << "along the canal's end";
    ASSERT_TRUE(WalkTo(play, {272.5f, 0, 53}, 1.2f, 30)) << "up the west walk";
    PunchAllDownFor(play, Trophy::ID::SuiroGaikotu, waterway.m_EnemyHealth);
    WaitForTrophy(play, Trophy::ID::SuiroGaikotu, 2);
}

// ---------------------------------------------------------------------------------------------------------------
// Fights.

/// Up the gang's hideout to its boss's room, where the guards and then the boss are punched down.
void BeatTheSunflowerGangsBoss(Playthrough& play) {
    play.Place({-23.5f, 4.3f, 170}, 90);
    play.Stick({0, 1}, 2);
    play.Wait(1);
    const YakuzaEventManager& hideout = *YakuzaEventManager::Instance;
    ASSERT_TRUE(hideout.KumityouObj && hideout.KumityouObj->IsActive());
    std::vector<Ref<Health>> room;
    for (std::size_t n = 0; n < hideout.SpawnPointKumityouShitsu.size(); ++n)
        if (const Ref<SceneObject>& guard = hideout.DestroyObj.at(n)) room.push_back(guard->Get<Health>());
    room.push_back(hideout.KumityouObj->Get<Health>());
    PunchAllDownFor(play, Trophy::ID::Event_Yakuza, room, 3, 80);
}

/// The gang's sedan driven off the lane into the building site's scaffolded wall, which calls the peach gang with its
/// boss up on its tower, where the boss is punched down.
void BeatThePeachGangsBoss(Playthrough& play) {
    SceneObject& car = CarNamed("SedanCar (yakuza)");
    Tow(car, {-90, 0.05f, 64}, 0);
    play.Wait(0.5f);
    GetIn(play, car);
    DriveOn(play, 3, [] { return false; });
    GetOut(play);
    const BuildingBreakManager& raid = *BuildingBreakManager::Instance;
    for (int step = 0; step < 40 && !raid.KumityoObj; ++step) play.Wait(0.25f);
    ASSERT_TRUE(raid.MomogumiShowed && raid.KumityoObj) << "the wall called the gang";
    SceneObject& boss = *raid.KumityoObj;
    // Knocked out, she gets up at home, and goes back up.
    for (int round = 0; round < 8 && boss.Get<Health>()->CurrentHealth() > 0; ++round) {
        play.Place(boss.transform.Position() + Vec3{0, 0.1f, -0.9f}, 0);
        PunchDown(play, boss, 80);
    }
    WaitForTrophy(play, Trophy::ID::Event_Momogumi, 2);
}

/// The school's students, class by class, but for Keita, whose company earns a trophy of its own.
std::vector<Ref<SceneObject>> Students() {
    const StudentManager& roster = *StudentManager::Instance;
    std::vector<Ref<SceneObject>> all;
    for (const StudentManager::ClassList* klass : {&roster.Students1_1, &roster.Students1_2, &roster.Students2_1,
                                                   &roster.Students2_2, &roster.Students3_1, &roster.Students3_2})
        for (const Ref<SceneObject>& student : *klass)
            if (student && student->Get<CharacterStatus>()->ID != kRunner) all.push_back(student);
    return all;
}

/// The bodies in play of the school's students but Keita, by ID: a student changed for PE lives on her kit's body, and
/// one the town has no room for, or who has gone home, has none.
std::vector<Ref<SceneObject>> StudentsAbout() {
    constexpr int kLastStudent = 96;
    const SystemManager& hub = *SystemManager::Instance;
    std::vector<Ref<CharacterStatus>> about;
    for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>()) {
        const SceneObject& body = status->Object();
        if (status->ID < 1 || status->ID > kLastStudent || status->ID == kRunner) continue;
        if (std::ranges::find(hub.ChangeCharacter, Ref<SceneObject>(body)) != hub.ChangeCharacter.end()) continue;
        about.push_back(status);
    }
    std::ranges::sort(about, {}, [](const Ref<CharacterStatus>& status) { return status->ID; });
    std::vector<Ref<SceneObject>> bodies;
    for (const Ref<CharacterStatus>& status : about) bodies.push_back(status->Object());
    return bodies;
}

bool SitsDown(const SceneObject& body) {
    const Ref<Sit> sit = body.Get<Sit>();
    return sit && sit->IsActive();
}

bool UpAndAbout(const SceneObject& body) {
    const Ref<RagdollGenerater> lying = body.Get<RagdollGenerater>();
    return body.Get<Health>()->CurrentHealth() > 0 && !(lying && lying->isRagDoll);
}

/// Whether `student` is the runner, or near enough to him that a blow there would be a moment in his company.
bool NearTheRunner(const SceneObject& student) {
    for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>())
        if (status->ID == kRunner)
            return glm::distance(student.transform.Position(), status->Object().transform.Position()) < 4;
    return false;
}

/// Knocked down, they get up again at seven the next morning: past midnight, and on to the morning, when they wake
/// at home.
void OnToTheNextMorning(Playthrough& play) {
    play.SetClock(23, 59);
    const int today = SystemManager::Instance->day;
    for (int step = 0; step < 20 && SystemManager::Instance->day == today; ++step) play.Wait(0.5f);
    play.SetClock(7, 6);
    play.Wait(12);  // The town wakes them one by one.
}

/// Wades through the school's students as through a crowd, one blow for each who is up and about, then on to the
/// next, each a good deal crosser with her for it: one knocked down lies a while, and is struck again on her next
/// round. One at a desk she comes at from its side. When all who are about lie where they fell she waits for one to
/// get up, and when nobody is left to get up, for the next morning. Until the trophy comes, at most `most` blows.
/// Those beside the runner (whom StudentsAbout leaves out) are left alone: a moment near him earns a trophy of its own.
void KnockStudentsDownUntil(Playthrough& play, Trophy::ID trophy, int most) {
    constexpr int kMostWaits = 20, kMostMornings = 3;
    for (int blow = 0, waits = 0, mornings = 0; blow < most && !Earned(trophy) && mornings <= kMostMornings;) {
        bool struck = false, lying = false;
        for (const Ref<SceneObject>& student : StudentsAbout()) {
            if (blow >= most || Earned(trophy)) break;
            if (!student || !student->IsActive() || student->Get<Health>()->CurrentHealth() <= 0) continue;
            if (NearTheRunner(*student)) continue;
            if (!UpAndAbout(*student)) {
                lying = true;
                continue;
            }
            GetUpIfKnockedOut(play);
            if (!student->IsActive()) continue;
            if (SitsDown(*student)) {
                const Transform& at = student->transform;
                play.Place(at.Position() + at.Right() * 0.8f + Vec3{0, 0.1f, 0}, YawOf(-at.Right()));
            } else {
                play.Face(student->Get<CharacterStatus>()->ID);
            }
            play.Stick({0, 1}, 0.1f);
            play.Tap("Fire");
            play.Wait(0.5f);
            ++blow;
            struck = true;
        }
        if (struck) {
            waits = 0;
            mornings = 0;
        } else if (lying && waits++ < kMostWaits) {
            play.Wait(0.5f);
        } else {
            OnToTheNextMorning(play);
            waits = 0;
            ++mornings;
        }
    }
}
void MakeTheSchoolCross(Playthrough& play) {
    KnockStudentsDownUntil(play, Trophy::ID::LikeMinus100, 80);
}
void MakeTheSchoolCrosser(Playthrough& play) {
    KnockStudentsDownUntil(play, Trophy::ID::LikeMinus500, 400);
}
void MakeTheSchoolFurious(Playthrough& play) {
    KnockStudentsDownUntil(play, Trophy::ID::LikeMinus1000, 800);
}
void KnockAHundredDown(Playthrough& play) {
    KnockStudentsDownUntil(play, Trophy::ID::Kill_100over, 800);
}

// ---------------------------------------------------------------------------------------------------------------
// Friendships.

constexpr int kPotionPrice = 3000;

/// At the convenience store's till, the clerk's part-time job minded, for pay, until there is money for a potion,
/// and the potion bought there; again and again until the bag is full.
void StockUpOnPotions(Playthrough& play) {
    GetUpIfKnockedOut(play);
    const Spot& till = SpotAt("Convenience store/Customer");
    play.Place(till.position + Vec3{0, 0.05f, 0}, till.yaw);
    play.Wait(0.3f);
    const SystemManager& hub = *SystemManager::Instance;
    const CharacterStatus& me = *hub.m_CharacterStatus;
    for (int step = 0; step < 60 && std::ssize(*me.items) < CharacterStatus::kMaxItems; ++step) {
        if (hub.Money() < kPotionPrice) {
            play.Tap("Talk");
            play.Tap("Part time job");
            play.Tap("OK");
        } else {
            play.Tap("Buy");
            play.Tap("Friendship Potion ￥3000");
        }
        play.Wait(0.1f);
    }
}

/// Up to one student after another who is about, and a potion given to each, who drinks it there; one too full for
/// it says so, and she goes on to the next. Until the bag is empty or the trophy comes.
void GiveThePotionsOut(Playthrough& play, Trophy::ID trophy) {
    const std::vector<Ref<SceneObject>> students = Students();
    static std::size_t next = 0;
    const CharacterStatus& me = *SystemManager::Instance->m_CharacterStatus;
    for (std::size_t looked = 0; looked < 2 * students.size() && !me.items->empty() && !Earned(trophy); ++looked) {
        SceneObject& student = *students[next++ % students.size()];
        if (!student.IsActive() || student.Get<Health>()->CurrentHealth() <= 0) continue;
        if (glm::distance(student.transform.Position(), ActiveBodyOf(kRunner).transform.Position()) < kBesideRunner)
            continue;
        const CharacterStatus& them = *student.Get<CharacterStatus>();
        GetUpIfKnockedOut(play);
        const int before = (*them.Likability)[static_cast<std::size_t>(me.ID)];
        play.Face(them.ID);
        play.Wait(0.4f);
        if (me.GiveChara.Get() != &student) continue;
        play.Tap("Talk");
        play.Tap("Give an item");
        play.Tap("Friendship Potion");
        // She drinks it when next she thinks of it, and takes a few seconds over it: walked away from, out of sight,
        // she would not finish it.
        for (int wait = 0;
             wait < 40 && (*them.Likability)[static_cast<std::size_t>(me.ID)] < before + 70 &&
             glm::distance(ActiveBodyOf(kRunner).transform.Position(), Player().transform.Position()) > kNearRunner;
             ++wait)
            play.Wait(0.25f);
        // Keita has come up, running: away from him before he counts the company, back to the store's till.
        if (glm::distance(ActiveBodyOf(kRunner).transform.Position(), Player().transform.Position()) <= kNearRunner) {
            const Spot& till = SpotAt("Convenience store/Customer");
            play.Place(till.position + Vec3{0, 0.05f, 0}, till.yaw);
        }
    }
}

/// Potions bought with the pay of the store's part-time job and given out to the school's students, a bagful at a
/// time, until the trophy comes; at most `bags` bagfuls.
void BefriendTheSchoolUntil(Playthrough& play, Trophy::ID trophy, int bags) {
    for (int bag = 0; bag < bags && !Earned(trophy); ++bag) {
        StockUpOnPotions(play);
        GiveThePotionsOut(play, trophy);
        // The popularity is counted again after each change.
        WaitForTrophy(play, trophy, 2, 0.25f);
    }
}
void BefriendTheSchool100(Playthrough& play) {
    // In lesson time, when the students sit in their classrooms, where each is found and drinks in peace.
    play.SetClock(8, 45);
    play.Wait(15);
    BefriendTheSchoolUntil(play, Trophy::ID::LikePlus100, 4);
}
void BefriendTheSchool200(Playthrough& play) {
    BefriendTheSchoolUntil(play, Trophy::ID::LikePlus200, 4);
}
void BefriendTheSchool300(Playthrough& play) {
    BefriendTheSchoolUntil(play, Trophy::ID::LikePlus300, 4);
}
void BefriendTheSchool400(Playthrough& play) {
    BefriendTheSchoolUntil(play, Trophy::ID::LikePlus400, 4);
}
void BefriendTheSchool500(Playthrough& play) {
    BefriendTheSchoolUntil(play, Trophy::ID::LikePlus500, 4);
}

// ---------------------------------------------------------------------------------------------------------------

struct TrophyRow {
    Game game;
    Trophy::ID trophy;
    const char* how;
    /// How it is played; a row without one fails the table's own test.
    void (*earn)(Playthrough&);
};

// In the order each game plays them.
const TrophyRow kRows[] = {
    {Game::SchoolDay, Trophy::ID::SitMySeat, "seated in class as the homeroom teacher calls the register",
     SitInForTheRegister},
    {Game::SchoolDay, Trophy::ID::Jugyou_Kokugo, "seated in class in the Japanese lesson", SitInJapanese},
    {Game::SchoolDay, Trophy::ID::Jugyou_Eigo, "seated in class in the English lesson", SitInEnglish},
    {Game::SchoolDay, Trophy::ID::Jugyou_Taiiku_Marathon, "round the track in gym kit after 8:30",
     RunTheMarathonInGymKit},
    {Game::SchoolDay, Trophy::ID::Jugyou_Taiiku_Ballet, "onto the gym's stage in the ballet costume",
     DanceOnTheGymStageInBallet},
    {Game::SchoolDay, Trophy::ID::Jugyou_Taiiku_Swim, "into the school's pool in a swimsuit", SwimInThePoolInASwimsuit},
    {Game::SchoolDay, Trophy::ID::Jugyou_Kateika_Ankou, "seated in the cookery room while its lesson is on",
     SitInCookery},
    {Game::SchoolDay, Trophy::ID::Event_Ankou, "every anglerfish of the cookery lesson punched down",
     PunchTheAnglerfishDown},
    {Game::SchoolDay, Trophy::ID::Jugyou_PC, "a computer used in the computer lesson, its teacher in view",
     UseAComputerInTheLesson},
    {Game::SchoolDay, Trophy::ID::JetMivoRun, "kept pace with Keita, of 2-2, on the track after school",
     KeepPaceWithTheRunner},

    {Game::Fairground, Trophy::ID::Yuenchi_Teddy, "a seat of the bear theatre", WatchTheBearShow},
    {Game::Fairground, Trophy::ID::Event_TeddyShowClear, "the six later bears of the show knocked down",
     KnockTheBearsDown},
    {Game::Fairground, Trophy::ID::Yuenchi_CoffeeCup, "a seat in a coffee cup", RideTheCoffeeCups},
    {Game::Fairground, Trophy::ID::Yuenchi_Kanransya, "a gondola of the big wheel", RideTheBigWheel},
    {Game::Fairground, Trophy::ID::Yuenchi_SwanBoat, "a swan boat from the landing stage", RideASwanBoat},
    {Game::Fairground, Trophy::ID::Yuenchi_JetCoaster, "a seat on the roller coaster's train", RideTheRollerCoaster},
    {Game::Fairground, Trophy::ID::Yuenchi_FreeFall, "a seat in the free fall's cage", RideTheFreeFall},

    {Game::Town, Trophy::ID::Car230kmh, "the sports car flat out up the avenue", DriveTheSportsCarFlatOut},
    {Game::Town, Trophy::ID::CarSchoolRoof, "a car driven up the ramp onto the school's roof",
     DriveUpOntoTheSchoolRoof},
    {Game::Town, Trophy::ID::GoumonSankakuMokuba, "astride the office's rocking horse", RideTheRockingHorse},
    {Game::Town, Trophy::ID::GoumonKousoku, "sunk into the office's beanbag", SinkIntoTheBeanbag},
    {Game::Town, Trophy::ID::GoumonHarituke, "behind the office's photo board", PoseAtThePhotoBoard},
    {Game::Town, Trophy::ID::GoumonDenkiIsu, "in the office's massage chair", TryTheMassageChair},
    {Game::Town, Trophy::ID::FindSenninRoku, "Roku found in his den under the waterway", FindRokuInHisDen},
    {Game::Town, Trophy::ID::MochiCollect, "Roku's ten mochi found and Roku told", FindRokusMochi},
    {Game::Town, Trophy::ID::Suiro, "the canal swum through its four arches", SwimTheCanalThroughItsGates},
    {Game::Town, Trophy::ID::Sushiya_Eat, "the sushi chef's surprise ordered at the bar", EatTheChefsSurprise},

    {Game::Evenings, Trophy::ID::Event_Ga, "the moths at the convenience store punched down", SwatTheMothSwarm},
    {Game::Evenings, Trophy::ID::Event_LostPerson, "the lost hero led out of the park", LeadTheLostHeroOut},
    {Game::Evenings, Trophy::ID::Event_PartyPeople, "the beach party punched down", BreakUpTheBeachParty},
    {Game::Evenings, Trophy::ID::Event_Wedding1, "the bride of the chapel's wedding punched down", StopTheWedding},
    {Game::Evenings, Trophy::ID::Event_Gaikotu, "the night school's skeletons punched down",
     BeatTheNightSchoolsSkeletons},
    {Game::Evenings, Trophy::ID::Event_Zou, "the night school's two statues woken and beaten",
     BeatTheNightSchoolsStatues},
    {Game::Evenings, Trophy::ID::Event_UFO, "the UFO shot down over the town at night with the rifle", ShootTheUfoDown},
    {Game::Evenings, Trophy::ID::SuiroGaikotu, "the waterway's two skeletons knocked down on its walks",
     BeatTheWaterwaysSkeletons},

    {Game::Fights, Trophy::ID::Event_Yakuza, "the sunflower gang's boss punched down in the hideout",
     BeatTheSunflowerGangsBoss},
    {Game::Fights, Trophy::ID::Event_Momogumi, "the peach gang's boss punched down on its tower",
     BeatThePeachGangsBoss},
    {Game::Popularity, Trophy::ID::LikeMinus100, "students knocked down until popularity is -100", MakeTheSchoolCross},
    {Game::Popularity, Trophy::ID::LikeMinus500, "more knocked down until it is -500", MakeTheSchoolCrosser},
    {Game::Popularity, Trophy::ID::LikeMinus1000, "more knocked down, the next day too, until it is -1000",
     MakeTheSchoolFurious},
    {Game::Popularity, Trophy::ID::Kill_100over, "more knocked down, day after day, until a hundred have fallen to her",
     KnockAHundredDown},

    {Game::Friendships, Trophy::ID::LikePlus100, "friendship potions given until popularity is 100",
     BefriendTheSchool100},
    {Game::Friendships, Trophy::ID::LikePlus200, "more given until it is 200", BefriendTheSchool200},
    {Game::Friendships, Trophy::ID::LikePlus300, "more given until it is 300", BefriendTheSchool300},
    {Game::Friendships, Trophy::ID::LikePlus400, "more given until it is 400", BefriendTheSchool400},
    {Game::Friendships, Trophy::ID::LikePlus500, "more given until it is 500", BefriendTheSchool500},
};

class TrophiesPlay : public testing::TestWithParam<Game> {
protected:
    TrophiesPlay() : play({.draw = std::getenv("KIRAMO_SHOTS") != nullptr}) {
        play.NewGame();
        play.Wait(1);
    }
    Playthrough play;
};

TEST_P(TrophiesPlay, EachRowEarnsItsTrophyWithItsToastAndNothingElse) {
    Trophies earnedHere;
    for (const TrophyRow& row : kRows) {
        if (row.game != GetParam() || !row.earn) continue;
        const std::string name{Trophy::NameOf(row.trophy)};
        SCOPED_TRACE(name);
        const Trophies before = EarnedNow();
        ASSERT_FALSE(before.contains(row.trophy)) << "earned before its play";
        // A fight that knocked the player out is got up from before the next row's play.
        GetUpIfKnockedOut(play);
        try {
            row.earn(play);
        } catch (const PlayError& error) {
            ADD_FAILURE() << "could not be played: " << error.what();
        }
        Trophies added;
        std::ranges::set_difference(EarnedNow(), before, std::inserter(added, added.end()));
        EXPECT_EQ(Names(added), name) << row.how;
        if (added.contains(row.trophy)) {
            EXPECT_EQ(ToastSaid(), TrophyManager::ToastText(row.trophy)) << "with its toast";
            earnedHere.insert(row.trophy);
        }
        ShotIfAsked(play, "trophy_" + name);
    }

    // The trophy list counts them, and marks each on its row, named.
    play.Tap("Trophy");
    EXPECT_THAT(play.Texts(), testing::Contains(fmt::format("{} / {}", earnedHere.size(), Trophy::kCount)));
    const std::vector<Trophy>& rows = TrophyManager::Instance()->trophys;
    const std::vector<Ref<TrophyMissionClearGetScript>> marks =
        CanvasTrophyManager::Instance->Object().GetAllInChildren<TrophyMissionClearGetScript>(Search::IncludeInactive);
    ASSERT_EQ(marks.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(marks[i]->Object().IsActive(), earnedHere.contains(rows[i].tID)) << Trophy::NameOf(rows[i].tID);
    play.Tap("Close");
}

INSTANTIATE_TEST_SUITE_P(, TrophiesPlay,
                         testing::Values(Game::SchoolDay, Game::Fairground, Game::Town, Game::Evenings, Game::Fights,
                                         Game::Popularity, Game::Friendships),
                         GameName);

TEST(TrophiesTable, EachIsEarnedByItsRowsPlay) {
    std::string waiting;
    for (const TrophyRow& row : kRows)
        if (!row.earn) waiting += fmt::format("\n  {}: {}", Trophy::NameOf(row.trophy), row.how);
    EXPECT_TRUE(waiting.empty()) << "not played:" << waiting;
}

TEST(TrophiesTable, TheTableHasARowForEachOfThemOnce) {
    std::vector<int> rows(Trophy::kCount + 1, 0);
    for (const TrophyRow& row : kRows) ++rows.at(static_cast<std::size_t>(row.trophy));
    for (int id = 1; id <= Trophy::kCount; ++id)
        EXPECT_EQ(rows[static_cast<std::size_t>(id)], 1) << Trophy::NameOf(static_cast<Trophy::ID>(id));
}

}  // namespace
}  // namespace kiramo
