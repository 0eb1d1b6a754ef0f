// The follow-up questions: the talk answers and what they do to the partner, the paid revival, the part-time job
// and the start of the collecting quest.
#include "conversation/sentaku_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "characters/character_status.h"
#include "characters/controller/carry.h"
#include "characters/controller/character_respawner.h"
#include "characters/controller/sit.h"
#include "characters/romance.h"
#include "conversation/chat_event.h"
#include "conversation/talk_gestures.h"
#include "conversation/talk_manager.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/health.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "world/fairground/ride_controls.h"
#include "world/minigames/mochi_collection.h"

namespace kiramo {

namespace {
using namespace TalkGestures;
using Personality = CharacterStatus::Personality;

constexpr std::array<std::string_view, 3> kComplimentRefused{"だから？", "当たり前。", "は？バカにしてんの？"};
constexpr std::array<std::string_view, 2> kComplimentFutu{"ありがとう！", "冗談はほどほどにね。"};
constexpr std::array<std::string_view, 6> kBelittleReplies{"はいはい、そうですね。", "お前が言うな。",
                                                           "お前は能無しだろ？",     "意地悪だな！",
                                                           "訴えてやる！",           "お前サイアクだな。"};
/// Said with a twirl of the finger by the head.
constexpr std::string_view kTwirled[] = {"頭おかしい？", "お前は能無しだろ？"};
constexpr int kComplimentLike = 2, kMoneyLike = -1, kBelittleLike = -3;
/// A money request is turned down below this liking, and answered with a promise at exactly it.
constexpr int kMoneyLikeLeast = 10;
constexpr int kMoodForMoneyMost = 10;
// Strictly above: a liking of 41 is accepted, while 40 still falls to the coin toss in TalkAnswer.
constexpr int kConfessLike = 40;

Localize& Texts() {
    return *Localize::Instance();
}

// Compares the shown text, not the key: the answer has to read exactly as FindChat returns it for
// that key.
bool Is(const std::string& answer, std::string_view key) {
    return answer == Texts().FindChat(key);
}

template <std::size_t N>
bool IsAny(const std::string& answer, const std::array<std::string_view, N>& keys) {
    return std::ranges::any_of(keys, [&](std::string_view key) { return Is(answer, key); });
}

void PlayUpper(SceneObject& body, std::string upper) {
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>())
        mover->TryStartGenericAnime("", std::move(upper), true, false, true);
}

// An id outside the table counts as 0, which is too little for a gift of money but not low enough
// for the flat refusal of a confession.
int LikeOf(const CharacterStatus& status, int id) {
    const auto& table = *status.Likability;
    return id >= 0 && id < std::ssize(table) ? table[static_cast<std::size_t>(id)] : 0;
}
}  // namespace

void SentakuManager::OnWake() {
    Instance = *this;
}

void SentakuManager::ShowSentaku(Sentaku sentakuType, const std::string& title,
                                 const std::vector<std::string>& sentakusi, Ref<SceneObject> gobj) {
    sentaku = sentakuType;
    // Without gobj the previous EventChara stays, so an asker that passes none gets the replies
    // from whoever was set before.
    if (gobj) EventChara = gobj;
    if (SystemManager::Instance) SystemManager::Instance->ShowSentakusi(title, sentakusi, {}, {}, Sentaku::None);
    SetEnabled(true);
}

void SentakuManager::SentakuClose() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    hub->CameraReset();
    hub->SousaCanvasActive(true);
}

