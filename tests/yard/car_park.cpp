/*
 * Lays out the runway and car park, parks two cars there and lets the student change between
 * walking and driving. AddCarPark builds everything once and hands YardDriving the student, the
 * follow camera, the car's camera rig and the touch layer. From then on `driving` is the state
 * that counts: empty on foot, otherwise the car being driven. The Drive button flips it through
 * GetIn or GetOut. The follow camera and the rig work one Camera between them, so one is switched
 * off before the other is switched on.
 */
#include <cmath>

#include "content/kits/palette.h"
#include "content/kits/solids.h"
#include "content/screens/hud/touch_layer.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/pieces.h"
#include "content/screens/kit/skins.h"
#include "content/screens/kit/theme.h"
#include "content/vehicles/cars.h"
#include "platform/character/follow_camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pedal.h"
#include "platform/ui/steering_wheel.h"
#include "platform/ui/touch_button.h"
#include "platform/ui/touch_stick.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/car_engine_audio.h"
#include "platform/vehicle/car_input.h"
#include "platform/vehicle/car_tyre_effects.h"
#include "platform/vehicle/driving_camera_rig.h"
#include "yard/yard.h"

namespace kiramo {

namespace {
using namespace YardPlaces;

constexpr float kReach = 4;  ///< How near a car the student must stand to get in.
const Vec2 kDriveButtonSize{150, Theme::kTouchHeight};

// Slabs and dashes ask for this one named material; their colours are painted into the meshes
// instead.
MaterialPtr Scenery() {
    return Materials::Named("Yard", {});
}

SceneObject& AddSlab(SceneObject& parent, std::string name, const Box& box, const Color& color) {
    // The collider and the mesh are built around their own middle, so the object goes to the box's
    // centre: a slab from y -1 to 0 is placed at -0.5.
    SceneObject& slab = parent.AddChild(std::move(name), box.Center());
    slab.Add<Collider>(BoxShape{box.Size()});
    slab.Add<Model>(Solids::Cuboid(box.Size()).Paint(color).Build(), Scenery()).SetCastsShadow(false);
    return slab;
}

/// The runway east of the lawn, dashed down its middle, with a wall across its far end.
void AddRunway(SceneObject& yard) {
    const float halfWidth = (kRunwayRight - kRunwayLeft) / 2, middle = (kRunwayRight + kRunwayLeft) / 2;
    AddSlab(yard, "Runway", {{kRunwayStart, -1, kRunwayLeft}, {kRunwayWall + 20, 0, kRunwayRight}}, Palette::kAsphalt);
    // Its top is at -0.01 and the runway's at 0, so wherever the two overlap the asphalt lies
    // clear above the concrete.
    AddSlab(yard, "Car park", {{kRunwayStart, -1.01f, kCarParkSouth}, {kCarParkEast, -0.01f, kCarParkNorth}},
            Palette::kConcrete);
    MeshBuilder dashes;
    // Dashes 4 long start every 10, leaving gaps of 6. They are placed relative to kRunwayStart,
    // where their object stands, so the first runs from 2 to 6. Stopping 4 short of the wall keeps
    // the last one from reaching into it.
    for (float x = kRunwayStart + 2; x < kRunwayWall - 4; x += 10)
        dashes.Append(Solids::Cuboid({4, 0.01f, 0.2f}).Move({x + 2 - kRunwayStart, 0.005f, 0}).Paint(kWhite));
    yard.AddChild("Runway marks", {kRunwayStart, 0, middle})
        .Add<Model>(dashes.Build(), Scenery())
        .SetCastsShadow(false);
    AddSlab(yard, "Runway wall",
            {{kRunwayWall, 0, middle - halfWidth}, {kRunwayWall + kRunwayWallThickness, 3, middle + halfWidth}},
            Palette::kBrick);
}

/// The Drive button gets the student into the car she stands by, and out again; while she drives, the touch layer
/// shows the steering wheel and pedals, and the camera rides behind the car.
struct YardDriving : Component {
    Ref<SceneObject> student;
    Ref<FollowCamera> followCamera;
    Ref<DrivingCameraRig> rig;
    TouchLayer layer;
    Ref<CarController> driving;

    void OnFrame() override {
        // Drive comes first: once GetOut has emptied `driving`, the car's other buttons are passed
        // over in the same frame, as there is no car for them to act on.
        if (Input::Pressed("Drive")) driving ? GetOut() : GetIn();
        if (!driving) return;
        if (Input::Pressed("CarCameraChange")) rig->NextView();
        if (Input::Pressed("CarLight")) {
            CarTyreEffects& lamps = *driving->Object().Get<CarTyreEffects>();
            lamps.SetHeadLamp(!lamps.IsHeadLampOn());
        }
    }

