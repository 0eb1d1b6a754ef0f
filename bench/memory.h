#pragma once

#include <fstream>
#include <string>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// What the benchmarks read of this process's memory, in kilobytes, as the system counts it.
namespace kiramo::Bench {

/// A line of /proc/self/status, such as "VmRSS:", in kilobytes; 0 where the system has none.
inline long StatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field)) return std::stol(line.substr(field.size()));
    return 0;
}

/// The most this process has held at once.
inline long PeakMemoryKilobytes() {
    return StatusKilobytes("VmHWM:");
}

/// What it holds now.
inline long MemoryKilobytes() {
    return StatusKilobytes("VmRSS:");
}

/// What the allocator has handed out and not had back, the large blocks that it maps by themselves among it: unlike
/// the resident memory, it also falls when something lets go. 0 where the allocator does not say.
inline long HeapInUseKilobytes() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#else
    return 0;
#endif
}

}  // namespace kiramo::Bench
