#pragma once

#include <vector>

#include "platform/math/random.h"
#include "platform/render/listed.h"
#include "platform/render/material.h"

namespace kiramo {

/// Throws out particles: small pictures that face the camera. It runs on scaled time and draws on chance of its own,
/// so no effect changes the course of play. Switching it or its object off removes its particles at once.
class Emitter : public Listed<Emitter> {
public:
    /// Each particle takes a value of its own between the two.
    struct Range {
        float min = 0;
        float max = min;
    };
    struct Burst {
        float time = 0;  ///< Seconds into each round.
        int count = 0;
    };
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;  ///< Seconds in one round.
    float rate = 10;     ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 200;

    // A particle starts anywhere in a box grown by a radius, and heads for somewhere in a cone. All are in the
    // object's space, scale included.
    Vec3 boxSize;
    float radius = 0;
    Vec3 direction = kUp;
    float spread = 15;  ///< Degrees from `direction`; 180 for every way.
    Range speed{1};

    Range lifetime{1};
    Range size{0.2f};   ///< Metres across.
    Range spin;         ///< Degrees a second. One that spins starts at any angle; the others stay upright.
    float gravity = 0;  ///< Metres a second squared, down in the world; negative rises.
    float drag = 0;     ///< The rate at which speed dies away, a second.
    /// Values spread evenly from birth to death, and blended in between.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{kWhite, kWhite.WithAlpha(0)};
    /// Otherwise particles that are already out move with the object.
    bool inWorldSpace = true;
    MaterialPtr material;  ///< A soft unlit dot when empty.

    // These take in the running emitters below this one's object too.

    /// Starts a round. An emitter that is looping already just goes on.
    void Play();
    /// Makes no more; the particles that are out live out their lives.
    void Stop();
    /// Whether particles are still being made.
    bool IsPlaying() const;
    /// Playing, or with particles still out.
    bool IsAlive() const;

    /// In the world's space or the object's, as `inWorldSpace` says.
    const std::vector<Particle>& Particles() const { return state_->particles; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    /// For the engine's loop.
    void Advance(float seconds);
    void OnEnable() override;
    void OnDisable() override;

private:
    /// JustEnabled puts off reading `playOnEnable`, which may be set after the component has been added in play.
    enum class Phase { Stopped, JustEnabled, Playing };
    struct State {
        Phase phase = Phase::Stopped;
        float time = 0;
        float owed = 0;  ///< The part of a particle that `rate` has built up.
        std::vector<Particle> particles;
        RandomSource random;
    };

    bool IsMaking() const;
    std::vector<Ref<Emitter>> Family() const;
    void MoveParticles(float seconds);
    int CountDue(float seconds);
    Particle MakeParticle();

    NotCloned<State> state_;
};

}  // namespace kiramo
