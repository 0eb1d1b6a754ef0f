#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "characters/desk_objects/desk_obj_manager.h"
#include "core/hub/places.h"
#include "npc/record.h"
#include "platform/animation/skeleton.h"
#include "platform/math/math.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/casts.h"
#include "platform/scene/component.h"
#include "platform/scene/events.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"

namespace kiramo {

class AnimationPlayer;
class BoneScriptAnimation;
class CharacterAI_Time;
class CharacterHealth;
class CharacterMover;
class CharacterPlayerInput;
class CharacterStatus;
class ChatEvent;
class Collider;
class EventSelect;
class FallAbility;
class FootPlacement;
class ItemSub;
class GenericAnime;
class HeadAim;
class Inventory;
class IsRendered;
class PathAgent;
class PathAgentBridge;
class PathFollower;
class PhysicsBody;
class Polyline;
class RagdollGenerater;
class RideableObject;
class Sit;
class SitObject;
class Sleep;
class SleepObject;

/// The brain of every character that the player does not control: students, teachers, clerks, police, townspeople,
/// event characters and the playable character left behind. It lives on the body beside the status record, the
/// speech settings, the timetable and the visibility switch.
///
/// The brain is a set of modes: a purpose (who the character is for the moment), a move mode (how it moves now) and
/// an action (what it does on arrival), each with a queued successor, plus a route of points and a current target.
/// The timetable writes them; the physics step moves the body; the action switch performs the action; the reactions
/// override them when the character is hurt, alarmed or approached.
///
/// Route and target arrays are shared with the running timetable entry: code that replaces a route point writes
/// into the entry. The brain's periodic work is spread over the physics steps by its step slot, the character's ID.
class CharacterAI : public Component {
public:
    // ---------------------------------------------------------------------------------------------------------------
    // Kinds. Stored and compared by value: never renumber.

    /// Who the character is for the moment.
    enum class PurposeMode : int {
        Defender = 0,
        Attacker = 1,
        Catcher = 2,
        ShopMember = 3,
        Teacher = 4,
        Student = 5,
        People = 6,
        Patroller = 7,
        None = 8,
        Police = 9,
    };

    /// How it moves now. The physics step handles Idle, Chase, Attack, Goto, Defend, Return, Itagaki,
    /// Goumon_Kousoku, SitMySeat, Runaway, GotoSeatAuto, GotoHome and SitClubSeat; PathMotion is driven by the path
    /// follower that ChangeMoveMode starts; the others have no handler of their own.
    enum class MoveMode : int {
        None = 0,
        Idle = 1,
        Sleep = 2,
        Die = 3,
        Seach = 4,
        Chase = 5,
        Attack = 6,
        Goto = 7,
        Defend = 8,
        Guard = 9,
        PathMotion = 10,
        Return = 11,
        Action = 12,
        Itagaki = 13,
        Goumon_Kousoku = 14,
        SitMySeat = 15,
        Runaway = 16,
        GotoSeatAuto = 17,
        Pannic = 18,
        Stop = 19,
        GotoHome = 20,
        GotoClub = 21,
        SitClubSeat = 22,
    };

    /// What it does on arrival, performed by the action switch. None (8) is no action.
    enum class ActionMode : int {
        Stand = 0,
        Sleep = 1,
        Sit = 2,
        Eat = 3,
        Drink = 4,
        Kiss = 5,
        ShakeHands = 6,
        Dance1 = 7,
        None = 8,
        TalkNoGestures = 9,
        Talk1 = 10,
        LookAt = 11,
        RotateToTarget = 12,
        RotateToTargetRotation = 13,
        SleepDiss = 14,
        ChangeSwim = 15,
        ChangeGym = 16,
        ChangeDougi = 17,
        ChangeKendou = 18,
        ChangeKyudou = 19,
        ChangeTaisougi = 20,
        ChangeSoccer = 21,
        ChangeBasket = 22,
        ChangeTennis = 23,
        ChangeBaseBall = 24,
        ChangeVolleyball = 25,
        ChangeKickBoxing = 26,
        ChangeSchoolWear1 = 27,
        ChangeBallet = 28,
        ObjVisible = 29,
        ObjVisibleAll = 30,
        ObjUnVisible = 31,
        ObjUnVisibleAll = 32,
        DanceRotate = 33,
        ResetAbility = 34,
        UnVisibleMe = 35,
        PC01 = 36,
        PC02 = 37,
        PC03 = 38,
        RotateN = 39,
        RotateE = 40,
        RotateS = 41,
        RotateW = 42,
        KabanOku = 43,
        KabanToru = 44,
        ColliderOff = 45,
        ItagakiRemoveKokugo = 46,
        ItagakiRemoveEigo = 47,
        ItagakiRemoveSugaku = 48,
        ItagakiRemoveAll = 49,
        BaskeDribble1 = 50,
        BaskeDribble2 = 51,
        BaskeDribble3 = 52,
        BaseBall1 = 53,
        BaseBall2 = 54,
        BaseBall3 = 55,
        Tennis1 = 56,
        Tennis2 = 57,
        Tennis3 = 58,
        GetGotoSchool = 59,
        GetSchool = 60,
        GetLunch = 61,
        GetAfterSchool = 62,
        VisibleMe = 63,
        CheckAnkouClear = 64,
        AnkouReset = 65,
        AnkouCookSet = 66,
        CheckEatKateika = 67,
        SitNote = 68,
        SitSleep = 69,
        SitCheek = 70,
        SitActionRandom = 71,
        SitEatRandom = 72,
        StopGenericAnime = 73,
        Eat01 = 74,
        Eat02 = 75,
        Eat03 = 76,
        Eat04 = 77,
        Eat05 = 78,
        Eat_stand = 79,
        Eat_standLoop = 80,
        Drink_stand = 81,
        Drink_standLoop = 82,
        SearchHorse = 83,
        ReadBook = 84,
        RideHorse = 85,
        SekkouzoPose = 86,
        ChangeRikujo = 87,
        GestureTalk1 = 88,
        BronzePose1 = 89,
        BronzePose2 = 90,
        Dancing = 91,
        LookAtPlayer = 92,
        TalkArmUp = 93,
        TalkFrustrated = 94,
        SetTargetPlayer = 95,
        HoneoPose1 = 96,
        Ducking = 97,
        CheckTrophy = 98,
        Talk2HandsHip = 99,
        TalkChangeAisatu = 100,
        Danberu = 101,
        ChangeAisatsu_AfterSchool = 102,
        RotateN_Instant = 103,
        RotateE_Instant = 104,
        RotateS_Instant = 105,
        RotateW_Instant = 106,
        TakoyakiMake = 107,
    };
    static constexpr int kActionModeCount = 108;

