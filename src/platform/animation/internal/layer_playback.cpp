/*
 * Plays one layer as a stack of runs, where each newer run fades in over the older ones.
 * FollowTransitions may push a run through Enter, Advance moves every run's time on and drops
 * those that are fully hidden, and Apply poses the layer without changing it. Time inside a state
 * is counted in passes, not seconds: 1.5 is halfway through the second pass. That lets clips of
 * different lengths blend in step.
 */
#include "platform/animation/internal/layer_playback.h"

#include <algorithm>

namespace kiramo {

namespace {
/// The cues after `from` up to and including `to`. At the very start, the first instant counts too.
void ListCues(const Clip& clip, double from, double to, std::vector<LayerPlayback::DueCue>& due) {
    // With `from` left out and `to` counted in, calls that follow on from each other list no cue
    // twice. For a looping 0.8 s clip with a cue at 0.2 s, going from 0.9 to 1.3 passes tries 0.25
    // and 1.25 and lists the second. A clip that does not loop has pass 0 alone.
    if (clip.Cues().empty() || to <= from) return;
    const double lastPass = clip.Loops() ? std::floor(to) : 0;
    for (double pass = std::floor(from); pass <= lastPass; ++pass)
        for (const Clip::Cue& cue : clip.Cues())
            if (const double at = pass + cue.seconds / clip.Seconds(); (at > from || from == 0) && at <= to)
                due.push_back({&cue, at});
}

bool Holds(const AnimationSet::Condition& condition, float value) {
    using Is = AnimationSet::Condition::Is;
    switch (condition.is) {
        case Is::Equal: return value == condition.value;
        case Is::NotEqual: return value != condition.value;
        case Is::Above: return value > condition.value;
        default: return value < condition.value;
    }
}
}  // namespace

// The one run made here keeps runs_ from being empty, which each use of back() relies on. Layers
// other than Base start with no state.
LayerPlayback::LayerPlayback(const AnimationSet& set, AnimationLayer layer) : set_(&set), layer_(layer), runs_(1) {
    if (layer == AnimationLayer::Base && !set.Of(layer).states.empty()) runs_[0].state = StateAt(0);
}

void LayerPlayback::FollowTransitions(const Parameters& parameters) {
    // The first due rule wins and ends the call, so the order of the rules is their priority.
    for (const AnimationSet::Rule& rule : set_->Of(layer_).rules)
        if (IsDue(rule, parameters)) return Enter(rule.toState, rule.fadeSeconds);
}

Vec3 LayerPlayback::Advance(float seconds, const Parameters& parameters, std::vector<DueCue>& due) {
    Vec3 travel;
    for (Run& run : runs_) {
        run.age += seconds;
        Vec3 own;
        if (run.state) {
            const Mix mix = MixOf(*run.state, parameters);
            const Clip &first = *mix.first.clip, &second = *mix.second.clip;
            // Both clips move through the same span of passes, at one blended rate, so they stay
            // in step.
            const double from = std::exchange(run.passes, run.passes + seconds * mix.PassesPerSecond());
            own = Lerp(first.TravelBetween(from, run.passes), second.TravelBetween(from, run.passes), mix.share);
            // Only the newest run raises events, and only from the clip with the larger share, or
            // the first at exactly 0.5.
            if (&run == &runs_.back()) ListCues(mix.share > 0.5f ? second : first, from, run.passes, due);
        }
        travel = Lerp(travel, own, run.Weight(0));
    }
    // Finds the newest run at full weight and drops all before it: weights 1, 0.4, 1, 0.2 leave
    // the last two. One always exists, because the oldest run has full weight; Enter gives no fade
    // to a run with nothing under it.
    const auto whole = std::find_if(runs_.rbegin(), runs_.rend(), [](const Run& run) { return run.Weight(0) == 1; });
    runs_.erase(runs_.begin(), std::prev(whole.base()));
    return travel;
}

void LayerPlayback::Apply(ChannelPose& pose, const Parameters& parameters, float leadSeconds) const {
    if (!IsFading()) return ApplyRun(pose, runs_[0], parameters, leadSeconds);
    // Each run is laid over the pose as it came in, not over the runs before it. A run without a
    // state thus equals `below`, and fading to it uncovers the lower layers.
    const ChannelPose below = pose;
    for (const Run& run : runs_) {
        ChannelPose own = below;
        ApplyRun(own, run, parameters, leadSeconds);
        pose.MixToward(own, run.Weight(leadSeconds));
    }
}

std::string_view LayerPlayback::StateName() const {
    return runs_.back().state ? std::string_view(runs_.back().state->name) : "";
}

float LayerPlayback::Run::Weight(float leadSeconds) const {
    // The first test also keeps a fade of 0 s out of smoothstep, which would divide by it. With a
    // 0.4 s fade, an age of 0.1 s gives 0.156 and 0.2 s gives 0.5.
    return age + leadSeconds >= fadeSeconds ? 1 : glm::smoothstep(0.0f, fadeSeconds, age + leadSeconds);
}

double LayerPlayback::Mix::PassesPerSecond() const {
    // Rates are blended, not lengths: 1 and 2 passes a second at a share of 0.25 give 1.25. A
    // negative result becomes 0, so time never runs back.
    return std::max(0.0f, Lerp(first.speed / first.clip->Seconds(), second.speed / second.clip->Seconds(), share));
}

LayerPlayback::Mix LayerPlayback::MixOf(const AnimationSet::State& state, const Parameters& parameters) {
    const auto& motions = state.motions;
    if (motions.size() == 1) return {motions[0], motions[0], 0};
    const float value = parameters[static_cast<int>(state.parameter)];
    // Needs the motions sorted by `at`. With motions at 0, 2 and 6, a value of 3 picks 2 and 6; a
    // value outside the range takes the nearest end alone. The lower `at` is never equal to the
    // upper, so Fraction has a real span.
    const auto above = std::ranges::upper_bound(motions, value, {}, &AnimationSet::Motion::at);
    if (above == motions.begin()) return {*above, *above, 0};
    if (above == motions.end()) return {motions.back(), motions.back(), 0};
    return {above[-1], *above, Fraction(above[-1].at, above->at, value)};
}

const AnimationSet::State* LayerPlayback::StateAt(int index) const {
    return index == AnimationSet::kNoState ? nullptr : &set_->Of(layer_).states[index];
}

void LayerPlayback::Enter(int state, float fadeSeconds) {
    ++entryCount_;
    const Run& left = runs_.back();
    // Has to come before the pop below, which would leave `left` dangling.
    if (left.state && left.age > 0) exitEvent_ = left.state->exitEvent;

    // A state that never got to play has nothing to fade from, unless it is the emptiness that a layer starts with.
    if (left.age == 0 && (IsFading() || layer_ == AnimationLayer::Base)) runs_.pop_back();
    if (fadeSeconds <= 0) runs_.clear();
    // With nothing under it a run gets no fade. A Base layer sent to another state before any time
    // has passed shows that state in full at once.
    runs_.push_back({StateAt(state), runs_.empty() ? 0 : fadeSeconds});
}

bool LayerPlayback::IsDue(const AnimationSet::Rule& rule, const Parameters& parameters) const {
    const Run& run = runs_.back();
    // A rule with no `from` fits any state but its own target; otherwise it would enter that state
    // again on each call.
    const bool fromHere = rule.from.empty() ? run.state != StateAt(rule.toState) : run.state == StateAt(rule.fromState);
    return fromHere && run.passes >= rule.afterPasses &&
           (!rule.when || Holds(*rule.when, parameters[static_cast<int>(rule.parameter)]));
}

void LayerPlayback::ApplyRun(ChannelPose& pose, const Run& run, const Parameters& parameters, float leadSeconds) const {
    if (!run.state) return;
    const Mix mix = MixOf(*run.state, parameters);
    const double passes = run.passes + leadSeconds * mix.PassesPerSecond();
    if (mix.share == 0) return ApplyMotion(pose, mix.first, passes);
    // Copied before the first clip writes, so both clips start from the same pose and a channel
    // that only one of them keys blends with what lay there.
    ChannelPose second = pose;
    ApplyMotion(pose, mix.first, passes);
    ApplyMotion(second, mix.second, passes);
    pose.MixToward(second, mix.share);
}

void LayerPlayback::ApplyMotion(ChannelPose& pose, const AnimationSet::Motion& motion, double passes) const {
    const float seconds = motion.clip->SecondsAt(passes);
    for (std::size_t i = 0; i < motion.channels.size(); ++i) {
        // channels[i] is the set's channel for the clip's track i, or kMasked for a track that
        // this layer leaves out.
        if (motion.channels[i] == AnimationSet::kMasked) continue;
        const Clip::Track& track = motion.clip->Tracks()[i];
        const Vec3 keyed = track.curve.At(seconds);
        const auto channel = static_cast<std::size_t>(motion.channels[i]);
        if (pose.IsRotation(channel)) {
            if (layer_ == AnimationLayer::Additive)
                pose.AddRotation(channel, track.TurnOf(keyed));
            else
                pose.ReplaceRotation(channel, track.TurnOf(keyed));
        } else if (layer_ == AnimationLayer::Additive) {
            pose.Add(channel, keyed);
        } else {
            pose.Replace(channel, keyed);
        }
    }
}

}  // namespace kiramo
