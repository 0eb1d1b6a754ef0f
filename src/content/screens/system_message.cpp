/*
 * Builds a panel with an empty label near the top of the screen, then adds
 * CanvasSystemMassageManager to the canvas once both exist.
 */
#include "content/screens/system_message.h"

#include "content/screens/kit/containers.h"
#include "core/flow/canvas_system_massage_manager.h"

namespace kiramo {

namespace {
// Above the trophy toast at 800, below the share notice at 1000.
constexpr int kOverEverything = 900;
}

void BuildSystemMessageCanvas(SceneObject& object) {
    using namespace Widgets;
    SceneObject& canvas = MakeCanvas(object, kOverEverything);
    SceneObject& panel = AddPanel(canvas, "Panel", {420, 0});
    Of(panel).Dock(Anchor::kTop, {0, -70});
    AddLabel(panel, "Message", "", Theme::kHeadingText).style.align = Anchor::kCenter;
    canvas.Add<CanvasSystemMassageManager>();
}

}  // namespace kiramo
