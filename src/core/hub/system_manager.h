#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conversation/sentaku_manager.h"
#include "core/hub/area_visibility.h"
#include "core/hub/places.h"
#include "core/utilities/fast_string.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/math/shapes.h"
#include "platform/physics/casts.h"
#include "platform/render/atmosphere.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/routine.h"
#include "platform/system/per_run.h"

namespace kiramo {

class CharacterStatus;

class AnimationPlayer;
class Atmosphere;
class Camera;
class CarController;
class CharacterMover;
class DrivingCameraRig;
class DoorOpen;
class Inventory;
class Transform;
class DoorTable;
class FollowCamera;
class Fly;
class HealthMonitor;
class SkinnedModel;
class Label;
class SceneObject;
class Sun;
class SentakusiCommandManager;
class ShoppingTrigger;
class SpringManager;
namespace Yuremono {
class YureManager;
}

/// The town's hub: the clock and calendar, the frame slots over which periodic work is spread, the music, the HUD's
/// clock and money, the message box, event notices, money, and the talk and choice panels. One sits on one object of
/// the town scene, and the rest of the town reaches it through `Instance`, which is set when it wakes and reads as
/// empty once the town is gone.
///
/// Its per-frame update goes on while time is paused (time scale 0): the HUD buttons, the closing of the choice panel
/// and the message timers keep working, while the clock and every timer on scaled time stand still.
class SystemManager : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Hub;

    static inline Ref<SystemManager> Instance;

    /// What the music is: the town's by time of day, the fairground's, or a battle's.
    enum class BGM_MainID {
        None = 0,
        main_Morning = 1,
        main_Afternoon = 2,
        main_AfterShool = 3,
        main4 = 4,
        main5 = 5,
        Yuenchi = 6,
        Battle1 = 7,
        BattleUFO = 8,
    };

    // The clock and calendar.
    float GameTime = kNewGameTime;  ///< Game seconds since midnight; 26500 is 07:21:40.
    float GameTimeSpeed = 15;       ///< Game seconds per second of scaled time: a day lasts 96 minutes.
    int day = 0;                    ///< Days passed; the HUD shows one more.
    int week = 1;                   ///< 0 Sunday to 6 Saturday.
    std::string TimeStr;            ///< The HUD clock text last built.
    FastString strb{100};
    int chimeFlag = -1;  ///< The last chime time met; see kChimeTimes.
    std::array<std::string, 7> weekStr{"(日) ", "(月) ", "(火) ", "(水) ", "(木) ", "(金) ", "(土) "};

    /// The frame slot, 0 to 30. Work that need not run every frame runs on some of its values. Setting it to 0 makes
    /// the HUD clock text and money be rebuilt on the next frame.
    static inline PerRun<int> FrameCnt{0};
    static inline PerRun<int> FPS_Limit{30};
    /// The measured frame rate.
    static inline PerRun<double> NowFPS{10};
    /// -20 to 0: what every NPC adds to its view distance while the frame rate is low.
    static inline PerRun<int> FpsMinusDistance{0};
    /// The far clip aimed at outside the school.
    static inline PerRun<float> DisplayDistance{140};
    /// The player's body is riding an animal: its jump is held off meanwhile.
    bool b_isRideHose = false;
    /// The swim and the dive control sets are shown; a swim or dive has just ended and the controls on foot are owed
    /// once neither is on.
    static inline PerRun<bool> SwimModeNow{false};
    static inline PerRun<bool> DiveModeNow{false};
    static inline PerRun<bool> SwimModeCancel{false};

    /// Every sway manager of the run, of hair and of spring chains, for the hair-physics switch: each puts itself on
    /// its list, a YureManager when it is made and a SpringManager on its first frame. Nothing is ever taken off; the
    /// entry of one that has been destroyed reads as empty.
    static inline PerRun<std::vector<Ref<Yuremono::YureManager>>> YureManagers;
    static inline PerRun<std::vector<Ref<SpringManager>>> SpringManagers;
    /// Hair physics on or off. On switches every listed manager on; off stops each whose bones are all still there
    /// (StopYure), which puts them back at rest, the hair's first and then the spring chains'. The settings switch
    /// calls it, and the sit ability while the player sits on a seat that asks for it.
    static void HairPhysicsONOFF(bool b);

