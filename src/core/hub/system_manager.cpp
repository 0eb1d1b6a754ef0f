// Waking, the first frame, the per-frame update, the clock and the music.
#include "core/hub/system_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "characters/controller/die.h"
#include "characters/crowd/mob_people_manager.h"
#include "conversation/items/item_list_manager.h"
#include "conversation/shops/shopping.h"
#include "core/camera/map_camera.h"
#include "core/flow/canvas_system_massage_manager.h"
#include "core/flow/menu_canvases.h"
#include "core/game_layers.h"
#include "core/hub/door_table.h"
#include "core/hub/shown.h"
#include "core/save/save_game_manager.h"
#include "core/settings/setting_manager.h"
#include "core/sound/sound_manager.h"
#include "core/text/localize.h"
#include "core/text/text_readers.h"
#include "core/trophies/canvas_trophy_manager.h"
#include "core/trophies/trophy_manager.h"
#include "platform/animation/animation_player.h"
#include "platform/animation/skeleton.h"
#include "platform/app/engine.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/character/health_monitor.h"
#include "platform/character/inventory.h"
#include "platform/input/input.h"
#include "platform/publisher/game_entry.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/sun.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/low_memory.h"
#include "platform/ui/label.h"
#include "vehicles/cars/car_manager.h"
#include "vehicles/jet_pack/fly.h"
#include "world/events/beach_party.h"
#include "world/events/chapel_event_manager.h"
#include "world/events/honeo_manager.h"
#include "world/events/moth_swarm.h"
#include "world/events/riding_club.h"
#include "world/events/sentai_manager.h"
#include "world/events/ufo_manager.h"
#include "world/events/waterway_skeletons.h"
#include "world/props/dev_aids.h"
#include "world/sushi/susiya.h"

