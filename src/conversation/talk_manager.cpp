// The talk menu: the nine commands and the extra button, the player's input lock after a gesture, and the counter
// zone that makes a clerk the talk partner.
#include "conversation/talk_manager.h"

#include <algorithm>

#include "characters/character_status.h"
#include "characters/controller/sit.h"
#include "characters/is_rendered.h"
#include "characters/romance.h"
#include "conversation/chat_event.h"
#include "conversation/items/item_list_manager.h"
#include "conversation/sentaku_manager.h"
#include "conversation/status_manager.h"
#include "conversation/talk_gestures.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/abilities/aim_ability.h"
#include "platform/character/abilities/ride.h"
#include "platform/character/character_events.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/character/foot_placement.h"
#include "platform/character/health.h"
#include "platform/character/inventory.h"
#include "platform/math/random.h"
#include "platform/motion/head_aim.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/scene/events.h"
#include "platform/ui/label.h"

namespace kiramo {

namespace {
using namespace TalkGestures;
using MoveMode = CharacterAI::MoveMode;

constexpr std::string_view kKidding[] = {"Are you kidding?", "Stop joking!", "Hey! Stop messing around."};
constexpr float kKissOkSeconds = 1.2f;
/// A request, an apology or a kiss lifts a liking this much.
constexpr int kApologyLike = 10;
/// Come with me: each this much liking beyond agreeing adds one to the follower's speed.
constexpr int kLikePerSpeed = 15;

Localize& Texts() {
    return *Localize::Instance();
}

void PlaySe(std::string_view name) {
    if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlaySe(name);
}

void Play(SceneObject& body, std::string base, std::string upper, bool autoStop) {
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>())
        mover->TryStartGenericAnime(std::move(base), std::move(upper), false, false, autoStop);
}

// Forces do not move a kinematic body, so the two stay where Kiss puts them, even when set close
// together.
void Hold(SceneObject& body) {
    if (const Ref<PhysicsBody> rigid = body.Get<PhysicsBody>()) {
        rigid->SetKinematic(true);
        rigid->SetFrozen(Freeze::All);
    }
}

/// The kiss's clip for a body of this sex.
std::string KissClip(int sex) {
    return sex != 0 ? "f02_kiss_00N" : "kiss_00N";
}

/// The two answers of a paid offer.
std::vector<std::string> Agreement() {
    // The agreeing answer comes first and the refusing one second; whatever reads the answer
    // depends on that order.
    return {Texts().FindKey("确定"), Texts().FindKey("取消")};
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

void TalkManager::OnWake() {
    Instance = *this;
    // Hidden until the hub opens it, so that it acts on no choice before then.
    Object().SetActive(false);
}

// The text is more than a caption: Other reads it back to decide what the button does. A new label
// must hold one of the words tested there, or the button does nothing.
void TalkManager::SetOther(const std::string& str) {
    if (OtherText) OtherText->text = str;
    if (OtherButton) OtherButton->SetActive(true);
}

// The text is emptied along with hiding the button, so that Other finds no word to act on.
void TalkManager::HideOther() {
    if (OtherText) OtherText->text.clear();
    if (OtherButton) OtherButton->SetActive(false);
}

void TalkManager::SentakuClose() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    hub->CameraReset();
    hub->SousaCanvasActive(true);
}

// A frame first carries out a waiting choice and then looks whether the menu is done. The order
// matters: the command decides through NextSentaku whether the controls go back to the player when
// the menu closes.
void TalkManager::OnFrame() {
    NextSentaku = false;
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return;
    // Commands count from 1; 0 and negative values mean that nothing has been chosen.
    if (hub->ChoiceSentakusi > 0) {
        // Both people are read afresh from the hub for each choice, since the controlled character
        // and the partner can change between two openings of the menu.
        m_CharacterStatus = hub->m_CharacterStatus;
        g_chara = m_CharacterStatus ? m_CharacterStatus->GiveChara : Ref<SceneObject>{};
        g_Status = g_chara ? g_chara->Get<CharacterStatus>() : Ref<CharacterStatus>{};
        // The commands and their helpers use both records, and through them g_chara, without
        // testing them again. This check is what allows that.
        if (m_CharacterStatus && g_Status) RunCommand(hub->ChoiceSentakusi);
    }
    // A panel opened by the command may have raised isWaitingSentaku again, as ShowStatus does,
    // and then this block is passed over. Commands that open a panel therefore hide the menu
    // themselves.
    if (!hub->isWaitingSentaku) {
        Object().SetActive(false);
        // With a further panel open, giving the controls back now would let the player walk about
        // behind it.
        if (!NextSentaku) SentakuClose();
    }
}

void TalkManager::RunCommand(int command) {
    switch (command) {
        case kHello: Hello(); break;
        case kComeon: Comeon(); break;
        case kGive: Give(); break;
        case kApologize: Apologize(); break;
        case kWait: Wait(); break;
        case kTalk: Talk(); break;
        case kKiss: Kiss(); break;
        case kStatus: Status(); break;
        case kOther: Other(); break;
        default: break;
    }
}

// How much the partner likes the player, not the other way round. A player ID outside the
// partner's table counts as 0, neither liked nor disliked.
int TalkManager::Like() const {
    const auto& table = *g_Status->Likability;
    const int id = m_CharacterStatus->ID;
    return id >= 0 && id < std::ssize(table) ? table[static_cast<std::size_t>(id)] : 0;
}

// The line is looked up in the chat texts by its key and spoken by the partner; a partner without
// a ChatEvent stays silent.
void TalkManager::Say(const std::string& key, float seconds) {
    if (const Ref<ChatEvent> chat = g_chara->Get<ChatEvent>()) chat->Chat(Texts().FindChat(key), kHearing, seconds);
}

// Stops the player in three places: the gameplay input event, the input component and the brain's
// movement. OnAllowGameplayInputTPC gives the input back after `seconds`, so a change to one needs
// a look at the other.
void TalkManager::LockPlayerInput(float seconds) {
    SceneObject& player = m_CharacterStatus->Object();
    Raise(player, CharacterEvents::kOnAllowGameplayInput, false);
    if (const Ref<CharacterPlayerInput> input = player.Get<CharacterPlayerInput>()) input->SetEnabled(false);
    if (const Ref<CharacterAI> brain = player.Get<CharacterAI>()) brain->StopMove(true);
    CallLater("OnAllowGameplayInputTPC", seconds, [this] { OnAllowGameplayInputTPC(); });
}

// The end of LockPlayerInput. It works on whoever the hub controls when the timer fires, read anew
// instead of remembered from the start of the lock.
void TalkManager::OnAllowGameplayInputTPC() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character) return;
    SceneObject& player = *hub->m_Character;
    // Ends the look that LookAtEachOther began, for the player only; the partner's head aim is
    // left as it is.
    if (const Ref<CharacterStatus> status = player.Get<CharacterStatus>(); status && status->lookatIK)
        status->lookatIK->SetEnabled(false);
    if (const Ref<CharacterAI> brain = player.Get<CharacterAI>()) brain->StopMove(true);
    Raise(player, CharacterEvents::kOnAllowGameplayInput, true);
    if (const Ref<CharacterPlayerInput> input = player.Get<CharacterPlayerInput>()) input->SetEnabled(true);
}

