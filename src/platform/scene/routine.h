#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace kiramo {

/// What a routine can `co_await`, besides another routine. Each wait lasts into the next frame at least.
struct Wait {
    float seconds = 0;
};

/// Scaled time: it stands still while the game is paused.
inline Wait Seconds(float seconds) {
    return {seconds};
}
/// Goes on while the game is paused.
inline Wait NextFrame() {
    return {};
}

/// A procedure that takes several frames, started with Component::StartRoutine.
///
///     Routine Blink(Ref<SceneObject> lamp) {
///         for (;;) {
///             lamp->SetActive(!lamp->IsActiveSelf());
///             co_await Seconds(0.5f);
///         }
///     }
///
/// Take arguments by value, and do not write one as a capturing lambda: whatever it refers to must outlive the waits.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs to the next wait and returns it, or null at the end. Throws what the routine throws.
    const Wait* Resume();

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    /// Holds the routine that this one is waiting for, in this one's own frame.
    struct InnerAwaiter : std::suspend_always {
        explicit InnerAwaiter(Routine routine) : inner(std::move(routine)) {}
        void await_suspend(Handle outer) { outer.promise().inner = &inner; }
        Routine inner;
    };

    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    InnerAwaiter await_transform(Routine routine) { return InnerAwaiter{std::move(routine)}; }

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr error;
};

}  // namespace kiramo
