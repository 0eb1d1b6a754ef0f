/*
 * Flies a saucer between random points and makes it more aggressive as its health drops. OnFrame
 * checks for death first, then the decision timer, then moves and turns the body while the mode is
 * a flying one. StepAttackStage reads the health in flight to set the speed and wake the turret,
 * with isAttackMode remembering the stage reached. Death switches off the turrets and the
 * component itself, and the fall follows through RigidbodyON.
 */
#include "world/events/ufo_ai.h"

#include "core/hub/system_manager.h"
#include "platform/character/health.h"
#include "platform/character/weapons/turret.h"
#include "platform/math/random.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void UFO_AI::OnWake() {
    TimeOri = static_cast<float>(Random().Int(0, 10));
    if (!m_Health) m_Health = Object().Get<Health>();
    if (!m_Rigidbody) m_Rigidbody = Object().Get<PhysicsBody>();
    if (!m_SimpleTurret) m_SimpleTurret = Object().Get<Turret>();
}

// Undoes the frozen state, health and flags that death changed, but does not switch the component
// back on.
void UFO_AI::Reset() {
    if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::All);
    if (m_Health) m_Health->Refill();
    isDie = false;
    isAttackMode = 0;
}

void UFO_AI::RigidbodyON() {
    if (!m_Rigidbody) return;
    m_Rigidbody->SetFrozen(Freeze::None);
    m_Rigidbody->SetUsesGravity(true);
    m_Rigidbody->SetKinematic(false);
}

void UFO_AI::Decide() {
    NewMoveMode = FlightModes::Decide(isMoveMode, Random());
    // Landing draws from the same points as the other flying modes, and without a manager the old
    // goal is kept.
    if (FlightModes::Flying(NewMoveMode) && UFOManager::Instance)
        GotoPos = FlightModes::PickPoint(UFOManager::Instance->UFO_RandomPoint, Random());
    if (NewMoveMode != MoveMode::None) {
        isMoveMode = NewMoveMode;
        NewMoveMode = MoveMode::None;
    }
}

void UFO_AI::StepAttackStage(float health) {
    // The first stage whose limit lies above the health wins, so the order of the table matters:
    // with limits of 20 and then 50, a health of 10 takes the 20 stage.
    for (const Stage& stage : kStages) {
        if (health >= stage.health) continue;
        speed = stage.speed;
        // The turret's turn rate changes only on the step up from the stage before, while the
        // speed is set on every call.
        if (isAttackMode == stage.from) {
            isAttackMode = stage.from + 1;
            if (m_SimpleTurret) m_SimpleTurret->degreesPerSecond = stage.turretTurn;
        }
        return;
    }
    // Reached only when no stage matched. The test for 0 makes the waking happen once, and the
    // target is set before the turret is switched on.
    if (health < kTurretWakes && isAttackMode == 0) {
        isAttackMode = 1;
        const Ref<SystemManager>& hub = SystemManager::Instance;
        if (m_SimpleTurret && hub && hub->m_Character) {
            m_SimpleTurret->target = hub->m_Character->transform;
            m_SimpleTurret->SetEnabled(true);
        }
    }
}

void UFO_AI::OnFrame() {
    if (m_Health && m_Health->CurrentHealth() <= 0) {
        if (!isDie) {
            isDie = true;
            CallLater("RigidbodyON", kFallAfter, [this] { RigidbodyON(); });
        }
        if (m_SimpleTurret) m_SimpleTurret->SetEnabled(false);
        if (m_SimpleTurret2) m_SimpleTurret2->SetEnabled(false);
        SetEnabled(false);
        return;
    }

    CntTime += Clock::Delta();
    if (CntTime + TimeOri > kDecisionSeconds) {
        CntTime = 0;
        Decide();
    }
    if (!FlightModes::Flying(isMoveMode)) return;

    // Health is looked at only in flight, so a saucer hit at rest changes stage once it flies
    // again.
    if (m_Health) StepAttackStage(m_Health->CurrentHealth());
    Transform& self = GetTransform();
    if (GotoPos) {
        const Vec3 way = GotoPos->Position() - self.Position();
        const float distance = glm::length(way);
        const float step = speed * Clock::Delta();
        // Moves at an even speed and settles exactly on the point when it is within one step: with
        // a step of 0.5, a distance of 0.3 is closed at once. This also keeps a distance of zero
        // out of the division.
        self.SetPosition(distance <= step ? GotoPos->Position() : self.Position() + way / distance * step);
    }
    const Vec3 angles = ToEuler(self.Rotation());
    // The turn is a fixed amount for each frame, not scaled by the time passed, and goes on even
    // without a goal.
    self.SetRotation(FromEuler(angles.x, angles.y + kTurnPerFrame, angles.z));
    if (!GotoPos) return;
    const Vec3 left = GotoPos->Position() - self.Position();
    if (glm::dot(left, left) < kArrivedSquared) {
        if (isMoveMode == MoveMode::Landing)
            isMoveMode = MoveMode::Stop;
        else if (isMoveMode == MoveMode::TakeOff)
            isMoveMode = MoveMode::Fly;
    }
}

}  // namespace kiramo
