#pragma once

namespace kiramo::TownParts {

/// The bodies students change into, with the `CharacterBaseManager` that moves them over: for each outfit the
/// table gives, one body per seat number (the girls' seats 0-7, the boys' 8-15), built the first time a student
/// of that seat wears it and switched off while no one does; and the templates of the track-and-field and boys'
/// baseball kits, copied for each change. Each body carries what a student of the roster does, without a face:
/// the wearer's face and hair come over with the wearer.
void BuildOutfitBodies();

/// The templates of the copy-made outfits, registered once a run.
void RegisterOutfitTemplates();

}  // namespace kiramo::TownParts
