#pragma once

#include <span>
#include <vector>

#include "platform/scene/cloning.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

/// How a bone on a spring follows the body that carries it. Its tip is a point of its own that keeps where it was,
/// and each step is pushed back toward the way the bone points at rest, slowed, pulled and held at the bone's length.
/// The numbers are for one step, not for a second: every frame moves a spring the same, however long it lasts.
struct SpringSettings {
    /// How far the tip is pushed each step toward where the bone points at rest, in metres.
    float stiffness = 0.01f;
    /// The share of the last step's motion that is taken off.
    float drag = 0.4f;
    /// Added to the tip each step, in metres: a gravity of its own.
    Vec3 pull{0, -0.0001f, 0};
    /// How close to the centre of a sphere the tip may come, beyond the sphere's own radius.
    float tipRadius = 0.05f;
};

/// A ball in the world that the tips of springs are kept out of.
struct SpringSphere {
    Vec3 centre;
    float radius = 0;
};

/// What a spring bone is at rest, measured from the bone and the point it aims at.
struct SpringRest {
    Vec3 axis;         ///< From the bone toward its tip, in the bone's own space; of unit length.
    float length = 0;  ///< From the bone to its tip, in the world.
};
/// Throws std::invalid_argument when the tip lies on the bone: such a bone has no way to point.
SpringRest MeasureSpringRest(const Transform& bone, const Transform& tip);

/// One step of a spring bone. `tip` and `previousTip` are where its simulated tip is and was, in the world; the bone
/// is turned back to `restRotation`, its local rotation at rest, and from there toward the tip, turning in the world
/// by the least that points it there.
///
/// A sphere pushes a tip that it holds out by part of the way, the more the deeper the tip: by the share 1 - d / S of
/// its offset from the centre, d being the tip's distance from the centre and S the radii added. A tip at the very
/// centre or on the edge is not moved. The length is held again after each push.
void StepSpringBone(Transform& bone, const Quat& restRotation, const SpringRest& rest, Vec3& tip, Vec3& previousTip,
                    const SpringSettings& settings, std::span<const SpringSphere> spheres);

/// Chains of bones that swing after the body on springs: ribbons, capes and the like. Each chain runs from its first
/// bone down to an end that only marks where the last bone's tip lies, and its settings run evenly from those at its
/// root to those at its tip. The bones are measured on the component's first frame, as they stand then, and step
/// after animation while it is enabled.
class SpringChains : public Component {
public:
    struct Chain {
        std::vector<Ref<Transform>> bones;  ///< From the root to the end; at least two.
        SpringSettings atRoot, atTip;
    };
    struct Sphere {
        Ref<Transform> centre;
        float radius = 0.1f;  ///< In the world.
    };

    std::vector<Chain> chains;
    std::vector<Sphere> spheres;

    /// What the chains became on the first frame, one for each bone that has a tip, in the order of the chains and
    /// root first.
    struct SwingingBone {
        Ref<Transform> bone;
        Quat restRotation;
        SpringRest rest;
        SpringSettings settings;
        Vec3 tip, previousTip;
    };
    const std::vector<SwingingBone>& Bones() const { return bones_; }
    bool IsSetUp() const { return setUp_; }
    /// Turns every bone that is left back to its rest. The tips are kept, and the next step goes on from them.
    void PutBonesAtRest();

    void OnFirstFrame() override;
    void OnLateFrame() override;

private:
    std::vector<SwingingBone> bones_;
    bool setUp_ = false;
    NotCloned<std::vector<SpringSphere>> placed_;  ///< Where the spheres are this step, kept to spare allocating.
};

}  // namespace kiramo
