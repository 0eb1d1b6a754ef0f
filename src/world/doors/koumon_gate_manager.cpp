/*
 * Moves the gate's leaves each frame toward the state asked for by `Open`, and reports arrival at
 * either end in `isOpen` and `isClose`. Both leaves are posed afresh from the poses stored in
 * `OnFirstFrame`, so rounding errors do not build up in their transforms.
 */
#include "world/doors/koumon_gate_manager.h"

#include "platform/scene/clock.h"

namespace kiramo {

void KoumonGateManager::OnFirstFrame() {
    if (DoorL) {
        DoorLTrm = DoorL->transform;
        PosOriginalL = DoorLTrm->LocalPosition();
        RotateOriginalL = DoorLTrm->LocalRotation();
    }
    if (DoorR) {
        DoorRTrm = DoorR->transform;
        PosOriginalR = DoorRTrm->LocalPosition();
        RotateOriginalR = DoorRTrm->LocalRotation();
    }
}

void KoumonGateManager::OnFrame() {
    const float dt = Clock::Delta();
    const int m = static_cast<int>(moveXYZ);
    if (openType == DoorOpen::OpenType::Slide) {
        float& slide = Slide[m];
        if (Open) {
            isClose = false;
            slide += dt * Speed;
            if (slide > SlideLimit) {
                slide = SlideLimit;
                isOpen = true;
            }
        } else {
            isOpen = false;
            slide -= dt * Speed;
            // A shut gate goes on subtracting and is clamped again, which is what keeps `isClose`
            // set.
            if (slide < 0) {
                slide = 0;
                isClose = true;
            }
        }
        if (DoorLTrm) DoorLTrm->SetLocalPosition(PosOriginalL + Slide);
        if (DoorRTrm) DoorRTrm->SetLocalPosition(PosOriginalR - Slide);
        return;
    }

    float& turn = Rotate[m];
    if (Open) {
        isClose = false;
        // At the default speed this is 320 degrees a second; the test below trims any overshoot to
        // the limit.
        if (turn < RotateLimit) turn += dt * Speed * DoorOpen::kTurnPerSpeed;
        if (turn >= RotateLimit) {
            turn = RotateLimit;
            isOpen = true;
        }
    } else {
        isOpen = false;
        turn -= dt * Speed * DoorOpen::kTurnPerSpeed;
        if (turn < 0) {
            turn = 0;
            isClose = true;
        }
    }
    // Each leaf keeps its own start and turns about its own axis, the left one way and the right the other.
    Vec3 axis{};
    axis[m] = 1;
    // With the turn on the right of the product, it is applied in the leaf's own frame, before its
    // starting rotation.
    if (DoorLTrm) DoorLTrm->SetLocalRotation(RotateOriginalL * glm::angleAxis(glm::radians(turn), axis));
    if (DoorRTrm) DoorRTrm->SetLocalRotation(RotateOriginalR * glm::angleAxis(glm::radians(-turn), axis));
}

}  // namespace kiramo