    bool Initialize = false;  ///< The first update's extra work is done.
    int MaxCharacter = 150;
    /// Set for every character at once to have each NPC re-plan from the clock; each brain clears its own entry.
    std::array<bool, 150> AItimeUpdate{};
    bool isLowMemory = false;
    BGM_MainID Sound_BGM_MainID = BGM_MainID::None;

    // The controlled character, cached at the start of every update.
    Ref<SceneObject> m_Character;            ///< Found by its tag "Player" on the first frame unless the scene set it.
    Ref<CharacterStatus> m_CharacterStatus;  ///< Its record; its money is the one purse of the playable characters.
    int m_CharaNum = 0;
    /// The playable characters: 0 the made boy, 1 the made girl, then those that can be unlocked. May have gaps.
    std::array<Ref<SceneObject>, 5> ChangeCharacter;
    /// Each made character's body, by its object's name without "(Clone)", and where its face sits on it: a changing
    /// spot that gives the made body back builds it again from these.
    std::array<std::string, 5> m_CharacterFileName{};
    std::array<Vec3, 5> m_CharacterFacePos{};
    /// The recolourable materials each made body wore, so that a body built again wears the colours and pattern that
    /// were made for it even where it had materials of its own (a model both of the pair may wear).
    std::array<std::vector<MaterialPtr>, 5> m_CharacterMaterials{};
    Vec3 cPos{};
    float Mx = 0, My = 0, Mz = 0;
    LayerSet m_PlayerLayer, m_RagdollLayer;
    Ref<FollowCamera> m_CameraController;

    // Lesson notices already posted; a character switch clears them.
    bool Notice_Jugyou_PC = false;
    bool Notice_Jugyou_Kokugo = false;
    bool Notice_Jugyou_Kateika_Ankou = false;
    bool Notice_Jugyou_Eigo = false;
    bool Notice_Jugyou_Taiiku_Marathon = false;
    bool Notice_Jugyou_Taiiku_Ballet = false;

    // The scene objects that a switch of the played character moves about.
    Ref<SceneObject> m_CameraBehind;      ///< The view from behind, switched off and tagged "SubCamera" at first.
    Ref<SceneObject> PlayerTriggerDummy;  ///< A switched-off trigger that stands in for the one last played.
    Ref<SceneObject> BlobShadow;          ///< Rides on the root bone of whoever is played.
    std::array<Ref<SceneObject>, 2> CanvasMark_MySeat;  ///< Over the boy's (0) and the girl's (1) seats in class.

    /// Switched on at 15:00 each day.
    std::array<Ref<SceneObject>, 2> NavMeshObstacleAfterSchool;

    // Day and night lighting: six light stages through the day, each asking for a sun colour and a sky tint that the
    // hub fades toward; lit rooms in the evening; the night and midnight lights, switched on one a frame; the
    // midnight fog.
    int skyboxID = 0;  ///< The light stage last entered, 0 (day) to 5 (night).
    Color ColorLight0700 = Color255(240, 233, 214);
    Color ColorLight1600 = Color255(240, 203, 184);
    Color ColorLight1630 = Color255(230, 153, 124);
    Color ColorLight1700 = Color255(200, 123, 124);
    Color ColorLight1800 = Color255(120, 120, 120);
    Color ColorLight1900 = Color255(85, 95, 104);
    Color SkyboxColor0700 = Color255(127, 131, 135);
    Color SkyboxColor1600 = Color255(127, 100, 110);
    Color SkyboxColor1630 = Color255(127, 80, 90);
    Color SkyboxColor1700 = Color255(127, 60, 70);
    Color SkyboxColor1800 = Color255(66, 40, 60);
    Color SkyboxColor1900 = Color255(28, 28, 49);
    /// The sun's colour asked for: the hub fades the sun toward it at the speed, as a share of the way per second,
    /// and holds it there until the next request.
    bool LightChange = false;
    Color LightChangeColor{0, 0, 0, 0};
    float LightChangeSpeed = 0;
    /// A stage show has dimmed the light; the show's exit, leaving a lit room and a warp clear it.
    bool LightChanged = false;
    /// The sky tint asked for, faded toward like the sun's colour.
    bool SkyBoxChange = false;
    Color SkyBoxChangeColor{0, 0, 0, 0};
    float SkyBoxChangeSpeed = 2;
    bool LightRoomON = false;  ///< The controlled character was in a lit room at the last test.
    /// Come on one a frame from 18:00 and go off at 04:00. Entries may be empty.
    std::vector<Ref<SceneObject>> Lights_Night;
    /// Come on one a frame from 20:00, before the midnight fog, and go off at 04:00.
    std::vector<Ref<SceneObject>> Lights_Midnight;
    bool isMidnightOn = false;  ///< The midnight lights have been started this night.
    /// The town's trees, in groups, which the settings' switch shows and hides.
    std::vector<Ref<SceneObject>> TreeObjs;
    /// The fog as it was when the radar opened, which clears the fog from its view; closing puts it back.
    Atmosphere::Fog FogBU;
    /// The fairground wheel's lights: the night lights stop coming on while it is off.
    Ref<SceneObject> YuenchiKanranLight;
    Ref<Sun> m_light;  ///< The main light; the scene's sun unless the scene set it.
    /// The sky whose tint follows the stages; the scene's atmosphere unless the scene set it.
    Ref<Atmosphere> skyboxMaterial_Morning;
    Ref<SceneObject> SpotLightShow;  ///< The stage show's spot light; the show switches it.

