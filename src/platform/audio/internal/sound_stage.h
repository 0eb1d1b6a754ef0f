#pragma once

#include <memory>
#include <vector>

#include "platform/audio/internal/speakers.h"
#include "platform/audio/sound_source.h"

namespace kiramo {

/// Keeps time for the sources that play, and tells the speakers, if there are any, what is to be heard.
class SoundStage {
public:
    void Start(SoundSource& source);
    void Update();

    std::unique_ptr<Speakers> speakers;

private:
    std::vector<Voice> AudibleVoices() const;

    std::vector<Ref<SoundSource>> playing_;
    int takes_ = 0;
};

}  // namespace kiramo
