#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/animation_set.h"
#include "platform/animation/internal/channel_pose.h"

namespace kiramo {

/// One layer of one player: the state that it is in, and those that are still fading out under it.
class LayerPlayback {
public:
    using Parameters = std::vector<float>;

    /// One pass over one of a clip's events.
    struct DueCue {
        const Clip::Cue* cue;
        double atPasses;
    };

    /// `set` must outlive it.
    LayerPlayback(const AnimationSet& set, AnimationLayer layer);

    /// Starts a state from its beginning; "" empties the layer. Throws for an unknown one.
    void Enter(std::string_view state, float fadeSeconds) { Enter(set_->StateIndex(layer_, state), fadeSeconds); }
    void FollowTransitions(const Parameters& parameters);
    /// Moves time on. Lists the present state's events that this passes, and returns the root motion.
    Vec3 Advance(float seconds, const Parameters& parameters, std::vector<DueCue>& due);
    /// Lays this layer over `pose`, as it will be `leadSeconds` from now.
    void Apply(ChannelPose& pose, const Parameters& parameters, float leadSeconds) const;

    /// The exit event of a state that has been left since this was last asked, or "".
    std::string_view TakeExitEvent() { return std::exchange(exitEvent_, {}); }
    /// Rises whenever a state is entered.
    int EntryCount() const { return entryCount_; }
    std::string_view StateName() const;
    double Passes() const { return runs_.back().passes; }
    bool IsFading() const { return runs_.size() > 1; }

private:
    /// One stay in a state.
    struct Run {
        const AnimationSet::State* state = nullptr;  ///< Null lets the layers below show.
        float fadeSeconds = 0;
        float age = 0;
        double passes = 0;

        /// How far it hides the runs before it.
        float Weight(float leadSeconds) const;
    };
    /// The two neighbouring clips that a state's parameter lies between.
    struct Mix {
        const AnimationSet::Motion& first;
        const AnimationSet::Motion& second;
        float share;  ///< The second's.

        double PassesPerSecond() const;
    };

    static Mix MixOf(const AnimationSet::State& state, const Parameters& parameters);
    const AnimationSet::State* StateAt(int index) const;
    void Enter(int state, float fadeSeconds);
    bool IsDue(const AnimationSet::Rule& rule, const Parameters& parameters) const;
    void ApplyRun(ChannelPose& pose, const Run& run, const Parameters& parameters, float leadSeconds) const;
    void ApplyMotion(ChannelPose& pose, const AnimationSet::Motion& motion, double passes) const;

    const AnimationSet* set_;
    AnimationLayer layer_;
    /// Oldest first, and never empty. A fade that is cut short goes on under the next, so the pose never jumps.
    std::vector<Run> runs_;
    std::string_view exitEvent_;
    int entryCount_ = 0;
};

}  // namespace kiramo
