/*
 * Builds a scene of walking bodies in rows before a fixed camera, runs it offscreen and prints the
 * mean time of a frame. The command line sets the crowd's size before the scene is loaded, since
 * the scene's builder takes no arguments and reads it from a shared variable. Untimed frames run
 * first, then the timed ones, each stepping the game by a thirtieth of a second and drawing it.
 */
#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "content/kits/solids.h"
#include "platform/animation/animation_player.h"
#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/image.h"
#include "platform/render/model.h"
#include "platform/render/sun.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "play/temporary_folder.h"
#include "showroom/showroom.h"

// How long a frame takes to play and draw with a crowd of animated bodies in view, on whatever OpenGL the machine
// has (the software driver where there is no GPU):
//
//     build/kiramo-bench [BODIES] [WIDTHxHEIGHT] [PICTURE.png]
//
// The game's budget is 20 bodies at 30 frames a second at 1024x576.

namespace kiramo {

namespace {
constexpr int kColumns = 5;
constexpr float kSpacing = 1.3f, kWalkingSpeed = 1.4f;
constexpr int kWarmUpFrames = 30, kMeasuredFrames = 150;

int crowd = 20;

void BuildCrowd() {
    SceneObject& sky = SceneObject::Create("Sky", {}, FromEuler(50, 150, 0));
    sky.Add<Sun>().castsShadows = true;
    sky.Add<Atmosphere>();
    // The slab drawn and its collider share one size and offset, so change them together.
    SceneObject& ground = SceneObject::Create("Ground");
    ground.Add<Model>(Solids::Cuboid({40, 0.1f, 40}).Move({0, -0.05f, 0}).Paint(Color::Hex(0xA6D38C)).Build());
    ground.Add<Collider>(BoxShape{{40, 0.1f, 40}}, Vec3{0, -0.05f, 0});

    for (int i = 0; i < crowd; ++i) {
        SceneObject& body = BuildWalker();
        // Rows of five, centred on x = 0: body 7 is in column 2 of row 1, so it stands at x = 0, z
        // = 1.3. The yaw cycles through 160, 180 and 200 degrees.
        const float x = (i % kColumns - (kColumns - 1) / 2.0f) * kSpacing, z = (i / kColumns) * kSpacing;
        body.transform.SetPose({x, 0, z}, FromEuler(0, 180 + 20.0f * (i % 3 - 1), 0));
        body.Get<AnimationPlayer>()->SetFloat("Speed", kWalkingSpeed);
    }
    SceneObject& eye = SceneObject::Create("Camera", {0, 2.6f, -6.5f}, FromEuler(12, 0, 0));
    eye.tag = "MainCamera";
    eye.Add<Camera>().fieldOfView = 50;
}

void Register() {
    Scenes::Register("Crowd", BuildCrowd);
}
}  // namespace

}  // namespace kiramo

int main(int argc, char** argv) {
    using namespace kiramo;
    using Clock = std::chrono::steady_clock;
    int width = 1024, height = 576;
    if (argc > 1) crowd = std::stoi(argv[1]);
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        fmt::print(stderr, "The size is WIDTHxHEIGHT, as 1024x576.\n");
        return 1;
    }
    // Declared before the engine, so it is destroyed after it and outlasts its use as the data
    // folder.
    TemporaryFolder folder;
    Engine engine({.output = EngineSettings::Output::Offscreen,
                   .width = width,
                   .height = height,
                   .dataFolder = folder.Path()});
    Register();
    Scenes::Load(0);
    // The capture does the drawing, so it belongs in the timing although its picture is dropped.
    const auto frame = [&engine] {
        engine.RunFrame(1.0 / 30);
        (void)engine.Capture();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const auto start = Clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) frame();
    // A mean: 4500 ms over the 150 frames gives 30 ms, printed as 33 frames a second.
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kMeasuredFrames;
    // Saved once the clock has been read, so writing the picture costs the result nothing.
    if (argc > 3 && !engine.Capture().SavePng(argv[3])) fmt::print(stderr, "{} could not be written.\n", argv[3]);
    const Graphics::Stats stats = Graphics::FrameStats();
    fmt::print("{} bodies at {}x{}: {:.1f} ms a frame ({:.0f} frames a second), {} triangles, {} draw calls\n", crowd,
               width, height, milliseconds, 1000 / milliseconds, stats.triangles, stats.drawCalls);
    return 0;
}
