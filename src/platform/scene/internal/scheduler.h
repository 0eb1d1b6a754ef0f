#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace kiramo {

/// The scaled time at which a wait of `seconds` that begins now is over.
double DueTime(float seconds);

/// Keeps the components' delayed calls and routines. Where a name is optional, none means all of the owner's.
class Scheduler {
public:
    using Name = std::optional<std::string_view>;

    void AddCall(Component& owner, std::string name, float seconds, std::optional<float> interval,
                 std::function<void()> function);
    void CancelCalls(const Component& owner, Name name);
    bool HasCall(const Component& owner, std::string_view name) const;
    /// Earliest first. A call that is asked for in here waits for the next frame, however short its delay.
    void RunDueCalls();

    void StartRoutine(Component& owner, std::string name, Routine routine);
    void StopRoutines(const Component& owner, Name name);
    void StopRoutinesOnInactiveObjects();
    void ResumeRoutines();
    /// Never from inside a routine.
    void DropEndedRoutines();

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        std::optional<float> interval;
        std::function<void()> function;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        std::string name;
        Routine routine;
        double resumeTime = 0;
        std::int64_t waitingSinceFrame = 0;
        bool over = false;  ///< Only marked here: a routine may be stopped from inside itself.
    };

    static void Step(RunningRoutine& running);

    std::map<std::pair<double, std::uint64_t>, Call> calls_;  ///< By due time, then by order of asking.
    std::uint64_t callsAdded_ = 0;
    std::list<RunningRoutine> routines_;
};

}  // namespace kiramo
