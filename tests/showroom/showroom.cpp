/*
 * Sets up a playable scene in which a panel of buttons drives a walker, falling boxes, the light
 * and a camera. RegisterShowroom names the scene and the box template; BuildShowroom then makes
 * the hall, the walker, the camera and the controls, and ties them together through Guide.
 * Controls call Guide's methods, which act on the objects it refers to, while Gallery reports the
 * floor from its trigger. Guide's references must be filled before its first frame, which already
 * uses them.
 */
#include "showroom/showroom.h"

#include <fmt/core.h>

#include "content/content.h"
#include "content/kits/solids.h"
#include "content/screens/kit/containers.h"
#include "content/screens/kit/controls.h"
#include "content/screens/kit/touch_controls.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/screen_shot_share.h"
#include "platform/animation/animation_player.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/motion/head_aim.h"
#include "platform/navigation/path_agent.h"
#include "platform/navigation/walk_mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/lamp.h"
#include "platform/render/model.h"
#include "platform/render/sun.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/ui/world_anchor.h"

namespace kiramo {

namespace {
// These must agree with the hall: the upper point lies on the gallery, whose floor is at 1.8, and
// the trigger in BuildShowroom is placed from it.
const Vec3 kDownstairs{-3, 0, -0.5f}, kUpstairs{4, 1.8f, 3.1f}, kDropPoint{0.2f, 3.2f, -1.9f};

/// Does what the panel asks.
struct Guide : Component {
    Ref<PathAgent> walker;
    Ref<Transform> cameraPivot;
    Ref<SceneObject> controls;
    Ref<Label> boxCount;
    Ref<Label> bubble;
    // Where the last Walk sent the walker, not where he is. It starts false and is flipped before
    // use, so the first walk goes up.
    bool boundUpstairs = false;
    int boxes = 0;

    void OnFirstFrame() override {
        Walk();
        Drop();
        // Puts the lamps out and gives the fog its day colour, which BuildHall leaves unset.
        SetNight(false);
    }

    void OnFrame() override {
        // Taken from the speed he really has, so the gait fades to standing when he stops.
        walker->Object().Get<AnimationPlayer>()->SetFloat("Speed", glm::length(walker->Velocity()));
        constexpr float kDegreesPerUnit = 0.25f;
        cameraPivot->Turn({0, Input::Axis("Mouse X") * kDegreesPerUnit, 0});
    }

    void Walk() {
        boundUpstairs = !boundUpstairs;
        walker->SetDestination(boundUpstairs ? kUpstairs : kDownstairs);
    }

    void Drop() {
        // Needs the template to be registered already, for the result of Find is used at once. The
        // tilt and the spin come from the shared Random(), so the seed of a run decides how boxes
        // fall.
        SceneObject& box = Clone(*Templates::Find("Box"), kDropPoint, AroundAxis(Random().Direction(), 40));
        box.Get<PhysicsBody>()->SetAngularVelocity(Random().InUnitSphere() * 3.0f);
        // The newest box takes his gaze from the one before.
        walker->Object().Get<HeadAim>()->target = box.transform;
        boxCount->text = fmt::format("Boxes: {}", ++boxes);
    }

    void SetNight(bool night) {
        for (const Ref<Lamp>& lamp : FindAll<Lamp>()) lamp->SetEnabled(night);
        Sun::Current()->color = night ? Color::Hex(0x3C4468) : Sun::kDaylight;
        Atmosphere::Current()->skyTint = night ? Color::Hex(0x1C1C31) : Atmosphere::kDayTint;
        Atmosphere::Current()->fog.color = night ? Color::Hex(0x1B2350) : Color::Hex(0xE6F0FA);
    }
    void SetShadows(bool on) { Sun::Current()->castsShadows = on; }
    void SetFog(bool on) { Atmosphere::Current()->fog.on = on; }
    void Say(const std::string& text) { bubble->text = text; }
    void Click() { SoundManager::Instance()->PlaySe("itemmodesem"); }

    void TakePhoto() {
        SoundManager::Instance()->PlaySe("camerashutterm");
        // Hides the whole canvas, the speech bubble and this button included, so none of it is in
        // the picture. It stays hidden until ScreenShotShare reports `finished`, which
        // BuildShowroom binds to ShowControls.
        controls->SetActive(false);
        ScreenShotShare::Instance->StartScreenShot();
    }
    void ShowControls() { controls->SetActive(true); }
};

/// On a trigger over the gallery.
struct Gallery : Component {
    Ref<Label> floorName;

