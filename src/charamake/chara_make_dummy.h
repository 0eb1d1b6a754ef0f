#pragma once

#include "platform/animation/skeleton.h"
#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;

/// Puts a new body in the place of the one it is on, carrying over all that makes it the same character: its record,
/// speech, health, the hints of its abilities, and, for the played character, the controls, the camera and the HUD.
///
/// On the stand-in of a made character in the town, it swaps in the body that the maker builds on its first frame.
/// At a changing spot it is added to the played body, switched off, and used only to swap.
class CharaMakeDummy : public Component {
public:
    int CharaNum = 0;  ///< 0 the boy, 1 the girl; at a changing spot, whoever is played.
    bool Initialize = false;
    Bone HeadBone = Bone::Head;

    /// The new body takes this one's place. Without the maker, the head moves over too.
    void ChangeStart(SceneObject& new_Character);
    /// Control, camera and HUD go over to the new body, the played character's.
    void ChangeChara(SceneObject& new_Character, int CharaNum);
    /// At a changing spot: the saved weapons come back a second later, and the old body goes.
    void WeaponLoadAndDestroy();
    /// A second after the maker's swap: the saved weapons of a loaded game, the weapon shop, and the stand-in goes.
    void WeaponLoadAndDestroyInvoke();

    void OnFirstFrame() override;

private:
    /// Moves the face, with the hair and all on it, from this body's head bone to the new body's; false when there is
    /// none to move.
    bool MoveHead(SceneObject& new_Character);
};

}  // namespace kiramo