namespace kiramo {

namespace {
constexpr int kFrameSlots = 31;

/// The fixed times that skipping time goes to, in game seconds: 01:00 to 06:00 hourly, the school day's breaks, then
/// 16:00 to 23:00 hourly.
constexpr float kSkipTimes[] = {3600,  7200,  10800, 14400, 18000, 21600, 27000, 31200, 34800, 38400, 42000, 45000,
                                47400, 51000, 54000, 57600, 61200, 64800, 68400, 72000, 75600, 79200, 82800};

/// The school's bells. The last of them, 15:00, also opens the after-school obstacles.
constexpr const char* kChimeTimes[] = {"08:30", "08:40", "09:40", "10:30", "10:40", "11:30",
                                       "11:40", "12:30", "13:10", "14:00", "14:10", "15:00"};
constexpr int kAfterSchoolChime = 11;

/// A lesson that the controlled boy or girl is told of as it begins.
struct Lesson {
    const char* key;
    const char* timeText;
    bool SystemManager::*flag;
    Trophy::ID trophy;  ///< Once it is earned, the lesson is not announced again.
};
struct LessonWindow {
    float begin, end;  ///< Game seconds; the end is not in it.
    Lesson boy, girl;
};
const LessonWindow kLessonWindows[] = {
    {31200,
     31230,
     {"家庭科の授業", "\n8:40-9:30", &SystemManager::Notice_Jugyou_Kateika_Ankou, Trophy::ID::Jugyou_Kateika_Ankou},
     {"国語の授業", "\n8:40-9:30", &SystemManager::Notice_Jugyou_Kokugo, Trophy::ID::Jugyou_Kokugo}},
    {34800,
     34830,
     {"ＰＣの授業", "\n9:40-10:30", &SystemManager::Notice_Jugyou_PC, Trophy::ID::Jugyou_PC},
     {"英語の授業", "\n9:40-10:30", &SystemManager::Notice_Jugyou_Eigo, Trophy::ID::Jugyou_Eigo}},
    {38400,
     38430,
     {"国語の授業", "\n10:40-11:30", &SystemManager::Notice_Jugyou_Kokugo, Trophy::ID::Jugyou_Kokugo},
     {"マラソンの授業", "\n10:40-11:30", &SystemManager::Notice_Jugyou_Taiiku_Marathon,
      Trophy::ID::Jugyou_Taiiku_Marathon}},
    {42000,
     42030,
     {"英語の授業", "\n11:40-12:30", &SystemManager::Notice_Jugyou_Eigo, Trophy::ID::Jugyou_Eigo},
     {"バレエの授業", "\n11:40-12:30", &SystemManager::Notice_Jugyou_Taiiku_Ballet, Trophy::ID::Jugyou_Taiiku_Ballet}},
    {47400,
     47430,
     {"マラソンの授業", "\n13:10-14:00", &SystemManager::Notice_Jugyou_Taiiku_Marathon,
      Trophy::ID::Jugyou_Taiiku_Marathon},
     {"家庭科の授業", "\n13:10-14:00", &SystemManager::Notice_Jugyou_Kateika_Ankou, Trophy::ID::Jugyou_Kateika_Ankou}},
    {51000,
     51600,
     {"バレエの授業", "\n14:10-15:00", &SystemManager::Notice_Jugyou_Taiiku_Ballet, Trophy::ID::Jugyou_Taiiku_Ballet},
     {"ＰＣの授業", "\n14:10-15:00", &SystemManager::Notice_Jugyou_PC, Trophy::ID::Jugyou_PC}},
};

// The music's clips. None of them is part of the game, so choosing one plays nothing.
constexpr const char* kMorningClip = "bgm_67673s";
constexpr const char* kAfternoonClip = "bgm_55898s";
constexpr const char* kAfterSchoolClip = "bgm_138474s";
constexpr const char* kFairgroundClip = "bgm_113067s";
constexpr const char* kBattleClip = "bgm_95988s";
constexpr const char* kUfoClip = "bgm_83421";
constexpr const char* kTeddyShowClip = "bgm_137981s";

/// The fairground, on the ground plan, bounds left out.
constexpr float kFairMinX = -266.43f, kFairMaxX = -61.2f, kFairMinZ = -226.6f, kFairMaxZ = -6.1f;

constexpr float kSchoolFarClip = 70;
constexpr float kUpperFloorHeight = 10.68f;  ///< From here up the far clip is left where it is.
constexpr float kFarClipStep = 2;

void PlayBgm(const char* clip) {
    if (const Ref<SoundManager> sound = FindFirst<SoundManager>()) sound->PlayBgm(clip);
}
}  // namespace

void SystemManager::OnWake() {
    Instance = *this;
    m_PlayerLayer = {GameLayers::kPlayer};
    m_RagdollLayer = {GameLayers::kRagdoll};
    Clock::SetTimeScale(1);
}

void SystemManager::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

void SystemManager::OnFirstFrame() {
    // The reward for a video is handed to whichever hub is there when it comes: the library keeps the first handler
    // registered for a key for good, long after the hub that registered it has gone with its town.
    if (const Ref<NativeMsgReceiver> receiver = GameEntry::Ad().NativeMsgReceiver())
        receiver->AddEvent(kRewardMoney, [](const std::string&) {
            if (Instance) Instance->AddMoney_AD();
        });
    // The warning may come long after this hub is gone: it finds whichever hub is there then.
    LowMemoryWarning().Listen(*this, [] {
        if (Instance) Instance->OnLowMemory();
    });

    if (const Ref<Camera> camera = Camera::Main()) m_CameraController = camera->Object().Get<FollowCamera>();
    if (!m_CameraController) {
        SetEnabled(false);
        return;
    }
    if (!m_Character) m_Character = FindByTag("Player");
    if (m_Character) {
        const Ref<Skeleton> skeleton = m_Character->Get<Skeleton>();
        m_CameraController->Follow(*m_Character, m_Character->transform,
                                   skeleton ? skeleton->Find(Bone::Head) : Ref<Transform>{},
                                   skeleton ? skeleton->Find(Bone::Chest) : Ref<Transform>{});
    }
    // All the playable characters share one purse, kept in the preferences.
    if (m_Character) {
        m_CharacterController = m_Character->Get<CharacterMover>();
        m_CharacterInventory = m_Character->Get<Inventory>();
        m_CharacterAnimatorMonitor = m_Character->Get<AnimationPlayer>();
        m_CharacterStatus = m_Character->Get<CharacterStatus>();
        m_Fly = m_Character->Get<Fly>();
    }
    if (m_CharacterStatus) m_CharacterStatus->Money = Money();
    FindTouchControls();
    FindLightsAndDoors();

    for (const Ref<SceneObject>& panel :
         {m_CanvasGameSetting, m_CanvasSystemSetting, m_CanvasCommand, m_CanvasTalk, m_CanvasCarSpeed})
        if (panel) panel->SetActive(false);

    FillChatPool();
    GetSkinnedMeshRenderer();
    if (m_HealthMonitor && m_Character) m_HealthMonitor->Attach(m_Character->Get<Health>());

    if (const Ref<Camera> camera = Camera::Main()) {
        camera->layerDistances = {};
        camera->layerDistances[GameLayers::kLargeProp] = 70;
        camera->layerDistances[GameLayers::kMediumProp] = 25;
        camera->layerDistances[GameLayers::kSmallProp] = 15;
    }

    try {
        TSVReader::TsvRead("Text/CharacterNameList");
    } catch (const std::exception& missing) {
        Log::Error(fmt::format("The town has no character name list: {}", missing.what()));
    }
    Play_BGM_Morning();
}

void SystemManager::OnFrame() {
    if (!Initialize) FirstUpdate();
    StepViewDistanceCorrection();
    CachePlayerPosition();
    EaseFarClip(m_CharaPlace == PlaceID::SchoolIn);
    // The crowd follows the player from area to area.
    constexpr int kCrowdSlot = 3;
    if (*FrameCnt == kCrowdSlot && MobPeopleManager::Instance) MobPeopleManager::Instance->Check();
    StepDriving();
    if (*FrameCnt % 5 == 0 && *FrameCnt <= 25 && !isWaitingSentaku) TalkProbe();
    RagdollProbe();
    AdvanceClock(Clock::Delta());
    StepTimeText();
    if (GameTime < 25200 || GameTime > 57600) RoomLight();
    FadeLightAndSky(Clock::RealDelta());
    NextFrameSlot();
    EventShowCheck();
    StepSwimCancel();
    PollButtons();
    PollCarButtons();
    StepJetPack();
    StepSaisen();
    StepChoiceClose();
    StepAreaVisibility();
    StepDoors();
    StepMessageTimers();
    KeepToastClear();
    StepChatLayout();
    if (m_Character && Clock::TimeScale() != 0) PopCalc();
}

void SystemManager::FirstUpdate() {
    Initialize = true;
    // A machine short of memory does without the minivan patrol car.
    if ((SaveGameManager::isLowSpec() || SettingManager::MemorySaving()) && CarManager::Instance)
        CarManager::Instance->DestroyMinibanObj(true);
    PopCalcBegin();
}

void SystemManager::StepViewDistanceCorrection() {
    if (*NowFPS < 10 && *FpsMinusDistance >= -19) --*FpsMinusDistance;
    if (*NowFPS >= 11 && *FpsMinusDistance < 0) ++*FpsMinusDistance;
}

void SystemManager::CachePlayerPosition() {
    if (!m_Character) return;
    cPos = m_Character->transform.Position();
    m_CharaPlace = NowPlace(cPos);
    Mx = cPos.x;
    My = cPos.y;
    Mz = cPos.z;
}

void SystemManager::FindLightsAndDoors() {
    if (!m_light) m_light = Sun::Current();
    if (!skyboxMaterial_Morning) skyboxMaterial_Morning = Atmosphere::Current();
    if (skyboxMaterial_Morning) skyboxMaterial_Morning->skyTint = SkyboxColor0700;
    m_AreaVisibility.FindObjects();
    // The hub steps the doors at its own point of the update; a town without a table gets one here.
    m_DoorTable = FindFirst<DoorTable>(Search::IncludeInactive);
    if (!m_DoorTable) m_DoorTable = Object().Add<DoorTable>();
    m_DoorTable->SetEnabled(false);
}

void SystemManager::StepAreaVisibility() {
    // The sushi shop's chef is brought out with its inside only while it is open.
    m_AreaVisibility.Apply(cPos, SusiyaManager::Instance && SusiyaManager::Instance->Open);
}

void SystemManager::StepDoors() {
    if (m_DoorTable) m_DoorTable->StepDoors();
}

bool SystemManager::DoorAnimeObjSet(DoorOpen& door) {
    return m_DoorTable && m_DoorTable->DoorAnimeObjSet(door);
}

void SystemManager::DoorAnimeObjDestory(DoorOpen& door) {
    if (m_DoorTable) m_DoorTable->DoorAnimeObjDestory(door);
}

void SystemManager::EaseFarClip(bool inSchool) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    if (inSchool) {
        if (*DisplayDistance > kSchoolFarClip && camera->farClip > kSchoolFarClip && My < kUpperFloorHeight)
            camera->farClip -= kFarClipStep;
    } else if (*DisplayDistance > camera->farClip) {
        camera->farClip += kFarClipStep;
    }
}

