/*
 * Plays the town for the tests as a player would, with taps, pushes of the stick and drags of the
 * look pad, and reads the scene to see what came of them. Most steps that wait for something act
 * or wait for a slice of play and look again, up to a limit, so that a thing that never happens
 * ends the step instead of hanging the test. The stick works relative to the camera, so a step
 * that walks in a world direction first splits it into the camera's level right and forward. Some
 * steps return whether they worked; the others leave it to the caller to check.
 */
#include "support/town_steps.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "characters/character_status.h"
#include "characters/controller/seats.h"
#include "characters/controller/sit.h"
#include "characters/ragdoll/ragdoll_generater.h"
#include "charamake/change_cloth_trigger.h"
#include "content/props/prop.h"
#include "content/town/town.h"
#include "conversation/status_manager.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/health.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/traffic/ai_car.h"
#include "world/fairground/ride_controls.h"
#include "world/fairground/turning_parts.h"

namespace kiramo::TownSteps {

namespace {
/// How long one push of the stick lasts while walking somewhere.
constexpr float kStep = 0.1f;
/// How far ahead of someone running off the player steps into its way: within a punch's reach.
constexpr float kCutOff = 0.6f;
/// Someone after the player from further than this is met on its way; nearer, she walks up to it.
constexpr float kFarChase = 5;
}  // namespace

// Asks the manager anew at each call, so steps after a change of character get the body it holds
// by then.
SceneObject& Player() {
    return *SystemManager::Instance->m_Character;
}

void PlayCharacter(Playthrough& play, int number) {
    play.Tap("Setting");
    play.Tap(fmt::format("Chara{}", number));
    play.TapIfShown("Back");
    play.Wait(1);
    // A failed ASSERT leaves this function but not its caller, which carries on with the wrong
    // character unless it checks for the failure.
    ASSERT_EQ(SystemManager::Instance->m_CharaNum, number);
}

void FlipTownSwitch(Playthrough& play, const std::string& name) {
    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("TabTown");
    play.Tap(name);
    play.Tap("ToMenu");
    play.Tap("Back");
}

bool NoticeShows(Playthrough& play, int hour, int minute, const std::string& timeText) {
    // Starts a minute early, so that the clock passes the notice's time in play, and then looks at
    // the texts every 0.25 s for up to 15 s.
    play.SetClock(hour, minute - 1);
    for (int step = 0; step < 60; ++step) {
        play.Wait(0.25f);
        for (const std::string& text : play.Texts())
            if (text.find(timeText) != std::string::npos) return true;
    }
    return false;
}

// Looks before each wait, so a lesson already under way costs no time.
bool Teaching(Playthrough& play, const SceneObject& teacher, float seconds) {
    const CharacterAI& brain = *teacher.Get<CharacterAI>();
    for (float waited = 0; waited < seconds; waited += 0.5f) {
        if (brain.AItitle.find("Teach") != std::string::npos) return true;
        play.Wait(0.5f);
    }
    return false;
}

// Of several free seats the last one found is returned; with none free the result is null, so test
// it before use.
Ref<SitObject> FreeSeat(const std::string& room) {
    Ref<SitObject> free;
    for (const Ref<SitObject>& seat : FindAll<SitObject>()) {
        const std::string& name = seat->Object().name;
        if (name.starts_with("School/" + room + "/Seat") && seat->CanSit()) free = seat;
    }
    return free;
}

// `from` is where the player's feet are put, facing the seat. After the tap, `isSat` gets up to 5
// s to come true. The answer tells that the player sits, not that it is on this seat.
bool SitOnFrom(Playthrough& play, const SitObject& seat, const Vec3& from) {
    play.Place(from, YawOf(seat.GetTransform().Position() - from));
    play.Wait(0.5f);
    play.Stick({0, 1}, 0.2f);
    play.Wait(0.3f);
    play.Tap("Action");
    const Ref<Sit> sit = Player().Get<Sit>();
    for (int step = 0; step < 50 && !sit->isSat; ++step) play.Wait(0.1f);
    return sit->isSat;
}

bool SitOnFromBehind(Playthrough& play, const SitObject& seat) {
    const Transform& at = seat.GetTransform();
    // The seat's own position is at sitting height, so that height is taken off to start from the
    // floor, 0.9 m behind the seat's back.
    return SitOnFrom(play, seat, at.Position() - at.Forward() * 0.9f - Vec3{0, Props::kSeatHeight, 0});
}

void StandUp(Playthrough& play) {
    play.Stick({0, -1}, 0.3f);
    play.Wait(0.8f);
}

// `out` leads from the trigger to the starting place. The player is turned to face along `-out`,
// so the push forward carries her into the trigger.
void ChangeAt(Playthrough& play, const std::string& name, const Vec3& out) {
    Ref<ChangeClothTrigger> spot;
    for (const Ref<ChangeClothTrigger>& found : FindAll<ChangeClothTrigger>())
        if (found->Object().name == name) spot = found;
    // Stops here when no trigger has that name, since `spot` is dereferenced next.
    ASSERT_TRUE(spot) << name;
    const Vec3 centre = spot->GetTransform().Position();
    play.Place(Vec3{centre.x, centre.y - 1.1f, centre.z} + out, YawOf(-out));
    play.Wait(0.3f);
    play.Stick({0, 1}, 1.6f);
    play.Wait(0.5f);
}

// Heights are ignored: the target counts as reached when it is less than `within` away on the
// level. Gives up at once when the move stick is not on screen, since no push could then move the
// player.
bool WalkTo(Playthrough& play, const Vec3& target, float within, float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
        if (const std::vector<std::string> controls = play.Controls();
            std::ranges::find(controls, "MoveStick") == controls.end())
            return false;
        const Vec3 at = Player().transform.Position();
        const Vec3 way{target.x - at.x, 0, target.z - at.z};
        if (glm::length(way) < within) return true;
        // Flattened, so that a camera looking down does not shorten the push. For a camera facing
        // +z, right comes out as +x, and a far target due +x gives the stick {1, 0}.
        const Transform& camera = Camera::Main()->GetTransform();
        const Vec3 forward = Normalized(Vec3{camera.Forward().x, 0, camera.Forward().z});
        const Vec3 right{forward.z, 0, -forward.x};
        // Slower near the end, so as not to overshoot.
        const Vec3 go = Normalized(way) * std::clamp(glm::length(way) / 2, 0.3f, 1.0f);
        play.Stick({glm::dot(go, right), glm::dot(go, forward)}, kStep);
    }
    return false;
}

