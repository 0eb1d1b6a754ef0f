#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "platform/render/internal/lighting.h"
#include "platform/render/internal/view.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kiramo {

class GlMeshes;

/// One draw call.
struct DrawItem {
    MeshPtr mesh;  ///< Empty for the list's own loose triangles.
    Mesh::IndexRange range;
    const Material* material = nullptr;
    Mat4 toWorld;
    const std::vector<Mat4>* bones = nullptr;  ///< When set, they take the place of `toWorld`.
    Box bounds;
    float depth = 0;  ///< To sort by.
};

struct LampLight {
    Vec3 position;
    float range = 0;
    Color color;  ///< With its intensity.
    Vec3 direction;
    std::optional<float> coneAngle;
    Box bounds;
    float lowest = -std::numeric_limits<float>::infinity();  ///< The height beneath which it lights nothing.
    bool indoors = false;                                    ///< It lights only interiors and figures.

    /// Whether some of the box lies within its range, above its floor, and in front of a spot, which lights nothing
    /// behind it.
    bool Reaches(const Box& box) const;
};

/// The box of the world that the shadow map covers, seen from the sun.
struct ShadowView {
    static constexpr int kMapSize = 1536;

    ShadowView(const View& view, const Vec3& toSun);
    float TexelSize() const { return 2 * lens.halfSize.x / kMapSize; }

    Lens lens;
    Quat rotation;
    Vec3 center;
    Frustum frustum;
};

/// Everything that one camera draws, culled and sorted, without OpenGL. Good until game code next runs.
class DrawList {
public:
    static constexpr int kMaxLamps = 8;
    /// Metres beyond which a figure, being many triangles for a thin shadow, makes do with its blob.
    static constexpr float kFigureShadowRange = 14;

    /// Scenery merged for this view goes at once to `driver`, when there is one, and lets go of its own copy, so that
    /// a view over much of the town never holds all of it twice.
    DrawList(const View& view, const Lighting& lighting, GlMeshes* driver = nullptr);
    DrawList(const DrawList&) = delete;

    const View view;
    const Lighting lighting;
    std::optional<ShadowView> shadowView;

    std::vector<DrawItem> solid;       ///< Nearest first, so that what is hidden is never shaded.
    std::vector<DrawItem> seeThrough;  ///< Farthest first.
    /// What casts a shadow: scenery that stands still, whose shadows can be kept while the map stays where it is, and
    /// the rest, drawn afresh each frame.
    std::vector<DrawItem> stillCasters;
    std::vector<DrawItem> casters;
    std::vector<LampLight> lamps;
    /// Triangles made for this view alone, in world space: particles, lines, halos and blob shadows.
    std::vector<Vertex> loose;

    /// Whether the camera sees it, and it is not lost in haze or fog.
    bool Shows(const Extent& extent) const;
    /// Makes a draw call of the loose vertices from `first` on.
    void AddLoose(std::size_t first, const Material& material, std::optional<float> depth = {});

private:
    struct Uses {
        bool drawn;
        bool casts;
        bool still = false;
    };

    Uses UsesOf(const Extent& extent, bool castsShadow) const;
    void AddModels();
    void AddStaticGroups(GlMeshes* driver);
    void Add(DrawItem item, Uses uses);
    void PickLamps();

    float sightLimit_;
    std::deque<std::vector<Mat4>> skeletons_;
};

}  // namespace kiramo
