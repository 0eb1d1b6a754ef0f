#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "characters/controller/damage_visualization.h"
#include "platform/scene/cloning.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace kiramo {

class CharacterAI;
class CharacterStatus;
class ChatChange;
class Collider;
class HeadAim;
class ShopEnterTrigger;

/// A scene-bound event without an argument: a clerk's customer walked out through the shop door.
class EventExitShop : public Component {
public:
    Signal<> event;
    void Invoke() { event.Emit(); }
};

/// A scene-bound event with a number: a seat was taken, or a brain was hurt or knocked out.
class EventSelect : public Component {
public:
    Signal<int> event;
    void Invoke(int num) { event.Emit(num); }
};

/// A scene-bound event with a number: the answer to a clerk's order question.
class EventSentaku : public Component {
public:
    Signal<int> event;
    void Invoke(int num) { event.Emit(num); }
};

/// A character's speech settings, on the body beside its status record and brain: its own lines (greeting, hate
/// line, hit, burning and death lines, the clerk's lines), the flags that say when it speaks, and the one way the rest
/// of the game makes it speak, `Chat`, which shows a line in one of the town's pooled bubbles.
///
/// Every line is a key of one of the text tables, looked up as it is said. The `Chat` operations take text already
/// looked up. Speech is heard only by a player within the hearing distance given to each call.
///
/// The class also keeps the two tables of classroom chatter that the brains read: the small talk between two
/// classmates (`Zatudan`, 47 kinds) and the monologues (`Hitorigoto`, 9).
class ChatEvent : public Component {
public:
    using DamageType = DamageVisualization::DamageType;
    using Lines = Shared<std::vector<std::string>>;

    /// How long a line stays, and how far it is heard, unless a caller says otherwise.
    static constexpr float kChatSeconds = 15;
    static constexpr float kHearing = 4;
    /// A new greeting comes once the cooldown has passed this many seconds; at kAisatuWaitEnd it drops back to 0.
    static constexpr float kAisatuWaitReady = 10;
    static constexpr float kAisatuWaitEnd = 15;
    /// How long the pupils stay small after a hit.
    static constexpr float kHurtEyesSeconds = 30;
    /// A hit lowers the mood by this much.
    static constexpr int kHurtMood = 10;
    /// Those within this distance of a character knocked out hear who did it.
    static constexpr float kDeathAlertRadius = 15;
    /// Said by one who likes the player but has no greeting of its own.
    static constexpr std::string_view kDefaultAisatu = "おはよう。";

    // Lines: keys of the chat table unless said otherwise.
    std::string str_Aisatu;                    ///< The greeting on approach; other code overwrites it for a while.
    std::string str_AisatuBU;                  ///< The greeting as it stood at wake; Reset puts it back.
    std::string str_Thankyou;                  ///< Kept and copied.
    std::string str_SitNearTalk;               ///< Said when the player sits down near this clerk.
    std::string str_NGPlaceNear;               ///< Kept and copied.
    std::string str_HatePlayer = "Get away!";  ///< Said instead of the greeting to a player it dislikes.
    /// Hit lines, keys of the damage table. DeepCopy makes two bodies hold one list, as with the three below.
    Lines str_Damage{std::vector<std::string>{"AUGH!", "Ouch!!", "Gak!!", "Stop it!", "What the hell!?"}};
    /// Burning lines, keys of the damage table: the last one is said.
    Lines str_DamageHot{std::vector<std::string>{"ほあちゃっ！", "あちゃっあちゃっ！！", "ふひっ、燃えてるぅ！"}};
    Lines str_Attack;                                       ///< Kept and copied.
    Lines str_Die{std::vector<std::string>{"Ahhhhhhhh!"}};  ///< Death lines, keys of the death table.
    std::vector<std::string> str_Info{std::string()};       ///< Information lines; the talk menu reads the first.
    std::string str_SentakuTitie;                           ///< The title of the clerk's order question.
    std::vector<std::string> str_Sentaku;                   ///< Its options, keys of the words table.

    // When it speaks.
    bool Like1OverAisatu = false;   ///< Greets only a player whom it likes (1 or more).
    bool ForCatAtSchool = false;    ///< Greets a cat player with a cat greeting of ChatManager.
    bool ForChildAtSchool = false;  ///< Greets a child player with a child greeting of ChatManager.
    bool ForCat = false, ForChild = false, ForTime = false;  ///< Kept and copied; ChatChange's own are read.
    bool ShopMember = false;                                 ///< Serves at a counter.
    bool ComeNearTalk = false;                               ///< Greets on approach.
    bool SitNearTalk = false;                                ///< Speaks when the player sits down near it.
    bool SitNearOrder = false;                               ///< Then asks its order question, inside the sushi shop.

