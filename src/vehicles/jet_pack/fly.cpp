/*
 * Lets a character fly on a jet pack by acting on its body, its pack and its flames together.
 * Starting a flight clears the abilities that would compete, lets go of gravity and begins
 * unfolding the pack; stopping undoes this in turn. In between, each call to shape the velocity
 * replaces it outright with the stick's level motion plus any climb, then passes the resulting
 * step on to choose low or long flames.
 */
#include "vehicles/jet_pack/fly.h"

#include <algorithm>
#include <cmath>

#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/crouch_ability.h"
#include "platform/character/abilities/fall_ability.h"
#include "platform/character/abilities/jump_ability.h"
#include "platform/character/abilities/zoom_ability.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/events.h"
#include "platform/scene/scene_object.h"
#include "vehicles/jet_pack/jet_pack_fire.h"
#include "vehicles/jet_pack/jet_pack_open_close.h"

namespace kiramo {

namespace {
/// Raised by the flying motion as the body leaves the ground.
constexpr Event<> kOnAnimatorStartFly{"OnAnimatorStartFly"};
}  // namespace

// Fills only the references that are still empty, so a pack bound beforehand is kept. Inactive
// children are searched too, because the flames switch their own object off on its first frame.
void Fly::OnWake() {
    if (!m_JetPack) m_JetPack = Object().GetInChildren<JetPackOpenClose>(Search::IncludeInactive);
    if (!m_JetPackFire) m_JetPackFire = Object().GetInChildren<JetPackFire>(Search::IncludeInactive);
    if (!jetpackTrm && m_JetPack) jetpackTrm = m_JetPack->GetTransform();
    if (!cAI) cAI = Object().Get<CharacterAI>();
}

void Fly::SetJetPack(JetPackFire& jpfire, JetPackOpenClose& jpopen) {
    m_JetPackFire = jpfire;
    m_JetPack = jpopen;
    jetpackTrm = jpopen.GetTransform();
}

std::string_view Fly::StateFor(AnimationLayer layer) const {
    return layer == AnimationLayer::Base || layer == AnimationLayer::UpperBody ? kFlyState : std::string_view{};
}

void Fly::Started() {
    CharacterMover& mover = Mover();
    for (const Ref<CharacterAbility>& other : std::initializer_list<Ref<CharacterAbility>>{
             mover.Ability<CrouchAbility>(), mover.Ability<JumpAbility>(), mover.Ability<FallAbility>()})
        if (other && other->IsActive()) mover.TryStopAbility(*other, true);
    m_Flying = true;
    b_inuse = true;
    mover.SetUsesGravity(false);
    Listen(Object(), kOnAnimatorStartFly, *this, [this] { OnAnimatorStartFly(); });

    // With a pack that unfolds, the flames are not lit here: JetPackOpenClose lights them once it
    // is open. Only a body without one lights them at once.
    if (m_JetPack) {
        m_JetPack->OpenStart();
    } else if (m_JetPackFire) {
        m_JetPackFire->AnimeStart();
    }

    if (const Ref<SystemManager> hub = SystemManager::Instance) {
        hub->CameraStateReset();
        // No looking down a scope while flying.
        if (const Ref<ZoomAbility> zoom = mover.Ability<ZoomAbility>(); zoom && zoom->IsActive())
            mover.TryStopAbility(*zoom, true);
        // Without a hub the flag stays false, so the hint waits for a later flight instead of
        // being lost.
        if (!Flied) {
            Flied = true;
            hub->MessageAdd(Localize::Instance()->FindKey(kClimbHintKey));
        }
    }
    if (cAI) cAI->UseGravity = false;
}

void Fly::OnAnimatorStartFly() {
    // The take-off does not sink.
    PhysicsBody& body = Mover().Body();
    const Vec3 velocity = body.Velocity();
    if (velocity.y < 0) body.SetVelocity({velocity.x, 0, velocity.z});
}

Vec3 Fly::Steering() const {
    const CharacterMover& mover = Mover();
    const Ref<CharacterPlayerInput> input = Object().Get<CharacterPlayerInput>();
    // The input is divided by the full speed for this body's size: at a run speed of 4 and size 1,
    // an input 2 long becomes 0.5, half of `m_FlySpeed`.
    const float fullStick = (input ? input->runSpeed : mover.maxSpeed) * mover.Size();
    Vec3 wish = GetTransform().DirectionToWorld(mover.RelativeInput()) / fullStick;
    // Height is dropped before the length is measured, so only `JumpON` can climb, and a diagonal
    // push is no faster than a straight one.
    wish.y = 0;
    if (const float length = glm::length(wish); length > 1) wish /= length;
    return wish;
}

void Fly::ShapeVelocity(Vec3& velocity) {
    const float step = Clock::Delta();
    const Vec3 level = Steering() * m_FlySpeed;
    const float climb = JumpON ? kClimbPerStep : 0;
    // The climb is a distance for each step, so it is divided by the step's time to become a
    // speed: 0.05 m in 0.02 s is 2.5 m/s. The step must not be 0.
    velocity = {level.x, climb / step, level.z};
    lastStep_ = {level.x * step, climb, level.z * step};
    StepFlames(lastStep_);
}

void Fly::StepFlames(const Vec3& step) {
    if (!m_JetPackFire) return;
    // A pack that has folded away while the flames died unfolds again; one already unfolding is left to it.
    if (m_JetPack && m_JetPack->GetTransform().LocalScale().x == 0 && !m_JetPack->Open) m_JetPack->OpenStart();
    // At speed 3 and a 0.02 s step, a full stick moves 0.06 m and burns long, while a tenth of it
    // moves 0.006 m and counts as hovering. A climb of 0.05 m burns long as well.
    const bool hovering =
        std::abs(step.x) < kHoverStep && std::abs(step.y) < kHoverStep && std::abs(step.z) < kHoverStep;
    if (hovering) {
        if (m_JetPackFire->state != JetPackFire::state_Weak) m_JetPackFire->AnimeWeekLoop();
    } else if (m_JetPackFire->state != JetPackFire::state_Strong) {
        m_JetPackFire->AnimeStrongLoop();
    }
}

void Fly::Stopped() {
    m_Flying = false;
    Mover().SetUsesGravity(true);
    if (cAI) cAI->UseGravity = true;
    StopListening(Object(), kOnAnimatorStartFly, *this);
    // Cleared so that a climb held at the end of this flight does not carry into the next.
    JumpON = false;
    // A pack still unfolding stops unfolding, or it would light the flames once open and leave them burning.
    if (m_JetPack && m_JetPack->Open) m_JetPack->CloseStart();
    if (m_JetPackFire) m_JetPackFire->AnimeStop();
    b_inuse = false;
}

}  // namespace kiramo
