#include "vehicles/segway/segway_sentaku_start.h"

#include "characters/character_status.h"
#include "conversation/chat_event.h"
#include "core/hub/system_manager.h"
#include "platform/scene/scene_object.h"

namespace kiramo {

void SegwaySentakuStart::OnWake() {
    if (!m_ChatEvent) m_ChatEvent = Object().Get<ChatEvent>();
    if (!m_CharacterStatus) m_CharacterStatus = Object().Get<CharacterStatus>();
}

void SegwaySentakuStart::EventSentakuSet(int Sentaku) {
    isEventSentaku = Sentaku;
    if (Sentaku == 0) SentakuClose();
    // 1 starts the obstacle course, which the course's own manager runs once the town has one.
}

void SegwaySentakuStart::SentakuClose() {
    isEventSentaku = -1;
    EventFrame = 0;
    frame = 0;
    if (const Ref<SystemManager> hub = SystemManager::Instance) hub->SousaCanvasActive(true);
}

}  // namespace kiramo
