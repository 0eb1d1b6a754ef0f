#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

class CharacterStatus;

/// Remembers which follow-up question is open on the town's question panel, and whom and what it concerns, and once
/// the answer is in, applies it: a talk answer's reply, face and liking, a gift of money, a revival, a paid errand or
/// the start of a quest. It is switched on while a question waits, and switches itself off once it has handled one
/// answer (0 or more in the hub's choice field); the talk menu switches it off as it opens, so that the menu's own
/// number is never taken for an answer.
class SentakuManager : public Component {
public:
    /// What the open question is about. Stored in no file, but keep the numbers.
    enum class Sentaku : int {
        None = 0,                    ///< No effect of its own: a clerk's order question.
        CarPartTimeJob = 1,          ///< Mind the shop for money.
        Talk1 = 2,                   ///< The five talk answers.
        SpeedUpDown = 3,             ///< A ride's speed, up or down.
        NekogamiFukkatu = 4,         ///< Revive the fallen for 5000.
        SenninRokuMochiCollect = 5,  ///< Start the collecting quest.
    };

    static inline Ref<SentakuManager> Instance;

    Sentaku sentaku = Sentaku::None;
    Ref<SceneObject> EventChara;  ///< The character the question concerns.
    Ref<SceneObject> EventObj;    ///< The object it concerns.

    /// What a revival costs.
    static constexpr int kRevivalPrice = 5000;
    /// What minding the shop pays.
    static constexpr int kPartTimePay = 1500;
    /// How far a reply is heard, and how long it stays.
    static constexpr float kReplyHearing = 5, kReplySeconds = 15;
    /// How long a smile of thanks stays.
    static constexpr float kSmileSeconds = 30;
    /// How long a giver stands still.
    static constexpr float kGiveWaitSeconds = 3;

    /// Opens the question panel with `sentakusi` as the answers, for `gobj` when given.
    void ShowSentaku(Sentaku sentakuType, const std::string& title, const std::vector<std::string>& sentakusi,
                     Ref<SceneObject> gobj = {});
    /// Gives the controls back.
    void SentakuClose();
    /// Every playable character that is down gets up again where it started. Called by name after a revival.
    void RespawnAllInvoke();
    /// The collecting quest's notice. Called by name as the quest starts.
    void EventNoticeSenninInvoke();

    /// The effect of talk answer `answer` (1 and up) on `partner`: its reply, face and the liking both ways.
    void TalkAnswer(SceneObject& partner, int answer);
    /// What the partner gives when asked for money: about its mood plus its liking, never more than it has (100
    /// when it has nothing).
    static int GiftOfMoney(int money, int mood, int like);

    void OnWake() override;
    void OnFrame() override;

private:
    void Say(SceneObject& speaker, const std::string& key);
    void Revival(int answer);
    void PartTimeJob(int answer);
    void MochiQuest(int answer);
    /// The ride whose speed switch asked: 1 a step faster, 2 a step slower.
    void RideSpeed(int answer);
    void GiveMoney(SceneObject& partner, CharacterStatus& giver, CharacterStatus& player);
};

}  // namespace kiramo
