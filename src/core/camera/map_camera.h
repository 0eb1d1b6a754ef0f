#pragma once

#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

/// The radar: a camera high over the controlled character, looking down on the town, with a mark for the character
/// itself, one for each character fighting it and a heart for each of its sweethearts. It sits on the radar camera's
/// object, which it hides with its overlay as it wakes. The marks are placed once per opening: time stands still
/// while the radar is open.
class MapCamera : public Component {
public:
    static inline Ref<MapCamera> Instance;

    /// Over the character: the camera, its own mark, and the other marks, in metres.
    static constexpr float kCameraHeight = 100, kOwnMarkHeight = 90, kMarkHeight = 50;
    /// The other marks' turn under their parent: they face the way the camera's top does.
    static constexpr Vec3 kMarkEuler{0, 180, 0};

    Ref<SceneObject> MarkEnemy, MarkHeart;  ///< The templates of the two kinds of mark.
    Ref<SceneObject> MarkGreen;             ///< The controlled character's own.
    Ref<SceneObject> MarkParent;            ///< Where the made marks go.
    Ref<SceneObject> MapCanvas;             ///< The overlay with the legend and the close button.
    std::vector<Ref<SceneObject>> MarkEnemys, MarkLovers;
    int MakeMax = 0;  ///< How many marks the list being placed needs.
    int Frame = 0;

    /// Opening hides the controls and stops the game, and places the camera and the marks; closing gives the
    /// controls back with time running.
    void Show(bool bl);
    void CameraPosRefresh();
    void EnemyPosMake();
    void LoverPosMake();

    void OnWake() override;
    void OnDestroy() override;

private:
    /// One mark from `pattern` over each listed character that is still there; marks left over go.
    void PlaceMarks(const std::vector<Ref<SceneObject>>& listed, const Ref<SceneObject>& pattern,
                    std::vector<Ref<SceneObject>>& marks);
};

}  // namespace kiramo
