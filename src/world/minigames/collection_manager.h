#pragma once

#include <string>

#include "core/utilities/scene_singleton.h"

namespace kiramo {

class Label;

/// The counter panel of a collecting game on the HUD: a title, how many have been found and, after a slash, how many
/// there are. It hides itself as it wakes.
class CollectionManager : public SceneSingleton<CollectionManager> {
public:
    Ref<SceneObject> CollectionObj;
    Ref<Label> titletxt, Numtxt, Maxtxt;

    void Show(const std::string& title, int num, int max);
    void Hide();

    void OnWake() override;
};

}  // namespace kiramo
