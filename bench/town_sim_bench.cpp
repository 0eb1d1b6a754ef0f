#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/hub/system_manager.h"
#include "npc/character_ai/character_ai.h"
#include "platform/scene/find.h"
#include "platform/scene/transform.h"
#include "platform/scene/scene_object.h"
#include "play/playthrough.h"

// How fast the town lives without drawing: the game as the play harness runs it (frames of 1/30 s, everything but
// the picture), at the fullest count of students, for a stretch of game time at a few clocks of a school day, with the
// player at home and in classroom 1-1:
//
//     build/kiramo-sim-bench [GAME_MINUTES]
//
// It prints, for each, the game seconds that pass in a real second, and what the physics step's game callbacks (the
// brains, the movers and abilities of their bodies, and the rest of the game's components with a physics step) cost
// in a step, over all and for each running brain. Run it on one core (taskset -c 2) for numbers that mean something.
// The town should live at least 20 times as fast as its clock runs by itself.

namespace kiramo {

namespace {
using Steady = std::chrono::steady_clock;
constexpr double kFrameSeconds = 1.0 / 30;
/// The clock runs this many game seconds in a real second at time scale 1.
constexpr double kGameSecondsPerSecond = 15;
constexpr float kDefaultGameMinutes = 10;
/// After the clock is set, everyone re-plans (and after a new game, the classes are let in): not measured.
constexpr float kSettleSeconds = 10;
constexpr double kTarget = 20;

/// The physics step's game callbacks all run between these two: the first before the game's own components, the
/// second after them.
double stepSeconds = 0;
int steps = 0;
Steady::time_point stepStart;

class StepOpens : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Hub;
    void OnPhysicsStep() override { stepStart = Steady::now(); }
};

class StepCloses : public Component {
public:
    static constexpr RunOrder kRunOrder = RunOrder::Last;
    void OnPhysicsStep() override {
        stepSeconds += std::chrono::duration<double>(Steady::now() - stepStart).count();
        ++steps;
    }
};

struct Clock {
    const char* name;
    int hours, minutes;
};
const Clock kClocks[] = {{"07:40, walking to school", 7, 40}, {"10:00, in lessons", 10, 0}, {"12:35, at lunch", 12, 35}};

/// Where the player stands: at home, where a new game starts, or in classroom 1-1 before the lectern, looking along
/// the rows.
struct Where {
    const char* name;
    bool atHome;
    Vec3 position;
    float yaw;
};
const Where kPlaces[] = {{"at home", true, {}, 0}, {"in classroom 1-1", false, {53, 0.05f, 92.5f}, 90}};

int RunningBrains() {
    int running = 0;
    for (const Ref<CharacterAI>& brain : FindAll<CharacterAI>())
        if (brain->IsRunning()) ++running;
    return running;
}
}  // namespace

}  // namespace kiramo

int main(int argc, char** argv) {
    using namespace kiramo;
    float gameMinutes = kDefaultGameMinutes;
    if (argc > 1 && (std::sscanf(argv[1], "%f", &gameMinutes) != 1 || gameMinutes <= 0)) {
        fmt::print(stderr, "The stretch is in game minutes, as 10.\n");
        return 1;
    }
    Playthrough play({.draw = false});
    play.NewGame();
    // The fullest count of students, as the settings give it.
    play.Tap("Setting");
    play.Tap("SystemSettings");
    play.Tap("StudentsPlus");
    play.Tap("Back");
    const Ref<SceneObject> player = FindByTag("Player");
    if (!player || !SystemManager::Instance) {
        fmt::print(stderr, "The new game did not come into the town.\n");
        return 1;
    }
    const Vec3 home = player->transform.Position();
    const float homeYaw = player->transform.Euler().y;
    SceneObject& markers = SceneObject::Create("StepMarkers");
    markers.Add<StepOpens>();
    markers.Add<StepCloses>();

    const int frames = static_cast<int>(gameMinutes * 60 / kGameSecondsPerSecond / kFrameSeconds);
    double slowest = 1e9;
    fmt::print("{} game minutes each, without drawing.\n", gameMinutes);
    for (const Where& where : kPlaces)
        for (const kiramo::Clock& clock : kClocks) {
            play.Place(where.atHome ? home : where.position, where.atHome ? homeYaw : where.yaw);
            play.SetClock(clock.hours, clock.minutes);
            play.Wait(kSettleSeconds);
            const double gameBefore = SystemManager::Instance->GameTime;
            stepSeconds = 0;
            steps = 0;
            const auto start = Steady::now();
            play.RunFrames(frames);
            const double real = std::chrono::duration<double>(Steady::now() - start).count();
            const double game = SystemManager::Instance->GameTime - gameBefore;
            const int brains = RunningBrains();
            const double perStep = steps ? stepSeconds / steps : 0;
            fmt::print("{:<18} {:<26} {:6.1f} game s a second ({:5.1f} x)  step {:6.2f} ms, {:5.2f} us for each of {} "
                       "brains\n",
                       where.name, clock.name, game / real, game / real / kGameSecondsPerSecond, perStep * 1e3,
                       brains ? perStep * 1e6 / brains : 0, brains);
            slowest = std::min(slowest, game / real / kGameSecondsPerSecond);
        }
    fmt::print("\nThe slowest is {:.1f} times as fast as the clock by itself; the aim is at least {:.0f}.\n", slowest,
               kTarget);
    return 0;
}
