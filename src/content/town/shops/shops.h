#pragma once

#include <string_view>

namespace kiramo {
class SceneObject;
class Spots;
class StudentManager;
struct Town;
}  // namespace kiramo

/// The shops of the town, each with its inside: the convenience store on the main road, the sushi shop on the shop
/// street, and the cafe and the cake shop on the home road. Each keeps inside its lot and the boxes of town_plan.h,
/// and hands back its spots under its own name ("Sushi shop/Seat 01").
namespace kiramo::TownParts {

/// All of these, and the civic buildings of civic.h.
void BuildShopsAndCivicBuildings(Town& town);

/// The name of the convenience store's skin that takes the blows aimed at the building, under the store's object; the
/// counters give it the store's clerks.
inline constexpr std::string_view kShopDamageFaces = "Convenience store damage";

void BuildConvenienceStore(Town& town);
void BuildSushiShop(Town& town);
void BuildCafe(Town& town);
void BuildCakeShop(Town& town);

/// The item catalogue, and what the shops sell at their counters: food and drink at the convenience store, cakes at
/// the cake shop, snacks at the fairground stall and charms at the shrine, each counter with its clerk; and the cafe's
/// menu on every cafe seat, ordered from by sitting down. After the roster and the seats.
void BuildShopCounters(SceneObject& town, const Spots& spots, const StudentManager& roster);
/// Money, found things and armour lying about the town, each taken by walking over it, and the two lists that keep
/// which have been taken with the saved game.
/// Makes a high seat's box reach down to the floor `height` below its top, where the player's search for a seat looks.
void ReachFloor(SceneObject& seat, float height);

/// The sushi shop's hours, its door and closed sign, and its chef's orders with the plates he serves on the bar.
void BuildSushiCounter(SceneObject& town, const Spots& spots, const StudentManager& roster);
/// After the shop counters, whose catalogue they take their things from.
void BuildPickups(SceneObject& town, const Spots& spots);

}  // namespace kiramo::TownParts
