/*
 * Plays a one-goal ball match: OodamaManager holds the score and places the players, while
 * OodamaReferee decides when a match begins and ends. OodamaStartTrigger calls StartMatch(), which
 * clears the old score, opens the goals and calls GameStart(). SoccerGoalTrigger reports to
 * Goal(), which sets Goaled; the referee's OnFrame() reads that flag, announces the result and
 * lets EndMatch() run after kScoreSeconds. The two find each other through their static Instance
 * fields. OodamaBall works apart from the score and turns contact with moving characters into
 * pushes.
 */
#include "world/minigames/oodama_manager.h"

#include <fmt/format.h>

#include "core/hub/system_manager.h"
#include "core/text/localize.h"
#include "platform/character/character_mover.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "world/minigames/course_box.h"

namespace kiramo {

namespace {
void Switch(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string Word(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindKey(key) : std::string(key);
}

void ShowScorePanel(bool on) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (hub) Switch(hub->m_CanvasScore, on);
}
}  // namespace

// The manager.

void OodamaManager::OnWake() {
    Instance = *this;
}

void OodamaManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void OodamaManager::OnFrame() {
    Vec3 player;
    if (!Minigames::PlayerPosition(player) || !Minigames::InCourseBox(player)) return;
    // Checked stays at -1 in this class, so this runs on every frame in the box and undoes the
    // switching off in GameStart(). That is why OodamaStartTrigger has to ask InMatch().
    if (Checked < 0) Refresh();
}

std::string OodamaManager::ScoreText() const {
    return fmt::format("{} - {}", scoreA, scoreB);
}

void OodamaManager::Goal(int AB) {
    if (Goaled) return;
    // 1 scores for B and 0 for A; another value scores for neither, yet still sets Goaled below.
    if (AB == 1)
        ++scoreB;
    else if (AB == 0)
        ++scoreA;
    if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->m_CanvasScoreText)
        hub->m_CanvasScoreText->text = ScoreText();
    // Set before anyone is moved, so a goal trigger touched during the placing cannot score again.
    Goaled = true;
    Minigames::PlaceAtStartPoints(kClassGrade, kClassRoom, StartPoint);
}

void OodamaManager::GameStart() {
    Switch(StartTrigger, false);
    Minigames::PlaceAtStartPoints(kClassGrade, kClassRoom, StartPoint);
    ShowScorePanel(true);
}

void OodamaManager::RestartAfterGoal() {
    Minigames::PlaceAtStartPoints(kClassGrade, kClassRoom, StartPoint);
}

void OodamaManager::End() {
    ResetObj();
    Object().SetActive(false);
}

void OodamaManager::Hide() {
    ResetObj();
}

void OodamaManager::ResetObj() {
    scoreA = 0;
    scoreB = 0;
    Goaled = false;
    Checked = -1;
}

void OodamaManager::Refresh() {
    Switch(StartTrigger, true);
}

void SoccerGoalTrigger::OnTriggerEnter(const Collider& other) {
    if (other.Object().tag != "Player" && other.Object().tag != "Character 1") return;
    // The enum values A = 0 and B = 1 are the side numbers that Goal() expects, so they must stay
    // in step.
    if (const Ref<OodamaManager> game = OodamaManager::Instance) game->Goal(static_cast<int>(goal));
}

// The matches.

void OodamaReferee::OnWake() {
    Instance = *this;
}

void OodamaReferee::OnFirstFrame() {
    // A match that began before this first frame keeps its goals open.
    if (!inMatch_)
        for (const Ref<SceneObject>& goal : Goals) Switch(goal, false);
}

void OodamaReferee::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void OodamaReferee::StartMatch() {
    const Ref<OodamaManager> game = OodamaManager::Instance;
    if (inMatch_ || !game) return;
    inMatch_ = true;
    decided_ = false;
    matchSeconds_ = 0;
    // Goaled has to be cleared before the next OnFrame(), or the last match's goal would decide
    // this one at once.
    game->ResetObj();
    BallBack();
    for (const Ref<SceneObject>& goal : Goals) Switch(goal, true);
    // This moves the player to StartPoint entry 0, which must lie inside the course box, or the
    // next OnFrame() ends the match.
    game->GameStart();
    if (const Ref<SystemManager> hub = SystemManager::Instance) {
        // ResetObj() clears the numbers but not the label, so the panel would still show the last
        // result without this.
        if (hub->m_CanvasScoreText) hub->m_CanvasScoreText->text = game->ScoreText();
        hub->MessageAdd(Word("OodamaKickOff"));
    }
}

