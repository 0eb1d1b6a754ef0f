#pragma once

#include <string_view>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Draws a mesh where its object is. Disabling it hides the mesh and leaves the object active.
class Model : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    /// Whether it lay in some camera's view at the end of the last frame.
    bool IsShown() const { return *shown_; }

    /// -1 when the mesh has no blend shape of that name.
    int FindShape(std::string_view name) const;
    /// Weights run from 0 to 100.
    float ShapeWeight(int shape) const { return shapeWeights_.at(shape); }
    void SetShapeWeight(int shape, float weight) { shapeWeights_.at(shape) = weight; }

private:
    std::vector<float> shapeWeights_;
    NotCloned<bool> shown_;
};

}  // namespace kiramo
