// SPDX-FileCopyrightText: 2026 the Kestu Vintaro developers
// SPDX-License-Identifier: MIT
#pragma once
// The user's own voice: WAV files in a folder of the user's data directory, named as the built-in clips
// are (intro_a.wav, digit_0.wav, ..., minute_word.wav), each replacing its built-in clip. A file that
// cannot be played is named once in a warning and the built-in clip speaks instead, so an announcement
// is never silent.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <string_view>

#include "platform/platform.h"

namespace vintaro {

// $XDG_DATA_HOME/io.github.kestu.Vintaro/voice (~/.local/share/... when XDG_DATA_HOME is unset).
QString voiceFolderPath();

// Creates the folder if need be and shows it in the desktop's file manager. False when either fails.
bool openVoiceFolder();

// The file in the voice folder that stands for a clip: the base name of its resource.
QString voiceFileName(const Clip& clip);

// Files larger than this are refused unread: a 10-second clip at 48 kHz, stereo, 16 bits is under 2 MB.
inline constexpr std::int64_t kMaxVoiceFileBytes = 4 * 1024 * 1024;

// Looks up the clips in one folder. Each file is read and checked when its clip is first played; the
// verdict is kept, so a file is read once per run unless it is replaced or changed (a stat tells), and a
// missing folder costs one failed stat per clip played.
class VoiceFolder {
public:
    explicit VoiceFolder(QString path = voiceFolderPath());

    // The user's WAV image for the clip, or null when the folder has no playable one for it.
    const QByteArray* find(const Clip& clip);

private:
    struct Verdict {
        // Which version of the file the verdict is about.
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, modifiedNs = 0;
        bool playable = false;
        QByteArray image;
    };
    QString path_;
    std::map<std::string_view, Verdict> verdicts_;  // by resource
};

}  // namespace vintaro
