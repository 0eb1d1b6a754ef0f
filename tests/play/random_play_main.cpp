// Plays the town at random, a run for each seed, and says how each went. Usage:
//     kiramo-random-play [--draw] [--seconds S] SEED...
// Each run starts a new game in a data folder of its own at the place and hour that its seed chooses. The exit code
// is 1 when any run met a fault, a fall out of the world or a screen with no way on.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "content/content.h"
#include "play/playthrough.h"
#include "play/random_play.h"

namespace {
constexpr const char* kUsage = "usage: kiramo-random-play [--draw] [--seconds S] SEED...";
constexpr float kTenMinutes = 600;
}  // namespace

int main(int argc, char** argv) {
    using namespace kiramo;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    bool draw = false;
    float seconds = kTenMinutes;
    std::vector<std::uint64_t> seeds;
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (arguments[i] == "--draw")
                draw = true;
            else if (arguments[i] == "--seconds" && i + 1 < arguments.size())
                seconds = std::stof(arguments[++i]);
            else
                seeds.push_back(std::stoull(arguments[i]));
        }
    } catch (const std::exception&) {
        seeds.clear();
    }
    if (seeds.empty() || !(seconds > 0)) {
        std::cerr << kUsage << '\n';
        return EXIT_FAILURE;
    }

    int failed = 0;
    for (const std::uint64_t seed : seeds) {
        const auto began = std::chrono::steady_clock::now();
        const std::string start = RandomPlay::Describe(RandomPlay::StartFor(seed));
        try {
            Playthrough play({.draw = draw, .seed = seed});
            const RandomPlay::Outcome outcome = RandomPlay::Play(play, seed, seconds);
            play.Quit();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
            std::cout << fmt::format(
                             "seed {} from {}: {:.0f} s played in {:.0f} s; {:.0f} s driving, {:.0f} s on a panel "
                             "without the stick, back into the town {} times, lowest at {:.1f} m",
                             seed, start, outcome.frames / 30.0, took.count(), outcome.framesInACar / 30.0,
                             outcome.framesOnAPanel / 30.0, outcome.returnsToTown, outcome.lowestY)
                      << std::endl;
        } catch (const std::exception& error) {
            ++failed;
            std::cout << fmt::format("seed {} from {}: FAILED: {}", seed, start, error.what()) << std::endl;
        }
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