    /// The school room the character is in, which chooses its seat there.
    enum class Room : int {
        None = 0,
        Class1_1 = 1,
        Class1_2 = 2,
        Class2_1 = 3,
        Class2_2 = 4,
        Class3_1 = 5,
        Class3_2 = 6,
        Ongaku = 7,
        Bijutsu = 8,
        Rika = 9,
        Kateika = 10,
        PC = 11,
        Tosyo = 12,
        Ground = 13,
        Takkyu = 14,
        TaiikuKan = 15,
        Tennis = 16,
        Pool = 17,
        Classroom = 18,
    };
    static constexpr int kRoomCount = 19;

    /// How a route is walked.
    enum class PatrolMode : int {
        Point = 0,    ///< Straight at each point.
        NavMesh = 1,  ///< By the path agent.
        Path = 2,
        PointRandom = 3,    ///< Has no walking of its own.
        NavMeshRandom = 4,  ///< One random point of the route, then as NavMesh.
    };

    /// A classroom, as schedule sets are labelled; nothing decides on it.
    enum class Place : int {
        None = 0,
        Kyositu1_1 = 1,
        Kyositu1_2 = 2,
        Kyositu2_1 = 3,
        Kyositu2_2 = 4,
        Kyositu3_1 = 5,
        Kyositu3_2 = 6,
    };

    /// The kind of a contact, from its object's tag.
    enum class tagID : int { None = 0, Player = 1, Character1 = 2, Character2 = 3, Enemy = 4, Point = 5 };

    /// Two keys, eased linearly between: how much of its speed a character keeps near a target.
    struct RampCurve {
        Vec2 first{0, 1};
        Vec2 last{1, 0.25f};
        float Evaluate(float t) const;
    };

    // ---------------------------------------------------------------------------------------------------------------
    // Class-wide.

    /// Physics steps between two moves of a far body in the low-rate mode.
    static constexpr int LoopControlMax = 150;
    /// The small-talk cooldown that all brains share, counted in visibility events, not time.
    static inline PerRun<int> ZatudanCnt{0};
    /// How many characters there can be, and so how many step slots.
    static constexpr int kMaxCharacter = 150;
    static constexpr int kAttackerSlots = 4;
    /// The hub's frame slot on which a brain asks the riding club for a horse.
    static constexpr int kHorseSearchSlot = 10;
    static constexpr int kColliderBuffer = 100;

    CharacterAI();

    // ---------------------------------------------------------------------------------------------------------------
    // Modes and the timetable's copy.

    PurposeMode isPurposeMode = PurposeMode::Student;
    /// Put back when a guard runs away; None puts nothing back.
    PurposeMode PurposeModeOriginal = PurposeMode::None;
    PurposeMode nextPurposeMode = PurposeMode::None;
    MoveMode isMoveMode = MoveMode::None;
    /// Started when the current move is done.
    MoveMode nextMoveMode = MoveMode::None;
    /// The mode the body started with, to which ResetAI returns; taken at set-up.
    MoveMode MoveModeOriginal = MoveMode::None;
    ActionMode isActionMode = ActionMode::None;
    /// Performed on arrival.
    ActionMode nextActionMode = ActionMode::None;
    std::string AItitle;  ///< Of the running timetable entry.
    Room isRoom = Room::None;
    /// The first timetable step catches up with the clock; cleared after it.
    bool SkipStart = true;
    /// Takes a timetable step at set-up, and also on step slot 1.
    bool MobAItimeLoad = false;
    float Speed = 0.5f;  ///< Raised by 0.01 for each step of the ID when the brain wakes.
    float Speedtmp = 0.5f;
    bool CompliteNext = true;  ///< Copied along; nothing decides on it.
    Place NowPlace = Place::None;

    // ---------------------------------------------------------------------------------------------------------------
    // Targets and route.

    Ref<Transform> Agent_Target;
    Vec3 Agent_TargetPosOld{0};  ///< Where the target stood when the agent's path was last set.
    Ref<Transform> nextTarget;   ///< Taken up when a queued mode starts.
    bool Patrol = false;
    bool PatrolLoop = true;
    PatrolMode isPatrolMode = PatrolMode::NavMesh;
    /// The running entry's own array, shared with it.
    Record<std::vector<Ref<Transform>>> PatrolPoint;
    int isPatroled = -1;  ///< The point being walked to; -1 before the route starts.
    bool PatrolEnd = false;
    bool MoveComplite = false;
    float PatrolWait = 0;
    float PatrolCnt = 0;       ///< A route point counts as reached only while this is 0 or less.
    bool NavMeshFlag = false;  ///< The next route start goes over to NavMesh.
    bool NavReturned = false;  ///< A Return may go on to PathMotion.
    float distance = 0;        ///< Squared, to the current target.
    int GotoCnt = 0;           ///< Direct moves left before the path is tested again.
    Vec3 PositionSame{0};
    float TimePositionSame = 0;
    /// A walker held up on the walk mesh (caught on a corner, or in a crush at a door) for kHeldUpSeconds is
    /// carried on by its agent, passing through, until it has gone kCarriedMetres: where it was held up, how long
    /// it has stood within kHeldUpMetres of it, and where the carrying began (none while it walks by itself).
    static constexpr float kHeldUpSeconds = 3, kHeldUpMetres = 0.3f, kCarriedMetres = 2;
    Vec3 HeldUpAt{0};
    float HeldUpSeconds = 0;
    std::optional<Vec3> CarriedFrom;
    RampCurve m_ArriveRampDownCurve;  ///< Evaluated at 1 - the squared distance.
    /// For students, the seat index (ID - 1) mod 16: it spreads bodies and low-rate jumps.
    int idSpeed = 0;
    Record<std::vector<Ref<SceneObject>>> SceneObjects;  ///< The running entry's props.
    Record<std::vector<std::string>> chatstr;            ///< The running entry's lines.
    float chatDistance = 4;
    int ChatCnt = 0;  ///< The next line to say.
    float ChatWait = 0;
    bool Nav_DrawPath = false;
    // Mirrors of the agent, refreshed at every full step.
    bool Nav_PathPending = false;
    bool Nav_HasPath = false;
    PathStatus Nav_pathStatus = PathStatus::Complete;
    bool Nav_UpdatePos = true;
    std::vector<Vec3> Nav_Corners;
    std::vector<Vec3> Nav_Path;
    Vec3 Nav_NextPos{0};
    Ref<Polyline> line;  ///< Added on demand to draw the path.

