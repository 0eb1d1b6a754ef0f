#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace kiramo {

class Playthrough;

/// What the harness knows of the game's town: its clock, its people and the way into it.
namespace TownPlay {

/// Sets the town's clock and has everyone re-plan. A jump from the night into the day passes four in the morning on
/// the way, a frame of it, as the clock itself would, so that the night lights go out. False without a town.
bool SetClock(Playthrough& play, int hours, int minutes);
// The town's parts of the state, each added in its place: nulls and empty lists without a town.
/// "day" (days passed) and "clock" (game seconds since midnight).
void AddCalendar(nlohmann::ordered_json& state);
/// "money": the purse of the playable characters.
void AddMoney(nlohmann::ordered_json& state);
/// "trophies" (names of those earned), "player" and "characters": each with its id, name, whether it is active, its
/// position and place, its move mode and task (empty until people plan their days), whether it is seated, its health
/// and its liking of the player.
void AddPeople(nlohmann::ordered_json& state);
/// Puts the player 1 m in front of the character of that ID, facing it. Throws PlayError if it cannot.
void Face(Playthrough& play, int id);
/// Runs until the scene of that name is up and, when one is named, that control can be touched. False if it does not
/// come within twenty seconds.
bool WaitFor(Playthrough& play, const std::string& scene, const std::string& control = {});
/// From wherever start-up stands (the notice, the title) to the title, agreeing if asked. False if it does not come.
bool ToTitle(Playthrough& play);
/// From wherever start-up stands (the notice, the title) into the town: agreeing if asked, then New Game, or
/// Continue for the saved game. Throws PlayError if the way is not there.
void IntoTown(Playthrough& play, bool saved);

}  // namespace TownPlay

}  // namespace kiramo
