#pragma once

namespace kiramo {

class SystemManager;

/// The hub's own screens over the town, beside the touch controls: the clock and money along the top, the message box
/// and the event notice below them, the car's speed, and the talk and choice panels, which the hub hides as the town
/// starts. Also the speech bubble that the hub copies for each speaker, and the canvas the copies go on.
void BuildHubHud(SystemManager& hub);

}  // namespace kiramo
