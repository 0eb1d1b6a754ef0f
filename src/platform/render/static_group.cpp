/*
 * Gathers still models into batches and merges each batch into one world-space mesh. Gather runs
 * once, sorts the models by cell and drawing properties, and takes them off the Stage. Merge
 * builds a batch's mesh when called and does nothing while there is one, so whatever changes the
 * members must clear the mesh. Each merged model notes its group and batch index in standing_,
 * through which Release finds the batch again.
 */
#include "platform/render/static_group.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "platform/render/internal/stage.h"
#include "platform/render/skinned_model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

namespace {
// Copies one section's triangles, shifted by `base` to where the mesh's vertices begin in the
// merged list. A mirroring transform turns triangles inside out, so `flip` swaps two corners: 0,
// 1, 2 with base 100 becomes 100, 102, 101.
void AppendTriangles(std::vector<std::uint32_t>& to, const Mesh& mesh, int section, std::uint32_t base, bool flip) {
    const auto [first, count] = mesh.Section(section);
    for (std::uint32_t i = first; i < first + count; i += 3)
        for (const int corner : {0, flip ? 2 : 1, flip ? 1 : 2}) to.push_back(base + mesh.indices[i + corner]);
}
}  // namespace

void StaticGroup::Batch::Merge() {
    if (mesh) return;
    Mesh merged;
    merged.onlyDrawn = true;
    materials.clear();
    std::vector<std::vector<std::uint32_t>> indicesByMaterial;
    std::size_t vertexCount = 0, indexCount = 0;
    for (const Ref<Model>& model : members) {
        vertexCount += model->GetMesh()->vertices.size();
        indexCount += model->GetMesh()->indices.size();
    }
    merged.vertices.reserve(vertexCount);
    merged.indices.reserve(indexCount);
    for (const Ref<Model>& model : members) {
        const Mesh& source = *model->GetMesh();
        const VertexTransform toWorld(model->GetTransform().LocalToWorld());
        // Must be read before this model's vertices are appended: after a first model of 100
        // vertices, the second has base 100.
        const auto base = static_cast<std::uint32_t>(merged.vertices.size());
        std::ranges::transform(source.vertices, std::back_inserter(merged.vertices), toWorld);
        for (int section = 0; section < source.SectionCount(); ++section) {
            // A material not yet listed gives an index equal to the list's size, which is just
            // where push_back then puts it. The resize must follow, so that the index lists have
            // that place too.
            const auto index = std::ranges::find(materials, model->GetMaterial(section)) - materials.begin();
            if (index == std::ssize(materials)) materials.push_back(model->GetMaterial(section));
            indicesByMaterial.resize(materials.size());
            AppendTriangles(indicesByMaterial[index], source, section, base, toWorld.Mirrors());
        }
    }
    // Sections are laid down in the order of `materials`, so section i belongs to materials[i].
    // Lists of 6 and 9 indices give sections {0, 6} and {6, 9}.
    for (const std::vector<std::uint32_t>& indices : indicesByMaterial) {
        merged.sections.push_back(
            {static_cast<std::uint32_t>(merged.indices.size()), static_cast<std::uint32_t>(indices.size())});
        merged.indices.insert(merged.indices.end(), indices.begin(), indices.end());
    }
    mesh = std::make_shared<Mesh>(std::move(merged));
}

void StaticGroup::Gather() {
    if (std::exchange(state_->gathered, true)) return;
    using Corners = std::array<float, 6>;
    // Models share a batch only if they agree in this whole key. The box goes in as an array of
    // corners, since a map needs keys that it can order.
    std::map<std::tuple<int, int, int, int, float, bool, Corners, int>, int> batchOf;
    for (const Ref<Model>& model : Object().GetAllInChildren<Model>()) {
        if (!CanMerge(*model)) continue;
        const Extent extent = Stage::ExtentOf(*model);
        const auto& [bounds, layer, drawDistance, shownFrom, zone] =
            std::tie(extent.bounds, extent.layer, extent.drawDistance, extent.shownFrom, extent.zone);
        // With cells of 24, a centre at x = 30, z = -5 falls in cell 1, -1; rounding toward zero
        // would join the cells on both sides of 0. A cellHeight of 0 is replaced by 1 only to
        // avoid dividing by zero, and the storey is then 0.
        const glm::ivec3 cell = glm::floor(bounds.Center() / Vec3{cellSize, cellHeight > 0 ? cellHeight : 1, cellSize});
        const int storey = cellHeight > 0 ? cell.y : 0;
        const Corners from =
            shownFrom.IsEmpty() ? Corners{} : Corners{shownFrom.min.x, shownFrom.min.y, shownFrom.min.z,
                                                      shownFrom.max.x, shownFrom.max.y, shownFrom.max.z};
        // The size before the push is the index that a new batch will get; for a known key, the
        // stored index stays.
        const auto [entry, isNew] =
            batchOf.try_emplace({cell.x, cell.z, storey, layer, drawDistance, model->CastsShadow(), from, zone},
                                static_cast<int>(Batches().size()));
        if (isNew) Batches().push_back({{}, layer, drawDistance, shownFrom, zone, model->CastsShadow()});
        Batches()[entry->second].bounds.Add(bounds);
        Batches()[entry->second].members.push_back(model);
        // The index noted below holds because batches are only appended until OnDisable clears
        // them all.
        Service<Stage>().Remove(*model);
        *model->standing_ = {.group = this, .batch = entry->second};
    }
}

bool StaticGroup::CanMerge(const Model& model) const {
    const SceneObject& object = model.Object();
    if (!model.IsRunning() || model.standing_->group || model.ShapeCount() > 0) return false;
    if (model.farBeyond_ > 0 || model.anchor_) return false;
    if (dynamic_cast<const SkinnedModel*>(&model) || object.GetInParents<StaticGroup>().Get() != this) return false;
    if (object.Handles(Callback::Shown) || object.Handles(Callback::Hidden)) return false;
    const Box bounds = model.Bounds();
    // With cells of 24, a model up to 48 wide or deep passes, whatever its height.
    return !bounds.IsEmpty() && std::max(bounds.Size().x, bounds.Size().z) <= 2 * cellSize;
}

// Clearing the mesh makes the next Merge build it without this model. The batch's bounds are not
// shrunk, so they still cover the remaining members.
void StaticGroup::Release(const Model& model) {
    Batch& batch = Batches()[model.standing_->batch];
    std::erase(batch.members, Ref<Model>(model));
    batch.mesh.reset();
}

void StaticGroup::OnEnable() {
    Listed::OnEnable();
    // What was switched off or destroyed while the whole group was off has had no callback to say so.
    for (Batch& batch : Batches()) {
        // Empty references go first, because the loop below follows each one.
        if (std::erase(batch.members, Ref<Model>{}) > 0) batch.mesh.reset();
        // Loops over a copy, since Release erases from the batch's own list.
        for (const Ref<Model>& model : std::vector(batch.members))
            if (!model->IsEnabled() || !model->Object().IsActive()) model->LeaveGroup();
    }
}

void StaticGroup::OnDisable() {
    Listed::OnDisable();
    // When the whole object goes off, the batches are kept for its return. Only when the group
    // alone is disabled do the models leave it, and the cleared state lets a later Gather start
    // afresh.
    if (!Object().IsActive()) return;
    for (Batch& batch : Batches())
        for (const Ref<Model>& model : std::exchange(batch.members, {})) model->LeaveGroup();
    *state_ = {};
}

}  // namespace kiramo
