/*
 * Runs a whole desktop game inside one try block, so that an exception from setup or play ends as
 * a message and a failing exit code.
 */
#include "platform/app/desktop.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/app/engine.h"
#include "platform/scene/scenes.h"
#include "platform/system/folders.h"

namespace kiramo {

int PlayOnDesktop(const char* title, void (*registerContent)()) {
    try {
        Engine engine({.title = title,
                       .seed = std::random_device{}(),
                       .dataFolder = UserDataFolder(),
                       .device = DeviceInfo::Detect()});
        // Must follow the engine's construction, which clears per-run state such as registered
        // sounds, and precede loading the scene.
        registerContent();
        Scenes::Load(0);
        engine.RunUntilClosed();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace kiramo