void SystemManager::AdvanceClock(float seconds) {
    GameTime += seconds * GameTimeSpeed;
    if (GameTime > kSecondsPerDay) {
        GameTime -= kSecondsPerDay;
        NextDay();
    }
}

void SystemManager::NextDay() {
    ++day;
    week = (week + 1) % 7;
    // Charms run out at a time of day: those still running are carried into the new one.
    for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>(Search::IncludeInactive))
        status->TimeCharmNextDay();
    // What a day made and let go of (its meals, shows and crowds) goes back, so that a week in town holds no more
    // than a day does.
    GiveBackFreedMemory();
}

void SystemManager::StepTimeText() {
    if (*FrameCnt != 0 && Clock::TimeScale() == 1) return;
    RebuildTimeText();
    TestChimes();
    if (Sound_BGM_MainID != BGM_MainID::Yuenchi && Sound_BGM_MainID != BGM_MainID::Battle1 &&
        Sound_BGM_MainID != BGM_MainID::BattleUFO)
        Play_BGM_Main();
    StepLighting();
}

void SystemManager::RebuildTimeText() {
    const int hours = static_cast<int>(GameTime / 3600);
    const int minutes = static_cast<int>(std::fmod(GameTime, 3600.0f) / 60);
    strb.Clear()
        .Append("天 ")
        .Append(day + 1)
        .Append(" - ")
        .Append(fmt::format("{:02}", hours))
        .Append(":")
        .Append(fmt::format("{:02}", minutes))
        .Append(" ￥ ")
        .Append(Money());
    TimeStr = strb.ToString();
    if (m_CanvasTimeText) m_CanvasTimeText->text = TimeStr;
}

