/*
 * Runs the layers of an animation set on one object and turns them into a pose, root motion and
 * events. Advance moves time, follows transitions, moves the body and raises events; Pose mixes
 * the layers and writes the result to the rig, at most once a frame. Both begin with Bind, which
 * sets up the rig late and catches the pose to ease away from. Handlers may change states or stop
 * the player in the midst of Advance, so the order of its steps matters.
 */
#include "platform/animation/animation_player.h"

#include <algorithm>
#include <stdexcept>

#include "platform/animation/internal/layer_playback.h"
#include "platform/animation/internal/posed_rig.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/internal/roll.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
using DueCue = LayerPlayback::DueCue;

/// What one layer has to raise in this frame or step.
struct LayerCues {
    std::vector<DueCue> due;
    int entryCount = 0;
};

void RaiseCue(SceneObject& object, const Clip::Cue& cue) {
    if (const int* number = std::get_if<int>(&cue.argument))
        Raise(object, Event<int>{cue.event}, *number);
    else if (const std::string* text = std::get_if<std::string>(&cue.argument))
        Raise(object, Event<std::string>{cue.event}, *text);
    else
        Raise(object, Event<>{cue.event});
}

/// Raises one layer's cues, but for those in `raised`, and stops where a handler has changed the state.
void RaiseCues(Component& player, const LayerPlayback& layer, const LayerCues& cues, std::vector<DueCue>& raised) {
    // Copied before this layer adds its own, so only cues that another layer has raised are passed
    // over. A loop that goes round twice in one long frame can have the same cue in its own list
    // twice, and both are raised.
    const std::vector<DueCue> byOtherLayers = raised;
    const DueCue* previous = nullptr;
    for (const DueCue& due : cues.due) {
        const bool sameInstant =
            previous && previous->atPasses == due.atPasses && previous->cue->seconds == due.cue->seconds;
        // The count was taken when the layer advanced, so a difference means that a handler has
        // changed the state since. With cues at 0.3 s, 0.3 s and 0.5 s of one pass, a change made
        // by the first still lets the second through and drops the third. A change made from an
        // earlier layer's handler drops the whole list, as there is no previous cue yet.
        if (layer.EntryCount() != cues.entryCount && !sameInstant) return;
        previous = &due;
        if (std::ranges::count(byOtherLayers, due.cue, &DueCue::cue) > 0) continue;
        raised.push_back(due);
        player.Guarded("an animation event", [&] { RaiseCue(player.Object(), *due.cue); });
    }
}
}  // namespace

struct AnimationPlayer::Playback {
    /// The pose that the bones were found in, on its way out.
    struct Recovery {
        float seconds;
        float age = 0;
        std::optional<ChannelPose> from;
    };

    LayerPlayback& Of(AnimationLayer layer) { return layers[static_cast<int>(layer)]; }

    AnimationSetPtr set;
    LayerPlayback::Parameters parameters;
    std::vector<LayerPlayback> layers;
    std::optional<PosedRig> rig;
    std::optional<Recovery> recovery;
    std::int64_t posedInFrame = 0;
};

AnimationPlayer::AnimationPlayer(AnimationSetPtr set) : playback_(std::make_unique<Playback>()) {
    if (!set) throw std::invalid_argument("an AnimationPlayer needs a set");
    playback_->set = set;
    playback_->parameters.resize(set->parameters_.size());
    for (const AnimationLayer layer : kAnimationLayers) playback_->layers.emplace_back(*set, layer);
}

AnimationPlayer::AnimationPlayer(const AnimationPlayer& source)
    : Component(source),
      speed(source.speed),
      posesOffScreen(source.posesOffScreen),
      followsPhysicsSteps(source.followsPhysicsSteps),
      movesBody(source.movesBody),
      travelled(source.travelled),
      playback_(std::make_unique<Playback>(*source.playback_)) {}

AnimationPlayer::~AnimationPlayer() = default;

const AnimationSet& AnimationPlayer::Set() const {
    return *playback_->set;
}

void AnimationPlayer::Play(AnimationLayer layer, std::string_view state, float fadeSeconds) {
    if (state != StateName(layer)) Replay(layer, state, fadeSeconds);
}

void AnimationPlayer::Replay(AnimationLayer layer, std::string_view state, float fadeSeconds) {
    if (!state.empty()) Guarded("Play", [&] { playback_->Of(layer).Enter(state, fadeSeconds); });
}

void AnimationPlayer::Clear(AnimationLayer layer, float fadeSeconds) {
    if (!StateName(layer).empty()) playback_->Of(layer).Enter("", fadeSeconds);
}

void AnimationPlayer::BlendFromPresentPose(float seconds) {
    // A time of 0 or less leaves a recovery under way as it is. Anything longer starts afresh, and
    // Bind reads the pose again.
    if (seconds > 0) playback_->recovery = {seconds};
}

std::string_view AnimationPlayer::StateName(AnimationLayer layer) const {
    return playback_->Of(layer).StateName();
}

