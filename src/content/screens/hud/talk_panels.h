#pragma once

namespace kiramo {

class SystemManager;

/// The panels of talking to someone, over the town: the talk menu with its nine commands and the partner's extra
/// button, the status panel, and the long speech panel. Also the object that answers follow-up questions. Each panel
/// waits hidden until it is opened, and each has a close button.
void BuildTalkPanels(SystemManager& hub);

}  // namespace kiramo