    static constexpr Color Color255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

    /// Asks for the sun's colour `cl`, reached at `Speed`.
    void LightUpDown(const Color& cl, float Speed);
    /// Asks for the sun's colour of the time of day, and forgets a stage show's dimming.
    void LightReset(float Speed);
    void SkyboxUpDown(const Color& cl, float Speed);
    /// The sun's colour of the time of day; before 04:00 the night's.
    Color GetLightTimeColor() const;
    /// The sky tint of the time of day; before 04:00 the night's.
    Color GetSkyboxTimeColor() const;
    /// In a lit room in the evening or at night the room's own daylight, and the time's again on leaving it.
    void RoomLight();
    /// The midnight fog: black, from the camera to 70 m. Off turns every fog off.
    void NightFog(bool ON);
    /// Fog off, except through the midnight fog.
    void FogOFF();
    /// Turns the main light to pitch `x` and yaw `y`, keeping its roll.
    void SetLightAngle(float x, float y);
    /// From 20:00 to 04:00, both left out.
    bool isMidnight() const;
    void CarLightON();
    /// The lighting step: enters the light stage of the time, once each, with its requests and its switching.
    void StepLighting();
    /// Moves the sun's colour and the sky tint toward their requests, by this frame's share.
    void FadeLightAndSky(float seconds);
    Routine Lights_NightStart();
    Routine Lights_MidnightStart();

    // Places, area visibility and the moving doors.
    using PlaceID = Places::PlaceID;
    Places::PlaceID m_CharaPlace = Places::PlaceID::None;  ///< The controlled character's, cached every frame.
    Places m_Places;
    AreaVisibility m_AreaVisibility;
    /// The town's table of moving doors, stepped by the hub at its point of the update.
    Ref<DoorTable> m_DoorTable;

    /// The coarse place of `pos`, from the town's fixed boxes.
    PlaceID NowPlace(const Vec3& pos) { return m_Places.NowPlace(pos); }
    /// Whether the controlled character, where it was last cached, is inside the sushi shop.
    bool InSusiya() const { return Places::InSusiya({Mx, My, Mz}); }
    static void VisibleArea(std::string_view AreaName, int num, bool bl) {
        AreaVisibility::VisibleArea(AreaName, num, bl);
    }
    bool DoorAnimeObjSet(DoorOpen& door);
    void DoorAnimeObjDestory(DoorOpen& door);

    // The HUD, set by the scene.
    Ref<Label> m_CanvasTimeText;
    Ref<SceneObject> m_Message;
    Ref<Label> m_MessageText;
    Ref<SceneObject> m_CanvasEventNotice;
    Ref<Label> m_EventNoticeText;
    Ref<SceneObject> m_CanvasTalk;
    Ref<SceneObject> m_CanvasCommand;                 ///< The choice panel.
    Ref<SentakusiCommandManager> m_SentakusiCommand;  ///< Its title and answers.
    Ref<SceneObject> m_CanvasCarSpeed;
    Ref<Label> m_CanvasCarSpeedText;
    Ref<SceneObject> m_CanvasScore;  ///< The ball game's score panel, hidden until a match starts.
    Ref<Label> m_CanvasScoreText;    ///< Its line, "A - B".
    Ref<SceneObject> m_CanvasGameSetting, m_CanvasSystemSetting;
    /// The speech bubble: children "Name" and "Fukidashi/ChatText", each with a label. An empty name marks a free one.
    Ref<SceneObject> ChatFukidasiBase;
    std::array<Ref<SceneObject>, 10> chatUI;

