/*
 * Gives the engine and tests one way to the run's SoundStage, whose speakers are a device, a
 * recorder or nothing.
 */
#include "platform/audio/loop.h"

#include "platform/audio/internal/sound_stage.h"
#include "platform/system/log.h"
#include "platform/system/per_run.h"

namespace kiramo::AudioLoop {

void OpenDevice() {
    // A null result is kept as it is, since the stage's Update skips absent speakers.
    Service<SoundStage>().speakers = Speakers::OpenDevice();
    if (!Service<SoundStage>().speakers) Log::Info("There is no sound device: playing in silence.");
}

void Update() {
    Service<SoundStage>().Update();
}

void OpenRecorder() {
    Service<SoundStage>().speakers = Speakers::OpenRecorder();
}

std::vector<Vec2> Record(float seconds) {
    const auto& speakers = Service<SoundStage>().speakers;
    // Only absent speakers are caught here; the caller must have opened a recorder, not a device.
    if (!speakers) throw std::logic_error("no recorder is open");
    return speakers->Record(seconds);
}

}  // namespace kiramo::AudioLoop