namespace {
/// The camera's heading and how far it looks up, in degrees.
Vec2 ViewAngles(const Vec3& forward) {
    // Rounding can leave a unit vector's y just past 1, where asin would give NaN; hence the
    // clamp.
    return {YawOf(forward), glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)))};
}
}  // namespace

// Drags, measures how far the view really turned, and corrects the scale for the next drag, eight
// times at most. The scale is static, so later calls begin with what earlier ones learnt.
bool LookAt(Playthrough& play, const Vec3& target, float degrees) {
    // Look-pad units for a degree of turn, across and up, learnt from each drag.
    static Vec2 perDegree{2, 2};
    constexpr float kLeast = 0.05f, kMost = 40;
    for (int drag = 0; drag < 8; ++drag) {
        const Transform& eye = Camera::Main()->GetTransform();
        const Vec2 now = ViewAngles(eye.Forward()), want = ViewAngles(Normalized(target - eye.Position()));
        const Vec2 off{TurnBetween(now.x, want.x), want.y - now.y};
        if (std::abs(off.x) < degrees && std::abs(off.y) < degrees) return true;
        play.Look(off * perDegree);
        const Vec2 after = ViewAngles(Camera::Main()->GetTransform().Forward());
        const Vec2 turned{TurnBetween(now.x, after.x), after.y - now.y};
        // Wanting 30 degrees at 2 units each drags 60 units; if the view turns 20, the scale
        // becomes 2 * 30 / 20 = 3. Turns of half a degree or less are too small to learn from, and
        // one the wrong way would make the scale negative.
        for (int axis = 0; axis < 2; ++axis)
            if (std::abs(turned[axis]) > 0.5f && std::abs(off[axis]) > 0.5f && turned[axis] * off[axis] > 0)
                perDegree[axis] = std::clamp(perDegree[axis] * off[axis] / turned[axis], kLeast, kMost);
    }
    return false;
}