    // The touch controls. Those the scene leaves empty are looked up by name on the first frame.
    Ref<SceneObject> m_CanvasUserController;
    Ref<SceneObject> Tpad_MoveJoyStick, Tpad_LookJoyStick, Tpad_LookTrackpad;
    Ref<SceneObject> Tpad_ButtonFire, Tpad_ButtonZoom, Tpad_ButtonJump, Tpad_ButtonAction, Tpad_ButtonCrouch,
        Tpad_ButtonThrow, Tpad_ButtonReload, Tpad_ButtonJetPack, Tpad_ButtonDive, Tpad_ButtonWeaponR, Tpad_ButtonTalk,
        Tpad_ButtonBuy, Tpad_ButtonPut, Tpad_ButtonCamera, Tpad_ButtonSiren, Tpad_ButtonHelp, Tpad_ButtonWeapon,
        Tpad_ButtonRadar, Tpad_ButtonTrophy, Tpad_Setting;
    Ref<SceneObject> Tpad_WheelControll, Tpad_ButtonGasPedal, Tpad_ButtonBrakePedal, Tpad_CarCameraChange,
        Tpad_CarLight, Tpad_WaterJet, TPCCanvas_RightHandWeapon;
    bool Tpad_LookJoyStickON = false;

    // The battle list and popularity, for the controlled character. The battle lists and lover lists are kept for
    // each playable character (by m_CharaNum); the popularity figures are for whoever is controlled.

    /// One list of scene objects.
    struct ValueList {
        std::vector<Ref<SceneObject>> List;
    };
    static constexpr int kPlayableCount = 6;
    /// For each playable character, the characters fighting it, and its lovers.
    std::array<ValueList, kPlayableCount> BattleObj{};
    std::array<int, kPlayableCount> BattleCnt{};
    std::array<ValueList, kPlayableCount> LoverObj{};
    bool BattleMode = false;  ///< Battle music was chosen for the fight going on.
    bool PopularityCalcFlag = false;
    int PopCalcCnt = 0;  ///< The next count position.
    float PopLike = 0;   ///< The sum of likings while counting; the popularity (the sum / 10) when done.
    int FriendsCnt = 0, LoversCnt = 0;
    /// Relationships by a liking of the controlled character (-999 to 999), from these values up.
    static constexpr int LikeAcquaintance = 1, LikeFriend = 30, LikeCloseFriend = 50, LikeLover = 70;
    /// Positions counted in one step of the count, and the last position's number.
    static constexpr int kPopCalcStep = 5;
    static constexpr int kPopCalcLast = 154;

    /// Adds `obj` to the controlled character's battle list (`add`) or takes it off, dropping fighters that are
    /// down on the way; with no object it refreshes the list. Then the enemy count on the HUD and the music follow.
    /// The player's own body is never listed.
    void BattleCntAdd(Ref<SceneObject> obj, bool add);
    /// Refreshes the battle list, and the music with it.
    void BattleCheckBGM() { BattleCntAdd({}, true); }
    /// Starts the popularity count afresh.
    void PopCalcBegin();
    /// One step of the popularity count: kPopCalcStep positions; after the last, the HUD's counts and the trophies.
    void PopCalc();
    /// Drops from the lover list those who no longer love the controlled character.
    void PopCalcDelete();
    /// The lovers found by the last count; with `Refresh`, found by a whole count made at once.
    int GetLoversCnt(bool Refresh);
    /// The character that stands at a position of the count, or none.
    Ref<SceneObject> PopCalcCharacter(int position) const;

    // Messages and notices.
    std::vector<std::string> messtr;  ///< At most four lines, oldest first.
    float mesTime = 0;                ///< Seconds the message box stays up.
    std::string messtrAfter;          ///< Held back while a settings panel is open.
    float mesProcessTime = 0;         ///< Seconds until the processing indicator goes.
    std::string capstr;
    std::vector<std::string> EventNoticeTxt;  ///< Waiting, oldest first.

