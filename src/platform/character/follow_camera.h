#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace kiramo {

class CharacterAbility;
class Model;

/// Keeps the camera on its object behind and above a character, turned by the look pad or look stick, and never
/// through a wall: when scenery stands between the character and where the camera would be, the camera comes in front
/// of it. Put it on the object that carries the Camera.
///
///     FollowCamera& follow = camera.Object().Add<FollowCamera>();
///     follow.Follow(student, student.transform, head, chest);
class FollowCamera : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Last;

    /// How the camera frames the character: a named set of these is its states.
    struct State {
        Vec3 pivot{0, 1.45f, 0};  ///< The point that the camera circles, from the anchor, along the world's axes.
        float distance = 3.4f;    ///< From the pivot, in metres.
        float shoulder = 0;       ///< How far the pivot lies to the right of the view, in metres.
        float fieldOfView = 55;
        float startPitch = 14;    ///< Degrees below level that the camera looks at first.
        float lowestPitch = -40;  ///< Looking up.
        float highestPitch = 70;  ///< Looking down.
        /// While the player leaves the view alone and the character moves, the camera swings round behind it this
        /// many degrees a second at most; 0 leaves it where the player put it.
        float swingBehind = 60;
        /// Swings round behind the way the character faces rather than the way it moves, still or not, and however
        /// far round that is: a seated body faces what it sat down to watch.
        bool behindFacing = false;
        /// Degrees round to the right of straight behind that such a swing ends: a little to one side, the view
        /// takes in the character's side and what is before it.
        float besideFacing = 0;
    };

    /// Named axes that turn the view; the settings' camera speeds are their scales.
    std::string xAxis = "Mouse X";
    std::string yAxis = "Mouse Y";
    /// What the camera keeps clear of. Put the characters' layers in `seeThrough`.
    LayerSet seeThrough;
    float clearance = 0.22f;  ///< Metres kept between the lens and a wall.
    /// What stands on the character's floor and is nowhere this long (a chair, an easel, a post, a crate) does not
    /// push the camera in: it passes through, rather than jump up against the back of the character's head in a
    /// furnished room.
    float smallestObstacle = 2.3f;
    /// Closer than this to the fade point, the character's models are hidden, so that the view is never inside it.
    float hideWithin = 0.45f;
    /// While set, the camera frames the death anchor instead of the anchor: a fallen body may be flung far. The
    /// character's death sets it and its respawn clears it.
    bool characterDied = false;

    FollowCamera();

    /// The character, the point it follows, the point it watches once the character has died, and the point whose
    /// nearness hides the character. Any but the first may be empty, and then the character's own place serves.
    void Follow(SceneObject& character, Ref<Transform> anchor, Ref<Transform> deathAnchor = {},
                Ref<Transform> fadePoint = {});
    Ref<SceneObject> Character() const { return character_; }

    /// "Default", "Default_Child" (lower and nearer, for a small body), "Zoom" (over the shoulder), "FreeFall"
    /// (far, for rides), "Swim", "Dive", "Ride" (higher and farther, over a mount), "Sitting" (lower and nearer,
    /// behind the way a seated body faces) and "Lying" (low, looking down over someone in bed) are there from the
    /// start. While an ability of the character's that names a camera state runs,
    /// the camera takes that state, and afterwards goes back to the one it had.
    void SetState(std::string name, const State& state);
    /// Eases to that state. An unknown name is a fault and changes nothing.
    void ChangeState(std::string_view name);
    const std::string& StateName() const { return stateName_; }
    const State& CurrentState() const;

    /// Jumps straight to where the camera belongs, as after a warp, instead of easing there.
    void Snap();
    /// Shows the character again if it was hidden, stops hearing of its death and respawn, and stops following until
    /// Follow is called.
    void Deactivate();

    /// Degrees about y of the view; 0 looks north.
    float Yaw() const { return yaw_; }
    float Pitch() const { return pitch_; }
    void SetView(float yaw, float pitch);
    /// Turns the view to take in the character and what stands at `other` together: looking across from `degrees` off
    /// the line from the one to the other, on whichever side has more room behind the lens, rather than from behind
    /// the character, who would hide what it faces.
    void FrameWith(const Vec3& other, float degrees);

    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Vec3 FollowedPoint() const;
    void Turn(float seconds);
    void SwingBehind(float seconds);
    void Place(float seconds);
    /// How far the lens may go from `from` along `way`, at most `length`, before it meets a wall.
    float Clear(const Vec3& from, const Vec3& way, float length) const;
    void HideCharacter(bool hide);
    void StopListening();
    void AbilityChanged(const CharacterAbility& ability, bool active);

    Ref<SceneObject> character_;
    Ref<Transform> anchor_;
    Ref<Transform> deathAnchor_;
    Ref<Transform> fadePoint_;
    std::map<std::string, State, std::less<>> states_;
    std::string stateName_ = "Default";
    std::string stateBeforeAbility_;  ///< "" while no ability has chosen the state.
    State blended_;                   ///< Eases toward the current state.
    Vec3 pivot_;                      ///< Trails the followed point a little.
    float yaw_ = 0;
    float pitch_ = 14;
    float distance_ = 0;  ///< Where the camera stands now, after walls.
    float idleSeconds_ = 0;
    Vec3 lastFollowed_;
    bool snap_ = true;
    std::vector<Ref<Model>> hiddenModels_;
};

}  // namespace kiramo
