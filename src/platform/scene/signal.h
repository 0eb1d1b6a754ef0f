#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

/// Something a component announces, such as a button's click. Every handler belongs to a component: it is called even
/// while that component is disabled or inactive, and goes when it is destroyed.
template <class... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal& source) {
        std::ranges::copy_if(source.handlers_, std::back_inserter(handlers_), &Handler::bound);
    }
    Signal(Signal&&) noexcept = default;
    Signal& operator=(const Signal&) = default;

    /// Wiring done by a scene or template builder: a clone keeps it, aimed at the copy of `target` if that is cloned
    /// too. `method` is a member of `target`, or takes it first. It gets the `fixed` arguments, and then the signal's
    /// own if it takes them.
    ///
    ///     button.clicked.Bind(menu, &Menu::Choose, 3);
    template <class T, class Method, class... Fixed>
    void Bind(T& target, Method method, Fixed... fixed) {
        const auto call = [method, fixed...](Component& owner, [[maybe_unused]] Arguments... arguments) {
            if constexpr (std::is_invocable_v<const Method&, T&, const Fixed&..., Arguments...>)
                std::invoke(method, static_cast<T&>(owner), fixed..., arguments...);
            else
                std::invoke(method, static_cast<T&>(owner), fixed...);
        };
        handlers_.push_back({target, call, true});
    }

    /// Wiring done in play, usually on waking. A clone starts without it, so `function` may capture `this`.
    void Listen(Component& owner, std::function<void(Arguments...)> function) {
        const auto call = [function](Component&, Arguments... arguments) { function(arguments...); };
        handlers_.push_back({owner, call, false});
    }

    void Forget(const Component& owner) {
        std::erase_if(handlers_, [&](const Handler& handler) { return handler.owner.Get() == &owner; });
    }
    bool HasHandlers() const {
        return std::ranges::any_of(handlers_, [](const Handler& handler) { return bool(handler.owner); });
    }

    /// Calls the handlers in the order in which they were added. A fault in one does not stop the next.
    void Emit(Arguments... arguments) {
        std::erase_if(handlers_, [](const Handler& handler) { return !handler.owner; });
        for (const Handler& handler : std::vector(handlers_))
            handler.owner->Guarded("a handler", [&] { handler.call(*handler.owner, arguments...); });
    }

private:
    struct Handler {
        Ref<Component> owner;
        std::function<void(Component&, Arguments...)> call;
        bool bound;
    };
    std::vector<Handler> handlers_;
};

}  // namespace kiramo
