#include "world/shows/dance_trigger.h"

#include "characters/character_status.h"
#include "characters/is_rendered.h"
#include "core/hub/system_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/motion/head_aim.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"

namespace kiramo {

namespace {
/// The shown text of a key; the key itself while no texts are loaded.
std::string Shown(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindEvent(key) : std::string(key);
}
/// The floors put down this run, so that each has a number of its own.
PerRun<int> floorsMade{0};

Ref<SoundManager> Music() {
    return FindFirst<SoundManager>();
}
}  // namespace

void DanceTrigger::OnWake() {
    id_ = ++*floorsMade;
    // A floor that is only carried, or lies waiting to be picked up, has its box off: only one put down is the
    // newest.
    const Ref<Collider> box = Object().Get<Collider>();
    if (!box || box->IsEnabled()) Instance = *this;
}

void DanceTrigger::OnDestroy() {
    if (Instance.Get() == this) Instance = {};
}

void DanceTrigger::OnTriggerEnter(const Collider& other) {
    if (other.IsTrigger() || other.Object().tag == "Player") return;
    SceneObject& body = other.Object();
    if (const Ref<CharacterMover> mover = body.Get<CharacterMover>()) {
        const Ref<CharacterAI> brain = body.Get<CharacterAI>();
        const Ref<CharacterStatus> status = body.Get<CharacterStatus>();
        // Someone without a brain or a record is left alone.
        if (!brain || !status) return;
        brain->BackUpAI();
        brain->StopMove(true);
        mover->StopAllAbilities();
        brain->SetEnabled(false);
        if (const Ref<AnimationPlayer> animator = body.Get<AnimationPlayer>()) animator->SetEnabled(true);
        if (const Ref<HeadAim> look = body.GetInChildren<HeadAim>()) look->SetEnabled(false);
        if (OffScreen(status)) brain->CharaView(true);
        brain->SetDanceTriggerID(id_);
        if (status->m_IsRendered) status->m_IsRendered->SetEnabled(false);
        mover->TryStartGenericAnime(DanceState, DanceState, false, false, true);
    }
    if (Started) return;
    Started = true;
    if (const Ref<SystemManager>& hub = SystemManager::Instance)
        hub->ShowEventNotice(Shown(kSongTitle) + "\n" + Shown(kSongCredit));
    CallLater("BGMStart", kBGMStartDelay, [this] { BGMStart(); });
}

void DanceTrigger::BGMStart() {
    if (const Ref<SoundManager> sound = Music()) sound->PlayBgm(BGMfilename);
}

void DanceTrigger::BGMPause() {
    if (const Ref<SoundManager> sound = Music()) sound->PauseBgm(BGMfilename);
}

void DanceTrigger::BGMResume() {
    if (const Ref<SoundManager> sound = Music()) sound->ResumeBgm(BGMfilename);
}

void DanceTrigger::DanceEnd() {
    if (!Started) return;
    if (const Ref<SoundManager> sound = Music()) sound->StopBgm();
    if (const Ref<SystemManager>& hub = SystemManager::Instance) {
        hub->BattleCheckBGM();
        if (!hub->BattleMode) hub->Play_BGM_Main();
    }
    Started = false;
    if (const Ref<Collider> collider = Object().Get<Collider>()) collider->SetEnabled(false);
    Object().SetActive(false);
    Destroy(Object());
}

}  // namespace kiramo
