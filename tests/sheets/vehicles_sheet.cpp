#include "content/kits/solids.h"
#include "content/vehicles/cars.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"
#include "sheets/sheet.h"

namespace kiramo {

namespace {
/// Each car from the front, the side, the back and a little above one corner.
struct View {
    const char* name;
    Vec3 turn;  ///< Euler degrees of the holder: tipped toward the camera, and turned.
};
constexpr Color kGround = Color::Hex(0xC9D3DE);  // The shelves' colour.
constexpr View kViews[] = {
    {"front", {0, 0, 0}}, {"side", {0, -90, 0}}, {"back", {0, 180, 0}}, {"corner", {20, -35, 0}}};

Vehicles::CarDesign Design(int car) {
    return car == 0 ? Vehicles::CompactCar() : Vehicles::SportsCar();
}

std::vector<std::string> Captions() {
    std::vector<std::string> captions;
    for (int car = 0; car < 2; ++car)
        for (const View& view : kViews) captions.push_back(Design(car).name + ", " + view.name);
    return captions;
}

SceneObject& BuildCell(int cell, bool lampsLit) {
    const View& view = kViews[cell % 4];
    SceneObject& holder = SceneObject::Create("Holder", {}, FromEuler(view.turn.x, 0, 0));
    SceneObject& car = holder.AddChild(Design(cell / 4).name, {}, FromEuler(0, view.turn.y, 0));
    Vehicles::BuildCar(car, Design(cell / 4));
    // Seen from above, it stands on a patch of ground tipped with it: the shelf, seen edge-on, would cut across its
    // nearer wheels, and it would seem to sink into it.
    if (view.turn.x != 0) {
        constexpr float kGroundRadius = 2.15f, kGroundThickness = 0.04f;
        holder.AddChild("Ground", {0, -kGroundThickness, 0})
            .Add<Model>(Solids::Cylinder(kGroundRadius, kGroundThickness, 32).Paint(kGround).Build());
    }
    // It stands for its picture rather than rolling off the shelf.
    car.Get<PhysicsBody>()->SetKinematic(true);
    if (lampsLit) {
        car.FindDescendant("HeadLamp")->SetActive(true);
        car.FindDescendant("BrakeLamp")->SetActive(cell % 2 == 1);
    }
    return holder;
}

const bool kVehicles = AddSheetPage({.name = "vehicles",
                                     .captions = Captions(),
                                     .build = [](int cell) -> SceneObject& { return BuildCell(cell, false); },
                                     .columns = 4,
                                     .cellSize = {4.4f, 2.4f},
                                     .focusHeight = 0.8f,
                                     .townLight = true});
/// At night, with the head lamps on, and the brake lamps too on every other picture.
const bool kVehiclesAtNight = AddSheetPage({.name = "vehicles-night",
                                            .captions = Captions(),
                                            .build = [](int cell) -> SceneObject& { return BuildCell(cell, true); },
                                            .columns = 4,
                                            .cellSize = {4.4f, 2.4f},
                                            .focusHeight = 0.8f,
                                            .night = true});
}  // namespace

}  // namespace kiramo