void TalkManager::LookAtEachOther() {
    LookAt(*g_Status, m_CharacterStatus.Get());
    LookAt(*m_CharacterStatus, g_Status.Get());
}

// The partner's liking picks one of three answers: below 0 they do not know the player, below
// kLikeAgrees they give a short reply, and from there on both greet each other. Only the last
// answer moves the likings and locks the input.
void TalkManager::Hello() {
    const int like = Like();
    if (like < 0) {
        Say("Huh? Who?");
        return;
    }
    if (like < kLikeAgrees) {
        // A shop member speaks in the polite form of a clerk, except one whose object name holds
        // "Weapon", who answers like anybody else.
        const bool clerk = [&] {
            const Ref<ChatEvent> chat = g_chara->Get<ChatEvent>();
            return chat && chat->ShopMember && !Contains(g_chara->name, "Weapon");
        }();
        // The upper bound is not drawn, so the result is 0, 1 or 2, and the default takes the 2.
        switch (Random().Int(0, 3)) {
            case 0: Say("Hi."); break;
            case 1: Say(clerk ? "何かご用ですか？" : "何か用？"); break;
            default: Say(clerk ? "何かお困りですか？" : "･･･？何？"); break;
        }
        return;
    }
    SceneObject& player = m_CharacterStatus->Object();
    SceneObject& partner = *g_chara;
    if (const Ref<CharacterAI> brain = partner.Get<CharacterAI>()) {
        // A greeting also makes peace: the partner forgets its attacker, goes back to guarding if
        // it was following someone, and puts its weapon and aim away. This comes before the
        // greeting clip starts, so that the clip does not begin with a gun raised.
        brain->AttackerReset();
        if (brain->DefendHuman) brain->ChangeMoveMode(MoveMode::Defend);
        if (brain->m_Inventory) brain->m_Inventory->Unequip();
        if (const Ref<CharacterMover> mover = partner.Get<CharacterMover>())
            if (const Ref<AimAbility> aim = mover->Ability<AimAbility>()) mover->TryStopAbility(*aim, true);
        if (brain->m_CharacterIK) brain->m_CharacterIK->SetEnabled(false);
    }
    Play(player, "greet_02", "greet_02", false);
    if (const Ref<ChatEvent> chat = player.Get<ChatEvent>()) chat->Chat(Texts().FindChat("Hello!"), kHearing);
    Say("Hello!");
    if (Contains(partner.name, "Kitten")) {
        Play(partner, "Caress_idle", "", true);
        if (const Ref<SoundManager> sound = SoundManager::Instance()) sound->PlayVoice("nekonyaakawaii");
    } else {
        Play(partner, "greet_02", "greet_02", false);
    }
    if (const Ref<CharacterAI> brain = partner.Get<CharacterAI>()) brain->StopMove(true);
    const Ref<Sit> sit = partner.Get<Sit>();
    const Ref<CharacterMover> mover = partner.Get<CharacterMover>();
    const Ref<Ride> ride = mover ? mover->Ability<Ride>() : Ref<Ride>{};
    // A partner who sits or rides keeps its facing, since turning would twist it out of its seat.
    // The turn needs both abilities to be present and idle, so a body lacking either is not
    // turned.
    if (sit && !sit->IsActive() && ride && !ride->IsActive()) FaceToward(partner, player.transform.Position());
    LookAtEachOther();
    FaceToward(player, partner.transform.Position());
    StandStill(partner, kGreetWaitSeconds);
    // The greeting counts both ways: each of the two likes the other by one more.
    g_Status->AddLike(m_CharacterStatus->ID, 1);
    m_CharacterStatus->AddLike(g_Status->ID, 1);
    LockPlayerInput(kGreetLockSeconds);
}

