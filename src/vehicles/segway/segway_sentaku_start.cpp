/*
 * Turns the answer number into one of two actions. 0 runs SentakuClose; 1 restarts the course
 * through the referee if one exists, or else directly through the course manager. The answer is
 * stored before either action runs.
 */
#include "vehicles/segway/segway_sentaku_start.h"

#include "characters/character_status.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"
#include "world/minigames/syogaibutu_manager.h"
#include "world/minigames/syogaibutu_referee.h"

namespace kiramo {

void SegwaySentakuStart::OnWake() {
    if (!m_ChatEvent) m_ChatEvent = Object().Get<ChatEvent>();
    if (!m_CharacterStatus) m_CharacterStatus = Object().Get<CharacterStatus>();
}

void SegwaySentakuStart::EventSentakuSet(int Sentaku) {
    isEventSentaku = Sentaku;
    if (Sentaku == 0) SentakuClose();
    if (Sentaku != 1) return;
    // The course starts over from wherever it was: the referee re-arms it and brings the segway back first.
    if (const Ref<SyogaibutuReferee> referee = SyogaibutuReferee::Instance)
        referee->Restart();
    else if (const Ref<SyogaibutuManager> course = SyogaibutuManager::Instance)
        course->GameStart();
}

void SegwaySentakuStart::SentakuClose() {
    // Answer 0 therefore ends up stored as -1, since this overwrites what EventSentakuSet has just
    // written; answer 1 stays in the field.
    isEventSentaku = -1;
    EventFrame = 0;
    frame = 0;
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->SousaCanvasActive(true);
}

}  // namespace kiramo
