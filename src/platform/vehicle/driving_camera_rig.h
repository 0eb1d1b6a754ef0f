#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class Camera;

/// Follows a car with the camera below it: the rig's own object keeps to the car and swings round after its heading,
/// and the camera sits where the current view puts it in the rig's space. NextView goes round the views: behind the
/// car, farther back, and at the driver's eyes. Switched on, it starts behind its target at once; switched off, it
/// leaves the camera to whatever else moves it.
class DrivingCameraRig : public Component {
public:
    /// Runs after the car has been moved and its wheels placed.
    static constexpr RunOrder kRunOrder = RunOrder::Last;

    /// A place for the camera, in the car's space (x right, y up, z forward).
    struct View {
        Vec3 offset;
        Vec3 lookAt;
        float turnSharpness = 4;  ///< How quickly the rig swings round after the car; higher is stiffer.
    };

    Ref<Transform> target;
    Ref<Camera> camera;  ///< The first below the rig when empty.
    std::vector<View> views{
        {.offset = {0, 2.1f, -5.8f}, .lookAt = {0, 1, 2}},
        {.offset = {0, 3.8f, -10}, .lookAt = {0, 1, 3}, .turnSharpness = 3},
        {.offset = {0.36f, 1.28f, -0.3f}, .lookAt = {0.36f, 1.1f, 12}, .turnSharpness = 30},
    };

    int ViewIndex() const { return view_; }
    void NextView();
    void SetView(int index);
    /// The game sets it: wider while driving.
    void SetFieldOfView(float degrees);
    /// Puts the rig behind the target at once, as on getting in.
    void Snap();

    void OnWake() override;
    void OnEnable() override { Snap(); }
    void OnLateFrame() override;

private:
    void Place(float turnShare);

    int view_ = 0;
};

}  // namespace kiramo
