#include "characters/controller/die.h"

namespace kiramo {

void Die::EnableRagdoll(bool enable) {
    if (!ragdollDeath) return;
    DieAbility::EnableRagdoll(enable);
}

}  // namespace kiramo
