#pragma once

namespace kiramo {
struct Town;
}

/// The town's public buildings: the police box on the police street, the hospital with its forecourt for the
/// ambulance, and the company's office block on the home road. Each keeps inside its lot and hands back its spots
/// under its own name ("Police box/Door").
namespace kiramo::TownParts {

void BuildPoliceBox(Town& town);
void BuildHospital(Town& town);
void BuildOffice(Town& town);

}  // namespace kiramo::TownParts
