#include "town/town_walk.h"

#include "content/content.h"
#include "content/screens/hud/touch_layer.h"
#include "content/town/town.h"
#include "content/town/town_plan.h"
#include "core/hub/system_manager.h"
#include "platform/animation/skeleton.h"
#include "platform/character/follow_camera.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"
#include "yard/yard.h"

namespace kiramo {

namespace {
/// Sets the hub's clock and has everyone re-plan; the hub's lighting follows from the next frame.
void SetClock(int hours, int minutes) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    hub->GameTime = static_cast<float>(hours * 3600 + minutes * 60);
    *SystemManager::FrameCnt = 0;
    hub->AItime_UpdateFlagON();
}

void BuildTownWalk() {
    BuildTownMain();
    SceneObject& student = BuildStudent();
    const Spot& gate = TownPlan::WarpPointNamed("SchlGate").spot;
    student.transform.SetPose(gate.position, FromEuler(0, gate.yaw, 0));

    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.Add<Camera>().farClip = 140;
    const Ref<Skeleton> skeleton = student.Get<Skeleton>();
    cameraObject.Add<FollowCamera>().Follow(student, student.transform, skeleton->Find(Bone::Head),
                                            skeleton->Find(Bone::Chest));
    Input::SetAxisScale("Mouse X", 0.14f);
    Input::SetAxisScale("Mouse Y", 0.1f);
}
}  // namespace

void RegisterTownWalk() {
    Scenes::Register("Town walk", BuildTownWalk);
    Playthrough::clockSetter = SetClock;
    StartServices();
}

}  // namespace kiramo
