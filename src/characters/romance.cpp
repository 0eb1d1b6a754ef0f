#include "characters/romance.h"

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"

namespace kiramo {

namespace {
/// The school's students, the made pair among them, have the first IDs of the roster.
bool IsStudent(int id) {
    return id >= 1 && id <= StudentManager::kStudentCount;
}
}  // namespace

bool MayBeSweethearts(const CharacterStatus& one, const CharacterStatus& other) {
    return &one != &other && MayBeSweethearts(one.ID, other.ID);
}

bool MayBeSweethearts(int oneID, int otherID) {
    return oneID != otherID && IsStudent(oneID) && IsStudent(otherID);
}

}  // namespace kiramo
