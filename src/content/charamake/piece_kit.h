#pragma once

#include <vector>

#include "charamake/fitting.h"
#include "content/kits/mesh_builder.h"
#include "platform/render/material.h"

namespace kiramo {
class SceneObject;
}

/// What the maker's small pieces (glasses, hair accessories) are made with. They are modelled in face space (see
/// People::BuildHead) on the face their fitting row was fitted to, and then carry the inverse of that row.
namespace kiramo::MakerPieces {

/// How a tube is made.
struct Section {
    int sides = 3;
    Vec3 up{0, 1, 0};     ///< The section's first radius lies across the path and square to this; the second toward it.
    bool closed = false;  ///< A closed tube joins its ends; an open one is capped.
};

/// A tube along `path` whose section is an ellipse with `radii`, or with so few sides a polygon within it that has a
/// flat side toward `up`.
MeshBuilder Tube(const std::vector<Vec3>& path, const Vec2& radii, const Section& section = {});
/// The same, with a section that changes along the path: one pair of radii for each point.
MeshBuilder Tube(const std::vector<Vec3>& path, const std::vector<Vec2>& radii, const Section& section = {});

/// A thin leaf or petal: `outline` in x and y, bent by `bend` (how far its points go toward +z for their distance from
/// the y axis, squared) and `cup` (the same along y), with both faces shown.
MeshBuilder Sheet(const std::vector<Vec2>& outline, float bend = 0, float cup = 0);

/// Where a line from `origin` along `direction` leaves the skull of the girl's face 0, which the pieces are modelled
/// on, and `outward` metres on.
Vec3 OutFrom(const Vec3& origin, const Vec3& direction, float outward);

/// Carries a piece modelled in face space to the space of its object, which the maker stands at `row` on the face.
MeshBuilder& Bake(MeshBuilder& piece, const Fitting::Pose& row);

/// One of a piece's materials, which the maker may recolour: `code` is the palette colour it starts in.
struct Paint {
    int code;
    Material::Blend blend = Material::Blend::Opaque;
    bool twoSided = false;
};

/// Gives `piece` its model, one material of its own for each section of the mesh, and a MaterialChangeColorInfo that
/// lists the first `recolourable` of them with their start colours. Sections past those are not recoloured and may be
/// shared: `fixed` gives their materials.
void Furnish(SceneObject& piece, const MeshBuilder& mesh, const std::vector<Paint>& paints,
             const std::vector<MaterialPtr>& fixed = {});
/// The same with a mesh already built, which copies may share.
void Furnish(SceneObject& piece, MeshPtr mesh, const std::vector<Paint>& paints,
             const std::vector<MaterialPtr>& fixed = {});

}  // namespace kiramo::MakerPieces