    // ---------------------------------------------------------------------------------------------------------------
    // Seats, guarding, fighting, props and flags.

    Ref<SitObject> SitEventObj;      ///< For the seated actions.
    Ref<SleepObject> SleepEventObj;  ///< For the sleeping action.
    Ref<SitObject> m_MySeat;         ///< The character's own classroom seat.
    Ref<SitObject> m_SittingSeat;    ///< The seat it occupies now.
    bool SitFlag = false;            ///< Seated.
    bool SitDisableColFlag = false;  ///< Collider off on the way to a seat; cleared by every mode change.
    bool SitFlagBU = false;
    ActionMode isActionModeBU = ActionMode::Stand;
    bool DefendHuman = false;
    Ref<SceneObject> DefendCharacter;
    Ref<Transform> DefendPoint;
    bool DefendReturned = false;
    bool isDefendCharaDrive = false;
    bool isDefendCharaSit = false;
    bool isDefendCharaSleep = false;
    bool isDefendCharaOrder = false;
    /// Newest first; empty slots are none. DeepCopy shares it.
    Record<std::array<Ref<SceneObject>, kAttackerSlots>> m_Attacker{std::array<Ref<SceneObject>, kAttackerSlots>{}};
    float AttackWait = 0.3f;  ///< Seconds between attacks.
    float AttackTime = 0;
    float waitcnt = 0;
    float AttackOnMovingCnt = 0;
    bool HasWeapon = false;
    bool HasWeaponChecked = false;
    bool MeleeWeaponFlag = false;
    bool ShootableWeaponFlag = false;
    Ref<Collider> MeleeWeaponCol;
    bool isSniper = false;
    bool FriendlyFire = true;
    bool EventOnDamage = false;
    bool EventOnDeath = false;
    Ref<EventSelect> m_Event;
    Ref<EventSelect> m_EventDeath;
    bool WalkStop = false;   ///< Inside a "WalkStop" area: the character stands.
    float StopTalkWait = 0;  ///< Seconds to stand still while talking.
    /// The speech setting ComeNearTalk to put back: 1 on, 0 off, -1 nothing.
    int ComeNearTalk_Original = -1;
    bool isDucking = false;
    bool isSleepDiss = false;
    bool isConfuse = false;
    bool RunawayStartFlag = false;
    bool RunawayEndFlag = false;
    bool isClothChanged = false;
    Ref<SceneObject> RestoreCloth;                 ///< The body to change back to.
    Ref<Transform> KabanTrm;                       ///< The school bag.
    std::vector<Ref<SceneObject>> WillDestoryObj;  ///< Props to put away when the task changes.
    int ItagakiNum = 0;
    float RotateAdd = -4;
    std::vector<Ref<Collider>> Colbuffer;  ///< Made on first use, kColliderBuffer long.
    Ref<SceneObject> m_ParticleHeart;
    Ref<SceneObject> m_ParticleAnger;
    Ref<SceneObject> m_ParticleFun;
    Ref<SceneObject> m_ParticleZZZ;
    Ref<SceneObject> m_ParticleBlush;
    int DanceTriggerID = 0;  ///< The dance stage that took the body over.
    /// A playable body may eat or drink what it carries.
    bool EatFlag = false;
    bool isPlayerChara = false;  ///< The body is a playable character.
    bool isCarDrive = false;     ///< Drives a car: no visibility switching.
    bool VisibleAlways = false;  ///< Never hidden by distance.
    bool ColliderOFF_Freeze = false;
    bool UseGravity = true;  ///< Visibility switching toggles gravity and the kinematic state.
    bool GotoLogON = false;
    // The wake-up queue's data.
    bool WakeupON = false;
    float WakeupTime = 25200;  ///< 07:00:00 and a random 0 to 299 s more, drawn for each brain.
    Vec3 WakeupPos{0};
    int WakeupDay = 0;
    /// Switched off at least once, so that enabling puts things back.
    bool Disabled = false;
    // The low-rate mode.
    bool LoopControl = false;
    int LoopControlNum = LoopControlMax;
    int LoopControlBai = LoopControlMax;
    int frameCnt = 0;  ///< The step slot counter.
    int loopWait = 0;  ///< Steps to skip.
    int m_MaxCharacter = kMaxCharacter;
    Vec3 pos{0};  ///< Cached in each step.
    Ref<SceneObject> Mesh;
    Ref<SceneObject> Root;
    Ref<Transform> CharacterChestT;
    Bone HeadBone = Bone::Head;
    Bone ChestBone = Bone::Chest;
    Ref<SceneObject> tmptrm;  ///< A scratch object for turning.
    LayerSet m_DefaultLayer;
    CastHit m_RaycastHit;
    bool BoneScriptAnimeAttached = false;
    // Stored or copied, deciding nothing.
    int iID = 0;
    Ref<Collider> hitCol;
    int ConfuseCnt = 0;
    int StopAnimatorCnt = 0;
    bool Initialized = false;
    float WaitTimeTest = 0;
    int MaxBuffer = 0;
    bool GotoNoNavMesh = false;
    bool isDied = false;

    // ---------------------------------------------------------------------------------------------------------------
    // The body's parts, found when the brain wakes.

