#pragma once

#include <string>

#include "platform/scene/component.h"

namespace kiramo {

/// An area that is in view while the camera is inside it: it sets the area's flag as the camera, tagged
/// "MainCamera", comes in, and clears it as it goes. Two overlapping triggers of one area clear it as either is left.
class EnterArea : public Component {
public:
    std::string AreaName;  ///< The area's key, such as "HomeMivoKagu".
    int num = 0;           ///< Passed on, and not used.

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// One of the convenience store's two areas, which follow the player's body rather than the camera.
class EnterAreaConvenienceHitColliders : public Component {
public:
    int num = 1;  ///< 1 or 2; others do nothing.

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// The way into the gym, which the player's body brings into view.
class EnterAreaGymDoor : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

/// A room of the school, one of its toilets or one of its pillar halls, which the player's body brings into view.
class EnterAreaSchoolRoom : public Component {
public:
    /// The room's key: "Housou1F", "Koutyou1F", "Syokuin1F", "Hoken1F", "Kateika2F", "Rika2F", "PC2F", "Tosyo2F",
    /// "Seitokai3F", "Bijutu3F", "Ongaku3F", "SchlToire1F" to "SchlToire3F", "GymNaka", or "SchlTyurinCollHit"
    /// with `num` 0 to 2 for a pillar hall. Others change nothing.
    std::string RoomName;
    int num = 0;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
