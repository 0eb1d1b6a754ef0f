#pragma once

#include "platform/scene/signal.h"
#include "platform/system/per_run.h"

namespace kiramo {

/// Sent between frames when the system says that memory is short.
inline Signal<>& LowMemoryWarning() {
    static PerRun<Signal<>> warning;
    return *warning;
}

}  // namespace kiramo