    Ref<CharacterStatus> m_CharacterStatus;
    Ref<ChatEvent> m_chatEvent;
    Ref<CharacterAI_Time> m_CharacterAI_Time;
    Ref<IsRendered> m_IsRendered;
    Ref<RagdollGenerater> m_RagdollGenerater;
    Ref<BoneScriptAnimation> m_BoneScriptAnimation;
    Ref<Sleep> m_Sleep;
    Ref<CharacterHealth> m_Health;
    Ref<Transform> m_Transform;
    Ref<PathAgent> m_NavMeshAgent;
    Ref<PathAgentBridge> m_AgentBridge;
    Ref<AnimationPlayer> m_Animator;
    Ref<PhysicsBody> m_Rigidbody;
    Ref<Collider> m_CapsuleCollider;
    Ref<CharacterMover> m_RigidbodyCC;
    Ref<Sit> m_Sit;
    Ref<FallAbility> m_Fall;
    Ref<GenericAnime> m_GenericAnime;
    Ref<Inventory> m_Inventory;
    Ref<HeadAim> m_LookAt;
    Ref<PathFollower> m_PathFollower;
    Ref<CharacterPlayerInput> m_PlayerInput;  ///< Playable bodies only.
    Ref<FootPlacement> m_CharacterIK;         ///< The controller's feet, switched on for a fight.

    // ---------------------------------------------------------------------------------------------------------------
    // State and mode changes.

    /// Enters a move mode and does its entry work.
    void ChangeMoveMode(MoveMode movemode);
    /// Ends the current move: starts the queued mode or action, or completes the timetable entry and takes the next.
    /// True only in the last case. Nothing happens while running away.
    bool CheckComplite();
    /// Stops the body where it stands. `Play` is not read.
    void StopMove(bool Play);
    /// Stops generic animations and actions, falling and sleeping.
    void StopAbilities();
    /// Back to the starting move mode with a clean fight, sit and route state: for a character put back.
    void ResetAI();
    /// Not ended, no point reached, move not complete.
    void ResetPatrol();
    /// True: a dynamic body and a solid capsule; false: a kinematic body and a trigger capsule. Rotation stays frozen.
    void ActiveCol(bool bl);
    /// Takes over another brain's state when a body is replaced by another, sharing its route and attackers.
    void DeepCopy(const CharacterAI& cai);
    /// Keeps the sit flag and the action, for RestoreAI.
    void BackUpAI();
    void RestoreAI();
    void SetDanceTriggerID(int gid);
    /// Hands the body back to the brain after a stage dance. The dance's clip raises kDanceEndEvent on the body.
    void DanceEnd_AIActive();
    static constexpr Event<> kDanceEndEvent{"DanceEnd_AIActive"};
    /// The walking speed; the path agent goes three times as fast.
    void SetSpeed(float spd);
    /// Puts back the speech setting ComeNearTalk that was kept in ComeNearTalk_Original.
    void ComeNearTalkReset();
    /// Whether the body carries a weapon, and whether a melee one.
    void HasWeaponCheck();

    template <class T>
    static void DebugLog(const T& message) {
        Log::Info(fmt::format("{}", message));
    }
    template <class T>
    static void DebugLogError(const T& message) {
        Log::Error(fmt::format("{}", message));
    }

private:
    // Steps of ChangeMoveMode, one for each mode that has entry work.
    void EnterIdle();
    void EnterChase();
    void EnterAttack();
    void EnterGoto();
    void EnterDefend();
    void EnterPathMotion();
    void EnterReturn();
    void EnterAction();
    void EnterRunaway();
    /// Stands the body up from its seat, when it sits.
    void StopSit();
    /// Stops the abilities of a body that has a ragdoll builder and is not lying as a ragdoll.
    void GuardedStopAbilities();
    /// The transform of a scene object, or none.
    static Ref<Transform> TransformOf(const Ref<SceneObject>& object);
    /// Whether the body lies limp as a ragdoll now.
    bool IsRagdoll() const;
    /// The path agent keeps still where the body is and leaves the moving to the body.
    void HoldAgentAtBody();

    // ---------------------------------------------------------------------------------------------------------------
    // The blackboard walk and the classroom small talk.
    //
    // A teacher in move mode Itagaki walks its route along the board; at each point the board piece SceneObjects[k]
    // is moved, with its board, onto the classroom's board place and shown a second later while the teacher writes.
    // A student who comes into view on a route may chat with a classmate beside it or say something to itself; the
    // cooldown ZatudanCnt, shared by every brain, keeps the school from chattering.
public:
    /// Squared distance at which a board point counts as reached.
    static constexpr float kItagakiArrive = 0.5f;
    /// Seconds from reaching a board point to the piece showing.
    static constexpr float kItagakiShowDelay = 1;
    /// The board place (0 to 5) for a board point's position from the school's root, or -1 for none: the left or
    /// right classroom of each of the three floors.
    static int ItagakiPlace(const Vec3& local);
    /// The blackboard walk, in the step while the generic ability is idle. The arguments are not read: the route
    /// and SceneObjects serve.
    void Itagaki(const std::vector<Ref<Transform>>& PointTrms, const std::vector<Ref<SceneObject>>& Objs);
    void Itagaki();
    /// Shows board piece ItagakiNum.
    void ItagakiInvoke();

    /// Small talk adds this much to the shared cooldown; a monologue attempt, said or not, this much.
    static constexpr int kZatudanCooldown = 5, kHitorigotoCooldown = 2;
    /// Only within this squared distance of the player does anyone chat.
    static constexpr float kZatudanHearing = 60;
    /// Classmates are looked for this far around a point this high over the body.
    static constexpr float kFriendRadius = 1.2f, kFriendHeight = 1;
    /// How far small talk is heard, and how long each line stays, and the starter's bubble stands higher.
    static constexpr float kZatudanDistance = 10, kZatudanStartSeconds = 7, kZatudanAnswerSeconds = 8;
    static constexpr float kZatudanStartRaise = 0.3f;
    /// Each time the body comes into view while it walks a route.
    void ZatudanStart();
    /// The small-talk kind that a speaker of `sex` says for a drawn kind: boys say a few kinds in their own way.
    static int ZatudanKindFor(int kind, int sex);
    /// Whether monologue `n` may be said now; 9 and above are silence.
    static bool HitorigotoAllowed(int n, int hungry, float intelligence, float gameTime);
    /// A classmate on a route within `radius` of a point 1 m over `trm`, on layer `LayerName`, whom this one does
    /// not dislike.
    Ref<SceneObject> SearchFriendMob(Transform& trm, float radius, const std::string& LayerName);

private:
    /// Whether the body's generic ability (its writing) plays now.
    bool GenericAbilityActive() const;
    void ItagakiArrive();

