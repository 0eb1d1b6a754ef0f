/*
 * Builds the table of states, transitions and parameters that animation players run from,
 * resolving names to indices as each piece is added. Transitions look up states and parameters,
 * and blends look up parameters, so those must be there first. Each clip track that is not masked
 * also gets its place in one list of channels, shared by all layers, from which the player makes
 * its pose and its rig.
 */
#include "platform/animation/animation_set.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace kiramo {

AnimationSet::AnimationSet() {
    // Every bone is posed, keyed or not, so that nothing is left over from a ragdoll. Eyes may belong to a face that
    // moves from body to body, and are posed only if some clip keys them.
    for (int bone = 0; bone <= static_cast<int>(Bone::Head); ++bone)
        for (const auto kind : {ClipChannel::Kind::Rotation, ClipChannel::Kind::Position})
            channels_.push_back({static_cast<Bone>(bone), kind});
}

void AnimationSet::AddParameter(std::string name) {
    if (std::ranges::count(parameters_, name) > 0)
        throw std::invalid_argument(fmt::format("the animation parameter \"{}\" is added twice", name));
    parameters_.push_back(std::move(name));
}

void AnimationSet::AddState(AnimationLayer layer, std::string name, ClipPtr clip, std::string exitEvent) {
    Add(layer, {.name = std::move(name), .exitEvent = std::move(exitEvent)}, {{0, std::move(clip)}});
}

void AnimationSet::AddBlend(AnimationLayer layer, std::string name, std::string_view parameter,
                            std::vector<BlendPoint> points) {
    // Finds a neighbouring pair that does not strictly rise: 0, 1.5, 4 passes, while 0, 1.5, 1.5
    // throws.
    if (std::ranges::adjacent_find(points, std::greater_equal{}, &BlendPoint::at) != points.end())
        throw std::invalid_argument(fmt::format("the clips of the blend \"{}\" are out of order", name));
    Add(layer, {.name = std::move(name), .parameter = Parameter(parameter)}, std::move(points));
}

void AnimationSet::AddTransition(AnimationLayer layer, Transition transition) {
    const int from = StateIndex(layer, transition.from), to = StateIndex(layer, transition.to);
    // The names are resolved before the transition is moved from. Without a condition the
    // parameter is 0, which is also the index of the first real one, so `when` must be asked
    // before it is used.
    const AnimationParameter parameter = transition.when ? Parameter(transition.when->parameter) : AnimationParameter{};
    layers_[static_cast<int>(layer)].rules.push_back({std::move(transition), from, to, parameter});
}

AnimationParameter AnimationSet::Parameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name);
    if (found == parameters_.end())
        throw std::invalid_argument(fmt::format("there is no animation parameter \"{}\"", name));
    return static_cast<AnimationParameter>(found - parameters_.begin());
}

int AnimationSet::StateIndex(AnimationLayer layer, std::string_view name) const {
    if (name.empty()) return kNoState;
    if (const auto found = Of(layer).byName.find(name); found != Of(layer).byName.end()) return found->second;
    constexpr std::string_view kLayerNames[] = {"base", "upper-body", "additive"};
    throw std::invalid_argument(
        fmt::format("there is no clip for \"{}\" on the {} layer", name, kLayerNames[static_cast<int>(layer)]));
}

void AnimationSet::Add(AnimationLayer layer, State state, std::vector<BlendPoint> points) {
    if (state.name.empty() || HasState(layer, state.name))
        throw std::invalid_argument(fmt::format("the state \"{}\" needs a name of its own", state.name));
    if (points.empty() || std::ranges::any_of(points, [](const BlendPoint& point) { return !point.clip; }))
        throw std::invalid_argument(fmt::format("the state \"{}\" has no clip", state.name));

    for (BlendPoint& point : points) {
        Motion& motion = state.motions.emplace_back(Motion{std::move(point)});
        // `channels` runs alongside the clip's tracks, so a masked track still takes up its place.
        for (const Clip::Track& track : motion.clip->Tracks())
            motion.channels.push_back(ChannelFor(layer, track.channel));
    }
    Layer& home = layers_[static_cast<int>(layer)];
    // The size before the push is the new state's index. The name is read here, while `state`
    // still holds it.
    home.byName[state.name] = static_cast<int>(home.states.size());
    home.states.push_back(std::move(state));
}

int AnimationSet::ChannelFor(AnimationLayer layer, const ClipChannel& channel) {
    const std::optional<Bone> bone = channel.target.bone;
    // Only the bone is looked at, so an object hanging from a masked bone is left out as well.
    // Returning here also keeps such a track from adding a channel or calling for a Skeleton.
    if (layer == AnimationLayer::UpperBody && bone && !IsUpperBody(*bone)) return kMasked;
    keysBones_ |= bone.has_value();
    const auto index = std::ranges::find(channels_, channel) - channels_.begin();
    // When nothing is found the index equals the size, which is just where push_back puts the new
    // channel. Channels are only ever appended, so the indices held by earlier motions stay right.
    if (index == std::ssize(channels_)) channels_.push_back(channel);
    return static_cast<int>(index);
}

}  // namespace kiramo
