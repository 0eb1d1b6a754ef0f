/*
 * Dents models by moving the vertices near a contact. OnWake remembers the mesh each model was
 * built with, and Dent gives the model a changed copy, so the remembered one stays whole. Repair
 * can then simply set it back, and IsDented need only compare pointers.
 */
#include "platform/vehicle/car_mesh_damage.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/contact.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void CarMeshDamage::OnWake() {
    // A copy of a dented car keeps what its models were built as.
    if (!originals_.empty()) return;
    // Dent and Repair work from this list, so a model added to `models` after waking is passed
    // over.
    for (const Ref<Model>& model : models)
        if (model) originals_.push_back({model, model->GetMesh()});
}

void CarMeshDamage::OnCollisionEnter(const Contact& contact) {
    if (!IsEnabled() || contact.points.empty()) return;
    const ContactPoint& deepest = contact.points.front();
    // The normal points out of what was struck, into the car.
    const float into = std::abs(glm::dot(contact.relativeVelocity, deepest.normal));
    if (into < minImpactSpeed) return;
    // Only the speed above the threshold counts, so a hit just over it leaves a shallow dent.
    Dent(deepest.position, deepest.normal, (into - minImpactSpeed) * dentPerSpeed);
}

void CarMeshDamage::Dent(const Vec3& point, const Vec3& direction, float depth) {
    depth = std::min(depth, maxDent);
    if (depth <= 0 || radius <= 0) return;
    for (const Original& original : originals_) {
        if (!original.model || !original.mesh) continue;
        Model& model = *original.model;
        const Transform& transform = model.GetTransform();
        const Vec3 center = transform.PointToLocal(point);
        const Vec3 push = Normalized(transform.DirectionToLocal(direction));
        // The radius in the model's own units, whatever its scale.
        const float scale = std::max(transform.Scale().x, 1e-4f);
        const float reach = radius / scale;

        // Copied from the present mesh, not the built one, so that dents add up.
        auto mesh = std::make_shared<Mesh>(*model.GetMesh());
        bool changed = false;
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            Vertex& vertex = mesh->vertices[i];
            const float distance = glm::distance(vertex.position, center);
            if (distance >= reach) continue;
            const float falloff = 1 - distance / reach;
            // The squared falloff makes a smooth hollow: halfway out it is 0.5, and the vertex
            // moves a quarter of the depth.
            Vec3 moved = vertex.position + push * (depth / scale * falloff * falloff);
            // However often it is struck, no vertex goes deeper than the deepest dent.
            const Vec3 built = original.mesh->vertices[i].position;
            // Both meshes are read at the same index, so a model's mesh must keep the built one's
            // vertices in their order.
            if (glm::distance(moved, built) > maxDent / scale)
                moved = built + Normalized(moved - built) * (maxDent / scale);
            vertex.position = moved;
            changed = true;
        }
        // A model out of reach keeps its mesh and does not count as dented.
        if (changed) model.SetMesh(std::move(mesh));
    }
}

void CarMeshDamage::Repair() {
    for (const Original& original : originals_)
        if (original.model && original.model->GetMesh() != original.mesh) original.model->SetMesh(original.mesh);
}

bool CarMeshDamage::IsDented() const {
    return std::ranges::any_of(originals_, [](const Original& original) {
        return original.model && original.model->GetMesh() != original.mesh;
    });
}

}  // namespace kiramo
