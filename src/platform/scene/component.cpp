/*
 * Switches components on and off and passes their timed work to the Scheduler. RefreshRunning
 * compares what a component's circumstances call for with what it was last told, and sends a
 * callback only when they differ. Calls and routines are filed under the component and a name, and
 * the methods that cancel all pass no name.
 */
#include "platform/scene/component.h"

#include <fmt/core.h>

#include "platform/scene/internal/scheduler.h"
#include "platform/scene/internal/world.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"

namespace kiramo {

SceneObject& Component::Object() const {
    if (!object_) throw std::logic_error(TypeName(typeid(*this)) + " is not on a scene object");
    return *object_;
}

Transform& Component::GetTransform() const {
    return Object().transform;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    // The object is asked last, so a component that has not woken, such as a plain record, gets by
    // without one.
    const bool running = enabled_ && life_->awake && !life_->waking && !life_->retired && object_->IsActive();
    if (running == life_->running) return;
    // Set before the callback, so that a SetEnabled(false) from inside OnEnable sees the change
    // and sends OnDisable at once.
    life_->running = running;
    if (running) {
        Service<World>().Enlist(*this);
        Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        Guarded("OnDisable", [this] { OnDisable(); });
    }
}

void Component::CallLater(std::string name, float seconds, std::function<void()> function) {
    Service<Scheduler>().AddCall(*this, std::move(name), seconds, std::nullopt, std::move(function));
}

void Component::CallRepeatedly(std::string name, float seconds, float interval, std::function<void()> function) {
    Service<Scheduler>().AddCall(*this, std::move(name), seconds, interval, std::move(function));
}

void Component::CancelCalls(std::string_view name) {
    Service<Scheduler>().CancelCalls(*this, name);
}

void Component::CancelAllCalls() {
    Service<Scheduler>().CancelCalls(*this, std::nullopt);
}

bool Component::HasCallPending(std::string_view name) const {
    return Service<Scheduler>().HasCall(*this, name);
}

void Component::StartRoutine(std::string name, Routine routine) {
    // On an inactive object the routine is dropped, not kept for later.
    if (Object().IsActive()) Service<Scheduler>().StartRoutine(*this, std::move(name), std::move(routine));
}

void Component::StopRoutines(std::string_view name) {
    Service<Scheduler>().StopRoutines(*this, name);
}

void Component::StopAllRoutines() {
    Service<Scheduler>().StopRoutines(*this, std::nullopt);
}

// As uses these numbers as indices into its table of answers, so they must be unique and stay
// small.
std::size_t Component::NextKindNumber() {
    static std::size_t next = 0;
    return next++;
}

std::string_view Component::NameOf(Callback callback) {
    // Must keep the order of Callback, whose value is the index: LateFrame is 2 and finds
    // "OnLateFrame".
    static constexpr std::string_view kNames[] = {
        "OnFirstFrame",  "OnFrame",       "OnLateFrame",      "OnPhysicsStep",   "OnTriggerEnter",
        "OnTriggerStay", "OnTriggerExit", "OnCollisionEnter", "OnCollisionStay", "OnCollisionExit",
        "OnShown",       "OnHidden",      "OnMoved",          "OnReparented",    "OnLayerChanged"};
    return kNames[static_cast<int>(callback)];
}

// Guarded calls this inside its catch block, while the exception is still at hand. A component
// without an object is reported with an empty path.
void Component::ReportFault(std::string_view what) const {
    Faults::ReportThrown(
        fmt::format("{} on \"{}\", in {}", TypeName(typeid(*this)), object_ ? object_->Path() : "", what));
}

}  // namespace kiramo