    // Talking and choosing.
    float TalkCnt = 0;  ///< How long the Talk button stays after the probe last found someone.
    float TalkSphereSize = 0.3f;
    bool isMovingB = true;
    std::optional<CastHit> m_RaycastHit, m_RagdollRaycastHit;
    /// -1 while a panel waits, 0 when there is nothing to act on, 1 and up the option chosen.
    int ChoiceSentakusi = -1;
    bool isWaitingSentaku = false;
    bool DriveModeNow = false;
    int CarSpeedInt = 0;
    /// The car being driven and its camera, set by the driving ability.
    Ref<CarController> m_Vehicle;
    Ref<DrivingCameraRig> m_VehicleCameracontroller;
    bool isSportsCar = false;  ///< The car being driven is a sports car: 230 km/h in it earns a trophy.
    bool TrophyCar230Clear = false;
    /// The shop counter the player stands at, whose list the "Buy" button opens; none away from every counter.
    Ref<ShoppingTrigger> m_ShoppingTrigger;

    static constexpr float kNewGameTime = 26500;
    static constexpr float kSecondsPerDay = 86400;
    static constexpr int kMaxMoney = 999999999;
    static constexpr int kStartMoney = 5000;

    // The clock.
    /// Jumps to the next of the fixed times of day, or from 23:00 on to the next midnight.
    void NextTime();
    /// The calendar's turn to the next day, by the clock or a skip past midnight.
    void NextDay();
    /// Has every NPC re-plan, and shows the processing indicator for 3 s.
    void AItime_UpdateFlagON();
    /// Moves the clock on by this frame's scaled time, into the next day past midnight.
    void AdvanceClock(float seconds);
    /// "天 1 - 07:21 ￥ 5000": the day, the time and the purse, into TimeStr and the HUD.
    void RebuildTimeText();
    /// The town events that start by time, on their frame slots; idle unless time runs at 1 or faster.
    void EventShowCheck();

    // Music. The choice is recorded; the sound manager has none to play.
    void Play_BGM_Main();
    void Play_BGM_Morning();
    void Play_BGM_Afternoon();
    void Play_BGM_AfterSchool();
    void Play_BGM_Yuenchi();
    void Play_BGM_Battle1();
    void Play_BGM_BattleUFO();
    void Play_BGM_TeddyShow();
    void PlayBGM_FromID(BGM_MainID bgmID);
    void Play_chime() {}
    std::string GetWeekStr(int /*i*/) const { return {}; }

    void ChangeFPS();
    /// The frame-rate counter on the hub's object, and the HUD's rate beside the clock, on or off.
    void FPS_Visible(bool bl);
    void OnLowMemory() { isLowMemory = true; }
    /// Eases the main camera's far clip toward 70 inside the school and toward the display distance elsewhere.
    void EaseFarClip(bool inSchool);

    // Messages and notices.
    /// Adds a line to the message box, which keeps the last four and stays 3 s longer for each, up to 10 s ahead.
    void MessageAdd(const std::string& str);
    void MessageAddAfterSet(const std::string& str) { messtrAfter = str; }
    bool isSetMessageAfter() const { return !messtrAfter.empty(); }
    void MessageTimePlus(float mtime) { mesTime += mtime; }
    void MessageTimePlus(float now, float mtime);
    void MessageProcessTimePlus() { mesProcessTime = 3; }
    void CaptionChange(const std::string& str) { capstr = str; }
    /// Queues a notice; each is shown for (characters / 5) + 2 s, one after another.
    void ShowEventNotice(const std::string& str);
    void ShowEventNoticeInvoke();
    void HideEventNoticeInvoke();

    // Money: one purse, the preference "key_money", shared by all playable characters.
    /// The controlled character's money.
    int Money() const;
    /// Adds `amount` (negative pays), never beyond 999999999 and with no lower limit: callers test before paying.
    /// With `se`, and `chara` the controlled character, it says so in the message box.
    void MoneyAddPay(int amount, bool se, Ref<SceneObject> chara = {});
    /// The video reward: 1000 more, past the limit if need be.
    void AddMoney_AD();
    /// The reward key of the video that adds money.
    static constexpr std::string_view kRewardMoney = "key_AddMoney_AD001";
    void Editor_Add() { MoneyAddPay(1000000, false); }