    void OnTriggerEnter(const Collider&) override { floorName->text = "Upstairs"; }
    void OnTriggerExit(const Collider&) override { floorName->text = "Downstairs"; }
};

void BuildBox(SceneObject& box) {
    const Vec3 size{0.6f};
    MeshBuilder parcel = Solids::BevelledCuboid(size, 0.02f).Paint(Color::Hex(0xF7C948));
    // The ribbons are 0.61 long on a box of 0.6, so they stand 5 mm proud of its faces and do not
    // flicker against them.
    for (const Vec3& ribbon : {Vec3{0.12f, 0.61f, 0.61f}, {0.61f, 0.61f, 0.12f}})
        parcel.Append(Solids::Cuboid(ribbon).Paint(Theme::kPink));
    box.Add<Model>(parcel.Build());
    box.Add<Collider>(BoxShape{size});
    box.Add<PhysicsBody>().smoothed = true;
}

Transform& BuildCamera() {
    SceneObject& pivot = SceneObject::Create("Camera pivot", {0.6f, 1.3f, 1}, FromEuler(0, 20, 0));
    // Hung off the pivot, so that turning the pivot swings the camera around the hall at a
    // constant distance.
    SceneObject& object = pivot.AddChild("Camera", {-1.7f, 2.3f, -9.6f}, FromEuler(13, 0, 0));
    object.tag = "MainCamera";
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = 42;
    camera.farClip = 140;
    return pivot.transform;
}

PathAgent& PlaceWalker() {
    SceneObject& walker = BuildWalker();
    walker.transform.SetPose(kDownstairs, FromEuler(0, 160, 0));
    walker.Add<Collider>(CapsuleShape{0.25f, 1.6f}, Vec3{0, 0.8f, 0});
    // The path agent moves him; gravity and falling boxes do not.
    walker.Add<PhysicsBody>().SetKinematic(true);
    walker.Add<HeadAim>();
    PathAgent& agent = walker.Add<PathAgent>();
    // The speed at which BuildWalker's blend reaches the full stride. Change both together, or his
    // feet will slide.
    agent.speed = 1.4f;
    return agent;
}

void BuildControls(Guide& guide, Gallery& gallery) {
    using namespace Widgets;
    SceneObject& canvas = MakeCanvas(SceneObject::Create("Controls"));
    guide.controls = canvas;
    AddLookPad(canvas, "Look");

    guide.bubble = AddLabel(canvas, "Bubble", "Hello!", Theme::kHudText, kWhite);
    WorldAnchor& anchor = guide.bubble->Object().Add<WorldAnchor>();
    // Needs `guide.walker`, so the walker must be placed before the controls are built.
    anchor.target = guide.walker->GetTransform();
    anchor.offset = {0, 1.9f, 0};

    const Dialog dialog = AddTitledPanel(canvas, "Showroom", {290, 0});
    Of(dialog.panel).Dock(Anchor::kLeft, {14, 0});
    dialog.close.Object().SetActive(false);
    SceneObject& body = dialog.body;
    AddLabel(body, "Latin", "Welcome to Kiramo High School!", Theme::kSmallText);
    AddLabel(body, "Japanese", "キラモ高校へようこそ！今日も楽しい一日になりますように。", Theme::kSmallText);
    AddLabel(body, "Chinese", "欢迎来到这所学校，请随便看看。", Theme::kSmallText);

    SceneObject& status = AddRow(body, "Status");
    gallery.floorName = AddLabel(status, "Floor", "Downstairs", Theme::kHeadingText, Theme::kSky);
    AddSpacer(status);
    guide.boxCount = AddLabel(status, "Boxes", "", Theme::kHeadingText, Theme::kAmber);

    SceneObject& buttons = AddGrid(body, "Buttons", {110, Theme::kTouchHeight});
    for (const auto& [name, act] : {std::pair{"Walk", &Guide::Walk}, {"Drop", &Guide::Drop}}) {
        Button& button = AddButton(buttons, name, name, ButtonStyle::Primary);
        button.clicked.Bind(guide, &Guide::Click);
        button.clicked.Bind(guide, act);
    }
    AddTextField(AddRow(body, "Speech"), "Say", "Say something").edited.Bind(guide, &Guide::Say);
    // The starting positions of the switches repeat what BuildHall and Guide's first frame set,
    // and must be changed along with them.
    AddToggle(body, "Shadows", "Shadows", true).changed.Bind(guide, &Guide::SetShadows);
    AddToggle(body, "Fog", "Fog", true).changed.Bind(guide, &Guide::SetFog);
    AddToggle(body, "Night", "Night").changed.Bind(guide, &Guide::SetNight);

    Button& photo = AddIconButton(canvas, "Photo", Icon::Camera, Theme::kPink, 54);
    Of(photo).Dock(Anchor::kBottomRight, {-16, 16});
    photo.clicked.Bind(guide, &Guide::TakePhoto);
}

void BuildShowroom() {
    SceneObject& hall = BuildHall();
    // Baked once the hall is complete, since the stair and gallery have to be in the mesh for a
    // path to lead up.
    hall.Add<WalkMesh>().Bake({hall});
    SceneObject& gallery = SceneObject::Create("Gallery", kUpstairs + kUp);
    // Spans heights 2.3 to 3.3. The walker's capsule reaches 1.6 above his feet, so downstairs he
    // passes under it, and on the gallery, with his feet at 1.8, he is inside.
    gallery.Add<Collider>(BoxShape{{2.4f, 1, 1.6f}}).SetTrigger(true);

    Guide& guide = SceneObject::Create("Guide").Add<Guide>();
    guide.walker = PlaceWalker();
    guide.cameraPivot = BuildCamera();
    guide.Object().Add<ScreenShotShare>().finished.Bind(guide, &Guide::ShowControls);
    BuildControls(guide, gallery.Add<Gallery>());
}
}  // namespace

void RegisterShowroom() {
    Scenes::Register("Showroom", BuildShowroom);
    Templates::Register("Box", BuildBox);
    StartServices();
}

}  // namespace kiramo