void SystemManager::TestChimes() {
    for (int k = 0; k < std::ssize(kChimeTimes); ++k) {
        if (k == chimeFlag || TimeStr.find(kChimeTimes[k]) == std::string::npos) continue;
        chimeFlag = k;
        if (k == kAfterSchoolChime)
            for (const Ref<SceneObject>& obstacle : NavMeshObstacleAfterSchool)
                if (obstacle) obstacle->SetActive(true);
        return;
    }
}

void SystemManager::NextFrameSlot() {
    if (++*FrameCnt >= kFrameSlots) *FrameCnt = 0;
}

void SystemManager::NextTime() {
    if (GameTime >= kSecondsPerDay) return;
    for (const float target : kSkipTimes) {
        if (GameTime < target) {
            GameTime = target;
            return;
        }
    }
    GameTime = 0;
    NextDay();
}

void SystemManager::AItime_UpdateFlagON() {
    if (CanvasInfoManager::Instance) CanvasInfoManager::Instance->MessageProcessingShow(true);
    mesProcessTime = 3;
    AItimeUpdate.fill(true);
}

void SystemManager::EventShowCheck() {
    if (Clock::TimeScale() < 1) return;
    constexpr int kMothSlot = 4, kNightSchoolSlot = 5, kWaterwaySlot = 6, kSushiSlot = 7, kRidingClubSlot = 8,
                  kBeachSlot = 10, kLessonSlot = 11, kChapelSlot = 12, kParkSlot = 13, kUfoSlot = 14;
    if (*FrameCnt == kMothSlot && GaAI_GotoPoints::Instance) GaAI_GotoPoints::Instance->CharacterBeginCheck();
    if (*FrameCnt == kNightSchoolSlot && HoneoManager::Instance) HoneoManager::Instance->CharacterBeginCheck();
    if (*FrameCnt == kSushiSlot && SusiyaManager::Instance)
        SusiyaManager::Instance->CheckHours(GameTime, AreaVisibility::Flags().Visible_SusiyaNaka);
    if (*FrameCnt == kLessonSlot) LessonNotices();
    if (*FrameCnt == kChapelSlot && ChapelEventManager::Instance) ChapelEventManager::Instance->CharacterBeginCheck();
    if (*FrameCnt == kParkSlot && SentaiManager::Instance) SentaiManager::Instance->CharacterBeginCheck();
    if (*FrameCnt == kWaterwaySlot && SuiroGaikotuManager::Instance)
        SuiroGaikotuManager::Instance->CharacterBeginCheck();
    if (*FrameCnt == kRidingClubSlot && RidingClubManager::Instance) RidingClubManager::Instance->CheckHours(GameTime);
    if (*FrameCnt == kBeachSlot && BeachBBQManager::Instance) BeachBBQManager::Instance->CharacterBeginCheck();
    if (*FrameCnt == kUfoSlot && UFOManager::Instance) UFOManager::Instance->CharacterBeginCheck();
}

