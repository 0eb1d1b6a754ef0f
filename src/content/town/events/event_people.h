#pragma once

#include <string_view>

#include "content/kits/spots.h"

// The people whom the town's evening events bring in, as templates known by their paths: the bride and the guests of
// the chapel's wedding, and the heroes and villains of the park. Each is made switched off, where the event that
// uses it brings it in or as it places it, and carries what a person of the town does to walk, sit, talk, fight
// and fall.

namespace kiramo::TownParts {

inline constexpr std::string_view kBridePath = "Enemy/MobGirl_Weding2";
inline constexpr std::string_view kGroomsidePath = "Character/Yakuza2_FBX_LOD3MNeckTieWhiteBody (Chapel)";
/// The white hero of the park, whose look the chapel's women guests change for a dress of their own.
inline constexpr std::string_view kWhiteRangerPath = "Character/2_sentaiWhite (Mob)";
inline constexpr std::string_view kYellowRangerPath = "Character/2_sentaiYellow (Mob)";
inline constexpr std::string_view kVillainPath = "Enemy/taxido_white";

/// Registers the templates once a run; later calls do nothing. The bride comes out at the spot "Chapel/Bride",
/// inside the chapel's door and facing the altar; the white hero stands lost by the park's pond ("Park/Pond"), and
/// the yellow one on the lawn south-east of the park's crossing, where the villains gather round her.
void RegisterEventPeople(const Spots& spots);

/// Where the yellow hero stands, and so where the villains gather.
Spot YellowRangerPlace(const Spots& spots);

}  // namespace kiramo::TownParts
