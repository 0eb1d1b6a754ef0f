#pragma once

namespace kiramo {
struct Town;
}

/// The shops of the town, each with its inside: the convenience store on the main road, the sushi shop on the shop
/// street, and the cafe and the cake shop on the home road. Each keeps inside its lot and the boxes of town_plan.h,
/// and hands back its spots under its own name ("Sushi shop/Seat 01").
namespace kiramo::TownParts {

/// All of these, and the civic buildings of civic.h.
void BuildShopsAndCivicBuildings(Town& town);

void BuildConvenienceStore(Town& town);
void BuildSushiShop(Town& town);
void BuildCafe(Town& town);
void BuildCakeShop(Town& town);

}  // namespace kiramo::TownParts
