#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

// The single frames that a player would feel as a stall, which an average over many frames hides.
namespace kiramo::Bench {

/// Times single frames, and keeps the slowest and every one over the stall line with what the run was doing then.
/// Beside each stands the processor time that it took on all threads, which tells a frame that had more to do from one
/// that waited for a machine busy with other work.
class SlowestFrame {
public:
    /// A frame longer than this is seen as a stall.
    static constexpr double kStallMilliseconds = 100;

    struct Frame {
        double milliseconds = 0;
        double processor = 0;  ///< Milliseconds on all threads.
        std::string where;
    };

    /// Times `frame()`, and names it by `where()` (called only when it is worth keeping).
    template <class Run, class Where>
    double Time(Run&& frame, Where&& where) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const double processorStart = ProcessorNow();
        frame();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        Note(milliseconds, ProcessorNow() - processorStart, where);
        return milliseconds;
    }

    template <class Where>
    void Note(double milliseconds, double processor, Where&& where) {
        ++frames_;
        const bool slowest = milliseconds > slowest_.milliseconds;
        if (!slowest && milliseconds <= kStallMilliseconds) return;
        Frame frame{milliseconds, processor, where()};
        if (milliseconds > kStallMilliseconds) stalls_.push_back(frame);
        if (slowest) slowest_ = std::move(frame);
    }

    const Frame& Slowest() const { return slowest_; }
    const std::vector<Frame>& Stalls() const { return stalls_; }

    /// The milliseconds of processor time that this process has had so far, on all its threads.
    static double ProcessorNow() {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    /// "the slowest of 1234 frames 56.7 ms (89.0 of processor time; where), none over 100 ms", and each stall on a
    /// line of its own after.
    std::string Report() const {
        std::string text = fmt::format("the slowest of {} frames {:.1f} ms ({:.1f} of processor time; {}), ", frames_,
                                       slowest_.milliseconds, slowest_.processor, slowest_.where);
        text += stalls_.empty() ? fmt::format("none over {:.0f} ms", kStallMilliseconds)
                                : fmt::format("{} over {:.0f} ms:", stalls_.size(), kStallMilliseconds);
        for (const Frame& stall : stalls_)
            text += fmt::format("\n    {:7.1f} ms {:7.1f} of processor time  {}", stall.milliseconds, stall.processor,
                                stall.where);
        return text;
    }

private:
    Frame slowest_;
    std::vector<Frame> stalls_;
    long frames_ = 0;
};

}  // namespace kiramo::Bench
