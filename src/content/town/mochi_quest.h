#pragma once

#include "content/kits/spots.h"

namespace kiramo {
class SceneObject;
}

namespace kiramo::TownParts {

/// Sennin Roku's lost mochi-chans: the template "Character/MochiChan" (a soft round white rice cake about the size of
/// a cushion, with dot eyes, pink cheeks and a leaf on top, that hops about by its CharaMove and is found by bumping
/// into it), and the MochiManager with its ten spawn points about the town, the ten places round Roku's chair where
/// they come back once all are found, the walk of the one on the canal, and the trigger by the fridge in the boy's
/// kitchen that sends the one waiting there off across the floor.
void BuildMochiQuest(SceneObject& town, const Spots& spots);

}  // namespace kiramo::TownParts
