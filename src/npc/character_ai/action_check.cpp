// The action switch: what a character does once it has arrived where its task sent it.
#include <string_view>

#include "characters/character_status.h"
#include "characters/controller/sleep.h"
#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/animation/animation_player.h"
#include "platform/character/character_mover.h"
#include "platform/math/random.h"
#include "platform/scene/scene_object.h"
#include "world/lessons/kateika_manager.h"
#include "world/lessons/school_itagaki_manager.h"

namespace kiramo {

namespace {
using ActionMode = CharacterAI::ActionMode;

/// Seconds after which a turn is done.
constexpr float kTurnDoneSeconds = 0;
/// After a desk action the body's simulation goes off again this many seconds later, if nobody sees it.
constexpr float kDeskHideSeconds = 1, kMealHideSeconds = 2;
/// How long the home-economics room's box stays on to tell its seated students to eat.
constexpr float kEatCheckSeconds = 1;
/// The greeting of someone asleep.
constexpr std::string_view kSleepingGreeting = "zzz...";

/// The actions that are a generic animation and little else: started, done once or cleared, and done.
struct ListedPose {
    ActionMode action;
    std::string_view base, upper;
    bool item, move;
    bool stopFirst = false;      ///< The body stops where it stands first.
    bool animatorOn = false;     ///< The animator is switched on first.
    bool ducks = false;          ///< The character counts as ducking, which holds its timetable.
    bool alwaysCleared = false;  ///< Cleared whatever Reset says.
};
// The flags are positional, in the order of the fields above, so a new one belongs at the end.
// BaskeDribble1 fills all six and its last true is alwaysCleared, while TakoyakiMake stops at the
// fifth, ducks. PlayListedPose takes the first row that matches, so a second row for an action
// would be ignored.
constexpr ListedPose kListedPoses[] = {
    {ActionMode::PC01, "", "pc01", true, false},
    {ActionMode::PC02, "", "pc02", true, false},
    {ActionMode::PC03, "", "pc03", true, false},
    {ActionMode::BaskeDribble1, "", "BaskeDribble1", true, false, false, false, false, true},
    {ActionMode::SekkouzoPose, "sekkouzo", "sekkouzo", true, false},
    {ActionMode::GestureTalk1, "", "Hands Forward Gesture", true, false, true},
    {ActionMode::BronzePose1, "bronz_pose_01", "bronz_pose_01", true, false, false, true},
    {ActionMode::BronzePose2, "bronz_pose_02", "bronz_pose_02", true, false},
    {ActionMode::Dancing, "Dancing", "Dancing", true, true},
    {ActionMode::HoneoPose1, "HoneoIdle1", "HoneoIdle1", true, false},
    {ActionMode::Ducking, "Ducking", "Ducking", false, true, false, false, true},
    {ActionMode::Talk2HandsHip, "", "Hands Hip Pose", true, false, true},
    {ActionMode::TakoyakiMake, "TakoyakiMake", "TakoyakiMake", false, false, false, false, true},
};

/// The headings of the compass turns, in degrees of yaw.
struct CompassHeading {
    ActionMode action;
    float heading;
    bool instant;
};
// CompassTurn wraps the difference between heading and yaw, so the seam at 180 does no harm:
// facing -178 on the way to south, 180 - -178 = 358 wraps to -2.
constexpr CompassHeading kCompassTurns[] = {
    {ActionMode::RotateN, 0, false},          {ActionMode::RotateE, 90, false},
    {ActionMode::RotateS, 180, false},        {ActionMode::RotateW, -90, false},
    {ActionMode::RotateN_Instant, 0, true},   {ActionMode::RotateE_Instant, 90, true},
    {ActionMode::RotateS_Instant, 180, true}, {ActionMode::RotateW_Instant, -90, true},
};
}  // namespace

// Ends what CheckEatKateika switched on. The room is looked up anew, as a second has passed since
// then.
void CharacterAI::CheckEatKateikaOFF_Invoke() {
    if (const Ref<KateikaManager> room = KateikaManager::Instance) room->SetEatCheck(false);
}

// With Reset false the action stays set, and the next step runs it again.
void CharacterAI::Once(bool Reset) {
    if (Reset) isActionMode = ActionMode::None;
}

void CharacterAI::CompleteAfter(float seconds) {
    CallLater("CheckComplite", seconds, [this] { CheckComplite(); });
}

// Without a mover nothing plays, but the callers go on regardless, so a pose still completes its
// task.
void CharacterAI::PlayGeneric(std::string base, std::string upper, bool item, bool move, bool autoStop) {
    if (m_RigidbodyCC) m_RigidbodyCC->TryStartGenericAnime(std::move(base), std::move(upper), item, move, autoStop);
}

// True means that a table has dealt with the action, even if a turn is still under way, and
// ActionCheck then skips its switch. False leaves the action to the switch.
bool CharacterAI::PlayListedPose(ActionMode amode, bool Reset) {
    for (const ListedPose& pose : kListedPoses) {
        if (pose.action != amode) continue;
        if (pose.stopFirst) StopMove(true);
        if (pose.animatorOn && m_Animator) m_Animator->SetEnabled(true);
        PlayGeneric(std::string(pose.base), std::string(pose.upper), pose.item, pose.move, false);
        if (pose.ducks) isDucking = true;
        // The action is cleared ahead of CheckComplite, here and in the switch, so that anything
        // that call sets in isActionMode stands.
        if (pose.alwaysCleared)
            isActionMode = ActionMode::None;
        else
            Once(Reset);
        CheckComplite();
        return true;
    }
    for (const CompassHeading& turn : kCompassTurns) {
        if (turn.action != amode) continue;
        if (!turn.instant) {
            // One call turns by 4 degrees, in one direction only, unless LoopControl takes the
            // heading at once: from 0 to east the body goes round by west, nearly 270 degrees.
            // CompassTurn clears and completes the action itself once it is close enough.
            CompassTurn(turn.heading, Reset);
            return true;
        }
        NavMeshOFF();
        SetYaw(turn.heading);
        StopMove(true);
        Once(Reset);
        CompleteAfter(kTurnDoneSeconds);
        return true;
    }
    return false;
}

// Runs one step of the action. Many cases finish in a single call, while others leave the action
// set and are run again until their condition holds: a free seat, a heading, a horse. Once obeys
// Reset, but cases that set None themselves clear the action whatever Reset says. A case that
// hands over to a method leaves the completing to that method as well.
void CharacterAI::ActionCheck(ActionMode amode, bool Reset) {
    if (PlayListedPose(amode, Reset)) return;
    switch (amode) {
        case ActionMode::Stand:
            StopMove(true);
            Once(Reset);
            CheckComplite();
            break;
        case ActionMode::Sleep:
            // Without a place to sleep the character stays as it is, and the task is completed all
            // the same.
            if (m_Sleep) {
                if (SleepEventObj) m_Sleep->SetSleepObject(*SleepEventObj);
                if (m_Sleep->m_SleepObject) {
                    if (m_RigidbodyCC) m_RigidbodyCC->TryStartAbility(*m_Sleep);
                    if (m_CharacterStatus) m_CharacterStatus->SetShapeEyeClose();
                    SetGreeting(kSleepingGreeting);
                    NavMeshOFF();
                }
            }
            isActionMode = ActionMode::None;
            CheckComplite();
            break;
        case ActionMode::Sit: {
            // TakeSeat returns false while the character is still on its way or finds no chair,
            // and Sit then stays set for another try. On success it has already booked the
            // completion, 1 second later for a route point's seat and 2 seconds for others, so
            // CheckComplite is not called here.
            if (TakeSeat()) Once(Reset);
            break;
        }
        case ActionMode::TalkNoGestures:
        case ActionMode::Talk1:
        case ActionMode::TalkArmUp:
        // Runs over many steps and ignores Reset. SayLines says a line, waits 4 seconds and
        // completes only after the last wait: two lines take about 8 seconds with LoopControl off
        // and LoopControlBai at 1.
        case ActionMode::TalkFrustrated: SayLines(amode); break;
        // This turn and the next need Agent_Target: without one they return at once, neither
        // cleared nor completed.
        case ActionMode::RotateToTarget: TurnToTarget(Reset); break;
        case ActionMode::RotateToTargetRotation: TakeTargetHeading(Reset); break;
        // In changed clothes, SleepDiss passes this same action to the restored body, which then
        // goes home by itself; otherwise this body is put on the wake-up list. Either way this
        // object goes inactive.
        case ActionMode::SleepDiss: SleepDiss(); break;
        case ActionMode::ChangeSwim:
        case ActionMode::ChangeGym:
        case ActionMode::ChangeSoccer:
        case ActionMode::ChangeBasket:
        case ActionMode::ChangeTennis:
        case ActionMode::ChangeBaseBall:
        case ActionMode::ChangeBallet:
        // ChangeClothes reads the outfit from isActionMode, not from amode, so the field must
        // still hold the action here. Cleared beforehand, it would put on the gym clothes,
        // OutfitOf's default.
        case ActionMode::ChangeRikujo: ChangeClothes(Reset); break;
        case ActionMode::ChangeSchoolWear1:
            Once(Reset);
            CheckComplite();
            ResetCloth();
            break;
        case ActionMode::ObjVisible:
            // An entry without props has nothing to show.
            if (SceneObjects && !SceneObjects->empty() && SceneObjects->front()) SceneObjects->front()->SetActive(true);
            Once(Reset);
            CheckComplite();
            break;
        case ActionMode::ObjVisibleAll:
        case ActionMode::ObjUnVisibleAll:
            if (SceneObjects)
                for (const Ref<SceneObject>& shown : *SceneObjects)
                    if (shown) shown->SetActive(amode == ActionMode::ObjVisibleAll);
            Once(Reset);
            CheckComplite();
            break;
        case ActionMode::UnVisibleMe:
            Once(Reset);
            CheckComplite();
            // Comes last, as in SleepDiss, so that the step is completed before the object goes
            // inactive.
            Object().SetActive(false);
            break;
        case ActionMode::KabanOku:
        case ActionMode::KabanToru:
            if (amode == ActionMode::KabanOku)
                KabanOku();
            else
                KabanToru();
            Once(Reset);
            CheckComplite();
            break;
        case ActionMode::ItagakiRemoveKokugo:
        case ActionMode::ItagakiRemoveEigo:
        case ActionMode::ItagakiRemoveSugaku:
        case ActionMode::ItagakiRemoveAll:
            // Without the manager nothing is wiped, but the task still completes and does not hold
            // up the timetable.
            if (const Ref<SchoolItagakiManager> boards = SchoolItagakiManager::Instance) {
                if (amode == ActionMode::ItagakiRemoveKokugo) boards->ResetKokugo();
                if (amode == ActionMode::ItagakiRemoveEigo) boards->ResetEigo();
                if (amode == ActionMode::ItagakiRemoveSugaku) boards->ResetSugaku();
                if (amode == ActionMode::ItagakiRemoveAll) boards->ResetAll();
            }
            isActionMode = ActionMode::None;
            CheckComplite();
            break;
        case ActionMode::AnkouReset:
        case ActionMode::AnkouCookSet:
            if (const Ref<KateikaManager> room = KateikaManager::Instance) {
                if (amode == ActionMode::AnkouReset) {
                    room->AnkouLifeReset();
                    // A new lesson finds the table laid again, as the last one's meal left it bare.
                    room->KnifeForkVisible(true);
                } else {
                    room->AnkouCookSet();
                }
            }
            isActionMode = ActionMode::None;
            CheckComplite();
            break;
        // Without a KateikaManager the action is held as well.
        case ActionMode::CheckAnkouClear:
            // Held until every anglerfish of the lesson is down.
            if (const Ref<KateikaManager> room = KateikaManager::Instance; room && room->AnkouClearFlag) {
                isActionMode = ActionMode::None;
                CheckComplite();
            }
            break;
        case ActionMode::CheckEatKateika:
            if (const Ref<KateikaManager> room = KateikaManager::Instance) room->SetEatCheck(true);
            CallLater("CheckEatKateikaOFF_Invoke", kEatCheckSeconds, [this] { CheckEatKateikaOFF_Invoke(); });
            Once(Reset);
            CheckComplite();
            break;
        // FetchSchedule starts the new schedule through its own Next, so no CheckComplite follows
        // here. It completes the step only for a character without a club, whose day goes on
        // unchanged after school.
        case ActionMode::GetSchool: FetchSchedule(false); break;
        case ActionMode::GetAfterSchool: FetchSchedule(true); break;
        case ActionMode::SitNote:
            Once(Reset);
            DeskWrite();
            CallLater("AnimeOFF_NoRender", kDeskHideSeconds, [this] { AnimeOFF_NoRender(); });
            CheckComplite();
            break;
        case ActionMode::SitActionRandom:
            // TakeSeat records m_SittingSeat for a seat handed over or a room's chair but not for
            // a route point's own seat, so this can also run for someone who already sits.
            if (!m_SittingSeat) SitSeatAuto(true);
            Once(Reset);
            DeskActionRandom();
            // The step completes below without waiting for this call, which may therefore find the
            // character at its next task.
            CallLater("AnimeOFF_NoRender", kDeskHideSeconds, [this] { AnimeOFF_NoRender(); });
            CheckComplite();
            break;
        case ActionMode::SitEatRandom:
            Once(Reset);
            if (!m_SittingSeat) SitSeatAuto(true);
            DeskEatRandom();
            CallLater("AnimeOFF_NoRender", kMealHideSeconds, [this] { AnimeOFF_NoRender(); });
            CheckComplite();
            break;
        case ActionMode::StopGenericAnime:
            if (m_RigidbodyCC) m_RigidbodyCC->TryStopGenericAnime();
            // Left set, the action would go on stopping animations that are started later.
            isActionMode = ActionMode::None;
            CheckComplite();
            break;
        case ActionMode::Eat02:
            if (!m_SittingSeat) SitSeatAuto(true);
            EatKnifeForkStart(true);
            CallLater("AnimeOFF_NoRender", kMealHideSeconds, [this] { AnimeOFF_NoRender(); });
            Once(Reset);
            CheckComplite();
            break;
        // Stays set until a horse is free, and looks for one only in the frame where FrameCnt
        // equals kHorseSearchSlot, so it may take many steps. Success gives the character a route
        // with the horse as its single point.
        case ActionMode::SearchHorse: SearchHorse(); break;
        // Mounts the horse that SearchHorse chose, or looks for another if that one has been taken
        // by now.
        case ActionMode::RideHorse: RideHorse(); break;
        case ActionMode::ReadBook:
            if (!m_SittingSeat) SitSeatAuto(true);
            // Read after SitSeatAuto, as the book is placed by the seat. Without an anchor there
            // is no book, but the task completes.
            if (const Ref<Transform> seat = SeatAnchor()) TaskProp(*seat, DeskObjManager::Type::Book, true, 0);
            Once(Reset);
            CheckComplite();
            break;
        case ActionMode::LookAtPlayer: {
            const Ref<SystemManager> hub = SystemManager::Instance;
            if (hub && hub->m_Character) {
                const Vec3 at = hub->m_Character->transform.Position();
                // Aims at the character's own height so that the body turns without tipping: at
                // height 2, with the player at height 5, it looks at height 2.
                GetTransform().LookAt({at.x, GetTransform().Position().y, at.z});
            }
            Once(Reset);
            CheckComplite();
            break;
        }
        case ActionMode::SetTargetPlayer:
            if (const Ref<SystemManager> hub = SystemManager::Instance; hub && hub->m_Character) {
                // RotateToTarget and RotateToTargetRotation read this target, so after this step
                // they turn by the player.
                Agent_Target = hub->m_Character->transform;
                AttackerAdd(hub->m_Character);
            }
            Once(Reset);
            CheckComplite();
            break;
        // Completes whether or not a trophy is granted. It looks only at this moment: the player
        // must be sitting and this character rendered, and AItitle must equal a trophy's name.
        case ActionMode::CheckTrophy: CheckTrophy(Reset); break;
        case ActionMode::TalkChangeAisatu:
            // The action stays set.
            if (chatstr && !chatstr->empty()) SetGreeting(chatstr->front());
            CheckComplite();
            break;
        case ActionMode::Danberu:
            DanberuStart(true);
            Once(Reset);
            CheckComplite();
            break;
        case ActionMode::ChangeAisatsu_AfterSchool:
            SetGreeting(Random().Pick(kFarewells));
            Once(Reset);
            CheckComplite();
            break;
        // Every other action does nothing and never completes: the character keeps it until its timetable moves on.
        default: break;
    }
}

}  // namespace kiramo
