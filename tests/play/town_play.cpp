/*
 * Drives the running game from start-up into its town and reads the town's state out as JSON. The
 * waiting functions alternate short waits with looks at the current scene and its touchable
 * controls, and IntoTown chains them, turning a step that did not come into a PlayError. The rest
 * reach the live town through SystemManager::Instance, fetched afresh in each call because it is
 * null while there is no town. The Add functions then write nulls or empty lists, SetClock returns
 * false and Face throws.
 */
#include "play/town_play.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "characters/character_status.h"
#include "core/hub/system_manager.h"
#include "core/trophies/trophy_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/character/character_mover.h"
#include "platform/character/follow_camera.h"
#include "platform/character/health.h"
#include "platform/scene/find.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"

namespace kiramo::TownPlay {

namespace {
constexpr const char* kTown = "townmain";
/// How long start-up may take from a tap to the next screen, and the loading screen to the town.
constexpr float kStepSeconds = 0.25f;
// 80 steps of 0.25 s make 20 s. Each waiting loop counts its own steps, so IntoTown may spend this
// budget three times over.
constexpr int kMostSteps = 80;
constexpr float kFacingDistance = 1;

const char* PlaceName(Places::PlaceID place) {
    switch (place) {
        case Places::PlaceID::None: return "None";
        case Places::PlaceID::SchoolOut: return "SchoolOut";
        case Places::PlaceID::SchoolIn: return "SchoolIn";
        case Places::PlaceID::SchoolGym: return "SchoolGym";
        case Places::PlaceID::SchoolClub: return "SchoolClub";
        case Places::PlaceID::SchoolGround: return "SchoolGround";
        case Places::PlaceID::SchoolBaseBall: return "SchoolBaseBall";
        case Places::PlaceID::Yuhodo: return "Yuhodo";
        case Places::PlaceID::Jutaku: return "Jutaku";
        case Places::PlaceID::Yuenchi: return "Yuenchi";
    }
    return "None";
}

// An index past the table, including a negative mode turned huge by the cast to an unsigned type,
// gives "None" instead of reading outside the array.
const char* MoveModeName(CharacterAI::MoveMode mode) {
    using MoveMode = CharacterAI::MoveMode;
    static constexpr std::array<const char*, 23> kNames{
        "None",    "Idle",         "Sleep",      "Die",    "Seach",    "Chase",    "Attack",         "Goto",
        "Defend",  "Guard",        "PathMotion", "Return", "Action",   "Itagaki",  "Goumon_Kousoku", "SitMySeat",
        "Runaway", "GotoSeatAuto", "Pannic",     "Stop",   "GotoHome", "GotoClub", "SitClubSeat"};
    const auto index = static_cast<std::size_t>(mode);
    // This ties only the table's length to the last enumerator. The names must also stay in the
    // enum's order, which nothing checks.
    static_assert(static_cast<std::size_t>(MoveMode::SitClubSeat) + 1 == kNames.size());
    return index < kNames.size() ? kNames[index] : "None";
}

// Builds one character's entry. Health, brain and player may each be missing and have a fallback,
// but the record's Likability must be set, as it is dereferenced unchecked.
nlohmann::ordered_json CharacterState(SystemManager& hub, const CharacterStatus& status, int playerID) {
    const SceneObject& body = status.Object();
    const Vec3 at = body.transform.Position();
    const Ref<Health> health = body.Get<Health>();
    const std::vector<std::int16_t>& likes = *status.Likability;
    // The played body is recognised by identity with the hub's character. For it the AI's mode and
    // task are left empty, and being seated is read from the hub instead of the AI's SitFlag.
    const bool playing = hub.m_Character.Get() == &body;
    const Ref<CharacterAI> brain = body.Get<CharacterAI>();
    return {{"id", status.ID},
            {"name", SystemManager::ChatShownName(status.ID, status.Name, status.NameChange)},
            {"active", body.IsActive()},
            {"pos", {at.x, at.y, at.z}},
            {"place", PlaceName(Places{}.NowPlace(at))},
            {"moveMode", brain && !playing ? MoveModeName(brain->isMoveMode) : ""},
            {"task", brain && !playing ? brain->AItitle : ""},
            {"seated", playing ? hub.isCharacterSitting : brain && brain->SitFlag},
            {"health", health ? health->CurrentHealth() : 0.0f},
            {"liking", playerID >= 0 && playerID < std::ssize(likes) ? likes[playerID] : 0}};
}

/// The character of that ID where it lives now: a student in kit has its uniform's body put away, with the same
/// record on it.
Ref<CharacterStatus> WithID(int id) {
    // The first inactive match is only kept in reserve, as an active body with the same ID may
    // still follow. The result is null when no record has the ID, and callers must check for an
    // inactive one themselves.
    Ref<CharacterStatus> putAway;
    for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>(Search::IncludeInactive)) {
        if (status->ID != id) continue;
        if (status->Object().IsActive()) return status;
        if (!putAway) putAway = status;
    }
    return putAway;
}

/// Runs until the scene is `name`, a control `control` can be touched, or time is up.
}  // namespace

// Looks before it waits, so it returns without running the game if everything is there already. An
// empty `control` asks for the scene alone.
bool WaitFor(Playthrough& play, const std::string& scene, const std::string& control) {
    for (int step = 0; step < kMostSteps; ++step) {
        const std::vector<std::string> controls = play.Controls();
        if (Scenes::CurrentName() == scene && (control.empty() || std::ranges::count(controls, control) > 0))
            return true;
        play.Wait(kStepSeconds);
    }
    return false;
}