void SentakuManager::OnFrame() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    // A negative choice means the panel is still waiting; 0 is an answer too, one that has no
    // effect but closes the question.
    if (!hub || hub->ChoiceSentakusi < 0) return;
    // Copied before the dispatch because Revival may overwrite the field. With 4000 in hand,
    // answer 1 turns the field to 0 and this frame returns with the question still open; the next
    // frame reads 0, which Revival ignores, and closes.
    const int answer = hub->ChoiceSentakusi;
    switch (sentaku) {
        case Sentaku::SenninRokuMochiCollect: MochiQuest(answer); break;
        case Sentaku::SpeedUpDown: RideSpeed(answer); break;
        case Sentaku::NekogamiFukkatu:
            Revival(answer);
            // A refusal leaves the choice at 0, and the next frame only closes.
            if (hub->ChoiceSentakusi == 0 && answer == 1) return;
            break;
        case Sentaku::Talk1:
            if (answer > 0 && EventChara) TalkAnswer(*EventChara, answer);
            break;
        case Sentaku::CarPartTimeJob: PartTimeJob(answer); break;
        case Sentaku::None: break;
    }
    SentakuClose();
    // Cleared after the handler has run, so a new question opened from inside a handler would be
    // lost here.
    sentaku = Sentaku::None;
    SetEnabled(false);
}

// The key is looked up with FindChat, so callers pass keys and not finished text. A speaker
// without a ChatEvent stays silent and the rest of the answer still takes effect.
void SentakuManager::Say(SceneObject& speaker, const std::string& key) {
    if (const Ref<ChatEvent> chat = speaker.Get<ChatEvent>())
        chat->Chat(Texts().FindChat(key), kReplyHearing, kReplySeconds);
}

void SentakuManager::RideSpeed(int answer) {
    // ShowSentaku sets only the character, so the asker must put the ride into EventObj itself.
    const Ref<YuenchiSwitchSpeedTrigger> ride =
        EventObj ? EventObj->Get<YuenchiSwitchSpeedTrigger>() : Ref<YuenchiSwitchSpeedTrigger>{};
    if (!ride) return;
    if (answer == 1) ride->SpeedUp();
    if (answer == 2) ride->SpeedDown();
}

void SentakuManager::MochiQuest(int answer) {
    if (answer != 1 || !EventChara) return;
    if (const Ref<ChatEvent> chat = EventChara->Get<ChatEvent>()) {
        chat->str_Aisatu = "Talk to me when you got them all.";
        Say(*EventChara, chat->str_Aisatu);
    }
    if (const Ref<TrophyManager> trophies = TrophyManager::Instance()) trophies->MochiCollectRunning = true;
    if (const Ref<MochiManager>& mochis = MochiManager::Instance) mochis->StartMakeMochi();
    // OnFrame closes the question as soon as this returns; the short delay brings the notice up
    // after that.
    CallLater("EventNoticeSenninInvoke", 0.05f, [this] { EventNoticeSenninInvoke(); });
}

void SentakuManager::EventNoticeSenninInvoke() {
    if (SystemManager::Instance) SystemManager::Instance->ShowEventNotice(Texts().FindKey("MochiCollect"));
}

void SentakuManager::Revival(int answer) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (answer == 1) {
        if (hub->Money() < kRevivalPrice) {
            hub->MessageAdd(Texts().FindKey("You dont have enough money"));
            if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe("buis");
            hub->ChoiceSentakusi = 0;
            return;
        }
        if (EventChara) Say(*EventChara, "おう！");
        hub->HideSentakusi();
        hub->MoneyAddPay(-kRevivalPrice, true, hub->m_Character);
        // Whoever the player carries is put down before everyone gets up.
        if (hub->m_Character)
            if (const Ref<Carry> carry = hub->m_Character->Get<Carry>(); carry && carry->IsActive())
                if (const Ref<CharacterMover> carrier = hub->m_Character->Get<CharacterMover>())
                    carrier->TryStopAbility(*carry, true);
        // OnFrame switches this component off well before the half second is over, so the delayed
        // call must not depend on it being enabled.
        CallLater("RespawnAllInvoke", 0.5f, [this] { RespawnAllInvoke(); });
    } else if (answer == 2 && EventChara) {
        Say(*EventChara, "そうか、残念。");
    }
}

