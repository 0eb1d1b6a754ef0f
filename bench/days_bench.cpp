#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "characters/student_manager/student_manager.h"
#include "content/town/town_plan.h"
#include "core/hub/system_manager.h"
#include "memory.h"
#include "platform/scene/scenes.h"
#include "play/playthrough.h"
#include "play/town_play.h"
#include "slowest_frame.h"

// The town's memory over a week, drawn as the game draws it: the way in from the title's New game to the town's first
// frame, timed, then the fullest count of students and seven days by the game menu's time skip, with a few seconds
// of life drawn at each stop and the player taken to the next of the town's warp points, so that the whole town is
// seen:
//
//     build/kiramo-days-bench [DAYS] [SECONDS_AT_EACH_STOP] [WIDTHxHEIGHT]
//
// It prints the load time, then for each day the resident memory at its first and last stop and the most at any, and
// what the heap has handed out at the first and last, and then the peak. The memory should stay flat from day to day:
// what grows is kept by something that never lets go. Each day's line ends with the slowest frame drawn at its stops,
// and with what the slowest skip cost, the taps on the menu and all, and its slowest frame: a skip may stop to load.
// At the end come the slowest frame of the whole run after the load, and every frame over 100 ms, with where.

namespace kiramo {

namespace {
using Steady = std::chrono::steady_clock;
constexpr const char* kTown = "townmain";
constexpr int kDefaultDays = 7;
constexpr float kDefaultSecondsAtEachStop = 2;
/// The skip stops 23 times a day; a few more taps are allowed for before a day is given up as stuck.
constexpr int kMostSkipsInADay = 26;
constexpr int kFramesPerSecond = 30;
/// The loading screen has this long to bring the town.
constexpr int kMostLoadingFrames = 60 * kFramesPerSecond;

long Megabytes(long kilobytes) {
    return kilobytes / 1024;
}

/// Runs and draws frames, as the game's own loop does, each timed as a frame; the slowest in milliseconds.
double Live(Playthrough& play, float seconds, Bench::SlowestFrame& slowest, const std::string& where) {
    double most = 0;
    for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame)
        most = std::max(most, slowest.Time(
                                  [&] {
                                      play.RunFrames(1);
                                      (void)play.Picture();
                                  },
                                  [&] { return fmt::format("{}, frame {}", where, frame + 1); }));
    return most;
}

/// From the tap on New game to the first frame of the town drawn, in seconds; negative if the town did not come.
double IntoTheTown(Playthrough& play) {
    if (!TownPlay::ToTitle(play) || !TownPlay::WaitFor(play, "Title", "NewGame")) return -1;
    const auto start = Steady::now();
    play.Tap("NewGame");
    play.TapIfShown("LookPad");
    play.Tap("Go");
    for (int frame = 0; frame < kMostLoadingFrames && Scenes::CurrentName() != kTown; ++frame) {
        play.RunFrames(1);
        (void)play.Picture();
    }
    if (Scenes::CurrentName() != kTown) return -1;
    play.RunFrames(1);  // The town's own first frame, which wakes what it built.
    (void)play.Picture();
    return std::chrono::duration<double>(Steady::now() - start).count();
}

/// The cost of a skip: the whole of it, from the first tap on the menu to the menu closed, and its slowest frame.
struct SkipCost {
    double milliseconds = 0;
    double slowestFrame = 0;
};

/// Skips on by the game menu, timing each frame of it as it runs (they are not drawn, as the menu's own are not
/// counted apart from the skip's).
SkipCost Skip(Playthrough& play, Bench::SlowestFrame& slowest, const std::string& where) {
    using Clock = std::chrono::steady_clock;
    SkipCost cost;
    const auto start = Clock::now();
    auto last = start;
    double lastProcessor = Bench::SlowestFrame::ProcessorNow();
    int frame = 0;
    play.Watch([&] {
        const auto now = Clock::now();
        const double processor = Bench::SlowestFrame::ProcessorNow();
        const double milliseconds = std::chrono::duration<double, std::milli>(now - last).count();
        cost.slowestFrame = std::max(cost.slowestFrame, milliseconds);
        slowest.Note(milliseconds, processor - lastProcessor,
                     [&] { return fmt::format("{}, frame {} of the skip", where, frame + 1); });
        last = now;
        lastProcessor = processor;
        ++frame;
    });
    play.Tap("Setting");
    play.Tap("SkipTime");
    play.Tap("Back");
    play.Watch({});
    cost.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return cost;
}
}  // namespace

}  // namespace kiramo