    // ---------------------------------------------------------------------------------------------------------------
    // The physics step and movement, set-up, culling by distance and the low-rate mode.
    //
    // The brain works only in the physics step, so it stands still while time is paused. A body farther from the
    // player than its view distance is hidden, its simulation switched off, and its brain usually drops into the
    // low-rate mode: it then acts once in 151 steps on its countdown and once on its own slot, with its moves scaled
    // to match, until it is seen again or the player comes within half its view distance.
public:
    /// Squared distance at which a target counts as reached.
    static constexpr float kArriveDistance = 1.5f;
    /// Below this a body is taken to have fallen out of the world.
    static constexpr float kFallRescueHeight = -10;
    /// Where a fallen body is put back: on the terrace north of kTerraceZ, else on the ground.
    static constexpr float kTerraceZ = 345, kTerraceHeight = 7.8f, kGroundRescueHeight = 1;

    /// The step slot of this brain: its character's ID, or -1 without a record.
    int StepSlot() const;
    /// The view distance by where the body and the player are, before the correction for a low frame rate.
    static float BaseViewDistance(Places::PlaceID body, Places::PlaceID player, float heightApart, float far);
    /// The same with the correction: never below 2, except the other floor's 0 and a far value of 2 or less.
    static float CorrectedViewDistance(float base, int correction, bool otherFloor, float far);
    /// The spreading offset of TrmHosei for a seat index; nothing for 0 and past 15.
    static Vec3 TrmHoseiOffset(int index);

    /// A guard seated or lying down stays so while its charge sits, lies or drives, or is within kGuardStaysDistance
    /// (squared); otherwise it gets up. True while it stays.
    bool GuardHoldsOn();
    static constexpr float kGuardStaysDistance = 50;
    /// Moves toward Agent_Target: directly while it is in sight, on the walk mesh while it is not.
    void AllMove();
    /// The direct move toward Agent_Target.
    void Goto();
    /// The stuck test of a walked route: after 3 s with less than 1 m of movement it goes over to the walk mesh.
    void SamePositionCheck();
    /// Agent_Target = trm, and in NavMesh mode the agent is sent there.
    void NavMeshStart(Ref<Transform> trm);
    /// Puts the body under agent and controller. The arguments are not read.
    void NavMeshSwitch(bool SW, bool AnimatorSW);
    /// Stops and switches off the agent.
    void NavMeshOFF();

    /// The second half of set-up, on the first frame or when the visibility switch first shows the body.
    void StartMethod();
    /// Starts the low-rate mode.
    void SetAISkip();
    /// Switches the body's simulation on (shown) or off (hidden). A dead body is not switched back on.
    void CharaView(bool cVisible);
    /// Shows or hides the mesh and the skeleton root, each when present.
    void VisibleMesh(bool bl);
    /// Hides the simulation again when the visibility switch says the body is not drawn.
    void IsRenderedCheck();
    void AnimeOFF_NoRender();
    /// The home-economics room's box trigger goes off again, a second after the end of lesson's check switched it on.
    void CheckEatKateikaOFF_Invoke();
    /// Starts the sit ability on the seat it was handed, and a while later switches the simulation off if the body
    /// then sits out of sight. A clip raises kSitAnimeStartEvent on the body for it.
    void SitAnimeStartAnimeOFF();
    static constexpr Event<> kSitAnimeStartEvent{"SitAnimeStartAnimeOFF"};
    static constexpr float kSitAnimeOffSeconds = 5;
    /// Switches the simulation off when the body sits settled and out of sight.
    void SitAnimeOFFonNoRender();
    /// Puts a seated body back on the seat it occupies, on being switched on again: it is put there when it is at
    /// least this squared distance away, and sat down.
    void SitRestore();
    static constexpr float kSitRestoreDistance = 3;
    /// Where a body sits on `seat`: its seat point, or the seat itself without one.
    static Vec3 SeatedPlace(const SitObject& seat);
    /// After a low-rate move: leaves the low-rate mode when the player has come near, a point or two back.
    void LoopControlRangeEnterCheck(float cDistance);
    /// Moves the body by the spreading offset of its idSpeed.
    void TrmHosei();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    // ---------------------------------------------------------------------------------------------------------------
    // Contacts: the body's own triggers and its sensing rings (CharacterAI_SubTrigger). The small ring senses touch,
    // the middle one notice and the big one leaving; the rings forward only the controlled character, once each.

    /// The kind of a contact by its object's tag: "Player", "Character 1", "Character 2", "Enemy", "Point"; else None.
    static tagID GetTagID(std::string_view tag);
    /// Touch: a fight between an enemy and a non-enemy starts here, for a fighter in Defend or Attack. A controlled
    /// body hands the touch on to the brain of the character it touches.
    void TriggerEnterSmall(const Collider& col);
    /// Notice: ChaseTriggerEnter.
    void TriggerEnterMiddle(const Collider& col);
    /// Someone came near: the body wakes and looks at them; an enemy fighter goes for the player.
    void ChaseTriggerEnter(const Collider& col);
    /// An attacker who steps out of reach is chased once the attack step ends.
    void TriggerExitSmall(const Collider& col);
    /// A guard's charge walked off.
    void TriggerExitMiddle(const Collider& col);
    /// TriggerExit, then a body shown only while seen is switched off.
    void TriggerExitBig(const Collider& col);
    /// A guard on a path goes back to it when the player leaves; speech stops.
    void TriggerExit(const Collider& col);