void SentakuManager::RespawnAllInvoke() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    for (const Ref<SceneObject>& character : hub->ChangeCharacter) {
        if (!character) continue;
        const Ref<Health> health = character->Get<Health>();
        // Characters still standing are left where they are, and so is one without Health; only a
        // health of 0 or less leads to a respawn.
        if (!health || health->CurrentHealth() > 0) continue;
        if (const Ref<CharacterRespawner> respawner = character->Get<CharacterRespawner>())
            respawner->SpawnStartPosition();
    }
}

void SentakuManager::PartTimeJob(int answer) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (answer == 1) {
        if (EventChara) Say(*EventChara, "おう！");
        hub->HideSentakusi();
        // The errand pays at once: no video is asked for.
        hub->MoneyAddPay(kPartTimePay, true, hub->m_Character);
    } else if (answer == 2 && EventChara) {
        Say(*EventChara, "そうか、残念。");
    }
}

// Two integer divisions bring the gift near mood plus liking: 1000 with 15 and 35 gives 1000 / 50
// = 20, then 1000 / 20 = 50. Rounding can push it higher: 149 gives 149 / 50 = 2, then 74. Less
// money than the sum, say 30, makes the divisor 1, and all 30 are given.
int SentakuManager::GiftOfMoney(int money, int mood, int like) {
    const int m = money <= 0 ? 100 : money;
    const int sum = mood + like;
    // At least 1, so the division below is never by zero; a sum of zero or less therefore yields
    // the whole amount. TalkAnswer only gets here with a sum of 10 or more.
    const int q = std::max(1, sum == 0 ? 0 : m / sum);
    return m / q;
}

void SentakuManager::GiveMoney(SceneObject& partner, CharacterStatus& giver, CharacterStatus& player) {
    PlayUpper(partner, "Give01");
    giver.GiveChara = player.Object();
    FaceToward(player.Object(), partner.transform.Position());
    const Ref<Sit> sit = partner.Get<Sit>();
    if (!sit || !sit->IsActive()) FaceToward(partner, player.Object().transform.Position());
    if (const Ref<CharacterAI> brain = partner.Get<CharacterAI>()) brain->StopTalkWait = kGiveWaitSeconds;
    const int gift = GiftOfMoney(giver.Money, giver.isMood, LikeOf(giver, player.ID));
    if (SystemManager::Instance) SystemManager::Instance->MoneyAddPay(gift, true, player.Object());
    // Lowered only after the gift is worked out, so this request still counts the full mood. At 0
    // it is left alone, which keeps a gift from making the mood negative and later requests
    // refused.
    if (giver.isMood >= 1) giver.AddMood(-1);
}

