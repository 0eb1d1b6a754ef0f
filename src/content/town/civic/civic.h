#pragma once

namespace kiramo {
class PoliceManager;
class Spots;
class StudentManager;
struct Town;
}  // namespace kiramo

/// The town's public buildings and works: the police box on the police street, the hospital with its forecourt for
/// the ambulance, the company's office block on the home road, and out east the car repair shop and the ironworks. Each
/// keeps inside its lot and hands back its spots under its own name ("Police box/Door").
namespace kiramo::TownParts {

void BuildPoliceBox(Town& town);
void BuildHospital(Town& town);
void BuildOffice(Town& town);
void BuildRepairShop(Town& town);
void BuildIronworks(Town& town);
/// The police that answer trouble: the officers' reinforcements, armed, kept switched off to be copied; the points
/// where patrol cars and officers come from, at the school, at the police box and in the town; and the zone before
/// the police box in which a fleeing townsperson reports the player.
void BuildPoliceForce(const StudentManager& roster, const Spots& spots);
/// The police's two patrol cars, switched off under their parent until sent: each driven by an officer on the
/// steering agent, with its siren and the lamps on its roof.
void BuildPatrolCars(PoliceManager& police, const Spots& spots);

}  // namespace kiramo::TownParts