// The agreement is looked for on each step, since it may appear only after some waiting. The scene
// is compared once more after the loop to tell arrival from running out of steps.
bool ToTitle(Playthrough& play) {
    for (int step = 0; step < kMostSteps && Scenes::CurrentName() != "Title"; ++step) {
        if (std::ranges::count(play.Controls(), std::string{"Agree"}) > 0) play.Tap("Agree");
        play.Wait(kStepSeconds);
    }
    return Scenes::CurrentName() == "Title";
}

bool SetClock(Playthrough& play, int hours, int minutes) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub) return false;
    constexpr float kLightsOut = 4 * 3600, kEvening = 18 * 3600;
    const float to = static_cast<float>(hours * 3600 + minutes * 60);
    // Night runs from 18:00 over midnight to 4:00. Going from 23:00 (82800) to 8:00 (28800)
    // therefore stops at 14460, one minute past four, while 10:00 to 15:00 goes straight there.
    const bool fromNight = hub->GameTime >= kEvening || hub->GameTime < kLightsOut;
    if (fromNight && to >= kLightsOut && to < kEvening) {
        hub->GameTime = kLightsOut + 60;
        *SystemManager::FrameCnt = 0;
        // The frame has to run between the two writes to GameTime, or the game would never see the
        // time just after four.
        play.RunFrames(1);
    }
    hub->GameTime = to;
    *SystemManager::FrameCnt = 0;
    hub->AItime_UpdateFlagON();
    return true;
}

void AddCalendar(nlohmann::ordered_json& state) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    // Wrapping the value gives both branches of the conditional a common type, with nullptr
    // becoming a JSON null.
    state["day"] = hub ? nlohmann::ordered_json(hub->day) : nullptr;
    state["clock"] = hub ? nlohmann::ordered_json(hub->GameTime) : nullptr;
}

void AddMoney(nlohmann::ordered_json& state) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    state["money"] = hub ? nlohmann::ordered_json(hub->Money()) : nullptr;
}

void AddPeople(nlohmann::ordered_json& state) {
    nlohmann::ordered_json trophies = nlohmann::ordered_json::array();
    if (const Ref<TrophyManager> manager = FindFirst<TrophyManager>(Search::IncludeInactive))
        for (const Trophy& trophy : manager->trophys)
            if (trophy.Clear) trophies.push_back(std::string{Trophy::NameOf(trophy.tID)});
    state["trophies"] = std::move(trophies);

    const Ref<SystemManager> hub = SystemManager::Instance;
    nlohmann::ordered_json characters = nlohmann::ordered_json::array();
    nlohmann::ordered_json player = nullptr;
    if (hub) {
        // Without a player's record the ID is -1, which CharacterState's range check turns into a
        // liking of 0.
        const int playerID = hub->m_CharacterStatus ? hub->m_CharacterStatus->ID : -1;
        // Inactive bodies are listed too, so a student in kit can appear twice under one ID, told
        // apart by "active".
        for (const Ref<CharacterStatus>& status : FindAll<CharacterStatus>(Search::IncludeInactive)) {
            nlohmann::ordered_json one = CharacterState(*hub, *status, playerID);
            // The player's entry is copied before the move on the next line empties it, so the
            // player stands both here and in the list.
            if (status == hub->m_CharacterStatus) player = one;
            characters.push_back(std::move(one));
        }
    }
    state["player"] = std::move(player);
    state["characters"] = std::move(characters);
}

void Face(Playthrough& play, int id) {
    const Ref<SystemManager> hub = SystemManager::Instance;
    if (!hub || !hub->m_Character) throw PlayError("there is no town with a player in it");
    const Ref<CharacterStatus> status = WithID(id);
    if (!status || !status->Object().IsActive()) throw PlayError(fmt::format("no character {} is in the town", id));
    const Transform& them = status->Object().transform;
    const Vec3 front = them.Forward();
    // Dropping the height of the forward vector keeps the player level with the character's own
    // position even if the body is tilted.
    const Vec3 at = them.Position() + Vec3{front.x, 0, front.z} * kFacingDistance;
    // Half a turn from the character's heading makes the two face each other: a character at yaw
    // 90 gets a player at 270.
    const float yaw = them.Euler().y + 180;
    play.Place(at, yaw);
}

void IntoTown(Playthrough& play, bool saved) {
    if (Scenes::CurrentName() == kTown) throw PlayError("the town is there already");
    const std::string button = saved ? "LoadGame" : "NewGame";
    // The result can be ignored, because the WaitFor below checks for the title again, together
    // with the button, and a failure throws there.
    ToTitle(play);
    if (!WaitFor(play, "Title", button))
        throw PlayError(saved ? "the title offers no saved game" : "the title offers no new game");
    play.Tap(button);
    // Before the very first game the title asks how to look around: the look pad, as the town has by default.
    play.TapIfShown("LookPad");
    play.Tap("Go");
    if (!WaitFor(play, kTown)) throw PlayError("the town did not come");
    // Gives the town a second of play before the caller acts in it.
    play.Wait(1);
}

}  // namespace kiramo::TownPlay
