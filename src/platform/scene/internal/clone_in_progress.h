#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace kiramo {

/// Keeps a slot for the copy of each of `sources` before any is made, so that a Ref being copied can point at a copy
/// that does not exist yet.
class CloneInProgress {
public:
    explicit CloneInProgress(const std::vector<const Entity*>& sources);
    ~CloneInProgress();
    CloneInProgress(const CloneInProgress&) = delete;

private:
    struct Reservation {
        std::uint32_t source, copy, generation;
    };
    std::vector<Reservation> reservations_;
};

}  // namespace kiramo