// Picks the reply by the text of the chosen entry and collects the liking in change, which is
// applied once at the end. Needs an answer of 1 or more, since the list is indexed with answer -
// 1.
void SentakuManager::TalkAnswer(SceneObject& partner, int answer) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    const Ref<CharacterStatus> status = partner.Get<CharacterStatus>();
    const Ref<CharacterStatus> player = hub ? hub->m_CharacterStatus : Ref<CharacterStatus>{};
    if (!status || !player) return;
    if (const Ref<Sit> sit = partner.Get<Sit>(); sit && !sit->IsActive())
        FaceToward(partner, player->Object().transform.Position());
    LookAt(*status, player.Get());

    const Ref<TalkManager> menu = TalkManager::Instance;
    if (!menu || answer > std::ssize(menu->TalkList)) return;
    const std::string chosen = menu->TalkList[static_cast<std::size_t>(answer - 1)];
    const int like = LikeOf(*status, player->ID);
    const int mood = status->isMood;
    const Personality who = status->isPersonality;
    int change = 0;

    if (IsAny(chosen, TalkManager::TalkCompliment)) {
        status->SetShapeSmile(kSmileSeconds);
        // The smile set above is undone here; change stays 0, so a refused compliment costs and
        // gains nothing.
        if (who == Personality::Kougeki || mood < 0) {
            Say(partner, std::string(Random().Pick(kComplimentRefused)));
            status->SetShapeReset();
            status->SetShapeAnger(0);
        } else if (who == Personality::Kurai || who == Personality::Otonasii) {
            Say(partner, "ありがとう・・・");
            change = kComplimentLike;
        } else if (who == Personality::Futu) {
            Say(partner, std::string(Random().Pick(kComplimentFutu)));
            change = kComplimentLike;
        } else {
            switch (Random().Int(0, 3)) {
                case 0: Say(partner, "冗談はほどほどにね。"); break;
                case 1: Say(partner, "ありがとう！"); break;
                default:
                    if (status->Sex == 0) Say(partner, "おう！ありがとな。");
                    if (status->Sex == 1) Say(partner, "ありがとう。優しいね。");
                    break;
            }
            change = kComplimentLike;
        }
    }
    if (Is(chosen, TalkManager::TalkGivemeMoney)) {
        // Liking 9 is refused; 10 with a mood of 5 gets the promise; 10 with a mood of 11, or 11
        // with any mood from 0 up, gets money. Refusal and gift both cost 1 liking, the promise
        // none.
        if (mood < 0 || who == Personality::Kougeki || like < kMoneyLikeLeast) {
            const std::string_view reply = Random().Chance(0.5f) ? "頭おかしい？" : "は？";
            Say(partner, std::string(reply));
            if (reply == kTwirled[0]) PlayUpper(partner, "talk_kurukuru");
            status->SetShapeReset();
            change = kMoneyLike;
        } else if (mood <= kMoodForMoneyMost && like == kMoneyLikeLeast) {
            Say(partner, "When we are close...");
        } else {
            Say(partner, status->Sex == 1 ? "はい、どうぞ。" : "ほらよ。");
            GiveMoney(partner, *status, *player);
            change = kMoneyLike;
        }
    }
    if (IsAny(chosen,
              std::array<std::string_view, 4>{"お前バカだろ。", "ブサイクだね。", "デブだね。", "気持ち悪いよ。"})) {
        const std::string_view reply = Random().Pick(kBelittleReplies);
        Say(partner, std::string(reply));
        // Matched by text: the entry in kTwirled has to stay identical to the one in
        // kBelittleReplies, or the reply comes without its gesture.
        if (reply == kTwirled[1]) PlayUpper(partner, "talk_kurukuru");
        status->SetShapeReset();
        status->SetShapeAnger(0);
        change = kBelittleLike;
    }
    if (Is(chosen, "あっち行けよ。")) {
        Say(partner, "お前があっち行け！");
        status->SetShapeReset();
        status->SetShapeAnger(0);
        change = kBelittleLike;
    }
    // No branch here sets change, so a confession leaves both likings as they are, even when
    // accepted. Between two who may be sweethearts, a liking from 0 to 40 is refused with one of
    // two lines at even odds.
    if (Is(chosen, TalkManager::TalkConfess)) {
        // A confession is answered as one only between two of the school's students.
        if (!MayBeSweethearts(*status, *player)) {
            Say(partner, "No, Thank you.");
        } else if (like > kConfessLike) {
            Say(partner, "いいよ。");
        } else if (like < 0) {
            status->SetShapeAnger(0);
            Say(partner, "無理だろ。");
            PlayUpper(partner, "talk_deney");
        } else if (Random().Chance(0.5f)) {
            Say(partner, "ごめん、他に好きな人がいるんだ。");
            PlayUpper(partner, "talk_surprise02");
        } else {
            Say(partner, "ごめん、価値観違うよね。");
            PlayUpper(partner, "talk_surprise");
        }
    }

    if (change == 0) return;
    // Whole tens of Intelligence add to a gain: 35 turns 2 into 5, and 9 adds nothing. Losses skip
    // this block, so they are neither softened nor returned by the player.
    if (change > 0) {
        if (player->Intelligence > 0) change += static_cast<int>(player->Intelligence / 10);
        player->AddLike(status->ID, change);
    }
    status->AddLike(player->ID, change);
}

}  // namespace kiramo
