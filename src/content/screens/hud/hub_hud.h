#pragma once

namespace kiramo {

class SystemManager;

/// The names of the hints of the player's action, seat, bed, carry and segway, among the hub's
/// `m_AbilityIndicatorTexts`, which the playable bodies' abilities show and hide.
inline constexpr const char* kGenericActionHint = "GenericActionIndicator";
inline constexpr const char* kSitHint = "SitIndicator";
inline constexpr const char* kSleepHint = "SleepIndicator";
inline constexpr const char* kCarryHint = "CarryIndicator";
inline constexpr const char* kSegwayHint = "SegwayIndicator";
inline constexpr const char* kCarHint = "CarIndicator";

/// The hub's own screens over the town, beside the touch controls: the clock and money along the top, the message box
/// and the event notice below them, the car's speed, and the talk and choice panels, which the hub hides as the town
/// starts. Also the speech bubble that the hub copies for each speaker, and the canvas the copies go on.
void BuildHubHud(SystemManager& hub);

}  // namespace kiramo