void TalkManager::Comeon() {
    // The look comes before the decision, so the partner turns its head to the player even when it
    // refuses.
    LookAt(*g_Status, m_CharacterStatus.Get());
    const int like = Like();
    if (like <= 0) {
        Say("Huh? Why?");
        return;
    }
    if (like < kLikeAgrees) {
        Say("Sorry,I'm busy now.");
        return;
    }
    Say("OK.");
    // A seated partner has to be on its feet before it is told to follow.
    StandUp(*g_chara);
    if (const Ref<CharacterAI> brain = g_chara->Get<CharacterAI>()) {
        // Following is the brain's defend mode with the controlled character as the one to guard.
        if (SystemManager::Instance && SystemManager::Instance->m_Character)
            brain->DefendStart(*SystemManager::Instance->m_Character);
        // The division is in whole numbers and the cast comes after it: a liking 14 above
        // kLikeAgrees adds 0 to the speed, 15 to 29 above adds 1, and 30 adds 2.
        brain->Speed += static_cast<float>((like - kLikeAgrees) / kLikePerSpeed);
    }
    if (Contains(g_chara->name, "2_sentaiWhite (Mob)"))
        if (const Ref<IsRendered> rendered = g_chara->GetInChildren<IsRendered>(Search::IncludeInactive))
            rendered->SetEnabled(false);
}

