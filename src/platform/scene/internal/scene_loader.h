#pragma once

#include <deque>

#include "platform/scene/scenes.h"

namespace kiramo {

/// Knows the scenes and carries out the change that was asked for.
struct SceneLoader {
    struct Scene {
        std::string name;
        std::function<SceneBuild()> build;
    };
    struct Request {
        const Scene& scene;
        bool inBackground;
        std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
        std::optional<SceneBuild> build{};
        bool built = false;
    };

    /// Only between callbacks.
    void Advance();

    std::deque<Scene> scenes;
    std::string currentName;
    std::int64_t changedInFrame = -1;
    std::shared_ptr<Request> request;

private:
    static void Build(Request& next);
    void Activate(const Request& next);
};

}  // namespace kiramo