// Strikes at whichever foe is nearest and standing, until `last` has no health left. Other foes
// may still be up by then.
void BeatUp(Playthrough& play, const std::vector<Ref<SceneObject>>& foes, const SceneObject& last, int most) {
    // A foe that is gone, inactive, out of health or lying as a ragdoll is no target. One without
    // a ragdoll component counts as standing.
    const auto up = [](const Ref<SceneObject>& foe) {
        const Ref<RagdollGenerater> lying = foe ? foe->Get<RagdollGenerater>() : Ref<RagdollGenerater>{};
        return foe && foe->IsActive() && foe->Get<Health>()->CurrentHealth() > 0 && !(lying && lying->isRagDoll);
    };
    // Waiting has a limit of its own, as it uses up no blows: with `most` 10, up to 400 waits of
    // 0.25 s, or 100 s of play.
    for (int blow = 0, waits = 0; blow < most && waits < 40 * most && last.Get<Health>()->CurrentHealth() > 0;) {
        const Vec3 here = Player().transform.Position();
        Ref<SceneObject> nearest;
        for (const Ref<SceneObject>& foe : foes)
            if (up(foe) && (!nearest || glm::distance(foe->transform.Position(), here) <
                                            glm::distance(nearest->transform.Position(), here)))
                nearest = foe;
        if (!nearest) {
            play.Wait(0.25f);
            ++waits;
            continue;
        }
        ++blow;
        const Vec3 there = nearest->transform.Position();
        play.Place(here, glm::degrees(std::atan2(there.x - here.x, there.z - here.z)));
        if (glm::distance(there, here) > 0.9f) play.Stick({0, 0.6f}, 0.2f);
        play.Tap("Fire");
        play.Wait(0.5f);
    }
}

// Stays with one foe for up to 12 blows before turning to the next, whether or not it fell. Each
// foe must exist and have Health, as neither is checked here.
void KnockDownInTurn(Playthrough& play, const std::vector<Ref<SceneObject>>& foes) {
    for (const Ref<SceneObject>& foe : foes)
        for (int blow = 0; blow < 12 && foe->Get<Health>()->CurrentHealth() > 0; ++blow) {
            const Vec3 here = Player().transform.Position(), there = foe->transform.Position();
            play.Place(here, glm::degrees(std::atan2(there.x - here.x, there.z - here.z)));
            const float apart = glm::distance(Vec2{there.x, there.z}, Vec2{here.x, here.z});
            // The push grows with the gap: 1.05 m apart gives 0.45 / 1.5 + 0.1 = 0.4 s, and from
            // 1.35 m on it stays at 0.6 s.
            if (apart > 0.75f) play.Stick({0, 0.6f}, std::min(0.6f, (apart - 0.6f) / 1.5f + 0.1f));
            play.Tap("Fire");
            play.Wait(0.5f);
        }
}

// Asks for the component to be active too, so an `isSat` still set on an inactive one does not
// count.
bool Seated() {
    const Ref<Sit> sit = Player().Get<Sit>();
    return sit && sit->IsActive() && sit->isSat;
}

