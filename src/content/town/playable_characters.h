#pragma once

namespace kiramo {
class SceneObject;
}

namespace kiramo::TownParts {

/// Who a playable body is, as its status record has it.
struct Identity {
    int id, sex, age;
    float stature;  ///< Centimetres.
    const char* shownName = "";
};

/// Makes a playable body (People::MakePlayable) one of the town's, standing still until it is played: on the
/// player's layer, tagged "Character 1" with its input off, with its status record, the tracker of whoever touches
/// it and the trigger it hears them by, its speech settings, a brain switched off, the visibility switch, and an
/// inventory with the town's weapons in the right hand (ArmWithWeapons). The
/// town's playable characters have these, and so has every body that can be swapped in for one of them.
void SettleInTown(SceneObject& body, const Identity& who);

}  // namespace kiramo::TownParts
