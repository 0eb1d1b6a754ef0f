/*
 * Collects the pieces of a building and turns them into one scene object. Visible geometry is
 * merged by material in `parts_`, while boxes to collide with, hulls and lamps wait in lists of
 * their own; Block, Slab and Pillar fill both the visible and the solid side. Rooms are held back
 * until Finish, which builds them first, since they add to the same lists. It then makes a model
 * with one section per material, the colliders and the lamps, and empties the lists.
 */
#include "content/kits/building/site.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "content/kits/building/room.h"
#include "content/kits/solids.h"
#include "platform/physics/collider.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo::Building {

namespace {
/// A face's tangent across, as seen from the front, given its outward normal and its up.
Vec3 AcrossOf(const Vec3& normal, const Vec3& up) {
    // The order of the operands matters: swapped, they would mirror textures and turn the winding
    // in Faces inside out.
    return glm::cross(normal, up);
}

/// Whether a yaw is a quarter turn, so that a box in its frame is still a box along the axes.
bool IsSquare(float yaw) {
    const float quarters = yaw / 90;
    return std::abs(quarters - std::round(quarters)) < 1e-4f;
}
}  // namespace

// Defined here, where room.h is included, because destroying the held rooms needs the complete
// Room type.
Site::Site() = default;
Site::~Site() = default;

MeshBuilder& Site::MeshOf(const MaterialPtr& material) {
    Part& part = parts_[material.get()];
    part.material = material;
    return part.mesh;
}

void Site::Face(const std::vector<Vec3>& corners, const Surface& surface, const Vec3& across, const Vec3& up) {
    MeshBuilder& mesh = MeshOf(MaterialFor(surface));
    // The winding of the first three corners decides which way the face looks, and they must not
    // lie on one line, or there is no normal.
    const Vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    const float tile = TileMetres(surface);
    const Pixel color = Pixel::From(surface.color);
    std::vector<int> indices;
    // Texture coordinates come from the position itself, so a pattern runs on across neighbouring
    // faces in one plane: with 2 m tiles, 5 m along `across` gives 2.5.
    for (const Vec3& corner : corners)
        indices.push_back(
            mesh.AddVertex({corner, normal, Vec2{glm::dot(corner, across), glm::dot(corner, up)} / tile, color}));
    // A fan from the first corner, which suits convex outlines only.
    for (size_t i = 2; i < indices.size(); ++i) mesh.AddTriangle(indices[0], indices[i - 1], indices[i]);
}

void Site::FaceToward(std::vector<Vec3> corners, const Vec3& outward, const Surface& surface, const Vec3& across,
                      const Vec3& up) {
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), outward) < 0)
        std::reverse(corners.begin(), corners.end());
    Face(corners, surface, across, up);
}

void Site::Faces(const Box& box, const std::array<Surface, 6>& surfaces, const Vec3& origin, float yaw,
                 unsigned hidden) {
    const Quat turn = FromEuler(0, yaw, 0);
    const auto at = [&](float x, float y, float z) { return origin + turn * Vec3{x, y, z}; };
    struct Side {
        Vec3 normal, up;
    };
    // `surfaces` and the bits of `hidden` follow this order, so 1 << 3 hides the underside.
    const std::array<Side, 6> sides = {
        {{kRight, kUp}, {-kRight, kUp}, {kUp, kForward}, {-kUp, kForward}, {kForward, kUp}, {-kForward, kUp}}};
    for (int i = 0; i < 6; ++i) {
        if (hidden & (1u << i)) continue;
        const Vec3 n = sides[i].normal, up = sides[i].up, across = AcrossOf(n, up);
        // The face's middle and half sizes, in the frame.
        const Vec3 middle = box.Center() + n * (box.Size() / 2.0f);
        // `across` may point down an axis, which makes the product negative; without the absolute
        // value the half would flip and reverse the winding.
        const Vec3 halfAcross = across * glm::abs(glm::dot(across, box.Size() / 2.0f));
        const Vec3 halfUp = up * glm::abs(glm::dot(up, box.Size() / 2.0f));
        // A box with no extent in one direction has no face here, and Face could not find its
        // normal.
        if (glm::length(halfAcross) < 1e-6f || glm::length(halfUp) < 1e-6f) continue;
        const std::array<Vec3, 4> local = {middle - halfAcross - halfUp, middle - halfAcross + halfUp,
                                           middle + halfAcross + halfUp, middle + halfAcross - halfUp};
        std::vector<Vec3> corners;
        for (const Vec3& p : local) corners.push_back(at(p.x, p.y, p.z));
        Face(corners, surfaces[i], turn * across, turn * up);
    }
}

