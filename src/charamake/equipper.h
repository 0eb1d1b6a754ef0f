#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiramo {

class SkinnedModel;

/// Puts on a body a piece of equipment modelled with a skeleton of its own, such as a garment, so that it bends with
/// the body's bones. The bones it shares with the body, by name, give way to the body's; those only it has are moved
/// into the body's skeleton, under the body's bone of the nearest name above them, and go with the equipment when it
/// is destroyed. Nothing in the town equips anything yet: whoever does hands over the body's bones by name.
class Equipper : public Component {
public:
    /// A bone only the equipment has, and whether it has been moved into the body, by itself or with one above it.
    struct TransplantBone {
        Ref<Transform> bone;
        bool transplanted = false;
        std::string Name;  ///< Its object's name.
    };

    /// The equipment's mesh, whose bones are rebound; the first below the equipment's object when it wakes, if not
    /// given.
    Ref<SkinnedModel> equipmentRenderer;
    Ref<Transform> rootBone;
    std::map<std::string, Ref<Transform>> bodyBones;
    std::map<std::string, Ref<Transform>> equipmentUniqueBones;

    /// Binds the equipment to the body of that root bone and bones, and puts its object under the root bone, its local
    /// pose kept. The mesh keeps its bind poses: its own skeleton stood as the body's does at rest. A bone only the
    /// equipment has, with no bone above it named like one of the body's, stays where it is, and the log says so.
    void Equip(Ref<Transform> root, std::map<std::string, Ref<Transform>> bones);

    void OnWake() override;
    void OnDestroy() override;

private:
    void RebindBones();
    void TransplantUniqueBones();
};

}  // namespace kiramo
