#pragma once

#include <array>

#include "platform/animation/animation_player.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

/// A door of one or two leaves, sliding or turning, that opens while a character or a car is in its trigger and
/// closes when the last one has gone. Put it on the object that carries the trigger. It moves only while the hub's
/// door table steps it, so a shut door costs nothing a frame; one held open long with nobody in it closes by itself.
class DoorOpen : public Component {
public:
    enum class OpenType { Rotate = 0, Slide = 1 };
    /// The leaves' own axis along which they slide or about which they turn.
    enum class XYZ { X = 0, Y = 1, Z = 2 };

    /// Frames fully open, with no one coming in, after which the door looks whether anyone is still there.
    static constexpr int kSlideWaitFrames = 200, kRotateWaitFrames = 400;
    static constexpr float kBodyCheckRadius = 2;
    /// Degrees a second that a turning door turns for each unit of Speed.
    static constexpr float kTurnPerSpeed = 200;

    /// The leaves are moved by this component; otherwise only the animator is told.
    bool ScriptAnimationON = true;
    /// Its "Open" follows the door. Without ScriptAnimationON one is looked for on this object and below.
    Ref<AnimationPlayer> animator;
    Ref<SceneObject> DoorL, DoorR;  ///< Either may be missing.
    Ref<Transform> DoorLTrm, DoorRTrm;
    /// Each leaf's local pose when the door starts.
    Vec3 PosOriginalL{}, PosOriginalR{}, RotateOriginalL{}, RotateOriginalR{};
    OpenType openType = OpenType::Slide;
    XYZ moveXYZ = XYZ::X;
    float RotateLimit = 95;  ///< Degrees.
    float SlideLimit = 1;    ///< Metres.
    float Speed = 1.6f;

    /// How far the door is open along each axis; only moveXYZ's entry moves. The left leaf goes the positive way.
    Vec3 Slide{}, Rotate{};
    int HitCnt = 0;  ///< Bodies inside.
    bool Open = false;
    int OpenedWaitCnt = 0;

    /// One frame's move toward open or shut; the door table calls it while the door is moving.
    void DoorAnime();
    void DoorClose();
    /// Whether a body is still near: if not, the door forgets what it counted and closes. This shuts a door whose
    /// bodies went without leaving, destroyed or switched off inside it.
    bool DoorHitObjCheck();
    /// Shut at once: the leaves are back in place at the next step.
    void DoorCloseInstant();

    void OnFirstFrame() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

private:
    bool Counts(const Collider& other) const;
    float& Opening();
};

}  // namespace kiramo
