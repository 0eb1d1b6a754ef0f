/*
 * Opens and shuts a door from a count of the bodies in its trigger. An entry raises `HitCnt`, asks
 * for opening and hands the door to the `DoorTable`, which steps it through `DoorAnime`; the last
 * exit asks for closing. Each step moves one opening value between zero and a limit and poses both
 * leaves from it, relative to the poses stored in `OnFirstFrame`.
 */
#include "world/doors/door_open.h"

#include <algorithm>
#include <string_view>

#include "core/game_layers.h"
#include "core/hub/door_table.h"
#include "platform/physics/casts.h"
#include "platform/scene/clock.h"

namespace kiramo {

namespace {
constexpr std::string_view kOpeners[] = {"Player", "Character 1", "Enemy", "Car"};

void Remember(const Ref<SceneObject>& leaf, Ref<Transform>& transform, Vec3& position, Vec3& euler) {
    if (!leaf) return;
    transform = leaf->transform;
    position = transform->LocalPosition();
    euler = transform->LocalEuler();
}
}  // namespace

// Gives a reference, so callers write straight into the entry of `Slide` or `Rotate` that the door
// uses.
float& DoorOpen::Opening() {
    Vec3& amount = openType == OpenType::Slide ? Slide : Rotate;
    return amount[static_cast<int>(moveXYZ)];
}

void DoorOpen::OnFirstFrame() {
    if (!ScriptAnimationON && !animator) animator = Object().GetInChildren<AnimationPlayer>(Search::IncludeInactive);
    Remember(DoorL, DoorLTrm, PosOriginalL, RotateOriginalL);
    Remember(DoorR, DoorRTrm, PosOriginalR, RotateOriginalR);
}

bool DoorOpen::Counts(const Collider& other) const {
    return IsEnabled() && !other.IsTrigger() && std::ranges::count(kOpeners, other.Object().tag) > 0;
}

void DoorOpen::OnTriggerEnter(const Collider& other) {
    if (!Counts(other)) return;
    ++HitCnt;
    OpenedWaitCnt = 0;
    if (animator) animator->SetBool("Open", true);
    if (ScriptAnimationON) {
        Open = true;
        if (const Ref<DoorTable> table = DoorTable::Instance()) table->DoorAnimeObjSet(*this);
    }
}

void DoorOpen::OnTriggerExit(const Collider& other) {
    if (!Counts(other)) return;
    // An exit can still arrive after `DoorHitObjCheck` has zeroed the count, which must not go
    // negative.
    if (HitCnt > 0) --HitCnt;
    if (HitCnt == 0) DoorClose();
}

void DoorOpen::DoorClose() {
    if (animator) animator->SetBool("Open", false);
    if (ScriptAnimationON) Open = false;
}

void DoorOpen::DoorCloseInstant() {
    Open = false;
    OpenedWaitCnt = 0;
    Opening() = 0;
}

bool DoorOpen::DoorHitObjCheck() {
    OpenedWaitCnt = 0;
    const CastFilter bodies{.layers = {GameLayers::kPlayer, GameLayers::kEnemy}};
    if (!Physics::InSphere(GetTransform().Position(), kBodyCheckRadius, bodies).empty()) return true;
    HitCnt = 0;
    DoorClose();
    return false;
}

void DoorOpen::DoorAnime() {
    const float dt = Clock::Delta();
    float& opening = Opening();
    const bool slides = openType == OpenType::Slide;
    const float limit = slides ? SlideLimit : RotateLimit;
    // At the default `Speed` of 1.6 a turning door makes 1.6 * 200 = 320 degrees a second,
    // reaching 95 in about 0.3 seconds.
    const float rate = slides ? Speed : Speed * kTurnPerSpeed;
    if (Open) {
        opening = std::min(opening + dt * rate, limit);
        // Only frames at the limit count, so a sliding door looks for bodies on the 201st; the
        // check restarts the count whatever it finds.
        if (opening >= limit && ++OpenedWaitCnt > (slides ? kSlideWaitFrames : kRotateWaitFrames)) DoorHitObjCheck();
    } else {
        opening = std::max(opening - dt * rate, 0.0f);
    }

    if (slides) {
        if (DoorLTrm) DoorLTrm->SetLocalPosition(PosOriginalL + Slide);
        if (DoorRTrm) DoorRTrm->SetLocalPosition(PosOriginalR - Slide);
    } else {
        if (DoorLTrm) DoorLTrm->SetLocalEuler(RotateOriginalL + Rotate);
        if (DoorRTrm) DoorRTrm->SetLocalEuler(RotateOriginalR - Rotate);
    }

    // Comparing with exactly zero works because closing clamps the opening to 0.
    if (HitCnt == 0 && !Open && Slide[static_cast<int>(moveXYZ)] == 0 && Rotate[static_cast<int>(moveXYZ)] == 0)
        if (const Ref<DoorTable> table = DoorTable::Instance()) table->DoorAnimeObjDestory(*this);
}

}  // namespace kiramo
