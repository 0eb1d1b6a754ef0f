/*
 * Sets up a static screen: a main camera tilted up by 28 degrees, and one canvas whose panel holds
 * a heading and a smaller note, with nothing to press.
 */
#include "content/scenes/opening.h"

#include "content/screens/kit/containers.h"
#include "platform/render/camera.h"

namespace kiramo {

void BuildOpening() {
    SceneObject& camera = SceneObject::Create("Camera", {}, FromEuler(-28, 0, 0));
    camera.tag = "MainCamera";
    camera.Add<Camera>();

    using namespace Widgets;
    SceneObject& panel = AddPanel(MakeCanvas(SceneObject::Create("Opening")), "Panel", {560, 0});
    AddLabel(panel, "Name", "Kiramo Campus Life", {.size = 46, .bold = true}, Theme::kSky);
    AddLabel(panel, "Note", "The school and its town are still being built.", {.size = 20});
}

}  // namespace kiramo
