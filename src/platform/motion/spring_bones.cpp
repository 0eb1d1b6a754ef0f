/*
 * Swings bones by simulating a free tip for each one and turning the bone to point at it.
 * SpringChains measures its bones on the first frame, and on each late frame gathers the sphere
 * positions and steps the bones in order. That order is root first, because a bone's origin and
 * rest direction come from parents that must already have moved. The tips live in world space
 * between steps, which is what makes the bones trail behind a moving body.
 */
#include "platform/motion/spring_bones.h"

#include <stdexcept>

namespace kiramo {

namespace {
/// Below this a tip counts as lying on its bone.
constexpr float kShortest = 1e-6f;

/// Puts the tip back at the bone's length, along the line from the bone to where it was.
Vec3 HeldAtLength(const Vec3& bone, const Vec3& tip, float length, const Vec3& restDirection) {
    const Vec3 offset = tip - bone;
    const float distance = glm::length(offset);
    // Pushed onto the bone itself, it has no way to go but the one it has at rest.
    if (distance < kShortest) return bone + restDirection * length;
    return bone + offset * (length / distance);
}
}  // namespace

SpringRest MeasureSpringRest(const Transform& bone, const Transform& tip) {
    const float length = glm::distance(bone.Position(), tip.Position());
    const Vec3 local = bone.PointToLocal(tip.Position());
    // The local offset is checked as well, since the bone's scale can make it far smaller than the
    // world length, and it has to be normalized.
    if (length < kShortest || LengthSquared(local) < kShortest * kShortest)
        throw std::invalid_argument("a spring bone's tip lies on the bone");
    return {Normalized(local), length};
}

void StepSpringBone(Transform& bone, const Quat& restRotation, const SpringRest& rest, Vec3& tip, Vec3& previousTip,
                    const SpringSettings& settings, std::span<const SpringSphere> spheres) {
    // Both are copied because the references are written to before the step is worked out.
    const Vec3 previous = previousTip;
    const Vec3 current = tip;
    previousTip = current;

    // Starting from rest each step keeps twist from building up, and gives the rest direction
    // under the parent's present rotation.
    bone.SetLocalRotation(restRotation);
    const Quat atRest = bone.Rotation();
    const Vec3 restDirection = atRest * rest.axis;
    const Vec3 origin = bone.Position();

    // Together with the line below, drag shortens the carried motion: a tip that moved 0.01 m with
    // a drag of 0.4 goes on by 0.006 m.
    const Vec3 force = restDirection * settings.stiffness + (previous - current) * settings.drag + settings.pull;
    Vec3 next = HeldAtLength(origin, current * 2.0f - previous + force, rest.length, restDirection);
    // The spheres act in turn, each on the tip as the one before left it, so their order can
    // matter.
    for (const SpringSphere& sphere : spheres) {
        const Vec3 offset = next - sphere.centre;
        const float distance = glm::length(offset);
        const float reach = settings.tipRadius + sphere.radius;
        if (distance > reach) continue;
        // With a reach of 0.15 and a distance of 0.12 the share is 0.2, which moves the tip out to
        // 0.144 before the length is held again.
        next = HeldAtLength(origin, next + offset * (1 - distance / reach), rest.length, restDirection);
    }
    tip = next;

    const Vec3 toward = next - origin;
    if (LengthSquared(toward) < kShortest * kShortest) return;
    // The turn is in world space, so it multiplies from the left.
    bone.SetRotation(glm::normalize(RotationBetween(restDirection, Normalized(toward)) * atRest));
}

void SpringChains::OnFirstFrame() {
    bones_.clear();
    for (const Chain& chain : chains) {
        const std::size_t joints = chain.bones.size();
        // The last joint gets no entry of its own. Four joints make three bones, with t at 0, 0.5
        // and 1; two joints make one bone with the root's settings, and fewer make none.
        for (std::size_t i = 0; i + 1 < joints; ++i) {
            Transform& bone = *chain.bones[i];
            const Transform& next = *chain.bones[i + 1];
            // Evenly from the root's settings to the tip's, the first bone taking the root's and the last the tip's.
            const float t = joints > 2 ? static_cast<float>(i) / static_cast<float>(joints - 2) : 0.0f;
            const SpringSettings settings{.stiffness = Lerp(chain.atRoot.stiffness, chain.atTip.stiffness, t),
                                          .drag = Lerp(chain.atRoot.drag, chain.atTip.drag, t),
                                          .pull = Lerp(chain.atRoot.pull, chain.atTip.pull, t),
                                          .tipRadius = Lerp(chain.atRoot.tipRadius, chain.atTip.tipRadius, t)};
            bones_.push_back({.bone = bone,
                              .restRotation = bone.LocalRotation(),
                              .rest = MeasureSpringRest(bone, next),
                              .settings = settings,
                              .tip = next.Position(),
                              .previousTip = next.Position()});
        }
    }
    setUp_ = true;
}

void SpringChains::OnLateFrame() {
    // The spheres are read before any bone steps, so all bones meet them in the same places, even
    // if one is carried by a swinging bone.
    placed_->clear();
    for (const Sphere& sphere : spheres)
        if (sphere.centre) placed_->push_back({sphere.centre->Position(), sphere.radius});
    for (SwingingBone& swinging : bones_)
        if (swinging.bone)
            StepSpringBone(*swinging.bone, swinging.restRotation, swinging.rest, swinging.tip, swinging.previousTip,
                           swinging.settings, *placed_);
}

void SpringChains::PutBonesAtRest() {
    // The rotations are local, so the order of the bones does not matter here.
    for (const SwingingBone& swinging : bones_)
        if (swinging.bone) swinging.bone->SetLocalRotation(swinging.restRotation);
}

}  // namespace kiramo
