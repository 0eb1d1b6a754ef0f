#pragma once

#include "platform/math/math.h"

namespace kiramo {

class CharacterStatus;
class SceneObject;

/// Small moves that the talk menu and its follow-up questions make two people do.
namespace TalkGestures {

/// Turns `body` toward `point` about the vertical alone, keeping its own height.
void FaceToward(SceneObject& body, const Vec3& point);
/// Switches `looker`'s head aim on, at `target`'s head when given.
void LookAt(CharacterStatus& looker, const CharacterStatus* target);
/// Whether the body sits now.
bool IsSitting(const SceneObject& body);
/// Stands a seated body up.
void StandUp(SceneObject& body);
/// The brain of `body`, when it has one, stands still for `seconds`.
void StandStill(SceneObject& body, float seconds);

}  // namespace TalkGestures
}  // namespace kiramo
