#pragma once

#include <string>

#include "platform/scene/events.h"

namespace kiramo {

/// Something a body can use with "Action" while it stands in reach and faces it: a switch, a bell, a notice board.
/// Using it raises the named event `eventName` on this object, with the object of the body that used it. The object
/// needs a collider, a trigger or not, for the body to find it by.
class Interactable : public Component {
public:
    std::string eventName = "OnInteract";
    float reach = 1.6f;  ///< From the body's feet to the nearest point of the collider, in metres.

    Event<Ref<SceneObject>> UseEvent() const { return {eventName}; }
    /// Whether it can be used now; one that cannot is passed over, as if it were not there.
    virtual bool IsInteractionReady() const { return true; }
};

}  // namespace kiramo
