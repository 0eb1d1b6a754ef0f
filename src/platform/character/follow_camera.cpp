#include "platform/character/follow_camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/character/character_ability.h"
#include "platform/character/character_events.h"
#include "platform/input/input.h"
#include "platform/physics/casts.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
/// Degrees turned for each unit of a look axis, per thirtieth of a second. With the settings' speeds of 0.14 and 0.1
/// as the axes' scales, a drag across the screen turns about half round, and the look stick about 150° a second.
constexpr float kDegreesPerUnit = 1.2f;
constexpr float kAxisSeconds = 1.0f / 30;
constexpr float kLongestFrame = 0.1f;
/// How quickly the pivot catches up with the character, and a new state with the old, per second.
constexpr float kAcrossSharpness = 14, kUpSharpness = 7, kStateSharpness = 5;
/// Coming out from a wall is gentler than going in, which is at once.
constexpr float kWidenPerSecond = 3;
/// The player's hand has been off the view this long before the camera swings by itself.
constexpr float kSwingAfterSeconds = 1.2f;
constexpr float kSwingSpeed = 0.6f;  ///< Metres a second the character must move to be swung behind.
constexpr float kSwingWithin = 110;  ///< Degrees: a character running at the camera is not swung round.
/// A seated body's view comes round behind it only where it has this much of its distance clear.
constexpr float kRoomToSwing = 0.7f;
constexpr float kTeleportMetres = 1;       ///< Moved farther in one frame, a character was put there, not walked.
constexpr float kDeathPivotHeight = 0.7f;  ///< Above the death anchor.

float Ease(float sharpness, float seconds) {
    return 1 - std::exp(-sharpness * seconds);
}

/// The shortest way round from one angle to another, in degrees from -180 to 180.
float AngleBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

FollowCamera::State Mix(const FollowCamera::State& from, const FollowCamera::State& to, float amount) {
    const auto mix = [amount](float a, float b) { return a + (b - a) * amount; };
    return {.pivot = glm::mix(from.pivot, to.pivot, amount),
            .distance = mix(from.distance, to.distance),
            .shoulder = mix(from.shoulder, to.shoulder),
            .fieldOfView = mix(from.fieldOfView, to.fieldOfView),
            .startPitch = to.startPitch,
            .lowestPitch = to.lowestPitch,
            .highestPitch = to.highestPitch,
            .swingBehind = to.swingBehind,
            .behindFacing = to.behindFacing,
            .besideFacing = to.besideFacing};
}
}  // namespace

FollowCamera::FollowCamera() {
    states_["Default"] = {};
    states_["Default_Child"] = {.pivot = {0, 1.0f, 0}, .distance = 2.8f, .startPitch = 10};
    states_["Zoom"] = {.pivot = {0, 1.5f, 0},
                       .distance = 1.4f,
                       .shoulder = 0.45f,
                       .fieldOfView = 45,
                       .startPitch = 4,
                       .swingBehind = 0};
    states_["FreeFall"] = {.pivot = {0, 1.2f, 0}, .distance = 6, .fieldOfView = 60, .startPitch = 20};
    states_["Swim"] = {.pivot = {0, 0.9f, 0}, .distance = 3.8f, .startPitch = 18};
    states_["Dive"] = {.pivot = {0, 0.6f, 0}, .distance = 3.2f, .startPitch = 5, .lowestPitch = -60};
    states_["Ride"] = {.pivot = {0, 1.9f, 0}, .distance = 4.8f, .startPitch = 16};
    // Behind someone seated, over the seat's back, looking where the seat faces: at the board, the stage, the table.
    states_["Sitting"] = {.pivot = {0, 1.1f, 0},
                          .distance = 2.3f,
                          .startPitch = 22,
                          .swingBehind = 120,
                          .behindFacing = true,
                          .besideFacing = 25};
    // Over someone lying down, looking down at them from the foot of the bed.
    states_["Lying"] = {.pivot = {0, 0.5f, 0}, .distance = 2.4f, .startPitch = 38, .swingBehind = 0};
    blended_ = states_["Default"];
}

void FollowCamera::Follow(SceneObject& character, Ref<Transform> anchor, Ref<Transform> deathAnchor,
                          Ref<Transform> fadePoint) {
    HideCharacter(false);
    StopListening();
    character_ = character;
    Listen(character, CharacterEvents::kOnDeathDetails, *this,
           [this](Vec3, Vec3, Ref<SceneObject>) { characterDied = true; });
    Listen(character, CharacterEvents::kOnRespawn, *this, [this] { characterDied = false; });
    Listen(character, CharacterEvents::kOnAbilityActive, *this,
           [this](Ref<CharacterAbility> ability, bool active) { AbilityChanged(*ability, active); });
    anchor_ = anchor ? anchor : Ref<Transform>(character.transform);
    deathAnchor_ = deathAnchor;
    fadePoint_ = fadePoint;
    snap_ = true;
}

