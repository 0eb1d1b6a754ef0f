/*
 * Queues the paths of requested screenshots until they are taken.
 */
#include "platform/render/screenshot.h"

#include <utility>

#include "platform/system/folders.h"
#include "platform/system/per_run.h"

namespace kiramo::Screenshot {

namespace {
PerRun<std::vector<std::filesystem::path>> requests;
}

void Request(const std::filesystem::path& fileName) {
    requests->push_back(DataFolder() / fileName);
}

std::vector<std::filesystem::path> TakeRequests() {
    // Leaves an empty list behind, so each request is handed over once.
    return std::exchange(*requests, {});
}

}  // namespace kiramo::Screenshot
