/*
 * Runs delayed calls and routines against the scaled clock. Calls leave a map sorted by due time;
 * routines stay in a list, where stopping only sets a flag and DropEndedRoutines removes them
 * later. An entry whose owner is gone is dropped without running.
 */
#include "platform/scene/internal/scheduler.h"

#include <algorithm>
#include <vector>

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

double DueTime(float seconds) {
    // 0.1f is a hair more than three frames of 1/30 s, and must not take four.
    constexpr double kRoundingSlack = 1e-5;
    // A negative delay counts as none. The result then lies just before now, so it is already due.
    return Clock::Now() + (seconds > 0 ? seconds : 0) - kRoundingSlack;
}

void Scheduler::AddCall(Component& owner, std::string name, float seconds, std::optional<float> interval,
                        std::function<void()> function) {
    calls_.emplace(std::pair(DueTime(seconds), callsAdded_++),
                   Call{owner, std::move(name), interval, std::move(function)});
}

void Scheduler::CancelCalls(const Component& owner, Name name) {
    std::erase_if(calls_, [&](const auto& entry) {
        return entry.second.owner.Get() == &owner && (!name || entry.second.name == *name);
    });
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls_, [&](const auto& entry) { return entry.second.owner.Get() == &owner && entry.second.name == name; });
}

void Scheduler::RunDueCalls() {
    if (Clock::Delta() == 0) return;  // A pause holds even a call without a delay.
    // Only keys are kept, so a call that an earlier function in this pass cancels yields an empty
    // node below and is skipped.
    std::vector<decltype(calls_)::key_type> due;
    for (auto entry = calls_.begin(); entry != calls_.end() && entry->first.first <= Clock::Now(); ++entry)
        due.push_back(entry->first);

    for (const auto& key : due) {
        const auto entry = calls_.extract(key);
        if (!entry || !entry.mapped().owner) continue;
        const Call& call = entry.mapped();
        if (call.interval) {  // Queued again first, so that the function can cancel it.
            // Counts from the due time so that repeats do not drift, but missed ones are not made
            // up: due at 2.0 with interval 0.5 and run at 3.2, the next is just after 3.2, not
            // 2.5.
            const double next = std::max(key.first + *call.interval, std::nextafter(Clock::Now(), HUGE_VAL));
            calls_.emplace(std::pair(next, callsAdded_++), call);
        }
        call.owner->Guarded(call.name, call.function);
    }
}

void Scheduler::StartRoutine(Component& owner, std::string name, Routine routine) {
    routines_.push_back({owner, std::move(name), std::move(routine)});
    // Runs the first stretch at once. A list keeps this reference valid even if the routine starts
    // others.
    Step(routines_.back());
}

void Scheduler::StopRoutines(const Component& owner, Name name) {
    for (RunningRoutine& running : routines_)
        if (running.owner.Get() == &owner && (!name || running.name == *name)) running.over = true;
}

void Scheduler::StopRoutinesOnInactiveObjects() {
    for (RunningRoutine& running : routines_)
        if (running.owner && !running.owner->Object().IsActive()) running.over = true;
}

void Scheduler::ResumeRoutines() {
    for (RunningRoutine& running : routines_) {
        // A wait of zero is due by time at once; the frame test is what holds it to a later frame.
        const bool due = running.waitingSinceFrame < Clock::Frame() && running.resumeTime <= Clock::Now();
        if (due && running.owner && !running.over) Step(running);
    }
    DropEndedRoutines();
}

void Scheduler::DropEndedRoutines() {
    routines_.remove_if([](const RunningRoutine& running) { return running.over || !running.owner; });
}

void Scheduler::Step(RunningRoutine& running) {
    const Wait* wait = nullptr;
    running.owner->Guarded(running.name, [&] { wait = running.routine.Resume(); });
    // With |= a stop asked for from inside the routine survives even when it yields another wait.
    running.over |= !wait;
    running.waitingSinceFrame = Clock::Frame();
    if (wait) running.resumeTime = DueTime(wait->seconds);
}

}  // namespace kiramo
