#include "characters/romance.h"

#include "characters/character_status.h"
#include "characters/student_manager/student_manager.h"

namespace kiramo {

namespace {
/// The school's students, the made pair among them, have the first IDs of the roster.
bool IsStudent(const CharacterStatus& status) {
    return status.ID >= 1 && status.ID <= StudentManager::kStudentCount;
}
}  // namespace

bool MayBeSweethearts(const CharacterStatus& one, const CharacterStatus& other) {
    return &one != &other && one.ID != other.ID && IsStudent(one) && IsStudent(other);
}

}  // namespace kiramo
