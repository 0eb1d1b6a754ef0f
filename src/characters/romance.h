#pragma once

namespace kiramo {

class CharacterStatus;

/// Whether what one of the two feels for the other may show as romance: only between two of the school's students.
/// For any other pair (a grown-up, a child, a pet or a creature on either side) liking counts the same in numbers and
/// in following, but shows as friendship: no kiss, heart, blush or love line, and "close friend" is its highest word.
bool MayBeSweethearts(const CharacterStatus& one, const CharacterStatus& other);
/// The same rule for two character IDs, for a character named only by its place in a likability table.
bool MayBeSweethearts(int oneID, int otherID);

}  // namespace kiramo
