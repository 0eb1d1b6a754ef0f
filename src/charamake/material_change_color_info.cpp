/*
 * Swaps and colours materials by pointer: a model section belongs to an entry of m_mate when it
 * points at the same material. Both swaps gather the models first, then repoint the matching
 * sections and the m_mate entry together, so that a later SetStartColor or swap still reaches what
 * is drawn. Empty entries are passed over throughout.
 */
#include "charamake/material_change_color_info.h"

#include <algorithm>

#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void MaterialChangeColorInfo::SetStartColor() {
    const std::size_t count = std::min(StartColor.size(), m_mate.size());
    for (std::size_t i = 0; i < count; ++i)
        if (m_mate[i]) m_mate[i]->color = StartColor[i];
}

std::vector<Ref<Model>> MaterialChangeColorInfo::AllModels() const {
    std::vector<Ref<Model>> models = Object().GetAllInChildren<Model>(Search::IncludeInactive);
    // An extra hanging under this object was already found by the search above; adding it again
    // would list its models twice.
    for (const Ref<SceneObject>& extra : {HairAcce, Mask, BodyAcce})
        if (extra && !extra->IsWithin(Object()))
            for (const Ref<Model>& model : extra->GetAllInChildren<Model>(Search::IncludeInactive))
                models.push_back(model);
    return models;
}

namespace {
void Replace(const std::vector<Ref<Model>>& models, const MaterialPtr& shared, const MaterialPtr& own) {
    for (const Ref<Model>& model : models) {
        int sections = model->GetMesh() ? model->GetMesh()->SectionCount() : 1;
        // The far mesh may have more sections than the near one: with 2 near and 3 far, sections 0
        // to 2 are checked.
        if (model->FarMesh()) sections = std::max(sections, model->FarMesh()->SectionCount());
        for (int section = 0; section < sections; ++section)
            if (model->GetMaterial(section) == shared) model->SetMaterial(own, section);
    }
}
}  // namespace

void MaterialChangeColorInfo::TakeOwnMaterials() {
    const std::vector<Ref<Model>> models = AllModels();
    for (MaterialPtr& shared : m_mate) {
        if (!shared) continue;
        const MaterialPtr own = Materials::Make(*shared);
        Replace(models, shared, own);
        shared = own;
    }
}

void MaterialChangeColorInfo::UseMaterials(const std::vector<MaterialPtr>& materials) {
    const std::vector<Ref<Model>> models = AllModels();
    for (std::size_t i = 0; i < m_mate.size() && i < materials.size(); ++i) {
        if (!m_mate[i] || !materials[i] || m_mate[i] == materials[i]) continue;
        Replace(models, m_mate[i], materials[i]);
        m_mate[i] = materials[i];
    }
}

}  // namespace kiramo
