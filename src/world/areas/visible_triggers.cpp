/*
 * Small independent components that switch scene objects or move them in answer to trigger
 * contacts, visibility callbacks and frame steps. Most go through the `SetActive` helper, which
 * skips an unset object. The triggers that handle both entry and exit give opposite states and
 * count nobody, so the latest event wins.
 */
#include "world/areas/visible_triggers.h"

#include "characters/desk_objects/desk_obj_manager.h"
#include "core/hub/system_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/system/log.h"
#include "platform/vehicle/car_controller.h"

namespace kiramo {

namespace {
bool IsPlayer(const Collider& other) {
    return other.Object().tag == "Player";
}
bool IsPlayerBody(const Collider& other) {
    return IsPlayer(other) && !other.IsTrigger();
}
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void EnterTriggerObjActive::OnTriggerEnter(const Collider& other) {
    if (IsPlayer(other) && In) SetActive(obj, In_Active);
}

void EnterTriggerObjActive::OnTriggerExit(const Collider& other) {
    if (IsPlayer(other) && Exit) SetActive(obj, !In_Active);
}

void EnterVisibleTrigger::OnFirstFrame() {
    if (!OnStartVisible) SetActive(Obj, false);
}

void EnterVisibleTrigger::OnTriggerEnter(const Collider& other) {
    if (IsPlayer(other)) SetActive(Obj, !UnVisible);
}

void EnterVisibleTrigger::OnTriggerExit(const Collider& other) {
    if (IsPlayer(other)) SetActive(Obj, UnVisible);
}

void EnterVisibleTriggerCar::OnFirstFrame() {
    if (!OnStartVisible) SetActive(Obj, false);
}

void EnterVisibleTriggerCar::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag != "Car") return;
    // The controller is looked for upwards because the tagged collider may belong to a part
    // beneath it.
    const Ref<CarController> car = other.Object().GetInParents<CarController>();
    if (car && car->IsEnabled()) SetActive(Obj, !UnVisible);
}

void EnterVisibleTriggerS::SetAll(bool active) {
    for (const Ref<SceneObject>& object : Objs) SetActive(object, active);
}

void EnterVisibleTriggerS::OnFirstFrame() {
    if (!OnStartVisible) SetAll(false);
}

// Switching itself off limits this to a single frame; the trigger handlers below do not look at
// the enabled state.
void EnterVisibleTriggerS::OnFrame() {
    if (OnStartUnVisible) SetAll(false);
    SetEnabled(false);
}

void EnterVisibleTriggerS::OnTriggerEnter(const Collider& other) {
    if (IsPlayerBody(other)) SetAll(!UnVisible);
}

void EnterVisibleTriggerS::OnTriggerExit(const Collider& other) {
    if (IsPlayerBody(other)) SetAll(UnVisible);
}

void OnAwakeUnVisible::OnWake() {
    Object().SetActive(false);
}

void OnUpdateUnVisible::OnFrame() {
    Log::Info("SetActive(false) " + Object().name);
    // The component goes off along with its object, so that showing the object again later does
    // not hide it a frame after.
    SetEnabled(false);
    Object().SetActive(false);
}

void DistanceCheckUnvisible::OnFrame() {
    constexpr int kSlot = 2;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || *SystemManager::FrameCnt != kSlot) return;
    // `dis` is a squared distance, so the default 500 means about 22.4 metres. Nothing here
    // switches the object on again.
    if (hub->GetDistancePlayer(GetTransform().Position()) >= dis) Object().SetActive(false);
}

void WarpObjOnVisibleDummy::OnHidden() {
    if (WarpObj) WarpObj->transform.SetPosition(GetTransform().Position());
}

void ObjWarpOnRender::OnShown() {
    if (const Ref<DeskObjManager> desk = FindFirst<DeskObjManager>()) desk->WarpDanbelKickBoxing();
}

}  // namespace kiramo