void FollowCamera::SetState(std::string name, const State& state) {
    states_[std::move(name)] = state;
}

void FollowCamera::ChangeState(std::string_view name) {
    const auto found = states_.find(name);
    if (found == states_.end()) throw std::invalid_argument(fmt::format("The camera has no state \"{}\".", name));
    if (found->first == stateName_) return;
    stateName_ = found->first;
    pitch_ = found->second.startPitch;
}

const FollowCamera::State& FollowCamera::CurrentState() const {
    return states_.find(stateName_)->second;
}

void FollowCamera::Snap() {
    snap_ = true;
}

void FollowCamera::Deactivate() {
    HideCharacter(false);
    StopListening();
    character_ = {};
    anchor_ = {};
    deathAnchor_ = {};
    fadePoint_ = {};
}

void FollowCamera::StopListening() {
    if (!character_) return;
    kiramo::StopListening(*character_, CharacterEvents::kOnDeathDetails, *this);
    kiramo::StopListening(*character_, CharacterEvents::kOnRespawn, *this);
    kiramo::StopListening(*character_, CharacterEvents::kOnAbilityActive, *this);
    stateBeforeAbility_.clear();
}

void FollowCamera::AbilityChanged(const CharacterAbility& ability, bool active) {
    if (ability.cameraState.empty() || !states_.contains(ability.cameraState)) return;
    if (active) {
        if (stateBeforeAbility_.empty()) stateBeforeAbility_ = stateName_;
        ChangeState(ability.cameraState);
    } else if (!stateBeforeAbility_.empty() && stateName_ == ability.cameraState) {
        ChangeState(std::exchange(stateBeforeAbility_, {}));
    }
}

void FollowCamera::SetView(float yaw, float pitch) {
    yaw_ = yaw;
    pitch_ = std::clamp(pitch, CurrentState().lowestPitch, CurrentState().highestPitch);
}

void FollowCamera::FrameWith(const Vec3& other, float degrees) {
    if (!character_ || !anchor_) return;
    const Vec3 across = other - anchor_->Position();
    if (Vec2{across.x, across.z} == Vec2{}) return;
    const float toOther = glm::degrees(std::atan2(across.x, across.z));
    const Vec3 pivot = FollowedPoint();
    // The side whose lens stands farther from any wall, keeping the pitch.
    const auto room = [&](float yaw) {
        return Clear(pivot, FromEuler(pitch_, yaw, 0) * Vec3{0, 0, -1}, CurrentState().distance);
    };
    const float left = toOther - degrees, right = toOther + degrees;
    yaw_ = std::remainder(room(right) > room(left) ? right : left, 360.0f);
    idleSeconds_ = 0;
}

void FollowCamera::OnFirstFrame() {
    pitch_ = CurrentState().startPitch;
}

void FollowCamera::OnDisable() {
    HideCharacter(false);
}

void FollowCamera::OnLateFrame() {
    if (!character_ || !anchor_) return;
    const float seconds = std::min(Clock::RealDelta(), kLongestFrame);
    Turn(seconds);
    SwingBehind(seconds);
    Place(seconds);
    snap_ = false;
}

Vec3 FollowCamera::FollowedPoint() const {
    if (characterDied && deathAnchor_) return deathAnchor_->Position() + kUp * kDeathPivotHeight;
    return anchor_->Position() + blended_.pivot;
}

void FollowCamera::Turn(float seconds) {
    const Vec2 look{Input::Axis(xAxis), Input::Axis(yAxis)};
    idleSeconds_ = look == Vec2{} ? idleSeconds_ + seconds : 0;
    const Vec2 degrees = look * (seconds / kAxisSeconds * kDegreesPerUnit);
    yaw_ = std::remainder(yaw_ + degrees.x, 360.0f);
    pitch_ = std::clamp(pitch_ - degrees.y, CurrentState().lowestPitch, CurrentState().highestPitch);
}