    void GetIn() {
        const Vec3 at = student->transform.Position();
        // The distance is taken to the car's origin, and one exactly kReach away is too far. With
        // no car near enough `driving` stays empty and the press changes nothing.
        for (const Ref<CarController>& car : FindAll<CarController>())
            if (glm::distance(car->GetTransform().Position(), at) < kReach) driving = car;
        if (!driving) return;
        SceneObject& car = driving->Object();
        driving->SetEnabled(true);
        car.Get<CarInput>()->SetEnabled(true);
        car.Get<CarEngineAudio>()->SetEnabled(true);
        student->SetActive(false);
        followCamera->SetEnabled(false);
        rig->target = car.transform;
        rig->SetEnabled(true);
        ShowControls(true);
    }

    void GetOut() {
        SceneObject& car = driving->Object();
        car.Get<CarInput>()->SetEnabled(false);
        car.Get<CarEngineAudio>()->SetEnabled(false);
        driving->SetEnabled(false);
        rig->SetEnabled(false);
        // Out of the driver's door, on the right.
        const Transform& body = car.transform;
        // The pose is set while the student is still inactive, so she appears beside the car and
        // not where she got in. Only the car's yaw is used, which keeps her upright if it is
        // tilted. From a level car heading 90, east, she lands 2 to the south, facing east.
        student->transform.SetPose(body.PointToWorld({2, 0, 0}), FromEuler(0, YawOf(body.Forward()), 0));
        student->SetActive(true);
        followCamera->SetEnabled(true);
        followCamera->Snap();
        driving = {};
        ShowControls(false);
    }

    // The controls are used without a test for empty references, so the layer must hold every one
    // named here. The Drive button is in neither list, as it is needed both on foot and in the
    // car.
    void ShowControls(bool car) {
        for (const Ref<Component>& control :
             {Ref<Component>(layer.wheel), Ref<Component>(layer.gas), Ref<Component>(layer.brake),
              Ref<Component>(layer.carCamera), Ref<Component>(layer.carLight)})
            control->Object().SetActive(car);
        for (const Ref<Component>& control :
             {Ref<Component>(layer.moveStick), Ref<Component>(layer.jump), Ref<Component>(layer.crouch),
              Ref<Component>(layer.fire), Ref<Component>(layer.zoom), Ref<Component>(layer.action),
              Ref<Component>(layer.throwGrenade), Ref<Component>(layer.reload), Ref<Component>(layer.nextWeapon),
              Ref<Component>(layer.weapon)})
            control->Object().SetActive(!car);
        // The armoury's own controls: the kick, and the readout of health.
        if (const Ref<SceneObject> armoury = FindByName("Armoury controls", Search::IncludeInactive))
            armoury->SetActive(!car);
    }
};

// The name given to TouchButton must match the one OnFrame asks Input for.
TouchButton& AddDriveButton(SceneObject& canvas) {
    using namespace Widgets;
    SceneObject& object = AddPicture(canvas, "Drive", Skins::Pill(), Theme::kMint, kDriveButtonSize).Object();
    Of(object).Pin(Anchor::kTopLeft, {100, -100});
    Label& text = AddCaption(object, "Drive", Theme::kButtonText, kWhite, {});
    text.style.align = Anchor::kCenter;
    return object.Add<TouchButton>("Drive");
}
}  // namespace

// YardDriving keeps its own copy of `layer`, so the controls must be in it before this is called.
// `camera` supplies both the Camera and the FollowCamera.
void AddCarPark(SceneObject& yard, SceneObject& student, SceneObject& camera, const TouchLayer& layer) {
    AddRunway(yard);
    // Parked, with the parking brake on: one that is run into stands its ground rather than roll off.
    for (SceneObject* car : {&Vehicles::MakeCar(Vehicles::CompactCar(), kCompactCar, 90),
                             &Vehicles::MakeCar(Vehicles::SportsCar(), kSportsCar, 90)})
        car->Get<CarController>()->SetEnabled(false);

    SceneObject& rigObject = SceneObject::Create("Car camera");
    DrivingCameraRig& rig = rigObject.Add<DrivingCameraRig>();
    rig.camera = camera.Get<Camera>();
    rig.SetEnabled(false);

    // It sits on the layer's root because GetIn deactivates the student, while the root is left
    // alone.
    YardDriving& driving = layer.root->Add<YardDriving>();
    driving.student = student;
    driving.followCamera = camera.Get<FollowCamera>();
    driving.rig = rig;
    driving.layer = layer;
    AddDriveButton(*layer.root);
}

}  // namespace kiramo
