#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

class CharacterStatus;
class ItemSub;
class Label;

/// The talk menu, on the menu's own object: nine commands for the player's talk partner (the controlled character's
/// `GiveChara`) and an extra button whose label the partner supplies. The hub opens it (SystemManager::ShowTalk); a
/// button stores its number in the hub's choice field; in the same frame the hub lets go of the panel and then this
/// component acts on the number once, hides the menu and gives the controls back, unless the command opened a
/// follow-up panel that will.
///
/// Every line is a key of the chat table, said at hearing distance 4 for 15 s. "Liking" is the partner's liking of
/// the controlled character.
class TalkManager : public Component {
public:
    static inline Ref<TalkManager> Instance;

    /// The command numbers the menu's buttons store.
    enum Command : int {
        kClose = 0,
        kHello = 1,
        kComeon = 2,
        kGive = 3,
        kApologize = 4,
        kWait = 5,
        kTalk = 6,
        kKiss = 7,
        kStatus = 8,
        kOther = 9,
    };

    Ref<CharacterStatus> m_CharacterStatus;  ///< The player's, taken at each choice.
    Ref<SceneObject> g_chara;                ///< The partner.
    Ref<CharacterStatus> g_Status;
    Ref<SceneObject> OtherButton;  ///< The extra button.
    Ref<Label> OtherText;
    /// A command has opened a follow-up panel, which gives the controls back in its turn.
    bool NextSentaku = false;
    /// The answers the Talk command offered, as shown.
    std::vector<std::string> TalkList;

    static constexpr std::array<std::string_view, 5> TalkCompliment{"綺麗だね。", "頭いいよね。", "センスいいね。",
                                                                    "今日の髪型良いね。", "思いやりがあるよね。"};
    static constexpr std::array<std::string_view, 5> TalkBelittle{"お前バカだろ。", "ブサイクだね。", "デブだね。",
                                                                  "気持ち悪いよ。", "あっち行けよ。"};
    static constexpr std::string_view TalkGivemeMoney = "お金ちょうだい。";
    /// Never offered by the menu; the answers still know it.
    static constexpr std::string_view TalkConfess = "付き合わない？";

    /// How far the menu's lines are heard, and how long they stay.
    static constexpr float kHearing = 4, kLineSeconds = 15;
    /// How long the player's controls stay locked after a greeting and after a kiss, in seconds of scaled time.
    static constexpr float kGreetLockSeconds = 3, kKissLockSeconds = 5;
    /// How long the partner's brain stands still.
    static constexpr float kGreetWaitSeconds = 3, kKissWaitSeconds = 5;
    /// The liking from which the partner goes along with a request, and from which it accepts a kiss.
    static constexpr int kLikeAgrees = 10, kLikeKiss = 70, kLikeWhenClose = 21, kLikeNoThanks = 1;
    /// How far apart two stand for a kiss: both girls, both boys, and any other pair.
    static constexpr float kKissGapGirls = 0.34f, kKissGapBoys = 0.45f, kKissGapMixed = 0.39f;
    static constexpr int kHealPrice = 3000;

    /// Puts `str` on the extra button and shows it.
    void SetOther(const std::string& str);
    /// Empties the extra button's label and hides it.
    void HideOther();
    /// Gives the controls back: the follow camera, the touch controls, gameplay input and time.
    void SentakuClose();
    /// Ends the player's input lock after a greeting or a kiss. Called by name, later; it fires with the menu hidden.
    void OnAllowGameplayInputTPC();
    /// The hand-over gesture: `g_CharaStatus` gives to the player, `m_CharaStatus` turns to it.
    void GiveAnime(CharacterStatus& m_CharaStatus, CharacterStatus& g_CharaStatus);
    /// Kept for the item menu; it does nothing.
    void UpdateSentakusiCanvas(const std::vector<Ref<ItemSub>>& isubs);

    void Hello();
    void Comeon();
    void Give();
    void Apologize();
    void Wait();
    void Talk();
    void Kiss();
    void Status();
    void Other();

    /// The gap between the two bodies of a kiss.
    static float KissGap(int partnerSex, int playerSex);

    void OnWake() override;
    void OnFrame() override;

private:
    void RunCommand(int command);
    int Like() const;
    void Say(const std::string& key, float seconds = kLineSeconds);
    void LockPlayerInput(float seconds);
    void LookAtEachOther();
};

/// A zone before a shop counter: a player standing in it talks to the clerk behind the counter.
class TalkAreaTrigger : public Component {
public:
    Ref<SceneObject> TCharacter;  ///< The clerk.
    /// How long the talk partner holds while the player stands in the zone, in the hub's hold time.
    static constexpr float kHold = 20;

    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
