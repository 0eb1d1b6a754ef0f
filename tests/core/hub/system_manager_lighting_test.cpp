/*
 * Checks how the hub turns the game clock into light. The clock picks a lighting stage, held in
 * skyboxID from 0 to 5; entering a stage records one colour request for the sun and one for the
 * sky, and the hub's frames then fade the scene toward them. The fixture builds a small scene, and
 * the tests write GameTime, and often skyboxID, by hand before they call one step or run frames.
 * Frames that must step the lighting go through FrameAt or reset the shared FrameCnt to 0 first.
 * Further tests cover lit rooms, night and midnight lights, fog, the far clip, hidden areas and
 * doors, and the last one runs in the whole town.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/screens/hud/hub_hud.h"
#include "content/text_tables.h"
#include "core/game_layers.h"
#include "core/hub/door_table.h"
#include "core/hub/system_manager.h"
#include "core/save/save_game_manager.h"
#include "core/text/localize.h"
#include "platform/character/follow_camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/atmosphere.h"
#include "platform/render/camera.h"
#include "platform/render/sun.h"
#include "platform/scene/find.h"
#include "play/playthrough.h"
#include "support/fixtures.h"
#include "town/town_walk.h"
#include "vehicles/cars/car_manager.h"
#include "world/doors/door_open.h"

namespace kiramo {
namespace {

// The game clock counts seconds from midnight, so 16:30 is Hours(16.5f) = 59400. The tests add or
// take away 1 to land a second beyond or short of a boundary.
constexpr float Hours(float h) {
    return h * 3600;
}

/// A hub in a scene with a sun and a sky, a student to control and a camera that follows it.
class Lighting : public EngineTest {
protected:
    Lighting() {
        LoadTextTables(SceneObject::Create("Localize").Add<Localize>());
        SceneObject& sky = SceneObject::Create("Sky");
        sun = sky.Add<Sun>();
        air = sky.Add<Atmosphere>();
        // A white fog that ends at 160 is the starting state, so the black midnight fog that ends
        // at 70, and fog switched off, can both be told from it.
        air->fog = {.on = true, .color = kWhite, .start = 60, .end = 160};
        player.tag = "Player";
        SceneObject& camera = SceneObject::Create("Camera");
        camera.tag = "MainCamera";
        // The distance that the far clip test expects to find again outdoors.
        camera.Add<Camera>().farClip = 140;
        camera.Add<FollowCamera>();
        hub = SceneObject::Create("SystemManager").Add<SystemManager>();
        BuildHubHud(*hub);
    }

    /// Runs the hub's update with the clock at `time` on the slot that steps the lighting; the clock moves on by a
    /// frame's worth.
    void FrameAt(float time) {
        // Time and slot are written before the frame, because the hub's update inside that frame
        // reads them. A stage set by hand has to be in place by then too.
        hub->GameTime = time;
        *SystemManager::FrameCnt = 0;
        RunFrames(1);
    }

    // Clears the two request flags, so that a flag found set later comes from a new request. The
    // requested colours and speeds keep their old values, and a test should read them only once
    // the flag is known to be set.
    void ForgetRequests() { hub->LightChange = hub->SkyBoxChange = false; }

    // The objects are switched off as they are made, so CountOn starts from 0 and counts what the
    // hub has switched on. Names run from name0 upward.
    std::vector<Ref<SceneObject>> AddLights(const std::string& name, int count) {
        std::vector<Ref<SceneObject>> lights;
        for (int i = 0; i < count; ++i) {
            SceneObject& light = SceneObject::Create(name + std::to_string(i));
            light.SetActive(false);
            lights.push_back(light);
        }
        return lights;
    }

    // An empty reference counts as off: the null test comes first and keeps IsActiveSelf from
    // being called on nothing. This lets the lists under test have gaps.
    static int CountOn(const std::vector<Ref<SceneObject>>& lights) {
        int on = 0;
        for (const Ref<SceneObject>& light : lights) on += light && light->IsActiveSelf();
        return on;
    }

    // Member initialisers run before the constructor's body, so the student already exists when
    // the body tags it as the player.
    SceneObject& player = SceneObject::Create("Student");
    Ref<Sun> sun;
    Ref<Atmosphere> air;
    Ref<SystemManager> hub;
};

// One walk through a day, evening up to stage 5 and morning back down to 0. The rows depend on
// their order, since each starts from the stage the row before it left: 16:00:01 enters stage 1
// and asks for colours, and 16:12 finds stage 1 already entered and asks for nothing. StepLighting
// is called directly, so the frame slot plays no part.
TEST_F(Lighting, EachStageIsEnteredOnceAsTheClockPassesItAndAsksForItsColours) {
    RunFrames(1);
    struct Case {
        float time;
        int stage;
        bool asks;
        Color light, sky;
    };
    const SystemManager& h = *hub;
    // Going down in the morning, the sky runs one step darker than the light: stage 4 pairs
    // ColorLight1800 with SkyboxColor1900, and stage 3 ColorLight1700 with SkyboxColor1800. The
    // two meet again at stage 0. The colours are read from the hub, so the table fixes which one
    // is used and not its value.
    const Case cases[] = {
        {Hours(7.5f), 0, false, {}, {}},
        {Hours(16) + 1, 1, true, h.ColorLight1600, h.SkyboxColor1600},
        {Hours(16.2f), 1, false, {}, {}},
        {Hours(16.5f) + 1, 2, true, h.ColorLight1630, h.SkyboxColor1630},
        {Hours(17) + 1, 3, true, h.ColorLight1700, h.SkyboxColor1700},
        {Hours(18) + 1, 4, true, h.ColorLight1800, h.SkyboxColor1800},
        {Hours(19) + 1, 5, true, h.ColorLight1900, h.SkyboxColor1900},
        {Hours(23), 5, false, {}, {}},
        {Hours(2), 5, false, {}, {}},
        {Hours(4) + 1, 4, true, h.ColorLight1800, h.SkyboxColor1900},
        {Hours(5) + 1, 3, true, h.ColorLight1700, h.SkyboxColor1800},
        {Hours(5.5f) + 1, 2, true, h.ColorLight1630, h.SkyboxColor1700},
        {Hours(6) + 1, 1, true, h.ColorLight1600, h.SkyboxColor1630},
        {Hours(7) + 1, 0, true, h.ColorLight0700, h.SkyboxColor0700},
    };
    for (const Case& c : cases) {
        // Without this a request from an earlier row would still be flagged, and the rows that
        // expect none would fail.
        ForgetRequests();
        hub->GameTime = c.time;
        hub->StepLighting();
        EXPECT_EQ(hub->skyboxID, c.stage) << c.time;
        EXPECT_EQ(hub->LightChange, c.asks) << c.time;
        EXPECT_EQ(hub->SkyBoxChange, c.asks) << c.time;
        // Rows without a request carry empty colours, and the hub still holds those of the last
        // request, so there is nothing to compare.
        if (!c.asks) continue;
        EXPECT_EQ(hub->LightChangeColor, c.light) << c.time;
        EXPECT_FLOAT_EQ(hub->LightChangeSpeed, 0.1f);
        EXPECT_EQ(hub->SkyBoxChangeColor, c.sky) << c.time;
        EXPECT_FLOAT_EQ(hub->SkyBoxChangeSpeed, 0.5f);
    }
}

TEST_F(Lighting, TheSunAndTheSkyFadeTowardWhatIsAskedForAndArrive) {
    RunFrames(1);
    const Color day = sun->color;
    FrameAt(Hours(19) + 1);
    RunSeconds(1);
    // Part of the way after a second, and nothing past it on any channel.
    EXPECT_LT(sun->color.g, day.g);
    EXPECT_GT(sun->color.g, hub->ColorLight1900.g);
    EXPECT_LT(air->skyTint.r, hub->SkyboxColor0700.r);
    // The stage asks for the light at speed 0.1, which needs this long. The clock gains 15 game
    // seconds a second, so 70 seconds bring it to about 19:18, still inside stage 5, and no other
    // request interferes. The exact comparison below shows that the fade lands on its colour and
    // does not merely come near it.
    RunSeconds(70);
    EXPECT_EQ(sun->color, hub->ColorLight1900);
    EXPECT_EQ(air->skyTint, hub->SkyboxColor1900);

    // A quicker request is met within a second or two.
    hub->LightUpDown(kWhite, 5);
    RunSeconds(2);
    EXPECT_EQ(sun->color, kWhite);
}

// These lookups answer which light belongs to the time, apart from the stage that was last
// entered. In the morning they run a step darker than the stage's own request: at 5:15 the lookup
// gives ColorLight1800, while the stage entered after 5:00 asks for ColorLight1700.
TEST_F(Lighting, BeforeFourTheTimeColoursAreTheNightsSoLeavingALitRoomKeepsItDark) {
    RunFrames(1);
    for (const float time : {Hours(0), Hours(2), Hours(4), Hours(4) + 1}) {
        hub->GameTime = time;
        EXPECT_EQ(hub->GetLightTimeColor(), hub->ColorLight1900) << time;
        EXPECT_EQ(hub->GetSkyboxTimeColor(), hub->SkyboxColor1900) << time;
    }
    hub->GameTime = Hours(5.25f);
    EXPECT_EQ(hub->GetLightTimeColor(), hub->ColorLight1800);
    hub->GameTime = Hours(6.5f);
    EXPECT_EQ(hub->GetLightTimeColor(), hub->ColorLight1630);
    hub->GameTime = Hours(12);
    EXPECT_EQ(hub->GetLightTimeColor(), hub->ColorLight0700);

    // Out of the sushi shop at two in the morning: the night's light, not daylight.
    hub->GameTime = Hours(2);
    // A frame inside must come before the frame outside, because the request under test is made by
    // the step from one to the other.
    player.transform.SetPosition({100, 1, -25});
    RunFrames(1);
    player.transform.SetPosition({100, 1, -40});
    RunFrames(1);
    EXPECT_EQ(hub->LightChangeColor, hub->ColorLight1900);
}

TEST_F(Lighting, ALitRoomAsksForDaylightEveryFrameInTheEveningAndTheTimesLightOnceOnLeaving) {
    RunFrames(1);
    // A corner of each room, bounds included, and a point just outside it.
    const Vec3 inside[] = {{-44.13f, -1, 163.86f},     {-12.4f, 3.23f, -15.42f}, {93.57f, 0, -30.54f},
                           {107.19f, 3.35f, -21.295f}, {276, 8.6f, -203.44f},    {124.45f, 3.369f, -86.9f},
                           {182, -1, -58.51f}};
    // Each point misses its room narrowly, on one side: -44.2 lies just beyond the corner at
    // -44.13, and a height of -0.1 just under a floor at 0.
    const Vec3 outside[] = {{-44.2f, 0, 170},  {-12.3f, 1, -20}, {100, -0.1f, -25}, {107.3f, 1, -25},
                            {280, 8.5f, -190}, {120, 3.4f, -90}, {185, 1, -52.4f}};
    for (const Vec3& at : inside) {
        // Cleared for each room, so the flag has to be set by this point and cannot be left over
        // from the one before.
        hub->LightRoomON = false;
        hub->Mx = at.x, hub->My = at.y, hub->Mz = at.z;
        hub->RoomLight();
        EXPECT_TRUE(hub->LightRoomON) << at.x;
    }
    hub->LightRoomON = false;
    for (const Vec3& at : outside) {
        hub->Mx = at.x, hub->My = at.y, hub->Mz = at.z;
        hub->RoomLight();
        EXPECT_FALSE(hub->LightRoomON) << at.x;
    }

    hub->GameTime = Hours(22);
    // Set beforehand, so that finding it false after the step outside proves that leaving clears
    // it.
    hub->LightChanged = true;
    player.transform.SetPosition({100, 1, -25});
    for (int frame = 0; frame < 3; ++frame) {
        // With the flags cleared before every frame, three hits in a row mean three separate
        // requests. Their speed of 1 is ten times that of a stage's light, so a room brightens
        // quickly.
        ForgetRequests();
        RunFrames(1);
        EXPECT_TRUE(hub->LightChange);
        EXPECT_EQ(hub->LightChangeColor, hub->ColorLight0700);
        EXPECT_FLOAT_EQ(hub->LightChangeSpeed, 1);
    }
    player.transform.SetPosition({100, 1, -40});
    ForgetRequests();
    RunFrames(1);
    EXPECT_TRUE(hub->LightChange);
    EXPECT_EQ(hub->LightChangeColor, hub->ColorLight1900);
    EXPECT_FALSE(hub->LightChanged);
    EXPECT_FALSE(hub->LightRoomON);
    ForgetRequests();
    RunFrames(1);
    EXPECT_FALSE(hub->LightChange);

    // In the daytime the rooms are not tested.
    hub->GameTime = Hours(12);
    player.transform.SetPosition({100, 1, -25});
    RunFrames(1);
    EXPECT_FALSE(hub->LightRoomON);
}

TEST_F(Lighting, AtSixTheNightLightsComeOnOneAFrameWithTheWheelAndAtFourEverythingGoesOff) {
    std::vector<Ref<SceneObject>> night = AddLights("Night", 3);
    // The list is now Night0, nothing, Night1, Night2. The counts below follow from it: 1 after
    // the first frame, still 1 after the gap, then 2, then 3.
    night.insert(night.begin() + 1, Ref<SceneObject>{});  // A gap in the list.
    hub->Lights_Night = night;
    hub->Lights_Midnight = AddLights("Midnight", 2);
    hub->YuenchiKanranLight = AddLights("Wheel", 1)[0];
    // AddLights hands the obstacles over switched off, so the next loop switches them on;
    // otherwise their going off at 18:00 could not be seen.
    for (Ref<SceneObject>& obstacle : hub->NavMeshObstacleAfterSchool) obstacle = AddLights("Obstacle", 1)[0];
    for (const Ref<SceneObject>& obstacle : hub->NavMeshObstacleAfterSchool) obstacle->SetActive(true);
    RunFrames(1);
    // Stage 3 is the one entered after 17:00, so the next frame, at 18:00:01, is the crossing into
    // stage 4.
    hub->skyboxID = 3;

    FrameAt(Hours(18) + 1);
    EXPECT_TRUE(hub->YuenchiKanranLight->IsActiveSelf());
    EXPECT_FALSE(hub->NavMeshObstacleAfterSchool[0]->IsActiveSelf());
    EXPECT_FALSE(hub->NavMeshObstacleAfterSchool[1]->IsActiveSelf());
    EXPECT_EQ(CountOn(night), 1);
    RunFrames(1);  // The gap takes a frame of its own.
    EXPECT_EQ(CountOn(night), 1);
    RunFrames(1);
    EXPECT_EQ(CountOn(night), 2);
    RunFrames(1);
    EXPECT_EQ(CountOn(night), 3);
    EXPECT_EQ(CountOn(hub->Lights_Midnight), 0);

    if (!hub->Tpad_CarLight) hub->Tpad_CarLight = SceneObject::Create("Tpad_CarLight");
    hub->Tpad_CarLight->SetActive(true);
    // The headlight spot, switched on on a car being driven through the night.
    CarManager& cars = SceneObject::Create("CarManager").Add<CarManager>();
    cars.SpotLight = SceneObject::Create("CarSpotLight");
    FrameAt(Hours(22));  // The midnight lights, and with them the fog.
    // With two midnight lights, the first comes on in FrameAt's frame, the second in the next and
    // the fog in the one after, which leaves one frame to spare.
    RunFrames(3);
    EXPECT_TRUE(hub->isMidnightOn);
    EXPECT_TRUE(air->fog.on);
    // Stage 4 belongs to both ends of the night. Entered from 3 in the evening it switched the
    // lights on; entered from 5 after 4:00 it switches them off.
    FrameAt(Hours(4) + 1);
    EXPECT_EQ(hub->skyboxID, 4);
    EXPECT_EQ(CountOn(night), 0);
    EXPECT_EQ(CountOn(hub->Lights_Midnight), 0);
    EXPECT_FALSE(hub->YuenchiKanranLight->IsActiveSelf());
    EXPECT_FALSE(hub->Tpad_CarLight->IsActiveSelf());
    EXPECT_FALSE(cars.SpotLight->IsActiveSelf());
    EXPECT_FALSE(air->fog.on);
    EXPECT_FALSE(hub->isMidnightOn);
}

// The stage jumps from 0 to 5, so the entry into stage 4, which lights the night in an ordinary
// evening, never happens. Stage 5 has to start the night lights itself when it is reached this
// way.
TEST_F(Lighting, ComingToTheEveningPastSevenWithoutPassingSixStillLightsTheNightOnce) {
    hub->Lights_Night = AddLights("Night", 2);
    hub->YuenchiKanranLight = AddLights("Wheel", 1)[0];
    RunFrames(1);
    hub->skyboxID = 0;
    // As a game loaded at 20:00 first sees its clock.
    FrameAt(Hours(20));
    EXPECT_EQ(hub->skyboxID, 5);
    EXPECT_TRUE(hub->YuenchiKanranLight->IsActiveSelf());
    RunFrames(2);
    EXPECT_EQ(CountOn(hub->Lights_Night), 2);
    // Once lit, stage 5 starts nothing again; and passing 18:00 and 19:00 in turn lights it only at 18:00.
    hub->YuenchiKanranLight->SetActive(false);
    FrameAt(Hours(21));
    EXPECT_FALSE(hub->YuenchiKanranLight->IsActiveSelf()) << "a stage is entered once";
}

TEST_F(Lighting, TheNightLightsStopWhileTheWheelIsOffOrTheEveningIsOver) {
    hub->Lights_Night = AddLights("Night", 4);
    hub->YuenchiKanranLight = AddLights("Wheel", 1)[0];
    RunFrames(1);
    hub->skyboxID = 3;
    FrameAt(Hours(18) + 1);
    EXPECT_EQ(CountOn(hub->Lights_Night), 1);
    // The routine looks at the wheel before it goes on to another light. Switching the wheel off
    // therefore ends it with three of the four lights still dark.
    hub->YuenchiKanranLight->SetActive(false);
    RunFrames(3);
    EXPECT_EQ(CountOn(hub->Lights_Night), 1);

    // Fresh lights and the wheel back on, so that the clock alone can stop the second run.
    hub->Lights_Night = AddLights("Later", 4);
    hub->YuenchiKanranLight->SetActive(true);
    // The routine runs as far as its first pause inside StartRoutine, which is why one light is on
    // before any frame has passed.
    hub->StartRoutine("Lights_NightStart", hub->Lights_NightStart());
    EXPECT_EQ(CountOn(hub->Lights_Night), 1);
    hub->GameTime = Hours(12);
    RunFrames(3);
    EXPECT_EQ(CountOn(hub->Lights_Night), 1);
}

TEST_F(Lighting, AfterEightTheMidnightLightsComeOnOneAFrameAndThenTheBlackFog) {
    hub->Lights_Midnight = AddLights("Midnight", 3);
    RunFrames(1);
    // The evening counts as entered already, so the frames below do not start the night lights as
    // well.
    hub->skyboxID = 5;
    FrameAt(Hours(20) - 1);  // The frame moves the clock on by half a second, and 20:00 itself is not yet midnight.
    EXPECT_FALSE(hub->isMidnightOn);
    FrameAt(Hours(20) + 1);
    EXPECT_TRUE(hub->isMidnightOn);
    EXPECT_EQ(CountOn(hub->Lights_Midnight), 1);
    EXPECT_TRUE(air->fog.on);
    EXPECT_EQ(air->fog.color, kWhite);  // Still the day's mist: the fog waits for the last light.
    RunFrames(2);
    EXPECT_EQ(CountOn(hub->Lights_Midnight), 3);
    // The fog takes the frame after the last light: three lights in frames one to three, the fog
    // in the fourth.
    RunFrames(1);
    EXPECT_TRUE(air->fog.on);
    EXPECT_EQ(air->fog.color, kBlack);
    EXPECT_FLOAT_EQ(air->fog.end, 70);

    // The midnight fog outlasts a car's repair; other fog does not.
    hub->FogOFF();
    EXPECT_TRUE(air->fog.on);
    // FogOFF leaves the fog alone while this flag is set. Clearing it by hand brings out the other
    // case with the same fog.
    hub->isMidnightOn = false;
    hub->FogOFF();
    EXPECT_FALSE(air->fog.on);
}

TEST_F(Lighting, WithTheSlotsMidnightFogOffTheMidnightLightsWaitAndAskAgainOnceItIsOn) {
    hub->Lights_Midnight = AddLights("Midnight", 2);
    SaveGameManager& save = SceneObject::Create("SaveGameManager").Add<SaveGameManager>();
    save.MidnightFog = false;
    RunFrames(1);
    hub->skyboxID = 5;
    FrameAt(Hours(21));
    RunFrames(3);
    // The flag stays false while the slot refuses the fog. That is what lets a later lighting step
    // ask again once the setting is on.
    EXPECT_FALSE(hub->isMidnightOn);
    EXPECT_EQ(CountOn(hub->Lights_Midnight), 0);
    EXPECT_NE(air->fog.color, kBlack);
    save.MidnightFog = true;
    *SystemManager::FrameCnt = 0;  // The lighting step's own slot.
    RunFrames(4);
    EXPECT_TRUE(hub->isMidnightOn);
    EXPECT_EQ(CountOn(hub->Lights_Midnight), 2);
}

// The span wraps past midnight and leaves out both ends: 20:00:00 and 4:00:00 are outside it,
// 20:00:01 and 3:59:59 inside.
TEST_F(Lighting, MidnightRunsFromJustAfterEightToJustBeforeFour) {
    const std::pair<float, bool> cases[] = {
        {Hours(20), false}, {Hours(20) + 1, true}, {Hours(4) - 1, true}, {Hours(4), false}, {Hours(12), false}};
    for (const auto& [time, midnight] : cases) {
        hub->GameTime = time;
        EXPECT_EQ(hub->isMidnight(), midnight) << time;
    }
}

TEST_F(Lighting, TheHubCachesThePlaceAndEasesTheFarClipByIt) {
    RunFrames(1);
    player.transform.SetPosition({60, 0, 95});  // In the school building.
    RunFrames(40);
    EXPECT_EQ(hub->m_CharaPlace, SystemManager::PlaceID::SchoolIn);
    EXPECT_EQ(Camera::Main()->farClip, 70);
    player.transform.SetPosition({-100, 0, -100});
    // One frame is enough for the new place to be cached. The far clip then has forty more to get
    // from 70 back to 140, so it must gain about 1.7 a frame on average.
    RunFrames(1);
    EXPECT_EQ(hub->m_CharaPlace, SystemManager::PlaceID::Yuenchi);
    RunFrames(40);
    EXPECT_EQ(Camera::Main()->farClip, 140);
}

TEST_F(Lighting, TheHubHidesAnAreaOutOfViewOnItsFirstFrameAndShowsItWhenItsFlagIsSet) {
    // The object's name is the area's name with Mesh_ in front; VisibleArea below is given the
    // area's name alone.
    SceneObject& sushi = SceneObject::Create("Mesh_SusiyaNaka");
    RunFrames(1);
    EXPECT_FALSE(sushi.IsActiveSelf());
    SystemManager::VisibleArea("SusiyaNaka", 0, true);
    RunFrames(1);
    EXPECT_TRUE(sushi.IsActiveSelf());
    SystemManager::VisibleArea("SusiyaNaka", 0, false);
    RunFrames(1);
    EXPECT_FALSE(sushi.IsActiveSelf());
}

TEST_F(Lighting, TheHubStepsTheTownsDoorsWithTheTableSwitchedOff) {
    const Ref<DoorTable> table = SceneObject::Create("Doors").Add<DoorTable>();
    DoorOpen* door = nullptr;
    {
        // The braces end the assembly's life once both leaves are in place and before any frame
        // runs. The door pointer is declared outside them because the checks further down still
        // need it.
        Assembly assembly;
        SceneObject& doorway = SceneObject::Create("Door");
        doorway.Add<Collider>(BoxShape{{2, 2, 2}}, Vec3{0, 1, 0}).SetTrigger(true);
        door = &doorway.Add<DoorOpen>();
        door->DoorL = doorway.AddChild("Left", {-0.5f, 0, 0});
        door->DoorR = doorway.AddChild("Right", {0.5f, 0, 0});
    }
    SceneObject& body = SceneObject::Create("Body", {40, 0, 0});
    body.tag = "Character 1";
    body.SetLayer(GameLayers::kPlayer);
    body.Add<PhysicsBody>().SetKinematic(true);
    body.Add<Collider>(CapsuleShape{0.3f, 1.6f}, Vec3{0, 0.8f, 0});
    RunFrames(2);
    EXPECT_FALSE(table->IsEnabled());
    EXPECT_EQ(hub->m_DoorTable, table);

    body.transform.SetPosition({});
    RunSeconds(1);
    // The left leaf starts at -0.5, so it has travelled one whole unit, although the table's own
    // component is disabled: the hub does the stepping.
    EXPECT_FLOAT_EQ(door->DoorL->transform.LocalPosition().x, 0.5f);  // Slid fully open.
    body.transform.SetPosition({40, 0, 0});
    RunSeconds(2);
    EXPECT_FLOAT_EQ(door->DoorL->transform.LocalPosition().x, -0.5f);
    // Once the door has closed, its place in the table's list of moving doors is free again.
    EXPECT_FALSE(table->DoorAnimeObj[0]);
}

TEST(TownLighting, PassingSixInTheEveningLightsTheWheelAndThePorchesAndEightTheShrinesLanterns) {
    Playthrough play({.registerContent = RegisterTownWalk});
    // The wheel is switched off at this hour, so the search has to include inactive objects.
    const Ref<SceneObject> wheel = FindByName("YuenchiKanranLight", Search::IncludeInactive);
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(wheel->IsActiveSelf());
    play.SetClock(17, 59);
    // From 17:59 the clock reaches 18:00:30, half a minute into the evening.
    play.Wait(6);  // 90 game seconds.
    EXPECT_TRUE(wheel->IsActiveSelf());
    play.Wait(5);  // Long enough for every porch, one a frame.
    const std::vector<Ref<SceneObject>>& night = SystemManager::Instance->Lights_Night;
    // Without this check an empty list would pass the next one, since all_of is true when there is
    // nothing to test.
    EXPECT_GT(night.size(), 20u);
    EXPECT_TRUE(std::ranges::all_of(night, [](const Ref<SceneObject>& light) { return light->IsActiveSelf(); }));
    play.SetClock(20, 30);
    play.Wait(3);
    EXPECT_TRUE(FindByName("Shrine lantern 01")->IsActiveSelf());
    EXPECT_EQ(Atmosphere::Current()->fog.color, kBlack);
}

}  // namespace
}  // namespace kiramo
