#include "content/town/vehicles/personal_vehicles.h"

#include "content/kits/solids.h"
#include "content/kits/spots.h"
#include "content/screens/hud/touch_layer.h"
#include "core/flow/jet_ad.h"
#include "core/game_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/touch_button.h"
#include "vehicles/segway/segway_controller.h"

namespace kiramo::TownParts {

namespace {
// The segway, standing on y = 0 and facing +z: a deck between two wheels, a stem up from the deck's front and a
// handlebar across its top, where a rider's hands fall in the "Segway" stance.
constexpr float kWheelRadius = 0.2f, kWheelWidth = 0.09f, kWheelsApart = 0.56f;
constexpr Vec3 kDeck{0.44f, 0.07f, 0.3f};
constexpr float kDeckTop = 0.2f;
constexpr float kStemForward = 0.14f, kStemTop = 1.12f, kStemLean = 0.08f, kBarWidth = 0.5f;
constexpr Color kFrame = Color::Hex(0xF7F7FA), kTrim = Color::Hex(0x5EC8D8), kTyre = Color::Hex(0x3A3D48),
                kHub = Color::Hex(0xC9CED8), kGrip = Color::Hex(0xE8566C), kMat = Color::Hex(0x4A4E5C);
constexpr float kMass = 25;
/// Rolling, it hardly grips; it loses a share of its speed each second, so that it coasts to a stop.
constexpr Surface kRolling{0.05f, Surface::Rule::Least};
constexpr float kCoastDrag = 0.6f;
/// Round it, the trigger in which a body can step on.
constexpr Vec3 kStepOnReach{1.3f, 1.4f, 1.3f};

/// On the track's south straight, by the start, facing east along it.
const Spot kSegwaySpot{{104, 0.03f, 228.6f}, 90};

MeshBuilder Wheel(float side) {
    MeshBuilder wheel = Solids::Cylinder(kWheelRadius, kWheelWidth, 16).Paint(kTyre);
    wheel.Append(Solids::Cylinder(kWheelRadius * 0.55f, kWheelWidth + 0.01f, 12).Move({0, -0.005f, 0}).Paint(kHub));
    wheel.Append(Solids::Cylinder(kWheelRadius * 0.2f, kWheelWidth + 0.02f, 8).Move({0, -0.01f, 0}).Paint(kTrim));
    return wheel.Move({0, -kWheelWidth / 2, 0}).Turn({0, 0, 90}).Move({side * kWheelsApart / 2, kWheelRadius, 0});
}

MeshBuilder Segway() {
    MeshBuilder segway = Solids::BevelledCuboid(kDeck, 0.02f).Move({0, kDeckTop - kDeck.y / 2, 0}).Paint(kFrame);
    segway.Append(Solids::BevelledCuboid({kDeck.x - 0.06f, 0.01f, kDeck.z - 0.06f}, 0.004f)
                      .Move({0, kDeckTop + 0.004f, 0})
                      .Paint(kMat));
    for (const float side : {-1.0f, 1.0f}) {
        segway.Append(Wheel(side));
        // A mudguard over each wheel.
        segway.Append(Solids::BevelledCuboid({kWheelWidth + 0.03f, 0.03f, 0.3f}, 0.01f)
                          .Move({side * kWheelsApart / 2, kWheelRadius * 2 + 0.02f, 0})
                          .Paint(kTrim));
    }
    // The stem, leaning forward a little, and the bar with its grips.
    const Vec3 foot{0, kDeckTop, kStemForward}, top{0, kStemTop, kStemForward + kStemLean};
    const float length = glm::length(top - foot);
    const float lean = glm::degrees(std::atan2(kStemLean, kStemTop - kDeckTop));
    segway.Append(Solids::Cylinder(0.025f, length, 10).Turn({lean, 0, 0}).Move(foot).Paint(kFrame));
    segway.Append(
        Solids::Cylinder(0.02f, kBarWidth, 10).Move({0, -kBarWidth / 2, 0}).Turn({0, 0, 90}).Move(top).Paint(kTrim));
    for (const float side : {-1.0f, 1.0f})
        segway.Append(Solids::Cylinder(0.026f, 0.11f, 10)
                          .Move({0, -0.055f, 0})
                          .Turn({0, 0, 90})
                          .Move(top + Vec3{side * (kBarWidth / 2 - 0.055f), 0, 0})
                          .Paint(kGrip));
    return segway;
}

SceneObject& AddSegway(const Spot& spot) {
    SceneObject& segway = SceneObject::Create("Segway");
    segway.tag = "Segway";
    segway.SetLayer(GameLayers::kVehicle);
    segway.transform.SetPose(spot.position, FromEuler(0, spot.yaw, 0));
    segway.Add<Model>(Segway().Build(),
                      Materials::Named("Segway", {.color = kWhite, .shading = Material::Shading::Figure}));
    Collider& body = segway.Add<Collider>(BoxShape{{kWheelsApart + kWheelWidth, kWheelRadius * 2, kDeck.z + 0.1f}},
                                          Vec3{0, kWheelRadius, 0});
    body.SetSurface(kRolling);
    segway.Add<Collider>(BoxShape{kStepOnReach}, Vec3{0, kStepOnReach.y / 2, 0}).SetTrigger(true);
    PhysicsBody& rb = segway.Add<PhysicsBody>();
    rb.mass = kMass;
    rb.drag = kCoastDrag;
    rb.SetFrozen(Freeze::RotationX | Freeze::RotationZ);
    SegwayController& controller = segway.Add<SegwayController>();
    controller.RidePoint = segway.AddChild("RidePoint", {0, kDeckTop, -0.03f}).transform;
    controller.SetEnabled(false);
    return segway;
}

void AddJetAD(const TouchLayer& controls) {
    JetAD& gate = SceneObject::Create("JetAD").Add<JetAD>();
    if (controls.jetPack) gate.c_adIcon = controls.jetPack->Object().FindChild("AdIcon");
}
}  // namespace

SceneObject& BuildPersonalVehicles(const TouchLayer& controls) {
    SceneObject& segway = AddSegway(kSegwaySpot);
    AddJetAD(controls);
    return segway;
}

}  // namespace kiramo::TownParts
