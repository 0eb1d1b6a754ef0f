#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class Model;
namespace PlayCar {
class PlayerCar;
}

/// An arcade car's brake light: shown exactly while the car's pedal is held back.
class BrakeLight1 : public Component {
public:
    Ref<PlayCar::PlayerCar> car;
    Ref<Model> m_Renderer;

    void OnFrame() override;
};

}  // namespace kiramo
