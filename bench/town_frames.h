#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/content.h"
#include "content/town/town.h"
#include "platform/app/engine.h"
#include "platform/scene/scenes.h"
#include "play/temporary_folder.h"
#include "slowest_frame.h"

// What the benchmarks that draw the town share: the size they are given, the town loaded off screen, and the times
// of the frames they measure.
namespace kiramo::Bench {

/// Reads WIDTHxHEIGHT from the first argument, when there is one; false, after saying so, when it is no size.
inline bool ReadSize(int argc, char** argv, int& width, int& height) {
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        fmt::print(stderr, "The size is WIDTHxHEIGHT, as 1024x576.\n");
        return false;
    }
    return true;
}

/// The processor time that this process has had so far, in milliseconds, on all its threads: the driver's that draw
/// pixels among them. Unlike the time on the clock it hardly changes when other programs share the cores.
inline double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// How long the measured frames took, in milliseconds: each whole, and the game's share of it before the drawing.
struct FrameTimes {
    std::vector<double> frames;
    double running = 0;

    double Average() const { return Total() / static_cast<double>(frames.size()); }
    double FramesASecond() const { return 1000 * static_cast<double>(frames.size()) / Total(); }
    double Game() const { return running / static_cast<double>(frames.size()); }
    double Drawing() const { return Average() - Game(); }
    /// Where the slowest tenth of the frames begins.
    double SlowestTenth() const {
        std::vector<double> sorted = frames;
        std::ranges::sort(sorted);
        return sorted[sorted.size() * 9 / 10];
    }

private:
    double Total() const { return std::accumulate(frames.begin(), frames.end(), 0.0); }
};

/// The town, drawn off screen at the given size into a data folder of its own, with its classes let in. Every frame
/// after the load is timed, to find the slowest.
class TownFrames {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;
    static constexpr float kClassesInSeconds = 10;

    TownFrames(int width, int height, const char* sceneName)
        : engine_({.output = EngineSettings::Output::Offscreen,
                   .width = width,
                   .height = height,
                   .dataFolder = folder_.Path()}) {
        Scenes::Register(sceneName, BuildTownMain);
        StartServices();
        Scenes::Load(0);
        // The town is built at the end of a frame, which the game does not draw, and wakes in the next, the first
        // drawn, which sends what it first sees to the driver.
        engine_.RunFrame(kFrameSeconds);
        engine_.RunFrame(kFrameSeconds);
        (void)engine_.Capture();
        doing = "the classes let in";
        for (int frame = 0; frame < static_cast<int>(kClassesInSeconds * 30); ++frame) Step(true);
    }

    void Step(bool draw) {
        slowest.Time(
            [&] {
                engine_.RunFrame(kFrameSeconds);
                if (draw) (void)engine_.Capture();
            },
            [&] { return Where(); });
        ++frame_;
    }

    /// One frame, drawn, and its times.
    void TimeFrame(FrameTimes& times) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const double processor = SlowestFrame::ProcessorNow();
        engine_.RunFrame(kFrameSeconds);
        const auto ran = Clock::now();
        (void)engine_.Capture();
        times.running += std::chrono::duration<double, std::milli>(ran - start).count();
        times.frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        slowest.Note(times.frames.back(), SlowestFrame::ProcessorNow() - processor, [&] { return Where(); });
        ++frame_;
    }

    /// Writes the last frame's picture to `path`, when there is one.
    void SavePicture(const char* path) {
        if (path && !engine_.Capture().SavePng(path)) fmt::print(stderr, "{} could not be written.\n", path);
    }

    /// What the run is doing, to say where the slowest frame was.
    std::string doing;
    SlowestFrame slowest;

private:
    std::string Where() const { return fmt::format("{}, frame {} after the load", doing, frame_ + 1); }

    int frame_ = 0;
    TemporaryFolder folder_;
    Engine engine_;
};

}  // namespace kiramo::Bench
