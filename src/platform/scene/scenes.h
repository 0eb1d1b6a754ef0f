#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kiramo {

/// What the builder of a large scene returns. The builder says `co_yield 0.25f` when a quarter is done, and a load in
/// the background shows a frame there.
class [[nodiscard]] SceneBuild {
public:
    struct promise_type {
        SceneBuild get_return_object() { return SceneBuild{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(float fraction) {
            done = fraction;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        float done = 0;
        std::exception_ptr error;
    };

    SceneBuild(SceneBuild&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~SceneBuild() {
        if (handle_) handle_.destroy();
    }

    /// Builds up to the next `co_yield` and returns its fraction, or nothing once the scene is whole.
    std::optional<float> Continue();

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit SceneBuild(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A scene on its way in.
struct SceneLoad {
    static constexpr float kBuilt = 0.9f;

    float progress = 0;  ///< Rises to kBuilt while the scene is built; 1 once it is in play.
    bool held = false;   ///< While set, a built scene waits and the old one plays on.

    bool IsDone() const { return progress >= 1; }
};

/// One scene is in play at a time. Its builder makes objects with SceneObject::Create; none of them wakes until the
/// old scene is gone, and then all do together. If the builder throws, that is a fault and the old scene stays.
namespace Scenes {

/// Scenes are numbered from 0 in the order of registering; the game starts with scene 0.
void Register(std::string name, std::function<void()> build);
void RegisterInStages(std::string name, std::function<SceneBuild()> build);

/// Replaces the scene at the end of this frame. A later request takes the place of an earlier one that is still
/// under way. An unknown scene throws.
void Load(std::string_view name);
void Load(int index);
/// Builds one stage a frame while the old scene plays on. Set `held` on the result to choose when it takes over.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(int index);
/// Empties the scene at the end of this frame if it is the one in play, and otherwise does nothing.
void Unload(std::string_view name);

/// Empty when no scene is in play.
const std::string& CurrentName();

}  // namespace Scenes
}  // namespace kiramo
