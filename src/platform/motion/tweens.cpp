/*
 * Runs timed changes to transforms. Add puts a tween in the shared running list, which owns it,
 * while the sequence keeps only a weak pointer for stopping it. AdvanceAll moves each tween on and
 * then drops those marked as over; that mark is the one way out of the list, whether a tween
 * finished, was killed or lost its target.
 */
#include "platform/motion/tweens.h"

#include "platform/scene/clock.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
PerRun<std::vector<std::shared_ptr<Tween>>> running;

// Each curve runs from 0 to 1. Halfway through, In gives 0.25, Out 0.75 and InOut 0.5.
float Shaped(Ease ease, float t) {
    switch (ease) {
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        default: return t;
    }
}
}  // namespace

Tween& Tween::Eased(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::Endless() {
    endless_ = true;
    return *this;
}

Tween& Tween::WhenDone(Component& owner, std::function<void()> function) {
    owner_ = owner;
    whenDone_ = std::move(function);
    return *this;
}

void Tween::AdvanceAll() {
    // A copy: what a callback adds waits for the next frame.
    for (const std::shared_ptr<Tween>& tween : std::vector(*running)) tween->Advance(Clock::Delta());
    std::erase_if(*running, [](const std::shared_ptr<Tween>& tween) { return tween->over_; });
}

void Tween::Advance(float seconds) {
    if (!target_) over_ = true;
    // A tween killed by an earlier callback in the same frame is still in the copied list, and
    // stops here.
    if (over_ || seconds <= 0) return;

    elapsed_ += seconds;
    // With a length of 0.5, an elapsed 0.6 becomes 0.1, so the overshoot is kept and the rhythm
    // does not drift.
    if (endless_ && seconds_ > 0) elapsed_ = Wrap(elapsed_, seconds_);
    over_ = elapsed_ >= seconds_;
    // The last step passes exactly 1, so the change lands on its end value, and a length of zero
    // is never divided by.
    apply_(*target_, over_ ? 1 : Shaped(ease_, elapsed_ / seconds_));
    if (over_ && owner_) owner_->Guarded("a tween's end", whenDone_);
}

Tween& TweenSequence::Scale(Transform& target, const Vec3& to, float seconds) {
    return Add(target, seconds, [from = target.LocalScale(), to](Transform& transform, float progress) {
        transform.SetLocalScale(glm::mix(from, to, progress));
    });
}

Tween& TweenSequence::ScaleAxis(Transform& target, int axis, float to, float seconds) {
    return Add(target, seconds, [from = target.LocalScale()[axis], to, axis](Transform& transform, float progress) {
        // The scale is read afresh each time, so tweens on other axes can run alongside without
        // undoing each other.
        Vec3 scale = transform.LocalScale();
        scale[axis] = glm::mix(from, to, progress);
        transform.SetLocalScale(scale);
    });
}

Tween& TweenSequence::MoveLocal(Transform& target, const Vec3& to, float seconds) {
    return Add(target, seconds, [from = target.LocalPosition(), to](Transform& transform, float progress) {
        transform.SetLocalPosition(glm::mix(from, to, progress));
    });
}

Tween& TweenSequence::Punch(Transform& target, const Vec3& offset, float seconds, float swingsPerSecond,
                            float rebound) {
    const auto swing = [=, home = target.LocalPosition()](Transform& transform, float progress) {
        // One swing is half a wave. With 4 swings a second for 0.5 seconds, the position is at
        // 0.75 of the offset a quarter of the way through, and at three quarters it is at 0.25
        // times the rebound on the other side.
        const float wave = std::sin(kPi * swingsPerSecond * seconds * progress);
        transform.SetLocalPosition(home + offset * (wave * (wave < 0 ? rebound : 1) * (1 - progress)));
    };
    // The default easing would crowd the swings toward the start.
    return Add(target, seconds, swing).Eased(Ease::Linear);
}

void TweenSequence::Kill() {
    // Only marked here; AdvanceAll removes them, so a callback may kill its own sequence while the
    // list is being run.
    for (const std::weak_ptr<Tween>& each : std::exchange(tweens_, {}))
        if (const std::shared_ptr<Tween> tween = each.lock()) tween->over_ = true;
}

Tween& TweenSequence::Add(Transform& target, float seconds, std::function<void(Transform&, float)> apply) {
    const std::shared_ptr<Tween>& tween = running->emplace_back(std::make_shared<Tween>());
    tween->target_ = target;
    tween->seconds_ = seconds;
    tween->apply_ = std::move(apply);
    // Finished tweens are cleared out on each addition, so a long-lived sequence does not keep
    // growing.
    std::erase_if(tweens_, [](const std::weak_ptr<Tween>& each) { return each.expired(); });
    tweens_.push_back(tween);
    return *tween;
}

}  // namespace kiramo
