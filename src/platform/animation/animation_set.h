#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"

namespace kiramo {

/// Each layer plays one state at a time, over the layers before it.
enum class AnimationLayer : std::uint8_t {
    Base,       ///< The whole body. What its clip does not key is at rest.
    UpperBody,  ///< Replaces what its clip keys, except for the hips and legs.
    Additive,   ///< Adds what its clip keys to the rest.
};
inline constexpr std::array kAnimationLayers{AnimationLayer::Base, AnimationLayer::UpperBody, AnimationLayer::Additive};

inline constexpr float kDefaultFadeSeconds = 0.2f;

/// A parameter of one set, looked up once so that it can be written every frame.
enum class AnimationParameter : int {};

/// All that one kind of body or prop can play: named states on each layer, and the parameters that choose among them.
/// It is put together once, parameters first, then states, then transitions, and then shared as an AnimationSetPtr.
/// Adding a name twice, or using one that has not been added, throws.
class AnimationSet {
public:
    /// One of the clips of a blend. It plays alone when the parameter is `at`, and mixed with its neighbour between.
    struct BlendPoint {
        float at;
        ClipPtr clip;
        float speed = 1;
    };

    /// A test of a parameter. True counts as 1 and false as 0.
    struct Condition {
        enum class Is : std::uint8_t { Equal, NotEqual, Above, Below };

        std::string parameter;
        Is is = Is::Equal;
        float value = 1;
    };

    /// A change of state that the player makes by itself. Of several that are due, the first added is made.
    struct Transition {
        std::string from;  ///< "" for any state but `to`, and for an empty layer.
        std::string to;    ///< "" clears the layer.
        std::optional<Condition> when;
        float afterPasses = 0;  ///< 1 waits for the end of the clip.
        float fadeSeconds = kDefaultFadeSeconds;
    };

    AnimationSet();

    /// A parameter holds a float, an int or a bool, and starts as 0.
    void AddParameter(std::string name);
    /// The base layer starts in its first state; the others start empty. `exitEvent` is an Event<> that is raised
    /// when the state, having begun to play, is replaced or cleared.
    void AddState(AnimationLayer layer, std::string name, ClipPtr clip, std::string exitEvent = {});
    /// A state that mixes clips, given in rising order of `at`. All run through their passes together, so key each
    /// gait to start on the same foot. Events come from the clip that counts most.
    void AddBlend(AnimationLayer layer, std::string name, std::string_view parameter, std::vector<BlendPoint> points);
    void AddTransition(AnimationLayer layer, Transition transition);

    bool HasState(AnimationLayer layer, std::string_view name) const { return Of(layer).byName.contains(name); }
    AnimationParameter Parameter(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return std::ranges::count(parameters_, name) > 0; }

private:
    friend class AnimationPlayer;
    friend class LayerPlayback;

    static constexpr int kNoState = -1;
    /// Stands for the channel of a track that the layer leaves out.
    static constexpr int kMasked = -1;

    struct Motion : BlendPoint {
        std::vector<int> channels;  ///< For each track of the clip.
    };
    struct State {
        std::string name;
        std::vector<Motion> motions;
        AnimationParameter parameter{};  ///< Only for more than one motion.
        std::string exitEvent;
    };
    struct Rule : Transition {
        int fromState;
        int toState;
        AnimationParameter parameter;
    };
    struct Layer {
        std::vector<State> states;
        std::map<std::string, int, std::less<>> byName;
        std::vector<Rule> rules;
    };

    const Layer& Of(AnimationLayer layer) const { return layers_[static_cast<int>(layer)]; }
    /// kNoState for "".
    int StateIndex(AnimationLayer layer, std::string_view name) const;
    void Add(AnimationLayer layer, State state, std::vector<BlendPoint> points);
    int ChannelFor(AnimationLayer layer, const ClipChannel& channel);

    std::array<Layer, kAnimationLayers.size()> layers_;
    std::vector<std::string> parameters_;
    std::vector<ClipChannel> channels_;  ///< All that the set poses, each once.
    bool keysBones_ = false;
};

using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

}  // namespace kiramo
