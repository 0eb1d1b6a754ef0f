/*
 * Runs a test's engine in fixed frames of 1/30 s and, whenever a run ends, by a restart or with
 * the test, clears the world and expects no fault to be left.
 */
#include "support/fixtures.h"

#include "platform/scene/loop.h"
#include "platform/system/log.h"

namespace kiramo {

namespace {
constexpr int kFramesPerSecond = 30;

void EndWithoutFaults() {
    SceneLoop::DestroyEverything();
    EXPECT_THAT(Faults::All(), testing::IsEmpty());
}
}  // namespace

EngineTest::EngineTest(EngineSettings::Output output)
    : settings{.output = output, .dataFolder = folder.Path()}, engine(settings) {}

EngineTest::~EngineTest() {
    EndWithoutFaults();
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(1.0 / kFramesPerSecond);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * kFramesPerSecond));
}

void EngineTest::Restart() {
    // Comes first, while the old engine still exists: `emplace` destroys that one before it builds
    // the next.
    EndWithoutFaults();
    engine.emplace(settings);
}

std::vector<std::string> EngineTest::TakeFaults() {
    std::vector<std::string> faults = Faults::All();
    Faults::Clear();
    return faults;
}

}  // namespace kiramo
