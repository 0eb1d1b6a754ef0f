/*
 * Speaks a line looked up through FindChat or stores a greeting exactly as given; without
 * m_chatEvent both do nothing.
 */
#include <string>

#include "conversation/chat_event.h"
#include "core/text/localize.h"
#include "npc/character_ai/character_ai.h"

namespace kiramo {

void CharacterAI::Say(std::string_view key, float distance) {
    if (m_chatEvent) m_chatEvent->Chat(FindChat(key), distance);
}

void CharacterAI::SetGreeting(std::string_view line) {
    if (m_chatEvent) m_chatEvent->str_Aisatu = std::string(line);
}

}  // namespace kiramo
