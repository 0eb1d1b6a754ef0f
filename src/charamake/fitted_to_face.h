#pragma once

#include "platform/scene/component.h"

namespace kiramo {

/// On a worn piece whose model is shaped to the head it is put on, and not only carried there by its fitting row:
/// glasses, whose arms reach back along the temples of a wider or narrower head to its ears. The maker tells it whose
/// face it is on each time it places it, after the row; its shape then goes with it wherever the head goes.
class FittedToFace : public Component {
public:
    /// `gender` 0 for the boy and 1 for the girl, and the number of their face.
    virtual void FitTo(int gender, int face) = 0;
};

}  // namespace kiramo