void Site::Mesh(const MeshBuilder& mesh, const MaterialPtr& material) {
    MeshOf(material).Append(mesh);
}

void Site::Solid(const Box& box, const Vec3& origin, float yaw) {
    if (IsSquare(yaw)) {
        // Turned by quarters, it stays a box along the axes.
        const Box placed = box.Transformed(Compose(origin, FromEuler(0, yaw, 0)));
        // A box of 2 by 1 by 0.5 turned by 90 degrees is stored as 0.5 by 1 by 2, with the default
        // rotation that Finish tests for.
        solids_.push_back({placed.Center(), placed.Size(), {}});
        return;
    }
    Solid(box, FromEuler(0, yaw, 0), origin);
}

void Site::Solid(const Box& box, const Quat& rotation, const Vec3& origin) {
    // The centre turns about the origin too, so the box can then be rotated about its own middle.
    solids_.push_back({origin + rotation * box.Center(), box.Size(), rotation});
}

void Site::SolidMesh(const MeshBuilder& hull) {
    hulls_.push_back(hull.Build());
}

void Site::Block(const Box& box, const Surface& surface, float bevel) {
    if (bevel > 0) {
        MeshBuilder block = Solids::BevelledCuboid(box.Size(), bevel).Paint(surface.color);
        block.Move(box.Center()).TileTexture(TileMetres(surface));
        MeshOf(MaterialFor(surface)).Append(block);
    } else {
        Faces(box, {surface, surface, surface, surface, surface, surface});
    }
    // The solid is the plain box, even when the visible block is bevelled.
    Solid(box);
}

// Cuts the slab along x at each hole's edges, then leaves out the holes along z. A 10 by 8 slab
// with a hole from (4, 3) to (6, 5) becomes four boxes: the strips 0 to 4 and 6 to 10 whole, and
// the strip 4 to 6 in two pieces, z 0 to 3 and 5 to 8.
void Site::Slab(const Rect& area, float top, float thickness, const Surface& topSurface, const Surface& underSurface,
                const std::vector<Rect>& holes) {
    if (area.IsEmpty() || thickness <= 0) throw std::invalid_argument("A slab needs an area and a thickness");
    std::vector<float> cuts = {area.min.x, area.max.x};
    for (const Rect& hole : holes) {
        if (hole.IsEmpty() || hole.min.x < area.min.x || hole.min.y < area.min.y || hole.max.x > area.max.x ||
            hole.max.y > area.max.y)
            throw std::invalid_argument(fmt::format("A slab's hole from ({}, {}) to ({}, {}) is not within it",
                                                    hole.min.x, hole.min.y, hole.max.x, hole.max.y));
        cuts.push_back(hole.min.x);
        cuts.push_back(hole.max.x);
    }
    std::sort(cuts.begin(), cuts.end());
    // Holes that share an edge would otherwise give strips of no width.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    // Strips between the cuts along x, each broken along z where holes cross it.
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float x0 = cuts[i], x1 = cuts[i + 1];
        std::vector<std::pair<float, float>> gaps;
        // Hole edges are cuts, so a hole spans a strip or misses it; the tolerance leaves out one
        // that merely touches.
        for (const Rect& hole : holes)
            if (hole.min.x < x1 - 1e-5f && hole.max.x > x0 + 1e-5f) gaps.emplace_back(hole.min.y, hole.max.y);
        std::sort(gaps.begin(), gaps.end());
        float z = area.min.y;
        // Reads `z` as it stands at each call, and skips slivers and the negative lengths that
        // overlapping holes give.
        const auto piece = [&](float z1) {
            if (z1 - z < 1e-4f) return;
            const Box box{{x0, top - thickness, z}, {x1, top, z1}};
            const Surface& side = underSurface;
            Faces(box, {side, side, topSurface, underSurface, side, side});
            Solid(box);
        };
        for (const auto& [from, to] : gaps) {
            piece(from);
            // A hole ending before an earlier one must not pull `z` back, or the slab would cover
            // part of that earlier hole.
            z = std::max(z, to);
        }
        piece(area.max.y);
    }
}