    /// The body's own enter: touch, seats, the collider on the way to a seat, and "WalkStop" areas.
    void OnTriggerEnter(const Collider& col) override;
    /// Only while enabled: touch ends, and "WalkStop" areas let go.
    void OnTriggerExit(const Collider& col) override;

private:
    /// Whether the body is drawn, as the visibility switch last heard.
    bool IsBodyRendered() const;
    /// Whether the sit ability runs now, and whether on a seat that freezes its sitter.
    bool SitActive() const;
    bool SitsFrozen() const;
    /// The view distance, shown or hidden, and the low-rate countdown: false ends the step.
    bool DistanceTest(float& viewDistance);
    void RefreshAgentMirrors();
    void OwnSlot();
    /// Eats or drinks the first item carried when hungry enough.
    void EatOrDrinkCarried();
    void FallRescue();
    /// Put at `at`, upright, at rest.
    void PutUpright(const Vec3& at);
    void ActionFlags();
    /// The handlers of the modes with work of their own in every step; false ends the step.
    bool ModeHandlers();
    /// Sends the body to a seat or its home by its route's first point.
    bool HeadForPoint(const Ref<Transform>& point);
    /// The club-seat mode: the walk to the club chair of the body's ChairSelect, to sit on it; a body in club kit
    /// without one changes back into the uniform, whose body goes home. False ends the step.
    bool SitClubSeat();
    void QueuedMode();
    void PromoteTarget();
    void RouteStep(float viewDistance);
    /// Counts the time a walker on the walk mesh stands held up, and has its agent carry it on past what holds it.
    void CarryPastWhatHoldsItUp();
    /// Gives a carried walker its own weight and capsule back.
    void EndCarry();
    void StartRoute();
    /// Where a student starts a looping route: at the point of her seat index round it, so that a class that sets
    /// off together from one place runs the loop spread out and not on one spot. Other routes start at their first.
    int LoopStartPoint() const;
    void PointModeMove(float viewDistance);
    /// A far body on a looping route that has come to stand on its point stands by it at its spreading offset.
    void StandApartOnLoop();
    void EndOrAdvanceRoute(float viewDistance);
    /// Sends the agent after a target that has moved since it was last sent, or whose way is walked.
    void FollowPath();
    void StuckTest();
    /// The flat target: Agent_Target's x and z at the body's height.
    Vec3 FlatTarget() const;
    void FaceFlat(const Vec3& flat);
    /// Puts the body `step` metres nearer the target, and on it when that is nearer still. `toSeat`, on the way to a
    /// seat: a target no higher over the body than a seat is neared at the body's own height, as a walker on the floor
    /// nears a chair.
    void MoveStraight(float step, bool toSeat = false);
    /// Steers the controller toward the target: `forwardScale` times Speed forward.
    void Steer(float forwardScale);
    bool ControllerEnabled() const;
    bool AgentEnabled() const;
    bool AgentHasPath() const;
    /// Gives the agent its point again when it has lost its path short of it.
    void SendOnAgain();
    bool AgentPathPending() const;
    bool BodyFrozen() const;
    void SetAgentMovesBody(bool moves);
    void SetCapsule(bool enabled);
    void FindReferences();
    /// Whether a line from over the body to over the target meets something.
    bool TargetHidden() const;

    // ---------------------------------------------------------------------------------------------------------------
    // Actions, and the props, seats and meals that they use.
    //
    // On arrival the brain performs its action, `isActionMode`, through ActionCheck in every physics step that it
    // acts in: an action that is not cleared runs again in the next step. The props that a task hands out (pencils,
    // notebooks, phones, food, drinks, cutlery, dumbbells, books) are kept in WillDestoryObj and go back to the pool
    // when the next task is chosen, a guard starts or the character goes home for the night.
public:
    /// The spread of a classroom seat's bag, in the seat's space: a playable body's and anyone else's.
    static constexpr Vec3 kBagAtSeatPlayable{-0.66f, 0, 0.6141f}, kBagAtSeat{-0.6322f, 0.1218f, 0.6141f};
    static constexpr Vec3 kBagAtSeatEuler{0, 0, 0.633f};
    /// The bag hung on the chest, in the chest bone's space.
    static constexpr Vec3 kBagAtChest{0.3223f, -0.3544f, -0.259f}, kBagAtChestEuler{13.73f, -95.923f, 0.633f};
    /// A drink held in the right hand, in the hand's space.
    static constexpr Vec3 kDrinkInHand{0.047f, -0.073f, -0.0317f}, kDrinkInHandEuler{0, 0, -12.1f};
    /// A compass turn ends within this many degrees of its heading; the heading of a target is taken within it too.
    static constexpr float kCompassTolerance = 5;
    /// Degrees a step of the turn to a target's heading.
    static constexpr float kHeadingStep = 5;
    /// Beyond this squared distance a seat is not walked to: the body is put on it.
    static constexpr float kSeatWalkDistance = 150;

    /// Performs one step of action `amode`. With `Reset` an action that is done once is cleared after it; without it
    /// (a body shown again replaying its action) the action stays set.
    void ActionCheck(ActionMode amode, bool Reset);

    /// Eats the first item carried: it is held in the right hand, heals, stills hunger by a twentieth of its price
    /// and leaves the list.
    void Eat();
    /// Drinks the first item carried, the same way, without touching hunger.
    void Drink();
    /// Puts carried item number `choice` at the hand pose of a drink and shows it.
    void itemsubResetAndVisible(int choice);
    /// Lays an item held in the right hand as the item menu lays that kind in this body's hand.
    void FitInHand(ItemSub& item);

    // The prop starts. With `AnimeON` the brain plays the motion; the player's own desk actions play their own.
    // Each hands out its props into WillDestoryObj and then changes hunger and mood.
    void DanberuStart(bool AnimeON);
    void EatKnifeForkStart(bool AnimeON);
    void EatForkStart(bool AnimeON);
    void EatSpoonStart(bool AnimeON);
    /// "drink 04" for the cafe's cups, "drink 03" for anything else.
    void Drink1Start(DeskObjManager::Type ObjType, bool AnimeON);
    /// A book on the seat that the sit ability has, if it has one.
    void ReadBookStart(bool AnimeON);

    /// Puts the school bag down beside the own seat; nothing without a seat or a bag.
    void KabanOku();
    /// Takes the seat and bag as the character's own, puts the bag down, and lets a playable body under touch
    /// control pick it up again.
    void KabanOku(SitObject& myseat, Transform& kabantrm);
    /// Hangs the school bag on the chest; nothing without a seat or a bag.
    void KabanToru();
    /// Back into the school uniform's body, when the character wears another.
    void ResetCloth();
    /// Returns the task's props to the pool.
    void WillDestroyObjReset();
    /// The newest task prop, or none.
    Ref<SceneObject> GetWillDestroyObj() const;

