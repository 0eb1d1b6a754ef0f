#pragma once

#include <string>
#include <vector>

#include "content/kits/mesh_builder.h"
#include "content/props/prop.h"
#include "platform/math/shapes.h"

namespace kiramo::Props {

/// A step of a `Stack`: at `height`, the footprint drawn in by `inset` metres on every side.
struct Tier {
    float height = 0;
    float inset = 0;
};

/// A plain box. 12 triangles.
MeshBuilder Block(const Box& box);
/// A box whose top edges are cut back by `chamfer` and shaded round: the top of a desk, a cushion, a crate. 20
/// triangles.
MeshBuilder Slab(const Box& box, float chamfer);
/// A block of rectangles, one for each tier, within the footprint of `box` (whose height is not used): plinths,
/// pillars, tapering posts. Closed at both ends.
MeshBuilder Stack(const Box& box, const std::vector<Tier>& tiers);
/// A round bar from one point to another, closed at both ends: a leg, a pole, a rail.
MeshBuilder Rod(const Vec3& from, const Vec3& to, float radius, int sides = 6);
/// A flat rectangle facing +z at depth `z`, over `area` in x and y: a label, a pigeonhole's dark mouth. 2 triangles.
MeshBuilder FrontFace(const Rect& area, float z);
/// Presses whatever reaches below the ground up onto it, so that a slanting leg stands flat on its foot.
MeshBuilder Grounded(MeshBuilder part);
/// The four sides of a box, without top or bottom: a leg whose ends no one sees. 8 triangles.
MeshBuilder Post(const Box& box);

/// Puts one prop together in the prop's own space, then stands it under its parent. Each part is painted as it
/// comes; a part that is `Solid` also gets a box collider of its bounds.
///
///     PropMaker chair("Chair", Setting::Indoors);
///     chair.Solid(Slab(seat, 0.01f), Palette::kWoodLight);
///     chair.Spot("Seat", {{0, kSeatHeight, 0}});
///     return chair.Finish(parent, at);
class PropMaker {
public:
    PropMaker(std::string name, Setting setting) : name_(std::move(name)), setting_(setting) {}

    /// Seen, and blocking only where `Collide` gives a collider over it: the legs under a table's one box, a swing's
    /// chain.
    PropMaker& Add(MeshBuilder part, const Color& color);
    PropMaker& Add(MeshBuilder part);  ///< Already painted.
    /// Seen, and blocking as far as its bounds reach.
    PropMaker& Solid(MeshBuilder part, const Color& color);
    /// On the glowing material.
    PropMaker& Glow(MeshBuilder part, const Color& color);
    /// On the net material, its mesh tiled `metresPerMesh` to a square of the net.
    PropMaker& Net(MeshBuilder part, float metresPerMesh = 0.12f);
    /// A collider of its own, such as one box over a row of thin slats.
    PropMaker& Collide(const Box& box);
    /// A box collider turned about its own centre, for a slope or a plank.
    PropMaker& Collide(const Box& box, const Quat& turn);
    /// A square collider along a bar, such as a branch: `radius` out from the line between its ends.
    PropMaker& CollideRod(const Vec3& from, const Vec3& to, float radius);
    PropMaker& Spot(std::string name, const kiramo::Spot& spot);
    /// Takes in the mesh and colliders of another, made at the origin and set down at `at`: the chairs of a table.
    /// Its spots are left out, for the caller to name.
    PropMaker& Include(const PropMaker& part, const kiramo::Spot& at);

    /// Adds the object, with its model and colliders, and hands it back with its spots.
    Prop Finish(SceneObject& parent, const kiramo::Spot& at) const;

    /// Of all that has been added so far, in the prop's space.
    Box Bounds() const;
    int TriangleCount() const { return mesh_.TriangleCount() + glow_.TriangleCount() + net_.TriangleCount(); }

private:
    struct TurnedBox {
        Box box;
        Quat turn;
    };

    std::string name_;
    Setting setting_;
    MeshBuilder mesh_;
    MeshBuilder glow_;
    MeshBuilder net_;
    std::vector<Box> boxes_;
    std::vector<TurnedBox> turnedBoxes_;
    Spots spots_;
};

}  // namespace kiramo::Props