void TalkManager::Wait() {
    LookAt(*g_Status, m_CharacterStatus.Get());
    const int like = Like();
    if (like < 0) {
        Say(std::string(Random().Pick(kKidding)));
        return;
    }
    // A liking of 1 is still refused with this line, where Comeon already moves on to the busy
    // answer at 1.
    if (like <= 1) {
        Say("Huh? Why?");
        return;
    }
    if (like < kLikeAgrees) {
        Say("Sorry,I'm busy now.");
        return;
    }
    Say("OK.");
    if (const Ref<CharacterAI> brain = g_chara->Get<CharacterAI>()) {
        // The flag has to go along with the mode: while it is set, the next friendly Hello would
        // put the partner back into Defend.
        brain->DefendHuman = false;
        brain->ChangeMoveMode(MoveMode::Idle);
    }
}

void TalkManager::Give() {
    Object().SetActive(false);
    if (const Ref<ItemListManager> items = ItemListManager::Instance)
        items->ShowCharacterItem(ItemListManager::ItemAction::Give);
}

void TalkManager::Apologize() {
    LookAt(*g_Status, m_CharacterStatus.Get());
    const int like = Like();
    // Only a partner who dislikes the player is moved by an apology. With kApologyLike at 10, a
    // liking of -4 becomes 6, while -15 becomes -5 and needs a second apology.
    if (like < 0) {
        g_Status->AddLike(m_CharacterStatus->ID, kApologyLike);
        Say("...?");
    } else {
        Say(like < kLikeAgrees ? "Huh!?" : "...?");
    }
    const Ref<CharacterAI> brain = g_chara->Get<CharacterAI>();
    // The liking is read again, as `like` still holds the value from before the apology. If the
    // plain 10 was added, -9 has become 1 and the chase ends, while -10 has become 0 and the
    // partner keeps coming.
    if (brain && (brain->isMoveMode == MoveMode::Chase || brain->isMoveMode == MoveMode::Attack) && Like() >= 1)
        brain->ChangeMoveMode(MoveMode::Idle);
}

// Builds five lines in a fixed order: two compliments, then a third compliment or a request for
// money, then two insults. The places carry the meaning, so whatever reads the Talk1 answer relies
// on this order.
void TalkManager::Talk() {
    // Keeps a draw from repeating `taken` by moving on to the next entry and wrapping at the end:
    // in a table of 4, drawing 3 when 3 is taken gives 0.
    const auto other = [](int drawn, int taken) {
        return drawn == taken ? (taken + 1) % static_cast<int>(TalkCompliment.size()) : drawn;
    };
    constexpr int kCount = static_cast<int>(TalkCompliment.size());
    TalkList.clear();
    // The draw is 0 or 1, so the request for money turns up in half of the talks.
    const bool askForMoney = Random().Int(0, 2) == 1;
    const int b = Random().Int(0, kCount);
    const int c = other(Random().Int(0, kCount), b);
    std::vector<std::string_view> keys{TalkCompliment[b], TalkCompliment[c]};
    if (askForMoney) {
        keys.push_back(TalkGivemeMoney);
    } else {
        // Drawn apart from the first, then from the second; in rare draws it may meet the first again.
        const int e = other(other(Random().Int(0, kCount), b), c);
        keys.push_back(TalkCompliment[e]);
    }
    // kCount is the size of TalkCompliment but is used to index TalkBelittle here, so the insults
    // must not be fewer than the compliments.
    const int f = Random().Int(0, kCount);
    const int g = other(Random().Int(0, kCount), f);
    keys.push_back(TalkBelittle[f]);
    keys.push_back(TalkBelittle[g]);
    for (const std::string_view key : keys) TalkList.push_back(Texts().FindChat(key));
    Object().SetActive(false);
    if (SentakuManager::Instance)
        SentakuManager::Instance->ShowSentaku(SentakuManager::Sentaku::Talk1, std::string(), TalkList, g_chara);
    // Tells OnFrame that another question follows, so the controls are not given back yet.
    NextSentaku = true;
}

// Two girls (1) and two boys (0) have a gap of their own; any other pair of values takes the mixed
// one.
float TalkManager::KissGap(int partnerSex, int playerSex) {
    if (partnerSex == 1 && playerSex == 1) return kKissGapGirls;
    if (partnerSex == 0 && playerSex == 0) return kKissGapBoys;
    return kKissGapMixed;
}

