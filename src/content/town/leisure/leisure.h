#pragma once

namespace kiramo {
struct Town;
}

/// The town's open places and its outskirts: the park, the shrine on the terrace, the chapel on its hill, the
/// promenade along the canal, the harbour and the beach, the two gangs' buildings, the fairground's grounds, and the
/// woods and fields that fill the empty edges. Each keeps inside its lot and hands back its spots under its own name
/// ("Shrine/Pray").
namespace kiramo::Leisure {

void BuildPark(Town& town);
void BuildShrine(Town& town);
void BuildChapel(Town& town);
void BuildPromenade(Town& town);
void BuildHarbour(Town& town);
void BuildBeach(Town& town);
void BuildHideout(Town& town);
void BuildSecondGangsTower(Town& town);
void BuildFairground(Town& town);
/// Woods, hedges and fields on the west side and along the terrace, after the places above, keeping clear of them.
void BuildOutskirts(Town& town);

/// All of the above, in order.
void BuildOpenPlaces(Town& town);

}  // namespace kiramo::Leisure