// Pushes the stick towards the player's own back, whichever way the camera looks. The direction is
// worked out once, before the first push, and kept for all of them.
void GetUp(Playthrough& play) {
    const Transform& camera = Camera::Main()->GetTransform();
    const Vec3 forward = Normalized(Vec3{camera.Forward().x, 0, camera.Forward().z});
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 back = -Normalized(Vec3{Player().transform.Forward().x, 0, Player().transform.Forward().z});
    for (int i = 0; i < 5 && Player().Get<Sit>()->IsActive(); ++i)
        play.Stick({glm::dot(back, right), glm::dot(back, forward)}, kStep);
}

bool Board(Playthrough& play, float seconds) {
    // Looks before each tap, so that Action is not pressed again once she sits.
    for (float waited = 0; waited < seconds && !Seated(); waited += 1) {
        play.Tap("Action");
        play.Wait(1);
    }
    return Seated();
}

bool BoardASwan(Playthrough& play) {
    // She stands still and lets the swans come by, for up to 200 s. If none comes near, Action is
    // tapped all the same and the result tells.
    for (int i = 0; i < 2000; ++i) {
        const Vec3 at = Player().transform.Position();
        bool near = false;
        for (const Ref<SceneObject>& swan : SwanManager::Instance->SwanS)
            near = near || (std::abs(swan->transform.Position().x - at.x) < 0.3f &&
                            std::abs(swan->transform.Position().z - at.z) < 2.5f);
        if (near) break;
        play.Wait(kStep);
    }
    play.Tap("Action");
    play.Wait(1.5f);
    return Seated();
}

bool BoardAGondola(Playthrough& play, int waitSteps) {
    // A tap that misses its gondola leads to another wait, three tries in all.
    for (int attempt = 0; attempt < 3 && !Player().Get<Sit>()->IsActive(); ++attempt) {
        for (int i = 0; i < waitSteps; ++i) {
            const Vec3 at = Player().transform.Position();
            bool low = false;
            for (const Ref<KanranSyaGondoraRigidPivot>& g : FindAll<KanranSyaGondoraRigidPivot>())
                low = low ||
                      (g->GetTransform().Position().y < 3.1f && std::abs(g->GetTransform().Position().z - at.z) < 0.4f);
            if (low) break;
            play.Wait(kStep);
        }
        play.Tap("Action");
        play.Wait(1.5f);
    }
    return Seated();
}

// Null when the platform has no child whose name starts with "Cup "; the platform itself must
// exist.
Ref<SceneObject> NearestCup() {
    const Vec3 at = Player().transform.Position();
    Ref<SceneObject> cup;
    for (const Ref<SceneObject>& child : FindByName("Cup platform")->Children())
        if (child->name.starts_with("Cup ") &&
            (!cup || glm::distance(child->transform.Position(), at) < glm::distance(cup->transform.Position(), at)))
            cup = child;
    return cup;
}

// Goes by time alone, with no look at where she is: a change in walking speed or in how far a drag
// turns the view shifts where she ends up.
void WalkToTheCoaster(Playthrough& play) {
    play.Place({-202, 0, -30}, 180);
    play.Wait(1);
    play.Stick({0, 1}, 7.05f);
    play.Wait(0.3f);
    play.Look({540, 0});
    play.Wait(0.3f);
    play.Stick({0, 1}, 2.3f);
    play.Wait(0.5f);
}

void SitInTheBearTheatre(Playthrough& play) {
    // On the paving before the hall's north door, facing it.
    play.Place({-121, 0.2f, -63}, 90);
    play.Wait(0.5f);
    // Timed like the way to the coaster, so it too depends on the walking speed. Whether she sat
    // down is for the caller to ask, with Seated.
    play.Stick({0, 1}, 3.5f);
    play.Stick({0, 0.6f}, 1);
    play.Stick({1, 0}, 0.5f);
    play.Tap("Action");
    play.Wait(1);
}

SceneObject& Roku() {
    for (const Ref<ChatLongSetting>& own : FindAll<ChatLongSetting>())
        if (own->Object().name.find("Sennin") != std::string::npos) return own->Object();
    throw std::runtime_error("Roku is not in the town");
}

