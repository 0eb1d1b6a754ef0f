#include "platform/app/engine.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/animation/loop.h"
#include "platform/audio/loop.h"
#include "platform/character/foot_placement.h"
#include "platform/math/random.h"
#include "platform/motion/head_aim.h"
#include "platform/motion/path_follower.h"
#include "platform/motion/tweens.h"
#include "platform/navigation/loop.h"
#include "platform/physics/loop.h"
#include "platform/render/loop.h"
#include "platform/render/renderer.h"
#include "platform/render/screenshot.h"
#include "platform/scene/clock.h"
#include "platform/scene/loop.h"
#include "platform/storage/save_store.h"
#include "platform/system/folders.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"
#include "platform/system/screen.h"
#include "platform/system/window.h"
#include "platform/ui/loop.h"

namespace kiramo {

namespace {
bool running = false;
}

Engine::Run::Run() {
    if (std::exchange(running, true)) throw std::logic_error("only one engine can run at a time");
    EndRun();  // Whatever was touched while no engine ran.
}

Engine::Run::~Run() {
    EndRun();
    running = false;
}

namespace {
/// From this size up, a block of memory is mapped by itself.
constexpr int kOwnMappingBytes = 256 * 1024;
}  // namespace

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

Engine::Engine(const EngineSettings& settings) {
#if defined(__GLIBC__)
    // Pictures, meshes and the driver's copies of them are large blocks that come and go as the world is built and
    // seen. Each is mapped by itself, so that it goes back to the system when freed, rather than leaving a hole in the
    // heap that a smaller block may pin.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    UseDataFolder(settings.dataFolder);
    Device() = settings.device;
    Random() = RandomSource(settings.seed);
    Screen::SetSize(settings.width, settings.height);
    if (settings.output == EngineSettings::Output::None) return;

    const bool onDesktop = settings.output == EngineSettings::Output::Window;
    if (onDesktop) UiLoop::RequireFonts();
    window_ = std::make_unique<Window>(onDesktop ? Window::Kind::Desktop : Window::Kind::Offscreen,
                                       settings.title.c_str(), settings.width, settings.height);
    renderer_ = std::make_unique<Renderer>();
    if (onDesktop) AudioLoop::OpenDevice();
}

Engine::~Engine() {
    SceneLoop::DestroyEverything();
    // What the run made goes while the driver is still there, so that the driver hands back only what outlives it.
    EndRun();
}

void Engine::RunUntilClosed() {
    using Steady = std::chrono::steady_clock;
    using Duration = std::chrono::duration<double>;
    auto frameStart = Steady::now();
    while (window_->PollEvents()) {
        const auto previousStart = std::exchange(frameStart, Steady::now());
        RunFrame(Duration(frameStart - previousStart).count());
        if (SceneLoop::SceneIsNew()) continue;  // Or the panels that it hides in its first frame would flash up.
        Draw();
        window_->Present();
        if (Clock::FrameCap() > 0) std::this_thread::sleep_until(frameStart + Duration(1.0 / Clock::FrameCap()));
    }
}

void Engine::RunFrame(double realSeconds) {
    Clock::BeginFrame(realSeconds);
    SceneLoop::Run(Callback::FirstFrame);

    while (Clock::NextPhysicsStep()) {
        PhysicsLoop::BeginStep();
        SceneLoop::Run(Callback::PhysicsStep);
        AnimationLoop::Advance();
        SceneLoop::Run(Callback::FirstFrame);  // What has just been made sets itself up before it hears of contacts.
        PhysicsLoop::Step();
    }
    PhysicsLoop::Smooth();

    UiLoop::HandleInput();
    SceneLoop::Run(Callback::Frame);
    SceneLoop::RunDelayedCallsAndRoutines();
    NavigationLoop::RunFrame();
    Tween::AdvanceAll();
    PathFollower::AdvanceAll();
    AnimationLoop::Advance();
    AnimationLoop::Pose();
    FootPlacement::PlaceAll();
    HeadAim::AimAll();

    SceneLoop::Run(Callback::LateFrame);
    SceneLoop::FinishFrame();
    if (!SceneLoop::SceneIsNew()) {
        SceneLoop::Run(Callback::FirstFrame);  // Likewise before it is shown.
        RenderLoop::Run();
    }
    AnimationLoop::Pose();
    AudioLoop::Update();
    SaveStore::FinishWriting();
    TakeScreenshots();
}

Image Engine::Capture() {
    if (!CanDraw()) throw std::logic_error("this run draws nothing");
    Draw();
    return renderer_->ReadScreen();
}

void Engine::TakeScreenshots() {
    for (const std::filesystem::path& path : Screenshot::TakeRequests())
        if (CanDraw() && !Capture().SavePng(path)) Log::Error(path.string() + " cannot be written");
}

void Engine::Draw() {
    renderer_->Draw(UiLoop::Draw());
}

}  // namespace kiramo