    // Talking and choosing.
    /// The Talk button: the partner's own talk when it has one (ChatLongSetting), else the talk menu, with the
    /// partner's extra button when its speech settings name one. Without a partner, time runs again.
    void ShowTalk();
    void HideTalk();
    /// Opens the choice panel and waits: a choice of 0 or more in ChoiceSentakusi closes it on the next update.
    void ShowSentakusi(const std::string& title, const std::vector<std::string>& str);
    /// The same, as a follow-up question: a given character and object, and a kind other than None, are kept in
    /// SentakuManager, which is switched on to answer it.
    void ShowSentakusi(const std::string& title, const std::vector<std::string>& str, Ref<SceneObject> EventChara,
                       Ref<SceneObject> EventObj, SentakuManager::Sentaku sentakutype);
    void HideSentakusi();
    void SetTalkCnt(float flt) { TalkCnt = flt; }
    void ShowCarSpeed(bool bl);
    /// Takes away the officers that the police brought and that lie down far from the player.
    void ResetAll();

    /// The name shown over a speaker: the name list's row for its ID, or its own name as the name table gives it.
    static std::string ChatShownName(int ID, const std::string& Name, bool NameChange);
    /// The bubble for a speaker of this shown name: its own, else the last free one, else the first.
    int ChatBubbleSlot(const std::string& shownName) const;

    // Speech bubbles.
    /// Shows `mes` in a pooled bubble over `chara` (or over `Ctrm`), under its shown name, for `ChatVisibleTime`
    /// seconds to a player within `distance` metres. Nothing without a speaker or for one whose bubbles are off.
    void ChatNewText(Ref<SceneObject> chara, const std::string& mes, float offsetY, float distance,
                     float ChatVisibleTime, Ref<Transform> Ctrm = {});
    /// So many subtitles of unseen speakers show at once, the latest line lowest; older ones wait out of view.
    static constexpr int kShownSubtitles = 3;
    /// Units between subtitles, and between a bubble and anything it must keep clear of.
    static constexpr float kSubtitleGap = 4, kBubbleGap = 8;

    /// Squared.
    float GetDistancePlayer(const Vec3& pos) const;
    /// The first playable character whose record has that ID; none when none has.
    Ref<SceneObject> GetCharacterObjFromID(int sID) const;
    /// Index in ChangeCharacter of the character of that name; 5 for none.
    int GetPlayerNum(const SceneObject& obj) const;
    int GetPlayerNum() const;
    void CharacterUnVisible(SceneObject& gobj);

    /// The controlled character's skinned meshes, as last collected.
    std::vector<Ref<SkinnedModel>> m_SkinnedMeshRenderers;
    /// Collects them afresh from the active ones under the controlled character.
    void GetSkinnedMeshRenderer();
    /// Whether they keep following their bones while no camera sees them.
    void SkinnedMeshRendererVisible(bool visible);
    /// Shows the controlled character's health.
    Ref<HealthMonitor> m_HealthMonitor;

    // The touch controls.
    void SetDragThreshold(int num);
    void SetDragThreshold_Game() { SetDragThreshold(5); }
    void SetDragThreshold_ScrollView() { SetDragThreshold(25); }
    /// Shows or hides the touch controls; the dance floor's song pauses while they are hidden.
    void ShowTpadCanvas(bool bl);
    /// The newest dance floor's song, while the floor is out.
    void PauseDanceBGM();
    void ResumeDanceBGM();
    /// Shows or hides the controls and the character's gameplay input together; showing also lets time run.
    void SousaCanvasActive(bool bl);
    /// Puts the twelve buttons that panels can leave astray back where they belong.
    void Tpad_SousaBugReset();
    void Tpad_LookActive(bool bl);
    void Tpad_ChangeButtonVisible_Adventure();
    void StartScreenShot();