// The refusals are tested from the firmest to the mildest, and the romance rule comes before any
// liking, so a high liking cannot get round it. The kiss itself needs kLikeKiss or more.
void TalkManager::Kiss() {
    const int like = Like();
    // Only two of the school's students may be sweethearts; anyone else says no, however much they like the player.
    if (!MayBeSweethearts(*g_Status, *m_CharacterStatus)) {
        Say("No, Thank you.");
        return;
    }
    if (like <= 0) {
        Say(std::string(Random().Pick(kKidding)));
        return;
    }
    if (like < kLikeWhenClose) {
        Say("No, Thank you.");
        return;
    }
    if (like < kLikeKiss) {
        Say("When we are close...");
        return;
    }
    SceneObject& player = m_CharacterStatus->Object();
    SceneObject& partner = *g_chara;
    Say("OK.", kKissOkSeconds);
    Play(player, KissClip(m_CharacterStatus->Sex), KissClip(m_CharacterStatus->Sex), false);
    // The partner leaves its seat before it is held and moved; the seat would otherwise still have
    // it while its position is set.
    StandUp(partner);
    LookAtEachOther();
    Hold(player);
    LockPlayerInput(kKissLockSeconds);
    Play(partner, KissClip(g_Status->Sex), KissClip(g_Status->Sex), false);
    if (const Ref<CharacterAI> brain = partner.Get<CharacterAI>()) brain->StopMove(true);
    Hold(partner);
    const float gap = KissGap(g_Status->Sex, m_CharacterStatus->Sex);
    // This turn must come before the spot is worked out, because the spot is measured along the
    // partner's forward direction.
    FaceToward(partner, player.transform.Position());
    FaceToward(player, partner.transform.Position());
    // Puts the partner `gap` short of the player on the line between them. With the player at (0,
    // 0, 5), the partner facing along +z and a gap of 0.5, the spot is (0, 0, 4.5). The partner
    // also takes on the player's height. As it moves along its own line of sight, the turns made
    // above stay right.
    const Vec3 spot = player.transform.Position() - partner.transform.Forward() * gap;
    if (const Ref<CharacterMover> mover = partner.Get<CharacterMover>())
        mover->SetPosition(spot);
    else
        partner.transform.SetPosition(spot);
    StandStill(partner, kKissWaitSeconds);
    // Only the partner's liking grows here, whereas Hello raises both.
    g_Status->AddLike(m_CharacterStatus->ID, 1);
}

void TalkManager::Status() {
    Object().SetActive(false);
    if (StatusManager::Instance) StatusManager::Instance->ShowStatus(*g_chara);
    NextSentaku = true;
}

