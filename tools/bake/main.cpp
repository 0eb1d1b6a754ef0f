// Bakes the town's walk mesh from its colliders, for the build: kiramo-bake writes it under the baked folder beside
// the program, where the game loads it from. The parked cars stand in it as blocks where they start, so that people
// walk round them.

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "content/town/town.h"
#include "content/town/vehicles/town_cars.h"
#include "platform/app/engine.h"
#include "platform/navigation/walk_mesh.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

int main() {
    using namespace kiramo;
    const auto start = std::chrono::steady_clock::now();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiramo-bake";
    Engine engine({.output = EngineSettings::Output::None, .dataFolder = folder});
    Scenes::Register("Bake", [] {
        SceneObject& town = BuildTownScenery();
        // From under the ground the car is to settle on, and taller than the car, or the ground beneath it or its
        // roof would be laid as islands of walk mesh that a search could land on.
        constexpr float kBelow = 1, kBlockHeight = 6;
        for (const TownParts::CarFootprint& car : TownParts::ParkedCarFootprints()) {
            const float bottom = car.center.y - car.size.y / 2 - kBelow;
            const Vec3 center{car.center.x, bottom + kBlockHeight / 2, car.center.z};
            town.AddChild("Parked car", center, car.rotation)
                .Add<Collider>(BoxShape{{car.size.x, kBlockHeight, car.size.z}});
        }
        WalkMesh& mesh = SceneObject::Create("Walk mesh").Add<WalkMesh>();
        mesh.Bake({town});
        if (!mesh.Save(kTownWalkMeshFile)) std::exit(1);
    });
    Scenes::Load("Bake");
    engine.RunFrame(1.0 / 30);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    fmt::print("Baked the town's walk mesh in {:.1f} s.\n", took.count());
    return 0;
}
