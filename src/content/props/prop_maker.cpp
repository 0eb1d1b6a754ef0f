/*
 * Gathers the painted parts, colliders and named spots of a prop in the prop's own space, then
 * turns them into one scene object. Free functions such as `Slab` and `Rod` make the meshes;
 * `PropMaker` sorts them into a plain, a glowing and a net mesh, and keeps square and turned boxes
 * in separate lists. Nothing reaches the scene until `Finish`, which reads all of these without
 * changing them, so whatever is to show must be added before it.
 */
#include "content/props/prop_maker.h"

#include <algorithm>
#include <cmath>

#include "content/kits/painter.h"
#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace kiramo::Props {

namespace {
// Each ring starts at the same corner and runs round the same way, so that a loft over several of
// them joins corner to corner without a twist.
std::vector<Vec3> Rectangle(const Box& box, float height, float inset) {
    return {{box.min.x + inset, height, box.min.z + inset},
            {box.min.x + inset, height, box.max.z - inset},
            {box.max.x - inset, height, box.max.z - inset},
            {box.max.x - inset, height, box.min.z + inset}};
}
}  // namespace

MaterialPtr PropMaterial(Setting setting) {
    if (setting == Setting::Indoors) return Materials::Named("Props indoors", {.shading = Material::Shading::Interior});
    return Materials::Named("Props outdoors", {.shading = Material::Shading::Scenery});
}

MaterialPtr GlowMaterial(Setting setting) {
    if (setting == Setting::Indoors)
        return Materials::Named("Props glow indoors",
                                {.shading = Material::Shading::Interior, .nightGlow = Palette::kWindowGlow});
    return Materials::Named("Props glow outdoors", {.nightGlow = Palette::kWindowGlow});
}

MaterialPtr BulbMaterial() {
    return Materials::Named("Props bulbs", {.shading = Material::Shading::Unlit});
}

MaterialPtr NetMaterial() {
    // Looked up first, so that the texture is painted only while no such material exists.
    if (MaterialPtr made = Materials::Find("Props net")) return made;
    constexpr int kPixels = 32;
    constexpr float kCord = 3;
    Painter knots(kPixels, kPixels);
    // Cords run along two edges of the tile only; where the tile repeats, its neighbours' cords
    // close the square.
    knots.Rectangle({{0, 0}, {kPixels, kCord}}, kWhite).Rectangle({{0, 0}, {kCord, kPixels}}, kWhite);
    return Materials::Named("Props net",
                            {.texture = knots.ToTexture(), .blend = Material::Blend::CutOut, .twoSided = true});
}

MeshBuilder Block(const Box& box) {
    return Solids::Cuboid(box.Size()).Move(box.Center());
}

MeshBuilder Slab(const Box& box, float chamfer) {
    // The sides stop `chamfer` below the top, then draw in by as much: a top from 0.675 to 0.70
    // with a chamfer of 0.008 stands straight up to 0.692. The chamfer must be less than the box's
    // height, or the tiers run out of order.
    return Stack(box, {{box.min.y, 0}, {box.max.y - chamfer, 0}, {box.max.y, chamfer}});
}

MeshBuilder Stack(const Box& box, const std::vector<Tier>& tiers) {
    std::vector<std::vector<Vec3>> rings;
    for (const Tier& tier : tiers) rings.push_back(Rectangle(box, tier.height, tier.inset));
    return Solids::Loft(rings, Solids::Ends::Capped, 50);
}

namespace {
/// The turn that takes up (+y) along `direction`.
Quat UpAlong(const Vec3& direction) {
    // `direction` must have unit length, as its y is taken for the cosine of the angle. The axis
    // vanishes when it points straight up or down; the last line covers both, with no turn and a
    // half turn.
    const Vec3 axis = glm::cross(kUp, direction);
    if (glm::length(axis) > 1e-5f)
        return glm::angleAxis(std::acos(glm::clamp(direction.y, -1.0f, 1.0f)), glm::normalize(axis));
    return direction.y < 0 ? glm::angleAxis(kPi, kRight) : Quat{};
}
}  // namespace

// The two ends must differ, as a zero length cannot be normalized.
MeshBuilder Rod(const Vec3& from, const Vec3& to, float radius, int sides) {
    // Turns the ring's plane, which faces up, square to the rod.
    const Quat along = UpAlong(glm::normalize(to - from));
    return Solids::Loft({Solids::Ring(from, Vec2{radius}, sides, along), Solids::Ring(to, Vec2{radius}, sides, along)},
                        Solids::Ends::Capped, 70);
}

MeshBuilder FrontFace(const Rect& area, float z) {
    MeshBuilder face;
    // Clockwise as seen from +z, where x runs to the viewer's left.
    face.AddFace({{area.max.x, area.min.y, z},
                  {area.max.x, area.max.y, z},
                  {area.min.x, area.max.y, z},
                  {area.min.x, area.min.y, z}});
    return face;
}

