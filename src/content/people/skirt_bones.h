#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/kits/mesh_builder.h"
#include "platform/animation/skeleton.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo::People {

struct Figure;

/// A skirt hangs in columns round the body, each on a chain of two bones: the upper from the waistband to a fold
/// about as far down as a seated thigh is long, the lower from there to the hem. The columns are placed afresh each
/// frame from the legs: both bones of a column follow the thigh beside it part of the way, and each is then swung out
/// from the body, about its own top, by as little as keeps its cloth clear of the thighs, knees and shins, and then
/// further where a knee would come through the cloth between two columns. So a knee lifted in the stride pushes the
/// front out before it as a bell; a leg kicked out straight lifts the front over the thigh, where the cloth rides up,
/// gathered above the fold, until its hem comes round the thigh by the knee, and the rest goes on hanging; in a snap
/// kick, the knee up and the shin out under it while the other leg stands, the cloth lies over that thigh as over a
/// lap and falls from it beside it, and on the standing side it hangs on; on a chair
/// the upper bones lie over the lap and the lower ones fall from the knees, beside them and between them. Astride a
/// horse, with the knees spread either side of what they grip, the cloth lies over its back between and behind the
/// thighs and falls from them down either side, and none of it hangs down through the mount.
///
/// The bones are children of the hips, named "skirt N" and "skirt N hem"; a skinned mesh binds them after the rig's
/// own, as SkirtBones::Bones lists them.
class SkirtBones : public Component {
public:
    static constexpr int kColumns = 10;
    /// How much further the cloth keeps from a leg than the leg's own radius, in metres for a boy: the depth of the
    /// pleats' folds and a little air.
    static constexpr float kClearance = 0.03f;
    /// Where the columns fold, as a part of the way from the waistband to the hem: about where a seated girl's knees
    /// are, so that on a chair the cloth lies over the lap to them and hangs down from there.
    static constexpr float kFoldDown = 0.7f;

    /// Where one column lies at rest, in the body's space: its top at the waistband, its fold and its hem.
    struct Column {
        Vec3 top, fold, hem;
    };
    struct Leg {
        float thigh, knee, calf;  ///< Radii, in the body's space.
    };

    /// Adds the bones under `body`'s hips for columns at rest as `columns` has them, round the body from the middle of
    /// its back through its right side, and this component on `body`, which has a rig (rig.h).
    static SkirtBones& Add(SceneObject& body, const std::vector<Column>& columns, const Leg& leg, float scale);

    /// The bones in the order that the mesh's bone indices after the rig's count them: each column's upper bone,
    /// then its lower one.
    std::vector<Ref<Transform>> Bones() const;
    /// How much of a thigh's turn the cloth `round` turns from the middle of the back, through the right side, takes
    /// in the stride: as the thigh swings back, or as it `liftsForward`.
    static float StrideFollows(float round, bool liftsForward);

    /// Puts every column back as it hangs at rest, for binding a mesh.
    void PutAtRest();
    /// Places the columns from the legs as they stand now. Each frame does this after the legs have been posed, while
    /// the body is seen.
    void Follow();

    void OnLateFrame() override;

private:
    struct Chain {
        Ref<Transform> upper, lower;
        Vec3 top, fold, hem;         ///< At rest, in the hips' space.
        Vec3 outward;                ///< Level, away from the body.
        float right = 0;             ///< How much it follows the right thigh rather than the left: 0 to 1.
        float follows = 0;           ///< How much of a thigh's turn it takes before it is pushed, in the stride,
        float followsLift = 0;       ///< in the stride as the thigh lifts forward,
        float followsSeated = 0;     ///< and on a chair,
        float hemFollowsSeated = 0;  ///< where below the fold it may hang more.
    };

    std::vector<Chain> chains_;
    Ref<Transform> hips_;
    std::array<Ref<Transform>, 2> thighs_, shins_, feet_;
    Ref<SkinnedModel> mesh_;
    Leg leg_{};
    float scale_ = 1;
    /// The legs as the cloth last followed them, in the hips' space: a thigh's turn, then the hip, knee and ankle of
    /// each side. Legs that have not moved since leave the cloth as it lies.
    struct Legs {
        std::array<Quat, 2> turns;
        std::array<Vec3, 6> joints;
        bool operator==(const Legs&) const = default;
    };
    std::optional<Legs> followed_;
    /// How far each column's upper and lower bones turn aside with the cloth beside them as the legs hang at rest,
    /// where the skirt looks as it is made: they turn only by as much more as the legs carry the columns apart.
    std::vector<std::array<float, 2>> asideAtRest_;
    bool findingRest_ = false;
};

/// The index by which a skirt's mesh names the upper or lower bone of a column: after the rig's own bones.
constexpr int SkirtBoneIndex(int column, bool lower) {
    return kBoneCount + 2 * column + (lower ? 1 : 0);
}
/// The columns of the figure's skirt at rest, or of an apron worn without one; none for an outfit with neither.
std::vector<SkirtBones::Column> SkirtColumnsOf(const Figure& figure);
/// The figure's legs as the columns keep clear of them.
SkirtBones::Leg SkirtLegOf(const Figure& figure);
/// The columns of an apron worn without a skirt, at rest: it rides over a lifted thigh as a skirt does.
std::vector<SkirtBones::Column> ApronColumnsOf(const Figure& figure);
/// How a point `at` of such an apron follows its columns, where it lies `round` turns from the middle of the back
/// through the right side and `down` of the way from the apron's waist to its hem.
std::vector<MeshBuilder::BoneShare> ApronColumnShares(const Figure& figure, const Vec3& at, float round, float down);
/// Gives `body` the bones of the figure's skirt, or of its apron, if it has one.
void AddSkirtBones(SceneObject& body, const Figure& figure);

}  // namespace kiramo::People
