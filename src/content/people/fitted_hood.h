#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/people/costume.h"
#include "platform/render/model.h"
#include "platform/scene/component.h"

namespace kiramo::People {

/// On a plush suit, whose mesh holds a hood fitted to each build's head: shows the hood fitted to the head that is
/// worn (for a veil, `suit` is the veil, which may be shaped round each hair as well), and draws whatever hair is worn
/// in it without the parts that would show through it (a ponytail, buns, long hair down the back), as hair tucked into
/// a hood is; what shows out of its opening stays. Under a veil, the same of what the veil does not cover. A hair is
/// given back all of itself once it leaves the hood, or the suit is hidden or destroyed. Under a hood the face is
/// drawn without its ears, which would show in the opening beside the cheeks; they come back with the hair.
///
/// The head is the head bone's child "face"; its hair is the face's children that sway (Yuremono::YureManager).
/// Vertices `first` to `first + count - 1` of a mesh.
struct VertexRun {
    std::uint32_t first = 0, count = 0;
};

class FittedHood : public Component {
public:
    /// One of the hoods, and whom it fits.
    struct Fit {
        std::vector<Vec3> faces;  ///< Where the faces that it fits stand on the head bone.
        MeshPtr suit;             ///< The suit's mesh with this hood alone.
        /// The hood's shell in the head bone's space, as it stands at rest.
        std::shared_ptr<const Costume::HoodShell> shell;
        /// A veil rather than a hood: it hides what of the hair lies beyond it or hangs down the back under it, and
        /// leaves the rest, the fringe and whatever hangs before its edges, as it is.
        bool underVeil = false;
        /// The hair it is shaped round, known by the box round that hair's own mesh; none for any. A fit for the hair
        /// worn goes before one for any.
        std::optional<Box> hair;
        /// What of that hair a veil hides though it stands out above it, as buns pinned under it are: runs of the
        /// vertices of the hair's own mesh.
        std::vector<VertexRun> pinned;
    };

    Ref<Transform> headBone;
    Ref<Model> suit;
    std::vector<Fit> fits;

    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Tucked {
        Ref<Model> model;
        MeshPtr whole;   ///< The hair's own mesh.
        MeshPtr tucked;  ///< What it draws in the hood.
        Mat4 placed;     ///< Its mesh's space in the head bone's, when it was tucked.
    };

    /// The fit of the face and the hair worn, or none without a face.
    const Fit* Worn(const std::vector<Ref<Model>>& hair);
    /// The hair's own mesh, whether it is tucked or not.
    MeshPtr WholeMeshOf(const Ref<Model>& hair) const;
    std::vector<Ref<Model>> HairInTheHood() const;
    void Untuck(Tucked& tucked);
    void UntuckAll();

    /// Shows the face worn without its ears, and the face that had them back its own.
    void TuckEars(const Ref<Model>& face);

    std::vector<Tucked> tucked_;
    Tucked ears_;       ///< The face under the hood.
    MeshPtr measured_;  ///< The last hair mesh measured, and the box round it.
    Box measuredBox_;
    const Costume::HoodShell* tuckedInto_ = nullptr;
};

/// `hair`, a mesh placed in the head bone's space by `toHead`, without the triangles that have a corner beyond
/// `shell`, or nearer it than a sway's breadth: seen from the shell's middle, where the shell lies in front of it.
/// Under a hood, also what would show round its opening, and the fringe lies on the forehead, whole; under a veil,
/// only what lies beyond it or hangs down the back behind it goes, and the vertices of `pinned`.
MeshPtr TuckIntoHood(const Mesh& hair, const Mat4& toHead, const Costume::HoodShell& shell, bool underVeil = false,
                     const std::vector<VertexRun>& pinned = {});
/// `mesh` without the triangles that have a corner among the `count` vertices from `first`.
MeshPtr LeavingOut(const Mesh& mesh, std::uint32_t first, std::uint32_t count);

}  // namespace kiramo::People