    // The settings panels, the look mode and camera speeds, and the switches for groups of the town's people.
    /// Parents of the town's crowd and of its groups; the roster fills them. Any may be missing.
    Ref<SceneObject> Chara_MobAll, CharacterBoys, CharacterGirls, CharacterClerks, CharacterPolices, CharacterTeachers,
        CharacterEnemy, CarObjs;
    Ref<SceneObject> AbilityIndicatorShare;  ///< The hint at the shrine's offering box.
    /// Opens the game menu; opened from play it pauses, opened over another panel it leaves time as it is.
    void ShowGameSetting();
    void HideGameSetting();
    /// Opens the settings, with each group switch's label showing whether its group is on ("开") or off ("关").
    void ShowSystemSetting();
    /// Hides the settings and shows them again on the next frame, so that they are laid out afresh. Real time: the
    /// panel is open while time is paused.
    void ReShowSystemSetting();
    void ReShowSystemSetting2();
    /// Closes both panels and gives the controls back with time running.
    void SettingBack();
    /// The look stick (true) or the look pad, each with its own camera speeds.
    void Tpad_LookJoySickONOFF(bool bl);
    /// The look axes' scales, kept in the slot's settings.
    void CameraSpeedSet(float X, float Y);
    void ResetAbilityIndicatorShare();
    void CharaOff_MobAll();
    /// Switches off the playable characters that are not the one in control.
    void CharaOff_OtherMain();
    void CharaOff_Boys(bool bl);
    void CharaOff_Girls(bool bl);
    void CharaOff_Clerks(bool bl);
    void CharaOff_Police(bool bl);
    void CharaOff_Teachers(bool bl);
    void CharaOff_Enemy(bool bl);
    void CarOff(bool bl);
    /// Mends the player's cars and parks them on their spots.
    void CarRepair();
    /// Back to the title: the hub stops, the playable characters lose their input, and all of it goes.
    void Title();
    /// The on/off label's state character after a group's state: "开" on, "关" off, replacing one already there.
    static std::string GroupLabel(std::string_view label, bool on);
    // The character switch, the camera's modes and the warp.
    /// A playable character that is left goes on moving about by itself; the settings can switch that off.
    bool ChangeCharaAION = true;
    /// The controlled character is on a seat or a bed, and has settled there; set by the sit and sleep abilities.
    bool isCharacterSitting = false;
    bool isCharacterSat = false;
    /// The controlled character's mover, inventory and animation player, taken at each switch.
    Ref<CharacterMover> m_CharacterController;
    Ref<Inventory> m_CharacterInventory;
    Ref<AnimationPlayer> m_CharacterAnimatorMonitor;
    /// Its jet pack's flight, taken at each switch: while it flies, "Jump" held makes it climb.
    Ref<Fly> m_Fly;
    /// The main camera, which carries the follow camera and the look-at view; the follow camera's when empty.
    Ref<Camera> m_Camera;
    /// The parent of the HUD's ability hints, hidden at a switch.
    Ref<SceneObject> m_AbilityIndicatorTexts;
    /// Where the menu's warp buttons send the controlled character, set by the scene: position and turn.
    Ref<Transform> WarpPointSchlGate, WarpPointSchlEntrance, WarpPointSchl2F, WarpPointSchl3F, WarpPointSchlOkujou,
        WarpPointSchlGym, WarpPointSchlGround, WarpPointSchlPool, WarpPointHome, WarpPointHomeBoy,
        WarpPointConvenienceStore, WarpPointPark1, WarpPointCafe1, WarpPointCakeShop, WarpPointBreltoCorporation,
        WarpPointHospital, WarpPointKoban, WarpPointSushi, WarpPointYuenchi, WarpPointTekkoujo, WarpPointCarRepairShop,
        WarpPointHarbor, WarpPointChapel, WarpPointMomogumi, WarpPointYuhodo, WarpPointJinja;