// Starts 2.5 m short of the visitor's spot and walks on in short pushes until the player's status
// names Roku as the one to talk to. Without that it returns false and does not tap Talk.
bool WalkUpToRokuAndTalk(Playthrough& play) {
    const CharacterStatus& me = *SystemManager::Instance->m_CharacterStatus;
    const Spot visitor = FindFirst<TownSpots>()->spots.At("Waterway/Den/Visitor");
    play.Place(visitor.position - visitor.Forward() * 2.5f, visitor.yaw);
    play.Wait(0.3f);
    for (int step = 0; step < 20 && me.GiveChara.Get() != &Roku(); ++step) play.Stick({0, 1}, 0.15f);
    play.Wait(0.3f);
    if (me.GiveChara.Get() != &Roku()) return false;
    play.Tap("Talk");
    return true;
}

void WalkInto(Playthrough& play, const Ref<SceneObject>& mochi, float seconds) {
    constexpr float kHop = 0.2f;
    // Tested anew before each push, as the mochi may vanish on the way. In the second half of the
    // time each push comes with a jump.
    for (float gone = 0; gone < seconds && mochi && mochi->IsActive(); gone += kHop) {
        if (gone > seconds / 2) play.Tap("Jump");
        const Vec3 here = Player().transform.Position(), there = mochi->transform.Position();
        const Vec2 way{there.x - here.x, there.z - here.z};
        const Transform& eye = Camera::Main()->GetTransform();
        const Vec2 ahead = glm::normalize(Vec2{eye.Forward().x, eye.Forward().z});
        const Vec2 right{ahead.y, -ahead.x};
        const Vec2 along = glm::normalize(way);
        play.Stick({glm::dot(along, right), glm::dot(along, ahead)}, kHop);
    }
}

void GetUpIfKnockedOut(Playthrough& play) {
    if (Player().Get<Health>()->CurrentHealth() > 0) return;
    // The button may take a while to appear after the fall, so it gets up to 10 s.
    for (int wait = 0; wait < 40 && std::ranges::count(play.Controls(), "GetUp") == 0; ++wait) play.Wait(0.25f);
    play.Tap("GetUp");
    play.Wait(1);
}

// Each step is either a push towards the target or a blow, and both count against `steps`. The
// target needs Health; without a CharacterAI it is simply walked up to.
void PunchDown(Playthrough& play, SceneObject& target, int steps) {
    const Health& health = *target.Get<Health>();
    const Ref<RagdollGenerater> lying = target.Get<RagdollGenerater>();
    const Ref<CharacterAI> brain = target.Get<CharacterAI>();
    Vec3 was = target.transform.Position();
    for (int step = 0; step < steps && health.CurrentHealth() > 0; ++step) {
        GetUpIfKnockedOut(play);
        const Vec3 me = Player().transform.Position(), at = target.transform.Position();
        const Vec2 moved{at.x - was.x, at.z - was.z};
        was = at;
        const float gap = glm::distance(Vec2{me.x, me.z}, Vec2{at.x, at.z});
        const bool apart = gap > 0.7f;
        // Running off counts at any distance, chasing the player just from beyond `kFarChase`.
        const bool onItsWay = brain && (brain->isMoveMode == CharacterAI::MoveMode::Runaway ||
                                        (brain->isMoveMode == CharacterAI::MoveMode::Chase && gap > kFarChase));
        if (apart && onItsWay && glm::length(moved) > 0.05f) {
            // Someone running off, or after the player from afar, outruns her on foot, and more so out of sight, where
            // its way carries it on faster: she steps into its way, as a player who gives chase or turns to face it
            // would.
            const Vec2 ahead = glm::normalize(moved);
            // A target at (10, 0, 5) moving along +z has her put at (10, 0.1, 5.6), turned back to
            // face it. The least movement asked for above keeps `normalize` from a zero vector.
            play.Place(at + Vec3{ahead.x, 0, ahead.y} * kCutOff + Vec3{0, 0.1f, 0},
                       glm::degrees(std::atan2(-ahead.x, -ahead.y)));
        } else {
            play.Place(me, glm::degrees(std::atan2(at.x - me.x, at.z - me.z)));
            if (apart) {
                play.Stick({0, 1}, 0.2f);
                continue;
            }
        }
        play.Tap("Fire");
        play.Wait(0.6f);
        // Knocked down, it takes no blows until it is up again.
        for (int wait = 0; wait < 20 && lying && lying->isRagDoll && health.CurrentHealth() > 0; ++wait)
            play.Wait(0.25f);
    }
}

