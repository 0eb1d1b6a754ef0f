/*
 * Shows the model for BrakeInput above zero, however light, and otherwise hides it.
 */
#include "vehicles/simple/brake_light1.h"

#include "platform/render/model.h"
#include "vehicles/simple/player_car.h"

namespace kiramo {

void BrakeLight1::OnFrame() {
    if (car && m_Renderer) m_Renderer->SetEnabled(car->BrakeInput > 0);
}

}  // namespace kiramo
