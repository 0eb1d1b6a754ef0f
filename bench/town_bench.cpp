#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "characters/student_manager/student_manager.h"
#include "content/content.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/hub/system_manager.h"
#include "memory.h"
#include "platform/app/engine.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "play/temporary_folder.h"
#include "slowest_frame.h"
#include "town_frames.h"

// A tour of the town and its people: from each warp point the camera looks about, north, east, south and west, at a
// student's eye height, and each view is timed on whatever OpenGL the machine has (the software driver where there is
// no GPU):
//
//     build/kiramo-town-bench [WIDTHxHEIGHT] [FOLDER] [VIEWS]
//
// It prints the load time, to the first frame drawn, the frame time, triangles and draw calls of each view and of the
// worst, the slowest single frame after the load with where it was, and every frame over 100 ms, and the peak memory;
// with FOLDER (which may be "-" for none) it leaves a picture of every view there. With VIEWS it measures only the
// views whose names hold that text, each over ten times the frames, so that one view can be profiled by itself. Each
// frame time is split into the game's share, before anything is drawn, and the drawing's. Beside each frame time
// stands the processor time that the frame took on all threads, the driver's among them, which tells more than the
// clock on a machine busy with other work. The budget for the empty town is 45,000 triangles in the worst view at
// 1024x576, and a load within 3 s. Every frame after the load is drawn, those in which the clock is moved on as well,
// since a stall is felt wherever it falls.
//
// The roster's classes are let in over the first seconds, at the fullest count of students, so the tour waits for
// them; it starts with the school's busiest views: the full classroom 1-1 looking to either end, the floor above, and
// the gate in the morning. It ends in the fairground after dark, lit up, where a frame should take 33 ms or less.

namespace kiramo {

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kEyeHeight = 1.55f, kLookDown = 6;
constexpr int kSettleFrames = 3, kMeasuredFrames = 8;
constexpr const char* kHeadings[] = {"north", "east", "south", "west"};

/// How far behind the tour's eye the player stands, out of its view, in metres.
constexpr float kPlayerBehindEye = 1.5f;

/// Time for every class to be let in.
constexpr float kClassesInSeconds = 10;

/// A view of the school at a time of day, which the tour jumps to and then lets the people live for a while.
struct SchoolView {
    const char* name;
    Vec3 eye;
    float yaw;
    float clock;  ///< Game seconds since midnight.
};
constexpr float kMorningWalk = 7.75f * 3600, kFirstLesson = 8.75f * 3600;
/// Real seconds after a jump of the clock: some minutes of the day, for the people to reach their places.
constexpr float kAfterJumpSeconds = 30;
const SchoolView kSchoolViews[] = {
    {"Gate, morning", {80, 1.6f, 17.5f}, 0, kMorningWalk},
    {"Gate path, morning", {80, 1.6f, 60}, 0, kMorningWalk},
    {"Classroom 1-1 east, lesson", {51.5f, 1.6f, 92.5f}, 90, kFirstLesson},
    {"Classroom 1-1 west, lesson", {66.5f, 1.6f, 92.5f}, 270, kFirstLesson},
    {"Classroom 2-1 east, lesson", {51.5f, 5.6f, 92.5f}, 90, kFirstLesson},
    {"Corridor 1F east, lesson", {45, 1.6f, 100.5f}, 90, kFirstLesson},
};
/// The fairground lit up after dark, where its rides stand thickest.
constexpr float kEveningLightsOn = 18 * 3600, kFairgroundNight = 20.5f * 3600;
const SchoolView kFairgroundViews[] = {
    {"Fairground gate, night", {-70, 1.6f, -30}, 270, kFairgroundNight},
    {"Fairground spine, night", {-124, 1.6f, -60}, 180, kFairgroundNight},
    {"Big wheel, night", {-128, 1.6f, -150}, -60, kFairgroundNight},
    {"Swan pond, night", {-196, 1.6f, -80}, 200, kFairgroundNight},
    {"Coaster, night", {-190, 1.6f, -30}, 240, kFairgroundNight},
    {"Coaster station, night", {-205, 1.6f, -62}, 300, kFairgroundNight},
    {"Free fall, night", {-174, 1.6f, -150}, 180, kFairgroundNight},
    {"Balloon, night", {-160, 1.6f, -40}, 225, kFairgroundNight},
};

struct View {
    std::string name;
    double milliseconds = 0;
    double game = 0;       ///< Milliseconds a frame of the game's running, before the drawing.
    double processor = 0;  ///< Milliseconds of processor time a frame, on all threads.
    Graphics::Stats stats;
};
}  // namespace

}  // namespace kiramo

