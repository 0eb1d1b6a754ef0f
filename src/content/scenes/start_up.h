#pragma once

namespace kiramo {

/// The first scene: the privacy notice with its agreement, which is asked for once, and then the health notice.
void BuildNotice();
/// "Title": the game's name over the town, the ways into it and a panel of volumes.
void BuildTitle();
/// "Launch": the loading screen, behind which the town is built.
void BuildLaunch();

/// The main camera of a screen that shows only panels: it looks up into the sky behind them.
void AddSkyCamera();

}  // namespace kiramo
