#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;

/// A changing spot: walking in dresses the played boy or girl in the spot's body, or, at a restore spot, in the made
/// body again. Leaving switches the spot off and its partner on, so that a costume spot and its restore spot take
/// turns.
class ChangeClothTrigger : public Component {
public:
    static constexpr std::array<const char*, 2> Folder{"CharaPlayerBoy/", "CharaPlayerGirl/"};

    bool Restore = false;
    /// For each playable character, the template of the body the spot puts on.
    std::vector<std::string> ObjFileName;
    /// For each playable character: the spot has changed that character during this stay.
    std::array<bool, 9> Changed{};
    /// The object name of each entry of ObjFileName: a body of that name is already the spot's.
    std::vector<std::string> ChangedName;
    /// The bodies the spot has made, kept for later visits while they last.
    std::array<Ref<SceneObject>, 6> ClothObj{};
    std::vector<Ref<SceneObject>> NextTrigger, HideTrigger;

    void OnWake() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