int main(int argc, char** argv) {
    using namespace kiramo;
    int width = 1024, height = 576;
    if (!Bench::ReadSize(argc, argv, width, height)) return 1;
    const std::string pictures = argc > 2 && std::string_view(argv[2]) != "-" ? argv[2] : "";
    const std::string_view only = argc > 3 ? argv[3] : "";
    const int measuredFrames = only.empty() ? kMeasuredFrames : kMeasuredFrames * 10;
    const auto wanted = [&](std::string_view name) { return name.find(only) != std::string_view::npos; };
    TemporaryFolder folder;
    Engine engine(
        {.output = EngineSettings::Output::Offscreen, .width = width, .height = height, .dataFolder = folder.Path()});
    Scenes::Register("Tour", BuildTownMain);
    // The services the town leans on, as the game makes them before its first scene.
    StartServices();

    const auto loadStart = Clock::now();
    Scenes::Load(0);
    // The town is built at the end of a frame, which the game does not draw, and wakes in the next: the load is up to
    // that frame drawn, which sends what it first sees to the driver.
    engine.RunFrame(1.0 / 30);
    engine.RunFrame(1.0 / 30);
    (void)engine.Capture();
    const double loadSeconds = std::chrono::duration<double>(Clock::now() - loadStart).count();
    fmt::print("The town loads in {:.2f} s.\n", loadSeconds);

    // The town's own camera, taken from the one it follows so that the tour can move it.
    Ref<SceneObject> eye = Camera::Main()->Object();
    eye->Get<FollowCamera>()->SetEnabled(false);
    Camera::Main()->farClip = 140;
    Bench::SlowestFrame frames;
    // A frame of the game and its drawing, timed as a single frame.
    const auto frame = [&](const auto& where) {
        return frames.Time(
            [&] {
                engine.RunFrame(1.0 / 30);
                (void)engine.Capture();
            },
            where);
    };
    const auto live = [&](int count, std::string_view where) {
        for (int i = 0; i < count; ++i) frame([&] { return fmt::format("{}, frame {}", where, i + 1); });
    };
    live(static_cast<int>(kClassesInSeconds * 30), "the classes let in");
    // At the fullest count of students that the settings offer.
    if (const Ref<StudentManager> roster = StudentManager::Instance)
        fmt::print("{} students.\n", roster->SetNumberOfStudents(StudentManager::HowMany::Max, true));
    std::vector<View> views;
    const auto measure = [&](std::string name, const Vec3& at, const Quat& facing) {
        if (!wanted(name)) return;
        eye->transform.SetPose(at, facing);
        // The town's people show themselves by how near the player is: she stands a step behind the eye.
        if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->m_Character)
            if (const Ref<CharacterMover> player = hub->m_Character->Get<CharacterMover>())
                player->SetPosition(at - facing * kForward * kPlayerBehindEye - Vec3{0, kEyeHeight, 0});
        for (int i = 0; i < kSettleFrames; ++i)
            frame([&] { return fmt::format("{}, on coming there, frame {}", name, i + 1); });
        const auto start = Clock::now();
        const double processorStart = Bench::ProcessorMilliseconds();
        Clock::duration running{};
        for (int i = 0; i < measuredFrames; ++i) {
            const auto frameStart = Clock::now();
            const double frameProcessor = Bench::SlowestFrame::ProcessorNow();
            engine.RunFrame(1.0 / 30);
            const auto ran = Clock::now();
            running += ran - frameStart;
            (void)engine.Capture();
            frames.Note(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count(),
                        Bench::SlowestFrame::ProcessorNow() - frameProcessor,
                        [&] { return fmt::format("{}, measured frame {}", name, i + 1); });
        }
        const auto perFrame = [&](Clock::duration time) {
            return std::chrono::duration<double, std::milli>(time).count() / measuredFrames;
        };
        View view{std::move(name), perFrame(Clock::now() - start), perFrame(running),
                  (Bench::ProcessorMilliseconds() - processorStart) / measuredFrames, Graphics::FrameStats()};
        fmt::print(
            "{:<28} {:6.1f} ms ({:4.1f} of the game's) {:7} triangles {:4} draw calls {:6.1f} ms of processor "
            "time\n",
            view.name, view.milliseconds, view.game, view.stats.triangles, view.stats.drawCalls, view.processor);
        if (!pictures.empty()) (void)engine.Capture().SavePng(fmt::format("{}/{}.png", pictures, view.name));
        views.push_back(view);
    };
    float clock = -1;
    for (const SchoolView& view : kSchoolViews) {
        if (!wanted(view.name)) continue;
        if (view.clock != clock && SystemManager::Instance) {
            clock = view.clock;
            SystemManager::Instance->GameTime = clock;
            SystemManager::Instance->AItime_UpdateFlagON();
            live(static_cast<int>(kAfterJumpSeconds * 30), fmt::format("after the clock's jump for {}", view.name));
        }
        measure(view.name, view.eye, FromEuler(kLookDown, view.yaw, 0));
    }
    for (const TownPlan::WarpPoint& point : TownPlan::kWarpPoints)
        for (int heading = 0; heading < 4; ++heading)
            measure(fmt::format("{} {}", point.name, kHeadings[heading]), point.spot.position + Vec3{0, kEyeHeight, 0},
                    FromEuler(kLookDown, point.spot.yaw + 90.0f * heading, 0));
    // The fairground lit up at night, its rides running: past the evening's switching on of the lights, then on into
    // the dark.
    const bool fairgroundWanted = std::ranges::any_of(kFairgroundViews, wanted, &SchoolView::name);
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && fairgroundWanted) {
        hub->GameTime = kEveningLightsOn - 60;
        live(static_cast<int>(kAfterJumpSeconds * 30), "into the evening");
        hub->GameTime = kFairgroundNight;
        live(static_cast<int>(kAfterJumpSeconds * 30), "into the night");
        for (const SchoolView& view : kFairgroundViews) measure(view.name, view.eye, FromEuler(kLookDown, view.yaw, 0));
    }
    if (views.empty()) {
        fmt::print(stderr, "No view's name holds \"{}\".\n", only);
        return 1;
    }
    const auto most = [&](auto measure) { return *std::ranges::max_element(views, {}, measure); };
    const View slowest = most([](const View& v) { return v.milliseconds; });
    const View busiest = most([](const View& v) { return v.stats.triangles; });
    const View callsMost = most([](const View& v) { return v.stats.drawCalls; });
    double total = 0, processor = 0;
    for (const View& view : views) total += view.milliseconds, processor += view.processor;
    fmt::print(
        "\nAt {}x{}: {:.1f} ms a frame on average ({:.1f} ms of processor time); the slowest view {} ({:.1f} ms); "
        "the most triangles {} ({}); the most draw calls {} ({}); peak memory {} MB.\n",
        width, height, total / views.size(), processor / views.size(), slowest.name, slowest.milliseconds, busiest.name,
        busiest.stats.triangles, callsMost.name, callsMost.stats.drawCalls, Bench::PeakMemoryKilobytes() / 1024);
    fmt::print("After the load: {}.\n", frames.Report());
    return 0;
}
