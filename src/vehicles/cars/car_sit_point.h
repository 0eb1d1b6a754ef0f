#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace kiramo {

class SceneObject;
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
    /// On the ground out of the passenger's door, where a driver put out of the car lands, clear of whoever stands at
    /// the driver's. The car's own position without a passenger's seat.
    Vec3 BesideLeftDoor() const;
    /// Takes `body` off its seat in the car and stands it upright there, facing along the car.
    void PutOut(SceneObject& body) const;

    void OnWake() override;
};

}  // namespace kiramo
