/*
 * Looks up by name the slot in which an object keeps an event's signal; SignalOf fills it when
 * empty and reports a mismatch through ThrowEventMismatch.
 */
#include "platform/scene/events.h"

#include <map>
#include <stdexcept>

namespace kiramo::detail {

namespace {
/// Added to an object when it first has an event.
struct EventBoard final : Component {
    NotCloned<std::map<std::string, std::any, std::less<>>> signals;
};
}  // namespace

std::any& EventSlot(SceneObject& object, std::string_view name) {
    const Ref<EventBoard> existing = object.Get<EventBoard>();
    auto& signals = *(existing ? *existing : object.Add<EventBoard>()).signals;
    const auto found = signals.find(name);
    // A string is made only for a name new to the object. Map elements stay put, so the reference
    // survives later insertions.
    return found != signals.end() ? found->second : signals[std::string(name)];
}

void ThrowEventMismatch(std::string_view name) {
    throw std::logic_error("the event \"" + std::string(name) + "\" is used with two different lists of arguments");
}

}  // namespace kiramo::detail
