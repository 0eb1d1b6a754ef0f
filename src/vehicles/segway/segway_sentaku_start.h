#pragma once

#include "platform/scene/component.h"

namespace kiramo {

class CharacterStatus;
class ChatEvent;

/// On the host of the segway's obstacle course: hears the player's answer to the host's question, which the host's
/// speech settings pass on (bind their EventSentaku to EventSentakuSet). "No" (0) closes the question and gives the
/// touch controls back; "Yes" (1) starts the course over from its start; any other answer does nothing more.
class SegwaySentakuStart : public Component {
public:
    Ref<ChatEvent> m_ChatEvent;
    Ref<CharacterStatus> m_CharacterStatus;
    /// The answer received, -1 for none yet.
    int isEventSentaku = -1;
    int EventFrame = 0;
    /// Frames counted since the question was answered; reset on closing.
    int frame = 0;

    void EventSentakuSet(int Sentaku);
    /// Forgets the answer and gives the touch controls back.
    void SentakuClose();

    void OnWake() override;
};

}  // namespace kiramo