void Site::Pillar(const Vec3& base, float height, float width, const Surface& surface, bool round) {
    if (round) {
        MeshBuilder column = Solids::Cylinder(width / 2, height, 10).Paint(surface.color);
        column.Append(
            Solids::Cuboid({width * 1.25f, 0.08f, width * 1.25f}).Move({0, height - 0.04f, 0}).Paint(surface.color));
        column.Move(base).TileTexture(TileMetres(surface));
        MeshOf(MaterialFor(surface)).Append(column);
        // A square box as wide as the shaft stands in for the round column; the cap's overhang is
        // not solid.
        Solid(Box::Around(base + kUp * (height / 2), {width, height, width}));
    } else {
        Block(Box::Around(base + kUp * (height / 2), {width, height, width}), surface, std::min(0.03f, width / 6));
    }
}

void Site::CeilingLight(const Vec3& position, float range, Hangs hangs) {
    // A slim panel with a glowing face, as in a classroom or corridor.
    const Surface housing{Palette::kTrim, Pattern::None, 0, true};
    // Centred half its thickness down, so the panel's top touches `position`, the point on the
    // ceiling.
    const Box panel = Box::Around(position - kUp * 0.03f, {1.2f, 0.06f, 0.3f});
    Faces(panel, {housing, housing, housing, housing, housing, housing});
    MeshBuilder glow = Solids::Cuboid({1.1f, 0.01f, 0.22f}).Paint(Color::Hex(0xFFF6E0));
    // Spans 0.06 to 0.07 below the ceiling, directly under the housing.
    Mesh(glow.Move(position - kUp * 0.065f), LightFitting());
    lamps_.push_back({position - kUp * 0.2f, range, hangs});
}

Room& Site::AddRoom(const RoomPlan& plan) {
    // Held by pointer, so the returned reference stays good while more rooms are added.
    rooms_.push_back(std::make_unique<Room>(*this, plan));
    return *rooms_.back();
}

void Site::BuildRooms() {
    for (const std::unique_ptr<Room>& room : rooms_) room->Build();
    // Destroys the rooms, so references from AddRoom end here and their spots have to be read
    // before.
    rooms_.clear();
}

int Site::TriangleCount() const {
    int count = 0;
    // Rooms still waiting to be built are not counted, nor are hulls.
    for (const auto& [name, part] : parts_) count += part.mesh.TriangleCount();
    return count;
}

SceneObject& Site::Finish(SceneObject& parent, std::string name) {
    BuildRooms();
    SceneObject& object = parent.AddChild(std::move(name));
    if (!parts_.empty()) {
        MeshBuilder whole;
        std::vector<MaterialPtr> materials;
        for (auto& [key, part] : parts_) {
            // The section number is the index at which this part's material is stored below, so
            // the two must stay in step.
            part.mesh.SetSection(static_cast<int>(materials.size()));
            whole.Append(part.mesh);
            materials.push_back(part.material);
        }
        object.Add<Model>(whole.Build(), std::move(materials));
    }
    for (const SolidBox& solid : solids_) {
        // Unturned boxes share the object itself, offset by their centres; a turned one needs a
        // child to carry its rotation.
        if (solid.rotation == Quat{}) {
            object.Add<Collider>(BoxShape{solid.size}, solid.center);
        } else {
            SceneObject& turned = object.AddChild("Solid", solid.center, solid.rotation);
            turned.Add<Collider>(BoxShape{solid.size});
        }
    }
    // A hull's vertices are already in the site's coordinates, so its child gets no position.
    for (const MeshPtr& hull : hulls_) object.AddChild("Hull").Add<Collider>(hull);
    for (const LampSpot& spot : lamps_) {
        Lamp& lamp = object.AddChild("Lamp", spot.position).Add<Lamp>();
        lamp.range = spot.range;
        lamp.color = Color::Hex(0xFFE2B0);
        lamp.indoors = spot.hangs == Hangs::Indoors;
    }
    // Emptied so that another Finish would not make the same pieces again.
    parts_.clear();
    solids_.clear();
    hulls_.clear();
    lamps_.clear();
    return object;
}

}  // namespace kiramo::Building
