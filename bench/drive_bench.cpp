#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/hub/system_manager.h"
#include "platform/character/character_mover.h"
#include "platform/render/graphics.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_input.h"
#include "town_frames.h"
#include "vehicles/cars/drive_vehicle.h"
#include "vehicles/traffic/ai_car.h"

// A drive through the town's traffic: the player takes a town car from its driver in the morning and is driven on
// along the lanes, through the junctions and past the other town cars, seen by the driving camera from behind, timed
// on whatever OpenGL the machine has (the software driver where there is no GPU):
//
//     build/kiramo-drive-bench [WIDTHxHEIGHT] [PICTURE.png]
//
// The budget is 30 frames a second at 1024x576, and no frame after the load over 100 ms: it prints the slowest, and
// where the car was then.

namespace kiramo {
namespace {
constexpr int kSettleFrames = 30, kMeasuredFrames = 600;
}  // namespace
}  // namespace kiramo

int main(int argc, char** argv) {
    using namespace kiramo;
    int width = 1024, height = 576;
    if (!Bench::ReadSize(argc, argv, width, height)) return 1;
    Bench::TownFrames town(width, height, "Drive");

    const Ref<SystemManager> hub = SystemManager::Instance;
    const std::vector<Ref<TRFX_AICar>> traffic = FindAll<TRFX_AICar>();
    if (!hub || !hub->m_Character || traffic.empty()) {
        fmt::print(stderr, "The town has no player or no traffic.\n");
        return 1;
    }
    // The player at the wheel of the first town car, which then drives on as if by her hands.
    SceneObject& player = *hub->m_Character;
    TRFX_AICar& driving = *traffic.front();
    DriveVehicle& drive = *player.Get<DriveVehicle>();
    drive.m_VehicleController = driving.Object().Get<CarController>();
    if (!player.Get<CharacterMover>()->TryStartAbility(drive)) {
        fmt::print(stderr, "The player could not get into {}.\n", driving.Object().name);
        return 1;
    }
    driving.Object().Get<CarInput>()->SetEnabled(false);
    driving.SetEnabled(true);

    town.doing = "getting in";
    for (int i = 0; i < kSettleFrames; ++i) town.Step(true);
    Bench::FrameTimes times;
    const Vec3 from = driving.GetTransform().Position();
    float travelled = 0;
    Vec3 last = from;
    int mostTriangles = 0, mostCalls = 0;
    for (int i = 0; i < kMeasuredFrames; ++i) {
        town.doing = fmt::format("driving, {:.0f} m on, at ({:.0f}, {:.0f})", travelled, last.x, last.z);
        town.TimeFrame(times);
        const Vec3 at = driving.GetTransform().Position();
        travelled += glm::distance(at, last);
        last = at;
        const Graphics::Stats stats = Graphics::FrameStats();
        mostTriangles = std::max(mostTriangles, stats.triangles);
        mostCalls = std::max(mostCalls, stats.drawCalls);
    }
    town.SavePicture(argc > 2 ? argv[2] : nullptr);
    fmt::print(
        "A drive of {:.0f} m through {} town cars at {}x{}: {:.1f} ms a frame on average ({:.0f} frames a second; "
        "{:.1f} ms of it the game and {:.1f} drawing), the slowest tenth from {:.1f} ms; up to {} triangles and {} "
        "draw calls.\n",
        travelled, traffic.size(), width, height, times.Average(), times.FramesASecond(), times.Game(), times.Drawing(),
        times.SlowestTenth(), mostTriangles, mostCalls);
    fmt::print("After the load: {}.\n", town.slowest.Report());
    return 0;
}
