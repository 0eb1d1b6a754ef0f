#pragma once

#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace kiramo {

class Health;
class SceneObject;

/// What the town's scheduled events share. Each event has a manager of its own (a scene singleton) with a begin check
/// that tests a window of the clock and a place, a show routine that brings its characters in one at a time, a hide,
/// and a clear poll on two frame slots that grants the event's trophy once all of its tracked enemies are down.
namespace EventConvention {

/// Strict at both ends: begin < time < end. A window across midnight (begin above end) is time > begin or
/// time < end.
bool InWindow(float time, float begin, float end);

/// The clear poll's test: true once every tracked health stands at 0 or below. An empty list never clears. An entry
/// whose body has gone counts as down: nothing of it is left standing.
bool AllDown(const std::vector<Ref<Health>>& healths);

/// The window as a notice shows it after its text: "\n19:00-0:00" for 68400 to 86400 game seconds.
std::string WindowText(int begin, int end);

/// The notice of an event: its text from the event table, then the window, posted through the hub (which drops it
/// when notices are off in the settings).
void PostNotice(const std::string& key, int begin, int end);

/// Friendly fire decides what an event's person is: on, one of the town's characters (tag "Character 1", on the
/// characters' layer), whom a stray blow of the player's still reaches; off, one of its enemies (tag "Enemy", on the
/// enemies' layer), whom blows reach all the same. Its sensing rings stay on their own layer.
void TagByFriendlyFire(SceneObject& character);

/// The enemy setting: whether the parent under which the town's enemies live is switched on. Without a hub or a
/// parent there is nothing to say no.
bool EnemiesAllowed();

}  // namespace EventConvention

}  // namespace kiramo