void SystemManager::LessonNotices() {
    if (m_CharaNum != 0 && m_CharaNum != 1) return;
    for (const LessonWindow& window : kLessonWindows) {
        if (GameTime < window.begin || GameTime >= window.end) continue;
        const Lesson& lesson = m_CharaNum == 0 ? window.boy : window.girl;
        if (this->*lesson.flag) continue;
        if (const Ref<TrophyManager> trophies = TrophyManager::Instance();
            trophies && trophies->MissionCheck(lesson.trophy))
            continue;
        this->*lesson.flag = true;
        ShowEventNotice(Localize::Instance()->FindEvent(lesson.key) + lesson.timeText);
    }
}

void SystemManager::StepSwimCancel() {
    if (!*SwimModeCancel) return;
    if (!*SwimModeNow && !*DiveModeNow) Tpad_ChangeButtonVisible_Adventure();
    *SwimModeCancel = false;
}

void SystemManager::PollButtons() {
    // In the order in which they are told apart when several come in one frame.
    if (Input::Pressed("Setting")) ShowGameSetting();
    if (Input::Pressed("Talk") && IsAlive() && !isWaitingSentaku) {
        Clock::SetTimeScale(0);
        ShowTalk();
    }
    // The item menu and a counter's list, only on foot and alive.
    if (Input::Pressed("Item") && IsAlive() && !DriveModeNow && !isWaitingSentaku && ItemListManager::Instance)
        ItemListManager::Instance->ShowCharacterItem(ItemListManager::ItemAction::Use);
    if (Input::Pressed("Buy") && IsAlive() && !isWaitingSentaku && m_ShoppingTrigger)
        m_ShoppingTrigger->ShoppingCanvasShow();
    if (Input::Pressed("Put") && m_CharacterStatus) m_CharacterStatus->Put();
    if (Input::Pressed("ADMoney")) GameEntry::Ad().ShowRewardedVideoAd({std::string{kRewardMoney}});
    if (Input::Pressed("Help")) {
        Clock::SetTimeScale(0);
        if (CanvasHelpManager::Instance) CanvasHelpManager::Instance->Show();
        SousaCanvasActive(false);
        if (CanvasSystemMassageManager::Instance) CanvasSystemMassageManager::Instance->Hide();
    }
    // The trophy list: time stands still while it is open, and its close hands the controls back.
    if (Input::Released("Trophy")) {
        Clock::SetTimeScale(0);
        SetDragThreshold_ScrollView();
        if (CanvasTrophyManager::Instance) CanvasTrophyManager::Instance->Show();
        SousaCanvasActive(false);
        if (CanvasSystemMassageManager::Instance) CanvasSystemMassageManager::Instance->Hide();
    }
    // The radar shows the fights and the sweethearts as they are now, from high over a town without fog.
    if (Input::Pressed("Radar") && IsAlive() && !isWaitingSentaku && MapCamera::Instance) {
        BattleCntAdd({}, true);
        PopCalcDelete();
        Clock::SetTimeScale(0);
        MapCamera::Instance->Show(true);
        if (const Ref<Atmosphere> atmosphere = Atmosphere::Current()) {
            FogBU = atmosphere->fog;
            atmosphere->fog.on = false;
        }
    }
    if (Input::Released("TimePlus")) {
        GameTime += 59;
        *FrameCnt = 0;
        AItime_UpdateFlagON();
    }
    if (Input::Pressed("Camera")) {
        if (const Ref<SoundManager> sound = FindFirst<SoundManager>()) sound->PlaySe("camerashutterm");
        ShowTpadCanvas(false);
        CallLater("StartScreenShot", 0.5f, [this] { StartScreenShot(); });
    }
    // Saving: time stands still while the slot is written, and runs again once it is.
    if (Input::Pressed("Save") && SaveGameManager::Instance) {
        Clock::SetTimeScale(0);
        if (const Ref<SoundManager> sound = FindFirst<SoundManager>()) sound->PlaySe("se_button_enter");
        SaveGameManager::Instance->Save(true);
    }
}

void SystemManager::StepJetPack() {
    if (!m_Fly || !m_Fly->IsActive()) return;
    if (Input::Held("Jump"))
        m_Fly->Jump();
    else
        m_Fly->JumpOFF();
}

