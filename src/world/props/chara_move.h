#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class PhysicsBody;
class Transform;

/// Moves a small creature or toy by pushes: hops at an interval, walks ahead, turns, and squashes like jelly when it
/// lands hard. Everything counts in frames, as the creatures were tuned. It rests while the player is far away, and
/// may then be cleared away.
class CharaMove : public Component {
public:
    bool WalkForward = false;
    float WalkSpeed = 5;
    /// A route for creatures that walk one; the mover itself does not follow it.
    std::vector<Ref<Transform>> WalkPoints;
    bool AutoJump = false;
    float Rotate = 0;  ///< Degrees added to the heading each frame.
    float JumpTiming = 0;
    float JumpInterval = 1;
    float JumpForce = 100;
    Ref<PhysicsBody> rb;
    bool JellyAnime = false;
    int Jellyframe = 0;
    bool JellyAnimeON = false;
    float StartVelocity = 3;  ///< The least squared speed of a landing that squashes it.
    bool ParticleZZZ = false;
    bool ParticleFun = false;
    bool loopON = true;
    bool DistantDestroy = false;

    static constexpr float kNearSquaredDistance = 300;
    /// The height scale, one value a frame, over a squash.
    static constexpr float kSquash[] = {0.9f, 0.7f, 0.67f, 0.66f, 0.8f, 1};

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace kiramo
