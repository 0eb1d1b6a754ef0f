/*
 * Follows the order in which four gates are passed with one signed counter, and reports the trophy
 * when either direction is complete.
 */
#include "world/minigames/waterway_gates.h"

#include "core/trophies/trophy_manager.h"

namespace kiramo {

void SuiroManager::OnWake() {
    Instance = *this;
}

void SuiroManager::SuiroEnter(int num) {
    const int t = SuiroTuka;
    const bool finished = t == kGates || t == -kGates;
    if (!finished) {
        // From 0, gate 1 gives 1 and gate 4 gives -1. At 2 only gate 3 counts; at -2 only gate 2
        // does (4 - 2).
        if (t >= 0 && num == t + 1)
            SuiroTuka = t + 1;  // Forward, from 0 by gate 1.
        else if (t <= 0 && num == kGates + t)
            SuiroTuka = t - 1;  // Back, from 0 by gate 4.
        else
            return;
    }
    if (SuiroTuka == kGates || SuiroTuka == -kGates)
        if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MissionClear(Trophy::ID::Suiro);
}

void SuiroTukaTrigger::OnTriggerEnter(const Collider& /*other*/) {
    if (SuiroManager::Instance) SuiroManager::Instance->SuiroEnter(num);
}

}  // namespace kiramo
