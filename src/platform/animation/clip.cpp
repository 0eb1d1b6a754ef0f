/*
 * Gathers the keyed tracks, root motion and timed events of one motion, checking their times as
 * they are added, and works out where the clip stands after a given number of passes. Looping and
 * holding clips part ways in that step from passes to seconds.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

namespace kiramo {

Clip::Clip(float seconds, Ending ending) : seconds_(seconds), ending_(ending) {
    if (!(seconds > 0)) throw std::invalid_argument("a clip must last longer than 0 s");
}

Clip& Clip::Rotate(ClipTarget target, const Keys& keys) {
    return AddTrack({std::move(target), ClipChannel::Kind::Rotation}, keys);
}

Clip& Clip::Move(ClipTarget target, const Keys& keys) {
    return AddTrack({std::move(target), ClipChannel::Kind::Position}, keys);
}

Clip& Clip::Scale(ClipTarget target, const Keys& keys) {
    return AddTrack({std::move(target), ClipChannel::Kind::Scale}, keys);
}

Clip& Clip::Shape(ClipTarget target, std::string shape, const std::vector<TimedKey<float>>& keys) {
    Keys widened;
    // The weight rides in x, so that shapes can use the same Vec3 curves as the other tracks.
    for (const auto& [seconds, weight, onward] : keys) widened.push_back({seconds, {weight, 0, 0}, onward});
    return AddTrack({std::move(target), ClipChannel::Kind::Shape, std::move(shape)}, widened);
}

Clip& Clip::Travel(const Keys& keys) {
    for (const auto& key : keys) CheckWithin(key.seconds);
    // Unlike the curve of a looping track, this one is given no loop length: its end may differ
    // from its start, and TravelBetween makes up for the jump.
    travel_.emplace(keys);
    return *this;
}

Clip& Clip::AddEvent(float seconds, std::string name, Argument argument) {
    CheckWithin(seconds);
    cues_.push_back({seconds, std::move(name), std::move(argument)});
    std::ranges::stable_sort(cues_, {}, &Cue::seconds);
    return *this;
}

float Clip::SecondsAt(double passes) const {
    // After 2.25 passes a clip of 0.8 s stands at 0.2 s if it loops and at 0.8 s if it holds.
    return static_cast<float>(Loops() ? passes - std::floor(passes) : std::min(passes, 1.0)) * seconds_;
}

Vec3 Clip::TravelBetween(double fromPasses, double toPasses) const {
    if (!travel_) return {};
    // Counts the ends of passes that were crossed. For a loop that covers 2 m at a steady pace,
    // going from 0.75 to 1.25 passes gives 0.5 - 1.5 + 1 * 2 = 1 m.
    const auto seams = static_cast<float>(Loops() ? std::floor(toPasses) - std::floor(fromPasses) : 0);
    return travel_->At(SecondsAt(toPasses)) - travel_->At(SecondsAt(fromPasses)) +
           seams * (travel_->At(seconds_) - travel_->At(0));
}

Clip& Clip::AddTrack(ClipChannel channel, const Keys& keys) {
    for (const auto& key : keys) CheckWithin(key.seconds);
    if (std::ranges::count(tracks_, channel, &Track::channel) > 0)
        throw std::invalid_argument("a clip has two tracks for the same thing");
    tracks_.push_back({std::move(channel), KeyCurve(keys, Loops() ? std::optional(seconds_) : std::nullopt)});
    return *this;
}

Quat Clip::Track::TurnOf(const Vec3& keyed) const {
    // Compared bit for bit, so that nothing but the very same degrees is given the kept turn.
    if (!lastTurn.kept || std::memcmp(&lastTurn.keyed, &keyed, sizeof keyed) != 0)
        lastTurn = {keyed, FromEuler(keyed), true};
    return lastTurn.turn;
}

void Clip::CheckWithin(float seconds) const {
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0 && seconds <= seconds_))
        throw std::invalid_argument(fmt::format("{} s lies outside a clip of {} s", seconds, seconds_));
}

}  // namespace kiramo
