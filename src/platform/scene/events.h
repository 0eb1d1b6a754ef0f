#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/scene_object.h"
#include "platform/scene/signal.h"

// Named events let the components of one object talk without knowing one another.
//
//     inline constexpr Event<bool> kOnAllowGameplayInput{"OnAllowGameplayInput"};
//     Listen(Object(), kOnAllowGameplayInput, *this, [this](bool allow) { ... });   // on waking
//     Raise(body, kOnAllowGameplayInput, false);
namespace kiramo {

/// An event's name and what it carries. Using one name with two lists of arguments on one object is a fault.
template <class... Arguments>
struct Event {
    std::string_view name;
};

namespace detail {
/// Holds the event's Signal, or nothing when no one has listened yet.
std::any& EventSlot(SceneObject& object, std::string_view name);
[[noreturn]] void ThrowEventMismatch(std::string_view name);

template <class... Arguments>
Signal<Arguments...>& SignalOf(SceneObject& object, Event<Arguments...> event) {
    std::any& slot = EventSlot(object, event.name);
    if (!slot.has_value()) slot.emplace<Signal<Arguments...>>();
    auto* signal = std::any_cast<Signal<Arguments...>>(&slot);
    if (!signal) ThrowEventMismatch(event.name);
    return *signal;
}
}  // namespace detail

/// `function` hears the event on `object` for as long as `listener` exists, enabled or not. Clones listen afresh.
template <class... Arguments>
void Listen(SceneObject& object, Event<Arguments...> event, Component& listener,
            std::type_identity_t<std::function<void(Arguments...)>> function) {
    detail::SignalOf(object, event).Listen(listener, std::move(function));
}

template <class... Arguments>
void StopListening(SceneObject& object, Event<Arguments...> event, const Component& listener) {
    detail::SignalOf(object, event).Forget(listener);
}

/// An event that no one listens for is no error.
template <class... Arguments>
void Raise(SceneObject& object, Event<Arguments...> event, std::type_identity_t<Arguments>... arguments) {
    detail::SignalOf(object, event).Emit(arguments...);
}

}  // namespace kiramo
