#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace kiramo {

/// A mesh in the making. Start from solids.h; each step works on all that the builder holds so far, and steps chain:
///
///     MeshBuilder tree = Solids::Cylinder(0.2f, 2).Paint(kBark);
///     tree.Append(Solids::Sphere(1.2f).Paint(kLeaves).Move({0, 2.8f, 0}));
///     object.Add<Model>(tree.Build());
class MeshBuilder {
public:
    struct BoneShare {
        int bone = 0;
        float weight = 1;
    };

    /// Returns its index.
    int AddVertex(const Vertex& vertex);
    /// Clockwise as seen from the front.
    void AddTriangle(int a, int b, int c);
    /// A flat, convex face with vertices of its own, clockwise as seen from the front. Four corners get the whole
    /// texture, the first of them its bottom left.
    MeshBuilder& AddFace(const std::vector<Vec3>& corners);
    /// Keeps the other's colours, sections and bones. Blend shapes of one name become one.
    MeshBuilder& Append(const MeshBuilder& other);

    /// A matrix that mirrors leaves the faces facing outward.
    MeshBuilder& Apply(const Mat4& matrix);
    MeshBuilder& Move(const Vec3& offset) { return Apply(Compose(offset)); }
    /// Euler angles, about the origin.
    MeshBuilder& Turn(const Vec3& degrees) { return Apply(Compose({}, FromEuler(degrees))); }
    MeshBuilder& Scale(const Vec3& factors) { return Apply(Compose({}, {}, factors)); }
    /// Adds a mirror image across x = 0, bound to `otherSide(bone)` if that is given.
    MeshBuilder& Mirror(const std::function<int(int)>& otherSide = {});
    /// Makes the back of every face its front: a box becomes a room.
    MeshBuilder& TurnInsideOut();
    /// After moving vertices, call Smooth or Facet for normals to match.
    MeshBuilder& Edit(const std::function<void(Vertex&)>& change);

    /// Rounds the shading over every edge where faces meet at less than this angle, and keeps the others sharp.
    MeshBuilder& Smooth(float creaseDegrees = 180);
    MeshBuilder& Facet() { return Smooth(0); }

    MeshBuilder& Paint(const Color& color);
    MeshBuilder& Paint(const std::function<Color(const Vec3& position)>& colorAt);
    /// Lays the texture over each face from whichever axis it faces most, upright on walls.
    MeshBuilder& TileTexture(float metresPerTile);
    /// Shrinks the whole texture's coordinates into one part of a sheet.
    MeshBuilder& FitTexture(const Rect& area);
    /// Which of the model's materials draws it: 0 at first.
    MeshBuilder& SetSection(int section);

    /// A vertex that is never bound follows bone 0, if any other is bound.
    MeshBuilder& Bind(int bone);
    /// The four heaviest shares are kept and scaled to add up to 1. Throws if a vertex is given no weight at all.
    MeshBuilder& Bind(const std::function<std::vector<BoneShare>(const Vec3& position)>& sharesAt);
    /// Adds to the blend shape of that name. Shapes are numbered in the order of first mention.
    MeshBuilder& AddShape(const std::string& name, const std::function<Vec3(const Vertex&)>& offsetOf);

    int TriangleCount() const { return static_cast<int>(triangles_.size()); }
    Box Bounds() const { return mesh_.Bounds(); }
    /// A mesh that comes out the same as one built before in this run, and still held, is that one.
    MeshPtr Build() const;

private:
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        int section = 0;
    };

    void ReverseTriangles();
    /// Gives the skin and every shape an entry for each vertex.
    void Pad();
    BlendShape& ShapeNamed(const std::string& name);
    /// The normal for each corner of each triangle.
    std::vector<Vec3> CornerNormals(float creaseDegrees) const;

    Mesh mesh_;  ///< All but its indices and sections.
    std::vector<Triangle> triangles_;
};

}  // namespace kiramo
