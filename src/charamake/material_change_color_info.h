#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace kiramo {

class Model;
class SceneObject;

/// Says which of a model's materials the maker may recolour, the colours it starts in, and, for a patterned
/// clothing, the texture offsets of its patterns. It sits on every recolourable model: a clothing body, a hair,
/// glasses, a hair accessory, and the pupils of a face. A model has at most three recolourable materials.
///
/// The materials are shared with every copy of the model, and a clothing's playable body shares its maker body's:
/// a colour put on one shows on all of them, in every scene, but for a copy that was given materials of its own.
class MaterialChangeColorInfo : public Component {
public:
    std::vector<MaterialPtr> m_mate;  ///< The first is the one edited first.
    /// Extra parts of a clothing body, which the maker places: something worn on the head (a hat, a veil), a mask,
    /// and something worn on the body.
    Ref<SceneObject> HairAcce, Mask, BodyAcce;
    std::vector<Color> StartColor;   ///< The colour each material starts in.
    std::vector<int> StartColorNum;  ///< The palette code of each start colour, which the maker records.
    /// The offset of "_MainTex" for each pattern of a patterned clothing; empty for anything else.
    std::vector<Vec2> Offsets;

    /// Puts each start colour on its material.
    void SetStartColor();
    /// Gives this copy of the model, extras included, materials of its own in place of the recolourable ones, so that
    /// a colour put on it shows on it alone: for a model that both of the pair may wear at once in colours of their
    /// own.
    void TakeOwnMaterials();
    /// Puts `materials`, by place, in this copy's recolourable materials, extras included: a model built again in
    /// the colours an earlier copy of it wore.
    void UseMaterials(const std::vector<MaterialPtr>& materials);

private:
    /// Every model of this copy and its extras.
    std::vector<Ref<Model>> AllModels() const;
};

}  // namespace kiramo
