#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/ref.h"
#include "play/playthrough.h"

namespace kiramo {

class SceneObject;
class SitObject;

/// What a player does in the town, step by step, through the taps and the stick; shared by the play tests. The
/// player is the one the town plays now.
namespace TownSteps {

SceneObject& Player();
/// Plays the character in that place of the menu's list (0 the boy, 1 the girl).
void PlayCharacter(Playthrough& play, int number);

/// Flips the switch of that name on the settings' town page, as the player does, and goes back to the town.
void FlipTownSwitch(Playthrough& play, const std::string& name);

/// Runs the clock from a minute before `hour`:`minute` until a notice with `timeText` in it has shown.
bool NoticeShows(Playthrough& play, int hour, int minute, const std::string& timeText);
/// Waits until the teacher's running entry is a lesson's, at most `seconds`.
bool Teaching(Playthrough& play, const SceneObject& teacher, float seconds = 40);
/// A free pupil's seat in the school's room of that name, the last of them: a class takes the first.
Ref<SitObject> FreeSeat(const std::string& room);
/// Walks up to the seat from `from` by the stick and sits down with "Action"; true once settled.
bool SitOnFrom(Playthrough& play, const SitObject& seat, const Vec3& from);
/// Walks up to the seat from behind it by the stick and sits down with "Action"; true once settled.
bool SitOnFromBehind(Playthrough& play, const SitObject& seat);
/// Pulls the stick back to get up from a seat.
void StandUp(Playthrough& play);
/// Into the changing spot of that name, from `out` before it.
void ChangeAt(Playthrough& play, const std::string& name, const Vec3& out);

/// Pushes the stick toward `target` (as the camera sees it) until the player is within `within` metres of it on the
/// ground, or `seconds` have passed. Whether it got there; a question asked on the way puts the stick away, and stops.
bool WalkTo(Playthrough& play, const Vec3& target, float within, float seconds = 20);
/// Drags the look pad until the camera looks straight at `target`, within `degrees`, as far as the view goes up and
/// down. Whether it does.
bool LookAt(Playthrough& play, const Vec3& target, float degrees = 1);
/// Punches the nearest of `foes` who is up, turning to them and stepping in when they are out of reach, until
/// `last` is down or `most` blows have been thrown. The camera must look level: a punch goes where it looks.
void BeatUp(Playthrough& play, const std::vector<Ref<SceneObject>>& foes, const SceneObject& last, int most);
/// Punches each of `foes` that is up in turn, turning to it and stepping in, a dozen blows at most for each.
void KnockDownInTurn(Playthrough& play, const std::vector<Ref<SceneObject>>& foes);

// Seats that come and go: the fairground's rides.
/// Seated, the seat's sit done.
bool Seated();
/// Pulls the stick back from the way the seated body faces, as one does to get up, for half a second.
void GetUp(Playthrough& play);
/// Presses Action once a second until the player is seated, for at most `seconds`.
bool Board(Playthrough& play, float seconds);
/// On the swan pond's landing stage's end: waits for a swan to come by and gets in. Whether she sits in one.
bool BoardASwan(Playthrough& play);
/// At the big wheel's deck: waits for a gondola to come down to her and gets in, three tries at most. Whether she
/// sits in one.
bool BoardAGondola(Playthrough& play, int waitSteps);
/// The cup on the turning platform nearest to the player.
Ref<SceneObject> NearestCup();

/// On the fairground's main walk, down the pond path and up the coaster station's steps, to the train's side.
void WalkToTheCoaster(Playthrough& play);
/// In by the bear theatre's north door and down the aisle, then onto the end seat of the middle block.
void SitInTheBearTheatre(Playthrough& play);

// Cars.
/// The town's car of that name, parked or not. Throws when there is none.
SceneObject& CarNamed(std::string_view name);
/// Puts the car somewhere, parked, as a tow truck would.
void Tow(SceneObject& car, const Vec3& to, float yaw);
/// Takes the town's traffic off the road for a test run, which a player weaves through instead: the cars it took, to
/// be put back with BringTrafficBack.
std::vector<Ref<SceneObject>> TakeTrafficOffTheRoad();
void BringTrafficBack(const std::vector<Ref<SceneObject>>& traffic);
/// Walks up to the driver's door of `car` and taps Action, which gets her in where the car may be driven.
void GetIn(Playthrough& play, SceneObject& car);
/// Holds the gas pedal down until `done` or `seconds` have gone, then brakes to a stop.
void DriveOn(Playthrough& play, float seconds, const std::function<bool()>& done);

// People to meet.
/// Old Roku, in his den under the waterway's deck.
SceneObject& Roku();
/// From the walk east of his den, up to Roku by the stick until the Talk button is his, and Talk. Whether it was his.
bool WalkUpToRokuAndTalk(Playthrough& play);
/// Pushes the stick toward where `mochi` is, as the camera sees it, until it is found or `seconds` have gone; one that
/// sits still only stops her, and she hops onto it.
void WalkInto(Playthrough& play, const Ref<SceneObject>& mochi, float seconds);
/// Knocked out, she gets up again by the button that offers it, as a player does.
void GetUpIfKnockedOut(Playthrough& play);
/// Goes after `target` and punches it until it is down, waiting while it lies knocked down, as a player would: a body
/// struck may run for it or fight back, and one who knocks her out sees her get up again. One running off, or coming
/// after her from afar, she steps into the way of. At most `steps` steps or blows.
void PunchDown(Playthrough& play, SceneObject& target, int steps);
/// Talks the lost white hero of the park into coming along, and walks her to the park's north gate by the path.
void LeadOutOfThePark(Playthrough& play, SceneObject& white);

}  // namespace TownSteps

}  // namespace kiramo
