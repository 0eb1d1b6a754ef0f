#pragma once

#include <memory>
#include <string_view>

#include "platform/animation/animation_set.h"
#include "platform/scene/signal.h"

namespace kiramo {

/// Plays an AnimationSet on its object: on the bones of the Skeleton beside it, and on children by their paths.
/// Children that are not bones must be at rest when it first runs.
///
/// While it is disabled or inactive its time stands still and the bones are left to code or physics. It can be told
/// what to play at any time, and goes on from there when it runs again.
///
/// Every event of a clip is raised once for each pass, however long the frame. A state raises none once it has been
/// replaced, but for those of the very instant whose handler replaced it. A clip that was started on two layers
/// together raises its events once.
class AnimationPlayer : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Platform;

    explicit AnimationPlayer(AnimationSetPtr set);
    AnimationPlayer(const AnimationPlayer& source);
    ~AnimationPlayer() override;

    float speed = 1;  ///< Of clips and fades alike; 0 or more.
    /// While off, the bones stay as they are when no camera sees the body. Time, events and root motion go on.
    bool posesOffScreen = true;
    /// Time, events and root motion keep to the physics steps instead of the frames. The pose stays smooth.
    bool followsPhysicsSteps = false;

    /// Whether the base layer's root motion moves the object. Leave it off where a controller listens to `travelled`.
    bool movesBody = false;
    /// The root motion of a frame or step that had any, in metres in the world.
    Signal<Vec3> travelled;

    const AnimationSet& Set() const;

    /// Fades to a state, unless the layer is in it already. "" leaves the layer alone. So does a state that the
    /// layer lacks, which is a fault.
    void Play(AnimationLayer layer, std::string_view state, float fadeSeconds = kDefaultFadeSeconds);
    /// As Play, but from the beginning even if the layer is in that state.
    void Replay(AnimationLayer layer, std::string_view state, float fadeSeconds = kDefaultFadeSeconds);
    /// Fades the layer out.
    void Clear(AnimationLayer layer, float fadeSeconds = kDefaultFadeSeconds);
    /// Eases over from wherever the bones are when the player next runs: for getting up from a ragdoll.
    void BlendFromPresentPose(float seconds);

    /// The state last entered, from the start of its fade; "" for an empty layer.
    std::string_view StateName(AnimationLayer layer) const;
    /// How many passes that state has played. It counts on past 1 even when the clip holds its end.
    float NormalizedTime(AnimationLayer layer) const;
    bool IsInTransition(AnimationLayer layer) const;

    /// A name that the set lacks throws.
    void SetFloat(std::string_view name, float value) { SetFloat(Set().Parameter(name), value); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(AnimationParameter parameter, float value);
    float Value(AnimationParameter parameter) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AnimationLoop;
    struct Playback;

    void Advance(float seconds);
    void RaiseExitEvents();
    void Pose();
    void Bind();

    std::unique_ptr<Playback> playback_;
};

}  // namespace kiramo
