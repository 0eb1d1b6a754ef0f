/*
 * Runs one moth as a small state machine. A timer in OnFrame calls Decide, which picks a mode and
 * a target point; OnFrame then eases the body toward that point, beats the wings and changes the
 * mode on arrival. Health at zero overrides all of this and leads to the delayed fall. The target
 * points come from the GaAI_GotoPoints instance, whose show also calls Reset on the copies it
 * takes from the pool.
 */
#include "world/events/moth.h"

#include "platform/character/health.h"
#include "platform/math/random.h"
#include "platform/physics/physics_body.h"
#include "platform/render/model.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "world/events/moth_swarm.h"

namespace kiramo {

void GaAI_Conveni::OnWake() {
    FindParts();
    // The head start counts toward every wait, not just the first: with 3 drawn, a decision comes
    // a little over 2 seconds after the last one.
    TimeOri = static_cast<float>(Random().Int(0, 10));
}

void GaAI_Conveni::OnFirstFrame() {
    // Parts given after it woke are looked up now.
    FindParts();
}

void GaAI_Conveni::FindParts() {
    // Only empty references are filled, so parts that are already set survive the repeated calls.
    if (!m_SkinnedMeshRendererWing && WingObj) m_SkinnedMeshRendererWing = WingObj->Get<Model>();
    if (!m_SkinnedMeshRendererLeg && LegObj) m_SkinnedMeshRendererLeg = LegObj->Get<Model>();
    if (!m_Health) m_Health = Object().Get<Health>();
    if (!m_Rigidbody) m_Rigidbody = Object().Get<PhysicsBody>();
}

void GaAI_Conveni::Reset() {
    FindParts();
    if (m_Rigidbody) m_Rigidbody->SetFrozen(Freeze::All);
    if (m_Health) m_Health->Refill();
    isDie = false;
}

void GaAI_Conveni::RigidbodyON() {
    if (!m_Rigidbody) return;
    m_Rigidbody->SetFrozen(Freeze::None);
    m_Rigidbody->SetUsesGravity(true);
    m_Rigidbody->SetKinematic(false);
}

void GaAI_Conveni::Damage(float amount, const Vec3& /*position*/, const Vec3& /*force*/,
                          Ref<SceneObject> /*attacker*/) {
    if (!m_Health || !m_Rigidbody || m_Health->CurrentHealth() - amount > 0) return;
    m_Rigidbody->SetUsesGravity(true);
    m_Rigidbody->SetKinematic(false);
}

void GaAI_Conveni::Flap(float rate, float seconds) {
    WingAnime += (WingAnimeOpen ? rate : -rate) * seconds;
    // Overshoot is cut off before the beat turns: at 96, a rate of 500 over 0.02 seconds gives
    // 106, which becomes 100, and the next call closes the wings.
    if (WingAnime > 100) {
        WingAnime = 100;
        WingAnimeOpen = false;
    } else if (WingAnime < 0) {
        WingAnime = 0;
        WingAnimeOpen = true;
    }
    if (m_SkinnedMeshRendererWing && m_SkinnedMeshRendererWing->ShapeCount() > 0)
        m_SkinnedMeshRendererWing->SetShapeWeight(0, WingAnime);
}

void GaAI_Conveni::SetLegs(float weight) {
    if (m_SkinnedMeshRendererLeg && m_SkinnedMeshRendererLeg->ShapeCount() > 0)
        m_SkinnedMeshRendererLeg->SetShapeWeight(0, weight);
}

void GaAI_Conveni::Decide() {
    NewMoveMode = FlightModes::Decide(isMoveMode, Random());
    const Ref<GaAI_GotoPoints>& swarm = GaAI_GotoPoints::Instance;
    if (swarm && (NewMoveMode == MoveMode::Fly || NewMoveMode == MoveMode::TakeOff)) {
        GotoPos = FlightModes::PickPoint(swarm->PosTen, Random());
    } else if (swarm && NewMoveMode == MoveMode::Landing) {
        // The wall is drawn first and the point second, so a wall with many points is no likelier
        // than one with few.
        const std::vector<Ref<Transform>>* walls[] = {&swarm->PosKabe1, &swarm->PosKabe2, &swarm->PosKabe3};
        GotoPos = FlightModes::PickPoint(*walls[Random().Int(0, 3)], Random());
    }
    if (NewMoveMode != MoveMode::None) {
        isMoveMode = NewMoveMode;
        NewMoveMode = MoveMode::None;
    }
}

// GotoPos must be set; OnFrame calls this only inside its own check for it.
void GaAI_Conveni::Land() {
    // On the wall: the point's pitch and roll, the heading it came in on. A point that gives no pitch leaves it
    // lying at any angle.
    const Vec3 point = ToEuler(GotoPos->LocalRotation());
    const float pitch = point.x != 0 ? point.x : static_cast<float>(Random().Int(0, 180));
    const float yaw = ToEuler(GetTransform().Rotation()).y;
    GetTransform().SetRotation(FromEuler(pitch, yaw, point.z));
}

void GaAI_Conveni::OnFrame() {
    const float seconds = Clock::Delta();
    if (m_Health && m_Health->CurrentHealth() <= 0) {
        // Health stays at zero on the following frames, so this flag keeps the fall from being
        // scheduled again until Reset clears it.
        if (!isDie) {
            isDie = true;
            CallLater("RigidbodyON", kFallAfter, [this] { RigidbodyON(); });
            if (m_Rigidbody) m_Rigidbody->SetAngularVelocity({0, kDyingSpin, 0});
        }
        Flap(kDyingFlap, seconds);
        SetLegs(kLegsDrawnIn);
        return;
    }

    CntTime += seconds;
    if (CntTime + TimeOri > kDecisionSeconds) {
        CntTime = 0;
        Decide();
    }

    if (FlightModes::Flying(isMoveMode) && GotoPos) {
        Transform& self = GetTransform();
        const Vec3 target = GotoPos->Position();
        const Vec3 way = target - self.Position();
        if (glm::dot(way, way) > 0) self.SetRotation(Facing(Normalized(way)));
        // The step is a share of what is left, so the moth slows as it nears: from 10 away at
        // speed 1, a frame of 0.02 seconds covers 0.2 and the next 0.196. The cap at 1 keeps a
        // long frame from overshooting.
        self.SetPosition(Lerp(self.Position(), target, std::min(speed * seconds, 1.0f)));
        Flap(kFlyingFlap, seconds);
        SetLegs(kLegsDrawnIn);
        const Vec3 left = target - self.Position();
        // Easing only creeps up on the point, so arrival means within about 0.22 of it, the square
        // root of 0.05.
        if (glm::dot(left, left) < kArrivedSquared) {
            if (isMoveMode == MoveMode::Landing) {
                isMoveMode = MoveMode::Stop;
                Land();
            } else if (isMoveMode == MoveMode::TakeOff) {
                isMoveMode = MoveMode::Fly;
                return;
            }
        }
    }
    if (isMoveMode == MoveMode::Stop) {
        // WingAnime is left alone here, so the next flight takes up the beat where it stopped.
        if (m_SkinnedMeshRendererWing && m_SkinnedMeshRendererWing->ShapeCount() > 0)
            m_SkinnedMeshRendererWing->SetShapeWeight(0, kRestingWings);
        SetLegs(0);
    }
}

}  // namespace kiramo
