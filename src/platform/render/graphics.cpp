/*
 * Keeps one record of picture settings for the run and derives from it the size to draw the world
 * at; frame counts come from building each camera's draw list anew.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include "platform/render/internal/draw_list.h"
#include "platform/system/per_run.h"
#include "platform/system/screen.h"

namespace kiramo::Graphics {

namespace {
constexpr int kMaxRenderWidth = 4096;

struct Settings {
    int renderWidth = 0;
    bool halfSizeTextures = false;
    bool smoothEdges = true;
};
PerRun<Settings> settings;
}  // namespace

void SetRenderWidth(int pixels) {
    // A negative width ends up as 0, which RenderSize takes as following the window.
    settings->renderWidth = std::clamp(pixels, 0, kMaxRenderWidth);
}

Size RenderSize() {
    const Size screen{RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y)};
    const int width = settings->renderWidth;
    // Multiplying before dividing keeps the proportion in whole numbers: 1280 wide on a 1920 by
    // 1080 screen gives 1080 * 1280 / 1920 = 720. A very flat window still gets one row.
    return width == 0 ? screen : Size{width, std::max(1, screen.height * width / screen.width)};
}

void SetHalfSizeTextures(bool half) {
    settings->halfSizeTextures = half;
}

bool HalfSizeTextures() {
    return settings->halfSizeTextures;
}

void SetSmoothEdges(bool smooth) {
    settings->smoothEdges = smooth;
}

bool SmoothEdges() {
    return settings->smoothEdges;
}

Stats FrameStats() {
    Stats stats;
    for (const View& view : View::OfAllCameras()) {
        const DrawList list(view, Lighting::Now());
        for (const auto* items : {&list.solid, &list.seeThrough}) {
            stats.drawCalls += static_cast<int>(items->size());
            for (const DrawItem& item : *items) stats.triangles += static_cast<int>(item.range.count / 3);
        }
        // Only casters drawn afresh each frame count here; those in `stillCasters` are left out.
        for (const DrawItem& item : list.casters) stats.shadowTriangles += static_cast<int>(item.range.count / 3);
    }
    return stats;
}

}  // namespace kiramo::Graphics
