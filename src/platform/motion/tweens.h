#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

/// Which ends of a change are gentle.
enum class Ease { Linear, In, Out, InOut };

/// One gradual change to a transform. Set it up straight after making it, and do not keep the reference.
class Tween {
public:
    /// Ease::Out unless told otherwise.
    Tween& Eased(Ease ease);
    /// Starts over each time it ends, and so is never done.
    Tween& Endless();
    /// Calls `function` when it has run to its end, if `owner` still exists.
    Tween& WhenDone(Component& owner, std::function<void()> function);

    /// For the engine's loop.
    static void AdvanceAll();

private:
    friend class TweenSequence;

    void Advance(float seconds);

    Ref<Transform> target_;
    std::function<void(Transform&, float progress)> apply_;
    float seconds_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::Out;
    bool endless_ = false;
    bool over_ = false;
    Ref<Component> owner_;
    std::function<void()> whenDone_;
};

/// Tweens that run side by side and can be stopped as one. Each starts when it is added, from the value that its
/// target has then, and runs in scaled time, on an inactive target too. It ends for good, without its callback, when
/// its target or the sequence is destroyed. Keep a sequence as a field; a clone's starts empty.
///
///     seq.Kill();
///     seq.ScaleZ(flame, 0.72f, 0.2f);
///     seq.MoveLocal(flame, home, 0.4f).WhenDone(*this, [this] { Vanish(); });
class TweenSequence {
public:
    TweenSequence() = default;
    TweenSequence(const TweenSequence&) {}
    TweenSequence(TweenSequence&&) noexcept = default;
    TweenSequence& operator=(const TweenSequence&) = delete;
    ~TweenSequence() { Kill(); }

    Tween& Scale(Transform& target, const Vec3& to, float seconds);
    Tween& ScaleX(Transform& target, float to, float seconds) { return ScaleAxis(target, 0, to, seconds); }
    Tween& ScaleY(Transform& target, float to, float seconds) { return ScaleAxis(target, 1, to, seconds); }
    Tween& ScaleZ(Transform& target, float to, float seconds) { return ScaleAxis(target, 2, to, seconds); }
    Tween& MoveLocal(Transform& target, const Vec3& to, float seconds);
    /// Swings the local position out by `offset` and back, less each time, and ends where it began. `rebound` is how
    /// far it swings the other way, as a share of `offset`.
    Tween& Punch(Transform& target, const Vec3& offset, float seconds, float swingsPerSecond, float rebound);

    /// Leaves everything as it stands and drops the callbacks. The sequence can be used again.
    void Kill();

private:
    Tween& Add(Transform& target, float seconds, std::function<void(Transform&, float)> apply);
    Tween& ScaleAxis(Transform& target, int axis, float to, float seconds);

    std::vector<std::weak_ptr<Tween>> tweens_;
};

}  // namespace kiramo
