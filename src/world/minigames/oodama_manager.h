#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace kiramo {

/// Big-ball soccer on the sports ground: two goals, and the score "A - B" on the HUD's score panel. While the
/// controlled character is on the ground the start trigger stands ready. The first goal counts, shows the score and
/// puts everyone back on the start points; later ones count for nothing until the game is reset.
class OodamaManager : public Component {
public:
    static inline Ref<OodamaManager> Instance;

    /// The students who play: class 2-2.
    static constexpr int kClassGrade = 2, kClassRoom = 2;

    Ref<SceneObject> StartTrigger;
    /// Entry 0 the player's start place, entries 1 and up the students'.
    std::vector<Ref<SceneObject>> StartPoint;
    int scoreA = 0, scoreB = 0;
    /// A goal has been scored: further goals do not count until the game is reset.
    bool Goaled = false;
    /// The game's phase; only ever -1 here.
    int Checked = -1;
    /// Kept for the scene: the ball, and what the course keeps too.
    Ref<SceneObject> Ball;
    std::vector<Ref<Transform>> BombPoint;
    Ref<SceneObject> Bomb;
    std::vector<Ref<SceneObject>> Jirai;
    float TimeLimit = 180;

    /// Side `AB` (0 A, 1 B) scores, unless a goal has been scored already.
    void Goal(int AB);
    /// The start trigger off, everyone on the start points, the score panel on.
    void GameStart();
    /// Everyone on the start points again; a goal scored stays scored.
    void RestartAfterGoal();
    /// Resets the score and switches the manager off for good.
    void End();
    void Hide();
    void ResetObj();
    /// The start trigger on.
    void Refresh();
    /// The score line as the HUD shows it.
    std::string ScoreText() const;

    void OnWake() override;
    void OnDestroy() override;
    void OnFrame() override;
};

/// A goal of the ball game: a player or a friendly character coming into it scores for its side.
class SoccerGoalTrigger : public Component {
public:
    enum class GoalAB { A = 0, B = 1 };
    GoalAB goal = GoalAB::A;

    void OnTriggerEnter(const Collider& other) override;
};

/// Runs the ball game as matches, beside the OodamaManager: a match starts from the start trigger, ends a few seconds
/// after its goal, at the time limit, or as soon as the controlled character leaves the ground, and then the score
/// panel goes, the score is reset (Hide) and the ball goes back to the middle. The goals are open only during a match,
/// so that nobody scores by walking through one on another day. The start trigger, which the manager switches on
/// every frame, is not heard during a match.
class OodamaReferee : public Component {
public:
    static inline Ref<OodamaReferee> Instance;

    /// How long the score of a decided match stays.
    static constexpr float kScoreSeconds = 4;

    /// Where the ball waits for a match.
    Ref<Transform> BallHome;
    /// The goals' triggers, switched on for a match.
    std::vector<Ref<SceneObject>> Goals;

    bool InMatch() const { return inMatch_; }
    float MatchSeconds() const { return matchSeconds_; }
    void StartMatch();
    void EndMatch();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    void BallBack();

    bool inMatch_ = false;
    bool decided_ = false;
    float matchSeconds_ = 0;
};

/// The ball game's start: a player who steps onto it starts a match, unless one is on.
class OodamaStartTrigger : public Component {
public:
    void OnTriggerEnter(const Collider& other) override;
};

/// The big ball: a body that walks into it gives it a shove the way it was going, harder the faster it came, and one
/// that keeps pushing rolls it along a little ahead of itself.
class OodamaBall : public Component {
public:
    /// Newton seconds of a touch from a standing body, and more for each metre a second it comes at.
    float push = 1.5f, pushPerSpeed = 1.6f;
    /// A pushed ball rolls away at least this much faster than the body behind it.
    float rollAhead = 1.15f;

    /// The shove that a body moving at `velocity` toward the ball from `from` gives it at `ball`.
    Vec3 ShoveFor(const Vec3& from, const Vec3& ball, const Vec3& velocity) const;

    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact& contact) override;
};

}  // namespace kiramo
