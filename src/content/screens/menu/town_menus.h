#pragma once

namespace kiramo {

class SystemManager;

/// The town's menus, each a canvas of its own that starts closed: the game menu (skip time, save, help, settings,
/// and the lists of places and characters, "WarpList" and "CharacterList", that their builders fill), the settings
/// (groups of people on and off, view distance, camera speeds, language, back to the title), the help pages, the
/// back-to-title question, and the counts over the town with the "thinking" mark.
void BuildTownMenus(SystemManager& hub);

}  // namespace kiramo
