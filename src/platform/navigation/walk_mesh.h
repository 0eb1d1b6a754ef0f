#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/navigation/walk_settings.h"
#include "platform/scene/component.h"

namespace kiramo {

namespace Navigation::detail {
struct WalkData;
}

/// Where agents can walk. It is in play while it runs, so it comes and goes with its scene; only one may run at a time.
/// Scraps of a few square metres that lead nowhere, such as table tops, are no part of it.
class WalkMesh : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;
    using LeaveOut = std::function<bool(const SceneObject&)>;

    /// Works the mesh out from the solid, enabled colliders on and below `roots`, active or not. It passes over an
    /// object, and all below it, that has a PhysicsBody or a PathObstacle or that `leaveOut` picks, such as a door.
    /// A room takes moments; a town takes many seconds and is baked by the build. The same input gives the same bytes.
    void Bake(const std::vector<Ref<SceneObject>>& roots, const LeaveOut& leaveOut = {},
              const WalkSettings& settings = {});

    /// `file` is taken from BakedFolder(). Both log why they fail; a failed load leaves the mesh as it was.
    [[nodiscard]] bool Save(const std::filesystem::path& file) const;
    [[nodiscard]] bool Load(const std::filesystem::path& file);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Use(Navigation::detail::WalkData data);

    std::shared_ptr<const Navigation::detail::WalkData> data_;
};

}  // namespace kiramo