    /// Sets isRoom from the words in a title, after its first character; the last word found wins.
    void GetRoomFromAITitle(const std::string& str);
    /// Takes the chair of the character's ID in the room of its task: walks to it, or is put on it when it is far
    /// or `Instant`, when it also sits down. Without a room, or in a room without that chair, nothing happens.
    void SitSeatAuto(bool Instant);
    /// The free seat on `layer` within `radius` of the point 1 m above `trm` that is nearest the player; none
    /// without one.
    Ref<SitObject> SitSearchCol(const Transform& trm, float radius, int layer);
    /// The same for beds.
    Ref<SleepObject> SleepSearchCol(const Transform& trm, float radius, int layer);
    /// The PC lesson's trophy, for the controlled character in school while the PC teacher is on screen.
    void PCTrophyCheck();
    /// While dancing round, starts the dance again 3.1 s later.
    void DanceRotateRestartInvoke();
    void DanceRotateRestart();

private:
    /// Clears an action that is done once, when `Reset` asks for it.
    void Once(bool Reset);
    /// "CheckComplite" by name after `seconds`.
    void CompleteAfter(float seconds);
    /// Starts a generic animation on the body's controller, when it has one.
    void PlayGeneric(std::string base, std::string upper, bool item, bool move, bool autoStop);
    /// Plays `upper` when asked, puts a prop in each hand named (true the left) and changes hunger and mood.
    void StartHandProps(const char* upper, std::initializer_list<std::pair<bool, DeskObjManager::Type>> props,
                        int hunger, int mood, bool AnimeON);
    /// A prop of `type` on `anchor`, kept in WillDestoryObj; none without the maker or for a kind without a model.
    Ref<SceneObject> TaskProp(Transform& anchor, DeskObjManager::Type type, bool parent, int sex);
    /// The status record's Sex, or 0.
    int SexOf() const;
    /// The anchors of the hands and the occupied seat, or none.
    Ref<Transform> RightHand() const;
    Ref<Transform> LeftHand() const;
    Ref<Transform> SeatAnchor() const;
    /// Yaw in degrees, -180 to 180.
    float Yaw() const;
    void SetYaw(float yaw);
    /// Steps of ActionCheck.
    bool TakeSeat();
    void SayLines(ActionMode amode);
    void TurnToTarget(bool Reset);
    void TakeTargetHeading(bool Reset);
    void CompassTurn(float heading, bool Reset);
    void SleepDiss();
    /// Back onto the uniform's body, which then goes home for the night in its turn.
    void ChangeBackAndSendUniformHome();
    void ChangeClothes(bool Reset);
    void FetchSchedule(bool afterSchool);
    /// The riding club's horse search: on the hub's frame slot 10 only, a horse that nobody rides; none waits.
    Ref<RideableObject> SearchFreeHorse() const;
    /// Riding, up in the saddle: the mount carries the body.
    bool InTheSaddle() const;
    void SearchHorse();
    void RideHorse();
    void CheckTrophy(bool Reset);
    bool PlayListedPose(ActionMode amode, bool Reset);
    void DeskActionRandom();
    void DeskWrite();
    void DeskEatRandom();
    /// The seat on the route point just reached, if it carries one.
    Ref<SitObject> SeatOfPointReached() const;
    /// The room that the route's point names, for a seat in it.
    Room RoomFromRoute() const;
    /// The walk or the placing of SitSeatAuto.
    void GoToSeat(SitObject& seat, bool Instant);
    template <class Seat>
    Ref<Seat> SearchFreeNear(const Transform& trm, float radius, int layer);

    // ---------------------------------------------------------------------------------------------------------------
    // Guarding, moods and confusion.
    //
    // A character who likes the player enough shows it over its head and starts to follow and guard the player: it
    // walks after its charge, sits down beside it (a bed holds one sleeper, so it does not lie down beside it), and
    // fights whoever attacks it. Between two of the school's students (MayBeSweethearts) that shows as romance: a
    // heart, a blush and a line of love; for any other pair it shows as friendship, with the fun mark and a friendly
    // line. Each of the three marks over the head is made once for a brain and hidden after kMoodMarkSeconds; once
    // made, it is never shown again, so the fond greeting and the start of guarding happen at most once for a brain.
public:
    /// A liking above this is fondness: the character follows and guards the player.
    static constexpr int kFondLike = 70;
    /// From these likings the fond line grows warmer.
    static constexpr int kLoveLike = 90, kDevotedLike = 100;
    static constexpr float kMoodMarkSeconds = 10;
    /// The fond line and the babble of confusion are heard this far.
    static constexpr float kFondLineDistance = 10, kConfusionLineDistance = 30;
    /// Squared distances: a guard takes the seat or bed beside its charge from this near, and looks for one round the
    /// charge within kBesideRadius metres.
    static constexpr float kBesideDistance = 4, kBesideRadius = 3;
    /// A guard this near (squared) to its charge at the wheel gets in beside it.
    static constexpr float kRideAlongDistance = 20;
    /// A guard walking after its charge stops this many metres short of it, a step behind and not in its shoes;
    /// the agent's own stopping distance, kept while it guards, is given back when it stops guarding.
    static constexpr float kGuardKeepsBack = 1.2f;
    std::optional<float> KeptBackFrom;
    void KeepBack(bool guarding);
    /// Squared distance beyond which a guard chases an attacker of its charge instead of striking it.
    static constexpr float kStrikeDistance = 3;
    /// A guard in the middle of an attack keeps at it for this long before guarding goes on.
    static constexpr float kDefendAttackGivesWay = 5;
    /// The guard's notes to itself, said while GotoLogON is set, are heard this far.
    static constexpr float kGuardLogDistance = 20;

