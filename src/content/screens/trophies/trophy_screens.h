#pragma once

namespace kiramo {

class SceneObject;
class SystemManager;

/// The trophy list on `object`: a row for each trophy, two to a line, with its mark once earned and the count of those
/// earned, which starts hidden. Closing it hands the controls back to the player with time running.
void BuildTrophyList(SceneObject& object, SystemManager& hub);

/// The toast on `object` that tells of a trophy just earned, at the top of the screen over everything but messages.
void BuildTrophyToast(SceneObject& object);

}  // namespace kiramo
