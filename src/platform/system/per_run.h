#pragma once

#include <functional>
#include <memory>

namespace kiramo {

/// Has `cleanUp` called when the engine shuts down, after every scene object is gone; the latest first.
void AtEndOfRun(std::function<void()> cleanUp);
/// The engine's last act.
void EndRun();

/// A class-wide or global variable that lasts for one run of the game. Tests start the game many times in one
/// process, and a plain static would carry one run's state into the next. It is made on first use.
///
///     static inline PerRun<int> DisplayDistance{140};
///     *DisplayDistance += 10;
template <class T>
class PerRun {
public:
    PerRun() : make_([] { return std::make_unique<T>(); }) {}
    explicit PerRun(T initial) : make_([initial] { return std::make_unique<T>(initial); }) {}

    T& operator*() {
        if (!value_) {
            value_ = make_();
            AtEndOfRun([this] { value_.reset(); });
        }
        return *value_;
    }
    T* operator->() { return &**this; }
    /// Whether it has been made in this run.
    bool Made() const { return value_ != nullptr; }

private:
    std::function<std::unique_ptr<T>()> make_;
    std::unique_ptr<T> value_;
};

/// The run's one `T`: how the engine's subsystems keep their state.
template <class T>
T& Service() {
    static PerRun<T> service;
    return *service;
}

}  // namespace kiramo
