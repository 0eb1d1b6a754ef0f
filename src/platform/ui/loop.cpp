/*
 * Passes the engine's calls on to the shared input router and overlay builder; asking for the
 * fonts early is the whole check.
 */
#include "platform/ui/loop.h"

#include "platform/ui/internal/fonts.h"
#include "platform/ui/internal/input_router.h"
#include "platform/ui/internal/overlay_builder.h"

namespace kiramo::UiLoop {

void RequireFonts() {
    Service<Fonts>();
}

void HandleInput() {
    Service<InputRouter>().RunFrame();
}

Overlay Draw() {
    return BuildOverlay(Arrangement());
}

}  // namespace kiramo::UiLoop
