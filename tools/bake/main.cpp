// Bakes the town's walk mesh from its colliders, for the build: kiramo-bake writes it under the baked folder beside
// the program, where the game loads it from.

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "content/town/town.h"
#include "platform/app/engine.h"
#include "platform/navigation/walk_mesh.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

int main() {
    using namespace kiramo;
    const auto start = std::chrono::steady_clock::now();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kiramo-bake";
    Engine engine({.output = EngineSettings::Output::None, .dataFolder = folder});
    Scenes::Register("Bake", [] {
        SceneObject& town = BuildTownScenery();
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