void OodamaReferee::EndMatch() {
    // Drops the delayed call when the match ends early. If the player left 1 s after a goal and
    // started again at once, the old call would end the new match 3 s in.
    CancelCalls("EndMatch");
    if (!inMatch_) return;
    inMatch_ = false;
    decided_ = false;
    ShowScorePanel(false);
    for (const Ref<SceneObject>& goal : Goals) Switch(goal, false);
    if (const Ref<OodamaManager> game = OodamaManager::Instance) game->Hide();
    BallBack();
}

void OodamaReferee::OnFrame() {
    const Ref<OodamaManager> game = OodamaManager::Instance;
    if (!inMatch_ || !game) return;
    Vec3 player;
    // Tested before decided_, so leaving the ground also cuts short the seconds in which the
    // result is shown.
    if (!Minigames::PlayerPosition(player) || !Minigames::InCourseBox(player)) return EndMatch();
    if (decided_) return;
    // Looked at before the clock, so a goal seen on the frame when time would run out still counts
    // as a goal.
    if (game->Goaled) {
        decided_ = true;
        if (const Ref<SystemManager> hub = SystemManager::Instance) hub->MessageAdd(Word("OodamaGoal"));
        CallLater("EndMatch", kScoreSeconds, [this] { EndMatch(); });
        return;
    }
    matchSeconds_ += Clock::Delta();
    if (matchSeconds_ >= game->TimeLimit) {
        decided_ = true;
        if (const Ref<SystemManager> hub = SystemManager::Instance) hub->MessageAdd(Word("OodamaTimeUp"));
        CallLater("EndMatch", kScoreSeconds, [this] { EndMatch(); });
    }
}

void OodamaReferee::BallBack() {
    const Ref<OodamaManager> game = OodamaManager::Instance;
    if (!game || !game->Ball || !BallHome) return;
    game->Ball->transform.SetPose(BallHome->Position(), BallHome->Rotation());
    if (const Ref<PhysicsBody> body = game->Ball->Get<PhysicsBody>()) {
        // Without this the ball would roll away from its home with the speed it had.
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

void OodamaStartTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag != "Player") return;
    if (const Ref<OodamaReferee> referee = OodamaReferee::Instance; referee && !referee->InMatch())
        referee->StartMatch();
}

// The ball.

Vec3 OodamaBall::ShoveFor(const Vec3& from, const Vec3& ball, const Vec3& velocity) const {
    Vec3 away = ball - from;
    away.y = 0;
    // Less than a millimetre apart on the ground there is no direction to push in, and normalizing
    // would divide by almost zero.
    if (glm::dot(away, away) < 1e-6f) return {};
    away = glm::normalize(away);
    // A body moving away counts as standing: it gives the base push and never pulls.
    const float toward = std::max(0.0f, glm::dot(Vec3{velocity.x, 0, velocity.z}, away));
    // At 3 m/s straight toward the ball the impulse is 1.5 + 1.6 × 3 = 6.3 along the ground and
    // 0.45 upward; a standing body gives 1.5 and no lift.
    return (away * (push + pushPerSpeed * toward)) + Vec3{0, 0.15f * toward, 0};
}

void OodamaBall::OnCollisionEnter(const Contact& contact) {
    SceneObject& other = contact.OtherObject();
    const Ref<CharacterMover> mover = other.Get<CharacterMover>();
    const Ref<PhysicsBody> body = Object().Get<PhysicsBody>();
    if (!mover || !body) return;
    body->ApplyForce(ShoveFor(other.transform.Position(), GetTransform().Position(), mover->Velocity()), Push::Impulse);
}

}  // namespace kiramo

namespace kiramo {

void OodamaBall::OnCollisionStay(const Contact& contact) {
    SceneObject& other = contact.OtherObject();
    const Ref<CharacterMover> mover = other.Get<CharacterMover>();
    const Ref<PhysicsBody> body = Object().Get<PhysicsBody>();
    if (!mover || !body) return;
    Vec3 away = GetTransform().Position() - other.transform.Position();
    away.y = 0;
    if (glm::dot(away, away) < 1e-6f) return;
    away = glm::normalize(away);
    const Vec3 pushed = mover->Velocity();
    const float toward = glm::dot(Vec3{pushed.x, 0, pushed.z}, away);
    const float rolling = glm::dot(body->Velocity(), away);
    // A ball that is already fast enough, or a body not moving toward it, is left alone, so this
    // never slows the ball.
    if (toward <= 0 || rolling >= toward * rollAhead) return;
    // Adds just the missing speed: a body at 2 m/s wants 2.3, so a ball rolling at 1 gains 1.3.
    // Its sideways and vertical speed stay as they are.
    body->SetVelocity(body->Velocity() + away * (toward * rollAhead - rolling));
}

}  // namespace kiramo
