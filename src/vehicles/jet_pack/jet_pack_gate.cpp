/*
 * Turns presses of the jet pack button into starting or stopping the Fly ability on the same
 * object. A press passes the input checks first, then stops a running flight, asks for a rewarded
 * video or starts at once. The video's reward comes back later through a handler that looks up the
 * body remembered in `asking`.
 */
#include "vehicles/jet_pack/jet_pack_gate.h"

#include <string>

#include "core/flow/jet_ad.h"
#include "platform/character/character_mover.h"
#include "platform/character/character_player_input.h"
#include "platform/input/input.h"
#include "platform/publisher/game_entry.h"
#include "platform/scene/scene_object.h"
#include "platform/system/per_run.h"
#include "vehicles/jet_pack/fly.h"

namespace kiramo {

namespace {
/// The body whose press asked for the video: the reward is its flight, whichever body registered the handler.
PerRun<Ref<JetPackGate>> asking;
}  // namespace

void JetPackGate::OnFirstFrame() {
    if (const Ref<NativeMsgReceiver> receiver = GameEntry::Ad().NativeMsgReceiver())
        receiver->AddEvent(kRewardKey, [](const std::string&) {
            // Looks up the asking body when the reward arrives rather than capturing this one,
            // which may not be the one that asked.
            if (const Ref<JetPackGate> gate = *asking) gate->F_StartFly();
        });
}

Ref<Fly> JetPackGate::FlyAbility() const {
    return Object().Get<Fly>();
}

void JetPackGate::OnFrame() {
    if (!Input::Pressed(kButton)) return;
    const Ref<CharacterPlayerInput> input = Object().Get<CharacterPlayerInput>();
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    if (!input || !input->IsEnabled() || !input->IsAllowed() || !mover || mover->IsPlayerInputBlocked()) return;
    const Ref<Fly> fly = FlyAbility();
    if (!fly || !fly->IsEnabled()) return;
    // Checked before the video gate, so ending a flight does not ask for a video.
    if (fly->IsActive()) {
        F_StopFly();
    } else if (const Ref<JetAD> gate = JetAD::Ins(); gate && gate->ShowAd()) {
        *asking = *this;
        // `asking` is set before the video is shown, because the reward handler reads it.
        GameEntry::Ad().ShowRewardedVideoAd({std::string{kRewardKey}});
    } else {
        mover->TryStartAbility(*fly);
    }
}

void JetPackGate::F_StartFly() {
    if (const Ref<Fly> fly = FlyAbility()) {
        if (const Ref<CharacterMover> mover = Object().Get<CharacterMover>()) mover->TryStartAbility(*fly);
    }
    // The gate is told of the reward even when the body has no Fly ability or mover to start.
    if (const Ref<JetAD> gate = JetAD::Ins()) gate->AdRewradSend();
}

void JetPackGate::F_StopFly() {
    const Ref<Fly> fly = FlyAbility();
    const Ref<CharacterMover> mover = Object().Get<CharacterMover>();
    if (fly && mover && fly->IsActive()) mover->TryStopAbility(*fly);
}

}  // namespace kiramo
