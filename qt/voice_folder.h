#pragma once
// The user's own voice: a folder of WAV files named as the built-in clips are.

#include <QString>

namespace vintaro {

// $XDG_DATA_HOME/io.github.kestu.Vintaro/voice (~/.local/share/... when XDG_DATA_HOME is unset).
QString voiceFolderPath();

// Creates the folder if need be and shows it in the desktop's file manager.
void openVoiceFolder();

}  // namespace vintaro