// What the button does is read from its label, in English or Japanese. The tests are separate and
// not exclusive, so a label holding words of two offers would run both.
void TalkManager::Other() {
    const Ref<SystemManager> hub = SystemManager::Instance;
    const std::string label = OtherText ? OtherText->text : std::string();
    if (Contains(label, "HEAL") || Contains(label, "回復")) {
        // Healing is free unless the label itself names the price, so the label and kHealPrice
        // have to agree.
        const int price = Contains(label, "3000") ? kHealPrice : 0;
        if (m_CharacterStatus->Money < price) {
            hub->MessageAdd(Texts().FindKey("You dont have enough money"));
            PlaySe("buis");
            // OnFrame acts only on choices above 0, so this keeps the refused purchase from being
            // carried out again on the next frame.
            hub->ChoiceSentakusi = 0;
        } else {
            hub->MoneyAddPay(-price, true, m_CharacterStatus->Object());
            // Healing by the whole maximum is enough from any level, so the current health need
            // not be known.
            if (const Ref<Health> health = m_CharacterStatus->Object().Get<Health>()) health->Heal(health->maxHealth);
        }
    }
    if (Contains(label, "Revival") || Contains(label, "復活")) {
        // Empty places in the list and characters without Health do not count as down. The
        // question about paying is put only when somebody could be revived; no money is taken
        // here.
        const bool anyoneDown = std::ranges::any_of(hub->ChangeCharacter, [](const Ref<SceneObject>& character) {
            const Ref<Health> health = character ? character->Get<Health>() : Ref<Health>{};
            return health && health->CurrentHealth() <= 0;
        });
        if (anyoneDown) {
            Object().SetActive(false);
            if (SentakuManager::Instance)
                SentakuManager::Instance->ShowSentaku(SentakuManager::Sentaku::NekogamiFukkatu,
                                                      Texts().FindKey("倒れたやつを5000円で復活させてやろう！"),
                                                      Agreement(), g_chara);
            NextSentaku = true;
        } else {
            Say("復活させるやつがいないぞ。");
        }
    }
    if (Contains(label, "Information") || Contains(label, "情報")) {
        const Ref<ChatEvent> chat = g_chara->Get<ChatEvent>();
        // Only the first piece of information is spoken, and a partner with none says nothing.
        if (chat && !chat->str_Info.empty()) Say(chat->str_Info.front());
    }
    if (Contains(label, "Segway")) {
        // The course host's question; its speech settings hand the answer on to whatever runs the course.
        Object().SetActive(false);
        // Raised before the question opens: it is sent as None, so the answer is tied to the host
        // through this flag and not through a kind of question.
        if (const Ref<ChatEvent> chat = g_chara->Get<ChatEvent>()) chat->isWaitSentaku = true;
        if (SentakuManager::Instance)
            SentakuManager::Instance->ShowSentaku(
                SentakuManager::Sentaku::None, Texts().FindKey("SegwayCourseAsk"),
                {Texts().FindKey("SegwayCourseYes"), Texts().FindKey("SegwayCourseNo")}, g_chara);
        NextSentaku = true;
    }
    if (Contains(label, "Part time job") || Contains(label, "アルバイト")) {
        Object().SetActive(false);
        if (SentakuManager::Instance)
            SentakuManager::Instance->ShowSentaku(SentakuManager::Sentaku::CarPartTimeJob,
                                                  Texts().FindKey("店番頼んでいい？テレビ見てていいから。（広告表示）"),
                                                  Agreement(), g_chara);
        NextSentaku = true;
    }
}

// The first record is the one who receives, the second the one who gives; neither has to be the
// menu's current partner, as the hermit's thanks also come through here. The receiver turns to the
// giver in any case, but the giver turns only when it can sit and is not sitting.
void TalkManager::GiveAnime(CharacterStatus& m_CharaStatus, CharacterStatus& g_CharaStatus) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    SceneObject& giver = g_CharaStatus.Object();
    Play(giver, "", "Give01", false);
    if (hub) g_CharaStatus.GiveChara = hub->m_Character;
    FaceToward(m_CharaStatus.Object(), giver.transform.Position());
    const Ref<Sit> sit = giver.Get<Sit>();
    if (sit && !sit->IsActive() && hub && hub->m_Character) FaceToward(giver, hub->m_Character->transform.Position());
    // Only the waiting time is set; unlike StandStill this does not stop a movement already under
    // way.
    if (const Ref<CharacterAI> brain = giver.Get<CharacterAI>()) brain->StopTalkWait = kGreetWaitSeconds;
}

void TalkManager::UpdateSentakusiCanvas(const std::vector<Ref<ItemSub>>& /*isubs*/) {}

void TalkAreaTrigger::OnTriggerEnter(const Collider& other) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    // The player's own trigger volumes are passed over, so that only the solid body counts as
    // standing in the zone.
    if (other.IsTrigger() || other.Object().tag != "Player" || !hub || !hub->m_CharacterStatus) return;
    // The zone puts its character where OnFrame looks for the partner, so the talk menu works
    // across a counter without the two having to be close.
    hub->m_CharacterStatus->GiveChara = TCharacter;
    if (hub->Tpad_ButtonTalk) hub->Tpad_ButtonTalk->SetActive(true);
    hub->TalkCnt = kHold;
}

// Takes back what OnTriggerEnter set up. The player's record is tested separately here, so the
// talk button and the counter are reset even without one.
void TalkAreaTrigger::OnTriggerExit(const Collider& other) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (other.IsTrigger() || other.Object().tag != "Player" || !hub) return;
    if (hub->m_CharacterStatus) hub->m_CharacterStatus->GiveChara = {};
    if (hub->Tpad_ButtonTalk) hub->Tpad_ButtonTalk->SetActive(false);
    hub->TalkCnt = 0;
}

}  // namespace kiramo
