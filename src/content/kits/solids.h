#pragma once

#include <vector>

#include "content/kits/mesh_builder.h"

/// The forms that every model starts from: white, facing outward, with normals and texture coordinates.
namespace kiramo::Solids {

/// Centred on the origin, with the whole texture on each face. 12 triangles.
MeshBuilder Cuboid(const Vec3& size);
/// The same with its edges cut back by `bevel` metres and shaded round. 44 triangles.
MeshBuilder BevelledCuboid(const Vec3& size, float bevel);
/// Centred on the origin.
MeshBuilder Sphere(float radius, int sides = 12, int rows = 8);
/// Standing on the origin, closed at both ends.
MeshBuilder Cylinder(float radius, float height, int sides = 12);

/// Spins a profile of (radius, height) about y. A stretch that climbs faces outward, and one that runs toward the axis
/// faces up: start and end at radius 0 for a closed body. The texture's u runs once round, from the back (-z) by the
/// front at 0.5, and v along the profile.
MeshBuilder Lathe(const std::vector<Vec2>& profile, int sides = 12, float creaseDegrees = 50);

/// An ellipse to loft through: `radii` along x and z, then turned by `rotation`. It starts at the back.
std::vector<Vec3> Ring(const Vec3& center, const Vec2& radii, int sides = 8, const Quat& rotation = {});

enum class Ends { Open, Capped };
/// A skin over rings with equal numbers of points: a limb, a lock of hair, a car's body. The rings may run either way
/// round, and one may shrink to a point. The texture's u runs round and v along.
MeshBuilder Loft(const std::vector<std::vector<Vec3>>& rings, Ends ends = Ends::Capped, float creaseDegrees = 70);

/// A flat shape in x and y that faces -z, as a picture faces a camera at rest. The outline may be concave and run
/// either way round, but must not cross itself. The texture fills its bounding rectangle.
MeshBuilder Polygon(const std::vector<Vec2>& outline);
/// The same, `depth` thick and centred on z = 0.
MeshBuilder Extrude(const std::vector<Vec2>& outline, float depth, float creaseDegrees = 30);

}  // namespace kiramo::Solids
