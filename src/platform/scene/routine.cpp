/*
 * Drives nested routines from the outermost one: an inner routine runs to its end before the one
 * that awaits it is resumed.
 */
#include "platform/scene/routine.h"

namespace kiramo {

const Wait* Routine::Resume() {
    promise_type& promise = handle_.promise();
    for (;;) {
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Resume()) return wait;
            promise.inner = nullptr;
        }
        handle_.resume();
        if (promise.error) std::rethrow_exception(promise.error);
        if (handle_.done()) return nullptr;
        if (!promise.inner) return &promise.wait;
    }
}

}  // namespace kiramo
