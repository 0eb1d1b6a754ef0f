#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Transform;

/// A drivable car's seats: the passenger's, and the driver's in a size for each kind of body, so that the hands
/// meet the wheel and the head stays under the roof.
class CarSitPoint : public Component {
public:
    Ref<Transform> m_SitPosL;  ///< The passenger's.
    Ref<Transform> m_SitPosR;  ///< The driver's, for a grown or a tall body.
    Ref<Transform> m_SitPosR_Girl, m_SitPosR_Child, m_SitPosR_CatButler;
    Ref<Transform> m_MountParent;  ///< The car's own transform when left empty.

    /// Does nothing: the passenger's seat has one height.
    void SetPosLHeight(bool /*sit*/) {}

    void OnWake() override;
};

}  // namespace kiramo
