#pragma once

namespace kiramo {

class Localize;

/// Fills the eight tables from assets/Text.
void LoadTextTables(Localize& localize);

}  // namespace kiramo