void LeadOutOfThePark(Playthrough& play, SceneObject& white) {
    const Vec3 at = white.transform.Position();
    // One metre to the +x side, where a yaw of -90 faces `white`.
    play.Place(at + Vec3{1, 0.1f, 0}, -90);
    play.Wait(0.5f);
    play.Tap("Talk");
    play.Tap("TalkComeon");
    play.Wait(1.5f);
    // West of the lawn where the villains stand, out of their notice, then along the path to the gate.
    for (const Vec3& at : {Vec3{-27, 0.1f, -140}, Vec3{-27, 0.1f, -120}, Vec3{-20, 0.1f, -100}, Vec3{-20, 0.1f, -85},
                           Vec3{-20, 0.1f, -78}, Vec3{-20, 0.1f, -72}}) {
        play.Place(at, 0);
        // She is set down at each stop rather than walking there, so `white` needs this time to
        // come after her.
        play.Wait(4);
    }
}

// Inactive cars are searched too, so one that is switched off can still be fetched by its exact
// name.
SceneObject& CarNamed(std::string_view name) {
    for (const Ref<CarController>& car : FindAll<CarController>(Search::IncludeInactive))
        if (car->Object().name == name) return car->Object();
    throw std::runtime_error("no car " + std::string(name));
}

void Tow(SceneObject& car, const Vec3& to, float yaw) {
    car.transform.SetPose(to, FromEuler(0, yaw, 0));
    // Without this the car would carry its old speed into the new place.
    if (const Ref<PhysicsBody> body = car.Get<PhysicsBody>()) body->SetVelocity({});
}

// Lists all the cars before switching any off, and returns the list so that BringTrafficBack can
// wake just these.
std::vector<Ref<SceneObject>> TakeTrafficOffTheRoad() {
    std::vector<Ref<SceneObject>> traffic;
    for (const Ref<TRFX_AICar>& each : FindAll<TRFX_AICar>()) traffic.push_back(each->Object());
    for (const Ref<SceneObject>& each : traffic) each->SetActive(false);
    return traffic;
}

void BringTrafficBack(const std::vector<Ref<SceneObject>>& traffic) {
    // A car may have been destroyed in the meantime, so each reference is tested first.
    for (const Ref<SceneObject>& each : traffic)
        if (each) each->SetActive(true);
}

void GetIn(Playthrough& play, SceneObject& car) {
    const Transform& seat = car.FindChild("SitPosR")->transform;
    // Beside the seat on the car's right, turned to face it: for a car at yaw 0 that is 1.3 m
    // along +x, looking towards -x.
    play.Place(seat.Position() + car.transform.Right() * 1.3f, car.transform.Euler().y - 90);
    play.Wait(0.5f);
    play.Tap("Action");
    play.Wait(0.5f);
}

// `done` is asked every half second, so the car may drive on that long after it comes true. Both
// pedals are released by the end, after 3 s of braking.
void DriveOn(Playthrough& play, float seconds, const std::function<bool()>& done) {
    play.Press("GasPedal");
    for (float driven = 0; driven < seconds && !done(); driven += 0.5f) play.Wait(0.5f);
    play.Release("GasPedal");
    play.Press("BrakePedal");
    play.Wait(3);
    play.Release("BrakePedal");
}

}  // namespace kiramo::TownSteps
