#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class CharacterMover;

/// What every turning part of the fairground shares: where it started, which way and how fast it turns, and how far.
/// `Turn` applies the rotation law for one step:
///
/// the angle `Kaiten` grows by `speed` × seconds × 130 degrees; a swing (`reverse`) stops at ± `RotateV` and turns
/// back, a loop wraps by `RotateV` once past either end; the angle goes to the axis `KaitenJiku` names, and the part
/// takes its start angles plus the added ones, in its parent's space (`Local`), or else in the world as
/// (start x + added x, 0, -90).
class TurningPart : public Component {
public:
    bool Local = true;
    bool plus = true;        ///< False turns the other way, from the first step.
    int KaitenJiku = 1;      ///< The axis: 0 x, 1 y, 2 z.
    float RotateV = 359.9f;  ///< The angle limit, in degrees.
    bool loop = true;
    bool reverse = false;
    float Kaiten = 0;                 ///< The angle now, in degrees.
    float speed = 0.7f;               ///< In units of kDegreesPerSpeed.
    float rtx = 0, rty = 0, rtz = 0;  ///< The start angles, taken at the first step.
    float rotatex = 0, rotatey = 0, rotatez = 0;

    static constexpr float kDegreesPerSpeed = 130;
    /// The roll a part turning in the world keeps.
    static constexpr float kWorldRoll = -90;

    /// Takes the start angles and the direction, once; the first Turn does it if nothing has yet.
    void Begin();
    /// One step of the rotation law over `seconds`.
    void Turn(float seconds);

protected:
    bool begun_ = false;
};

/// A part that turns by itself in every physics step: a ride's platform, a cup, a wheel, a sign that swings.
class AnimeRotate : public TurningPart {
public:
    void OnFirstFrame() override { Begin(); }
    void OnPhysicsStep() override;
};

/// A round stage that spins the people who step onto it. Up to nine of the town's people (never the player) are
/// taken as they come: each is put under the stage at the next free spot of kRiderSpots, plays "RollingStage" until
/// the motion ends, and is let go when it steps off. The stage turns while anyone is on it.
class RollingEnterTrigger : public TurningPart {
public:
    int cnt = 0;  ///< Riders on board.
    /// The riders' movers, in the order they came; one who left stays listed.
    std::vector<Ref<CharacterMover>> rbccS;

    static constexpr int kMostRiders = 9;
    /// Where each rider stands on the stage, by how many were on before: the middle, then round it.
    static constexpr float kRiderSpots[kMostRiders][2] = {{0, 0},     {0.5f, 0},     {0.5f, 0.5f},
                                                          {0, 0.5f},  {-0.5f, 0},    {-0.5f, -0.5f},
                                                          {0, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}};
    static constexpr const char* kRidingState = "RollingStage";

    RollingEnterTrigger() { SetEnabled(false); }
    void OnPhysicsStep() override { Turn(Step()); }
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;

private:
    static float Step();
};

/// Turns its object about its own up axis by `rotateSpeed` degrees for each second of game time, every frame.
class TransformRotator : public Component {
public:
    float rotateSpeed = 0.2f;

    void OnFirstFrame() override;

private:
    Routine Rotate();
};

/// Marks a gondola of the big wheel, which hangs upright from its pivot on the rim.
class KanranSyaGondoraRigidPivot : public Component {};

}  // namespace kiramo
