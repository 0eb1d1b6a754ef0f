#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace kiramo {

class Camera;

/// Follows a car with the camera below it: the rig's own object keeps to the car and swings round after its heading,
/// and the camera sits where the current view puts it in the rig's space. NextView goes round the views: behind the
/// car, farther back, and at the driver's eyes. A wall or anything else standing between the car and where a view
/// puts the camera brings the camera in on the car's side of it. Switched on, it starts behind its target at once;
/// switched off, it leaves the camera to whatever else moves it.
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
    /// What the camera may pass into; the car's own colliders and whatever is moving about (a body, a loose box)
    /// never hold it off.
    LayerSet seeThrough;
    float clearance = 0.25f;  ///< Kept between the lens and what it is brought in by.
    std::vector<View> views{
        {.offset = {0, 2.1f, -5.8f}, .lookAt = {0, 1, 2}},
        {.offset = {0, 3.8f, -10}, .lookAt = {0, 1, 3}, .turnSharpness = 3},
        // Just before the driver's face, so that the lens is clear of her head and hair.
        {.offset = {0.36f, 1.28f, 0.02f}, .lookAt = {0.36f, 1.1f, 12}, .turnSharpness = 30},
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
    /// Where the lens may go on the way from `from` to `to`, before it meets a wall.
    Vec3 Clear(const Vec3& from, const Vec3& to) const;

    int view_ = 0;
};

}  // namespace kiramo