int main(int argc, char** argv) {
    using namespace kiramo;
    int days = kDefaultDays;
    float secondsAtEachStop = kDefaultSecondsAtEachStop;
    PlayOptions options{.draw = true};
    if ((argc > 1 && (std::sscanf(argv[1], "%d", &days) != 1 || days < 1)) ||
        (argc > 2 && (std::sscanf(argv[2], "%f", &secondsAtEachStop) != 1 || secondsAtEachStop < 0)) ||
        (argc > 3 && std::sscanf(argv[3], "%dx%d", &options.width, &options.height) != 2)) {
        fmt::print(stderr, "Usage: kiramo-days-bench [DAYS] [SECONDS_AT_EACH_STOP] [WIDTHxHEIGHT], as 7 2 1024x576.\n");
        return 1;
    }
    try {
        Playthrough play(options);
        const long beforeLoad = Bench::MemoryKilobytes();
        const double loadSeconds = IntoTheTown(play);
        if (loadSeconds < 0 || !SystemManager::Instance) {
            fmt::print(stderr, "The new game did not come into the town.\n");
            return 1;
        }
        fmt::print(
            "At {}x{}: from the tap on New game to the town's first frame {:.2f} s; {} MB before, {} MB after.\n",
            options.width, options.height, loadSeconds, Megabytes(beforeLoad), Megabytes(Bench::MemoryKilobytes()));
        // The fullest count of students, as the settings give it.
        play.Tap("Setting");
        play.Tap("SystemSettings");
        play.Tap("StudentsPlus");
        play.Tap("Back");
        if (const Ref<StudentManager> roster = StudentManager::Instance)
            fmt::print("{} students.\n", roster->SetNumberOfStudents(roster->NumberOfStudents, false));

        const SystemManager& hub = *SystemManager::Instance;
        const int firstDay = hub.day;
        std::size_t warp = 0;
        Bench::SlowestFrame slowest;
        fmt::print(
            "{:>4} {:>8} {:>8} {:>8}   resident MB; {:>8} {:>8}   heap in use MB; {:>8}   ms; {:>8} {:>8}   "
            "ms of a skip\n",
            "day", "first", "last", "most", "first", "last", "slowest", "skip", "slowest");
        for (int day = 1; day <= days; ++day) {
            std::vector<long> samples, heap;
            double slowestLiving = 0;
            SkipCost dearestSkip;
            for (int skip = 0; skip < kMostSkipsInADay && hub.day < firstDay + day; ++skip) {
                const TownPlan::WarpPoint& point = TownPlan::kWarpPoints[warp++ % TownPlan::kWarpPoints.size()];
                play.Place(point.spot.position, point.spot.yaw);
                const std::string where = fmt::format("day {}, skip {}, at {}", day, skip + 1, point.name);
                const SkipCost cost = Skip(play, slowest, where);
                if (cost.milliseconds > dearestSkip.milliseconds) dearestSkip = cost;
                slowestLiving = std::max(slowestLiving, Live(play, secondsAtEachStop, slowest, where));
                samples.push_back(Bench::MemoryKilobytes());
                heap.push_back(Bench::HeapInUseKilobytes());
            }
            if (samples.empty()) break;
            fmt::print(
                "{:>4} {:>8} {:>8} {:>8}                 {:>8} {:>8}                   {:>8.1f}        "
                "{:>8.1f} {:>8.1f}\n",
                day, Megabytes(samples.front()), Megabytes(samples.back()),
                Megabytes(*std::ranges::max_element(samples)), Megabytes(heap.front()), Megabytes(heap.back()),
                slowestLiving, dearestSkip.milliseconds, dearestSkip.slowestFrame);
            std::fflush(stdout);
        }
        fmt::print("Peak memory {} MB.\n", Megabytes(Bench::PeakMemoryKilobytes()));
        fmt::print("After the load: {}.\n", slowest.Report());
    } catch (const PlayError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
