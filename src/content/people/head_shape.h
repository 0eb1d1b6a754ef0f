#pragma once

#include <functional>
#include <vector>

#include "content/kits/mesh_builder.h"
#include "content/people/rig.h"

namespace kiramo::People {

/// The bare skull and face of a build, in face space (see head.h): rings stacked from the chin to the crown. Each ring
/// is two halves of a rounded rectangle, flatter in front, so that the face is broad and calm as a drawn one is.
/// Eyes, mouth and hair are laid on it by asking where its surface is.
class HeadShape {
public:
    /// One ring: its height, its half width, and how far forward its front and back reach at the middle.
    struct Ring {
        float y;
        float halfWidth;
        float front;
        float back;
    };

    /// The rings from the chin up; the last has no width and is the crown.
    explicit HeadShape(std::vector<Ring> rings);
    /// The bare head of a build, before any face has changed its jaw.
    static HeadShape Of(Build build);

    const std::vector<Ring>& Rings() const { return rings_; }
    float Chin() const { return rings_.front().y; }
    float Crown() const { return rings_.back().y; }
    /// The ring at any height between chin and crown, smoothly between the given ones.
    Ring At(float y) const;
    /// The surface at height `y`, `degrees` round from the front toward +x, and `outward` metres out from it.
    Vec3 Point(float y, float degrees, float outward = 0) const;
    /// The front of the face at (x, y), with its modelling; at or beyond the edge, the middle of the ring.
    float FrontZ(float x, float y) const;
    /// The modelling of a face over the front of the skull: how far, at (x, y), its brow, nose, lips and chin stand
    /// out of the rings. It shapes only the front that FrontZ gives, and so what is laid on it, and not the skull
    /// that hair and glasses are fitted to, for it stands out less than either stands off.
    void SetRelief(std::function<float(float x, float y)> relief) { relief_ = std::move(relief); }
    float Relief(float x, float y) const { return relief_ ? relief_(x, y) : 0; }
    /// Square to the front of the face at (x, y).
    Vec3 FrontNormal(float x, float y) const;
    /// The way a point of the head faces for the light: that of a smooth egg round the whole head, turned toward
    /// the front over the face, and not that of its flattened surface. The figures' light falls in two tones, and
    /// with the true surface's normals the edge between them would run down the cheek as a hard wedge; with these
    /// the lit side covers the face, and the shade keeps to its far edge and under the chin.
    Vec3 SmoothNormal(const Vec3& point) const;
    /// Whether a point lies within the surface.
    bool Contains(const Vec3& point) const;
    /// The point, moved straight out from the middle of the skull until it is `clearance` metres outside the surface.
    Vec3 PushedOut(const Vec3& point, float clearance) const;
    /// How far the point lies outside the surface, along the line from the middle of the skull; below 0, how deep
    /// within it.
    float Clearance(const Vec3& point) const;
    /// Narrows the rings below `fromY` by `factor` at the chin, tapering to none at `fromY`.
    void NarrowJaw(float fromY, float factor);

    /// Rings round and points about, with SmoothNormal's normals: about 2 × sides × (rings - 1) triangles.
    MeshBuilder BuildMesh(int sides) const;

private:
    /// How far a point lies within its height's ring: below 1 inside, above 1 outside.
    float RingMeasure(const Vec3& point) const;
    /// How far the surface lies from the middle of the skull, the way `direction` (of length 1) goes.
    float SurfaceDistance(const Vec3& direction) const;

    std::vector<Ring> rings_;
    std::function<float(float, float)> relief_;
};

}  // namespace kiramo::People
