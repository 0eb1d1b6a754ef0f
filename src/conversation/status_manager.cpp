// The status panel, the long speech panel, and the hidden character whose talk is its own.
#include "conversation/status_manager.h"

#include <cmath>
#include <string_view>

#include "characters/character_status.h"
#include "characters/controller/generic_anime.h"
#include "characters/controller/sit.h"
#include "characters/romance.h"
#include "characters/student_manager/student_manager.h"
#include "conversation/chat_event.h"
#include "conversation/sentaku_manager.h"
#include "conversation/talk_manager.h"
#include "core/hub/system_manager.h"
#include "core/text/character_name.h"
#include "core/text/localize.h"
#include "core/text/text_readers.h"
#include "core/trophies/canvas_trophy_message_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/scene/clock.h"
#include "platform/ui/label.h"
#include "world/minigames/mochi_collection.h"

namespace kiramo {

namespace {
/// The liking from which each word holds; below the last, the three words of dislike.
constexpr int kLikeLover = 70, kLikeCloseFriend = 50, kLikeFriend = 30, kLikeAcquaintance = 1;
// The steps run downward from 0: -1 to -10 takes the mild word, -11 to -20 the strong one, and -21
// or less the last.
constexpr int kDislikeMild = -10, kDislikeStrong = -20;
/// The made pair's IDs, whose names the player may have typed.
constexpr int kMadeBoyID = 48, kMadeGirlID = 8;
/// How long the hidden character waits before it sits back down, in seconds.
constexpr float kBackToSeatSeconds = 0.1f;
/// The hermit's thanks: heard this far, shown this long; he turns back to his screen a while after.
constexpr float kThanksHearing = 5, kThanksSeconds = 15, kBackToWorkSeconds = 5;
/// How far round from behind the player the view of his thanks looks across at the two of them.
constexpr float kThanksViewDegrees = 55;

Localize& Texts() {
    return *Localize::Instance();
}

// IDs count from 1 while rows count from 0, so ID 8 reads row 7. Japanese takes column 1 and any
// other language column 0; an ID off the list, or a row too short for the column, gives an empty
// name.
std::string ListedName(int id) {
    const TextRows& list = *TSVReader::tsvDatas;
    const std::size_t column = Texts().CurrentLanguage == "Japanese" ? 1 : 0;
    // The range tests stand before the row is read: for ID 0 the cast of -1 to an unsigned index
    // would wrap to a huge number.
    if (id < 1 || id > std::ssize(list) || column >= list[static_cast<std::size_t>(id - 1)].size()) return {};
    return list[static_cast<std::size_t>(id - 1)][column];
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// A stat as a plain decimal, without trailing zeros: 1.2, 35.
std::string Decimal(float value) {
    // Two decimals put a point in the text of any finite number, so the trimming stops there at
    // the latest: 35 goes "35.00", "35.", "35", and 0 ends as "0", not as an empty string.
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// An ID outside the table, such as -1, counts as a liking of 0, which RelationshipWord words as a
// stranger.
int Like(const CharacterStatus& status, int id) {
    const auto& table = *status.Likability;
    return id >= 0 && id < std::ssize(table) ? table[static_cast<std::size_t>(id)] : 0;
}
}  // namespace

void StatusManager::OnWake() {
    Instance = *this;
    Object().SetActive(false);
}

std::string StatusManager::RelationshipWord(int like, bool sweethearts) {
    // The tests run from high to low and the first that holds wins, so their order matters. A
    // liking of 75 without `sweethearts` falls through to the next test and reads "親友".
    if (like >= kLikeLover && sweethearts) return "恋人";
    if (like >= kLikeCloseFriend) return "親友";
    if (like >= kLikeFriend) return "友人";
    if (like >= kLikeAcquaintance) return "知り合い";
    // The likings are whole numbers, so after this test only negative ones are left for the words
    // of dislike.
    if (like == 0) return "他人";
    if (like >= kDislikeMild) return "ボコボコにしたい";
    if (like >= kDislikeStrong) return "殺したい";
    return "消したい";
}

std::string StatusManager::NameOfID(int id) {
    // The made pair show the name the player typed, each its own.
    if (id == kMadeBoyID || id == kMadeGirlID)
        if (const Ref<SystemManager> hub = SystemManager::Instance)
            if (const Ref<SceneObject> made = hub->GetCharacterObjFromID(id))
                if (const Ref<CharacterStatus> status = made->Get<CharacterStatus>(); status && status->NameChange)
                    return status->Name;
    // Reached by the other IDs, and by the made pair too while the hub cannot find the character
    // or no name was typed.
    return ListedName(id);
}

// One pass keeps the highest liking among possible sweethearts, and the threshold is applied only
// to that winner. With 69 as the best the answer is -1; with 80 for both ID 5 and ID 9 it is 5.
int StatusManager::MostLiked(const CharacterStatus& status) {
    const auto& table = *status.Likability;
    int best = -1, bestLike = 0;
    for (int id = 0; id < std::ssize(table) && id < CharacterStatus::kMaxCharacter; ++id) {
        // Love is only ever for a sweetheart: anyone else is a friend, however much liked.
        if (!MayBeSweethearts(status.ID, id)) continue;
        // The strict comparison from a start of 0 leaves out neutral and disliked characters, and
        // lets the lower ID win a tie.
        if (table[static_cast<std::size_t>(id)] > bestLike) {
            best = id;
            bestLike = table[static_cast<std::size_t>(id)];
        }
    }
    return best >= 1 && bestLike >= kLikeLover ? best : -1;
}

// Unlike MostLiked this asks neither for a sweetheart nor for a threshold: a liking of -1 is
// enough if nobody stands lower. On a tie the lower ID stays.
int StatusManager::MostHated(const CharacterStatus& status) {
    const auto& table = *status.Likability;
    int worst = -1, worstLike = 0;
    for (int id = 0; id < std::ssize(table) && id < CharacterStatus::kMaxCharacter; ++id)
        if (table[static_cast<std::size_t>(id)] < worstLike) {
            worst = id;
            worstLike = table[static_cast<std::size_t>(id)];
        }
    return worst >= 1 ? worst : -1;
}

// A charm counts as running when its expiry is above 0; the clock is not asked here, so an expiry
// has to be set back to 0 once it has passed. The order of the array is the order on the panel.
std::string StatusManager::CharmText(const CharacterStatus& status) {
    const std::pair<int, std::string_view> charms[] = {
        {status.TimeCharmRecoverUp, "回復量増加"},
        {status.TimeCharmLikabilityUp, "好感度増加"},
        {status.TimeCharmDamageDown, "ダメージ減"},
        {status.TimeCharmBarrier, "バリア"},
    };
    std::string text;
    for (const auto& [expiry, label] : charms)
        if (expiry > 0) text += "[" + Texts().FindKey(label) + "]";
    return text;
}

void StatusManager::ShowStatus(SceneObject& gobj) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    const Ref<CharacterStatus> status = gobj.Get<CharacterStatus>();
    // Nothing has been touched yet at this point, so a character without a record leaves the panel
    // hidden and the game running.
    if (!hub || !status) return;
    const CharacterStatus& cs = *status;

    // A character with ID -1 has no row in the list, and a renamed one must not show its listed
    // name; both go by the name in their own record.
    SetText(textName, cs.ID == -1 || cs.NameChange ? Texts().FindName(cs.Name) : ListedName(cs.ID));
    const std::string classroom = StudentManager::GetClassroomStringFromClassNum(cs.ClassRoom);
    SetText(textClassroom, classroom);
    Show(textClasRoomTitle, !classroom.empty());
    const Ref<Health> health = gobj.Get<Health>();
    // The fraction is cut off, not rounded: 12.9 shows as 12. A character without Health shows 0.
    SetText(textLife, std::to_string(health ? static_cast<int>(health->CurrentHealth()) : 0));
    SetText(textMood, std::to_string(cs.isMood));
    SetText(textMoney, "￥" + std::to_string(cs.Money));
    SetText(textCondition, std::to_string(cs.Condition));
    SetText(textHungry, std::to_string(cs.Hungry));
    SetText(textIntelligence, Decimal(cs.Intelligence));
    SetText(textWantEat, cs.WantEat);
    SetText(textArmStrength, Decimal(cs.ArmStrength));
    SetText(textLegStrength, Decimal(cs.LegStrength));

    const Ref<CharacterStatus> player = hub->m_CharacterStatus;
    // False for the controlled character's own panel, where a relationship to oneself would mean
    // nothing. The row is then hidden by its title object, so the old text in it does not matter.
    const bool other = player && player.Get() != status.Get() && &player->Object() != &gobj;
    if (other) {
        const bool sweethearts = MayBeSweethearts(cs, *player);
        // The liking is the shown character's for the player, not the player's for them; the two
        // are kept in separate tables and can differ.
        SetText(textRelationship, Texts().FindKey(RelationshipWord(Like(cs, player->ID), sweethearts)));
    }
    Show(textRelationshipTitle, other);

    const int liked = MostLiked(cs);
    // The empty string is written on purpose, as the panel is reused and would otherwise keep the
    // name from the character shown before. The hated row works the same way.
    SetText(textLike, liked >= 1 ? NameOfID(liked) : std::string());
    const int hated = MostHated(cs);
    SetText(textHate, hated >= 1 ? NameOfID(hated) : std::string());

    const std::string charms = cs.TimeCharmON ? CharmText(cs) : std::string();
    SetText(textCharm, charms);
    Show(textCharmTitle, cs.TimeCharmON);

    Object().SetActive(true);
    // The old choice is dropped and the wait flag raised together. Without the flag OnFrame would
    // take the panel for answered and close it on its next run.
    hub->ChoiceSentakusi = -1;
    hub->isWaitingSentaku = true;
    Clock::SetTimeScale(0);
}

void StatusManager::SentakuClose() {
    // Undoes the pause from ShowStatus. It stands before the hub test so that time runs again even
    // when there is no hub to give the controls back.
    Clock::SetTimeScale(1);
    if (const Ref<SystemManager> hub = SystemManager::Instance) {
        hub->CameraReset();
        hub->SousaCanvasActive(true);
    }
}

void StatusManager::OnFrame() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    // The panel watches the flag instead of a button: whoever clears isWaitingSentaku closes it.
    if (!hub || hub->isWaitingSentaku) return;
    Object().SetActive(false);
    SentakuClose();
}

void CanvasSerihuLongManager::OnWake() {
    Instance = *this;
    Object().SetActive(false);
}

// Neither the time scale nor the hub's choice is touched here, so unlike the status panel this one
// stays open until Close is called.
void CanvasSerihuLongManager::Show(const std::string& Name, const std::string& txt) {
    if (Sname) Sname->text = Name;
    if (Schat) Schat->text = txt;
    Object().SetActive(true);
}

void CanvasSerihuLongManager::Close() {
    Object().SetActive(false);
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->SousaCanvasActive(true);
}

// The trophies and the quest flag choose the stage: the first talk is the discovery, later ones
// offer the quest until it runs, and once it runs the talk menu opens as usual until everything is
// found. Then the reward follows.
bool ChatLongSetting::Chat() {
    if (Object().name.find("Sennin") == std::string::npos) return false;
    const Ref<TrophyManager> trophies = TrophyManager::Instance();
    if (!trophies) return false;
    if (!trophies->MissionCheck(Trophy::ID::FindSenninRoku)) {
        if (const Ref<CanvasSerihuLongManager> panel = CanvasSerihuLongManager::Instance)
            panel->Show(Texts().FindName("Sennin Roku"), Texts().FindChat("You found me!I'm Sennin Roku."));
        // Marks the discovery as done, which moves the next talk on to the quest offer.
        trophies->MissionClear(Trophy::ID::FindSenninRoku);
        return true;
    }
    // Only the question is put here. MochiCollectRunning is not set by this branch, so the offer
    // comes back at each talk until the flag is raised elsewhere.
    if (!trophies->MissionCheck(Trophy::ID::MochiCollect) && !trophies->MochiCollectRunning) {
        if (const Ref<CanvasTrophyMessageManager> toast = CanvasTrophyMessageManager::Instance()) toast->Hide();
        if (const Ref<SystemManager> hub = SystemManager::Instance)
            hub->ShowSentakusi(Texts().FindKey("I'm missing my mochi-chan"), {"OK"}, Object(), {},
                               SentakuManager::Sentaku::SenninRokuMochiCollect);
        return true;
    }
    const Ref<MochiManager>& mochis = MochiManager::Instance;
    // With a MaxMochi of 10, say, 9 collected still returns false and 10 goes on to the reward.
    if (trophies->MissionCheck(Trophy::ID::MochiCollect) || !trophies->MochiCollectRunning || !mochis ||
        mochis->CollectedMochi < mochis->MaxMochi)
        return false;
    // Every one found: his thanks, and the reward handed over.
    const Ref<SystemManager>& hub = SystemManager::Instance;
    if (const Ref<ChatEvent> speech = Object().Get<ChatEvent>()) {
        speech->str_Aisatu = "Hi.";
        speech->Chat(Texts().FindChat("ありがとう。これはお礼だよ。"), kThanksHearing, kThanksSeconds);
    }
    const Ref<CharacterStatus> self = Object().Get<CharacterStatus>();
    const Ref<CharacterStatus> player = hub ? hub->m_CharacterStatus : Ref<CharacterStatus>{};
    if (const Ref<TalkManager>& talk = TalkManager::Instance; talk && self && player) talk->GiveAnime(*player, *self);
    // Seen from beside the two, with the mochi-chans coming back round him: from behind her, he is hidden.
    if (hub && hub->m_CameraController)
        hub->m_CameraController->FrameWith(GetTransform().Position(), kThanksViewDegrees);
    // The test above needs this flag, so clearing it keeps the next talk from paying the reward a
    // second time.
    trophies->MochiCollectRunning = false;
    if (hub) hub->MoneyAddPay(kReward, true, hub->m_Character);
    mochis->ClearCheck();
    mochis->ClearShowMochi();
    if (hub) hub->SousaCanvasActive(true);
    // The wait is shorter than the 15 seconds his words are shown, so he leaves his pose while the
    // thanks can still be read.
    CallLater("GenericAnimePCInvoke", kBackToWorkSeconds, [this] { GenericAnimePCInvoke(); });
    return true;
}

// First half of going back to work: he is stood up, and a moment later GenericAnimeSitInvoke seats
// him afresh. It gives up without another try when he is busy with an animation, dead or not
// seated.
void ChatLongSetting::GenericAnimePCInvoke() {
    const Ref<GenericAnime> anime = Object().Get<GenericAnime>();
    const Ref<Health> health = Object().Get<Health>();
    const Ref<Sit> sit = Object().Get<Sit>();
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    if ((anime && anime->IsActive()) || !health || health->CurrentHealth() <= 0 || !sit || !sit->IsActive() || !mover)
        return;
    mover->TryStopAbility(*sit, true);
    CallLater("GenericAnimeSitInvoke", kBackToSeatSeconds, [this] { GenericAnimeSitInvoke(); });
}

// The checks are made again because he may have been hurt or started something else during the
// short wait. Whether he sits is not asked this time, since he has just been stood up.
void ChatLongSetting::GenericAnimeSitInvoke() {
    const Ref<GenericAnime> anime = Object().Get<GenericAnime>();
    const Ref<Health> health = Object().Get<Health>();
    const Ref<Sit> sit = Object().Get<Sit>();
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    if ((anime && anime->IsActive()) || !health || health->CurrentHealth() <= 0 || !sit || !mover) return;
    // Standing up let go of the chair that was handed to him; he is handed the same one again, as nobody but the
    // player finds a seat by himself.
    if (sit->m_SitObject) sit->SetSitObject(*sit->m_SitObject);
    // The seat has to be handed over before this start, which is why SetSitObject comes first.
    mover->TryStartAbility(*sit);
    if (const Ref<CharacterAI> brain = Object().Get<CharacterAI>()) brain->isActionMode = CharacterAI::ActionMode::PC01;
}

}  // namespace kiramo
