#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/app/engine.h"
#include "platform/scene/scene_object.h"
#include "play/temporary_folder.h"

namespace kiramo {

/// A running engine with an empty world, a data folder of its own and frames of 1/30 s. Any fault fails the test.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(EngineSettings::Output output = EngineSettings::Output::None);
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Ends the run and starts another on the same data folder, with `settings` as they are now.
    void Restart();
    /// The faults so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();

    TemporaryFolder folder;
    EngineSettings settings;
    std::optional<Engine> engine;
};

/// The same, with `engine->Capture()`.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest(EngineSettings::Output::Offscreen) {}
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}
inline auto IsNear(const Vec3& expected) {
    return IsNear(expected, 1e-3f);
}

}  // namespace kiramo

namespace glm {
template <length_t Size>
void PrintTo(const vec<Size, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < Size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}
}  // namespace glm
