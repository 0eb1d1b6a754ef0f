#pragma once

#include <functional>
#include <vector>

#include "content/kits/mesh_builder.h"
#include "content/people/outfit.h"
#include "content/people/rig.h"

// What the body's source files share: the measures of a build, the pose in which a body is modelled, and tubes.

namespace kiramo::People {

/// How thick a build is, in metres: half widths across, and depths in front of and behind the middle.
struct BodyShape {
    float hips, hipDepth;
    float waist, waistDepth;
    float chest, chestDepth;
    float shoulders;  ///< Half the width of the trunk at the top of the arms.
    float neck;       ///< The neck's radius.
    float thigh, knee, calf, ankle;
    float upperArm, elbow, wrist;
    float hand;  ///< Wrist to fingertip.
    float foot;  ///< Heel to toe, shod.
};
const BodyShape& ShapeOf(Build build);

using Shares = std::vector<MeshBuilder::BoneShare>;
constexpr int BoneIndex(Bone bone) {
    return static_cast<int>(bone);
}
/// 0 below `from`, 1 beyond `to`, eased between; `to` may lie below `from`.
float Ease(float from, float to, float value);

/// A body in the making. The arms are modelled hanging, which is how they are mostly seen; the mesh is bound to the
/// bones with the upper arms turned down by kArmDrop, so that at rest it takes the rig's T-pose.
struct Figure {
    static constexpr float kArmDrop = 70;  ///< Degrees.

    Figure(Build build, const Outfit& outfit, const Color& skin);

    Build build;
    const Proportions& joints;
    const BodyShape& shape;
    const Outfit& outfit;
    Color skin;
    float scale;  ///< The build's height against a boy's, for the sizes of small things.

    /// side is -1 for the left, 1 for the right.
    Vec3 Shoulder(float side) const { return {side * joints.shoulderApart, joints.shoulder, 0}; }
    /// From the shoulder toward the wrist, as modelled.
    Vec3 ArmAxis(float side) const;
    Vec3 Elbow(float side) const { return Shoulder(side) + ArmAxis(side) * joints.upperArm; }
    Vec3 Wrist(float side) const { return Elbow(side) + ArmAxis(side) * joints.lowerArm; }
    Vec3 Hip(float side) const { return {side * joints.legApart, joints.hip, 0}; }
    /// The face origin's height, and how far forward the neck's middle stands, so that the neck stays in the head.
    float FaceHeight() const { return joints.head + joints.face.y; }
    float NeckForward() const { return joints.face.z - 0.02f * joints.headScale; }
    /// Where the top ends and the legs' clothing shows.
    float TopHem() const;
};

/// One ring of a tube: `halfWidth` across, `front` and `back` from its middle, which stands `forward` of the axis.
/// A squareness of 2 is an ellipse; more is boxier.
struct Section {
    float at;
    float halfWidth;
    float front;
    float back;
    float forward = 0;
    float squareness = 2;
};
/// Paints a tube up to `until` along its axis.
struct Band {
    float until;
    Color color;
};

/// A tube along `axis` from `origin`, whose rings face `front`. Where one band of colour gives way to the next, two
/// rings close together keep the edge sharp. Capped ends are flat: end on a small ring for a round one.
struct Tube {
    Vec3 origin;
    Vec3 axis;
    Vec3 front;
    std::vector<Section> sections;
    std::vector<Band> bands;
    int sides = 10;
    bool capped = true;

    /// The ring's point at an angle from the back, through the right (as seen along the axis) to the front.
    Vec3 PointAt(const Section& section, float radians) const;
    /// Along the axis.
    float Along(const Vec3& point) const { return glm::dot(point - origin, axis); }
    MeshBuilder Build() const;
};

/// The ring that a tube has at `at`, between the sections on either side.
Section SectionAt(const std::vector<Section>& sections, float at);
/// Makes the cloth step out by `extra` at a hem, as a sleeve or a jacket does over what it covers. The cloth lies
/// before `at` along the tube, or after it.
void AddHem(std::vector<Section>& sections, float at, float extra, bool clothBefore);

/// The trunk's rings, from the crotch up into the head, as the body is shaped.
std::vector<Section> TrunkSections(const Figure& figure);
/// The same as the top is cut: it hangs straight from the hips to its hem, and stands out there.
std::vector<Section> ClothedTrunkSections(const Figure& figure);
/// The section of the clothed trunk at a height, as its tube has it.
Section TrunkAt(const Figure& figure, float y);
/// A point on the front (or, with `back`, the back) of the trunk, `lift` metres out from it.
Vec3 OnTrunk(const Figure& figure, float x, float y, float lift, bool back = false);

// The pieces, each bound to the bones by BoneIndex.
MeshBuilder BuildTrunk(const Figure& figure);
MeshBuilder BuildArm(const Figure& figure, float side);
MeshBuilder BuildHand(const Figure& figure, float side);
MeshBuilder BuildLeg(const Figure& figure, float side);
MeshBuilder BuildShoe(const Figure& figure, float side);
/// The skirt, or nothing.
MeshBuilder BuildSkirt(const Figure& figure);
/// Collars, lapels, ribbons, ties, buttons, badges, belts, pockets and aprons: what lies on the trunk.
MeshBuilder BuildTrimmings(const Figure& figure);

/// How the trunk follows the bones, for anything that lies on it.
Shares TrunkShares(const Figure& figure, const Vec3& at);
/// How a skirt hanging from `waist` to `hem` follows the bones. It hangs outside the thighs even when they lift:
/// toward the hem, its front and back follow them. Within `between` metres (for a boy) of the middle it follows both
/// thighs, more the nearer one; a flat panel, such as an apron's, needs a wide middle to keep its hem even. Over the
/// knees the front's hem goes a little with the shins.
Shares SkirtShares(const Figure& figure, const Vec3& at, float waist, float hem, float between = 0.025f);
/// A leg's rings, measured down from the hip joint, and how it follows the bones.
std::vector<Section> LegSections(const Figure& figure);
Shares LegShares(const Figure& figure, float side, float belowHip);
/// An arm's rings, measured from the shoulder toward the wrist, as the body is shaped, and how it follows the bones,
/// `along` metres from the shoulder.
std::vector<Section> ArmSections(const Figure& figure);
Shares ArmShares(const Figure& figure, float side, float along);
/// A paw or mitt in place of a hand: `paw`, a tube out from the wrist of the arm on `side` (-1 left), built and
/// handed over from the lower arm to the hand across the wrist; `scale` is the body's size against a grown-up's.
MeshBuilder PawOnWrist(const Tube& paw, float side, float scale);
/// The height of the trunk's ring at the base of the neck.
float NeckBase(const Figure& figure);

/// A sheet of `across` by `down` quads, facing `outward`, whose corners `place` finds from u and v, each 0 to 1.
MeshBuilder Sheet(const std::function<Vec3(float u, float v)>& place, int across, int down, const Vec3& outward,
                  const Color& color);

}  // namespace kiramo::People
