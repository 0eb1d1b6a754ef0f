#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

// The single frames that a player would feel as a stall, which an average over many frames hides.
namespace kiramo::Bench {

/// Times single frames, and keeps the slowest and every one over the stall line with what the run was doing then.
class SlowestFrame {
public:
    /// A frame longer than this is seen as a stall.
    static constexpr double kStallMilliseconds = 100;

    struct Frame {
        double milliseconds = 0;
        std::string where;
    };

    /// Times `frame()`, and names it by `where()` (called only when it is worth keeping).
    template <class Run, class Where>
    double Time(Run&& frame, Where&& where) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        frame();
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        Note(milliseconds, where);
        return milliseconds;
    }

    template <class Where>
    void Note(double milliseconds, Where&& where) {
        ++frames_;
        const bool slowest = milliseconds > slowest_.milliseconds;
        if (!slowest && milliseconds <= kStallMilliseconds) return;
        Frame frame{milliseconds, where()};
        if (milliseconds > kStallMilliseconds) stalls_.push_back(frame);
        if (slowest) slowest_ = std::move(frame);
    }

    const Frame& Slowest() const { return slowest_; }
    const std::vector<Frame>& Stalls() const { return stalls_; }

    /// "the slowest of 1234 frames 56.7 ms (where), none over 100 ms", and each stall on a line of its own after.
    std::string Report() const {
        std::string text =
            fmt::format("the slowest of {} frames {:.1f} ms ({}), ", frames_, slowest_.milliseconds, slowest_.where);
        text += stalls_.empty() ? fmt::format("none over {:.0f} ms", kStallMilliseconds)
                                : fmt::format("{} over {:.0f} ms:", stalls_.size(), kStallMilliseconds);
        for (const Frame& stall : stalls_) text += fmt::format("\n    {:7.1f} ms  {}", stall.milliseconds, stall.where);
        return text;
    }

private:
    Frame slowest_;
    std::vector<Frame> stalls_;
    long frames_ = 0;
};

}  // namespace kiramo::Bench
