#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "platform/app/engine.h"
#include "platform/character/follow_camera.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "play/temporary_folder.h"

// A tour of the town and its people: from each warp point the camera looks about, north, east, south and west, at a student's
// eye height, and each view is timed on whatever OpenGL the machine has (the software driver where there is no GPU):
//
//     build/kiramo-town-bench [WIDTHxHEIGHT] [FOLDER]
//
// It prints the load time, the frame time, triangles and draw calls of each view and of the worst, and the peak
// memory; with FOLDER it leaves a picture of every view there. The budget for the empty town is 45,000 triangles in
// the worst view at 1024x576, and a load within 3 s.
//
// The roster's classes are let in over the first seconds, so the tour waits for them; it starts with the school's
// busiest views: the full classroom 1-1 looking to either end, the floor above, and the gate in the morning.

namespace kiramo {

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kEyeHeight = 1.55f, kLookDown = 6;
constexpr int kSettleFrames = 3, kMeasuredFrames = 8;
constexpr const char* kHeadings[] = {"north", "east", "south", "west"};

/// Kilobytes, as the system counts the most this process has held.
long PeakMemoryKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

/// Time for every class to be let in.
constexpr float kClassesInSeconds = 10;

struct SchoolView {
    const char* name;
    Vec3 eye;
    float yaw;
};
const SchoolView kSchoolViews[] = {
    {"Classroom 1-1 east", {51.5f, 1.6f, 92.5f}, 90},  {"Classroom 1-1 west", {66.5f, 1.6f, 92.5f}, 270},
    {"Classroom 2-1 east", {51.5f, 5.6f, 92.5f}, 90},  {"Corridor 1F east", {45, 1.6f, 100.5f}, 90},
    {"Gate, morning", {80, 1.6f, 17.5f}, 0},           {"Gate path, morning", {80, 1.6f, 60}, 0},
};

struct View {
    std::string name;
    double milliseconds = 0;
    Graphics::Stats stats;
};
}  // namespace

}  // namespace kiramo

int main(int argc, char** argv) {
    using namespace kiramo;
    int width = 1024, height = 576;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        fmt::print(stderr, "The size is WIDTHxHEIGHT, as 1024x576.\n");
        return 1;
    }
    const std::string pictures = argc > 2 ? argv[2] : "";
    TemporaryFolder folder;
    Engine engine({.output = EngineSettings::Output::Offscreen,
                   .width = width,
                   .height = height,
                   .dataFolder = folder.Path()});
    Scenes::Register("Tour", BuildTownMain);

    const auto loadStart = Clock::now();
    Scenes::Load(0);
    engine.RunFrame(1.0 / 30);
    const double loadSeconds = std::chrono::duration<double>(Clock::now() - loadStart).count();
    fmt::print("The town loads in {:.2f} s.\n", loadSeconds);

    // The town's own camera, taken from the one it follows so that the tour can move it.
    Ref<SceneObject> eye = Camera::Main()->Object();
    eye->Get<FollowCamera>()->SetEnabled(false);
    Camera::Main()->farClip = 140;
    for (int frame = 0; frame < static_cast<int>(kClassesInSeconds * 30); ++frame) engine.RunFrame(1.0 / 30);
    std::vector<View> views;
    const auto measure = [&](std::string name, const Vec3& at, const Quat& facing) {
        eye->transform.SetPose(at, facing);
        for (int i = 0; i < kSettleFrames; ++i) engine.RunFrame(1.0 / 30), (void)engine.Capture();
        const auto start = Clock::now();
        for (int i = 0; i < kMeasuredFrames; ++i) engine.RunFrame(1.0 / 30), (void)engine.Capture();
        View view{std::move(name),
                  std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kMeasuredFrames,
                  Graphics::FrameStats()};
        fmt::print("{:<28} {:6.1f} ms {:7} triangles {:4} draw calls\n", view.name, view.milliseconds,
                   view.stats.triangles, view.stats.drawCalls);
        if (!pictures.empty()) (void)engine.Capture().SavePng(fmt::format("{}/{}.png", pictures, view.name));
        views.push_back(view);
    };
    for (const SchoolView& view : kSchoolViews) measure(view.name, view.eye, FromEuler(kLookDown, view.yaw, 0));
    for (const TownPlan::WarpPoint& point : TownPlan::kWarpPoints)
        for (int heading = 0; heading < 4; ++heading)
            measure(fmt::format("{} {}", point.name, kHeadings[heading]),
                    point.spot.position + Vec3{0, kEyeHeight, 0},
                    FromEuler(kLookDown, point.spot.yaw + 90.0f * heading, 0));
    const auto most = [&](auto measure) {
        return *std::ranges::max_element(views, {}, measure);
    };
    const View slowest = most([](const View& v) { return v.milliseconds; });
    const View busiest = most([](const View& v) { return v.stats.triangles; });
    const View callsMost = most([](const View& v) { return v.stats.drawCalls; });
    double total = 0;
    for (const View& view : views) total += view.milliseconds;
    fmt::print("\nAt {}x{}: {:.1f} ms a frame on average; the slowest view {} ({:.1f} ms); the most triangles {} ({}); "
               "the most draw calls {} ({}); peak memory {} MB.\n",
               width, height, total / views.size(), slowest.name, slowest.milliseconds, busiest.name,
               busiest.stats.triangles, callsMost.name, callsMost.stats.drawCalls, PeakMemoryKilobytes() / 1024);
    return 0;
}
