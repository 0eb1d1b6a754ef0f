#pragma once

#include <string>

#include "content/kits/spots.h"
#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;
class SystemManager;

/// What the places of the town are built into, and what they hand back.
struct Town {
    SceneObject& scenery;  ///< Still things, merged by cell; each place adds its own object below.
    SceneObject& root;     ///< All of the town.
    /// Every named spot, under the name of its place: "School/Classroom 1-1/Seat 03".
    Spots spots;
};

/// Marks a group of the town's trees. Each group is merged by cells of its own, apart from the rest of the still
/// scenery, so that the settings' switch can hide the trees and bring them back as they were.
class TreeGroup : public Component {};

/// A group for trees under `parent`, which passes on to them the draw distance that it is given.
SceneObject& AddTreeGroup(SceneObject& parent, std::string name);

/// Keeps the town's named spots for the rest of the game to look up.
class TownSpots : public Component {
public:
    Spots spots;
};

/// Builds the scene "townmain": the ground, the roads, every place, the warp points and the baked walk mesh.
void BuildTownMain();
/// As BuildTownMain, handing back the town's hub, whose m_Character is the one played.
SystemManager& BuildTownAndHub();
/// All of the town but its walk mesh, from which the build bakes that. Returns the town's root.
SceneObject& BuildTownScenery();
/// The file under the baked folder that holds the town's walk mesh.
inline constexpr const char* kTownWalkMeshFile = "townmain.walk";

namespace TownParts {
/// The grass, the terrace in the north, the beach and the sea, and the wall of air round it all.
void BuildGround(Town& town);
/// An object for each of the 26 warp points, named as the game names them.
void BuildWarpPoints(Town& town);
/// Leaves in the doorways of the shops and halls that open for whoever walks in, and the table that moves them.
void BuildDoors(Town& town);
/// The triggers of the areas whose furniture, interiors and rides the hub shows only near: those that follow the
/// camera, and the school rooms, the gym and the convenience store, which follow the player's body.
void BuildAreaTriggers(Town& town);
/// The characters that can be played, each before its home: the boy, the girl (played at first) and the child, with
/// the main camera following her, and the objects that a switch of character moves about. Hands
/// them to `hub`.
void AddPlayableCharacters(SystemManager& hub, const Spots& spots);
/// Booths in the gym for the gym kit and the ballet clothes, and the pool's changing huts for the swimsuit: the made
/// pair step in to change, and in again to change back.
void BuildChangingSpots(SceneObject& town, const Spots& spots);
/// Marks the made boy's and girl's own seats in class, as the sit ability knows them ("MySeatBoy", "MySeatGirl"),
/// once nothing looks for them by their spots' names any more.
void NameOwnSeats(const SceneObject& town);
/// Points the hub\'s warp fields at the town\'s warp points, which BuildWarpPoints put under `town`.
void BindWarpPoints(SystemManager& hub, const SceneObject& town);
/// Has the town's sensing layers ignore what they need not hear of.
void SetUpSensingLayers();
/// The lights that the hub switches on in the evening and late at night, handed to it: porch lamps over the homes'
/// doors, the big wheel's lights (built with the wheel, and handed over here) and the shrine's lanterns.
void BuildNightLights(SceneObject& townRoot, SystemManager& hub);
}  // namespace TownParts

}  // namespace kiramo