float AnimationPlayer::NormalizedTime(AnimationLayer layer) const {
    return static_cast<float>(playback_->Of(layer).Passes());
}

bool AnimationPlayer::IsInTransition(AnimationLayer layer) const {
    return playback_->Of(layer).IsFading();
}

void AnimationPlayer::SetFloat(AnimationParameter parameter, float value) {
    // A parameter is a bare index, so it holds only for the set that gave it; at() throws if the
    // index is past the end.
    playback_->parameters.at(static_cast<std::size_t>(parameter)) = value;
}

float AnimationPlayer::Value(AnimationParameter parameter) const {
    return playback_->parameters.at(static_cast<std::size_t>(parameter));
}

void AnimationPlayer::OnEnable() {
    Service<Roll<AnimationPlayer>>().Add(*this);
}

void AnimationPlayer::OnDisable() {
    Service<Roll<AnimationPlayer>>().Remove(*this);
}

void AnimationPlayer::Advance(float seconds) {
    Playback& playback = *playback_;
    Bind();
    for (LayerPlayback& layer : playback.layers) layer.FollowTransitions(playback.parameters);
    RaiseExitEvents();
    seconds *= speed;
    // An exit handler may just have stopped the player, so this is asked only now. Written as a
    // negation, the test also turns away NaN.
    if (!(seconds > 0) || !IsRunning()) return;

    if (playback.recovery && (playback.recovery->age += seconds) >= playback.recovery->seconds)
        playback.recovery.reset();
    // Filled for every layer before any cue is raised, so that event handlers find all layers at
    // the new time and the body already moved.
    std::array<LayerCues, kAnimationLayers.size()> cues;
    Vec3 travel;
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const Vec3 own = playback.layers[i].Advance(seconds, playback.parameters, cues[i].due);
        cues[i].entryCount = playback.layers[i].EntryCount();
        // Travel is keyed in the standard body's metres, hence the body's size here; the object's
        // scale and heading come in below.
        if (kAnimationLayers[i] == AnimationLayer::Base) travel = own * playback.rig->BodySize();
    }

    if (travel != Vec3{}) {
        const Vec3 offset = GetTransform().DirectionToWorld(travel * GetTransform().Scale());
        if (movesBody) GetTransform().Move(offset);
        travelled.Emit(offset);
    }
    std::vector<DueCue> raised;
    for (std::size_t i = 0; i < cues.size(); ++i) RaiseCues(*this, playback.layers[i], cues[i], raised);
}

void AnimationPlayer::RaiseExitEvents() {
    std::string_view previous;
    for (LayerPlayback& layer : playback_->layers) {
        const std::string_view event = layer.TakeExitEvent();
        // An empty event leaves `previous` alone, so layers giving "a", "", "a" raise it once,
        // whereas "a", "b", "a" raise "a" twice.
        if (event.empty() || event == std::exchange(previous, event)) continue;
        Guarded("a state's exit event", [&] { Raise(Object(), Event<>{event}); });
    }
}

void AnimationPlayer::Pose() {
    Playback& playback = *playback_;
    if (playback.posedInFrame == Clock::Frame()) return;
    Bind();
    if (!posesOffScreen && !playback.rig->IsShown()) return;
    // Marked only after the check above, so that a later call in the same frame may still pose a
    // body that was not shown at this one.
    playback.posedInFrame = Clock::Frame();

    // A frame holds now one step and now two, which would show as a judder.
    const float leadSeconds = followsPhysicsSteps ? Clock::PhysicsBlend() * Clock::kPhysicsStep * speed : 0;
    ChannelPose pose(playback.set->channels_);
    for (const LayerPlayback& layer : playback.layers) layer.Apply(pose, playback.parameters, leadSeconds);
    // The weight of the old pose falls from 1 to 0: a quarter of the way through it is about 0.84,
    // and halfway 0.5. Bind has filled `from` by now, and smoothstep clamps a lead that runs past
    // the end.
    if (const auto& recovery = playback.recovery)
        pose.MixToward(*recovery->from, 1 - glm::smoothstep(0.0f, recovery->seconds, recovery->age + leadSeconds));
    playback.rig->Write(pose);
}

/// Left until the player runs, so that it may be added to a body before the bones are.
void AnimationPlayer::Bind() {
    Playback& playback = *playback_;
    if (!playback.rig) {
        playback.rig.emplace(*this, playback.set->channels_);
        // The rig exists by now, so later calls do not come here again and the complaint is not
        // repeated every frame.
        if (playback.set->keysBones_ && !Object().Get<Skeleton>())
            Guarded("a clip", [] { throw std::invalid_argument("there is no Skeleton to pose"); });
    }
    // Has to come before the next Write, which would put the clips' pose over the one to ease
    // from.
    if (playback.recovery && !playback.recovery->from) playback.recovery->from = playback.rig->Read();
}

}  // namespace kiramo