void FollowCamera::SwingBehind(float seconds) {
    const Vec3 followed = anchor_->Position();
    const Vec3 moved = snap_ || seconds <= 0 ? Vec3{} : followed - lastFollowed_;
    lastFollowed_ = followed;
    const Vec2 across{moved.x, moved.z};
    const State& state = CurrentState();
    const float swing = state.swingBehind;
    if (swing <= 0 || idleSeconds_ < kSwingAfterSeconds || characterDied || seconds <= 0) return;
    float heading = 0;
    if (state.behindFacing) {
        const Vec3 facing = character_->transform.Forward();
        if (Vec2{facing.x, facing.z} == Vec2{}) return;
        // To one side of behind, or else the other; with a wall close behind (a sofa against it) the view stays
        // where it is rather than come round into the wall.
        const float ahead = glm::degrees(std::atan2(facing.x, facing.z));
        const auto roomy = [&](float yaw) {
            const Vec3 back = FromEuler(pitch_, yaw, 0) * Vec3{0, 0, -1};
            return Clear(FollowedPoint(), back, state.distance) >= state.distance * kRoomToSwing;
        };
        heading = ahead + state.besideFacing;
        if (!roomy(heading)) heading = ahead - state.besideFacing;
        if (!roomy(heading)) return;
    } else {
        if (glm::length(across) < kSwingSpeed * seconds || glm::length(across) > kTeleportMetres) return;
        heading = glm::degrees(std::atan2(across.x, across.y));
    }
    const float turn = AngleBetween(yaw_, heading);
    if (!state.behindFacing && std::abs(turn) > kSwingWithin) return;
    yaw_ += std::clamp(turn, -swing * seconds, swing * seconds);
}

void FollowCamera::Place(float seconds) {
    blended_ = snap_ ? CurrentState() : Mix(blended_, CurrentState(), Ease(kStateSharpness, seconds));
    const Vec3 followed = FollowedPoint();
    if (snap_) {
        pivot_ = followed;
    } else {
        const float across = Ease(kAcrossSharpness, seconds), up = Ease(kUpSharpness, seconds);
        pivot_ = {glm::mix(pivot_.x, followed.x, across), glm::mix(pivot_.y, followed.y, up),
                  glm::mix(pivot_.z, followed.z, across)};
    }

    const Quat rotation = FromEuler(pitch_, yaw_, 0);
    const Vec3 back = rotation * Vec3{0, 0, -1}, right = rotation * kRight;
    // The shoulder's offset first, so that the view never looks past a wall beside the character.
    Vec3 circled = pivot_;
    if (blended_.shoulder != 0) {
        const Vec3 side = right * blended_.shoulder;
        circled += side * (Clear(pivot_, glm::normalize(side), glm::length(side)) / glm::length(side));
    }
    const float reach = Clear(circled, back, blended_.distance);
    distance_ = snap_ || reach < distance_ ? reach : std::min(reach, distance_ + kWidenPerSecond * seconds);

    const Vec3 lens = circled + back * distance_;
    GetTransform().SetPose(lens, rotation);
    if (const Ref<Camera> camera = Object().Get<Camera>()) camera->fieldOfView = blended_.fieldOfView;

    // A lens pushed in by a wall ends anywhere between the fade point and the point it circles, at the head's height:
    // near any of that line it would be inside the character.
    const Vec3 fade = fadePoint_ ? fadePoint_->Position() : followed;
    const Vec3 body = pivot_ - fade;
    const float along =
        glm::dot(body, body) > 0 ? std::clamp(glm::dot(lens - fade, body) / glm::dot(body, body), 0.0f, 1.0f) : 0.0f;
    HideCharacter(!characterDied && glm::distance(lens, fade + body * along) < hideWithin);
}

float FollowCamera::Clear(const Vec3& from, const Vec3& way, float length) const {
    const CastFilter walls{.layers = LayerSet::AllBut(seeThrough.With({kIgnoreRaycastLayer}))};
    // Furniture stands on the floor the character stands on: a lintel over a door, or a step of a flight
    // overhead, small too, still keeps the lens on its side.
    const float floor = character_ ? character_->transform.Position().y : from.y;
    float reach = length;
    for (const CastHit& hit : Physics::CastSphereAll({from, way}, clearance, length, walls)) {
        const Box bounds = hit.collider->Bounds();
        const Vec3 size = bounds.Size();
        const bool small = std::max({size.x, size.y, size.z}) < smallestObstacle;
        const bool furniture = small && std::abs(bounds.min.y - floor) < 0.3f;
        // A small thing that moves by itself passes through too, wherever it is in its hop, roll or flight: a ball,
        // a can, a creature bouncing about the character's feet.
        const Ref<PhysicsBody> body = hit.collider->Body();
        const bool loose = small && body && !body->IsKinematic() &&
                           (static_cast<int>(body->Frozen()) & static_cast<int>(Freeze::Position)) == 0;
        if (!furniture && !loose) reach = std::min(reach, hit.distance);
    }
    return reach;
}

void FollowCamera::HideCharacter(bool hide) {
    if (hide == !hiddenModels_.empty()) return;
    if (!hide) {
        for (const Ref<Model>& model : hiddenModels_)
            if (model) model->SetEnabled(true);
        hiddenModels_.clear();
        return;
    }
    // Only what shows now is hidden, and only that is shown again.
    for (const Ref<Model>& model : character_->GetAllInChildren<Model>()) {
        if (!model->IsEnabled()) continue;
        model->SetEnabled(false);
        hiddenModels_.push_back(model);
    }
}

}  // namespace kiramo
