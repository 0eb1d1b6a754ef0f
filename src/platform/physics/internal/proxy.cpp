#include "platform/physics/internal/proxy.h"

#include "platform/physics/internal/body_state.h"

namespace kiramo::Physics::detail {

bool Proxy::IsDynamic() const {
    return body && !body->Body().IsKinematic();
}

bool Proxy::Hears(Callback callback) const {
    return collider->Object().Handles(callback) || (body && body->Body().Object().Handles(callback));
}

}  // namespace kiramo::Physics::detail
