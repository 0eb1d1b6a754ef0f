/*
 * Keeps a stack of clean-ups that EndRun empties from the top.
 */
#include "platform/system/per_run.h"

#include <vector>

namespace kiramo {

namespace {
std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}
}  // namespace

void AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void EndRun() {
    while (!CleanUps().empty()) {
        // Taken off before it is called, so that a clean-up may register another, which this loop
        // then runs as well.
        const std::function<void()> cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

}  // namespace kiramo
