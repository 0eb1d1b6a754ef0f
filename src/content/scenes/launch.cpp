/*
 * Builds the loading screen and hands its panel, slider and percentage label to the LaunchLoad on
 * the canvas.
 */
#include "content/scenes/start_up.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/logo.h"
#include "core/flow/launch_load.h"
#include "core/flow/loading_dot.h"

namespace kiramo {

void BuildLaunch() {
    using namespace Widgets;
    AddSkyCamera();

    SceneObject& canvas = MakeCanvas(SceneObject::Create("Launch"));
    LaunchLoad& launch = canvas.Add<LaunchLoad>();

    SceneObject& panel = AddPanel(canvas, "LoadUI", {560, 0});
    // Starts hidden; LaunchLoad gets the panel on the next line and so has the means to show it.
    panel.SetActive(false);
    launch.loadUI = panel;
    AddLogo(panel);
    Label& dots = AddLabel(panel, "LoadingText", "加载中 ", Theme::kHeadingText);
    dots.Object().Add<Loading_dot>().c_loadingTxt = dots;
    Slider& progress = AddGauge(panel, "Progress", {480, 22}, Theme::kMint);
    // Agrees with the "0%" that the label below starts from.
    progress.SetValue(0);
    launch.slider = progress;
    launch.NowLoadText = AddLabel(panel, "NowLoadText", "0%", Theme::kSmallText, Theme::kSoftInk);
}

}  // namespace kiramo
