#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/animation/skeleton.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/component.h"

namespace kiramo::People {

/// Keeps a standing body's hands out of what it wears below the waist. The clips are made for the standard body in
/// trousers; a hand that hangs or swings beside a wide skirt, a tutu or a gown would go into it. After the body has
/// been posed each frame, an upper arm whose hand comes within the outline of the clothes is swung out from the side,
/// about the body's forward axis, by as little as keeps the hand clear. Seated or crouched, with the thighs lifted, the
/// hands are left where the clip has them, as on a lap, and so they are while the upper body plays a clip of its own.
///
/// The outline is the body's own mesh as it stands, round the hips from the knees to the waist, leaving out the arms:
/// a skirt that a knee lifted in the stride carries out before it is avoided where it is.
class HandsClear : public Component {
public:
    /// How much further from the middle of the hips than the cloth's outline the hand keeps, in the body's units: a
    /// little air.
    static constexpr float kClearance = 0.012f;

    /// Adds the component to `body`, whose rig is at rest and whose mesh `mesh` on `model` is bound to it.
    static void Add(SceneObject& body, const Skeleton& skeleton, const Mesh& mesh, const SkinnedModel& model);

    /// Swings the arms out where the hands would be inside the outline.
    void Clear();

    void OnLateFrame() override;

private:
    static constexpr int kRows = 14, kSectors = 16;
    /// How far out from the middle of the hips the clothes reach, by height and direction round, in the hips' space.
    using Outline = std::array<std::array<float, kSectors>, kRows>;

    /// The outline of the mesh as the bones stand now, from their matrices into the hips' space.
    Outline OutlineNow(const std::vector<Mat4>& bones) const;
    /// How far out the outline reaches at a point, in the hips' space; none above or below it. The rows from `below`
    /// under its own and the sectors within `beside` either side of its own are taken in.
    std::optional<float> ReachAt(const Outline& outline, const Vec3& at, int below = 1, int beside = 1) const;
    /// Whether both hands are clear, by what the outline last worked out tells, and how far since then the bones can
    /// have carried any point of it.
    bool ClearByTheLast(const Mat4& toHips) const;
    /// A bone's matrix from the mesh into the hips' space, `toHips` taking the world there.
    Mat4 BoneIntoHips(std::size_t bone, const Mat4& toHips) const;

    /// For each bone that carries any of the outline's points, the ball round those it carries, at rest: the bone,
    /// its middle and its radius.
    struct Carried {
        int bone;
        Vec3 middle;
        float radius;
        bool operator==(const Carried&) const = default;
    };
    /// What of the body and its clothes the outline is made from, the same for everyone of a build in the same clothes.
    struct Shape {
        float bottom = 0, top = 0;  ///< The heights that the rows cover, in the hips' space.
        /// The middle of each hand and its outermost points every way, in the hand's own space.
        std::array<std::vector<Vec3>, 2> handPoints;
        /// The points of the mesh that may make the outline, where they lie at rest, and how the bones carry them.
        std::vector<Vec3> points;
        std::vector<BoneWeights> skin;
        std::vector<std::pair<int, int>> edges;  ///< Between those points, of the mesh's faces.
        std::vector<Carried> carried;
        bool operator==(const Shape& other) const;
    };
    using ShapePtr = std::shared_ptr<const Shape>;
    /// One held already that is the same as `shape`, or `shape` itself, held now.
    static ShapePtr SharedShape(Shape shape);

    Ref<Transform> hips_;
    std::array<Ref<Transform>, 2> uppers_, lowers_, hands_, thighs_;
    Ref<SkinnedModel> model_;
    ShapePtr shape_;
    /// The outline last worked out, and the bones' matrices into the hips' space then.
    std::optional<Outline> last_;
    std::vector<Mat4> lastBones_;
    /// What each upper arm was last set to here: an arm that the clip has not posed again since is left alone.
    std::array<std::optional<Quat>, 2> set_;
};

}  // namespace kiramo::People