    /// Guards and follows `gobj`: purpose Defender (the old purpose kept to go back to), move mode Defend.
    void DefendStart(SceneObject& gobj);
    /// Stops following: the charge no longer counts this one among its guards, and the old purpose comes back.
    void DefendEnd();
    /// One step of guarding, in the physics step: back to following, a seat or bed beside the charge, and the fight
    /// for it.
    void Defend();
    /// The marks over the head, the fond line and the start of guarding, by the liking of the player and the mood.
    void CheckMoodParticle();
    /// Hides the heart, the anger and the fun marks.
    void HideParticle();
    /// A friendship potion drunk before this character: its liking of the player rises by the fondness's worth.
    void LoveUpInstantInvoke();
    /// Staggering and babbling; a chase or fight stops.
    void ConfusionStartInvoke();
    /// Staggering and babbling; with `isAION` a chase or fight stops.
    void ConfusionStartInvoke(bool isAION);
    /// Staggering and babbling `fl` seconds from now, without stopping a fight.
    void ConfusionStartInvoke(float fl);
    void ConfusionStartInvokeFalse();

private:
    /// The liking of the controlled character, or 0 without a record or a player.
    int LikeOfPlayer() const;
    /// Whether what this character feels for the player may show as romance.
    bool MayLovePlayer() const;
    /// Makes a mark from `original` over the head, hidden again by HideParticle after kMoodMarkSeconds.
    void MakeMark(Ref<SceneObject>& mark, const Ref<SceneObject>& original);
    /// A note of the brain's to itself on how its walk or its guarding goes, said as it stands while GotoLogON is
    /// set, for whoever is checking the movement.
    void GuardLog(std::string_view note);
    /// The fond line by the liking, for a sweetheart; empty when nothing is said.
    std::string FondLine(int like);
    /// A seat or bed beside the charge, when it sits or lies; false when the charge does neither.
    /// Takes the free seat of the car that the charge drives, and screams in its crashes.
    void RideAlong(SceneObject& charge, float sqrDistance);
    void SitBeside(SceneObject& charge, float sqrDistance);
    void SleepBeside(SceneObject& charge, float sqrDistance);
    /// A dish from the cafe's order put before the seated guard.
    void ServeOrder();
    /// The fight for the charge, for a guard that goes back to it after a fight.
    void DefendFight();

    // ---------------------------------------------------------------------------------------------------------------
    // Reactions to violence.
    //
    // A character that is hit remembers who did it (newest first, four at most), and then fights back or runs away:
    // it fights when it is armed and aggressive, in a bad mood or vengeful, and otherwise runs home for the night or
    // to a runaway point and crouches there. A hit from someone it likes barely registers while it is healthy. A
    // moment after the hit it tells the brains around it, which join the fight or flee by the same rules.
public:
    /// Squared reach of a fighter: with fists or a blade, with a gun, with a sniper's rifle.
    static constexpr float kMeleeReach = 1.8f, kGunReach = 500, kSniperReach = 3000;
    /// A fighter with more than one weapon puts a blade away beyond this squared distance, and a gun within this one.
    static constexpr float kBladeSwitchDistance = 20, kGunSwitchDistance = 2;
    /// A hit from someone liked is shrugged off above this health.
    static constexpr float kShrugOffHealth = 85;
    /// Seconds before a hurt character fights or flees: standing, or lying knocked down.
    static constexpr float kReactSeconds = 1, kReactSecondsDown = 4;
    static constexpr float kAlertSeconds = 0.2f, kAlertRadius = 25;
    /// A bystander liked the attacker more than this: it takes the attacker on, but does not start the fight itself.
    static constexpr int kAlertLikeLimit = 10;
    static constexpr float kRunawaySpeed = 3;

    /// The body took a blow from `Attacker` (its health already lowered): remembers it, fights or flees, and alerts
    /// the characters around.
    void OnDamage(Ref<SceneObject> Attacker);
    /// Aggressive, in a bad mood or vengeful, and armed.
    bool RevengeCheck();
    /// Puts `attacker` at the front of the attackers, unless it is this body.
    void AttackerAdd(Ref<SceneObject> attacker);
    /// Drops the attackers that are down, moving the rest up; a sniper then takes aim at the player.
    void AttackerCheck();
    /// The newest attacker, or none.
    Ref<SceneObject> GetAttacker() const;
    /// Makes `gobj` the newest attacker and heads for it.
    void SetAttacker0(Ref<SceneObject> gobj);
    /// Forgets every attacker and leaves the player's fight.
    void AttackerReset();
    /// Chasing or attacking.
    bool isAttacker() const;
    /// Becomes an attacker, a moment after the blow.
    void AttackerStart();
    /// Starts running away.
    void RunawayStart();
    /// One step of a fight, in move mode Attack.
    void Attack();
    /// One step of running away, in move mode Runaway.
    void Runaway();
    void AlertColInvoke();
    /// Tells the brains within `radius` on layer `LayerName` who attacked this one.
    void AlertCol(float radius, const std::string& LayerName);
    /// `Sender` was attacked by `Attacker`: this brain joins the fight or runs away.
    void AlertReceive(Ref<SceneObject> Attacker, Ref<SceneObject> Sender);
    /// Joins the player's fight when the player is its target.
    void BattleBGMCheck();
    /// Stands up from crouching.
    void DuckingOFF();

private:
    /// The number of a layer by its name: "Player", "Enemy", "Ignore Raycast", else the default layer.
    static int LayerNamed(const std::string& name);
    /// Health of the object or its body; a character without health counts as alive.
    static float HealthOf(const SceneObject& object);
    /// The speech line of `key` in the player's language, or the key itself.
    static std::string FindChat(std::string_view key);
    /// Readies the weapon to fight with and says whether it shoots and how much ammunition it has.
    int ChooseWeapon(float squaredDistance);
    /// Fights with the primary item, or the fists; true when a blow or a shot went out.
    bool UseWeapon();
    /// Where a runner goes: home for the night, or the nearer of the two runaway points.
    void RunawayDestination();

    // ---------------------------------------------------------------------------------------------------------------
    // Words in passing.
public:
    /// What a character says to the player on its way home, instead of its greeting.
    static constexpr std::array<std::string_view, 4> kFarewells{"じゃあね。", "バイバイ。", "さよなら。", "お疲れー。"};

private:
    /// Says the chat line of `key` through the speech settings, heard within `distance`.
    void Say(std::string_view key, float distance);
    /// The greeting said to a player who comes near, until the speech settings are reset.
    void SetGreeting(std::string_view line);
};

}  // namespace kiramo
