#pragma once

namespace kiramo {
class StudentManager;
}

namespace kiramo::TownParts {

/// The townspeople who offer something through the talk menu's extra button: a nurse at the hospital and a kindly
/// neighbour who heal, one for a fee; a neighbour who brings fallen friends back for a fee; two neighbours with news
/// of the town; and the convenience store's clerk, who would like someone to mind the shop.
void GiveTalkExtras(const StudentManager& roster);

}  // namespace kiramo::TownParts