    /// Hands control to ChangeCharacter[ci] (an entry that exists), and 0.1 s later hands it over once more, to
    /// whoever is controlled then, so that whatever the first frame of the new body undid is done again. While the
    /// game menu stays open the game then creeps on at a hundredth of its speed.
    void ChangeSelectCharacter(int ci);
    /// The hand-over itself: the one left goes back to being a townsperson, ChangeCharacter[ci] becomes the player's.
    /// It may be repeated for the same index.
    void CharaChange(int ci);
    /// Ends driving, a segway ride, swimming, diving, sitting and the view from behind, and puts the controlled
    /// character and the camera at the point, turned as it is.
    void Warp(const Ref<Transform>& WarpPoint);
    /// The controlled character gets up again where it started, with the controls on foot.
    void RespawnPlayer();
    /// The follow camera's framing by the controlled character's age: "Default" above 11, else "Default_Child".
    void CameraStateReset();
    void CameraChangeFreeFall();
    /// The view from behind, for rides: the behind camera 2 m over and 3 m south of the character, looking at its
    /// head and riding with it, takes over from the main camera. `Zrotate` lets it roll.
    void CameraChangeBehind(bool Zrotate);
    /// Back from the view from behind to the follow camera.
    void CameraResetFromBehind();
    /// Holds the main camera on `tfm`, easing toward a point over it. The view always uses speed 0.8 and offset
    /// (x, 0.8, -0.5), whatever is passed.
    void CameraChangeLookatTarget(const Ref<Transform>& tfm, float speed, const Vec3& zoomOffset = {});
    /// Back from the look-at view to the follow camera; at the wheel, to the driving camera, which has the view there.
    void CameraReset();
    /// Neither the follow camera nor the look-at view moves the main camera.
    void CameraOFF();
    /// The body's root bone: its direct child "root", else "altrig:Hips"; empty when it has neither.
    static Ref<SceneObject> GetRoot(const SceneObject& obj);
    static bool isAltRigModel(const SceneObject& obj);
    static bool isCatButler(const SceneObject& obj);
    static bool isChild(const SceneObject& obj);

    // The touch-control sets of the character switch, swimming, diving, driving and death.
    void Tpad_ChangeButtonVisible_Swim();
    void Tpad_ChangeButtonVisible_Dive();
    void Tpad_ChangeButtonVisible_Car();
    void Tpad_HideButtonOnDie();
    void Tpad_ChangeButtonVisible_Buy(bool bl);
    void Tpad_ChangeButtonVisible_Put(bool bl);
    void Tpad_ChangeButtonVisible_Camera(bool bl);
    /// The offer to get up again by watching a video, over hidden controls.
    void ShowCanvasPlayVideoAd();

    // The shrine's offering box.
    /// The player stands at the offering box, which it reached with money enough: the hint shows, and "Action"
    /// offers. The box sets it on entry and clears it on leaving, and an offering clears it.
    bool Action_SaisenON = false;
    /// The shrine's barrier has been given in this stay in the town; a later offering is taken without one.
    bool SaisenNG = false;
    static constexpr int kSaisenOffering = 100;
    /// The way the offering box is faced, westward into the hall.
    static constexpr float kSaisenYaw = -90;
    /// The prayer, on the base layer and the upper body; its end gives the barrier.
    static constexpr std::string_view kSaisenAnime = "jinja_omairi_otoko";
    /// Shows the hint while the offering is offered with money enough, and makes the offering on "Action".
    /// While the controlled character flies, its climb follows the "Jump" button.
    void StepJetPack();
    /// While driving: the speed, the 230 km/h trophy and the car's camera and light buttons.
    void StepDriving();
    /// The "Siren" and "WaterJet" buttons, on the car being driven.
    void PollCarButtons();
    void StepSaisen();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // The steps of the update, in their order.
    void FirstUpdate();
    void StepViewDistanceCorrection();
    void CachePlayerPosition();
    void TalkProbe();
    void RagdollProbe();
    void StepTimeText();
    void NextFrameSlot();
    void StepSwimCancel();
    void PollButtons();
    void StepChoiceClose();
    void StepMessageTimers();
    void StepAreaVisibility();
    void StepDoors();
    void StepChatLayout();
    /// Moves the trophy toast down under the message box, the event notice and the thinking notice while they show
    /// where it would stand, so that none hides another.
    void KeepToastClear();
    void StackSubtitles(std::vector<Rect>& keepClear);
    void SpreadChatBubbles(std::vector<Rect> keepClear);
    void EnterLightStage(int stage, const Color& color);
    void NightOff();
    void DeactivateAfterSchoolObstacles();
    void FindLightsAndDoors();

    // The steps of a character switch.
    void LeaveCharacter(SceneObject& character);
    void TakeOverCharacter(SceneObject& character);
    Ref<Camera> MainCamera() const;
    void SnapCameraBehind(const SceneObject& character);

    void TestChimes();
    void LessonNotices();
    void FindTouchControls();
    void FillChatPool();
    bool IsAlive() const;
    void SetMoney(int money);

    std::optional<Vec2> toastHome_;  ///< Where the trophy toast stands when nothing is in its way.
    int chatLinesSaid_ = 0;          ///< Stamps the bubbles' lines in the order they are said.
};

}  // namespace kiramo
