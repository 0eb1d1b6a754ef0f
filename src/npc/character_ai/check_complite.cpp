/*
 * Settles what a character does once a move ends: a queued mode or action takes over, an
 * unfinished patrol route goes on, and otherwise the day's schedule moves to its next task.
 * CheckComplite returns true only in that last case.
 */
#include "conversation/chat_event.h"
#include "npc/character_ai/character_ai.h"
#include "npc/character_ai_time.h"

// The end of a move: the queued mode or action, or the next task of the day.
namespace kiramo {

bool CharacterAI::CheckComplite() {
    if (isMoveMode == MoveMode::Runaway) return false;
    const bool routeUnfinished = Patrol && !PatrolEnd;
    if (nextMoveMode != MoveMode::None) {
        ChangeMoveMode(nextMoveMode);
        if (nextActionMode != ActionMode::None) {
            // Set after ChangeMoveMode, so with both slots filled the action wins: a queued Chase
            // plus an action ends in Action.
            isMoveMode = MoveMode::Action;
            isActionMode = nextActionMode;
        }
    } else if (nextActionMode != ActionMode::None) {
        isMoveMode = MoveMode::Action;
        isActionMode = nextActionMode;
    } else if (!routeUnfinished) {
        if (m_CharacterAI_Time) m_CharacterAI_Time->SetComplete();
        isMoveMode = MoveMode::None;
        // The mode is cleared before Next, so a mode Next sets is not overwritten.
        if (m_CharacterAI_Time) m_CharacterAI_Time->Next(false);
        ComeNearTalkReset();
        ChatCnt = 0;
        ChatWait = 0;
        return true;
    }
    nextMoveMode = MoveMode::None;
    nextActionMode = ActionMode::None;
    ComeNearTalkReset();
    ChatCnt = 0;
    ChatWait = 0;
    return false;
}

void CharacterAI::ResetPatrol() {
    PatrolEnd = false;
    isPatroled = -1;
    MoveComplite = false;
}

void CharacterAI::ComeNearTalkReset() {
    // At -1 the talk flag is left as it is; 1 restores true and other values false.
    if (!m_chatEvent || ComeNearTalk_Original == -1) return;
    m_chatEvent->ComeNearTalk = ComeNearTalk_Original == 1;
}

}  // namespace kiramo
