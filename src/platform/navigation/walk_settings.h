#pragma once

namespace kiramo {

/// Whom a WalkMesh is baked for, in metres and degrees. With these numbers a gap of 0.8 m can be passed (0.7 m if it
/// runs along x or z), and so can steps of up to 0.25 m on treads of 0.25 m or more.
struct WalkSettings {
    float clearance = 0.2f;  ///< Kept from walls and drops.
    float headroom = 1.6f;
    float stepHeight = 0.3f;
    float steepestSlope = 46;
};

}  // namespace kiramo
