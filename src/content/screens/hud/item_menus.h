#pragma once

namespace kiramo {

/// The item menu and the shop's list, each a scrolling list of answer buttons filled by its own button panel, with a
/// close button that answers nothing. Both wait hidden, their managers already known to the rest of the town.
void BuildItemMenus();

}  // namespace kiramo
