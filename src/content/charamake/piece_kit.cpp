/*
 * Shapes small wearable pieces as meshes and dresses them in materials whose start colours are
 * recorded for recolouring. Tube and Sheet make the geometry in face space, OutFrom finds points
 * on the skull to run it along, Bake carries the finished mesh into its object's own space, and
 * Furnish hangs mesh and materials on the object. Bake has to come before the mesh is built, since
 * it edits the builder.
 */
#include "content/charamake/piece_kit.h"

#include <cmath>

#include "charamake/material_change_color_info.h"
#include "charamake/palette.h"
#include "content/kits/solids.h"
#include "content/people/head_shape.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::MakerPieces {

namespace {
/// Between the two faces of a sheet, so that each shows only from its own side.
constexpr float kSheetThickness = 0.0004f;

// Built on the first call and kept, since OutFrom asks it thirty times for one point.
const People::HeadShape& GirlsHead() {
    static const People::HeadShape head = People::HeadShape::Of(People::Build::Girl);
    return head;
}
}  // namespace

Vec3 OutFrom(const Vec3& origin, const Vec3& direction, float outward) {
    const Vec3 way = glm::normalize(direction);
    float inside = 0, outside = 0.4f;
    for (int step = 0; step < 30; ++step) {
        const float middle = (inside + outside) / 2;
        (GirlsHead().Contains(origin + way * middle) ? inside : outside) = middle;
    }
    return origin + way * (outside + outward);
}

MeshBuilder Tube(const std::vector<Vec3>& path, const Vec2& radii, const Section& section) {
    return Tube(path, std::vector<Vec2>(path.size(), radii), section);
}

// Sets one ring of corners square to the path at each point and lofts a skin over them. Needs one
// pair of radii for each point, and neighbours that do not coincide, or the direction between them
// is lost.
MeshBuilder Tube(const std::vector<Vec3>& path, const std::vector<Vec2>& radii, const Section& section) {
    const std::size_t count = path.size();
    const bool closed = section.closed;
    // A side whose middle is toward `up`.
    const float phase = kPi / 2 - kPi / static_cast<float>(section.sides);
    std::vector<std::vector<Vec3>> rings;
    Vec3 across = kRight;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 before = i > 0 ? path[i - 1] : (closed ? path[count - 1] : path[i]);
        const Vec3 after = i + 1 < count ? path[i + 1] : (closed ? path[0] : path[i]);
        const Vec3 along = glm::normalize(after - before);
        const Vec3 square = glm::cross(along, section.up);
        // Where the path runs along `up` the cross product vanishes, so the last good direction is
        // kept.
        if (glm::length(square) > 1e-4f) across = glm::normalize(square);
        const Vec3 toward = glm::normalize(glm::cross(across, along));
        std::vector<Vec3> ring;
        for (int side = 0; side < section.sides; ++side) {
            // With three sides the phase is 30 degrees: corners fall at 30, 150 and 270, and the
            // side between the first two is centred on 90, toward `up`.
            const float angle = phase + 2 * kPi * static_cast<float>(side) / static_cast<float>(section.sides);
            ring.push_back(path[i] + across * (radii[i].x * std::cos(angle)) + toward * (radii[i].y * std::sin(angle)));
        }
        rings.push_back(std::move(ring));
    }
    // The first ring again, so that the loft also spans from the last point back to the start.
    if (closed) rings.push_back(rings.front());
    return Solids::Loft(rings, closed ? Solids::Ends::Open : Solids::Ends::Capped, 60);
}

MeshBuilder Sheet(const std::vector<Vec2>& outline, float bend, float cup) {
    MeshBuilder back = Solids::Polygon(outline);
    MeshBuilder front = MeshBuilder(back).Scale({1, 1, -1}).Move({0, 0, kSheetThickness});
    MeshBuilder sheet = back.Append(front);
    // Bent after the two faces are joined, so both curve alike and keep their gap. A `bend` of 5
    // lifts a point at x = 0.02 by 0.002.
    sheet.Edit([&](Vertex& vertex) {
        const Vec3 at = vertex.position;
        vertex.position.z += bend * at.x * at.x + cup * at.y * at.y;
    });
    return sheet.Smooth(50);
}

MeshBuilder& Bake(MeshBuilder& piece, const Fitting::Pose& row) {
    return piece.Apply(glm::inverse(row.Matrix()));
}

void Furnish(SceneObject& piece, const MeshBuilder& mesh, const std::vector<Paint>& paints,
             const std::vector<MaterialPtr>& fixed) {
    Furnish(piece, mesh.Build(), paints, fixed);
}

void Furnish(SceneObject& piece, MeshPtr mesh, const std::vector<Paint>& paints,
             const std::vector<MaterialPtr>& fixed) {
    std::vector<MaterialPtr> materials;
    // The three lists of the info run in step, and a paint's place in `paints` is also its section
    // in the mesh.
    MaterialChangeColorInfo& info = piece.Add<MaterialChangeColorInfo>();
    for (const Paint& paint : paints) {
        const Color color = MakerPalette::ColorOf(paint.code);
        MaterialPtr material = Materials::Make(
            {.color = color, .shading = Material::Shading::Figure, .blend = paint.blend, .twoSided = paint.twoSided});
        info.m_mate.push_back(material);
        info.StartColor.push_back(color);
        info.StartColorNum.push_back(paint.code);
        materials.push_back(std::move(material));
    }
    // The fixed materials follow the paints, so their sections are numbered from paints.size() on.
    materials.insert(materials.end(), fixed.begin(), fixed.end());
    piece.Add<Model>(std::move(mesh), std::move(materials));
}

}  // namespace kiramo::MakerPieces
