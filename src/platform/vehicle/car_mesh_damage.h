#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace kiramo {

class Model;

/// Dents the car's body where it strikes something hard: the vertices of its models near the blow are pushed in,
/// deeper the harder the blow, and Repair puts them all back. It hears the car's contacts on the object with its
/// body, and takes no dents while disabled.
class CarMeshDamage : public Component {
public:
    std::vector<Ref<Model>> models;  ///< What dents. Each is given a copy of its mesh at the first dent.
    float minImpactSpeed = 4;        ///< Metres a second into the surface; slower knocks leave no mark.
    float dentPerSpeed = 0.012f;     ///< Metres of dent for each metre a second above that.
    float maxDent = 0.18f;           ///< The deepest that one blow, or many, push a vertex in.
    float radius = 0.7f;             ///< How far round the point of the blow the body gives.

    /// Pushes the body in around a point in the world, along `direction` (into the car), by up to `depth`.
    void Dent(const Vec3& point, const Vec3& direction, float depth);
    /// Every model as it was built.
    void Repair();
    bool IsDented() const;

    void OnWake() override;
    void OnCollisionEnter(const Contact& contact) override;

private:
    struct Original {
        Ref<Model> model;
        MeshPtr mesh;
    };

    std::vector<Original> originals_;
};

}  // namespace kiramo
