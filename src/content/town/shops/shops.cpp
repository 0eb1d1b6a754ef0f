/*
 * Runs the builders of the four shops, then those of the five civic buildings, all on the one
 * town.
 */
#include "content/town/shops/shops.h"

#include "content/town/civic/civic.h"

namespace kiramo::TownParts {

void BuildShopsAndCivicBuildings(Town& town) {
    BuildConvenienceStore(town);
    BuildSushiShop(town);
    BuildCafe(town);
    BuildCakeShop(town);
    BuildPoliceBox(town);
    BuildHospital(town);
    BuildOffice(town);
    BuildRepairShop(town);
    BuildIronworks(town);
}

}  // namespace kiramo::TownParts