MeshBuilder Grounded(MeshBuilder part) {
    // Works on heights as they stand, so it must come before any move that lifts the part off y =
    // 0.
    part.Edit([](Vertex& v) { v.position.y = std::max(v.position.y, 0.0f); });
    return part;
}

MeshBuilder Post(const Box& box) {
    MeshBuilder post = Solids::Loft({Rectangle(box, box.min.y, 0), Rectangle(box, box.max.y, 0)}, Solids::Ends::Open);
    return post.Facet();
}

PropMaker& PropMaker::Add(MeshBuilder part, const Color& color) {
    return Add(std::move(part.Paint(color)));
}

PropMaker& PropMaker::Add(MeshBuilder part) {
    mesh_.Append(part);
    return *this;
}

PropMaker& PropMaker::Solid(MeshBuilder part, const Color& color) {
    // The bounds are read before the part is moved away. They are square to the axes, so a
    // slanting part gets a box larger than itself.
    boxes_.push_back(part.Bounds());
    return Add(std::move(part), color);
}

PropMaker& PropMaker::Glow(MeshBuilder part, const Color& color) {
    glow_.Append(part.Paint(color));
    return *this;
}

PropMaker& PropMaker::Net(MeshBuilder part, float metresPerMesh) {
    net_.Append(part.Paint(kWhite).TileTexture(metresPerMesh));
    return *this;
}

PropMaker& PropMaker::Collide(const Box& box) {
    boxes_.push_back(box);
    return *this;
}

PropMaker& PropMaker::Collide(const Box& box, const Quat& turn) {
    turnedBoxes_.push_back({box, turn});
    return *this;
}

PropMaker& PropMaker::CollideRod(const Vec3& from, const Vec3& to, float radius) {
    // Built upright about the bar's middle, its length along y, which the turn then lays along the
    // bar.
    const Box box = Box::Around((from + to) / 2.0f, {2 * radius, glm::distance(from, to), 2 * radius});
    return Collide(box, UpAlong(glm::normalize(to - from)));
}

PropMaker& PropMaker::Spot(std::string name, const kiramo::Spot& spot) {
    spots_.Add(std::move(name), spot);
    return *this;
}

PropMaker& PropMaker::Include(const PropMaker& part, const kiramo::Spot& at) {
    const Quat turn = FromEuler(0, at.yaw, 0);
    const Mat4 placement = Compose(at.position, turn);
    mesh_.Append(MeshBuilder(part.mesh_).Apply(placement));
    glow_.Append(MeshBuilder(part.glow_).Apply(placement));
    net_.Append(MeshBuilder(part.net_).Apply(placement));
    // Yaws of 0, 90 or 180 leave no remainder; 45 does, and its boxes must go to the turned list.
    const bool square = std::fmod(std::abs(at.yaw), 90.0f) < 1e-3f;
    for (const Box& box : part.boxes_) {
        if (square) {
            // A right-angled turn keeps a box square to the axes.
            Box turned;
            for (const Vec3& corner : {box.min, box.max}) turned.Add(at.position + turn * corner);
            boxes_.push_back(turned);
        } else {
            turnedBoxes_.push_back({Box::Around(at.position + turn * box.Center(), box.Size()), turn});
        }
    }
    // The part's own turn applies first and the placement's after it, so the order of the product
    // matters.
    for (const TurnedBox& box : part.turnedBoxes_)
        turnedBoxes_.push_back({Box::Around(at.position + turn * box.box.Center(), box.box.Size()), turn * box.turn});
    return *this;
}

Box PropMaker::Bounds() const {
    Box bounds;
    // Empty meshes are passed over, and colliders do not count.
    for (const MeshBuilder* part : {&mesh_, &glow_, &net_})
        if (part->TriangleCount() > 0) bounds.Add(part->Bounds());
    return bounds;
}

Prop PropMaker::Finish(SceneObject& parent, const kiramo::Spot& at) const {
    SceneObject& object = parent.AddChild(name_, at.position, FromEuler(0, at.yaw, 0));
    // A prop without glow or net keeps to the single shared material. Otherwise the section
    // numbers must match the order of the material list: 0 plain, 1 glow, 2 net.
    if (glow_.TriangleCount() == 0 && net_.TriangleCount() == 0) {
        object.Add<Model>(mesh_.Build(), PropMaterial(setting_));
    } else {
        MeshBuilder whole = mesh_;
        whole.Append(MeshBuilder(glow_).SetSection(1)).Append(MeshBuilder(net_).SetSection(2));
        object.Add<Model>(whole.Build(), std::vector{PropMaterial(setting_), GlowMaterial(setting_), NetMaterial()});
    }
    // Square boxes sit on the object itself; a turned one needs a child object to carry its
    // rotation.
    for (const Box& box : boxes_) object.Add<Collider>(BoxShape{box.Size()}, box.Center());
    for (const TurnedBox& turned : turnedBoxes_)
        object.AddChild("Collider", turned.box.Center(), turned.turn).Add<Collider>(BoxShape{turned.box.Size()});
    return {object, spots_.Placed(at)};
}

}  // namespace kiramo::Props