void SystemManager::StepSaisen() {
    if (!Action_SaisenON || !m_Character) return;
    const bool affords = Money() >= kSaisenOffering;
    if (affords && AbilityIndicatorShare && !AbilityIndicatorShare->IsActiveSelf()) {
        if (const Ref<Label> text = AbilityIndicatorShare->GetInChildren<Label>(Search::IncludeInactive))
            text->text = "Action:\n" + Localize::Instance()->FindKey("賽銭を入れる");
        AbilityIndicatorShare->SetActive(true);
    }
    // The purse has no lower limit: one that has come down below the offering since the box was reached offers
    // nothing. A body knocked down and lying limp offers nothing either.
    if (!Input::Pressed("Action") || !affords) return;
    if (const Ref<Die> die = m_Character->Get<Die>(); die && die->IsRagdoll()) return;
    MoneyAddPay(-kSaisenOffering, false);
    const Ref<CharacterMover> mover =
        m_CharacterController ? m_CharacterController : m_Character->Get<CharacterMover>();
    if (mover) {
        mover->SetRotation(FromEuler(0, kSaisenYaw, 0));
        mover->TryStartGenericAnime(std::string(kSaisenAnime), std::string(kSaisenAnime), false, false, true);
    }
    ResetAbilityIndicatorShare();
    Action_SaisenON = false;
}

void SystemManager::StepChoiceClose() {
    if (isWaitingSentaku && ChoiceSentakusi >= 0) {
        isWaitingSentaku = false;
        HideSentakusi();
    }
}

bool SystemManager::IsAlive() const {
    return m_Character && Hub::IsStanding(*m_Character);
}

void SystemManager::ChangeFPS() {
    Clock::SetFrameCap(*FPS_Limit);
}

void SystemManager::FPS_Visible(bool bl) {
    if (const Ref<FPSCounter> counter = Object().Get<FPSCounter>()) counter->SetEnabled(bl);
    if (const Ref<CanvasInfoManager> info = CanvasInfoManager::Instance; info && info->FPS) info->FPS->SetActive(bl);
}

void SystemManager::Play_BGM_Main() {
    if (Mx > kFairMinX && Mz < kFairMaxZ && Mx < kFairMaxX && Mz > kFairMinZ) {
        if (Sound_BGM_MainID != BGM_MainID::Yuenchi) Play_BGM_Yuenchi();
    } else if (GameTime > 54000) {
        if (Sound_BGM_MainID != BGM_MainID::main_AfterShool) Play_BGM_AfterSchool();
    } else if (GameTime > 43200) {
        if (Sound_BGM_MainID != BGM_MainID::main_Afternoon) Play_BGM_Afternoon();
    } else if (GameTime > 25200) {
        if (Sound_BGM_MainID != BGM_MainID::main_Morning) Play_BGM_Morning();
    }
    // Until 07:00 the music goes on as it was: the evening's plays through the night.
}

void SystemManager::Play_BGM_Morning() {
    Sound_BGM_MainID = BGM_MainID::main_Morning;
    PlayBgm(kMorningClip);
}

void SystemManager::Play_BGM_Afternoon() {
    Sound_BGM_MainID = BGM_MainID::main_Afternoon;
    PlayBgm(kAfternoonClip);
}

void SystemManager::Play_BGM_AfterSchool() {
    Sound_BGM_MainID = BGM_MainID::main_AfterShool;
    PlayBgm(kAfterSchoolClip);
}

void SystemManager::Play_BGM_Yuenchi() {
    Sound_BGM_MainID = BGM_MainID::Yuenchi;
    PlayBgm(kFairgroundClip);
}

void SystemManager::Play_BGM_Battle1() {
    Sound_BGM_MainID = BGM_MainID::Battle1;
    PlayBgm(kBattleClip);
}

void SystemManager::Play_BGM_BattleUFO() {
    Sound_BGM_MainID = BGM_MainID::BattleUFO;
    PlayBgm(kUfoClip);
}

void SystemManager::Play_BGM_TeddyShow() {
    PlayBgm(kTeddyShowClip);
}

void SystemManager::PlayBGM_FromID(BGM_MainID bgmID) {
    if (bgmID == BGM_MainID::BattleUFO) Play_BGM_BattleUFO();
    if (bgmID == BGM_MainID::Battle1) Play_BGM_Battle1();
}

}  // namespace kiramo
