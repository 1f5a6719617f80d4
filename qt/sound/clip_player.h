// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// Plays the voice clips, one voice at a time: takes a clip's WAV image from the user's voice folder when
// it has a playable one, else from the embedded assets, and hands its samples to the sound output.

#include <memory>
#include <span>

#include "platform/platform.h"
#include "qt/sound/sound_output.h"
#include "qt/sound/voice_folder.h"

namespace vintaro {

enum class ClipSource { builtIn, voiceFolder };

class ClipPlayer {
public:
    ClipPlayer();
    ~ClipPlayer();

    // Starts the clip and returns at once, saying whose recording it is; a clip still playing is cut
    // off. Without a sound server the program stays silent, with one warning.
    ClipSource play(const Clip& clip);
    // How loud the clips play from the next one on, in percent as the desktop's volume controls count it.
    void setVolume(int percent);

private:
    void playImage(std::span<const std::uint8_t> bytes, const QString& name);

    std::unique_ptr<SoundOutput> output_;
    VoiceFolder voice_;
};

}  // namespace vintaro
