#pragma once
// Plays the voice clips, one voice at a time: reads a clip's WAV image from the embedded assets and
// hands its samples to the sound output.

#include <memory>

#include "platform/platform.h"
#include "qt/sound_output.h"

namespace vintaro {

class ClipPlayer {
public:
    ClipPlayer();
    ~ClipPlayer();

    // Starts the clip and returns at once; a clip still playing is cut off. Without a sound server the
    // program stays silent, with one warning.
    void play(const Clip& clip);

private:
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace vintaro
