#include "support/fixtures.h"

#include "platform/system/log.h"

namespace kiramo {

namespace {
constexpr int kFramesPerSecond = 30;
}

EngineTest::EngineTest(EngineSettings::Output output)
    : settings{.output = output, .dataFolder = folder.Path()}, engine(settings) {}

EngineTest::~EngineTest() {
    EXPECT_THAT(Faults::All(), testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(1.0 / kFramesPerSecond);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * kFramesPerSecond));
}

void EngineTest::Restart() {
    EXPECT_THAT(Faults::All(), testing::IsEmpty());
    engine.emplace(settings);
}

std::vector<std::string> EngineTest::TakeFaults() {
    std::vector<std::string> faults = Faults::All();
    Faults::Clear();
    return faults;
}

}  // namespace kiramo
