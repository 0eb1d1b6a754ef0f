/*
 * Tells whether a proxy can be pushed and whether anyone listens for a callback. Answers about
 * callbacks are remembered until the version of the handlers or the body changes.
 */
#include "platform/physics/internal/proxy.h"

#include "platform/physics/internal/body_state.h"
#include "platform/scene/internal/handlers.h"

namespace kiramo::Physics::detail {

bool Proxy::IsDynamic() const {
    return body && !body->Body().IsKinematic();
}

bool Proxy::Hears(Callback callback) const {
    const std::uint64_t version = HandlersVersion();
    if (askedInVersion_ != version || askedOfBody_ != body.get()) {
        asked_ = heard_ = 0;
        askedInVersion_ = version;
        askedOfBody_ = body.get();
    }
    const std::uint32_t bit = 1u << static_cast<int>(callback);
    // A bit set in `asked_` but clear in `heard_` is a remembered no.
    if (!(asked_ & bit)) {
        asked_ |= bit;
        if (collider->Object().Handles(callback) ||
            (body && collider->TellsBody() && body->Body().Object().Handles(callback)))
            heard_ |= bit;
    }
    return heard_ & bit;
}

}  // namespace kiramo::Physics::detail
