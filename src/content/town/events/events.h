#pragma once

#include <string_view>

namespace kiramo {
class SceneObject;
class Spots;
class StudentManager;
class SystemManager;
struct Town;
}  // namespace kiramo

/// The town's scheduled events: their managers, the characters they bring in and the points and fittings they use.
/// Each is built after the seats, doors and roster it binds, and its characters live under the hub's enemies.
namespace kiramo::TownParts {

/// The still things of the night school that belong with the scenery: the art room's plinth for the plaster statue
/// and the store room's for the bronze one, and the lock on the store room's second door.
void BuildNightSchoolScenery(Town& town);

/// A night figure (a skeleton or a statue) made a character of the town's, among its enemies: it walks, fights and
/// sits as the people do, with a hot-headed brain that fights back with the katana it keeps about it, speech that stays
/// quiet and a visibility switch. It has no ID and no timetable, and does not get up again by itself. A `limp` one
/// falls limp when knocked down, as the people do.
void FurnishBladedFigure(SceneObject& body, const char* name, float health, bool limp);

/// `HoneoManager`: the science room's skeleton, which the night school copies onto two seats of every classroom,
/// the art room's plaster statue and the bronze statue in the store room, the still figures that stand in for the
/// first two until the player touches them, their homes, and the store room's seal and scripted door. Built after
/// the seats and the doors under `town`.
void BuildNightSchool(SystemManager& hub, SceneObject& town, const Spots& spots);

/// `GaAI_GotoPoints`: the convenience store's moth, in the swarm's parent that the store's area shows, the points
/// over the aisles that the moths fly to and those on the walls that they rest on, the clerk at the till and the
/// store's skin that takes blows. Built after the roster.
void BuildMothSwarm(SystemManager& hub, SceneObject& town, const Spots& spots, const StudentManager& roster);

/// `RidingClubManager`: the three points on the paddock's horse spots where the riding club's saddled horses stand
/// in the club's hours, which the club's students ride by their timetable and the player can ride.
void BuildRidingClub(SceneObject& town, const Spots& spots);

/// `ChapelEventManager`: the bride's invisible place inside the chapel's door, a seat on the pews for each guest's
/// point, the women guests' dresses, and the bell in the garden's frame, which falls once it has taken enough blows.
void BuildChapelWedding(SceneObject& town, const Spots& spots);

/// `SentaiManager`: the points round the yellow hero where the villains gather, their parent among the town's
/// enemies, and the way out at the park's north gate that the lost white hero is looking for.
void BuildLostPerson(SystemManager& hub, SceneObject& town, const Spots& spots);

/// `BeachBBQManager`: at each of the beach's four grills a parasol over a party table with a cool box and skewers
/// on the grill, all put away until the party, and three points on the sand round the grill where the party's
/// people dance. Built after the beach.
void BuildBeachParty(SceneObject& town, const Spots& spots);

/// `UFOManager`: the UFO, hidden among the hub's enemies until the night, with the points in the sky over the town
/// where it appears and that it roams between; its blows bring on its music.
void BuildUfoEvent(SystemManager& hub, SceneObject& town);

/// `SuiroGaikotuManager`: the waterway's two skeletons' homes, where their templates stand them in the canal under
/// the tunnel, and their parent among the hub's enemies. Built after the ragdoll manager.
void BuildWaterwaySkeletons(SystemManager& hub, SceneObject& town);

/// The time-out pen in the hideout's hall, with its railing and sign.
void BuildGangHideoutScenery(Town& town);

/// `YakuzaEventManager` on the approach to the hideout's door: the sunflower gang's member whom every other member is
/// copied from, patrolling the forecourt, its boss in the boss's room, the two members in the time-out pen, the rows
/// of the hall, the office's and the boss's room's points, the weapons kept in the lounge and the borders between the
/// rooms. Built after the weapons, and outside the town's enemies.
void BuildGangHideout(SceneObject& town, const Spots& spots);

/// The gravel pad of the building site on the lane to the second gang, and its board.
void BuildBuildingSiteScenery(Town& town);

/// `BuildingBreakManager`: the building site's breakable pieces with their debris and spawn points, the peach gang's
/// member and boss, its points in the square and on the roofs, the tower top, the reinforcements' points, and the
/// trigger at the tower's door that calls the gang out. Built after the ragdolls and the weapons.
void BuildBuildingRaid(SystemManager& hub, SceneObject& town, const Spots& spots);

/// The resource path of the work crew: a man in work clothes, among the town's enemies, whom the beach party brings
/// to the sand and the building-break raid sends against the player.
inline constexpr std::string_view kWorkCrewPath = "Enemy/sagyouin";
/// The resource path of the beach party's woman, in a light summer outfit.
inline constexpr std::string_view kPartyWomanPath = "Enemy/MobWoman_Beach";
/// The resource paths of the waterway's two skeletons, which stand in the canal under the tunnel where their
/// templates put them in the world.
inline constexpr std::string_view kSilverSkeletonPath = "Enemy/Gaikotu_FBX 1 (Silver)";
inline constexpr std::string_view kGoldSkeletonPath = "Enemy/Gaikotu_FBX 1 (Gold)";
/// The resource path of the riding club's saddled horse.
inline constexpr std::string_view kHorsePath = "Animal/Blitz";
/// The templates of the events' people, skeletons and horse, registered once a run. The grown-ups dance the party's
/// dance when their generic animation is started without states.
void RegisterEventTemplates();

}  // namespace kiramo::TownParts
