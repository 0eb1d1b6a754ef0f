/*
 * Moves and ages the particles that are out, then makes those that have fallen due from the rate
 * and the bursts. Play and Stop only set the phase of each running emitter in the family; the
 * making itself waits for Advance. Once a round ends without looping, the phase turns to Stopped
 * while the remaining particles live on.
 */
#include "platform/render/emitter.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
// A looping round of no length would give CountDue steps of zero, and its loop would not end.
constexpr float kShortestRound = 0.01f;

template <class T>
T OverLife(const std::vector<T>& values, const Emitter::Particle& particle, const T& otherwise) {
    if (values.empty()) return otherwise;
    const std::size_t last = values.size() - 1;
    // With three values and three quarters of the lifetime gone, place is 1.5: halfway between the
    // second and the third.
    const float place = Fraction(0, particle.lifetime, particle.age) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, last)], place - static_cast<float>(before));
}

Vec3 InCone(RandomSource& random, const Vec3& axis, float degrees) {
    // Drawing the cosine evenly, and not the angle, spreads directions evenly over the cone
    // instead of crowding them round its axis.
    const float along = random.Float(std::cos(Radians(degrees)), 1);
    const float around = random.Float(0, 2 * kPi);
    const float across = std::sqrt(std::max(0.0f, 1 - along * along));
    return Facing(axis) * Vec3{std::cos(around) * across, std::sin(around) * across, along};
}
}  // namespace

void Emitter::Play() {
    for (const Ref<Emitter>& emitter : Family()) {
        State& state = *emitter->state_;
        if (state.phase == Phase::Playing && emitter->loop) continue;
        state.phase = Phase::Playing;
        state.time = 0;
    }
}

void Emitter::Stop() {
    for (const Ref<Emitter>& emitter : Family()) emitter->state_->phase = Phase::Stopped;
}

bool Emitter::IsPlaying() const {
    return std::ranges::any_of(Family(), [](const Ref<Emitter>& emitter) { return emitter->IsMaking(); });
}

bool Emitter::IsAlive() const {
    return std::ranges::any_of(
        Family(), [](const Ref<Emitter>& emitter) { return emitter->IsMaking() || !emitter->Particles().empty(); });
}

float Emitter::SizeOf(const Particle& particle) const {
    return particle.size * OverLife(sizeOverLife, particle, 1.0f);
}

Color Emitter::ColorOf(const Particle& particle) const {
    return OverLife(colorOverLife, particle, kWhite);
}

void Emitter::Advance(float seconds) {
    if (seconds <= 0) return;
    MoveParticles(seconds);
    // Settles JustEnabled by reading `playOnEnable` now, before CountDue, which counts only while
    // Playing.
    state_->phase = IsMaking() ? Phase::Playing : Phase::Stopped;
    // Particles due beyond the limit are dropped, not saved for later.
    for (int due = CountDue(seconds); due > 0 && std::ssize(Particles()) < maxParticles; --due)
        state_->particles.push_back(MakeParticle());
}

// The new seed mixes the old generator's next number with the instance's id, so that emitters with
// like generators still differ.
void Emitter::OnEnable() {
    Listed::OnEnable();
    *state_ = {.phase = Phase::JustEnabled, .random = RandomSource(state_->random.Next() + InstanceId())};
}

void Emitter::OnDisable() {
    Listed::OnDisable();
    state_->phase = Phase::Stopped;
    state_->particles.clear();
}

bool Emitter::IsMaking() const {
    return state_->phase == Phase::Playing || (state_->phase == Phase::JustEnabled && playOnEnable);
}

std::vector<Ref<Emitter>> Emitter::Family() const {
    std::vector<Ref<Emitter>> family = Object().GetAllInChildren<Emitter>();
    std::erase_if(family, [](const Ref<Emitter>& emitter) { return !emitter->IsRunning(); });
    return family;
}

void Emitter::MoveParticles(float seconds) {
    if (Particles().empty()) return;
    // Particles kept in the object's space need the world's up turned into that space first.
    const Vec3 fall = (inWorldSpace ? kUp : GetTransform().DirectionToLocal(kUp)) * (-gravity * seconds);
    // An exponential loses the same speed however the time is cut into frames: two half steps
    // multiply to one whole.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : state_->particles) {
        particle.velocity = particle.velocity * speedKept + fall;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(state_->particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

int Emitter::CountDue(float seconds) {
    State& state = *state_;
    const float round = std::max(duration, kShortestRound);
    int due = 0;
    while (state.phase == Phase::Playing && seconds > 0) {
        // Time is cut where a round ends, so one call may pass through several. With a round of 1,
        // time at 0.9 and 0.3 seconds to go, the steps are 0.1 and 0.2.
        const bool roundEnds = state.time + seconds >= round;
        const float step = roundEnds ? std::max(0.0f, round - state.time) : seconds;
        // The start of the span counts and its end does not, so a burst on the border of two steps
        // fires once.
        for (const Burst& burst : bursts)
            if (burst.time >= state.time && burst.time < state.time + step) due += burst.count;
        state.owed += rate * step;
        state.time = roundEnds ? 0 : state.time + step;
        seconds -= step;
        if (roundEnds && !loop) state.phase = Phase::Stopped;
    }
    // The fraction is carried over: at 10 a second and steps of 0.025, each adds 0.25, and every
    // fourth step yields a particle.
    const float whole = std::floor(state.owed);
    state.owed -= whole;
    return due + static_cast<int>(whole);
}

Emitter::Particle Emitter::MakeParticle() {
    RandomSource& random = state_->random;
    const auto pick = [&](const Range& range) { return random.Float(range.min, range.max); };
    Particle particle;
    particle.position = (Vec3{random.Float(), random.Float(), random.Float()} - 0.5f) * boxSize;
    particle.position += random.InUnitSphere() * radius;
    particle.velocity = InCone(random, direction, spread);
    particle.velocity *= pick(speed);
    particle.size = pick(size);
    particle.spin = pick(spin);
    particle.angle = particle.spin != 0 ? random.Float(0, 360) : 0;
    particle.lifetime = pick(lifetime);
    if (inWorldSpace) {
        const Mat4& toWorld = GetTransform().LocalToWorld();
        particle.position = ApplyToPoint(toWorld, particle.position);
        particle.velocity = glm::mat3(toWorld) * particle.velocity;
        // The length of the matrix's first column is the scale along x, which here stands for the
        // whole size.
        particle.size *= glm::length(Vec3{toWorld[0]});
    }
    return particle;
}

}  // namespace kiramo