    // What has happened.
    bool isCharacterSitSaw = false;  ///< Has spoken since the player last sat down.
    bool isWaitSentaku = false;      ///< Its order question is open.
    bool isDamaged = false;          ///< Cleared and copied only.
    bool isDied = false;             ///< Silences greetings and sit-near talk until Reset.
    bool isSaw = false;              ///< Has greeted the player since the player last left its greeting trigger.
    bool isOrdered = false;          ///< The player has ordered from it.
    bool AllowAddOrder = false;      ///< The player may order again.

    float ChatOffsetY = 0.22f;  ///< The bubble's height over the head.
    float distance = kHearing;  ///< Copied; every operation passes its own.
    Ref<CharacterStatus> m_CharacterStatus;
    Ref<EventSentaku> m_EventSentaku;    ///< Raised with the answer to the order question.
    Ref<EventExitShop> m_EventExitShop;  ///< Raised when the customer walks out.
    /// The door of a clerk's shop: someone coming in through it is a new customer.
    Ref<ShopEnterTrigger> ShopEnterINPoint;
    float AisatuWait = 0;  ///< The greeting cooldown, in seconds of scaled time; 0 when it is not running.
    Ref<HeadAim> m_LookAtIK;
    std::string TalkOther;  ///< Key of the talk menu's extra button (words table); empty for none.
    Ref<CharacterAI> m_CharacterAI;
    Ref<ChatChange> m_ChatChange;  ///< Greeting overrides; may be absent.
    Ref<Transform> ChatTrm;        ///< When set, the bubble of the longer Chat forms hangs from it.

    /// Shows `str` as this character's line for 15 s to a player within `dis` metres. An empty line shows nothing.
    void Chat(const std::string& str, float dis);
    /// The same for `time` seconds, hung from ChatTrm when that is set.
    void Chat(const std::string& str, float dis, float time);
    /// The same, `yadd` higher.
    void Chat(const std::string& str, float dis, float time, float yadd);

    /// The hit reaction: the attacker is liked less and the mood falls, and a hit line (the last burning line for
    /// `Fire`) is said and becomes the greeting until Reset; the pupils go small for 30 s. Nothing on a car.
    void OnDamage(Ref<SceneObject> Attacker, float amount, DamageType dtype);
    /// The death reaction: a death line, and the eyes closed or white.
    void OnDie(Ref<SceneObject> attacker);
    /// The greeting, when `col` comes into the greeting trigger.
    void Aisatu(const Collider& col);
    /// When `col` leaves the greeting trigger: a player walking away may be greeted again next time.
    void AisatuExit(const Collider& col);
    /// The clerk's line when the player sits down near it, and inside the sushi shop its order question.
    void OnSitNear();
    /// Turns the head toward the controlled character's head (true) or lets it go (false).
    void LookAtPlayer(bool bl);
    /// A character brought back at its wake-up time: nothing has happened, and its greeting is its own again.
    void Reset();
    /// Takes over another body's speech settings and state; the four line lists become the same lists.
    void DeepCopy(const ChatEvent& ce);
    /// A Chinese set of lines in place of the four lists. Nothing in the game calls it.
    void editor_SC();

    // The classroom chatter.
    static constexpr int kZatudanKinds = 47;
    static constexpr int kZatudanLines = 4;  ///< Line 0 starts, line 1 answers; a few kinds have a line 2.
    static constexpr int kHitorigotoCount = 9;
    /// 47 × 2 × 2 keys of the chat table: line n of kind k is Zatudan[k][n / 2][n % 2].
    static const std::array<std::array<std::array<std::string_view, 2>, 2>, kZatudanKinds> Zatudan;
    static const std::array<std::string_view, kHitorigotoCount> Hitorigoto;
    /// Line `num` (0 to 3) of small-talk kind `syurui` (0 to 46), as the chat table shows it.
    static std::string GetChatZatudan(int syurui, int num);
    static int GetChatZatudanMax() { return kZatudanKinds; }
    /// Monologue `syurui` (0 to 8), as the chat table shows it.
    static std::string GetChatHitorigoto(int syurui);
    static int GetChatHitorigotoMax() { return kHitorigotoCount; }

    void OnWake() override;
    void OnFrame() override;

private:
    /// The greeting's line and seconds after the checks, or an empty line.
    struct Greeting {
        std::string text;
        float seconds = kChatSeconds;
    };
    Greeting ChooseGreeting(const SceneObject& contact, int like);
    void SitNearStep();
    void OrderAnswerStep();
    void ShopEnterStep();
};

/// On a body's greeting trigger, a child of the body: hands whoever comes and goes to the body's speech settings.
class ChatEventTrigger : public Component {
public:
    Ref<ChatEvent> m_ChatEvent;

    void OnWake() override;
    void OnTriggerEnter(const Collider& other) override;
    void OnTriggerExit(const Collider& other) override;
};

}  // namespace kiramo
