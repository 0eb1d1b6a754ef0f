/*
 * Holds a model's drawing settings, builds its blended mesh, and tells whichever has taken a copy
 * of it, the stage or a static group, when something changes. Setters store their value and then
 * call Changed(), which marks a model on the stage or takes a merged one out of its group. Shape
 * weights go another way: a new weight only drops the cached mesh, and ShapedMesh() builds it
 * again when next asked.
 */
#include "platform/render/model.h"

#include <algorithm>

#include "platform/render/internal/stage.h"
#include "platform/render/static_group.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
constexpr float kFullWeight = 100;

MeshPtr ApplyShapes(const MeshPtr& rest, const std::vector<float>& weights) {
    // The blend shapes are left out, since their offsets are added to the vertices below.
    Mesh shaped{rest->vertices, rest->indices, rest->sections, rest->skin};
    // A face changes its shape each time it blinks or speaks, and each new shape's vertices are sent to the driver,
    // which draws them with the indices and skin that it keeps for the face at rest.
    shaped.onlyDrawn = true;
    shaped.shapedFrom = rest;
    for (std::size_t shape = 0; shape < weights.size(); ++shape) {
        if (weights[shape] == 0) continue;
        // A weight of 50 adds half of each offset; where two shapes move the same vertex, their
        // shares add up.
        const BlendShape& worn = rest->shapes[shape];
        for (std::size_t i = 0; i < worn.offsets.size(); ++i)
            shaped.vertices[worn.VertexOf(i)].position += worn.offsets[i] * (weights[shape] / kFullWeight);
    }
    return std::make_shared<Mesh>(std::move(shaped));
}
}  // namespace

Model::Model(MeshPtr mesh, MaterialPtr material) : Model(std::move(mesh), std::vector{std::move(material)}) {}

Model::Model(MeshPtr mesh, std::vector<MaterialPtr> materials) : materials_(std::move(materials)) {
    SetMesh(std::move(mesh));
}

void Model::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    meshBounds_ = mesh_ ? mesh_->Bounds() : Box{};
    // A mesh with fewer shapes drops the last weights; one with more starts the new ones at 0.
    shapeWeights_.resize(mesh_ ? mesh_->shapes.size() : 0);
    shapedMesh_.reset();
    Changed();
}

const MaterialPtr& Model::GetMaterial(int section) const {
    // The size test must come first, as at() throws past the end. A slot left empty also gets the
    // plain material.
    return section < std::ssize(materials_) && materials_.at(section) ? materials_[section] : Materials::Plain();
}

void Model::SetMaterial(MaterialPtr material, int section) {
    // Setting section 2 of a model with one material makes three slots and leaves section 1 empty.
    if (section >= std::ssize(materials_)) materials_.resize(section + 1);
    materials_.at(section) = std::move(material);
    Changed();
}

void Model::SetDrawDistance(float metres) {
    drawDistance_ = metres;
    Changed();
}

void Model::ShowOnlyFrom(const Box& area) {
    shownFrom_ = area;
    Changed();
}

void Model::SetFarLevel(MeshPtr far, float metres) {
    farMesh_ = std::move(far);
    farBeyond_ = metres;
    Changed();
}

void Model::SetAnchor(Ref<Transform> anchor) {
    anchor_ = std::move(anchor);
    Changed();
}

void Model::SetZoned(bool zoned) {
    zoned_ = zoned;
    Changed();
}

void Model::SetCastsShadow(bool casts) {
    castsShadow_ = casts;
    Changed();
}

Box Model::Bounds() const {
    return meshBounds_.Transformed(GetTransform().LocalToWorld());
}

bool Model::IsShown() const {
    // `shown` answers only for a model outside any group; a merged one is tested by its own
    // extent.
    return standing_->group ? IsRunning() && Service<Stage>().WasInView(Stage::ExtentOf(*this)) : standing_->shown;
}

int Model::FindShape(std::string_view name) const {
    for (int shape = 0; shape < ShapeCount(); ++shape)
        if (mesh_->shapes[shape].name == name) return shape;
    return -1;
}

void Model::SetShapeWeight(int shape, float weight) {
    // The exchange stores the new weight and returns the old one, so setting an equal weight keeps
    // the built mesh.
    if (std::exchange(shapeWeights_.at(shape), weight) != weight) shapedMesh_.reset();
}

const MeshPtr& Model::ShapedMesh() const {
    if (!shapedMesh_) {
        const bool atRest = std::ranges::all_of(shapeWeights_, [](float weight) { return weight == 0; });
        // At rest the mesh itself is shared without a copy. A model without a mesh has no weights,
        // so it also ends here, with an empty pointer.
        shapedMesh_ = atRest ? mesh_ : ApplyShapes(mesh_, shapeWeights_);
    }
    return shapedMesh_;
}

void Model::OnEnable() {
    if (!standing_->group)
        Service<Stage>().Add(*this);
    else if (!standing_->group->IsEnabled())
        LeaveGroup();
}

void Model::OnDisable() {
    if (!standing_->group)
        Service<Stage>().Remove(*this);
    else if (standing_->group->Object().IsActive())  // Otherwise the whole group is going, and may come back as it is.
        LeaveGroup();
}

void Model::Changed() {
    // A model with neither slot nor group has no copy to refresh.
    if (standing_->stageSlot >= 0)
        Service<Stage>().MarkChanged(*this);
    else if (standing_->group)
        LeaveGroup();
}

void Model::LeaveGroup() {
    // The group is cleared before Release runs, so the model no longer counts as merged by then.
    std::exchange(standing_->group, {})->Release(*this);
    if (IsRunning()) Service<Stage>().Add(*this);
}

}  // namespace kiramo
