#pragma once

namespace kiramo {
struct Town;
}

/// The town's public buildings and works: the police box on the police street, the hospital with its forecourt for
/// the ambulance, the company's office block on the home road, and out east the car repair shop and the ironworks. Each
/// keeps inside its lot and hands back its spots under its own name ("Police box/Door").
namespace kiramo::TownParts {

void BuildPoliceBox(Town& town);
void BuildHospital(Town& town);
void BuildOffice(Town& town);
void BuildRepairShop(Town& town);
void BuildIronworks(Town& town);

}  // namespace kiramo::TownParts
