/*
 * Moves a brain's state between bodies by plain member assignment, and holds two values aside
 * while a dance takes the body over. Modes are assigned directly, so ChangeMoveMode does not run
 * for them. BackUpAI must come before RestoreAI or DanceEnd_AIActive, which both read what it
 * stored.
 */
#include "npc/character_ai/character_ai.h"

// Handing one body's brain over to another, and keeping a little state across a stage dance.
namespace kiramo {

// Despite the name, the route and attacker arrays are shared, so an entry changed through one
// brain shows in the other. The body's own parts, such as its agent, rigid body, collider and
// animator, are not taken over, nor are SitFlag and the dance backups.
void CharacterAI::DeepCopy(const CharacterAI& cai) {
    isRoom = cai.isRoom;
    AItitle = cai.AItitle;
    isPurposeMode = cai.isPurposeMode;
    PurposeModeOriginal = cai.PurposeModeOriginal;
    isMoveMode = cai.isMoveMode;
    nextMoveMode = cai.nextMoveMode;
    nextTarget = cai.nextTarget;
    nextPurposeMode = cai.nextPurposeMode;
    AttackWait = cai.AttackWait;
    isActionMode = cai.isActionMode;
    nextActionMode = cai.nextActionMode;
    SitEventObj = cai.SitEventObj;
    SleepEventObj = cai.SleepEventObj;
    DefendHuman = cai.DefendHuman;
    DefendCharacter = cai.DefendCharacter;
    DefendPoint = cai.DefendPoint;
    DefendReturned = cai.DefendReturned;
    Patrol = cai.Patrol;
    PatrolLoop = cai.PatrolLoop;
    isPatrolMode = cai.isPatrolMode;
    PatrolPoint = cai.PatrolPoint;  // The same array.
    isPatroled = cai.isPatroled;
    PatrolWait = cai.PatrolWait;
    PatrolCnt = cai.PatrolCnt;
    PatrolEnd = cai.PatrolEnd;
    m_PathFollower = cai.m_PathFollower;
    // A source without health leaves this brain's own in place, so its tests for death still have
    // something to read.
    if (cai.m_Health) m_Health = cai.m_Health;
    isClothChanged = cai.isClothChanged;
    NowPlace = cai.NowPlace;
    waitcnt = cai.waitcnt;
    Agent_Target = cai.Agent_Target;
    Agent_TargetPosOld = cai.Agent_TargetPosOld;
    m_Attacker = cai.m_Attacker;  // The same array.
    StopAnimatorCnt = cai.StopAnimatorCnt;
    Initialized = cai.Initialized;
    AttackTime = cai.AttackTime;
    PositionSame = cai.PositionSame;
    TimePositionSame = cai.TimePositionSame;
    Speed = cai.Speed;
    Speedtmp = cai.Speedtmp;
    CompliteNext = cai.CompliteNext;
    chatstr = cai.chatstr;
    chatDistance = cai.chatDistance;
    NavReturned = cai.NavReturned;
    SceneObjects = cai.SceneObjects;
    MoveComplite = cai.MoveComplite;
    ChatCnt = cai.ChatCnt;
    ChatWait = cai.ChatWait;
    frameCnt = cai.frameCnt;
    loopWait = cai.loopWait;
    m_MySeat = cai.m_MySeat;
    m_MaxCharacter = cai.m_MaxCharacter;
    RestoreCloth = cai.RestoreCloth;
    VisibleAlways = cai.VisibleAlways;
    idSpeed = cai.idSpeed;
    isPlayerChara = cai.isPlayerChara;
}

// There is one slot for each value, so a second backup before a restore replaces the first.
void CharacterAI::BackUpAI() {
    SitFlagBU = SitFlag;
    isActionModeBU = isActionMode;
}

void CharacterAI::RestoreAI() {
    SitFlag = SitFlagBU;
    isActionMode = isActionModeBU;
}

// DanceEnd_AIActive compares this with the current floor's id and ends that floor's dance only
// when they match.
void CharacterAI::SetDanceTriggerID(int gid) {
    DanceTriggerID = gid;
}

}  // namespace kiramo
